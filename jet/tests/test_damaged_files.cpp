// Damaged copies of real database files, made with a fixed seed, must each end in a Failure or
// read what the undamaged file holds: never a crash, an abort or a hang, never a table with rows
// lost or gained. Only where the damage fell on the pages that store a table's definition, a row
// or long values may what was stored there read differently. Each copy is opened and every value
// of every table read in a child process (this same program, run with --scan), so that a crash
// shows up as a finding instead of ending the test. Then damage aimed at one structure at a time,
// each with the failure it must give, and reading under a memory limit (a child run with --limited).
#include "jetwriter.h"
#include "mdbreader.h"
#include "testhelpers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QElapsedTimer>
#include <QtEndian>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include <sys/resource.h>

using namespace orvik;
using jet::ColumnType;
using testing::failureNumber;
using jet::RowForm;

namespace {

constexpr int PageSize = 4096;
constexpr quint32 Seed = 20261217;
constexpr quint32 EditedSeed = 20270101;
constexpr int ScanReadAll = 0, ScanFailure = 10, ScanOtherFailure = 11, ScanException = 12, ScanOutOfMemory = 13,
              ScanTooLarge = 14;

// A value as the dump keeps it: its kind and its text.
QByteArray valueText(const QVariant& v)
{
    if (v.isNull())
        return "N";
    switch (v.metaType().id()) {
    case QMetaType::QString: return "S" + v.toString().toUtf8();
    case QMetaType::Double: return "D" + QByteArray::number(v.toDouble(), 'g', 17);
    case QMetaType::Bool: return v.toBool() ? "B1" : "B0";
    case QMetaType::QDateTime: return "T" + v.toDateTime().toString(Qt::ISODateWithMs).toUtf8();
    default: return "V" + v.toString().toUtf8();
    }
}

const QString DatabaseFileName = QStringLiteral("BASEORVIK.MDB");

// Opens BASEORVIK.MDB in the current folder and reads every field of every row of every table,
// as a value, as text and as Null or not. With `dump`, writes what it read to standard output:
// "T name", "F fields", then "R digest" for each row, table after table.
int scanEverything(bool dump)
{
    try {
        const auto file = jet::MdbReader::open(DatabaseFileName);
        for (const QString& name : file->tableNames()) {
            const jet::StoredTable table = file->table(name);
            const int fields = int(table.fields().size());
            if (dump)
                std::printf("T %s\nF %s\n", name.toUtf8().constData(), table.fields().join(u'|').toUtf8().constData());
            for (int r = 0; r < table.rowCount(); ++r) {
                const jet::StoredTable::Row row = table.row(r);
                QCryptographicHash digest(QCryptographicHash::Md5);
                for (int k = 0; k < fields; ++k) {
                    const QVariant v = table.value(row, k);
                    if (table.isNull(row, k) != v.isNull() || (table.isText(k) && table.text(row, k) != v.toString()))
                        return ScanException; // the three readings of a value disagree
                    if (dump)
                        digest.addData(valueText(v) + '\0');
                }
                if (dump)
                    std::printf("R %s\n", digest.result().toHex().constData());
            }
        }
        return ScanReadAll;
    } catch (const Failure& f) {
        // A table renamed by the damage is a fair failure too.
        switch (f.number) {
        case jet::DamagedFile: case jet::TableNotFound: return ScanFailure;
        case jet::OutOfMemory: return ScanOutOfMemory;
        case jet::FileTooLarge: return ScanTooLarge;
        default: return ScanOtherFailure;
        }
    } catch (...) {
        return ScanException;
    }
}

// The same scan with the process's memory limited to what it holds now and `extraMb` more.
int scanWithLimitedMemory(int extraMb)
{
    qint64 heldKb = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmSize:"))
                heldKb = line.mid(7).trimmed().split(' ').first().toLongLong();
    const rlim_t limit = rlim_t(heldKb) * 1024 + rlim_t(extraMb) * 1024 * 1024;
    const rlimit l { limit, limit };
    if (heldKb == 0 || setrlimit(RLIMIT_AS, &l) != 0)
        return ScanOtherFailure;
    return scanEverything(false);
}

jet::Table wideTable()
{
    // Enough long column names for the definition to need continuation pages.
    jet::Table t { QStringLiteral("Large définition"), {}, {} };
    t.columns.append({ QStringLiteral("Intitule"), ColumnType::Text, 20 });
    for (int i = 0; i < 120; ++i)
        t.columns.append({ QStringLiteral("Colonne numéro %1 au nom assez long pour déborder").arg(i), ColumnType::Byte });
    for (int r = 0; r < 30; ++r) {
        QList<QVariant> row { QStringLiteral("ligne %1").arg(r) };
        for (int i = 0; i < 120; ++i)
            row.append((i + r) % 3 == 0 ? QVariant() : QVariant(i));
        t.rows.append(row);
    }
    return t;
}

void append16(QByteArray& b, int v) { b.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); }
void append32(QByteArray& b, quint32 v) { append16(b, int(v & 0xffff)); append16(b, int(v >> 16)); }
QByteArray utf16(const QString& s) { return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2); }

// Table property data of the kind Access keeps in the catalog: "MR2", a chunk of property
// names, then a block for the table and (optionally) one for a column, each with `entries`
// properties of several types. `lengths` are the offsets of every length field in it.
struct Properties {
    QByteArray bytes;
    QList<int> lengths;
};

Properties propertyData(int entries, bool columnBlock)
{
    Properties out { QByteArray("MR2\0", 4), {} };
    QByteArray& d = out.bytes;
    const auto length16 = [&](int v) { out.lengths.append(int(d.size())); append16(d, v); };
    const auto length32 = [&](int v) { out.lengths.append(int(d.size())); append32(d, quint32(v)); };
    const auto chunk = [&](int type, const std::function<void()>& body) {
        const int start = int(d.size());
        length32(0);
        append16(d, type);
        body();
        qToLittleEndian(quint32(d.size() - start), d.data() + start);
    };
    chunk(0x80, [&] {
        for (int i = 0; i < entries; ++i) {
            const QByteArray n = utf16(QStringLiteral("P%1").arg(i));
            length16(int(n.size()));
            d += n;
        }
    });
    const auto block = [&](const QString& name) {
        const QByteArray n = utf16(name);
        length32(int(n.size()) + 6);
        length16(int(n.size()));
        d += n;
        for (int i = 0; i < entries; ++i) {
            QByteArray value;
            int type = 0;
            switch (i % 4) {
            case 0: type = 0x0a; value = utf16(QStringLiteral("v%1").arg(i)); break;
            case 1: type = 0x04; append32(value, quint32(i * 1000)); break;
            case 2: type = 0x01; value = QByteArray(1, char(i % 2)); break;
            default: type = 0x07; value = QByteArray(8, '\0'); qToLittleEndian(i * 0.5, value.data()); break;
            }
            length16(8 + int(value.size()));
            d.append('\0').append(char(type));
            append16(d, i);
            length16(int(value.size()));
            d += value;
        }
    };
    chunk(0x00, [&] { block(QString()); });
    if (columnBlock)
        chunk(0x01, [&] { block(QStringLiteral("Intitule")); });
    return out;
}

// Stored in the catalog row, on one long-value row and on a chain of them.
const QList<Properties>& sampleProperties()
{
    static const QList<Properties> all { propertyData(1, false), propertyData(20, true), propertyData(200, true) };
    return all;
}

QList<jet::Table> sampleTables()
{
    jet::Table jobs { QStringLiteral("Metiers"),
        { { QStringLiteral("Intitule"), ColumnType::Text, 255 }, { QStringLiteral("Commentaires"), ColumnType::Memo },
            { QStringLiteral("Rang"), ColumnType::Long }, { QStringLiteral("Actif"), ColumnType::Boolean },
            { QStringLiteral("Prix"), ColumnType::Currency }, { QStringLiteral("Quand"), ColumnType::DateTime } },
        {} };
    for (int r = 0; r < 600; ++r) {
        QString memo;
        if (r % 50 == 7)
            memo = QStringLiteral("Un très long commentaire, où chaque ligne compte. ").repeated(200 + r); // chain
        else if (r % 10 == 3)
            memo = QStringLiteral("Commentaire moyen n° %1. ").arg(r).repeated(20); // one long-value row
        else
            memo = QStringLiteral("court %1").arg(r); // inline
        jobs.rows.append({ QStringLiteral("Métier n° %1").arg(r), r % 13 == 0 ? QVariant() : QVariant(memo), r - 300, r % 2 == 0,
            r * 1.25, QDateTime(QDate(2000, 1, 1).addDays(r), QTime(r % 24, 0)) });
    }
    jet::Table kiosques { QStringLiteral("Code Onisep"),
        { { QStringLiteral("Numéro kiosque"), ColumnType::Text, 10 }, { QStringLiteral("Kiosque libellé"), ColumnType::Text, 255 } },
        { { QStringLiteral("1"), QStringLiteral("Agriculture, nature et animaux") }, { QStringLiteral("2"), QVariant() } } };
    jet::Table wide = wideTable();
    kiosques.properties = sampleProperties()[0].bytes;
    jobs.properties = sampleProperties()[1].bytes;
    wide.properties = sampleProperties()[2].bytes;
    return { jobs, kiosques, wide };
}

// The same tables as Access leaves them after edits: rows deleted (a page's first rows among
// them), rows moved to a page of their own, and an old page that the usage map leaves out.
QList<jet::Table> editedTables()
{
    QList<jet::Table> tables = sampleTables();
    jet::Table& jobs = tables[0];
    for (int r = 0; r < jobs.rows.size(); ++r)
        jobs.forms.append(r < 2 || r % 9 == 4 ? RowForm::Deleted : r % 13 == 6 ? RowForm::Moved : RowForm::Plain);
    jobs.leftOver = jobs.rows.mid(100, 40);
    jet::Table& kiosques = tables[1];
    kiosques.rows.append({ QStringLiteral("3"), QStringLiteral("Arts, artisanat et culture") });
    kiosques.forms = { RowForm::Moved, RowForm::Deleted, RowForm::Plain };
    return tables;
}

// A table of Decimals beside the edited tables, for the damage aimed at a Decimal column.
jet::Table amounts()
{
    jet::Table t { QStringLiteral("Montants"), { { QStringLiteral("Montant"), ColumnType::Decimal, 0, 10, 2 } }, {} };
    for (int r = 0; r < 20; ++r)
        t.rows.append({ QStringLiteral("%1.%2").arg(r * 37 - 300).arg(r % 100, 2, 10, QLatin1Char('0')) });
    return t;
}

QByteArray writtenFile(const QString& path, const QList<jet::Table>& tables)
{
    QString error;
    if (!jet::writeDatabase(path, tables, &error))
        qFatal("%s", qPrintable(error));
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

struct Damage {
    QString name;
    QByteArray bytes;
    QList<qsizetype> spots = {}; // the bytes changed; none for a truncation
    int sample = 0; // which undamaged file it was made from
};

quint16 at16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 at32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// Where a row lies on its page (flags left out): from its start to the previous row's start.
std::pair<int, int> rowSpan(const QByteArray& b, int page, int row)
{
    const qsizetype offsets = qsizetype(page) * PageSize + 14;
    const int start = at16(b, offsets + 2 * row) & 0x1fff;
    return { start, row == 0 ? PageSize : at16(b, offsets + 2 * (row - 1)) & 0x1fff };
}

// Where a file from the writer keeps a table: the pages whose damage may change what is read.
struct TablePlaces {
    QSet<int> definition; // its definition pages
    QList<QSet<int>> rows; // each row in reading order: the pages that hold it (a moved row: two)
    qsizetype catalogId = 0; // where its catalog entry keeps its definition's page
    qsizetype usageMap = 0; // where its usage map's row starts
    int firstMapped = 0; // the first page of the map's bitmap
    QList<int> dataPages; // the pages the map lists
    QList<qsizetype> movedPointers; // where each moved row keeps the pointer to its new place
    QList<quint32> deletedRows; // page << 8 | row of the rows deleted the Access way
    QList<quint32> movedRows; // page << 8 | row of the pointers left by moved rows
};

struct Places {
    QSet<int> catalog; // the catalog's definition and data pages
    QSet<int> longValues;
    QList<TablePlaces> tables; // in catalog order
};

// Read from the bytes of a file that the writer wrote with `tables` tables.
Places placesOf(const QByteArray& b, int tables)
{
    Places out;
    out.catalog.insert(2);
    QList<qsizetype> entries; // the catalog's rows: the catalog itself, then the tables
    for (int p = 1; p < b.size() / PageSize; ++p) {
        const qsizetype at = qsizetype(p) * PageSize;
        if (b[at] != 0x01)
            continue;
        if (b.mid(at + 4, 4) == "LVAL")
            out.longValues.insert(p);
        if (at32(b, at + 4) != 2)
            continue;
        out.catalog.insert(p);
        for (int r = 0; r < at16(b, at + 12); ++r)
            entries.append(at + rowSpan(b, p, r).first + 2); // the Id column leads the row
    }
    for (int t = 0; t < tables; ++t) {
        TablePlaces places;
        places.catalogId = entries[t + 1];
        const int definition = int(at32(b, places.catalogId));
        for (int d = definition; d != 0; d = int(at32(b, qsizetype(d) * PageSize + 4)))
            places.definition.insert(d);
        const quint32 map = at32(b, qsizetype(definition) * PageSize + 55);
        const auto [start, end] = rowSpan(b, int(map >> 8), int(map & 0xff));
        places.usageMap = qsizetype(map >> 8) * PageSize + start;
        places.firstMapped = int(at32(b, places.usageMap + 1));
        for (int i = 0; i < (end - start - 5) * 8; ++i)
            if (b[places.usageMap + 5 + i / 8] & (1 << (i % 8)))
                places.dataPages.append(places.firstMapped + i);
        for (int p : places.dataPages) {
            const qsizetype at = qsizetype(p) * PageSize;
            for (int r = 0; r < at16(b, at + 12); ++r) {
                const int raw = at16(b, at + 14 + 2 * r);
                const quint32 here = quint32(p) << 8 | quint32(r);
                if ((raw & 0xc000) == 0xc000)
                    places.deletedRows.append(here);
                if (raw & 0x8000)
                    continue;
                if (raw & 0x4000) {
                    const qsizetype pointer = at + rowSpan(b, p, r).first;
                    places.movedPointers.append(pointer);
                    places.movedRows.append(here);
                    places.rows.append(QSet<int> { p, int(at32(b, pointer) >> 8) });
                } else {
                    places.rows.append(QSet<int> { p });
                }
            }
        }
        out.tables.append(places);
    }
    return out;
}

// Changes one byte (or a 16-bit word) at `at` in one of several ways that reach the edge cases.
void alter(QByteArray& b, qsizetype at, QRandomGenerator& rng)
{
    if (at < 0 || at >= b.size())
        return;
    switch (rng.bounded(7)) {
    case 0: b[at] = char(rng.bounded(256)); break;
    case 1: b[at] = '\0'; break;
    case 2: b[at] = char(0xff); break;
    case 3: b[at] = char(b[at] + 1); break;
    case 4: b[at] = char(b[at] - 1); break;
    case 5: if (at + 1 < b.size()) { b[at] = char(0xff); b[at + 1] = char(0xff); } break;
    default: if (at + 1 < b.size()) { b[at] = char(0xff); b[at + 1] = char(0x7f); } break;
    }
}

QList<int> pagesWhere(const QByteArray& b, const std::function<bool(const char*)>& test)
{
    QList<int> out;
    for (int p = 1; p < b.size() / PageSize; ++p)
        if (test(b.constData() + qsizetype(p) * PageSize))
            out.append(p);
    return out;
}

QList<Damage> damagedCopies(const QByteArray& good, const Places& places, quint32 seed)
{
    QRandomGenerator rng(seed);
    QList<Damage> out;
    const int pages = int(good.size() / PageSize);
    // Truncations: at page boundaries, just around them and anywhere.
    for (int p = 0; p < pages; p += std::max(1, pages / 25)) {
        out.append({ QStringLiteral("truncated at page %1").arg(p), good.left(qsizetype(p) * PageSize) });
        out.append({ QStringLiteral("truncated at page %1 + 100").arg(p), good.left(qsizetype(p) * PageSize + 100) });
    }
    for (int i = 0; i < 20; ++i) {
        const qsizetype at = rng.bounded(int(good.size()));
        out.append({ QStringLiteral("truncated at %1").arg(at), good.left(at) });
    }

    const QList<int> definitions = pagesWhere(good, [](const char* p) { return p[0] == 0x02; });
    const QList<int> lval = pagesWhere(good, [](const char* p) { return p[0] == 0x01 && QByteArray(p + 4, 4) == "LVAL"; });
    const QList<int> data = pagesWhere(good, [](const char* p) {
        return p[0] == 0x01 && QByteArray(p + 4, 4) != "LVAL" && qFromLittleEndian<quint32>(p + 4) != 0;
    });
    const auto region = [&](const QString& what, int count, const std::function<qsizetype()>& where, int changes = 1) {
        for (int i = 0; i < count; ++i) {
            QByteArray b = good;
            QStringList spots;
            QList<qsizetype> changed;
            for (int k = 0; k < changes; ++k) {
                const qsizetype at = where();
                alter(b, at, rng);
                spots.append(QString::number(at));
                changed << at << at + 1;
            }
            out.append({ QStringLiteral("%1 at %2").arg(what, spots.join(u',')), b, changed });
        }
    };
    const auto onPage = [&](const QList<int>& list, int from, int to) {
        return [&, from, to]() { return qsizetype(list[rng.bounded(int(list.size()))]) * PageSize + from + rng.bounded(to - from); };
    };
    region(QStringLiteral("header page"), 40, [&] { return qsizetype(rng.bounded(0x100)); });
    region(QStringLiteral("definition header"), 60, onPage(definitions, 0, 63));
    region(QStringLiteral("column descriptors"), 60, onPage(definitions, 63, 63 + 25 * 8));
    region(QStringLiteral("definition anywhere"), 40, onPage(definitions, 0, PageSize));
    region(QStringLiteral("usage maps"), 50, [&] { return qsizetype(PageSize) + (rng.bounded(2) ? rng.bounded(64) : 3900 + rng.bounded(196)); });
    region(QStringLiteral("data page header"), 60, onPage(data, 0, 64));
    region(QStringLiteral("data rows"), 60, onPage(data, 64, PageSize));
    region(QStringLiteral("long-value pages"), 40, onPage(lval, 0, PageSize));
    region(QStringLiteral("memo pointers"), 40, [&] {
        // the 12 bytes of a memo field sit near the start of each row's variable part
        const int p = data[rng.bounded(int(data.size()))];
        const int rows = qFromLittleEndian<quint16>(good.constData() + qsizetype(p) * PageSize + 12);
        const int row = rng.bounded(std::max(1, rows));
        const int start = qFromLittleEndian<quint16>(good.constData() + qsizetype(p) * PageSize + 14 + 2 * row) & 0x1fff;
        return qsizetype(p) * PageSize + start + 2 + 4 + 8 + 8 + rng.bounded(40);
    });
    // Property data, anywhere in it and on its length fields (a chain's first piece only).
    struct Placed {
        qsizetype at;
        qsizetype size;
        QList<int> lengths;
    };
    QList<Placed> properties;
    for (const Properties& p : sampleProperties()) {
        const QByteArray firstPiece = p.bytes.left(4000);
        const qsizetype at = good.indexOf(firstPiece);
        if (at < 0)
            qFatal("property data not found in the file");
        QList<int> lengths;
        std::copy_if(p.lengths.begin(), p.lengths.end(), std::back_inserter(lengths), [&](int o) { return o + 2 <= firstPiece.size(); });
        properties.append({ at, firstPiece.size(), lengths });
    }
    region(QStringLiteral("table properties"), 90, [&] {
        const Placed& p = properties[rng.bounded(int(properties.size()))];
        return p.at + rng.bounded(int(p.size));
    });
    for (int i = 0; i < 60; ++i) {
        const Placed& p = properties[rng.bounded(int(properties.size()))];
        const qsizetype at = p.at + p.lengths[rng.bounded(int(p.lengths.size()))];
        QByteArray b = good;
        if (i % 2 == 0)
            b[at] = b[at + 1] = '\0';
        else
            alter(b, at + rng.bounded(2), rng);
        out.append({ QStringLiteral("property length at %1").arg(at), b, { at, at + 1, at + 2 } });
    }
    region(QStringLiteral("several places"), 40, [&] { return qsizetype(rng.bounded(int(good.size()))); }, 6);

    // Damage that only hides rows, unless the check sees it: a page that a usage map lists, with its
    // type and owner gone (16 zero bytes suffice); a usage map that loses one of its pages; a
    // catalog entry that names another table's definition.
    for (int i = 0; i < 30; ++i) {
        const TablePlaces& t = places.tables[rng.bounded(int(places.tables.size()))];
        const int p = t.dataPages[rng.bounded(int(t.dataPages.size()))];
        QByteArray b = good;
        b.replace(qsizetype(p) * PageSize, 16, QByteArray(16, '\0'));
        out.append({ QStringLiteral("listed page %1 without type and owner").arg(p), b, { qsizetype(p) * PageSize } });
    }
    for (int i = 0; i < 30; ++i) {
        const TablePlaces& t = places.tables[rng.bounded(int(places.tables.size()))];
        const int k = rng.bounded(int(t.dataPages.size()));
        const qsizetype at = t.usageMap + 5 + (t.dataPages[k] - t.firstMapped) / 8;
        QByteArray b = good;
        b[at] = char(b[at] & ~(1 << ((t.dataPages[k] - t.firstMapped) % 8)));
        out.append({ QStringLiteral("usage map without page %1").arg(t.dataPages[k]), b, { at } });
    }
    for (int j = 0; j < places.tables.size(); ++j) {
        for (int k = -1; k < places.tables.size(); ++k) {
            if (k == j)
                continue;
            // k = -1: the catalog's own definition
            const quint32 definition = k < 0 ? 2 : *std::min_element(places.tables[k].definition.begin(), places.tables[k].definition.end());
            QByteArray b = good;
            qToLittleEndian(definition, b.data() + places.tables[j].catalogId);
            out.append({ QStringLiteral("catalog entry %1 on the definition of %2").arg(j).arg(k), b, { places.tables[j].catalogId } });
        }
    }
    return out;
}


// What a scan wrote (scanEverything with `dump`), table by table.
struct TableDump {
    QString name;
    QString fields;
    QList<QByteArray> rows;
};

QList<TableDump> parseDump(const QByteArray& out)
{
    QList<TableDump> tables;
    for (const QByteArray& line : out.split('\n')) {
        if (line.startsWith("T "))
            tables.append({ QString::fromUtf8(line.mid(2)), {}, {} });
        else if (line.startsWith("F ") && !tables.isEmpty())
            tables.last().fields = QString::fromUtf8(line.mid(2));
        else if (line.startsWith("R ") && !tables.isEmpty())
            tables.last().rows.append(line.mid(2));
    }
    return tables;
}

// Why what a damaged copy read is not what the undamaged file holds ("" when it is). Table names
// may differ where the damage fell on the catalog, a table's fields and values where it fell on
// its definition, a row's values where it fell on a page that holds the row or on long values.
// The number of rows of a table never may.
QString differences(const QList<TableDump>& good, const QList<TableDump>& read, const Places& places, const Damage& damage)
{
    QSet<int> hit;
    for (qsizetype at : damage.spots)
        hit.insert(int(at / PageSize));
    const auto touched = [&](const QSet<int>& pages) { return pages.intersects(hit); };
    const bool catalog = touched(places.catalog);
    const bool longValues = touched(places.longValues);
    QStringList names;
    for (const TableDump& t : read)
        names.append(t.name);
    QStringList goodNames;
    for (const TableDump& t : good)
        goodNames.append(t.name);
    if (names != goodNames && !catalog)
        return QStringLiteral("tables %1 instead of %2").arg(names.join(u','), goodNames.join(u','));
    for (int k = 0; k < good.size(); ++k) {
        const qsizetype found = names.indexOf(good[k].name);
        if (found < 0)
            continue; // renamed or lost with its catalog entry
        const TableDump& t = read[found];
        const TablePlaces& where = places.tables[k];
        const bool definition = touched(where.definition);
        if (t.fields != good[k].fields && !definition)
            return QStringLiteral("%1: fields %2").arg(t.name, t.fields);
        if (t.rows.size() != good[k].rows.size())
            return QStringLiteral("%1: %2 rows instead of %3").arg(t.name).arg(t.rows.size()).arg(good[k].rows.size());
        for (int r = 0; r < t.rows.size(); ++r)
            if (t.rows[r] != good[k].rows[r] && !definition && !longValues && !touched(where.rows.value(r)))
                return QStringLiteral("%1: row %2 differs").arg(t.name).arg(r);
    }
    return QString();
}

using Damager = std::function<void(QByteArray&, const Places&)>;

// Runs this program as children in `folder`, one for each list of arguments, a few at a time;
// their exit codes, or -1 for a crash or a hang.
QList<int> runChildren(const QString& folder, const QList<QStringList>& arguments)
{
    QList<int> codes;
    const int parallel = std::max(2, QThread::idealThreadCount() / 2);
    for (qsizetype first = 0; first < arguments.size(); first += parallel) {
        std::vector<std::unique_ptr<QProcess>> running;
        for (qsizetype i = first; i < std::min(arguments.size(), first + parallel); ++i) {
            auto& p = running.emplace_back(std::make_unique<QProcess>());
            p->setWorkingDirectory(folder);
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->setStandardOutputFile(QProcess::nullDevice());
            p->start(QCoreApplication::applicationFilePath(), arguments[i]);
        }
        for (auto& p : running) {
            if (!p->waitForFinished(120000)) {
                p->kill();
                p->waitForFinished();
                codes.append(-1);
            } else {
                codes.append(p->exitStatus() == QProcess::CrashExit ? -1 : p->exitCode());
            }
        }
    }
    return codes;
}

} // namespace

Q_DECLARE_METATYPE(Damager)

class TestDamagedFiles : public QObject {
    Q_OBJECT
private slots:
    void damagedCopiesEndInAFailure()
    {
        QTemporaryDir dir;
        struct Sample {
            QByteArray good;
            Places places;
            QList<TableDump> read; // what the undamaged file reads
        };
        const QList<jet::Table> plain = sampleTables();
        const QList<jet::Table> edited = editedTables();
        QList<Sample> samples(2);
        samples[0].good = writtenFile(dir.filePath(QStringLiteral("good.mdb")), plain);
        samples[1].good = writtenFile(dir.filePath(QStringLiteral("edited.mdb")), edited);
        samples[0].places = placesOf(samples[0].good, int(plain.size()));
        samples[1].places = placesOf(samples[1].good, int(edited.size()));

        // ORVIK_DAMAGE_ROUNDS=n adds n more rounds with other seeds, for a longer search by hand.
        QList<Damage> copies = damagedCopies(samples[0].good, samples[0].places, Seed);
        QVERIFY(copies.size() >= 300);
        for (int round = 1; round <= qEnvironmentVariableIntValue("ORVIK_DAMAGE_ROUNDS"); ++round)
            copies += damagedCopies(samples[0].good, samples[0].places, Seed + quint32(round));
        QList<Damage> editedCopies = damagedCopies(samples[1].good, samples[1].places, EditedSeed);
        for (Damage& d : editedCopies) {
            d.name.prepend(QStringLiteral("edited file: "));
            d.sample = 1;
        }
        copies += editedCopies;

        // The undamaged files themselves read in full.
        copies.prepend({ QStringLiteral("undamaged edited file"), samples[1].good, {}, 1 });
        copies.prepend({ QStringLiteral("undamaged"), samples[0].good, {}, 0 });
        // ORVIK_DAMAGE_WRAPPER runs each child under a checker, e.g. "valgrind -q --error-exitcode=99".
        QStringList command = qEnvironmentVariable("ORVIK_DAMAGE_WRAPPER").split(u' ', Qt::SkipEmptyParts);
        command << QCoreApplication::applicationFilePath() << QStringLiteral("--scan");
        const int timeoutMs = command.size() > 2 ? 600000 : 20000;

        QStringList findings;
        int failures = 0, reads = 0;
        const int parallel = std::max(2, QThread::idealThreadCount());
        for (int first = 0; first < copies.size(); first += parallel) {
            const int last = std::min<int>(int(copies.size()), first + parallel);
            std::vector<std::unique_ptr<QProcess>> children;
            for (int i = first; i < last; ++i) {
                const QString folder = dir.filePath(QString::number(i));
                QDir().mkpath(folder);
                QFile f(folder + QStringLiteral("/BASEORVIK.MDB"));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(copies[i].bytes);
                f.close();
                auto& child = children.emplace_back(std::make_unique<QProcess>());
                child->setWorkingDirectory(folder);
                child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
                child->start(command.first(), command.mid(1));
                QVERIFY(child->waitForStarted());
            }
            QElapsedTimer clock;
            clock.start();
            for (int i = first; i < last; ++i) {
                QProcess& child = *children[i - first];
                const bool undamaged = i < samples.size();
                Sample& sample = samples[copies[i].sample];
                QString outcome;
                if (!child.waitForFinished(int(std::max<qint64>(1, timeoutMs - clock.elapsed())))) {
                    child.kill();
                    child.waitForFinished();
                    outcome = QStringLiteral("hang");
                } else if (child.exitStatus() == QProcess::CrashExit) {
                    outcome = QStringLiteral("crash");
                } else if (child.exitCode() == ScanFailure && !undamaged) {
                    ++failures;
                } else if (child.exitCode() == ScanReadAll) {
                    ++reads;
                    const QList<TableDump> read = parseDump(child.readAllStandardOutput());
                    if (undamaged)
                        sample.read = read;
                    else if (const QString why = differences(sample.read, read, sample.places, copies[i]); !why.isEmpty())
                        outcome = QStringLiteral("read, but %1").arg(why);
                    if (qEnvironmentVariableIsSet("ORVIK_DAMAGE_LIST"))
                        std::printf("read: %s\n", qPrintable(copies[i].name));
                } else if (undamaged) {
                    outcome = QStringLiteral("not read (exit code %1)").arg(child.exitCode());
                } else {
                    outcome = QStringLiteral("exit code %1").arg(child.exitCode());
                }
                QFile back(dir.filePath(QString::number(i)) + QStringLiteral("/BASEORVIK.MDB"));
                back.open(QIODevice::ReadOnly);
                if (back.readAll() != copies[i].bytes)
                    outcome += QStringLiteral(" file changed");
                if (!outcome.isEmpty())
                    findings.append(QStringLiteral("%1 (%2): %3").arg(i).arg(copies[i].name, outcome));
                QDir(dir.filePath(QString::number(i))).removeRecursively();
            }
        }
        std::printf("%lld damaged copies: %d failures, %d read, %lld findings\n", qlonglong(copies.size()), failures, reads,
            qlonglong(findings.size()));
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(u'\n')));
        // The undamaged files were read in full: the edited one without its deleted rows or its old page.
        QCOMPARE(samples[0].read.size(), 3);
        QCOMPARE(samples[0].read[0].rows.size(), 600);
        QCOMPARE(samples[1].read.size(), 3);
        QCOMPARE(samples[1].read[0].rows.size(), int(std::count(edited[0].forms.begin(), edited[0].forms.end(), RowForm::Deleted) * -1 + 600));
        QCOMPARE(samples[1].read[1].rows.size(), 2);
    }

    // Damage aimed at one structure of a file edited the Access way (with a table of Decimals
    // beside its tables), and the failure it gives.
    void aimedDamage_data()
    {
        QTest::addColumn<Damager>("damage");
        QTest::addColumn<int>("number");
        const auto definition = [](const TablePlaces& t) { return *std::min_element(t.definition.begin(), t.definition.end()); };
        const auto put16 = [](QByteArray& b, qsizetype at, quint16 v) { qToLittleEndian(v, b.data() + at); };
        const auto put32 = [](QByteArray& b, qsizetype at, quint32 v) { qToLittleEndian(v, b.data() + at); };
        const auto offset = [](quint32 pgRow) { return qsizetype(pgRow >> 8) * PageSize + 14 + 2 * qsizetype(pgRow & 0xff); };
        // Where a column's entry lies in its table's definition (the writer writes no index, and the
        // columns in their order). Metiers: Intitule (text, variable 0), Commentaires (memo,
        // variable 1), Rang (long integer, fixed at 0), Actif, Prix (currency, at 4), Quand (date,
        // at 12: the fixed area is 20 bytes). Code Onisep: two texts. Montants: a Decimal (10, 2).
        // Vide: a text, and no row.
        const auto entry = [=](const Places& p, int table, int column) {
            return qsizetype(definition(p.tables[table])) * PageSize + 63 + 25 * column;
        };
        const auto setType = [=](int table, int column, int type) {
            return Damager([=](QByteArray& b, const Places& p) { b[entry(p, table, column)] = char(type); });
        };
        const auto setWord = [=](int table, int column, int at, int value) {
            return Damager([=](QByteArray& b, const Places& p) { put16(b, entry(p, table, column) + at, quint16(value)); });
        };
        const auto setFlag = [=](int table, int column, bool fixed) {
            return Damager([=](QByteArray& b, const Places& p) {
                char& flags = b[entry(p, table, column) + 15];
                flags = char(fixed ? flags | 0x01 : flags & ~0x01);
            });
        };
        // A table definition that disagrees with itself, or with the rows it describes, would read
        // wrong values (a blank title, a memo read as text) without a word.
        for (int index : { 0x7fff, 0xffff, 0x2000 })
            QTest::addRow("variable index 0x%x, beyond the table's variable columns", index) << setWord(0, 0, 7, index) << int(jet::DamagedFile);
        // No row shows it there: the definition alone does.
        QTest::newRow("variable index beyond the table's variable columns, in a table of no rows") << setWord(4, 0, 7, 1)
                                                                                                  << int(jet::DamagedFile);
        QTest::newRow("type 0x33, no Jet type") << setType(0, 2, 0x33) << int(jet::DamagedFile);
        QTest::newRow("type 0x7f, no Jet type") << setType(0, 0, 0x7f) << int(jet::DamagedFile);
        QTest::newRow("type 0x12, a type of later files") << setType(0, 0, 0x12) << int(jet::DamagedFile);
        QTest::newRow("text typed long integer") << setType(0, 0, 0x04) << int(jet::DamagedFile);
        QTest::newRow("memo typed text") << setType(0, 1, 0x0a) << int(jet::DamagedFile);
        QTest::newRow("text typed memo") << setType(0, 0, 0x0c) << int(jet::DamagedFile);
        QTest::newRow("long integer typed double") << setType(0, 2, 0x07) << int(jet::DamagedFile);
        QTest::newRow("text typed long integer of a long integer's size, its rows holding texts") << Damager([=](QByteArray& b, const Places& p) {
            b[entry(p, 1, 0)] = 0x04;
            put16(b, entry(p, 1, 0) + 23, 4);
        }) << int(jet::DamagedFile);
        QTest::newRow("fixed column moved into the next one") << setWord(0, 2, 21, 2) << int(jet::DamagedFile);
        QTest::newRow("last fixed column moved past the fixed area") << setWord(0, 5, 21, 16) << int(jet::DamagedFile);
        QTest::newRow("two columns with one number") << Damager([=](QByteArray& b, const Places& p) { b[entry(p, 0, 1) + 5] = 0; })
                                                     << int(jet::DamagedFile);
        // A column numbered beyond every row's columns would read as Null, as a column added after
        // the rows were written does; but no column of the table was ever given that number.
        QTest::newRow("column numbered beyond the columns the table ever had") << Damager([=](QByteArray& b, const Places& p) {
            b[entry(p, 0, 0) + 5] = 0x30;
        }) << int(jet::DamagedFile);
        QTest::newRow("two variable columns with one variable index") << setWord(0, 1, 7, 0) << int(jet::DamagedFile);
        QTest::newRow("fixed flag taken from a long integer") << setFlag(0, 2, false) << int(jet::DamagedFile);
        QTest::newRow("fixed flag given to a text, over the fixed columns") << setFlag(0, 0, true) << int(jet::DamagedFile);
        QTest::newRow("fixed flag given to a text, in a table of texts") << setFlag(1, 0, true) << int(jet::DamagedFile);
        QTest::newRow("Decimal with a scale above its precision") << Damager([=](QByteArray& b, const Places& p) {
            b[entry(p, 3, 0) + 12] = 11;
        }) << int(jet::DamagedFile);
        // A data page copied over another of its table: both listed, both sound, its rows read twice.
        // The page with the most rows over the one with the fewest, so that the table reads more
        // rows than its definition counts, not fewer.
        QTest::newRow("data page copied over another of its table") << Damager([](QByteArray& b, const Places& p) {
            QList<std::pair<int, int>> live; // rows not flagged deleted, page
            for (int page : p.tables[0].dataPages) {
                const qsizetype at = qsizetype(page) * PageSize;
                int rows = 0;
                for (int r = 0; r < at16(b, at + 12); ++r)
                    rows += (at16(b, at + 14 + 2 * r) & 0x8000) ? 0 : 1;
                if (rows > 0)
                    live.append({ rows, page });
            }
            std::sort(live.begin(), live.end());
            QVERIFY(live.size() >= 2 && live.first().first < live.last().first);
            b.replace(qsizetype(live.first().second) * PageSize, PageSize, b.mid(qsizetype(live.last().second) * PageSize, PageSize));
        }) << int(jet::DamagedFile);
        QTest::newRow("usage map of another table") << Damager([=](QByteArray& b, const Places& p) {
            const qsizetype other = qsizetype(definition(p.tables[1])) * PageSize + 55;
            put32(b, qsizetype(definition(p.tables[0])) * PageSize + 55, at32(b, other));
        }) << int(jet::DamagedFile);
        QTest::newRow("listed page without its type") << Damager([](QByteArray& b, const Places& p) {
            b[qsizetype(p.tables[0].dataPages[1]) * PageSize] = '\0';
        }) << int(jet::DamagedFile);
        QTest::newRow("listed page owned by another table") << Damager([=](QByteArray& b, const Places& p) {
            put32(b, qsizetype(p.tables[0].dataPages[1]) * PageSize + 4, quint32(definition(p.tables[2])));
        }) << int(jet::DamagedFile);
        QTest::newRow("listed page with 16 zero bytes at its start") << Damager([](QByteArray& b, const Places& p) {
            b.replace(qsizetype(p.tables[0].dataPages[1]) * PageSize, 16, QByteArray(16, '\0'));
        }) << int(jet::DamagedFile);
        QTest::newRow("page lost by the usage map, not free") << Damager([](QByteArray& b, const Places& p) {
            const TablePlaces& t = p.tables[0];
            const int bit = t.dataPages[1] - t.firstMapped;
            b[t.usageMap + 5 + bit / 8] = char(b[t.usageMap + 5 + bit / 8] & ~(1 << (bit % 8)));
        }) << int(jet::DamagedFile);
        QTest::newRow("catalog entry on another table's definition") << Damager([=](QByteArray& b, const Places& p) {
            put32(b, p.tables[1].catalogId, quint32(definition(p.tables[0])));
        }) << int(jet::DamagedFile);
        QTest::newRow("catalog entry on the catalog's definition") << Damager([=](QByteArray& b, const Places& p) {
            put32(b, p.tables[1].catalogId, 2);
        }) << int(jet::DamagedFile);
        QTest::newRow("moved row pointing at another moved row's pointer") << Damager([=](QByteArray& b, const Places& p) {
            put32(b, p.tables[0].movedPointers[0], p.tables[0].movedRows[1]);
        }) << int(jet::DamagedFile);
        QTest::newRow("moved row pointing at a row deleted the Access way") << Damager([=](QByteArray& b, const Places& p) {
            put32(b, p.tables[0].movedPointers[0], p.tables[0].deletedRows[3]);
        }) << int(jet::DamagedFile);
        QTest::newRow("moved row pointing outside the file") << Damager([=](QByteArray& b, const Places& p) {
            put32(b, p.tables[0].movedPointers[0], quint32(b.size() / PageSize + 3) << 8);
        }) << int(jet::DamagedFile);
        QTest::newRow("live row flagged deleted the Access way, its bytes kept") << Damager([=](QByteArray& b, const Places& p) {
            const qsizetype at = qsizetype(p.tables[0].dataPages[1]) * PageSize + 14 + 2 * 3;
            put16(b, at, at16(b, at) | 0xc000);
        }) << int(jet::DamagedFile);
        QTest::newRow("every row of a data page flagged deleted the Access way, their bytes kept") << Damager([=](QByteArray& b, const Places& p) {
            const qsizetype at = qsizetype(p.tables[0].dataPages[1]) * PageSize;
            for (int r = 0; r < at16(b, at + 12); ++r)
                put16(b, at + 14 + 2 * r, at16(b, at + 14 + 2 * r) | 0xc000);
        }) << int(jet::DamagedFile);
        QTest::newRow("page's row count lowered by one") << Damager([=](QByteArray& b, const Places& p) {
            const qsizetype at = qsizetype(p.tables[0].dataPages[1]) * PageSize + 12;
            put16(b, at, at16(b, at) - 1);
        }) << int(jet::DamagedFile);
        QTest::newRow("deleted row whose offset leaves its page") << Damager([=](QByteArray& b, const Places& p) {
            put16(b, offset(p.tables[0].deletedRows[3]), 0xdfff);
        }) << int(jet::DamagedFile);
    }
    void aimedDamage()
    {
        QFETCH(Damager, damage);
        QFETCH(int, number);
        QTemporaryDir dir;
        const QList<jet::Table> tables = editedTables() << amounts()
                                                        << jet::Table { QStringLiteral("Vide"), { { QStringLiteral("Titre"), ColumnType::Text, 20 } }, {} };
        QByteArray bytes = writtenFile(dir.filePath(DatabaseFileName), tables);
        const Places places = placesOf(bytes, int(tables.size()));
        QVERIFY(places.tables[0].dataPages.size() >= 2 && places.tables[0].movedRows.size() >= 2
            && places.tables[0].deletedRows.size() >= 4);
        // The undamaged file reads.
        QCOMPARE(failureNumber([&] { jet::MdbReader::open(dir.filePath(DatabaseFileName))->table(QStringLiteral("Montants")); }), 0);
        damage(bytes, places);
        QFile f(dir.filePath(DatabaseFileName));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        const testing::DossierCourant folder(dir.path());
        QCOMPARE(failureNumber([] {
            const auto file = jet::MdbReader::open(DatabaseFileName);
            for (const QString& table : file->tableNames())
                file->table(table);
        }),
            number);
    }

    // Memory running out anywhere while a file is read gives the suite's message, never an abort.
    // Children read a file of some 8 MB with their memory limited to what they hold at the start
    // and more and more beyond that, so that it runs out at every stage: reading the file, checking
    // it, opening it with libmdb, reading the values of its tables; up to enough to read it all.
    void memoryRunsOut()
    {
        QTemporaryDir dir;
        QList<jet::Table> tables = sampleTables();
        jet::Table& jobs = tables[0];
        for (int r = 600; r < 12000; ++r)
            jobs.rows.append({ QStringLiteral("Métier n° %1").arg(r), QStringLiteral("Commentaire moyen n° %1. ").arg(r).repeated(r % 40),
                r, r % 2 == 0, r * 0.5, QDateTime(QDate(2001, 1, 1).addDays(r % 5000), QTime(r % 24, 0)) });
        const qsizetype size = writtenFile(dir.filePath(DatabaseFileName), tables).size();
        QList<int> allowedMb;
        for (int mb = 0; mb <= 64; mb += 2)
            allowedMb.append(mb);
        allowedMb << 96 << 128 << 256 << 1024;
        QList<QStringList> arguments;
        for (int mb : allowedMb)
            arguments.append({ QStringLiteral("--limited"), QString::number(mb) });
        const QList<int> codes = runChildren(dir.path(), arguments);
        QStringList outcomes;
        for (int i = 0; i < codes.size(); ++i)
            outcomes.append(QStringLiteral("%1 MB more: %2").arg(allowedMb[i]).arg(codes[i] == ScanReadAll ? QStringLiteral("read")
                    : codes[i] == ScanOutOfMemory ? QStringLiteral("out of memory") : QStringLiteral("exit code %1").arg(codes[i])));
        std::printf("a file of %lld KB read with limited memory:\n%s\n", qlonglong(size / 1024), qPrintable(outcomes.join(u'\n')));
        for (int code : codes)
            QVERIFY2(code == ScanOutOfMemory || code == ScanReadAll, qPrintable(outcomes.join(u'\n')));
        // The limits crossed the line: the first ran short, the last read it all.
        QCOMPARE(codes.first(), ScanOutOfMemory);
        QCOMPARE(codes.last(), ScanReadAll);

        // A file over 2 GB (sparse here) is refused by its size alone, even with far less memory.
        QDir().mkdir(dir.filePath(QStringLiteral("huge")));
        QFile huge(dir.filePath(QStringLiteral("huge/BASEORVIK.MDB")));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize((qint64(3) << 30) + 4096));
        huge.close();
        QCOMPARE(runChildren(dir.filePath(QStringLiteral("huge")), { { QStringLiteral("--limited"), QStringLiteral("64") } }),
            QList<int> { ScanTooLarge });
    }
};

int main(int argc, char** argv)
{
    if (argc == 2 && QByteArray(argv[1]) == "--scan") {
        QCoreApplication app(argc, argv);
        return scanEverything(true);
    }
    if (argc == 3 && QByteArray(argv[1]) == "--limited") {
        QCoreApplication app(argc, argv);
        return scanWithLimitedMemory(QByteArray(argv[2]).toInt());
    }
    QCoreApplication app(argc, argv);
    TestDamagedFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_damaged_files.moc"
