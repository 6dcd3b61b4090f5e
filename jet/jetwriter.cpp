// Jet 4 file layout written here (all numbers little-endian, pages of 4096 bytes):
//   page 0  file header (the 128 bytes from 0x18 are RC4-scrambled with a fixed key)
//   page 1  the file's free-page map (row 0), then the usage maps and free maps of every table
//   page 2  definition of the catalog table MSysObjects (one row per table)
//   then    each table's definition page(s), its long-value (LVAL) pages and its data pages,
//           and finally the catalog's own data pages.
#include "jetwriter.h"

#include "jetlayout.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvik::jet {
namespace {


constexpr int ContinuationHeaderSize = 8;
constexpr int MaxRowsPerPage = 255; // row numbers are stored in one byte in page/row pointers
constexpr int MaxRowSize = PageSize - DataHeaderSize - 2;
constexpr int InlineMemoLimit = 64; // stored bytes of a memo kept inside its row
constexpr int LvalChunkSize = 4000; // stored bytes of a memo per long-value row
constexpr quint16 GeneralSortOrder = 0x409;
constexpr quint16 CodePage = 1252;

void put16(QByteArray& b, int at, quint16 v) { qToLittleEndian(v, b.data() + at); }
void put32(QByteArray& b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }
void append16(QByteArray& b, quint16 v) { b.append(char(v & 0xff)).append(char(v >> 8)); }

QByteArray ucs2(const QString& s)
{
    QByteArray out;
    out.reserve(s.size() * 2);
    for (QChar c : s)
        append16(out, c.unicode());
    return out;
}

// Jet 4 "Unicode compression": FF FE, then one byte per character while the high byte is 0;
// a 0x00 byte switches between one-byte and two-byte characters. Used only where it is
// shorter and cannot be misread (no character whose low byte is 0).
QByteArray storedText(const QString& s)
{
    if (s.size() < 3)
        return ucs2(s);
    QByteArray out("\xff\xfe", 2);
    bool oneByte = true;
    for (QChar c : s) {
        const quint16 u = c.unicode();
        if ((u & 0xff) == 0)
            return ucs2(s);
        const bool fits = (u >> 8) == 0;
        if (fits != oneByte) {
            out.append('\0');
            oneByte = fits;
        }
        if (fits)
            out.append(char(u));
        else
            append16(out, u);
    }
    return out.size() < s.size() * 2 ? out : ucs2(s);
}

double jetDate(const QVariant& v)
{
    const QDateTime dt = v.metaType().id() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
    const qint64 days = JetEpoch.daysTo(dt.date());
    const double fraction = dt.time().msecsSinceStartOfDay() / MsPerDay;
    // Before the epoch the day count is negative and the time of day still adds to its size.
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

struct Layout {
    QString name;
    quint8 type;
    int size; // bytes
    int precision = 0; // a Decimal's
    int scale = 0;
    bool fixed = false;
    int fixedOffset = 0;
    int varIndex = 0;
    bool compressed = false;
    bool deleted = false; // still in the rows, no longer in the definition
};

// Places the columns in a row: fixed-length ones one after the other, variable-length ones by
// their order among them.
QList<Layout> layoutOf(QList<Layout> cols)
{
    int fixedOffset = 0, varIndex = 0;
    for (Layout& l : cols) {
        l.fixed = !(l.type == TypeText || l.type == TypeMemo || l.type == TypeOle);
        l.compressed = l.type == TypeText || l.type == TypeMemo;
        if (l.fixed) {
            l.fixedOffset = fixedOffset;
            fixedOffset += l.size;
        } else {
            l.varIndex = varIndex++;
        }
    }
    return cols;
}

quint8 jetTypeOf(ColumnType t)
{
    switch (t) {
    case ColumnType::Boolean: return TypeBool;
    case ColumnType::Byte: return TypeByte;
    case ColumnType::Integer: return TypeInt;
    case ColumnType::Long: return TypeLong;
    case ColumnType::Currency: return TypeMoney;
    case ColumnType::Double: return TypeDouble;
    case ColumnType::DateTime: return TypeDateTime;
    case ColumnType::Text: return TypeText;
    case ColumnType::Memo: return TypeMemo;
    case ColumnType::Decimal: return TypeNumeric;
    }
    return TypeText;
}

int sizeOf(quint8 type, int textLength)
{
    if (type == TypeText)
        return textLength * 2;
    return std::max(0, typeSize(type)); // a memo's and a Boolean's room is 0
}

class Pages {
public:
    int add(const QByteArray& content = QByteArray(PageSize, '\0'))
    {
        m_pages.append(content);
        return int(m_pages.size() - 1);
    }
    QByteArray& operator[](int n) { return m_pages[n]; }
    int count() const { return int(m_pages.size()); }
    QByteArray join() const
    {
        QByteArray all;
        all.reserve(qsizetype(m_pages.size()) * PageSize);
        for (const QByteArray& p : m_pages)
            all += p;
        return all;
    }

private:
    QList<QByteArray> m_pages;
};

// Packs rows into data pages that belong to one owner (a table definition page, or "LVAL"),
// from each page's end downwards.
class RowPacker {
public:
    RowPacker(Pages& pages, quint32 owner) : m_pages(pages), m_owner(owner) { }

    void startOn(int page) { begin(page); }

    // A row (`flags`: the row flags of its offset); returns its page << 8 | row.
    quint32 add(const QByteArray& row, int flags = 0)
    {
        if (m_page < 0 || m_count == MaxRowsPerPage || m_top - row.size() < DataHeaderSize + 2 * (m_count + 1))
            begin(m_pages.add());
        QByteArray& p = m_pages[m_page];
        m_top -= int(row.size());
        std::copy(row.begin(), row.end(), p.begin() + m_top);
        put16(p, DataHeaderSize + 2 * m_count, quint16(m_top | flags));
        ++m_count;
        put16(p, 12, quint16(m_count));
        put16(p, 2, quint16(m_top - DataHeaderSize - 2 * m_count));
        return (quint32(m_page) << 8) | quint32(m_count - 1);
    }

    // A row deleted as Access deletes: no bytes, both flags, and the previous row's start.
    void addDeleted() { add(QByteArray(), AccessDeletedRow); }

    const QList<int>& pageNumbers() const { return m_used; }

private:
    void begin(int page)
    {
        QByteArray& p = m_pages[page];
        p[0] = 0x01;
        p[1] = 0x01;
        put32(p, 4, m_owner);
        put16(p, 2, quint16(PageSize - DataHeaderSize));
        m_page = page;
        m_count = 0;
        m_top = PageSize;
        m_used.append(page);
    }

    Pages& m_pages;
    quint32 m_owner;
    int m_page = -1;
    int m_count = 0;
    int m_top = PageSize;
    QList<int> m_used;
};

// A usage map of type 0: [0][first page][one bit per page from the first page].
QByteArray usageMap(const QList<int>& pages)
{
    QByteArray map(5, '\0');
    if (pages.isEmpty()) {
        map.append('\0');
        return map;
    }
    const int first = *std::min_element(pages.begin(), pages.end());
    const int last = *std::max_element(pages.begin(), pages.end());
    put32(map, 1, quint32(first));
    map.append(QByteArray((last - first) / 8 + 1, '\0'));
    for (int p : pages)
        map[5 + (p - first) / 8] = char(map[5 + (p - first) / 8] | (1 << ((p - first) % 8)));
    return map;
}

int definitionLength(const QList<Layout>& cols)
{
    int len = ColumnsStart;
    for (const Layout& c : cols)
        len += c.deleted ? 0 : ColumnEntrySize + 2 + 2 * int(c.name.size());
    return len;
}

int definitionPageCount(int length)
{
    if (length <= PageSize)
        return 1;
    const int perPage = PageSize - ContinuationHeaderSize;
    return 1 + (length - PageSize + perPage - 1) / perPage;
}

QByteArray definition(const QList<Layout>& cols, quint32 rowCount, quint32 usage, quint32 freeMap, bool system)
{
    QByteArray d(ColumnsStart, '\0');
    d[0] = 0x02;
    d[1] = 0x01;
    d[2] = 'V';
    d[3] = 'C';
    put32(d, 8, quint32(definitionLength(cols)));
    put32(d, 16, rowCount);
    d[40] = char(system ? 0x53 : 0x4e);
    // A deleted column still counts among the variable-length ones and keeps its number.
    int varCount = 0, kept = 0;
    for (const Layout& c : cols) {
        varCount += c.fixed ? 0 : 1;
        kept += c.deleted ? 0 : 1;
    }
    put16(d, 41, quint16(cols.size()));
    put16(d, 43, quint16(varCount));
    put16(d, 45, quint16(kept));
    put32(d, 55, usage);
    put32(d, 59, freeMap);
    for (int i = 0; i < cols.size(); ++i) {
        const Layout& c = cols[i];
        if (c.deleted)
            continue;
        QByteArray e(ColumnEntrySize, '\0');
        e[0] = char(c.type);
        put16(e, 5, quint16(i));
        put16(e, 7, quint16(c.fixed ? 0 : c.varIndex));
        put16(e, 9, quint16(i));
        if (c.type == TypeText || c.type == TypeMemo)
            put16(e, 11, GeneralSortOrder);
        if (c.type == TypeNumeric) {
            e[11] = char(c.precision);
            e[12] = char(c.scale);
        }
        e[15] = char((c.fixed ? 0x01 : 0x00) | 0x02);
        e[16] = char(c.compressed ? 0x01 : 0x00);
        put16(e, 21, quint16(c.fixed ? c.fixedOffset : 0));
        put16(e, 23, quint16(c.size));
        d += e;
    }
    for (const Layout& c : cols) {
        if (c.deleted)
            continue;
        const QByteArray n = ucs2(c.name);
        append16(d, quint16(n.size()));
        d += n;
    }
    return d;
}

// Spreads a definition over its first page and continuation pages (each continuation page
// holds the definition's next bytes from offset 8 on).
void placeDefinition(Pages& pages, const QList<int>& at, const QByteArray& d)
{
    int pos = 0;
    for (int k = 0; k < at.size(); ++k) {
        QByteArray& p = pages[at[k]];
        const int start = k == 0 ? 0 : ContinuationHeaderSize;
        const int n = std::min<int>(PageSize - start, int(d.size()) - pos);
        std::copy(d.begin() + pos, d.begin() + pos + n, p.begin() + start);
        pos += n;
        if (k > 0) {
            p[0] = 0x02;
            p[1] = 0x01;
            p[2] = 'V';
            p[3] = 'C';
        }
        put32(p, 4, k + 1 < at.size() ? quint32(at[k + 1]) : 0);
    }
}

// Stores a memo's bytes: inline when short, else on one long-value row, else as a chain of
// long-value rows each starting with the page/row pointer of the next one.
QByteArray memoField(const QByteArray& stored, RowPacker& lval)
{
    QByteArray f(12, '\0');
    const quint32 len = quint32(stored.size());
    if (stored.size() <= InlineMemoLimit) {
        put32(f, 0, len | MemoInline);
        return f + stored;
    }
    if (stored.size() <= LvalChunkSize) {
        put32(f, 0, len | MemoOneRow);
        put32(f, 4, lval.add(stored));
        return f;
    }
    quint32 next = 0;
    const int chunks = int((stored.size() + LvalChunkSize - 1) / LvalChunkSize);
    for (int k = chunks - 1; k >= 0; --k) {
        QByteArray row(4, '\0');
        put32(row, 0, next);
        row += stored.mid(qsizetype(k) * LvalChunkSize, LvalChunkSize);
        next = lval.add(row);
    }
    put32(f, 0, len);
    put32(f, 4, next);
    return f;
}

// Readers take Jet 4 text for UCS-2: a character outside the Basic Multilingual Plane (stored
// as a surrogate pair) comes back as "??" and can cut what follows.
bool hasSurrogate(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isSurrogate(); });
}

bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// A Decimal's bytes from its text ("-12.5"; digits beyond the column's scale must be zeros), as
// long as it has no more digits than the column's precision.
bool decimalBytes(const Layout& c, const QString& text, QByteArray* out, QString* why)
{
    static const QRegularExpression form(QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch() || m.capturedLength(2) + m.capturedLength(3) == 0)
        return *why = QStringLiteral("nombre décimal invalide"), false;
    QString fraction = m.captured(3);
    while (fraction.size() > c.scale && fraction.endsWith(u'0'))
        fraction.chop(1);
    QString digits = m.captured(2) + fraction.leftJustified(c.scale, u'0');
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    if (fraction.size() > c.scale || digits.size() > c.precision)
        return *why = QStringLiteral("nombre décimal hors limites (%1 chiffres, dont %2 après la virgule)").arg(c.precision).arg(c.scale), false;
    unsigned __int128 n = 0;
    for (QChar d : digits)
        n = n * 10 + unsigned(d.unicode() - u'0');
    out->resize(typeSize(TypeNumeric));
    (*out)[0] = char(m.captured(1) == u"-" && n != 0 ? DecimalNegative : 0);
    for (int word = 0; word < 4; ++word)
        qToLittleEndian(quint32(n >> (32 * (3 - word))), out->data() + 1 + 4 * word);
    return true;
}

// Checks one value against its column and returns its fixed bytes (empty for text/memo).
bool fixedBytes(const Layout& c, const QVariant& v, QByteArray* out, QString* why)
{
    bool ok = true;
    out->clear();
    switch (c.type) {
    case TypeByte: case TypeInt: case TypeLong: {
        const qlonglong n = v.toLongLong(&ok);
        const qlonglong lo = c.type == TypeByte ? 0 : c.type == TypeInt ? -32768 : std::numeric_limits<qint32>::min();
        const qlonglong hi = c.type == TypeByte ? 255 : c.type == TypeInt ? 32767 : std::numeric_limits<qint32>::max();
        if (!ok || n < lo || n > hi || (v.metaType().id() == QMetaType::Double && std::trunc(v.toDouble()) != v.toDouble()))
            return *why = QStringLiteral("nombre entier hors limites"), false;
        for (int i = 0; i < c.size; ++i)
            out->append(char((quint64(n) >> (8 * i)) & 0xff));
        return true;
    }
    case TypeMoney: {
        const double d = v.toDouble(&ok);
        if (!ok || !std::isfinite(d) || std::fabs(d) > 9.2e14)
            return *why = QStringLiteral("montant invalide"), false;
        const qint64 scaled = std::llround(d * 10000.0);
        for (int i = 0; i < 8; ++i)
            out->append(char((quint64(scaled) >> (8 * i)) & 0xff));
        return true;
    }
    case TypeNumeric:
        return decimalBytes(c, v.toString(), out, why);
    case TypeDouble: case TypeDateTime: {
        double d = 0;
        if (c.type == TypeDouble) {
            d = v.toDouble(&ok);
        } else {
            ok = v.metaType().id() == QMetaType::QDate ? v.toDate().isValid() : v.toDateTime().isValid();
            if (ok)
                d = jetDate(v);
        }
        if (!ok || !std::isfinite(d))
            return *why = QStringLiteral("valeur invalide"), false;
        out->resize(8);
        qToLittleEndian(d, out->data());
        return true;
    }
    default:
        return true;
    }
}

struct Written {
    QList<int> definitionPages;
    QList<int> dataPages;
    QList<int> leftOverPages; // old pages out of the usage map, listed as free
    quint32 rowCount = 0;
};

// One row's bytes: column count, fixed data, variable data, their offsets and the null mask.
bool rowBytes(const QList<Layout>& cols, const QList<QVariant>& values, RowPacker& lval, QByteArray* out, QString* why)
{
    int fixedSize = 0;
    int varCount = 0;
    for (const Layout& c : cols) {
        fixedSize += c.fixed ? c.size : 0;
        varCount += c.fixed ? 0 : 1;
    }
    if (values.size() != cols.size())
        return *why = QStringLiteral("nombre de valeurs incorrect"), false;
    QByteArray& row = *out;
    row.clear();
    append16(row, quint16(cols.size()));
    row.append(QByteArray(fixedSize, '\0'));
    QByteArray mask(int((cols.size() + 7) / 8), '\0');
    QList<QByteArray> varData(varCount);
    for (int i = 0; i < cols.size(); ++i) {
        const Layout& c = cols[i];
        const QVariant& v = values[i];
        const bool present = c.type == TypeBool ? (!v.isNull() && v.toBool()) : !v.isNull();
        if (present)
            mask[i / 8] = char(mask[i / 8] | (1 << (i % 8)));
        if (v.isNull() || c.type == TypeBool)
            continue;
        if (c.fixed) {
            QByteArray b;
            QString problem;
            if (!fixedBytes(c, v, &b, &problem))
                return *why = QStringLiteral("%1 : %2").arg(c.name, problem), false;
            std::copy(b.begin(), b.end(), row.begin() + 2 + c.fixedOffset);
        } else if ((c.type == TypeText || c.type == TypeMemo) && hasSurrogate(v.toString())) {
            return *why = QStringLiteral("%1 : caractère que la base ne sait pas relire (hors du plan multilingue de base)").arg(c.name), false;
        } else if (c.type == TypeText) {
            const QString s = v.toString();
            if (s.size() * 2 > c.size)
                return *why = QStringLiteral("%1 : texte trop long (%2 caractères au plus)").arg(c.name).arg(c.size / 2), false;
            varData[c.varIndex] = storedText(s);
        } else if (c.type == TypeMemo) {
            const QByteArray stored = storedText(v.toString());
            if (stored.size() > 0xffffff)
                return *why = QStringLiteral("%1 : mémo trop long").arg(c.name), false;
            varData[c.varIndex] = memoField(stored, lval);
        } else if (c.type == TypeOle) {
            const QByteArray stored = v.toByteArray();
            if (stored.size() > 0xffffff)
                return *why = QStringLiteral("%1 : valeur binaire trop longue").arg(c.name), false;
            varData[c.varIndex] = memoField(stored, lval);
        }
    }
    QList<int> offsets;
    for (const QByteArray& b : varData) {
        offsets.append(int(row.size()));
        row += b;
    }
    append16(row, quint16(row.size())); // end of the variable data
    for (int k = int(offsets.size()) - 1; k >= 0; --k)
        append16(row, quint16(offsets[k]));
    append16(row, quint16(varCount));
    row += mask;
    if (row.size() > MaxRowSize)
        return *why = QStringLiteral("enregistrement trop grand pour une page"), false;
    return true;
}

bool writeRows(Pages& pages, const QList<Layout>& cols, const QList<QList<QVariant>>& rows, const QList<RowForm>& forms,
    const QList<QList<QVariant>>& leftOver, Written* w, const QString& tableName, QString* error)
{
    const quint32 owner = quint32(w->definitionPages.first());
    RowPacker data(pages, owner);
    RowPacker lval(pages, qFromLittleEndian<quint32>("LVAL"));
    if (!forms.isEmpty() && forms.size() != rows.size())
        return fail(error, QStringLiteral("%1 : une forme par enregistrement").arg(tableName));
    struct Moved {
        quint32 place;
        QByteArray row;
    };
    QList<Moved> moved;
    QByteArray row;
    QString why;
    for (int r = 0; r < rows.size(); ++r) {
        const RowForm form = forms.value(r, RowForm::Plain);
        if (form == RowForm::Deleted) {
            data.addDeleted();
            continue;
        }
        if (!rowBytes(cols, rows[r], lval, &row, &why))
            return fail(error, QStringLiteral("%1, enregistrement %2 : %3").arg(tableName).arg(r + 1).arg(why));
        ++w->rowCount;
        if (form == RowForm::Moved)
            moved.append({ data.add(QByteArray(4, '\0'), MovedRow), row }); // the pointer, filled in below
        else
            data.add(row);
    }
    // Moved rows live on a page of their own, each reached through the pointer left in its place.
    if (!moved.isEmpty())
        data.startOn(pages.add());
    for (const Moved& m : moved) {
        const quint32 target = data.add(m.row, DeletedRow);
        QByteArray& p = pages[int(m.place >> 8)];
        put32(p, qFromLittleEndian<quint16>(p.constData() + DataHeaderSize + 2 * (m.place & 0xff)) & OffsetMask, target);
    }
    w->dataPages = data.pageNumbers();
    if (!leftOver.isEmpty()) {
        RowPacker old(pages, owner);
        for (int r = 0; r < leftOver.size(); ++r) {
            if (!rowBytes(cols, leftOver[r], lval, &row, &why))
                return fail(error, QStringLiteral("%1, ancien enregistrement %2 : %3").arg(tableName).arg(r + 1).arg(why));
            old.add(row);
        }
        w->leftOverPages = old.pageNumbers();
    }
    return true;
}

QList<Layout> catalogLayout()
{
    return layoutOf({
        { QStringLiteral("Id"), TypeLong, 4 },
        { QStringLiteral("Name"), TypeText, 255 * 2 },
        { QStringLiteral("Type"), TypeInt, 2 },
        { QStringLiteral("Flags"), TypeLong, 4 },
        { QStringLiteral("LvProp"), TypeOle, 0 },
    });
}

bool checkTable(const Table& t, QString* error)
{
    if (t.name.trimmed().isEmpty() || t.name.size() > 64)
        return fail(error, QStringLiteral("nom de table invalide : « %1 »").arg(t.name));
    if (t.columns.isEmpty() || t.columns.size() > 255)
        return fail(error, QStringLiteral("%1 : de 1 à 255 colonnes").arg(t.name));
    if (t.addedColumns < 0 || t.addedColumns >= t.columns.size()
        || std::any_of(t.deletedColumns.cbegin(), t.deletedColumns.cend(), [&](int c) { return c < 0 || c >= t.columns.size() - t.addedColumns; }))
        return fail(error, QStringLiteral("%1 : colonnes supprimées ou ajoutées hors de la table").arg(t.name));
    QSet<QString> seen;
    for (const Column& c : t.columns) {
        if (c.name.trimmed().isEmpty() || c.name.size() > 64)
            return fail(error, QStringLiteral("%1 : nom de colonne invalide").arg(t.name));
        if (seen.contains(c.name.toCaseFolded()))
            return fail(error, QStringLiteral("%1 : colonne en double « %2 »").arg(t.name, c.name));
        seen.insert(c.name.toCaseFolded());
        if (c.type == ColumnType::Text && (c.size < 1 || c.size > 255))
            return fail(error, QStringLiteral("%1.%2 : longueur de texte de 1 à 255").arg(t.name, c.name));
        if (c.type == ColumnType::Decimal && (c.precision < 1 || c.precision > MaxDecimalPrecision || c.scale < 0 || c.scale > c.precision))
            return fail(error, QStringLiteral("%1.%2 : précision de 1 à %3, échelle de 0 à la précision").arg(t.name, c.name).arg(MaxDecimalPrecision));
    }
    return true;
}

QByteArray headerPage()
{
    QByteArray p(PageSize, '\0');
    p[1] = 0x01;
    const QByteArray magic("Standard Jet DB");
    std::copy(magic.begin(), magic.end(), p.begin() + 4);
    put32(p, 0x14, 1); // Jet 4
    put16(p, 0x3c, CodePage);
    put32(p, 0x3e, 0); // database key 0: pages are not scrambled
    put16(p, 0x6e, GeneralSortOrder);
    // RC4 over the 128 bytes from 0x18.
    const quint8 key[4] = { 0xc7, 0xda, 0x39, 0x6b };
    quint8 s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = quint8(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + key[i % 4]) & 0xff;
        std::swap(s[i], s[j]);
    }
    for (int n = 0, i = 0, j = 0; n < 128; ++n) {
        i = (i + 1) & 0xff;
        j = (j + s[i]) & 0xff;
        std::swap(s[i], s[j]);
        p[0x18 + n] = char(quint8(p[0x18 + n]) ^ s[(s[i] + s[j]) & 0xff]);
    }
    return p;
}

} // namespace

bool writeDatabase(const QString& path, const QList<Table>& tables, QString* error)
{
    QSet<QString> names { QStringLiteral("msysobjects") };
    for (const Table& t : tables) {
        if (!checkTable(t, error))
            return false;
        if (names.contains(t.name.toCaseFolded()))
            return fail(error, QStringLiteral("table en double : « %1 »").arg(t.name));
        names.insert(t.name.toCaseFolded());
    }

    Pages pages;
    pages.add(headerPage());
    const int mapPage = pages.add();
    const int catalogPage = pages.add();

    QList<QList<Layout>> layouts;
    QList<Written> written(tables.size());
    for (int t = 0; t < tables.size(); ++t) {
        QList<Layout> cols;
        for (const Column& c : tables[t].columns)
            cols.append({ c.name, jetTypeOf(c.type), sizeOf(jetTypeOf(c.type), c.size), c.precision, c.scale });
        layouts.append(layoutOf(cols));
        for (int c : tables[t].deletedColumns)
            layouts[t][c].deleted = true;
        for (int k = definitionPageCount(definitionLength(layouts[t])); k > 0; --k)
            written[t].definitionPages.append(pages.add());
        // Columns added after the rows were written are not in them.
        const qsizetype inRows = layouts[t].size() - tables[t].addedColumns;
        QList<QList<QVariant>> rows = tables[t].rows, leftOver = tables[t].leftOver;
        if (tables[t].addedColumns > 0)
            for (QList<QList<QVariant>>* r : { &rows, &leftOver })
                for (QList<QVariant>& values : *r) {
                    if (values.size() != layouts[t].size())
                        continue; // refused with its row number below
                    if (std::any_of(values.cbegin() + inRows, values.cend(), [](const QVariant& v) { return !v.isNull(); }))
                        return fail(error, QStringLiteral("%1 : valeur d'une colonne ajoutée après les enregistrements").arg(tables[t].name));
                    values.resize(inRows);
                }
        if (!writeRows(pages, layouts[t].mid(0, inRows), rows, tables[t].forms, leftOver, &written[t], tables[t].name, error))
            return false;
    }

    // The catalog: a row for itself (a system table), then one per table.
    const QList<Layout> catalog = catalogLayout();
    QList<QList<QVariant>> catalogRows { { catalogPage, QStringLiteral("MSysObjects"), 1, qint32(0x80000002u), QVariant() } };
    for (int t = 0; t < tables.size(); ++t)
        catalogRows.append({ written[t].definitionPages.first(), tables[t].name, 1, 0,
            tables[t].properties.isEmpty() ? QVariant() : QVariant(tables[t].properties) });
    Written catalogWritten;
    catalogWritten.definitionPages = { catalogPage };
    if (!writeRows(pages, catalog, catalogRows, {}, {}, &catalogWritten, QStringLiteral("MSysObjects"), error))
        return false;

    // The file's free-page map, the tables' usage and free maps, then the definitions that point at them.
    RowPacker maps(pages, 0);
    maps.startOn(mapPage);
    QList<int> freePages;
    for (const Written& w : written)
        freePages += w.leftOverPages;
    // A map is one row: its bitmap covers the pages from its first to its last, some 32,000 at most.
    const QByteArray freeMap = usageMap(freePages);
    if (freeMap.size() > MaxRowSize)
        return fail(error, QStringLiteral("anciennes pages trop éloignées pour la carte des pages libres"));
    maps.add(freeMap);
    const auto placeWithMaps = [&](const QList<Layout>& cols, const Written& w, bool system, const QString& name) {
        const QByteArray map = usageMap(w.dataPages);
        if (map.size() > MaxRowSize)
            return fail(error, QStringLiteral("%1 : table trop grande pour sa table d'occupation").arg(name));
        const quint32 usage = maps.add(map);
        const quint32 free = maps.add(usageMap({}));
        placeDefinition(pages, w.definitionPages, definition(cols, w.rowCount, usage, free, system));
        return true;
    };
    if (!placeWithMaps(catalog, catalogWritten, true, QStringLiteral("MSysObjects")))
        return false;
    for (int t = 0; t < tables.size(); ++t)
        if (!placeWithMaps(layouts[t], written[t], false, tables[t].name))
            return false;

    if (pages.count() >= (1 << 24))
        return fail(error, QStringLiteral("base trop grande"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, QStringLiteral("%1 : %2").arg(path, file.errorString()));
    file.write(pages.join());
    if (!file.commit())
        return fail(error, QStringLiteral("%1 : %2").arg(path, file.errorString()));
    return true;
}

} // namespace orvik::jet
