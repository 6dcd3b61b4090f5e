// A small writer of Jet 4 database files (the format of Access 2000 .mdb files), used by the
// build to turn the readable text form of the sample database into BASEORVIK.MDB.
// It writes tables with their columns and rows only: no indexes, no queries, and no properties
// beyond raw property data that a test hands over. For tests it can also store rows the way
// Access leaves them after edits (deleted rows, moved rows, old pages of a table).
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace orvik::jet {

enum class ColumnType { Boolean, Byte, Integer, Long, Currency, Double, DateTime, Text, Memo, Decimal };

struct Column {
    QString name;
    ColumnType type;
    int size = 0; // text length in characters (1..255); unused for the other types
    int precision = 18; // a Decimal's digits (1..28), of which `scale` after the point (0..precision)
    int scale = 0;
};

/// How a row is stored. Besides the plain form, the forms Access leaves in a file after edits:
enum class RowForm {
    Plain,
    /// Deleted as Access deletes: the row gives its bytes back and its offset carries both row
    /// flags (0xD000, the page's end, when it is the first row of its page). Its values are not stored.
    Deleted,
    /// Moved as Access moves a row that outgrew its page: its place keeps a pointer (flag 0x4000)
    /// to the row, stored on a page of the table's own with the deleted flag, so that a reader
    /// going through the pages skips it there.
    Moved,
};

/// A table and its rows in storage order; a null QVariant is a Null value.
/// Values: bool, integers, double (Currency too), QDateTime or QDate, QString; a Decimal's value is
/// its text ("-12.50"), or a number whose text has no exponent.
struct Table {
    QString name;
    QList<Column> columns;
    QList<QList<QVariant>> rows;
    QByteArray properties = {}; // the table's property data, stored as it is in the catalog (for tests)
    QList<RowForm> forms = {}; // one per row; empty: every row plain (for tests)
    /// Rows of an old page that Access no longer uses (for tests): the page still names the table,
    /// but the table's usage map leaves it out and the file's free-page map lists it.
    QList<QList<QVariant>> leftOver = {};
    /// Columns changed after the rows were written, as Access leaves them (for tests). A deleted
    /// column (index in `columns`) keeps its values in the rows, but leaves the definition, which
    /// still counts it among the variable-length columns and keeps the other columns' numbers.
    QList<int> deletedColumns = {};
    /// The last this many columns were added after the rows were written: the rows hold no room
    /// and no null-mask bit for them (their values in `rows` must be Null).
    int addedColumns = 0;
};

/// Writes a whole database file holding these tables (replaces the file). On failure returns
/// false, leaves any previous file untouched and sets *error to a description.
bool writeDatabase(const QString& path, const QList<Table>& tables, QString* error = nullptr);

/// Reads one table from its text form (header of @table/@column lines, then records of
/// "Field: value" lines separated by blank lines; see data/README.md).
bool parseTableText(const QString& text, Table* table, QString* error = nullptr);

} // namespace orvik::jet
