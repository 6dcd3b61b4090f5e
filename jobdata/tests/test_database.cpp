// The access layer over real Jet 4 files written by the project's writer.
#include "database.h"
#include "everytype.h"
#include "jobfixture.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace orvik;
using namespace orvik::db;
using testing::DossierCourant;
using testing::failureNumber;
using jet::Column;
using jet::ColumnType;

namespace {

// Appends numbered lines until the text reaches at least 15000 UTF-16 units, so it ends with a
// whole line and its CRLF. The accented letters, œ and the dash take two or three bytes each in
// UTF-8, so the UTF-8 form is well over the character count; valuesComeBackAsWritten checks that
// it passes 16384 bytes.
const QString LongMemo = [] {
    QString s;
    for (int i = 0; s.size() < 15000; ++i)
        s += QStringLiteral("Ligne %1 : l'élève œuvre à l'atelier — ça avance.\r\n").arg(i);
    return s;
}();

// Rows are matched by position to the columns of testing::everyColumnType(). Row 0 holds extreme
// integers and a leap day. Row 1 has a Null title and the long memo. Row 2 has empty texts and
// Null everywhere else. Row 3 has a 3000-letter memo and a date before 1899. nullRules and the
// locale test depend on this row order.
jet::Table typesTable()
{
    jet::Table t { QStringLiteral("Types"), testing::everyColumnType(), {} };
    // Row 2 writes a Null Boolean. Readers expect it back as false rather than Null, so
    // valuesComeBackAsWritten converts its expected value with toBool().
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

// A null QString title or kiosque becomes a Null cell. An empty but non-null string stays an empty
// text. Commentaires is always Null. Niveau1 is always " V " with its spaces, and
// fieldNamesIgnoreCase checks that these spaces are read back untrimmed.
jet::Table metiers(const QList<std::pair<QString, QString>>& titlesAndKiosques)
{
    jet::Table t { QStringLiteral("Metiers"),
        { { QStringLiteral("Intitule"), ColumnType::Text, 255 }, { QStringLiteral("Commentaires"), ColumnType::Memo },
            { QStringLiteral("Numéro kiosque"), ColumnType::Text, 10 }, { QStringLiteral("Niveau1"), ColumnType::Text, 10 } },
        {} };
    // isNull(), not isEmpty(), makes the choice, so QString() and "" are written differently.
    for (const auto& [title, kiosque] : titlesAndKiosques)
        t.rows.append({ title.isNull() ? QVariant() : QVariant(title), QVariant(), kiosque.isNull() ? QVariant() : QVariant(kiosque),
            QStringLiteral(" V ") });
    return t;
}

// The list order is the storage order the tests expect back. findFirst rows index into it: entry 2
// (ECRIVAIN) has a Null kiosque, and entry 4 has a Null title. Mixed case and accents exercise the
// text ordering.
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

// Kiosque "9" has a Null label, so its lookup yields an empty result. The lookups use "1" and "8".
jet::Table codeOnisep()
{
    return { QStringLiteral("Code Onisep"),
        { { QStringLiteral("Numéro kiosque"), ColumnType::Text, 10 }, { QStringLiteral("Kiosque libellé"), ColumnType::Text, 255 } },
        { { QStringLiteral("1"), QStringLiteral("Agriculture, nature et animaux") },
            { QStringLiteral("8"), QStringLiteral("Électricité, électronique et informatique") },
            { QStringLiteral("9"), QVariant() } } };
}

// Classement holds a Null and a negative value, and Poids holds a Null. Ordered by Classement this
// gives sans (Null), -3, 1, 2, 10. Ordered by Poids it gives moins trois (Null), -1, 0, 2.5, 10.
jet::Table options2de()
{
    return { QStringLiteral("Options2de"),
        { { QStringLiteral("Intitule"), ColumnType::Text, 50 }, { QStringLiteral("Classement"), ColumnType::Long },
            { QStringLiteral("Poids"), ColumnType::Double } },
        { { QStringLiteral("dix"), 10, 2.5 }, { QStringLiteral("deux"), 2, -1.0 }, { QStringLiteral("sans"), QVariant(), 0.0 },
            { QStringLiteral("un"), 1, 10.0 }, { QStringLiteral("moins trois"), -3, QVariant() } } };
}

// Amounts kept as Decimals (8 digits, 2 of them after the point).
jet::Table decimaux()
{
    // -123456.78 uses all eight digits. Whole amounts such as "10" come back with two decimals, as
    // "10.00".
    jet::Table t { QStringLiteral("Décimaux"),
        { { QStringLiteral("Nom"), ColumnType::Text, 20 }, { QStringLiteral("Montant"), ColumnType::Decimal, 0, 8, 2 } }, {} };
    // Amounts are given as text, so the writer, not a double, decides how each one is stored. A
    // null QString gives a Null amount.
    for (const auto& [name, amount] : QList<std::pair<QString, QString>> { { u"dix"_qs, u"10"_qs }, { u"moins deux"_qs, u"-2.5"_qs },
             { u"sans"_qs, QString() }, { u"neuf"_qs, u"9"_qs }, { u"minuscule"_qs, u"0.01"_qs }, { u"zéro"_qs, u"0"_qs },
             { u"grand"_qs, u"-123456.78"_qs } })
        t.rows.append({ name, amount.isNull() ? QVariant() : QVariant(amount) });
    return t;
}

// Starts with moveFirst, so a recordset already scanned can be listed again. A Null cell is shown
// as "<Null>" so it stays distinct from an empty text. The recordset is left at eof.
QStringList column(Recordset& rs, const QString& field)
{
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.append(rs.isNull(field) ? QStringLiteral("<Null>") : rs.text(field));
    return out;
}

// Hashes the whole file with SHA-256. failures() calls it only for regular files under 1 MiB, to
// show that a failing case left the file unchanged.
QByteArray digest(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// What a failure case does in its folder; what it prepares there first, which gives a reason to
// skip the case where it cannot be prepared.
using Step = std::function<void()>;
using SetUp = std::function<QString()>;

// Checks that every byte was written. The setup lambdas use it to plant a file that is not a
// database.
void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Opens a connection while the process cannot open one more file: a file that is there and
// that even a superuser cannot open.
void connectWithoutFreeDescriptor()
{
    // POSIX open returns the lowest free descriptor. Opening /dev/null and closing it again tells
    // which number the next open would take. For example, if 0 to 5 are in use it returns 6, and a
    // soft limit of 6 then leaves no descriptor for the connection's file.
    rlimit previous {};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &previous), 0);
    const int lowestFree = ::open("/dev/null", O_RDONLY);
    QVERIFY(lowestFree >= 0);
    ::close(lowestFree);
    // Only the soft limit is lowered. The hard limit is kept, so the previous soft limit can be
    // raised back afterwards.
    const rlimit tight { rlim_t(lowestFree), previous.rlim_max };
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &tight), 0);
    // The Connection is destroyed as soon as it is built. Restoring the limit before rethrowing
    // keeps later tests, and the test framework, able to open files.
    try {
        Connection c;
    } catch (...) {
        setrlimit(RLIMIT_NOFILE, &previous);
        throw;
    }
    setrlimit(RLIMIT_NOFILE, &previous);
}

// Waits up to 60000 ms. On a timeout it returns a marker that cannot match any real output, so the
// comparison fails instead of hanging. Only standard output is kept.
QString run(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000))
        return QStringLiteral("<%1 did not finish>").arg(tool);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A row as mdb-export writes it by default: texts quoted (an empty text as nothing), numbers plain.
QString csvLine(const Recordset& rs, const QStringList& fields)
{
    // A Null cell and an empty text both become an empty cell. A text is quoted with inner quotes
    // doubled, so a"b becomes "a""b". An Int is printed plainly. Any other type gives a marker
    // that will not equal mdb-export's line.
    QStringList cells;
    for (const QString& field : fields) {
        const QVariant v = rs.value(field);
        // The empty-text test must come before the quoting branch, or an empty text would be
        // written as "".
        if (v.isNull() || (v.metaType().id() == QMetaType::QString && v.toString().isEmpty()))
            cells.append(QString());
        else if (v.metaType().id() == QMetaType::QString)
            cells.append(u'"' + v.toString().replace(u'"', QStringLiteral("\"\"")) + u'"');
        else if (v.metaType().id() == QMetaType::Int)
            cells.append(QString::number(v.toInt()));
        else
            cells.append(QStringLiteral("<value of type %1>").arg(QString::fromLatin1(v.typeName())));
    }
    return cells.join(u',');
}

} // namespace

// These declarations let std::function values serve as QTest data columns and pass through QFETCH.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(SetUp)

class TestDatabase : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // initTestCase changes the current directory to the temporary folder, where connections find
    // the database by its relative name. cleanupTestCase restores the directory saved here.
    QString m_previousDir;

    // Writes all five sample tables into one file in the temporary folder. The writer's error text
    // becomes the failure message.
    void writeSample(const QList<std::pair<QString, QString>>& jobs = StoredJobs)
    {
        QString error;
        QVERIFY2(jet::writeDatabase(m_dir.filePath(DatabaseFileName), { typesTable(), metiers(jobs), codeOnisep(), options2de(), decimaux() }, &error),
            qPrintable(error));
    }

private slots:
    // The folder must be valid and current before writing, because later tests open the file by
    // its relative name.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_previousDir = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        writeSample();
    }
    void cleanupTestCase() { QDir::setCurrent(m_previousDir); }
    // QTest runs this after every test function. Every Connection and every in-memory file copy
    // must therefore be released by the end of each test, including the tests that hold several of
    // them.
    void cleanup()
    {
        QCOMPARE(Connection::openCount(), 0);
        QCOMPARE(Connection::filesInMemory(), 0);
    }

    // Walks the recordset in step with the written rows. Doubles and Long columns are compared
    // through number(), so the test does not depend on which type value() returns for them. Adding
    // 1.0 to both sides keeps qFuzzyCompare usable near zero: 0 against 0 becomes 1.0 against 1.0.
    // Every other column must compare equal as a QVariant, dates and memos included.
    void valuesComeBackAsWritten()
    {
        Connection c;
        Recordset rs(c, QStringLiteral("Types"));
        const jet::Table t = typesTable();
        QVERIFY(LongMemo.toUtf8().size() > 16384); // more than libmdb's default bind size
        QCOMPARE(rs.recordCount(), t.rows.size());
        // eof is checked at the start of each row, so a recordset with too few rows fails with a
        // clear message before any field is read.
        for (int r = 0; r < t.rows.size(); ++r, rs.moveNext()) {
            QVERIFY(!rs.eof());
            for (int k = 0; k < t.columns.size(); ++k) {
                const QString name = t.columns[k].name;
                QVariant expected = t.rows[r][k];
                if (t.columns[k].type == ColumnType::Boolean)
                    expected = expected.toBool(); // a Boolean is never Null
                const QVariant got = rs.value(name);
                const QString where = QStringLiteral("row %1, %2").arg(r).arg(name);
                // Null-ness is checked twice: once through value(), then through isNull(), and the
                // two must agree.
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

    // A Null text reads as a null QString through both text() and value(). In row 2, an empty text
    // is not Null, a Null number reads as 0.0 through number(), and the Null Boolean is not Null
    // and reads as false.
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

    // Under fr_FR, printf-style formatting writes a comma. The snprintf check proves the locale
    // really took effect before any number is read. The values must then match exactly, so
    // number() must not depend on the C locale's decimal separator.
    void numbersUnderAFrenchLocale()
    {
        // The result is copied, because the string setlocale returns can be overwritten by the
        // next setlocale call.
        const QByteArray previous = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "fr_FR.UTF-8"))
            QSKIP("no fr_FR.UTF-8 locale here (localedef missing)");
        // Sixteen bytes hold "1,5" and its terminator.
        char printed[16];
        std::snprintf(printed, sizeof printed, "%.1f", 1.5);
        QCOMPARE(QByteArray(printed), QByteArray("1,5")); // the trap is armed
        Connection c;
        Recordset rs(c, QStringLiteral("Types"));
        // An exact comparison with no fuzz, because any parse that stops at the comma would give a
        // different value.
        QCOMPARE(rs.number(QStringLiteral("Réel")), 1.5);
        QCOMPARE(rs.number(QStringLiteral("Prix")), 12.3456);
        rs.moveNext();
        QCOMPARE(rs.number(QStringLiteral("Réel")), -0.25);
        QCOMPARE(rs.number(QStringLiteral("Prix")), -1234567.89);
        std::setlocale(LC_ALL, previous.constData());
    }

    // A Decimal reads as its digits (as mdb-export prints them, whatever the locale) and as the number
    // it holds, which orders and finds rows as a number does.
    void decimalsReadAsDigitsAndNumbers()
    {
        // The copy keeps the old locale name alive across the next setlocale call.
        const QByteArray previous = std::setlocale(LC_ALL, nullptr);
        // The result is not checked. Without this locale the test still runs under the previous
        // one.
        std::setlocale(LC_ALL, "fr_FR.UTF-8"); // where there is one: a comma would be the trap
        Connection c;
        Recordset rs(c, QStringLiteral("Décimaux"));
        // Decimals always read as text with a point and two decimals: 10 becomes "10.00" and -2.5
        // becomes "-2.50".
        QCOMPARE(column(rs, QStringLiteral("Montant")),
            QStringList({ u"10.00"_qs, u"-2.50"_qs, u"<Null>"_qs, u"9.00"_qs, u"0.01"_qs, u"0.00"_qs, u"-123456.78"_qs }));
        QList<double> numbers;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            numbers.append(rs.number(QStringLiteral("Montant")));
        // The Null amount, "sans", reads as 0 through number().
        QCOMPARE(numbers, QList<double>({ 10, -2.5, 0, 9, 0.01, 0, -123456.78 }));
        // The locale is restored here because nothing after this point depends on it.
        std::setlocale(LC_ALL, previous.constData());
        // moveFirst followed by two moveNext calls stands on row 2, the Null amount "sans".
        rs.moveFirst();
        rs.moveNext();
        rs.moveNext();
        QVERIFY(rs.isNull(QStringLiteral("Montant")));
        QVERIFY(rs.value(QStringLiteral("Montant")).isNull());
        // Null comes first, then numeric order: -123456.78, -2.5, 0, 0.01, 9, 10. Comparing the
        // digits as text would give a different order.
        auto ordered = Recordset::ordered(c, QStringLiteral("Décimaux"), QStringLiteral("Montant"));
        QCOMPARE(column(*ordered, QStringLiteral("Nom")),
            QStringList({ u"sans"_qs, u"grand"_qs, u"moins deux"_qs, u"zéro"_qs, u"minuscule"_qs, u"neuf"_qs, u"dix"_qs }));
        // The integer 9 finds the Decimal stored as 9.00.
        auto found = Recordset::where(c, QStringLiteral("Décimaux"), QStringLiteral("Montant"), 9);
        QCOMPARE(column(*found, QStringLiteral("Nom")), QStringList { u"neuf"_qs });
    }

    // The lowercase table name still opens Metiers. Field names also match without regard to case,
    // including É against é.
    void fieldNamesIgnoreCase()
    {
        Connection c;
        Recordset rs(c, QStringLiteral("metiers"));
        QCOMPARE(rs.text(QStringLiteral("INTITULE")), QStringLiteral("éclairagiste"));
        QCOMPARE(rs.text(QStringLiteral("numéro KIOSQUE")), QStringLiteral("3"));
        QCOMPARE(rs.text(QStringLiteral("NUMÉRO KIOSQUE")), QStringLiteral("3"));
        QCOMPARE(rs.text(QStringLiteral("Niveau1")), QStringLiteral(" V "));
    }

    // Names are found again by where their characters lie: names made afresh for every read (more
    // of them than the recordset keeps), of other spellings, and one name object reused on every
    // row all find their own field.
    void fieldNamesMadeAfreshOrReused()
    {
        // Every name lookup is compared with one made from a literal, on every row. That includes
        // the Null title row, whose text reads as empty.
        Connection c;
        Recordset rs(c, QStringLiteral("Metiers"));
        const QString kiosque = QStringLiteral("Numéro kiosque");
        QStringList titles, kiosques;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            // Ten lookups per row alternate between two spellings. Each is built from a new
            // QString, so a lookup cannot reuse an object it saw before.
            for (int i = 0; i < 10; ++i) {
                const QString title = QString::fromLatin1(i % 2 ? "INTITULE" : "Intitule"); // a new text each time
                QCOMPARE(rs.text(title), rs.text(QStringLiteral("Intitule")));
                // arg() builds "Niveau1" as a new string on every pass.
                QCOMPARE(rs.text(QString::fromUtf8("Niveau%1").arg(1)), QStringLiteral(" V "));
            }
            titles.append(rs.isNull(u"Intitule"_qs) ? QStringLiteral("<Null>") : rs.text(u"Intitule"_qs));
            kiosques.append(rs.text(kiosque));
        }
        // A Null kiosque is expected as a null QString, the same value text() returns for Null.
        QStringList expectedTitles, expectedKiosques;
        for (const auto& job : StoredJobs) {
            expectedTitles.append(job.first.isNull() ? QStringLiteral("<Null>") : job.first);
            expectedKiosques.append(job.second);
        }
        QCOMPARE(titles, expectedTitles);
        QCOMPARE(kiosques, expectedKiosques);

        // Names over characters the caller owns, written over with another name of the same length.
        rs.moveFirst();
        // fromRawData gives a QString that views the array without copying it. Rewriting the array
        // therefore changes what raw and the second view read.
        char16_t spelled[] = u"Intitule";
        const QString raw = QString::fromRawData(reinterpret_cast<const QChar*>(spelled), 8);
        QCOMPARE(rs.text(raw), StoredJobs[0].first);
        // "NIVEAU1 " is followed by a 7-character view, so the trailing space falls outside the
        // name.
        std::copy_n(u"NIVEAU1 ", 8, spelled);
        QCOMPARE(rs.text(QString::fromRawData(reinterpret_cast<const QChar*>(spelled), 7)), QStringLiteral(" V "));
        // Same name, other case: it must still find Intitule.
        std::copy_n(u"INTITULE", 8, spelled);
        QCOMPARE(rs.text(raw), StoredJobs[0].first);
        // The same raw object, which found a field before, now spells "kiosque?" and must fail
        // rather than return the field it found earlier.
        std::copy_n(u"kiosque?", 8, spelled);
        QCOMPARE(failureNumber([&] { rs.text(raw); }), int(FieldNotFound));
    }

    // A recordset opened by table name must give rows in write order, including the Null title.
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

    // The field is named in lowercase. Null comes first, and case and accents are ignored at the
    // first level. For example, Ébéniste comes before éclairagiste (b before c), éclairagiste
    // before ECRIVAIN (l before r), and électricien before Eleveur (c before v).
    void orderedByText()
    {
        Connection c;
        auto rs = Recordset::ordered(c, QStringLiteral("Metiers"), QStringLiteral("intitule"));
        QCOMPARE(column(*rs, QStringLiteral("Intitule")),
            QStringList({ QStringLiteral("<Null>"), QStringLiteral("abeille"), QStringLiteral("Ébéniste"),
                QStringLiteral("éclairagiste"), QStringLiteral("ECRIVAIN"), QStringLiteral("électricien"),
                QStringLiteral("Eleveur"), QStringLiteral("L'électricien d'usine"), QStringLiteral("Zoologiste") }));
    }

    // The order is numeric, not textual: 10 comes after 2, and Null comes first in both orders.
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

    // Matching is case-insensitive, but accents count: "Ebeniste" does not find Ébéniste. Text
    // that looks like a query condition is matched literally and finds nothing.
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
    // Moves to row 2 before searching. The return value, eof after a miss, and the current row
    // after a hit are each checked against the expected StoredJobs entry.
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

    // A text value matches regardless of case, including É against é. An integer matches a Long
    // column. A value that matches nothing gives a recordset already at eof.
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

    // An unknown number, a Null label and a quoted condition all yield a null QString.
    void libelleKiosque_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("title");
        QTest::newRow("known") << QStringLiteral("8") << QStringLiteral("Électricité, électronique et informatique");
        QTest::newRow("no row") << QStringLiteral("17") << QString();
        QTest::newRow("Null title") << QStringLiteral("9") << QString();
        QTest::newRow("quote") << QStringLiteral("1' OR '1'='1") << QString();
    }
    // After each lookup, whether it found a label or not, no connection stays open. The second
    // call checks that a miss leaves the next lookup working.
    void libelleKiosque()
    {
        QFETCH(QString, numero);
        QFETCH(QString, title);
        QCOMPARE(LibelleKiosque(numero), title);
        QCOMPARE(Connection::openCount(), 0);
        QCOMPARE(LibelleKiosque(QStringLiteral("1")), QStringLiteral("Agriculture, nature et animaux"));
        QCOMPARE(Connection::openCount(), 0);
    }

    // The relative source keeps the name as given. The working-directory source prefixes the
    // current path. Both connections stay open at once and read the same rows.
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

    // FermerBase resets both pointers. Once it has run, no file copy remains, so the connection
    // opened after the rewrite must read the new rows, not a kept copy.
    void screenPairOpenedTwiceReadsAfresh()
    {
        // On a file of its own: the file is rewritten between the two openings.
        QTemporaryDir dir;
        const DossierCourant folder(dir.path());
        QVERIFY(jet::writeDatabase(DatabaseFileName, { metiers(StoredJobs) }));
        auto connection = std::make_unique<Connection>();
        auto recordset = std::make_unique<Recordset>(*connection, QStringLiteral("Metiers"));
        QCOMPARE(recordset->recordCount(), StoredJobs.size());
        FermerBase(recordset, connection);
        QVERIFY(!recordset && !connection);
        QCOMPARE(Connection::openCount(), 0);
        QCOMPARE(Connection::filesInMemory(), 0);

        QVERIFY(jet::writeDatabase(DatabaseFileName, { metiers({ { QStringLiteral("Apiculteur"), QStringLiteral("1") } }) }));
        connection = std::make_unique<Connection>();
        recordset = std::make_unique<Recordset>(*connection, QStringLiteral("Metiers"));
        QCOMPARE(column(*recordset, QStringLiteral("Intitule")), QStringList { QStringLiteral("Apiculteur") });
        // Closing again lets the cleanup check find no open connection.
        FermerBase(recordset, connection);
    }

    // A screen's connection and the kiosque lookup's share one copy of the file; a file replaced
    // meanwhile is read afresh, and the older copy lives as long as a connection or a recordset
    // that reads it.
    void connectionsShareOneCopyOfAFile()
    {
        {
            // Two data sources naming one file share one copy. The lookup's own connection reuses
            // that copy, so the count stays at 1.
            Connection list(DataSource::Relative);
            Connection lookup(DataSource::WorkingDirectory);
            QCOMPARE(Connection::filesInMemory(), 1);
            QCOMPARE(LibelleKiosque(QStringLiteral("8")), QStringLiteral("Électricité, électronique et informatique"));
            QCOMPARE(Connection::filesInMemory(), 1);
        }
        QCOMPARE(Connection::filesInMemory(), 0);

        QTemporaryDir dir;
        const DossierCourant folder(dir.path());
        // before holds a copy of the "Avant" file. The rewrite that follows makes after load a
        // second copy, which gives the count of 2.
        QVERIFY(jet::writeDatabase(DatabaseFileName, { metiers({ { QStringLiteral("Avant"), QStringLiteral("1") } }) }));
        Connection before;
        QVERIFY(jet::writeDatabase(DatabaseFileName, { metiers({ { QStringLiteral("Après"), QStringLiteral("1") } }) }));
        Connection after;
        QCOMPARE(Connection::filesInMemory(), 2);
        Recordset old(before, QStringLiteral("Metiers"));
        Recordset fresh(after, QStringLiteral("Metiers"));
        QCOMPARE(column(old, QStringLiteral("Intitule")), QStringList { QStringLiteral("Avant") });
        QCOMPARE(column(fresh, QStringLiteral("Intitule")), QStringList { QStringLiteral("Après") });
        // Closing before keeps its copy, because old still reads it. Closing old drops the count
        // to 1. Closing after keeps the count at 1 while fresh reads the file. Closing fresh
        // releases the last copy.
        before.close();
        QCOMPARE(column(old, QStringLiteral("Intitule")), QStringList { QStringLiteral("Avant") });
        QCOMPARE(Connection::filesInMemory(), 2);
        old.close();
        QCOMPARE(Connection::filesInMemory(), 1);
        after.close();
        QCOMPARE(Connection::filesInMemory(), 1);
        fresh.close();
        QCOMPARE(Connection::filesInMemory(), 0);
    }

    // Each failure, in a folder of its own: what is there, what the program does, the number and
    // description it gets. The database file is never changed.
    void failures_data()
    {
        // setUp prepares the folder and returns a reason to skip, or an empty string. act must
        // throw a Failure with the given number and description.
        QTest::addColumn<SetUp>("setUp");
        QTest::addColumn<Step>("act");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        // sample writes only Metiers and Code Onisep. Its write result is not checked.
        const SetUp nothing = [] { return QString(); };
        const SetUp sample = [] {
            jet::writeDatabase(DatabaseFileName, { metiers(StoredJobs), codeOnisep() });
            return QString();
        };
        // Builds a Connection and destroys it at once.
        const Step connect = [] { Connection c; };
        const QString damaged = QStringLiteral("Le fichier « BASEORVIK.MDB » est endommagé ou n'est pas une base de données reconnue.");
        const QString cannotOpen = QStringLiteral("Impossible d'ouvrir le fichier « BASEORVIK.MDB » : il est peut-être utilisé ou protégé en lecture.");
        QTest::newRow("no file") << nothing << connect << 3024 << QStringLiteral("Le fichier « BASEORVIK.MDB » est introuvable.");
        // "%1" is replaced in failures() by the current path, because the lookup names the file by
        // its absolute path.
        QTest::newRow("no file, kiosque lookup") << nothing << Step([] { LibelleKiosque(QStringLiteral("1")); }) << 3024
                                                 << QStringLiteral("Le fichier « %1/BASEORVIK.MDB » est introuvable.");
        QTest::newRow("not a database") << SetUp([] {
            // 8192 bytes of 'x' where a database is expected.
            writeFile(DatabaseFileName, QByteArray(8192, 'x'));
            return QString();
        }) << connect << 3343 << damaged;
        QTest::newRow("empty file") << SetUp([] {
            writeFile(DatabaseFileName, QByteArray());
            return QString();
        }) << connect << 3343 << damaged;
        // The name exists but is a directory, not a file.
        QTest::newRow("a folder named like the file") << SetUp([] {
            QDir().mkdir(DatabaseFileName);
            return QString();
        }) << connect << 3051 << cannotOpen;
        QTest::newRow("no file descriptor left") << sample << Step(connectWithoutFreeDescriptor) << 3051 << cannotOpen;
        // A Permissions() value with no bits removes all access. If the probe can still open the
        // file, the case is skipped with the returned reason.
        QTest::newRow("no read permission") << SetUp([=] {
            sample();
            QFile::setPermissions(DatabaseFileName, QFileDevice::Permissions());
            QFile probe(DatabaseFileName);
            return probe.open(QIODevice::ReadOnly)
                ? QStringLiteral("a superuser reads the file all the same; 'no file descriptor left' covers a file that cannot be opened")
                : QString();
        }) << connect << 3051 << cannotOpen;
        // 2 << 30 is 2147483648, so the file is 2147487744 bytes. Its size is over the 1 MiB
        // limit, so no digest is taken.
        QTest::newRow("larger than 2 GB") << SetUp([] {
            QFile huge(DatabaseFileName);
            huge.open(QIODevice::WriteOnly);
            huge.resize((qint64(2) << 30) + 4096); // sparse: nothing written
            return QString();
        }) << connect << 3183
                                          << QStringLiteral("Le fichier « BASEORVIK.MDB » dépasse 2 Go, la taille la plus grande d'une base Access : "
                                                            "ce n'est pas une base de données que ce programme sait lire.");
        // "Metier" is singular and does not match the Metiers table.
        QTest::newRow("unknown table") << sample << Step([] {
            Connection c;
            Recordset(c, QStringLiteral("Metier"));
        }) << 3078 << QStringLiteral("La table « Metier » est introuvable dans la base de données.");
        // "Intitulé" with an accent does not find "Intitule": accents count in field names.
        QTest::newRow("unknown field") << sample << Step([] {
            Connection c;
            Recordset(c, QStringLiteral("Metiers")).text(QStringLiteral("Intitulé"));
        }) << 3265 << QStringLiteral("Le champ « Intitulé » est introuvable dans la table « Metiers ».");
        QTest::newRow("ordered by an unknown field") << sample << Step([] {
            Connection c;
            Recordset::ordered(c, QStringLiteral("Metiers"), QStringLiteral("Rang"));
        }) << 3265 << QStringLiteral("Le champ « Rang » est introuvable dans la table « Metiers ».");
        // After the loop the recordset stands past the last row, so reading a field has no current
        // record.
        QTest::newRow("field read past the end") << sample << Step([] {
            Connection c;
            Recordset rs(c, QStringLiteral("Metiers"));
            while (!rs.eof())
                rs.moveNext();
            rs.text(QStringLiteral("Intitule"));
        }) << 3021 << QStringLiteral("Aucun enregistrement en cours (fin de la table « Metiers »).");
        QTest::newRow("closed recordset") << sample << Step([] {
            Connection c;
            Recordset rs(c, QStringLiteral("Metiers"));
            rs.close();
            rs.moveFirst();
        }) << 3704 << QStringLiteral("Opération impossible : l'objet est fermé.");
        QTest::newRow("closed connection") << sample << Step([] {
            Connection c;
            c.close();
            Recordset(c, QStringLiteral("Metiers"));
        }) << 3704 << QStringLiteral("Opération impossible : l'objet est fermé.");
    }
    // Each case runs in a new temporary folder, so files planted by one case never reach another.
    void failures()
    {
        QFETCH(SetUp, setUp);
        QFETCH(Step, act);
        QFETCH(int, number);
        QFETCH(QString, description);
        QTemporaryDir dir;
        const DossierCourant folder(dir.path());
        // Before skipping, restores owner read and write, just as the normal path does at its end.
        if (const QString skip = setUp(); !skip.isEmpty()) {
            QFile::setPermissions(DatabaseFileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QSKIP(qPrintable(skip));
        }
        const QFileInfo file(DatabaseFileName);
        // A digest is taken only for a regular file under 1 MiB. A folder, a missing file or the
        // sparse 2 GB file leaves before empty, and no comparison is made.
        const QByteArray before = file.isFile() && file.size() < (qint64(1) << 20) ? digest(DatabaseFileName) : QByteArray();
        // A step that returns normally reaches QFAIL. Only a Failure is caught and checked.
        try {
            act();
            QFAIL("no failure");
        } catch (const Failure& f) {
            QCOMPARE(f.number, number);
            QCOMPARE(f.description, description.contains(QStringLiteral("%1")) ? description.arg(QDir::currentPath()) : description);
        }
        if (!before.isEmpty())
            QCOMPARE(digest(DatabaseFileName), before); // only ever read
        // Restored for every case, including the one that removed all permissions.
        QFile::setPermissions(DatabaseFileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // A failed open or read must not leave a connection counted.
        QCOMPARE(Connection::openCount(), 0);
    }

    // Files that Access itself wrote (test fixtures of unrelated npm packages, fetched by
    // scripts/test.sh into the build tree) read as mdb-export reads them, table by table. Two of
    // them keep deleted rows with their bytes in their system tables; one has a moved row, which
    // mdb-export lists where it now lives and the reader where it stood, so its rows are compared
    // in any order.
    void accessFilesReadAsMdbExportReadsThem_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("sameOrder");
        QTest::addColumn<int>("rows");
        QTest::newRow("fruit.mdb of mdb 0.1.0") << QStringLiteral("fruit.mdb") << true << 84;
        QTest::newRow("test.mdb of database-js-adodb 1.1.3") << QStringLiteral("database-js-adodb.mdb") << true << 51;
        QTest::newRow("node-adodb.mdb of node-adodb 2.0.3") << QStringLiteral("node-adodb.mdb") << false << 3;
    }
    // The fixture folder comes from ORVIK_ACCESS_FIXTURES. A ".why" file beside a missing fixture
    // gives the reason for skipping. The fixture is copied under the database's fixed name, so a
    // default Connection opens it from the current folder.
    void accessFilesReadAsMdbExportReadsThem()
    {
        QFETCH(QString, file);
        QFETCH(bool, sameOrder);
        QFETCH(int, rows);
        const QString fixture = qEnvironmentVariable("ORVIK_ACCESS_FIXTURES") + u'/' + file;
        if (!QFile::exists(fixture)) {
            QFile why(fixture + QStringLiteral(".why"));
            const QString reason = why.open(QIODevice::ReadOnly) ? QString::fromUtf8(why.readAll()).trimmed()
                                                                  : QStringLiteral("scripts/test.sh did not fetch it");
            QSKIP(qPrintable(QStringLiteral("no Access file to compare with (%1): %2").arg(fixture, reason)));
        }
        if (QStandardPaths::findExecutable(QStringLiteral("mdb-export")).isEmpty())
            QSKIP("mdbtools is not installed");
        QTemporaryDir dir;
        QVERIFY(QFile::copy(fixture, dir.filePath(DatabaseFileName)));
        const QString path = dir.filePath(DatabaseFileName);
        const DossierCourant folder(dir.path());
        // The output is split into lines, one table name per line. tableNames() must list the same
        // names in the same order.
        const QStringList tables = run(QStringLiteral("mdb-tables"), { QStringLiteral("-1"), path }).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(!tables.isEmpty());
        Connection c;
        QCOMPARE(c.tableNames(), tables);
        int read = 0;
        for (const QString& table : tables) {
            QStringList exported = run(QStringLiteral("mdb-export"), { path, table }).split(u'\n', Qt::SkipEmptyParts);
            Recordset rs(c, table);
            QVERIFY(!exported.isEmpty());
            // mdb-export's header line gives the field names. csvLine reads these fields, in this
            // order, for each row.
            const QStringList fields = exported.first().split(u',');
            QStringList lines { fields.join(u',') };
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                lines.append(csvLine(rs, fields));
            // The header stays first. Only the data lines are sorted, on both sides.
            if (!sameOrder) {
                std::sort(lines.begin() + 1, lines.end());
                std::sort(exported.begin() + 1, exported.end());
            }
            QCOMPARE(lines, exported);
            // Rows are summed over all tables and compared with the expected total for the file.
            read += rs.recordCount();
        }
        QCOMPARE(read, rows);
    }

};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestDatabase)
#include "test_database.moc"
