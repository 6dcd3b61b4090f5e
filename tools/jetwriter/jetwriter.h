// A small writer of Jet 4 database files (the format of Access 2000 .mdb files), used by the
// build to turn the readable text form of the sample database into BASEORVIK.MDB.
// It writes tables with their columns and rows only: no indexes, no queries, and no properties
// beyond raw property data that a test hands over.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace orvik::jet {

enum class ColumnType { Boolean, Byte, Integer, Long, Currency, Double, DateTime, Text, Memo };

struct Column {
    QString name;
    ColumnType type;
    int size = 0; // text length in characters (1..255); unused for the other types
};

/// A table and its rows in storage order; a null QVariant is a Null value.
/// Values: bool, integers, double (Currency too), QDateTime or QDate, QString.
struct Table {
    QString name;
    QList<Column> columns;
    QList<QList<QVariant>> rows;
    QByteArray properties = {}; // the table's property data, stored as it is in the catalog (for tests)
};

/// Writes a whole database file holding these tables (replaces the file). On failure returns
/// false, leaves any previous file untouched and sets *error to a description.
bool writeDatabase(const QString& path, const QList<Table>& tables, QString* error = nullptr);

/// Reads one table from its text form (header of @table/@column lines, then records of
/// "Field: value" lines separated by blank lines; see data/README.md).
bool parseTableText(const QString& text, Table* table, QString* error = nullptr);

} // namespace orvik::jet
