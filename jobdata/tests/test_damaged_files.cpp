// Damaged copies of a real database file, made with a fixed seed, must each end in a Failure
// (or a correct read): never a crash, an abort or a hang. Each copy is opened and every table
// scanned in a child process (this same program, run with --scan), so that a crash shows up
// as a finding instead of ending the test.
#include "database.h"
#include "jetwriter.h"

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

using namespace orvik;
using jet::ColumnType;

namespace {

constexpr int PageSize = 4096;
constexpr quint32 Seed = 20261217;
constexpr int ScanReadAll = 0, ScanFailure = 10, ScanOtherFailure = 11, ScanException = 12;

// Opens BASEORVIK.MDB in the current folder and reads every field of every row of every table
// (each table is also read ordered by each of its fields).
int scanEverything()
{
    const QStringList fields { QStringLiteral("Intitule"), QStringLiteral("Commentaires"), QStringLiteral("Rang"),
        QStringLiteral("Actif"), QStringLiteral("Prix"), QStringLiteral("Quand"), QStringLiteral("Numéro kiosque"),
        QStringLiteral("Kiosque libellé") };
    const auto fieldExists = [](db::Recordset& rs, const QString& field) {
        try {
            rs.value(field);
            return true;
        } catch (const Failure& f) {
            if (f.number != db::FieldNotFound)
                throw;
            return false;
        }
    };
    try {
        db::Connection c;
        for (const QString& table : c.tableNames()) {
            db::Recordset rs(c, table);
            if (rs.eof())
                continue;
            for (const QString& field : fields) {
                rs.moveFirst();
                if (!fieldExists(rs, field))
                    continue;
                auto ordered = db::Recordset::ordered(c, table, field);
                for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                    (void)rs.value(field);
            }
        }
        return ScanReadAll;
    } catch (const Failure& f) {
        // A table renamed by the damage is a fair failure too.
        return f.number == db::DamagedFile || f.number == db::TableNotFound ? ScanFailure : ScanOtherFailure;
    } catch (...) {
        return ScanException;
    }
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

QByteArray sampleFile(const QString& path)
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
    QString error;
    if (!jet::writeDatabase(path, { jobs, kiosques, wide }, &error))
        qFatal("%s", qPrintable(error));
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

struct Damage {
    QString name;
    QByteArray bytes;
};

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

QList<Damage> damagedCopies(const QByteArray& good, quint32 seed)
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
            for (int k = 0; k < changes; ++k) {
                const qsizetype at = where();
                alter(b, at, rng);
                spots.append(QString::number(at));
            }
            out.append({ QStringLiteral("%1 at %2").arg(what, spots.join(u',')), b });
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
        out.append({ QStringLiteral("property length at %1").arg(at), b });
    }
    region(QStringLiteral("several places"), 40, [&] { return qsizetype(rng.bounded(int(good.size()))); }, 6);
    return out;
}

} // namespace

class TestDamagedFiles : public QObject {
    Q_OBJECT
private slots:
    void damagedCopiesEndInAFailure()
    {
        QTemporaryDir dir;
        const QByteArray good = sampleFile(dir.filePath(QStringLiteral("good.mdb")));
        // ORVIK_DAMAGE_ROUNDS=n adds n more rounds with other seeds, for a longer search by hand.
        QList<Damage> copies = damagedCopies(good, Seed);
        QVERIFY(copies.size() >= 300);
        for (int round = 1; round <= qEnvironmentVariableIntValue("ORVIK_DAMAGE_ROUNDS"); ++round)
            copies += damagedCopies(good, Seed + quint32(round));

        // The undamaged file itself reads in full.
        copies.prepend({ QStringLiteral("undamaged"), good });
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
                child->setStandardOutputFile(QProcess::nullDevice());
                child->start(command.first(), command.mid(1));
                QVERIFY(child->waitForStarted());
            }
            QElapsedTimer clock;
            clock.start();
            for (int i = first; i < last; ++i) {
                QProcess& child = *children[i - first];
                QString outcome;
                if (!child.waitForFinished(int(std::max<qint64>(1, timeoutMs - clock.elapsed())))) {
                    child.kill();
                    child.waitForFinished();
                    outcome = QStringLiteral("hang");
                } else if (child.exitStatus() == QProcess::CrashExit) {
                    outcome = QStringLiteral("crash");
                } else if (child.exitCode() == ScanFailure && i > 0) {
                    ++failures;
                } else if (child.exitCode() == ScanReadAll) {
                    ++reads;
                    if (qEnvironmentVariableIsSet("ORVIK_DAMAGE_LIST"))
                        std::printf("read: %s\n", qPrintable(copies[i].name));
                } else if (i == 0) {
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
    }
};

int main(int argc, char** argv)
{
    if (argc == 2 && QByteArray(argv[1]) == "--scan") {
        QCoreApplication app(argc, argv);
        return scanEverything();
    }
    QCoreApplication app(argc, argv);
    TestDamagedFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_damaged_files.moc"
