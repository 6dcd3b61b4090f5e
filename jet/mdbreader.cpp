#include "mdbreader.h"

#include <QDateTime>
#include <QFile>
#include <QLoggingCategory>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include <sys/mman.h>
#include <sys/stat.h>

#include <glib.h> // before mdbtools.h, which includes it inside extern "C"
#include <mdbtools.h>


// Why a file was refused, for whoever looks into it (QT_LOGGING_RULES="orvik.jet.warning=true"); the
// programs themselves write nothing.
Q_LOGGING_CATEGORY(jetLog, "orvik.jet", QtCriticalMsg)

namespace orvik::jet {

struct MdbReader::Handle {
    MdbHandle* mdb = nullptr;
    ~Handle()
    {
        if (mdb)
            mdb_close(mdb);
    }
};

// A file is the same file, unchanged, while its device, inode, size and change times are.
struct MdbReader::Identity {
    QString path; // canonical
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    qint64 modified = 0;
    qint64 changed = 0;

    bool operator==(const Identity&) const = default;
};

// The memory a file is read into. A file larger than the C library ever keeps in its heap for
// reuse would be given fresh pages anyway, one fault at a time: it is given pages filled in one go.
class MdbReader::Copy {
public:
    explicit Copy(qsizetype size)
        : m_size(size)
        , m_allocated(size)
    {
        if (size >= MappedFrom) {
            void* p = ::mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
            if (p == MAP_FAILED)
                throw std::bad_alloc();
            m_mapped = static_cast<char*>(p);
        } else {
            m_heap = QByteArray(size, Qt::Uninitialized);
        }
    }
    ~Copy()
    {
        if (m_mapped)
            ::munmap(m_mapped, size_t(m_allocated));
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    char* data() { return m_mapped ? m_mapped : m_heap.data(); }
    qsizetype size() const { return m_size; }
    void truncate(qsizetype size) { m_size = std::min(m_size, size); }
    /// The bytes, without copying them.
    QByteArray view() const { return QByteArray::fromRawData(m_mapped ? m_mapped : m_heap.constData(), m_size); }

private:
    static constexpr qsizetype MappedFrom = qsizetype(32) << 20;
    qsizetype m_size;
    qsizetype m_allocated;
    char* m_mapped = nullptr;
    QByteArray m_heap;
};

Failure outOfMemory(const QString& path)
{
    return Failure(OutOfMemory, QStringLiteral("Mémoire insuffisante pour lire le fichier « %1 ».").arg(path));
}

namespace {

int g_loaded = 0;

// The copies held, by canonical path; a copy lives as long as a connection uses it.
QHash<QString, std::weak_ptr<const MdbReader>>& loadedFiles()
{
    static QHash<QString, std::weak_ptr<const MdbReader>> files;
    return files;
}

// libmdb allocates through glib, which ends the process when memory runs out. Before each step
// that lets it allocate, room is made sure of, so that running short shows the suite's message.
constexpr size_t RoomForLibmdb = size_t(8) << 20;

void ensureRoom(size_t bytes)
{
    void* room = std::malloc(bytes);
    if (!room)
        throw std::bad_alloc();
    // Keep the compiler from leaving out an allocation whose memory is never used.
    asm volatile("" : : "r"(room) : "memory");
    std::free(room);
}

Failure damaged(const QString& path, const QString& why)
{
    qCWarning(jetLog, "%s: %s", qPrintable(path), qPrintable(why));
    return Failure(DamagedFile,
        QStringLiteral("Le fichier « %1 » est endommagé ou n'est pas une base de données reconnue.").arg(path));
}

QDateTime fromJetDate(double d)
{
    const double days = std::trunc(d);
    qint64 ms = std::llround(std::fabs(d - days) * MsPerDay);
    ms = std::min<qint64>(ms, 86399999);
    return QDateTime(JetEpoch.addDays(qint64(days)), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

// A fixed-length value straight from the row's bytes: exact, and independent of the C locale
// that libmdb's own number printing follows.
QVariant fixedValue(int type, const unsigned char* p)
{
    switch (type) {
    case TypeByte: return int(p[0]);
    case TypeInt: return int(qFromLittleEndian<qint16>(p));
    case TypeLong: return int(qFromLittleEndian<qint32>(p));
    case TypeMoney: return double(qFromLittleEndian<qint64>(p)) / 10000.0;
    case TypeFloat: return double(qFromLittleEndian<float>(p));
    case TypeDouble: return qFromLittleEndian<double>(p);
    case TypeDateTime: return fromJetDate(qFromLittleEndian<double>(p));
    default: return {};
    }
}

// A Decimal value as mdb-export prints it: its digits, at least one before the point and its
// column's scale after it, with a minus sign when its sign byte says so.
QString decimalText(const unsigned char* p, int scale)
{
    unsigned __int128 n = 0;
    for (int word = 0; word < 4; ++word)
        n = n << 32 | u32(p + 1 + 4 * word);
    char digits[48];
    int count = 0;
    do {
        digits[count++] = char('0' + int(n % 10));
        n /= 10;
    } while (n != 0 || count <= scale);
    QString out;
    out.reserve(count + 2);
    if (p[0] & DecimalNegative)
        out += u'-';
    for (int i = count - 1; i >= 0; --i) {
        out += QLatin1Char(digits[i]);
        if (i == scale && i > 0)
            out += u'.';
    }
    return out;
}

// One byte a character to two, in a loop the compiler makes work on many characters at once.
void widen(char16_t* __restrict out, const unsigned char* __restrict in, qsizetype n)
{
    for (qsizetype k = 0; k < n; ++k)
        out[k] = in[k];
}

// Stored Jet 4 text as libmdb gives it: UCS-2LE, or "compressed" (FF FE, then one byte per
// character, a zero byte switching to and from two bytes per character); a surrogate becomes
// "?" and an uncompressed text stops at a U+0000 character. Decoded straight into `out`, which
// has room for `size` characters (never fewer bytes than characters), without libmdb's detour
// through a bind-size buffer and two character conversions; returns how many it wrote.
qsizetype decodeText(const unsigned char* p, qsizetype size, char16_t* out)
{
    char16_t* o = out;
    const auto put = [&](char16_t c) { *o++ = c >= 0xd800 && c < 0xe000 ? u'?' : c; };
    if (size >= 2 && p[0] == 0xff && p[1] == 0xfe) {
        bool compressed = true;
        for (qsizetype i = 2; i < size;) {
            if (compressed) {
                // A run of one byte a character, widened in bulk up to the next zero byte.
                const auto* zero = static_cast<const unsigned char*>(std::memchr(p + i, 0, size_t(size - i)));
                const qsizetype run = (zero ? zero - p : size) - i;
                widen(o, p + i, run);
                o += run;
                i += run + 1; // past the zero byte, if any
                compressed = false;
            } else if (p[i] == 0) {
                compressed = true;
                ++i;
            } else if (i + 1 < size) {
                put(char16_t(p[i] | p[i + 1] << 8));
                i += 2;
            } else {
                break;
            }
        }
    } else {
        for (qsizetype i = 0; i + 1 < size; i += 2) {
            const char16_t c = char16_t(p[i] | p[i + 1] << 8);
            if (c == 0)
                break;
            put(c);
        }
    }
    return o - out;
}

} // namespace

// A row of a long-value page, found as libmdb finds it. The check has followed every memo
// pointer of the rows it vouches for; these bounds keep any other row from reading outside.
std::pair<const unsigned char*, qsizetype> MdbReader::longValueRow(quint32 pgRow) const
{
    const qsizetype pg = qsizetype(pgRow >> 8);
    const int row = int(pgRow & 0xff);
    if (pg < 1 || pg >= m_bytes.size() / PageSize)
        throw damaged(m_path, QStringLiteral("valeur longue hors du fichier"));
    const auto* page = reinterpret_cast<const unsigned char*>(m_bytes.constData()) + pg * PageSize;
    const int count = qFromLittleEndian<quint16>(page + 12);
    if (row >= count || DataHeaderSize + 2 * count > PageSize)
        throw damaged(m_path, QStringLiteral("ligne de valeur longue absente"));
    const int start = qFromLittleEndian<quint16>(page + DataHeaderSize + 2 * row) & OffsetMask;
    const int end = row == 0 ? PageSize : qFromLittleEndian<quint16>(page + DataHeaderSize + 2 * (row - 1)) & OffsetMask;
    if (start > end || end > PageSize)
        throw damaged(m_path, QStringLiteral("ligne de valeur longue hors de la page"));
    return { page + start, end - start };
}

// The stored bytes of a memo, from its 12 bytes in the row: inline, in one long-value row, or in a
// chain of them (each starting with the pointer to the next), joined in `joined`, as long as the
// header says.
std::pair<const unsigned char*, qsizetype> MdbReader::memoBytes(const unsigned char* field, qsizetype size, QByteArray& joined) const
{
    if (size < MemoHeaderSize)
        return { field, 0 };
    const quint32 header = u32(field);
    const quint32 length = header & MemoLengthMask;
    if (header & MemoInline)
        return { field + MemoHeaderSize, size - MemoHeaderSize };
    if (header & MemoOneRow)
        return longValueRow(u32(field + 4));
    if (header & 0xff000000u)
        throw damaged(m_path, QStringLiteral("valeur longue de type inconnu"));
    joined.clear();
    joined.reserve(length);
    QSet<quint32> seen;
    for (quint32 at = u32(field + 4); at != 0;) {
        const auto [row, rowSize] = longValueRow(at);
        if (rowSize < 4 || joined.size() + rowSize - 4 > qsizetype(length) || seen.contains(at))
            throw damaged(m_path, QStringLiteral("chaîne de valeur longue invalide"));
        seen.insert(at);
        joined.append(reinterpret_cast<const char*>(row) + 4, rowSize - 4);
        at = u32(row);
    }
    return { reinterpret_cast<const unsigned char*>(joined.constData()), joined.size() };
}

// ---------------------------------------------------------------- TextBlocks

TextBlocks::TextBlocks(const TextBlocks&) { }

TextBlocks& TextBlocks::operator=(const TextBlocks&)
{
    *this = TextBlocks(); // a copy starts blocks of its own: two never write into one
    return *this;
}

TextBlocks& TextBlocks::operator=(TextBlocks&& other) noexcept
{
    m_block = std::move(other.m_block);
    m_base = std::exchange(other.m_base, nullptr);
    m_used = std::exchange(other.m_used, 0);
    m_capacity = std::exchange(other.m_capacity, 0);
    return *this;
}

QString TextBlocks::decode(const unsigned char* p, qsizetype size)
{
    static const QString empty(0, Qt::Uninitialized); // empty, not Null
    if (size <= 0)
        return empty;
    if (size >= BlockSize / 4) { // a long text has a block of its own
        QString alone(size, Qt::Uninitialized);
        alone.truncate(decodeText(p, size, reinterpret_cast<char16_t*>(alone.data())));
        return alone;
    }
    if (!m_base || m_used + size + 1 > m_capacity) {
        m_block = QString(BlockSize, Qt::Uninitialized);
        m_base = reinterpret_cast<char16_t*>(m_block.data());
        m_used = 0;
        m_capacity = BlockSize;
    }
    // Written beyond every text handed out so far, which therefore never changes.
    char16_t* at = m_base + m_used;
    const qsizetype n = decodeText(p, size, at);
    at[n] = 0; // each text ends with a zero character, as every text Qt makes does
    m_used += n + 1;
    QTypedArrayData<char16_t>* header = m_block.data_ptr().d_ptr();
    header->ref();
    return QString(QString::DataPointer(header, at, n));
}

std::shared_ptr<const MdbReader> MdbReader::open(const QString& path)
{
    try {
        QFile file(path);
        // Only a regular file is opened: a folder or a pipe of that name is no database.
        const bool regular = QFileInfo(path).isFile();
        const auto cannotOpen = [&](const QString& why) {
            qCWarning(jetLog, "%s: %s", qPrintable(path), qPrintable(why));
            return Failure(CannotOpen,
                QStringLiteral("Impossible d'ouvrir le fichier « %1 » : il est peut-être utilisé ou protégé en lecture.").arg(path));
        };
        if (!regular || !file.open(QIODevice::ReadOnly))
            throw cannotOpen(regular ? file.errorString() : QStringLiteral("pas un fichier ordinaire"));
        struct stat st {};
        if (::fstat(file.handle(), &st) != 0 || !S_ISREG(st.st_mode))
            throw cannotOpen(QStringLiteral("pas un fichier ordinaire"));
        // Its size alone refuses a file larger than any Jet 4 file, before a byte of it is read.
        if (qint64(st.st_size) > MaxFileSize)
            throw Failure(FileTooLarge,
                QStringLiteral("Le fichier « %1 » dépasse 2 Go, la taille la plus grande d'une base Access : "
                               "ce n'est pas une base de données que ce programme sait lire.")
                    .arg(path));
        auto identity = std::make_unique<Identity>(Identity { QFileInfo(path).canonicalFilePath(), st.st_dev, st.st_ino,
            qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec });

        auto& files = loadedFiles();
        files.removeIf([](const auto& entry) { return entry.value().expired(); });
        if (const auto held = files.value(identity->path).lock(); held && *held->m_identity == *identity)
            return held;

        auto copy = std::make_unique<Copy>(qsizetype(st.st_size));
        qsizetype done = 0;
        while (done < copy->size()) {
            const qint64 n = file.read(copy->data() + done, copy->size() - done);
            if (n <= 0)
                break;
            done += qsizetype(n);
        }
        copy->truncate(done); // a file cut short while it was read is checked as it came
        std::shared_ptr<MdbReader> reader(new MdbReader(path, std::move(copy)));
        reader->m_identity = std::move(identity);
        files.insert(reader->m_identity->path, reader);
        return reader;
    } catch (const std::bad_alloc&) {
        throw outOfMemory(path);
    }
}

int MdbReader::loadedCount() { return g_loaded; }

MdbReader::MdbReader(const QString& path, std::unique_ptr<Copy> copy)
    : m_path(path)
    , m_copy(std::move(copy))
    , m_bytes(m_copy->view())
    , m_check(checkJetFile(m_bytes))
    , m_handle(std::make_unique<Handle>())
{
    if (!m_check.sound)
        throw damaged(path, m_check.problem);
    // libmdb reads the very bytes that were checked, never the file again; of them, only the
    // catalog: the rows are read from the places the check found.
    ensureRoom(RoomForLibmdb);
    m_handle->mdb = mdb_open_buffer(m_copy->data(), size_t(m_bytes.size()), MDB_NOFLAGS);
    // Reading the catalog, libmdb also takes the table property data apart.
    ensureRoom(RoomForLibmdb + size_t(16 * m_check.propertyBytes));
    if (!m_handle->mdb || !mdb_read_catalog(m_handle->mdb, MDB_TABLE))
        throw damaged(path, QStringLiteral("libmdb refuse le fichier"));
    ++g_loaded;
}

MdbReader::~MdbReader() { --g_loaded; }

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

StoredTable MdbReader::table(const QString& name) const
{
    try {
        MdbCatalogEntry* found = nullptr;
        GPtrArray* catalog = m_handle->mdb->catalog;
        for (guint i = 0; i < catalog->len && !found; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i));
            if (entry->object_type == MDB_TABLE
                && QString::fromUtf8(entry->object_name).compare(name, Qt::CaseInsensitive) == 0)
                found = entry;
        }
        if (!found)
            throw Failure(TableNotFound,
                QStringLiteral("La table « %1 » est introuvable dans la base de données.").arg(name));
        // The check has read the definition of every table the catalog names, and every row of it.
        const auto checked = m_check.tables.constFind(int(found->table_pg));
        if (checked == m_check.tables.constEnd())
            throw damaged(m_path, QStringLiteral("définition de la table %1 illisible").arg(name));
        StoredTable t;
        t.m_file = shared_from_this();
        t.m_checked = &checked.value();
        t.m_name = QString::fromUtf8(found->object_name);
        for (const ColumnLayout& c : t.m_checked->columns)
            t.m_fields.append(c.name);
        return t;
    } catch (const std::bad_alloc&) {
        throw outOfMemory(m_path);
    }
}

// ---------------------------------------------------------------- StoredTable

namespace {
constexpr std::size_t PrefetchAhead = 4; // rows
}

StoredTable::Row StoredTable::row(int r) const
{
    const RowPlace& at = m_checked->rows[std::size_t(r)];
    // Rows are mostly read one after the other: one a few rows ahead is brought into the cache meanwhile.
    if (std::size_t(r) + PrefetchAhead < m_checked->rows.size()) {
        const RowPlace& next = m_checked->rows[std::size_t(r) + PrefetchAhead];
        const char* bytes = m_file->m_bytes.constData() + next.at;
        __builtin_prefetch(bytes);
        __builtin_prefetch(bytes + next.length - 1);
    }
    Row out;
    out.bytes = reinterpret_cast<const unsigned char*>(m_file->m_bytes.constData()) + at.at;
    out.length = at.length;
    out.shape = rowShape(out.bytes, out.length, m_checked->hasVarColumns);
    return out;
}

bool StoredTable::isNull(const Row& row, int field) const
{
    // A Boolean is never Null: its bit in the null mask is its value.
    return m_checked->columns[field].type != TypeBool && !place(row, field).present;
}

QString StoredTable::text(const Row& row, int field) const
{
    const FieldPlace f = place(row, field);
    if (!f.present)
        return QString();
    const ColumnLayout& c = m_checked->columns[field];
    switch (c.type) {
    case TypeText: return m_texts.decode(row.bytes + f.start, f.size);
    case TypeMemo: {
        const auto [bytes, size] = m_file->memoBytes(row.bytes + f.start, f.size, m_joined);
        return m_texts.decode(bytes, size);
    }
    case TypeNumeric: return decimalText(row.bytes + f.start, c.scale);
    default: return QString();
    }
}

QVariant StoredTable::value(const Row& row, int field) const
{
    const int type = m_checked->columns[field].type;
    const FieldPlace f = place(row, field);
    if (type == TypeBool)
        return f.present;
    if (!f.present)
        return QVariant();
    const unsigned char* v = row.bytes + f.start;
    switch (type) {
    case TypeText: case TypeMemo: return text(row, field);
    case TypeByte: case TypeInt: case TypeLong: case TypeMoney: case TypeFloat: case TypeDouble: case TypeDateTime:
        return fixedValue(type, v);
    case TypeNumeric: // the double nearest to its digits
        return decimalText(v, m_checked->columns[field].scale).toDouble();
    case TypeOle: case TypeBinary: case TypeComplex:
        return QByteArray();
    default:
        // Replication ids are not decoded: they read as an empty text, as they always have.
        return QString(QLatin1StringView(""));
    }
}

} // namespace orvik::jet
