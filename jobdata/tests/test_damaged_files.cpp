// Damaged copies of a real database file, made with a fixed seed, must each end in a Failure
// (or a correct read): never a crash, an abort or a hang. Each copy is opened and every table
// scanned in a child process (this same program, run with --scan), so that a crash shows up
// as a finding instead of ending the test.
#include "database.h"
#include "jetwriter.h"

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
    QString error;
    if (!jet::writeDatabase(path, { jobs, kiosques, wideTable() }, &error))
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
