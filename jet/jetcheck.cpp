#include "jetcheck.h"

#include <QList>
#include <QSet>

#include <algorithm>
#include <cstring>

namespace orvik::jet {
namespace {

constexpr int MaxRowsPerPage = 1000; // libmdb refuses row numbers above this
constexpr int MaxColumns = 256;
constexpr int IndexEntrySize = 12;
constexpr int CatalogPage = 2;

// The database key sits in the scrambled part of page 0; these are its four bytes when the key
// is 0, i.e. when the other pages are stored as they are.
constexpr unsigned char PlainKeyBytes[4] = { 0xfb, 0x8a, 0xbc, 0x4e };

// What the check of a row asks of one column, worked out once from its layout.
struct ColumnRule {
    // What its value leads to; Sized: a variable-length value of a type whose values all have one
    // size, `valueSize`.
    enum Kind : quint8 { Plain, LongValue, Properties, Sized };
    Kind kind = Plain;
    bool fixed = false;
    bool boolean = false; // its value is its bit in the null mask: its room in the row is never read
    int number = 0;
    int ordinal = 0; // a fixed-length column: its fixedOrdinal; a variable-length one: its varIndex
    int fixedStart = 0;
    int fixedEnd = 0; // where the room a fixed-length value takes ends
    int size = 0;
    int valueSize = 0;
};

struct TableDef {
    int page = 0;
    int varColumns = 0;
    quint32 rowCount = 0; // the rows the table holds, as its definition counts them
    QList<ColumnLayout> columns; // in column-number order, as libmdb keeps them
    std::vector<ColumnRule> rules; // the same columns, in the same order
    int highestNumber = 0;
    quint32 usageMap = 0;
    quint32 freeMap = 0;
};

struct Found {
    int start = 0;
    int length = 0;
};

class Checker {
public:
    explicit Checker(const QByteArray& file)
        : m_file(file)
        , m_pages(int(file.size() / PageSize))
    {
    }

    JetCheck run()
    {
        JetCheck out;
        out.sound = checkHeader() && checkCatalogAndTables();
        out.problem = m_problem;
        out.propertyBytes = m_propertyBytes;
        if (out.sound)
            out.tables = std::move(m_tables);
        return out;
    }

private:
    const unsigned char* page(int n) const { return reinterpret_cast<const unsigned char*>(m_file.constData()) + qsizetype(n) * PageSize; }

    bool fail(const QString& why)
    {
        if (m_problem.isEmpty())
            m_problem = why;
        return false;
    }

    bool checkHeader()
    {
        if (m_file.size() < 3 * PageSize || m_file.size() % PageSize != 0)
            return fail(QStringLiteral("taille %1 : pas un nombre entier de pages de 4096 octets, ou moins de trois").arg(m_file.size()));
        const unsigned char* p = page(0);
        if (p[0] != 0 || m_file.mid(4, 16) != QByteArray("Standard Jet DB\0", 16))
            return fail(QStringLiteral("en-tête : pas une base Jet"));
        if (u32(p + 0x14) != 1)
            return fail(QStringLiteral("en-tête : version %1, seule Jet 4 est lue").arg(u32(p + 0x14)));
        if (!std::equal(PlainKeyBytes, PlainKeyBytes + 4, p + 0x3e))
            return fail(QStringLiteral("en-tête : base chiffrée"));
        return true;
    }

    bool isPage(quint32 n) const { return n > 0 && n < quint32(m_pages); }

    // Row `row` of a data page as its offset entry gives it: its flags, and its place from its start
    // to the previous row's start (the page's end for row 0), not yet checked.
    bool slot(int pg, int row, Found* f, int* flags)
    {
        const unsigned char* p = page(pg);
        const int count = u16(p + 12);
        if (p[0] != 0x01 || count > MaxRowsPerPage || DataHeaderSize + 2 * count > PageSize)
            return fail(QStringLiteral("page %1 : pas une page de données valide").arg(pg));
        if (row >= count)
            return fail(QStringLiteral("page %1 : ligne %2 absente").arg(pg).arg(row));
        const int raw = u16(p + DataHeaderSize + 2 * row);
        const int start = raw & OffsetMask;
        const int next = row == 0 ? PageSize : (u16(p + DataHeaderSize + 2 * (row - 1)) & OffsetMask);
        *f = { start, next - start };
        *flags = raw & ~OffsetMask;
        return true;
    }

    // Whether a row's place lies within its page, after the offset table.
    bool inPage(int pg, const Found& f) const
    {
        return f.start >= DataHeaderSize + 2 * u16(page(pg) + 12) && f.length >= 0 && f.start + f.length <= PageSize;
    }

    // Where row `row` of a data page lies, checked as libmdb finds it (from the offset table), for a
    // row reached through a pointer (usage map, long value, moved row): it must lie within its page
    // and carry no flag beyond `allowedFlags`.
    bool findRow(int pg, int row, Found* f, int allowedFlags)
    {
        int flags = 0;
        if (!slot(pg, row, f, &flags))
            return false;
        if (!inPage(pg, *f))
            return fail(QStringLiteral("page %1 : ligne %2 hors de la page").arg(pg).arg(row));
        if ((flags & ~allowedFlags) != 0)
            return fail(QStringLiteral("page %1 : ligne %2 visée mais supprimée ou déplacée").arg(pg).arg(row));
        return true;
    }

    bool findPointedRow(quint32 pgRow, Found* f, int* pg, int allowedFlags = 0)
    {
        *pg = int(pgRow >> 8);
        if (!isPage(pgRow >> 8))
            return fail(QStringLiteral("pointeur vers la page %1, hors du fichier").arg(pgRow >> 8));
        return findRow(*pg, int(pgRow & 0xff), f, allowedFlags);
    }

    // A table definition, read the way libmdb reads it: a stream that goes on from offset 8 of
    // each continuation page.
    struct Stream {
        int page;
        int pos;
        QSet<int> seen;
        bool ended = false;
    };

    bool read(Stream& s, int len, QByteArray* out)
    {
        out->clear();
        if (s.ended)
            return fail(QStringLiteral("définition %1 : tronquée").arg(s.page));
        while (s.pos + len >= PageSize) { // libmdb moves on even when the piece ends exactly at the page's end
            const int piece = PageSize - s.pos;
            out->append(reinterpret_cast<const char*>(page(s.page)) + s.pos, piece);
            len -= piece;
            const quint32 next = u32(page(s.page) + 4);
            if (next == 0 && len == 0) {
                s.ended = true;
                return true;
            }
            if (!isPage(next) || s.seen.contains(int(next)) || page(int(next))[0] != 0x02)
                return fail(QStringLiteral("définition : chaîne de pages invalide après la page %1").arg(s.page));
            s.seen.insert(int(next));
            s.page = int(next);
            s.pos = 8;
        }
        out->append(reinterpret_cast<const char*>(page(s.page)) + s.pos, len);
        s.pos += len;
        return true;
    }

    bool readDefinition(int pg, TableDef* def)
    {
        if (!isPage(quint32(pg)) || page(pg)[0] != 0x02)
            return fail(QStringLiteral("page %1 : pas une définition de table").arg(pg));
        const unsigned char* p = page(pg);
        def->page = pg;
        def->rowCount = u32(p + 16);
        // Columns ever made, deleted ones included: they keep their numbers and their entries among
        // the variable-length values of the rows written before they went.
        const int madeColumns = u16(p + 41);
        def->varColumns = u16(p + 43);
        const int columns = u16(p + 45);
        const quint32 realIndexes = u32(p + 51);
        def->usageMap = u32(p + 55);
        def->freeMap = u32(p + 59);
        if (columns < 1 || madeColumns > MaxColumns || columns > madeColumns || def->varColumns > madeColumns)
            return fail(QStringLiteral("définition %1 : %2 colonnes").arg(pg).arg(columns));
        if (realIndexes > quint32((PageSize - ColumnsStart) / IndexEntrySize - 1))
            return fail(QStringLiteral("définition %1 : %2 index").arg(pg).arg(realIndexes));
        Stream s { pg, ColumnsStart + int(realIndexes) * IndexEntrySize, { pg } };
        QByteArray e;
        QSet<int> numbers;
        for (int i = 0; i < columns; ++i) {
            if (!read(s, ColumnEntrySize, &e))
                return false;
            const auto* c = reinterpret_cast<const unsigned char*>(e.constData());
            ColumnLayout col;
            col.type = c[0];
            col.number = c[5];
            col.varIndex = u16(c + 7);
            col.fixed = (c[15] & 0x01) != 0;
            col.fixedOffset = u16(c + 21);
            col.size = col.type == TypeBool ? 0 : u16(c + 23);
            if (col.type == TypeNumeric) {
                col.precision = c[11];
                col.scale = c[12];
            }
            if (col.number >= madeColumns)
                return fail(QStringLiteral("définition %1 : colonne numéro %2 sur %3").arg(pg).arg(col.number).arg(madeColumns));
            if (numbers.contains(col.number))
                return fail(QStringLiteral("définition %1 : numéro de colonne %2 en double").arg(pg).arg(col.number));
            numbers.insert(col.number);
            def->columns.append(col);
        }
        for (ColumnLayout& col : def->columns) {
            if (!read(s, 2, &e))
                return false;
            const int length = u16(reinterpret_cast<const unsigned char*>(e.constData()));
            if (!read(s, length, &e))
                return false;
            col.name = QString::fromUtf16(reinterpret_cast<const char16_t*>(e.constData()), e.size() / 2);
        }
        if (!checkColumns(*def))
            return false;
        std::sort(def->columns.begin(), def->columns.end(), [](const ColumnLayout& a, const ColumnLayout& b) { return a.number < b.number; });
        int fixedBefore = 0;
        for (ColumnLayout& col : def->columns) {
            if (col.fixed)
                col.fixedOrdinal = fixedBefore++;
            ColumnRule rule;
            rule.kind = col.type == TypeMemo || col.type == TypeOle ? ColumnRule::LongValue : ColumnRule::Plain;
            // libmdb takes the table property data from the catalog's LvProp.
            if (pg == CatalogPage && col.name.compare(QLatin1String("LvProp"), Qt::CaseInsensitive) == 0)
                rule.kind = ColumnRule::Properties;
            rule.boolean = col.type == TypeBool;
            if (rule.boolean)
                rule.kind = ColumnRule::Plain;
            if (!col.fixed && typeSize(col.type) > 0) {
                rule.kind = ColumnRule::Sized;
                rule.valueSize = typeSize(col.type);
            }
            rule.fixed = col.fixed;
            rule.number = col.number;
            rule.ordinal = col.fixed ? col.fixedOrdinal : col.varIndex;
            rule.fixedStart = 2 + col.fixedOffset;
            rule.fixedEnd = rule.fixedStart + col.size;
            rule.size = col.size;
            def->rules.push_back(rule);
            def->highestNumber = std::max(def->highestNumber, col.number);
        }
        return true;
    }

    // A definition that disagrees with itself would read values from the wrong bytes, or none: each
    // column must have a type of Jet 4 and the size its type gives, a variable-length column an
    // entry of its own among the row's value offsets, a fixed-length column room of its own.
    // Every file Access wrote that could be tried keeps these rules.
    bool checkColumns(const TableDef& def)
    {
        const auto bad = [&](const ColumnLayout& c, const QString& what) {
            return fail(QStringLiteral("définition %1 : colonne %2 (%3)").arg(def.page).arg(c.name, what));
        };
        QSet<int> varIndexes;
        QList<const ColumnLayout*> fixed;
        for (const ColumnLayout& c : def.columns) {
            if (!isJet4Type(c.type))
                return bad(c, QStringLiteral("type %1 inconnu").arg(c.type));
            const int size = typeSize(c.type);
            if (size > 0 && c.size != size)
                return bad(c, QStringLiteral("taille %1 pour le type %2").arg(c.size).arg(c.type));
            // A memo or OLE value is a pointer to where it is kept, of no declared size; a text has one.
            if ((c.type == TypeMemo || c.type == TypeOle) && (c.fixed || c.size != 0))
                return bad(c, QStringLiteral("valeur longue de taille fixe %1").arg(c.size));
            if (c.type == TypeText && c.size == 0)
                return bad(c, QStringLiteral("texte de taille 0"));
            if (c.type == TypeNumeric && (c.precision < 1 || c.precision > MaxDecimalPrecision || c.scale > c.precision))
                return bad(c, QStringLiteral("précision %1 et échelle %2").arg(c.precision).arg(c.scale));
            if (c.fixed) {
                if (c.type != TypeBool)
                    fixed.append(&c);
            } else {
                if (c.varIndex >= def.varColumns)
                    return bad(c, QStringLiteral("position variable %1 sur %2").arg(c.varIndex).arg(def.varColumns));
                if (varIndexes.contains(c.varIndex))
                    return bad(c, QStringLiteral("position variable %1 en double").arg(c.varIndex));
                varIndexes.insert(c.varIndex);
            }
        }
        std::sort(fixed.begin(), fixed.end(), [](const ColumnLayout* a, const ColumnLayout* b) { return a->fixedOffset < b->fixedOffset; });
        for (qsizetype i = 1; i < fixed.size(); ++i)
            if (fixed[i]->fixedOffset < fixed[i - 1]->fixedOffset + fixed[i - 1]->size)
                return bad(*fixed[i], QStringLiteral("place fixe %1 dans celle de %2").arg(fixed[i]->fixedOffset).arg(fixed[i - 1]->name));
        return true;
    }

    // The pages a usage map names; libmdb exits the process on a map page it cannot read. A table's
    // map names pages of the file only; the free-page map (`freeMap`) also covers the room beyond its
    // end, which is left out here.
    bool readMap(const TableDef& def, quint32 pgRow, QList<int>* pages, bool* bitmap, bool freeMap = false)
    {
        Found f;
        int pg = 0;
        if (!findPointedRow(pgRow, &f, &pg))
            return false;
        const unsigned char* map = page(pg) + f.start;
        if (f.length < 1)
            return fail(QStringLiteral("définition %1 : table d'occupation vide").arg(def.page));
        const auto addBits = [&](quint32 first, const unsigned char* bits, int bytes) {
            for (int i = 0; i < bytes * 8; ++i)
                if (bits[i / 8] & (1 << (i % 8)))
                    pages->append(int(std::min<quint64>(quint64(first) + quint64(i), quint64(INT_MAX))));
        };
        *bitmap = map[0] == 0 || map[0] == 1; // any other type makes libmdb search page by page
        if (map[0] == 0) {
            if (f.length < 5)
                return fail(QStringLiteral("définition %1 : table d'occupation trop courte").arg(def.page));
            addBits(u32(map + 1), map + 5, f.length - 5);
        } else if (map[0] == 1) {
            for (int k = 0; k < (f.length - 1) / 4; ++k) {
                const quint32 mapPage = u32(map + 1 + 4 * k);
                if (mapPage == 0)
                    continue;
                if (!isPage(mapPage))
                    return fail(QStringLiteral("définition %1 : page d'occupation %2 hors du fichier").arg(def.page).arg(mapPage));
                addBits(quint32(k) * (PageSize - 4) * 8, page(int(mapPage)) + 4, PageSize - 4);
            }
        }
        if (freeMap)
            pages->removeIf([&](int p) { return !isPage(quint32(p)); });
        for (int p : *pages)
            if (!isPage(quint32(p)))
                return fail(QStringLiteral("définition %1 : page de données %2 hors du fichier").arg(def.page).arg(p));
        return true;
    }

    // A memo or OLE value's storage; with `bytes`, also gathers the value as libmdb puts it
    // together (inline data, one long-value row, or a chain of them).
    bool checkLongValue(const TableDef& def, const unsigned char* field, int size, QByteArray* bytes = nullptr)
    {
        if (size < MemoHeaderSize)
            return true; // read as empty
        const quint32 header = u32(field);
        const quint32 length = header & MemoLengthMask;
        Found f;
        int pg = 0;
        if (header & MemoInline) {
            if (bytes)
                bytes->append(reinterpret_cast<const char*>(field) + MemoHeaderSize, size - MemoHeaderSize);
            return true;
        }
        if (header & MemoOneRow) {
            if (!findPointedRow(u32(field + 4), &f, &pg))
                return false;
            if (bytes)
                bytes->append(reinterpret_cast<const char*>(page(pg)) + f.start, f.length);
            return true;
        }
        if ((header & 0xff000000u) != 0)
            return fail(QStringLiteral("table %1 : valeur longue de type inconnu").arg(def.page));
        qint64 total = 0;
        QSet<quint32> seen;
        for (quint32 at = u32(field + 4); at != 0; at = u32(page(pg) + f.start)) {
            if (seen.contains(at))
                return fail(QStringLiteral("table %1 : valeur longue qui boucle").arg(def.page));
            seen.insert(at);
            if (!findPointedRow(at, &f, &pg))
                return false;
            if (f.length < 4)
                return fail(QStringLiteral("table %1 : morceau de valeur longue trop court").arg(def.page));
            total += f.length - 4;
            if (bytes)
                bytes->append(reinterpret_cast<const char*>(page(pg)) + f.start + 4, f.length - 4);
            if (total > length)
                return fail(QStringLiteral("table %1 : valeur longue plus longue qu'annoncé").arg(def.page));
        }
        if (total != length)
            return fail(QStringLiteral("table %1 : valeur longue incomplète").arg(def.page));
        return true;
    }

    // The smallest value of a property of this type that libmdb reads without going past it.
    static int propertyValueMinimum(int type)
    {
        switch (type) {
        case TypeBool: case TypeByte: return 1;
        case TypeInt: return 2;
        case TypeLong: case TypeFloat: case TypeComplex: return 4;
        case TypeDouble: case TypeDateTime: return 8;
        case TypeRepId: return 16;
        default: return 0;
        }
    }

    // The property data a catalog row keeps in LvProp ("KKD" or "MR2" data), walked the way
    // libmdb parses it when it reads the catalog: a header, then chunks [length: 4][type: 2],
    // a names chunk (type 0x80: [length: 2][name] entries) before any property block (types
    // 0 to 2: [length: 4][name length: 2][name], then entries [length: 2][flag][type]
    // [name index: 2][value length: 2][value]). libmdb trusts every length in it, and a zero
    // length makes it loop for ever.
    bool checkProperties(const QByteArray& v, int catalogRow)
    {
        const auto bad = [&](const QString& what) {
            return fail(QStringLiteral("catalogue : propriétés de l'objet %1 invalides (%2)").arg(catalogRow).arg(what));
        };
        const auto* b = reinterpret_cast<const unsigned char*>(v.constData());
        const qsizetype size = v.size();
        if (size < 4 || (std::memcmp(b, "KKD\0", 4) != 0 && std::memcmp(b, "MR2\0", 4) != 0))
            return bad(QStringLiteral("en-tête"));
        int names = -1;
        for (qsizetype pos = 4; pos < size;) {
            if (size - pos < 6)
                return bad(QStringLiteral("bloc tronqué"));
            const quint32 length = u32(b + pos);
            const int type = u16(b + pos + 4);
            if (length < 6 || length > quint64(size - pos))
                return bad(QStringLiteral("longueur de bloc %1").arg(length));
            const unsigned char* body = b + pos + 6;
            const int bodySize = int(length) - 6;
            if (type == 0x80) {
                names = 0;
                for (int at = 0; at < bodySize; ++names) {
                    if (bodySize - at < 2 || u16(body + at) > bodySize - at - 2)
                        return bad(QStringLiteral("nom %1").arg(names));
                    at += 2 + u16(body + at);
                }
            } else if (type <= 2) {
                if (names < 0)
                    return bad(QStringLiteral("bloc avant les noms"));
                if (bodySize < 6 || u16(body + 4) > bodySize - 6)
                    return bad(QStringLiteral("nom du bloc"));
                for (int at = 6 + u16(body + 4); at < bodySize;) {
                    if (bodySize - at < 8)
                        return bad(QStringLiteral("entrée tronquée"));
                    const int entry = u16(body + at);
                    const int valueSize = u16(body + at + 6);
                    if (entry < 8 || entry > bodySize - at)
                        return bad(QStringLiteral("longueur d'entrée %1").arg(entry));
                    if (u16(body + at + 4) >= names)
                        return bad(QStringLiteral("numéro de nom %1").arg(u16(body + at + 4)));
                    if (valueSize > entry - 8 || valueSize < propertyValueMinimum(body[at + 3]))
                        return bad(QStringLiteral("longueur de valeur %1").arg(valueSize));
                    at += entry;
                }
            }
            pos += qsizetype(length);
        }
        return true;
    }

    // libmdb takes the first 12 bytes of any LvProp that is not Null as its header, even
    // from a shorter value, and then parses the data they lead to.
    bool checkPropertyValue(const TableDef& def, const unsigned char* field, int size)
    {
        if (size < MemoHeaderSize)
            return fail(QStringLiteral("catalogue : propriétés de %1 octets").arg(size));
        QByteArray value;
        if (!checkLongValue(def, field, size, &value))
            return false;
        m_propertyBytes += value.size();
        return checkProperties(value, ++m_propertyValues);
    }

    // One row against its table's columns, the way libmdb cracks it.
    // Each value's place is worked out as fieldPlace() (jetlayout.h) works it out for the reader,
    // which reads only rows found sound here.
    bool checkRowContent(const TableDef& def, const unsigned char* pg, Found f)
    {
        const auto bad = [&](const QString& what) { return fail(QStringLiteral("table %1 : ligne invalide (%2)").arg(def.page).arg(what)); };
        const unsigned char* row = pg + f.start;
        const RowShape shape = rowShape(row, f.length, def.varColumns > 0);
        if (!shape.ok)
            return bad(QStringLiteral("longueur, masque ou table des positions"));
        if (shape.varCount > shape.columns)
            return bad(QStringLiteral("nombre de colonnes"));
        const unsigned char* mask = row + f.length - shape.maskSize;
        const unsigned char* offsets = mask - 4; // the first variable-length value's offset; the others before it
        const int rowFixed = shape.columns - shape.varCount;
        // The fixed-length values end where the variable-length ones start (the first offset, or
        // where the variable-length data ends when the row holds none).
        const int varStart = def.varColumns > 0 ? std::min<int>(u16(offsets), shape.varEnd) : shape.varEnd;
        // A row written before a column was added to the table holds fewer columns than its number,
        // and nothing of it: it reads as Null (fieldPlace() says so first). A row that counts a
        // column among its columns must hold it.
        const auto absent = [&](std::size_t i) { return bad(QStringLiteral("colonne %1 absente").arg(def.columns[qsizetype(i)].name)); };
        const ColumnRule* const rules = def.rules.data(); // read once, not again for each column
        const std::size_t columns = def.rules.size();
        for (std::size_t i = 0; i < columns; ++i) {
            const ColumnRule& c = rules[i];
            if (c.number >= shape.columns)
                continue;
            int start = 0, size = 0;
            if (c.fixed) {
                if (c.ordinal >= rowFixed)
                    return absent(i);
                if (c.fixedEnd > (c.boolean ? shape.varEnd : varStart))
                    return bad(QStringLiteral("colonne fixe %1").arg(def.columns[qsizetype(i)].name));
                start = c.fixedStart;
                size = c.size;
            } else {
                if (c.ordinal >= shape.varCount)
                    return absent(i);
                start = u16(offsets - 2 * c.ordinal);
                size = u16(offsets - 2 * c.ordinal - 2) - start;
                if (start < 2 || size < 0 || start + size > shape.varEnd)
                    return bad(QStringLiteral("colonne variable %1").arg(def.columns[qsizetype(i)].name));
            }
            if (c.kind == ColumnRule::Plain || !(mask[c.number / 8] & (1 << (c.number % 8))))
                continue;
            // A number or a date kept among the variable-length values has its type's size.
            if (c.kind == ColumnRule::Sized) {
                if (size != c.valueSize)
                    return bad(QStringLiteral("valeur de %1 octets dans %2").arg(size).arg(def.columns[qsizetype(i)].name));
                continue;
            }
            if (c.kind == ColumnRule::Properties ? !checkPropertyValue(def, row + start, size)
                                                 : !checkLongValue(def, row + start, size))
                return false;
        }
        return true;
    }

    // The two ways a table's rows are read. Our reader follows Access: a row with the deleted flag
    // is skipped (before libmdb would place it: Access leaves 0xD000 in a page's first row), a
    // moved row is read where its pointer leads, and that new place carries the deleted flag.
    // libmdb's own row fetching, through which it reads the catalog, skips a row it cannot place,
    // a row of 0 bytes and a row with the 0x4000 flag, and reads any other where it is (a moved
    // row's new place among them).
    enum class Reading { Access, Libmdb };

    struct RowAt {
        int page;
        Found f;
    };

    // The rows of one data page as `reading` takes them, each checked against the table's columns;
    // with `read`, also where each of them lies.
    bool checkDataPage(const TableDef& def, int pg, Reading reading, QList<RowAt>* read = nullptr)
    {
        const int count = u16(page(pg) + 12);
        for (int r = 0; r < count; ++r) {
            Found f;
            int flags = 0;
            if (!slot(pg, r, &f, &flags))
                return false;
            int where = pg;
            if (reading == Reading::Libmdb) {
                if (f.start >= PageSize || f.length <= 0 || f.start + f.length > PageSize || (flags & MovedRow))
                    continue;
                if (!inPage(pg, f))
                    return fail(QStringLiteral("page %1 : ligne %2 hors de la page").arg(pg).arg(r));
            } else {
                // A deleted row may give its bytes back, but its offset still marks where the next
                // row ends (Access leaves the previous row's start there, or 0x1000, the page's end).
                if (!inPage(pg, f))
                    return fail(QStringLiteral("page %1 : ligne %2 hors de la page").arg(pg).arg(r));
                if (flags & DeletedRow)
                    continue;
                if (flags & MovedRow) {
                    if (f.length < 4)
                        return fail(QStringLiteral("page %1 : ligne déplacée invalide").arg(pg));
                    if (!findPointedRow(u32(page(pg) + f.start), &f, &where, DeletedRow))
                        return false;
                }
            }
            if (!checkRowContent(def, page(where), f))
                return false;
            if (reading == Reading::Access)
                m_reading->rows.push_back({ quint32(qsizetype(where) * PageSize + f.start), quint16(f.length) });
            if (read)
                read->append({ where, f });
        }
        return true;
    }

    // The data pages that name table definition `pg` as their owner, in page order; all of them
    // are found in one walk over the file's pages.
    QList<int> dataPagesOf(int pg)
    {
        if (!m_dataPagesFound) {
            for (int p = 1; p < m_pages; ++p)
                if (page(p)[0] == 0x01)
                    m_dataPages[u32(page(p) + 4)].append(p);
            m_dataPagesFound = true;
        }
        return m_dataPages.value(quint32(pg));
    }

    // Whether a page still holds a row that is not deleted (garbage counts as one).
    bool holdsRows(int pg) const
    {
        const unsigned char* p = page(pg);
        const int count = u16(p + 12);
        if (count > MaxRowsPerPage || DataHeaderSize + 2 * count > PageSize)
            return true;
        for (int r = 0; r < count; ++r)
            if (!(u16(p + DataHeaderSize + 2 * r) & DeletedRow))
                return true;
        return false;
    }

    // The file's map of free pages, when it is there and readable; an empty set otherwise.
    QSet<int> freePages()
    {
        const QString problem = m_problem;
        TableDef none;
        QList<int> pages;
        bool bitmap = false;
        const bool read = readMap(none, quint32(FreePageMapPage) << 8, &pages, &bitmap, true) && bitmap;
        m_problem = problem;
        return read ? QSet<int>(pages.begin(), pages.end()) : QSet<int>();
    }

    // One table: its definition, its maps and the rows of every page that the readings take.
    // With `catalogRows`, also where each row that libmdb reads lies.
    bool checkTable(int pg, TableDef* def, QList<Reading> readings, QList<RowAt>* catalogRows = nullptr)
    {
        if (m_checked.contains(pg))
            return true;
        m_checked.insert(pg);
        QList<int> mapped;
        bool bitmap = false;
        Found freeMap;
        int freeMapPage = 0;
        if (!readDefinition(pg, def) || !readMap(*def, def->usageMap, &mapped, &bitmap)
            || !findPointedRow(def->freeMap, &freeMap, &freeMapPage))
            return false;
        const auto owned = [&](int p) { return page(p)[0] == 0x01 && u32(page(p) + 4) == quint32(pg); };
        const QList<int> named = dataPagesOf(pg);
        QList<int> read;
        if (bitmap) {
            // The pages the map lists are the pages read: each must be one of the table's data pages,
            // or its rows would be skipped without a word.
            for (int p : mapped)
                if (!owned(p))
                    return fail(QStringLiteral("définition %1 : la page %2 de la table d'occupation n'est pas une de ses pages de données").arg(pg).arg(p));
            read = mapped;
            // A page that names the table but that the map leaves out is read by nobody: Access leaves
            // such old pages behind and lists them as free. One that still holds rows and is not free
            // is a page the map lost.
            std::vector<bool> inMap(std::size_t(m_pages), false);
            for (int p : mapped)
                inMap[std::size_t(p)] = true;
            for (int p : named)
                if (!inMap[std::size_t(p)] && !m_freePages.contains(p) && holdsRows(p))
                    return fail(QStringLiteral("définition %1 : la page %2 manque à la table d'occupation").arg(pg).arg(p));
        } else {
            // With a map of another kind libmdb reads every page that names the table.
            read = named;
        }
        qsizetype rowSlots = 0;
        std::vector<std::pair<quint64, int>> withRows; // a digest of each page that holds rows, and the page
        withRows.reserve(std::size_t(read.size()));
        for (int p : read) {
            // Access keeps a page's free space exact: the room between the offset table and the
            // lowest row. A row count that lost rows leaves it wrong.
            const unsigned char* data = page(p);
            const int count = u16(data + 12);
            if (count <= MaxRowsPerPage && DataHeaderSize + 2 * count <= PageSize)
                rowSlots += count; // (a page with more is refused below)
            int lowest = PageSize;
            bool live = false;
            for (int r = 0; r < count && DataHeaderSize + 2 * count <= PageSize; ++r) {
                const int offset = u16(data + DataHeaderSize + 2 * r);
                lowest = std::min(lowest, offset & OffsetMask);
                live = live || !(offset & DeletedRow);
            }
            if (u16(data + 2) != lowest - DataHeaderSize - 2 * count)
                return fail(QStringLiteral("page %1 : place libre %2 au lieu de %3").arg(p).arg(u16(data + 2)).arg(lowest - DataHeaderSize - 2 * count));
            if (live)
                withRows.emplace_back(pageDigest(data, count, lowest), p);
        }
        if (!differentPages(pg, withRows))
            return false;
        // What the reader needs of the table: its columns, and its rows as they are read.
        CheckedTable& checked = m_tables[pg];
        checked.columns = def->columns;
        checked.hasVarColumns = def->varColumns > 0;
        checked.rows.reserve(std::size_t(rowSlots));
        m_reading = &checked;
        for (int p : read)
            for (Reading reading : readings)
                if (!checkDataPage(*def, p, reading, reading == Reading::Libmdb ? catalogRows : nullptr))
                    return false;
        // Access counts a table's rows in its definition. Rows flagged deleted, a row count or a
        // usage map that lost some, read fewer rows than that. (Its system tables may hold more
        // rows than they count, never fewer.)
        if (checked.rows.size() < def->rowCount)
            return fail(QStringLiteral("définition %1 : %2 lignes lues, %3 comptées").arg(pg).arg(checked.rows.size()).arg(def->rowCount));
        return true;
    }

    // A digest of a data page from what two copies of one page share and most pages do not: its
    // header and row offsets, the start of its lowest row and the end of the page, 8 bytes at a time
    // (pages whose digests meet are compared in full).
    static quint64 pageDigest(const unsigned char* data, int count, int lowest)
    {
        quint64 h = 0;
        const auto add = [&](const unsigned char* at) {
            quint64 word;
            std::memcpy(&word, at, sizeof word);
            h = (h ^ word) * 0x9e3779b97f4a7c15ull;
            h ^= h >> 29;
        };
        for (int at = 2; at + 8 <= DataHeaderSize + 2 * count; at += 8)
            add(data + at);
        add(data + std::min(lowest, PageSize - 8));
        add(data + PageSize - 16);
        add(data + PageSize - 8);
        return h;
    }

    // Two data pages of one table that hold rows and are the same byte for byte are one page
    // copied over another: its rows would be read twice.
    bool differentPages(int pg, std::vector<std::pair<quint64, int>>& pages)
    {
        std::sort(pages.begin(), pages.end());
        for (std::size_t i = 0; i < pages.size(); ++i)
            for (std::size_t j = i + 1; j < pages.size() && pages[j].first == pages[i].first; ++j)
                if (std::memcmp(page(pages[i].second), page(pages[j].second), PageSize) == 0)
                    return fail(QStringLiteral("définition %1 : pages de données %2 et %3 identiques").arg(pg).arg(pages[i].second).arg(pages[j].second));
        return true;
    }

    // The catalog's own rows name the other tables' definition pages.
    bool checkCatalogAndTables()
    {
        m_freePages = freePages();
        TableDef catalog;
        QList<RowAt> rows;
        // libmdb reads the catalog itself; our reader reads it too when asked for it by name.
        if (!checkTable(CatalogPage, &catalog, { Reading::Libmdb, Reading::Access }, &rows))
            return false;
        const auto column = [&](const QString& name) -> const ColumnLayout* {
            for (const ColumnLayout& c : catalog.columns)
                if (c.name.compare(name, Qt::CaseInsensitive) == 0)
                    return &c;
            return nullptr;
        };
        const ColumnLayout* id = column(QStringLiteral("Id"));
        const ColumnLayout* type = column(QStringLiteral("Type"));
        if (!id || !type || id->type != TypeLong || type->type != TypeInt || !id->fixed || !type->fixed)
            return fail(QStringLiteral("catalogue : colonnes Id et Type attendues"));
        // libmdb reads the table properties from this column as a long binary value.
        const ColumnLayout* properties = column(QStringLiteral("LvProp"));
        if (!properties || properties->type != TypeOle || properties->fixed)
            return fail(QStringLiteral("catalogue : colonne LvProp attendue"));
        QList<int> definitions;
        QSet<int> named;
        for (const RowAt& at : rows) {
            const unsigned char* row = page(at.page) + at.f.start;
            const int length = at.f.length;
            // A row too short for the two columns, or with either Null, names no table.
            const int maskSize = (u16(row) + 7) / 8;
            const unsigned char* mask = row + length - maskSize;
            const auto present = [&](const ColumnLayout* c) {
                return 2 + c->fixedOffset + 4 <= length - maskSize && c->number / 8 < maskSize
                    && (mask[c->number / 8] & (1 << (c->number % 8)));
            };
            if (length < 2 + maskSize || !present(id) || !present(type))
                continue;
            const qint32 objectType = qint16(u16(row + 2 + type->fixedOffset));
            if ((objectType & 0x7f) != 1)
                continue;
            // Each table has its own definition: an entry that names another table's definition
            // would read that table's rows under its own name.
            const int definition = int(u32(row + 2 + id->fixedOffset) & 0x00ffffff);
            if (named.contains(definition))
                return fail(QStringLiteral("catalogue : deux tables décrites par la même page %1").arg(definition));
            named.insert(definition);
            definitions.append(definition);
        }
        for (int pg : definitions) {
            TableDef def;
            if (!checkTable(pg, &def, { Reading::Access }))
                return false;
        }
        return true;
    }

    const QByteArray& m_file;
    const int m_pages;
    QString m_problem;
    qint64 m_propertyBytes = 0;
    QHash<int, CheckedTable> m_tables;
    CheckedTable* m_reading = nullptr; // the table whose rows are being read the Access way
    QSet<int> m_checked;
    QHash<quint32, QList<int>> m_dataPages; // by owner
    bool m_dataPagesFound = false;
    QSet<int> m_freePages;
    int m_propertyValues = 0;
};

} // namespace

JetCheck checkJetFile(const QByteArray& file)
{
    return Checker(file).run();
}

} // namespace orvik::jet
