// A structural check of a Jet 4 file, in our own code, before anything else reads any of it.
// libmdb trusts the file: a damaged page pointer, row offset or length makes it read out of
// bounds, loop or exit. This check walks everything libmdb will follow when it opens the file and
// reads the catalog, and everything the reader follows when it reads the rows of any table
// (definition pages and their continuation
// chains, usage maps, data pages and their row offsets, each row's layout against its
// table's columns, memo pointers and long-value chains, the table property data that the
// catalog keeps) and refuses what it cannot vouch for. It accepts what Access itself leaves in a
// file: deleted rows, of 0 bytes (at the page's end for a page's first row) or, in system tables,
// with their bytes; moved rows whose new place carries the deleted flag; and old pages of a table
// that its usage map leaves out and the file's free-page map lists. It refuses a usage map that
// lists a page that is not one of its table's data pages, a page of rows that the map lost, two
// data pages of one table that hold rows and are the same byte for byte, and two catalog entries
// that name the same table definition. A table definition must agree with itself (Jet 4 types and their
// sizes, a variable-length column's own entry among the row's value offsets, a fixed-length
// column's own room, column numbers below the count of columns the table ever had: Access keeps
// counting the deleted ones, whose values stay in older rows, and a row written before a column
// was added holds nothing of it) and with its rows (a row holds the columns it counts; fixed-length values end
// where the variable-length ones start; a number kept among the variable-length values has its
// type's size). Two rules of Access's own files catch damage that would only hide rows: a table
// never reads fewer rows than its definition counts, and a data page's free space is exactly the
// room between its offset table and its lowest row. Every rule holds in each file Access wrote
// that could be tried.
//
// What it vouches for it hands to the reader: each table's columns as its definition places them,
// and where each row the reader reads lies in the file, so that the rows are walked only once.
#pragma once

#include "jetlayout.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <vector>

namespace orvik::jet {

/// A row the reader reads: `length` bytes from `at` in the file (a moved row where it now lives).
struct RowPlace {
    quint32 at = 0;
    quint16 length = 0;
};

/// A table as the check found it: its columns in column-number order, and its rows in reading order.
struct CheckedTable {
    QList<ColumnLayout> columns;
    bool hasVarColumns = false;
    std::vector<RowPlace> rows;
};

struct JetCheck {
    bool sound = false;
    QString problem;          // what was wrong, for the log (not shown to pupils)
    qint64 propertyBytes = 0; // bytes of table property data that libmdb parses with the catalog
    QHash<int, CheckedTable> tables; // every table the catalog names, and the catalog, by definition page
};

JetCheck checkJetFile(const QByteArray& file);

} // namespace orvik::jet
