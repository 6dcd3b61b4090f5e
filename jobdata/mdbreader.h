// The one place that talks to libmdb: opens a Jet 4 file that jetcheck has found sound and
// reads whole tables into memory. Everything above it works on plain Qt values.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

namespace orvik::db::detail {

/// One table's rows in storage order; a null QVariant is a Null value. Texts and memos are
/// QString, Byte/Integer/Long are int, Currency/Single/Double are double, dates QDateTime,
/// Booleans bool.
struct TableData {
    QString name; // as the catalog spells it
    QStringList fields;
    QList<QVariant> values; // row after row, fields.size() values each

    int rowCount() const { return fields.isEmpty() ? 0 : int(values.size() / fields.size()); }
    const QVariant& at(int row, int field) const { return values[qsizetype(row) * fields.size() + field]; }
};

class MdbReader {
public:
    /// Reads and checks the whole file, then opens it; throws Failure (CannotOpen, DamagedFile).
    explicit MdbReader(const QString& path);
    ~MdbReader();
    MdbReader(const MdbReader&) = delete;
    MdbReader& operator=(const MdbReader&) = delete;

    /// The user tables, in catalog order.
    QStringList tableNames() const;
    /// A whole table, found without regard to case; throws Failure (TableNotFound, DamagedFile).
    TableData read(const QString& table) const;

private:
    std::pair<const unsigned char*, qsizetype> longValueRow(quint32 pgRow) const;
    QString memoText(const unsigned char* field, qsizetype size) const;

    struct Handle;
    QString m_path;
    QByteArray m_bytes; // the checked contents libmdb reads from
    Handle* m_handle = nullptr;
};

} // namespace orvik::db::detail
