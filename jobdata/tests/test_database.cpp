// The access layer over real Jet 4 files written by the project's writer.
#include "database.h"
#include "jetwriter.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <clocale>
#include <cstdio>

using namespace orvik;
using namespace orvik::db;
using jet::Column;
using jet::ColumnType;

namespace {

const QString LongMemo = [] {
    QString s;
    for (int i = 0; s.size() < 15000; ++i)
        s += QStringLiteral("Ligne %1 : l'élève œuvre à l'atelier — ça avance.\r\n").arg(i);
    return s;
}();

jet::Table typesTable()
{
    jet::Table t { QStringLiteral("Types"),
        { { QStringLiteral("Titre"), ColumnType::Text, 100 }, { QStringLiteral("Note"), ColumnType::Memo },
            { QStringLiteral("Entier"), ColumnType::Integer }, { QStringLiteral("Long"), ColumnType::Long },
            { QStringLiteral("Octet"), ColumnType::Byte }, { QStringLiteral("Réel"), ColumnType::Double },
            { QStringLiteral("Prix"), ColumnType::Currency }, { QStringLiteral("Actif"), ColumnType::Boolean },
            { QStringLiteral("Quand"), ColumnType::DateTime } },
        {} };
    t.rows = {
        { QStringLiteral("Chef d'équipe « bâtiment »"), QStringLiteral("Court."), -32768, 2147483647, 255, 1.5, 12.3456, true,
            QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)) },
        { QVariant(), LongMemo, 0, -1, 0, -0.25, -1234567.89, false, QDateTime(QDate(1899, 12, 30), QTime(0, 0)) },
        { QStringLiteral(""), QStringLiteral(""), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant() },
        { QStringLiteral("Œ"), QString(QStringLiteral("Ä")).repeated(3000), 7, 0, 1, 1e-9, 0.0, true,
            QDateTime(QDate(1850, 6, 1), QTime(6, 0)) },
    };
    return t;
}

jet::Table metiers(const QList<std::pair<QString, QString>>& titlesAndKiosques)
{
    jet::Table t { QStringLiteral("Metiers"),
        { { QStringLiteral("Intitule"), ColumnType::Text, 255 }, { QStringLiteral("Commentaires"), ColumnType::Memo },
            { QStringLiteral("Numéro kiosque"), ColumnType::Text, 10 }, { QStringLiteral("Niveau1"), ColumnType::Text, 10 } },
        {} };
    for (const auto& [title, kiosque] : titlesAndKiosques)
        t.rows.append({ title.isNull() ? QVariant() : QVariant(title), QVariant(), kiosque.isNull() ? QVariant() : QVariant(kiosque),
            QStringLiteral(" V ") });
    return t;
}

const QList<std::pair<QString, QString>> StoredJobs {
    { QStringLiteral("éclairagiste"), QStringLiteral("3") },
    { QStringLiteral("Zoologiste"), QStringLiteral("10") },
    { QStringLiteral("ECRIVAIN"), QString() },
    { QStringLiteral("Ébéniste"), QStringLiteral("4") },
    { QString(), QStringLiteral("1") },
    { QStringLiteral("abeille"), QStringLiteral("1") },
    { QStringLiteral("L'électricien d'usine"), QStringLiteral("8") },
    { QStringLiteral("Eleveur"), QStringLiteral("1") },
    { QStringLiteral("électricien"), QStringLiteral("8") },
};

jet::Table codeOnisep()
{
    return { QStringLiteral("Code Onisep"),
        { { QStringLiteral("Numéro kiosque"), ColumnType::Text, 10 }, { QStringLiteral("Kiosque libellé"), ColumnType::Text, 255 } },
        { { QStringLiteral("1"), QStringLiteral("Agriculture, nature et animaux") },
            { QStringLiteral("8"), QStringLiteral("Électricité, électronique et informatique") },
            { QStringLiteral("9"), QVariant() } } };
}

jet::Table options2de()
{
    return { QStringLiteral("Options2de"),
        { { QStringLiteral("Intitule"), ColumnType::Text, 50 }, { QStringLiteral("Classement"), ColumnType::Long },
            { QStringLiteral("Poids"), ColumnType::Double } },
        { { QStringLiteral("dix"), 10, 2.5 }, { QStringLiteral("deux"), 2, -1.0 }, { QStringLiteral("sans"), QVariant(), 0.0 },
            { QStringLiteral("un"), 1, 10.0 }, { QStringLiteral("moins trois"), -3, QVariant() } } };
}

QStringList column(Recordset& rs, const QString& field)
{
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.append(rs.isNull(field) ? QStringLiteral("<Null>") : rs.text(field));
    return out;
}

QByteArray digest(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

template <typename F>
int failureNumber(F f)
{
    try {
        f();
    } catch (const Failure& e) {
        return e.number;
    }
    return 0;
}

} // namespace

class TestDatabase : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_previousDir;

    void writeSample(const QList<std::pair<QString, QString>>& jobs = StoredJobs)
    {
        QString error;
        QVERIFY2(jet::writeDatabase(m_dir.filePath(DatabaseFileName), { typesTable(), metiers(jobs), codeOnisep(), options2de() }, &error),
            qPrintable(error));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_previousDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        writeSample();
    }
    void cleanupTestCase() { QDir::setCurrent(m_previousDir); }
    void cleanup() { QCOMPARE(Connection::openCount(), 0); }

    void valuesComeBackAsWritten()
    {
        Connection c;
        Recordset rs(c, QStringLiteral("Types"));
        const jet::Table t = typesTable();
        QVERIFY(LongMemo.toUtf8().size() > 16384); // more than libmdb's default bind size
        QCOMPARE(rs.recordCount(), t.rows.size());
        for (int r = 0; r < t.rows.size(); ++r, rs.moveNext()) {
            QVERIFY(!rs.eof());
            for (int k = 0; k < t.columns.size(); ++k) {
                const QString name = t.columns[k].name;
                QVariant expected = t.rows[r][k];
                if (t.columns[k].type == ColumnType::Boolean)
                    expected = expected.toBool(); // a Boolean is never Null
                const QVariant got = rs.value(name);
                const QString where = QStringLiteral("row %1, %2").arg(r).arg(name);
                QVERIFY2(got.isNull() == expected.isNull(), qPrintable(where));
                QCOMPARE(rs.isNull(name), expected.isNull());
                if (expected.isNull())
                    continue;
                if (expected.metaType().id() == QMetaType::Double || t.columns[k].type == ColumnType::Long)
                    QVERIFY2(qFuzzyCompare(1.0 + rs.number(name), 1.0 + expected.toDouble()), qPrintable(where));
                else
                    QVERIFY2(got == expected, qPrintable(where + u' ' + got.toString().left(80) + QStringLiteral(" / ") + expected.toString().left(80)));
            }
        }
        QVERIFY(rs.eof());
    }

    void nullRules()
    {
        Connection c;
        Recordset rs(c, QStringLiteral("Types"));
        rs.moveNext(); // Titre Null, Note long
        QVERIFY(rs.isNull(QStringLiteral("Titre")));
        QCOMPARE(rs.text(QStringLiteral("Titre")), QString());
        QVERIFY(rs.value(QStringLiteral("Titre")).isNull());
        rs.moveNext(); // empty texts, Null numbers
        QVERIFY(!rs.isNull(QStringLiteral("Titre")));
        QVERIFY(!rs.isNull(QStringLiteral("Note")));
        QCOMPARE(rs.text(QStringLiteral("Note")), QString());
        QVERIFY(rs.isNull(QStringLiteral("Prix")));
        QCOMPARE(rs.number(QStringLiteral("Prix")), 0.0);
        QCOMPARE(rs.number(QStringLiteral("Entier")), 0.0);
        QVERIFY(!rs.isNull(QStringLiteral("Actif")));
        QCOMPARE(rs.boolean(QStringLiteral("Actif")), false);
    }

    void numbersUnderAFrenchLocale()
    {
        const QByteArray previous = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "fr_FR.UTF-8"))
            QSKIP("no fr_FR.UTF-8 locale here (localedef missing)");
        char printed[16];
        std::snprintf(printed, sizeof printed, "%.1f", 1.5);
        QCOMPARE(QByteArray(printed), QByteArray("1,5")); // the trap is armed
        Connection c;
        Recordset rs(c, QStringLiteral("Types"));
        QCOMPARE(rs.number(QStringLiteral("Réel")), 1.5);
        QCOMPARE(rs.number(QStringLiteral("Prix")), 12.3456);
        rs.moveNext();
        QCOMPARE(rs.number(QStringLiteral("Réel")), -0.25);
        QCOMPARE(rs.number(QStringLiteral("Prix")), -1234567.89);
        std::setlocale(LC_ALL, previous.constData());
    }

    void fieldNamesIgnoreCase()
    {
        Connection c;
        Recordset rs(c, QStringLiteral("metiers"));
        QCOMPARE(rs.text(QStringLiteral("INTITULE")), QStringLiteral("éclairagiste"));
        QCOMPARE(rs.text(QStringLiteral("numéro KIOSQUE")), QStringLiteral("3"));
        QCOMPARE(rs.text(QStringLiteral("NUMÉRO KIOSQUE")), QStringLiteral("3"));
        QCOMPARE(rs.text(QStringLiteral("Niveau1")), QStringLiteral(" V "));
    }

    void tablesOpenedByNameKeepStorageOrder()
    {
        Connection c;
        Recordset rs(c, QStringLiteral("Metiers"));
        QStringList expected;
        for (const auto& job : StoredJobs)
            expected.append(job.first.isNull() ? QStringLiteral("<Null>") : job.first);
        QCOMPARE(column(rs, QStringLiteral("Intitule")), expected);
        // A kept recordset scanned again gives the same rows.
        QCOMPARE(column(rs, QStringLiteral("Intitule")), expected);
    }

    void orderedByText()
    {
        Connection c;
        auto rs = Recordset::ordered(c, QStringLiteral("Metiers"), QStringLiteral("intitule"));
        QCOMPARE(column(*rs, QStringLiteral("Intitule")),
            QStringList({ QStringLiteral("<Null>"), QStringLiteral("abeille"), QStringLiteral("Ébéniste"),
                QStringLiteral("éclairagiste"), QStringLiteral("ECRIVAIN"), QStringLiteral("électricien"),
                QStringLiteral("Eleveur"), QStringLiteral("L'électricien d'usine"), QStringLiteral("Zoologiste") }));
    }

    void orderedByNumber()
    {
        Connection c;
        auto rs = Recordset::ordered(c, QStringLiteral("Options2de"), QStringLiteral("Classement"));
        QCOMPARE(column(*rs, QStringLiteral("Intitule")),
            QStringList({ QStringLiteral("sans"), QStringLiteral("moins trois"), QStringLiteral("un"), QStringLiteral("deux"),
                QStringLiteral("dix") }));
        auto byWeight = Recordset::ordered(c, QStringLiteral("Options2de"), QStringLiteral("Poids"));
        QCOMPARE(column(*byWeight, QStringLiteral("Intitule")),
            QStringList({ QStringLiteral("moins trois"), QStringLiteral("deux"), QStringLiteral("sans"), QStringLiteral("dix"),
                QStringLiteral("un") }));
    }

    void findFirst_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("row"); // -1: none
        // The recordset stands on row 2 when the search starts: rows 0 to 2 are found too.
        QTest::newRow("first row") << QStringLiteral("ÉCLAIRAGISTE") << 0;
        QTest::newRow("before the current row") << QStringLiteral("zoologiste") << 1;
        QTest::newRow("current row") << QStringLiteral("Ecrivain") << 2;
        QTest::newRow("same case") << QStringLiteral("Eleveur") << 7;
        QTest::newRow("other case") << QStringLiteral("ÉBÉNISTE") << 3;
        QTest::newRow("quote in title") << QStringLiteral("l'ÉLECTRICIEN D'USINE") << 6;
        QTest::newRow("accents count") << QStringLiteral("Ebeniste") << -1;
        QTest::newRow("no such job") << QStringLiteral("Astronaute") << -1;
        QTest::newRow("quote trick") << QStringLiteral("x' OR '1'='1") << -1;
    }
    void findFirst()
    {
        QFETCH(QString, title);
        QFETCH(int, row);
        Connection c;
        Recordset rs(c, QStringLiteral("Metiers"));
        rs.moveNext();
        rs.moveNext();
        QCOMPARE(rs.text(QStringLiteral("Intitule")), StoredJobs[2].first);
        QCOMPARE(rs.findFirst(QStringLiteral("Intitule"), title), row >= 0);
        QCOMPARE(rs.eof(), row < 0);
        if (row >= 0)
            QCOMPARE(rs.text(QStringLiteral("Intitule")), StoredJobs[row].first);
    }

    void whereComparesTextsWithoutCase()
    {
        Connection c;
        auto rs = Recordset::where(c, QStringLiteral("Metiers"), QStringLiteral("Intitule"), QStringLiteral("ÉCLAIRAGISTE"));
        QCOMPARE(rs->recordCount(), 1);
        auto byNumber = Recordset::where(c, QStringLiteral("Options2de"), QStringLiteral("Classement"), 2);
        QCOMPARE(column(*byNumber, QStringLiteral("Intitule")), QStringList { QStringLiteral("deux") });
        auto none = Recordset::where(c, QStringLiteral("Metiers"), QStringLiteral("Numéro kiosque"), QStringLiteral("18"));
        QVERIFY(none->eof());
    }

    void libelleKiosque_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("title");
        QTest::newRow("known") << QStringLiteral("8") << QStringLiteral("Électricité, électronique et informatique");
        QTest::newRow("no row") << QStringLiteral("17") << QString();
        QTest::newRow("Null title") << QStringLiteral("9") << QString();
        QTest::newRow("quote") << QStringLiteral("1' OR '1'='1") << QString();
    }
    void libelleKiosque()
    {
        QFETCH(QString, numero);
        QFETCH(QString, title);
        QCOMPARE(LibelleKiosque(numero), title);
        QCOMPARE(Connection::openCount(), 0);
        QCOMPARE(LibelleKiosque(QStringLiteral("1")), QStringLiteral("Agriculture, nature et animaux"));
        QCOMPARE(Connection::openCount(), 0);
    }

    void bothDataSourcesNameTheSameFile()
    {
        Connection relative(DataSource::Relative);
        Connection absolute(DataSource::WorkingDirectory);
        QCOMPARE(Connection::openCount(), 2);
        QCOMPARE(relative.filePath(), DatabaseFileName);
        QCOMPARE(absolute.filePath(), QDir::currentPath() + QStringLiteral("/BASEORVIK.MDB"));
        Recordset a(relative, QStringLiteral("Code Onisep"));
        Recordset b(absolute, QStringLiteral("Code Onisep"));
        QCOMPARE(column(a, QStringLiteral("Kiosque libellé")), column(b, QStringLiteral("Kiosque libellé")));
    }

    void screenPairOpenedTwiceReadsAfresh()
    {
        auto connection = std::make_unique<Connection>();
        auto recordset = std::make_unique<Recordset>(*connection, QStringLiteral("Metiers"));
        QCOMPARE(recordset->recordCount(), StoredJobs.size());
        FermerBase(recordset, connection);
        QVERIFY(!recordset && !connection);
        QCOMPARE(Connection::openCount(), 0);

        writeSample({ { QStringLiteral("Apiculteur"), QStringLiteral("1") } });
        connection = std::make_unique<Connection>();
        recordset = std::make_unique<Recordset>(*connection, QStringLiteral("Metiers"));
        QCOMPARE(column(*recordset, QStringLiteral("Intitule")), QStringList { QStringLiteral("Apiculteur") });
        FermerBase(recordset, connection);
        writeSample();
    }

    void failures()
    {
        const QByteArray before = digest(DatabaseFileName);
        {
            Connection c;
            QCOMPARE(failureNumber([&] { Recordset(c, QStringLiteral("Metier")); }), int(TableNotFound));
            Recordset rs(c, QStringLiteral("Metiers"));
            QCOMPARE(failureNumber([&] { rs.text(QStringLiteral("Intitulé")); }), int(FieldNotFound));
            QCOMPARE(failureNumber([&] { Recordset::ordered(c, QStringLiteral("Metiers"), QStringLiteral("Rang")); }), int(FieldNotFound));
            while (!rs.eof())
                rs.moveNext();
            QCOMPARE(failureNumber([&] { rs.text(QStringLiteral("Intitule")); }), int(NoCurrentRecord));
            rs.close();
            QCOMPARE(failureNumber([&] { rs.moveFirst(); }), int(ObjectClosed));
        }
        QCOMPARE(digest(DatabaseFileName), before); // only ever read

        QTemporaryDir elsewhere;
        QDir::setCurrent(elsewhere.path());
        QCOMPARE(failureNumber([] { Connection c; }), int(FileNotFound));
        QCOMPARE(failureNumber([] { LibelleKiosque(QStringLiteral("1")); }), int(FileNotFound));
        QFile junk(DatabaseFileName);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(8192, 'x'));
        junk.close();
        try {
            Connection c;
            QFAIL("a damaged file opened");
        } catch (const Failure& f) {
            QCOMPARE(f.number, int(DamagedFile));
            QVERIFY(f.description.contains(QStringLiteral("endommagé")));
        }
        QVERIFY(junk.remove());
        QCOMPARE(failureNumber([] { Connection c; }), int(FileNotFound));

        // A file that is there but cannot be read is not called damaged.
        const auto cannotOpen = [] {
            try {
                Connection c;
            } catch (const Failure& f) {
                return f.number == CannotOpen && f.description.startsWith(QStringLiteral("Impossible d'ouvrir le fichier"));
            }
            return false;
        };
        QVERIFY(QDir().mkdir(DatabaseFileName));
        QVERIFY(cannotOpen());
        QVERIFY(QDir().rmdir(DatabaseFileName));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.close();
        QVERIFY(junk.setPermissions(QFileDevice::Permissions()));
        if (!junk.open(QIODevice::ReadOnly)) // a superuser reads it all the same
            QVERIFY(cannotOpen());
        junk.close();
        QVERIFY(junk.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QDir::setCurrent(m_dir.path());
        QCOMPARE(Connection::openCount(), 0);
    }

    // Rows that Access deleted (offset flag 0x8000) are not read; a row it moved (0x4000) is read
    // where its pointer leads. Both are made here by altering the row offsets of a written file.
    void deletedAndMovedRows_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("deleted B") << 0x8000 << QStringList { u"A"_qs, u"C"_qs, u"D"_qs, u"E"_qs };
        QTest::newRow("B moved to E") << 0x4000 << QStringList { u"A"_qs, u"E"_qs, u"C"_qs, u"D"_qs, u"E"_qs };
    }
    void deletedAndMovedRows()
    {
        QFETCH(int, flag);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(DatabaseFileName);
        QVERIFY(jet::writeDatabase(path,
            { metiers({ { u"A"_qs, u"1"_qs }, { u"B"_qs, u"2"_qs }, { u"C"_qs, u"3"_qs }, { u"D"_qs, u"4"_qs }, { u"E"_qs, u"5"_qs } }) }));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // The one user table: its definition page (type 2, not the catalog's), then its data page.
        constexpr int PageSize = 4096, CatalogPage = 2;
        const int pages = int(bytes.size() / PageSize);
        int definition = 0, dataPage = 0;
        for (int p = 1; p < pages && !definition; ++p)
            if (bytes[p * PageSize] == 0x02 && p != CatalogPage)
                definition = p;
        for (int p = 1; p < pages && !dataPage; ++p)
            if (bytes[p * PageSize] == 0x01 && qFromLittleEndian<quint32>(bytes.constData() + p * PageSize + 4) == quint32(definition))
                dataPage = p;
        QVERIFY(dataPage);
        char* page = bytes.data() + dataPage * PageSize;
        const auto offset = [&](int row) { return page + 14 + 2 * row; };
        const quint16 rowB = qFromLittleEndian<quint16>(offset(1));
        if (flag == 0x4000) // the row keeps only a pointer to row E of the same page
            qToLittleEndian<quint32>(quint32(dataPage) << 8 | 4, page + (rowB & 0x1fff));
        qToLittleEndian<quint16>(quint16(rowB | flag), offset(1));
        QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
        file.close();

        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        {
            Connection c;
            Recordset rs(c, u"Metiers"_qs);
            QCOMPARE(column(rs, u"Intitule"_qs), expected);
        }
        QDir::setCurrent(previous);
    }
};

QTEST_MAIN(TestDatabase)
#include "test_database.moc"
