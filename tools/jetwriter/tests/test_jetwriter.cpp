// The writer's files, judged by mdbtools' own command-line tools (an independent reader), and
// the text form of a table.
#include "jetwriter.h"

#include <QDateTime>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvik::jet;

namespace {

QString run(const QString& tool, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000))
        return QStringLiteral("<%1 did not finish>").arg(tool);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString csvQuoted(const QString& s) { return u'"' + QString(s).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

Table kiosques()
{
    return { QStringLiteral("Code Onisep"),
        { { QStringLiteral("Numéro kiosque"), ColumnType::Text, 10 }, { QStringLiteral("Kiosque libellé"), ColumnType::Text, 255 } },
        { { QStringLiteral("8"), QStringLiteral("Électricité, électronique et informatique") },
            { QStringLiteral("12"), QStringLiteral("Mode, textile et artisanat d'art") }, { QStringLiteral("9"), QVariant() },
            { QStringLiteral(""), QStringLiteral("Ā mixed Œ and \"quotes\"") } } };
}

// Many rows over many pages, with memos inline, on one long-value row and on chains of them.
Table manyRows(int count)
{
    Table t { QStringLiteral("Beaucoup de lignes"),
        { { QStringLiteral("N"), ColumnType::Long }, { QStringLiteral("Titre"), ColumnType::Text, 255 },
            { QStringLiteral("Note"), ColumnType::Memo }, { QStringLiteral("Prix"), ColumnType::Currency },
            { QStringLiteral("Réel"), ColumnType::Double }, { QStringLiteral("Quand"), ColumnType::DateTime },
            { QStringLiteral("Oui"), ColumnType::Boolean }, { QStringLiteral("Petit"), ColumnType::Byte },
            { QStringLiteral("Moyen"), ColumnType::Integer } },
        {} };
    for (int i = 0; i < count; ++i) {
        const QString note = i % 500 == 1 ? QStringLiteral("Chaîne longue %1 ; ").arg(i).repeated(900)
            : i % 20 == 2                 ? QStringLiteral("moyen %1 ").arg(i).repeated(60)
                                          : QStringLiteral("court %1").arg(i);
        t.rows.append({ i, QStringLiteral("Métier n° %1").arg(i), i % 7 == 0 ? QVariant() : QVariant(note), i * 0.25 - 100,
            i * 1.5, QDateTime(QDate(2000, 1, 1).addDays(i), QTime(i % 24, i % 60, 0)), i % 3 == 0, i % 256, i - 16000 });
    }
    return t;
}

QString expectedCsvLine(const QList<QVariant>& r)
{
    QStringList cells { QString::number(r[0].toInt()), csvQuoted(r[1].toString()),
        r[2].isNull() ? QString() : csvQuoted(r[2].toString()), QString::number(r[3].toDouble(), 'f', 4),
        QString::number(r[4].toDouble(), 'g', 10), csvQuoted(r[5].toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
        r[6].toBool() ? QStringLiteral("1") : QStringLiteral("0"), QString::number(r[7].toInt()), QString::number(r[8].toInt()) };
    return cells.join(u',');
}

Table wide()
{
    Table t { QStringLiteral("Définition sur plusieurs pages"), {}, { {} } };
    for (int i = 0; i < 200; ++i) {
        t.columns.append({ QStringLiteral("Colonne %1 au nom long, très long, vraiment très long").arg(i, 3, 10, QLatin1Char('0')),
            i % 2 ? ColumnType::Text : ColumnType::Integer, 5 });
        t.rows[0].append(i % 2 ? QVariant(QString::number(i)) : QVariant(i));
    }
    return t;
}

} // namespace

class TestJetWriter : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("mdb-export")).isEmpty())
            QSKIP("mdbtools is not installed");
    }

    void mdbtoolsReadWhatWasWritten()
    {
        const QString path = m_dir.filePath(QStringLiteral("judged.mdb"));
        const Table many = manyRows(3000);
        QString error;
        QVERIFY2(writeDatabase(path, { kiosques(), many, wide() }, &error), qPrintable(error));

        QCOMPARE(run(QStringLiteral("mdb-tables"), { QStringLiteral("-1"), path }).split(u'\n', Qt::SkipEmptyParts),
            QStringList({ QStringLiteral("Code Onisep"), QStringLiteral("Beaucoup de lignes"), QStringLiteral("Définition sur plusieurs pages") }));

        const QString schema = run(QStringLiteral("mdb-schema"), { path });
        for (const QString& line : { QStringLiteral("CREATE TABLE [Code Onisep]"), QStringLiteral("[Numéro kiosque]\t\t\tText (10)"),
                 QStringLiteral("[Kiosque libellé]\t\t\tText (255)"), QStringLiteral("[N]\t\t\tLong Integer"),
                 QStringLiteral("[Note]\t\t\tMemo/Hyperlink"), QStringLiteral("[Prix]\t\t\tCurrency"), QStringLiteral("[Réel]\t\t\tDouble"),
                 QStringLiteral("[Quand]\t\t\tDateTime"), QStringLiteral("[Oui]\t\t\tBoolean"), QStringLiteral("[Petit]\t\t\tByte"),
                 QStringLiteral("[Moyen]\t\t\tInteger"), QStringLiteral("[Colonne 199 au nom long, très long, vraiment très long]\t\t\tText (5)") })
            QVERIFY2(schema.contains(line), qPrintable(line));

        QCOMPARE(run(QStringLiteral("mdb-count"), { path, QStringLiteral("Beaucoup de lignes") }).trimmed(), QStringLiteral("3000"));
        QCOMPARE(run(QStringLiteral("mdb-count"), { path, QStringLiteral("Code Onisep") }).trimmed(), QStringLiteral("4"));

        const QStringList kiosqueLines = run(QStringLiteral("mdb-export"), { path, QStringLiteral("Code Onisep") }).split(u'\n');
        QCOMPARE(kiosqueLines.mid(0, 5),
            QStringList({ QStringLiteral("Numéro kiosque,Kiosque libellé"),
                QStringLiteral("\"8\",\"Électricité, électronique et informatique\""),
                QStringLiteral("\"12\",\"Mode, textile et artisanat d'art\""), QStringLiteral("\"9\","),
                QStringLiteral(",\"Ā mixed Œ and \"\"quotes\"\"\"") })); // mdbtools writes an empty text as nothing

        // Every row of the big table, memos several pages long included, in storage order.
        const QString exported = run(QStringLiteral("mdb-export"),
            { QStringLiteral("-T"), QStringLiteral("%Y-%m-%d %H:%M:%S"), path, QStringLiteral("Beaucoup de lignes") });
        QStringList expected { QStringLiteral("N,Titre,Note,Prix,Réel,Quand,Oui,Petit,Moyen") };
        for (const auto& r : many.rows)
            expected.append(expectedCsvLine(r));
        const QStringList got = exported.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(got.size(), expected.size());
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(got[i] == expected[i], qPrintable(QStringLiteral("line %1:\n%2\n%3").arg(i).arg(got[i].left(200), expected[i].left(200))));

        const QStringList wideLines = run(QStringLiteral("mdb-export"), { path, QStringLiteral("Définition sur plusieurs pages") }).split(u'\n');
        QVERIFY(wideLines.value(1).endsWith(QStringLiteral(",198,\"199\"")));
    }

    void refusesWhatItCannotStore_data()
    {
        QTest::addColumn<Table>("table");
        const Column title { QStringLiteral("Titre"), ColumnType::Text, 5 };
        QTest::newRow("text too long") << Table { QStringLiteral("T"), { title }, { { QStringLiteral("123456") } } };
        QTest::newRow("byte out of range") << Table { QStringLiteral("T"), { { QStringLiteral("B"), ColumnType::Byte } }, { { 256 } } };
        QTest::newRow("integer out of range") << Table { QStringLiteral("T"), { { QStringLiteral("I"), ColumnType::Integer } }, { { 40000 } } };
        QTest::newRow("value count") << Table { QStringLiteral("T"), { title }, { { QStringLiteral("a"), QStringLiteral("b") } } };
        QTest::newRow("no column") << Table { QStringLiteral("T"), {}, {} };
        QTest::newRow("text size 0") << Table { QStringLiteral("T"), { { QStringLiteral("X"), ColumnType::Text, 0 } }, {} };
        QTest::newRow("same column twice") << Table { QStringLiteral("T"), { title, { QStringLiteral("titre"), ColumnType::Memo } }, {} };
        QTest::newRow("catalog name") << Table { QStringLiteral("MSysObjects"), { title }, {} };
        Table big { QStringLiteral("T"), {}, { {} } };
        for (int i = 0; i < 20; ++i) {
            big.columns.append({ QStringLiteral("C%1").arg(i), ColumnType::Text, 255 });
            big.rows[0].append(QStringLiteral("Œ").repeated(255));
        }
        QTest::newRow("row larger than a page") << big;
        // Readers take the text for UCS-2: a character outside the BMP would come back as "??".
        QTest::newRow("emoji in a text") << Table { QStringLiteral("T"), { title }, { { QStringLiteral("a\U0001F600") } } };
        QTest::newRow("emoji in a memo") << Table { QStringLiteral("T"), { { QStringLiteral("M"), ColumnType::Memo } },
            { { QStringLiteral("Un long mémo qui finit mal ").repeated(10) + QStringLiteral("\U0001F600 et la suite") } } };
        QTest::newRow("lone surrogate") << Table { QStringLiteral("T"), { title }, { { QString(QChar(0xd800)) } } };
    }
    void refusesWhatItCannotStore()
    {
        QFETCH(Table, table);
        const QString path = m_dir.filePath(QStringLiteral("refused.mdb"));
        QFile::remove(path);
        QString error;
        QVERIFY(!writeDatabase(path, { table }, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(path));

        // A file already there is left as it was.
        QVERIFY(writeDatabase(path, { kiosques() }, &error));
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        const QByteArray before = earlier.readAll();
        earlier.close();
        error.clear();
        QVERIFY(!writeDatabase(path, { table }, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), before);
    }

    void parsesTheTextForm()
    {
        const QString text = QStringLiteral(
            "\ufeff# a comment\r\n"
            "@table Code Onisep\r\n"
            "@column Numéro kiosque text 10\r\n"
            "@column Kiosque libellé memo\r\n"
            "@column Rang long\n"
            "@column Poids double\n"
            "@column Actif boolean\n"
            "@column Quand datetime\n"
            "\n"
            "Numéro kiosque: 1\n"
            "Kiosque libellé:  deux blancs: puis\\tune tab\\\\\\n\n"
            "Rang: -12\n"
            "Poids: 12.5\n"
            "Actif: true\n"
            "Quand: 2024-03-01 08:30:00\n"
            "\n\n"
            "Kiosque libellé:\n"
            "Quand: 2024-03-02\n");
        Table t;
        QString error;
        QVERIFY2(parseTableText(text, &t, &error), qPrintable(error));
        QCOMPARE(t.name, QStringLiteral("Code Onisep"));
        QCOMPARE(t.columns.size(), 6);
        QCOMPARE(t.columns[0].name, QStringLiteral("Numéro kiosque"));
        QCOMPARE(t.columns[0].size, 10);
        QCOMPARE(t.columns[1].type, ColumnType::Memo);
        QCOMPARE(t.rows.size(), 2);
        const QList<QVariant>& r = t.rows[0];
        QCOMPARE(r[0].toString(), QStringLiteral("1"));
        QCOMPARE(r[1].toString(), QStringLiteral(" deux blancs: puis\tune tab\\\n"));
        QCOMPARE(r[2].toInt(), -12);
        QCOMPARE(r[3].toDouble(), 12.5);
        QCOMPARE(r[4].toBool(), true);
        QCOMPARE(r[5].toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(8, 30)));
        const QList<QVariant>& s = t.rows[1];
        QVERIFY(s[0].isNull()); // missing: Null
        QVERIFY(!s[1].isNull()); // "Field:" alone: empty text
        QCOMPARE(s[1].toString(), QString());
        QCOMPARE(s[5].toDateTime(), QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
    }

    void refusesBadText_data()
    {
        QTest::addColumn<QString>("text");
        const QString head = QStringLiteral("@table T\n@column A text 5\n@column N long\n@column B boolean\n\n");
        QTest::newRow("unknown field") << head + QStringLiteral("Z: 1\n");
        QTest::newRow("field twice") << head + QStringLiteral("A: 1\nA: 2\n");
        QTest::newRow("not a number") << head + QStringLiteral("N: 1,5\n");
        QTest::newRow("not a boolean") << head + QStringLiteral("B: oui\n");
        QTest::newRow("bad escape") << head + QStringLiteral("A: a\\q\n");
        QTest::newRow("no colon") << head + QStringLiteral("A 1\n");
        QTest::newRow("unknown type") << QStringLiteral("@table T\n@column A string\n");
        QTest::newRow("text without size") << QStringLiteral("@table T\n@column A text\n");
        QTest::newRow("size on a memo") << QStringLiteral("@table T\n@column A memo 10\n");
        QTest::newRow("no table") << QStringLiteral("@column A memo\n");
        QTest::newRow("bad date") << QStringLiteral("@table T\n@column D datetime\n\nD: 2024-02-30\n");
    }
    void refusesBadText()
    {
        QFETCH(QString, text);
        Table t;
        QString error;
        QVERIFY(!parseTableText(text, &t, &error));
        QVERIFY(error.startsWith(QStringLiteral("ligne ")));
    }
};

QTEST_MAIN(TestJetWriter)
#include "test_jetwriter.moc"
