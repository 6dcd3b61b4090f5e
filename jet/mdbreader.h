// The reader of a Jet 4 file: reads the whole file once, has jetcheck vouch for it, lets libmdb
// read the catalog from those very bytes, and hands out tables whose values are decoded only when
// they are read, from the checked bytes and the row places the check found. Every connection of a
// process to the same unchanged file shares one copy.
#pragma once

#include "failure.h"
#include "jetcheck.h"
#include "jeterror.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <utility>

namespace orvik::jet {

/// The failure shown when memory runs out while a file is read.
Failure outOfMemory(const QString& path);

class MdbReader;

/// Texts decoded one after the other into blocks that they share: one allocation for many texts.
/// Each text handed out keeps its block alive, and is never changed by the texts decoded after it.
class TextBlocks {
public:
    TextBlocks() = default;
    TextBlocks(const TextBlocks&);
    TextBlocks& operator=(const TextBlocks&);
    TextBlocks& operator=(TextBlocks&& other) noexcept;

    /// A stored Jet 4 text of `size` bytes as text.
    QString decode(const unsigned char* p, qsizetype size);

private:
    static constexpr qsizetype BlockSize = 1024; // characters
    QString m_block;
    char16_t* m_base = nullptr;
    qsizetype m_used = 0;
    qsizetype m_capacity = 0;
};

/// One table of a file, as a view on the file's checked copy (which it keeps in memory): its
/// fields, and its rows in storage order. A value is decoded each time it is read: a null QVariant
/// is a Null value; texts and memos are QString, Byte/Integer/Long int, Currency/Single/Double and
/// Decimal double, dates QDateTime, Booleans bool.
class StoredTable {
public:
    StoredTable() = default;

    const QString& name() const { return m_name; } // as the catalog spells it
    const QStringList& fields() const { return m_fields; }
    int rowCount() const { return m_checked ? int(m_checked->rows.size()) : 0; }
    /// The field's type, as the table's definition gives it (TypeText, TypeLong, ... in jetlayout.h).
    int type(int field) const { return m_checked->columns[field].type; }
    /// Whether the field holds texts (text or memo), which text() reads.
    bool isText(int field) const { return type(field) == TypeText || type(field) == TypeMemo; }

    /// A row taken apart: where its values lie.
    struct Row {
        const unsigned char* bytes = nullptr;
        int length = 0;
        RowShape shape;
    };
    Row row(int r) const;

    bool isNull(const Row& row, int field) const;
    QVariant value(const Row& row, int field) const;
    /// A text or memo field's text, "" when it is Null; a Decimal's digits as mdb-export prints them
    /// (its scale's digits after the point, "-" when negative); for any other field, "".
    QString text(const Row& row, int field) const;

private:
    friend class MdbReader;
    FieldPlace place(const Row& row, int field) const
    {
        return fieldPlace(row.bytes, row.length, row.shape, m_checked->columns[field]);
    }

    std::shared_ptr<const MdbReader> m_file;
    const CheckedTable* m_checked = nullptr;
    QString m_name;
    QStringList m_fields;
    mutable TextBlocks m_texts;
    mutable QByteArray m_joined; // a memo kept in a chain of long-value rows, put together
};

class MdbReader : public std::enable_shared_from_this<MdbReader> {
public:
    /// Reads and checks the whole file, then opens it. Every connection of this process to the
    /// same file, unchanged since it was read, shares one copy. Throws Failure (CannotOpen,
    /// FileTooLarge, DamagedFile, OutOfMemory).
    static std::shared_ptr<const MdbReader> open(const QString& path);
    /// How many database files this process holds in memory.
    static int loadedCount();

    ~MdbReader();
    MdbReader(const MdbReader&) = delete;
    MdbReader& operator=(const MdbReader&) = delete;

    const QString& path() const { return m_path; }
    /// The user tables, in catalog order.
    QStringList tableNames() const;
    /// A table, found without regard to case; throws Failure (TableNotFound, DamagedFile).
    StoredTable table(const QString& name) const;

    struct Identity; // which file, and in which state, the copy was read from

private:
    friend class StoredTable;
    class Copy;
    MdbReader(const QString& path, std::unique_ptr<Copy> copy);
    std::pair<const unsigned char*, qsizetype> longValueRow(quint32 pgRow) const;
    std::pair<const unsigned char*, qsizetype> memoBytes(const unsigned char* field, qsizetype size, QByteArray& joined) const;

    struct Handle;
    QString m_path;
    std::unique_ptr<Copy> m_copy; // the file's contents, checked, which libmdb and the tables read
    QByteArray m_bytes;            // the same bytes, seen as a byte array
    JetCheck m_check;
    std::unique_ptr<Handle> m_handle;
    std::unique_ptr<Identity> m_identity;
};

} // namespace orvik::jet
