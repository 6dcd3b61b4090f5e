#include "mdbreader.h"

#include "database.h"
#include "jetcheck.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <vector>

#include <glib.h> // before mdbtools.h, which includes it inside extern "C"
#include <mdbtools.h>

namespace orvik::db::detail {

struct MdbReader::Handle {
    MdbHandle* mdb = nullptr;
};

namespace {

constexpr int OffsetMask = 0x1fff;
constexpr int OverflowRow = 0x4000;

Failure damaged(const QString& path, const QString& why)
{
    qWarning("%s: %s", qPrintable(path), qPrintable(why));
    return Failure(DamagedFile,
        QStringLiteral("Le fichier « %1 » est endommagé ou n'est pas une base de données reconnue.").arg(path));
}

QDateTime fromJetDate(double d)
{
    const double days = std::trunc(d);
    qint64 ms = std::llround(std::fabs(d - days) * 86400000.0);
    ms = std::min<qint64>(ms, 86399999);
    return QDateTime(QDate(1899, 12, 30).addDays(qint64(days)), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

// A fixed-length value straight from the row's bytes: exact, and independent of the C locale
// that libmdb's own number printing follows.
QVariant fixedValue(int type, const unsigned char* p)
{
    switch (type) {
    case MDB_BYTE: return int(p[0]);
    case MDB_INT: return int(qFromLittleEndian<qint16>(p));
    case MDB_LONGINT: return int(qFromLittleEndian<qint32>(p));
    case MDB_MONEY: return double(qFromLittleEndian<qint64>(p)) / 10000.0;
    case MDB_FLOAT: return double(qFromLittleEndian<float>(p));
    case MDB_DOUBLE: return qFromLittleEndian<double>(p);
    case MDB_DATETIME: return fromJetDate(qFromLittleEndian<double>(p));
    default: return {};
    }
}

bool decodedFromRow(int type)
{
    switch (type) {
    case MDB_BOOL: case MDB_BYTE: case MDB_INT: case MDB_LONGINT: case MDB_MONEY: case MDB_FLOAT:
    case MDB_DOUBLE: case MDB_DATETIME:
        return true;
    default:
        return false;
    }
}

bool bindable(int type) { return type != MDB_OLE && type != MDB_BINARY && type != MDB_COMPLEX; }

// A value libmdb printed as text, for the types read that way (decimal numbers use the C
// library's separator, which may be a comma).
QVariant printedValue(int type, const char* text, int len)
{
    const QString s = QString::fromUtf8(text, len);
    if (type == MDB_NUMERIC) {
        QString dotted = s;
        dotted.replace(u',', u'.');
        bool ok = false;
        const double d = dotted.toDouble(&ok);
        return ok ? QVariant(d) : QVariant(s);
    }
    return s;
}

} // namespace

MdbReader::MdbReader(const QString& path)
    : m_path(path)
{
    QFile file(path);
    // Only a regular file is opened: a folder or a pipe of that name is no database.
    const bool regular = QFileInfo(path).isFile();
    if (!regular || !file.open(QIODevice::ReadOnly)) {
        qWarning("%s: %s", qPrintable(path), regular ? qPrintable(file.errorString()) : "pas un fichier ordinaire");
        throw Failure(CannotOpen,
            QStringLiteral("Impossible d'ouvrir le fichier « %1 » : il est peut-être utilisé ou protégé en lecture.").arg(path));
    }
    m_bytes = file.readAll();
    const JetCheck check = checkJetFile(m_bytes);
    if (!check.sound)
        throw damaged(path, check.problem);
    m_handle = new Handle;
    // libmdb reads the very bytes that were checked, never the file again.
    m_handle->mdb = mdb_open_buffer(m_bytes.data(), size_t(m_bytes.size()), MDB_NOFLAGS);
    if (!m_handle->mdb || !mdb_read_catalog(m_handle->mdb, MDB_TABLE)) {
        if (m_handle->mdb)
            mdb_close(m_handle->mdb);
        delete m_handle;
        throw damaged(path, QStringLiteral("libmdb refuse le fichier"));
    }
    // Room for the longest value as UTF-8 (at most 3 bytes for 2 stored bytes, 2 for 1).
    mdb_set_bind_size(m_handle->mdb, size_t(std::max<qint64>(MDB_BIND_SIZE, 2 * check.longestValue + 16)));
    mdb_set_date_fmt(m_handle->mdb, "%Y-%m-%d %H:%M:%S");
}

MdbReader::~MdbReader()
{
    mdb_close(m_handle->mdb);
    delete m_handle;
}

QStringList MdbReader::tableNames() const
{
    QStringList names;
    GPtrArray* catalog = m_handle->mdb->catalog;
    for (guint i = 0; i < catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i));
        if (entry->object_type == MDB_TABLE && !mdb_is_system_table(entry))
            names.append(QString::fromUtf8(entry->object_name));
    }
    return names;
}

TableData MdbReader::read(const QString& table) const
{
    MdbHandle* mdb = m_handle->mdb;
    MdbCatalogEntry* found = nullptr;
    GPtrArray* catalog = mdb->catalog;
    for (guint i = 0; i < catalog->len && !found; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i));
        if (entry->object_type == MDB_TABLE
            && QString::fromUtf8(entry->object_name).compare(table, Qt::CaseInsensitive) == 0)
            found = entry;
    }
    if (!found)
        throw Failure(TableNotFound,
            QStringLiteral("La table « %1 » est introuvable dans la base de données.").arg(table));

    MdbTableDef* t = mdb_read_table(found);
    if (!t)
        throw damaged(m_path, QStringLiteral("définition de la table %1 illisible").arg(table));
    if (!mdb_read_columns(t) || t->num_cols > MDB_MAX_COLS) {
        mdb_free_tabledef(t);
        throw damaged(m_path, QStringLiteral("colonnes de la table %1 illisibles").arg(table));
    }

    TableData data;
    data.name = QString::fromUtf8(found->object_name);
    const int columns = int(t->num_cols);
    std::vector<int> types(columns);
    std::vector<std::vector<char>> buffers(columns);
    std::vector<int> lengths(columns, 0);
    for (int i = 0; i < columns; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
        data.fields.append(QString::fromUtf8(col->name));
        types[i] = col->col_type;
        if (bindable(types[i])) {
            buffers[i].assign(mdb->bind_size + 1, '\0'); // libmdb writes up to bind_size bytes
            mdb_bind_column(t, i + 1, buffers[i].data(), &lengths[i]);
        }
    }

    MdbField fields[MDB_MAX_COLS];
    mdb_rewind_table(t);
    while (mdb_fetch_row(t)) {
        int start = 0;
        size_t len = 0;
        if (mdb_find_row(mdb, int(t->cur_row) - 1, &start, &len) != 0) {
            mdb_free_tabledef(t);
            throw damaged(m_path, QStringLiteral("ligne introuvable dans la table %1").arg(table));
        }
        // A row moved to another page leaves a pointer behind: crack the row where it lives.
        const bool moved = (start & OverflowRow) != 0;
        if (moved) {
            const int pgRow = qFromLittleEndian<qint32>(mdb->pg_buf + (start & OffsetMask));
            void* buf = nullptr;
            if (mdb_find_pg_row(mdb, pgRow, &buf, &start, &len) != 0) {
                mdb_free_tabledef(t);
                throw damaged(m_path, QStringLiteral("ligne déplacée introuvable dans la table %1").arg(table));
            }
            mdb_swap_pgbuf(mdb);
        }
        mdb_crack_row(t, start & OffsetMask, len, fields);
        data.values.resize(data.values.size() + columns);
        QVariant* row = data.values.data() + data.values.size() - columns;
        for (int i = 0; i < columns; ++i) {
            if (types[i] == MDB_BOOL) {
                row[i] = !fields[i].is_null; // a Boolean's null bit is its value
            } else if (fields[i].is_null) {
                continue;
            } else if (decodedFromRow(types[i])) {
                row[i] = fixedValue(types[i], static_cast<const unsigned char*>(fields[i].value));
            } else if (bindable(types[i])) {
                row[i] = printedValue(types[i], buffers[i].data(), lengths[i]);
            } else {
                row[i] = QByteArray();
            }
        }
        if (moved)
            mdb_swap_pgbuf(mdb);
    }
    mdb_free_tabledef(t);
    return data;
}

} // namespace orvik::db::detail
