// The reader against mdbtools' own mdb-export (an independent reading of the same file): the
// sample database the build writes, and files written here with every column type, Decimals of
// several precisions and scales, memos of every length, rows over many pages and rows stored as
// Access leaves them after edits. Every value of every row must read as mdb-export prints it. Then
// the rows that Access's edits leave, and row flags set by hand: which rows are read, in which
// order; and Decimals read as the digits and the numbers they hold.
#include "everytype.h"
#include "jetwriter.h"
#include "mdbreader.h"
#include "testhelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>

using namespace orvik;
using jet::ColumnType;
using jet::RowForm;

namespace {

const QChar RowEnd = QChar(0x1e); // mdb-export's row delimiter here: texts hold line breaks

// mdb-export's rows of a table (header first), in the C locale, dates as ISO dates.
QStringList exported(const QString& path, const QString& table)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    const QString format = QStringLiteral("%Y-%m-%d %H:%M:%S");
    p.start(QStringLiteral("mdb-export"), { QStringLiteral("-R"), QString(RowEnd), QStringLiteral("-D"), format,
                                              QStringLiteral("-T"), format, path, table });
    if (!p.waitForFinished(60000))
        return { QStringLiteral("<mdb-export did not finish>") };
    return QString::fromUtf8(p.readAllStandardOutput()).split(RowEnd, Qt::SkipEmptyParts);
}

QStringList tablesOf(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("mdb-tables"), { QStringLiteral("-1"), path });
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// A value as mdb-export prints it: texts quoted (quotes doubled, an empty text as nothing), Null
// as nothing, Booleans 1 and 0, currency with four decimals, doubles with 16 significant digits.
QString printed(const jet::StoredTable& t, const jet::StoredTable::Row& row, int field)
{
    const QVariant v = t.value(row, field);
    if (v.isNull())
        return QString();
    switch (t.type(field)) {
    case jet::TypeText: case jet::TypeMemo: {
        const QString s = v.toString();
        return s.isEmpty() ? QString() : u'"' + QString(s).replace(u'"', QStringLiteral("\"\"")) + u'"';
    }
    case jet::TypeBool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case jet::TypeByte: case jet::TypeInt: case jet::TypeLong: return QString::number(v.toInt());
    case jet::TypeMoney: return QString::number(v.toDouble(), 'f', 4);
    case jet::TypeDouble: return QString::number(v.toDouble(), 'g', 16);
    case jet::TypeDateTime: return u'"' + v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'"';
    case jet::TypeNumeric: return t.text(row, field);
    default: return QStringLiteral("<type %1>").arg(t.type(field));
    }
}

jet::Table everyType()
{
    jet::Table t { QStringLiteral("Types"), testing::everyColumnType(), {} };
    t.rows = {
        { QStringLiteral("Chef d'équipe « bâtiment » \"quai\""), QStringLiteral("Deux lignes.\r\nLa seconde."), -32768,
            2147483647, 255, 1.5, 12.3456, true, QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10)) },
        { QVariant(), QString(QStringLiteral("Ä")).repeated(3000), 0, -1, 0, -0.25, -1234567.89, false,
            QDateTime(QDate(1950, 6, 1), QTime(6, 0)) },
        { QStringLiteral(""), QStringLiteral(""), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
            QVariant() },
        { QStringLiteral("Œ"), QStringLiteral("ab"), 7, 0, 1, 1e-9, 0.0001, true, QDateTime(QDate(2000, 1, 1), QTime(23, 59, 59)) },
        { QStringLiteral("Ā mêlé d'Œ, 汉字 et ASCII"), QStringLiteral("Ā ").repeated(40), 1, 2, 3, 123456789.123456789,
            12345678.9012, false, QDateTime(QDate(2030, 12, 31), QTime(0, 0, 1)) },
    };
    return t;
}

// Memos inline, on one long-value row and on chains of them; titles of every length up to the
// column's size; rows over many pages.
jet::Table manyRows(int count)
{
    jet::Table t { QStringLiteral("Beaucoup de lignes"),
        { { QStringLiteral("N"), ColumnType::Long }, { QStringLiteral("Titre"), ColumnType::Text, 255 },
            { QStringLiteral("Note"), ColumnType::Memo }, { QStringLiteral("Code"), ColumnType::Text, 10 } },
        {} };
    for (int i = 0; i < count; ++i) {
        const QVariant note = i % 7 == 0 ? QVariant()
            : i % 300 == 1              ? QVariant(QStringLiteral("Chaîne longue n° %1 ; ").arg(i).repeated(900))
            : i % 10 == 2               ? QVariant(QStringLiteral("moyen %1 ").arg(i).repeated(60))
                                        : QVariant(QStringLiteral("court %1").arg(i));
        t.rows.append({ i, QStringLiteral("Métier n° %1 ").arg(i).leftJustified(i % 256, u'x', true), note,
            i % 5 == 0 ? QVariant() : QVariant(QStringLiteral(" C%1 ").arg(i % 40)) });
    }
    return t;
}

// A file of some 36 MB (a file this large is read into memory another way): 240 rows, each with a
// memo of 150,000 characters over a chain of long-value rows (mdb-export prints no more than
// 200,000 bytes of a value).
jet::Table largeMemos()
{
    jet::Table t { QStringLiteral("Grands"), { { QStringLiteral("N"), ColumnType::Long }, { QStringLiteral("Texte"), ColumnType::Memo } }, {} };
    for (int i = 0; i < 240; ++i)
        t.rows.append({ i, QStringLiteral("Ligne %1 d'un très long texte. ").arg(i, 3).repeated(150000 / 32) });
    return t;
}

// The same rows as Access leaves them after edits: some deleted, some moved, an old page left out.
jet::Table edited()
{
    jet::Table t = manyRows(900);
    t.name = QStringLiteral("Modifiée");
    for (int i = 0; i < t.rows.size(); ++i)
        t.forms.append(i % 4 == 1 ? RowForm::Deleted : i % 9 == 3 ? RowForm::Moved : RowForm::Plain);
    t.leftOver = t.rows.mid(10, 50);
    return t;
}

// Decimal columns of several precisions and scales: what is written, and what reads back (the
// scale's digits after the point, at least one digit before it, "-" when negative).
struct DecimalColumn {
    int precision;
    int scale;
    QStringList written;
    QStringList read;
};

const QList<DecimalColumn> DecimalColumns {
    { 18, 0, { u"1"_qs, u"0"_qs, u"-1"_qs, u"123456789012345678"_qs, u"-999999999999999999"_qs },
        { u"1"_qs, u"0"_qs, u"-1"_qs, u"123456789012345678"_qs, u"-999999999999999999"_qs } },
    { 5, 2, { u"0.05"_qs, u"-123.45"_qs, u"0"_qs, u"1.5"_qs, u"2.500"_qs }, { u"0.05"_qs, u"-123.45"_qs, u"0.00"_qs, u"1.50"_qs, u"2.50"_qs } },
    // Values beyond 32, 64 and 80 bits: each of the four words in its place.
    { 28, 0, { u"9999999999999999999999999999"_qs, u"-4294967296"_qs, u"18446744073709551616"_qs, u"4294967295"_qs,
                 u"1208925819614629174706176"_qs },
        { u"9999999999999999999999999999"_qs, u"-4294967296"_qs, u"18446744073709551616"_qs, u"4294967295"_qs,
            u"1208925819614629174706176"_qs } },
    { 28, 28, { u"0.0000000000000000000000000001"_qs, u"-0.5"_qs, u".25"_qs, u"-0"_qs, u"0.9999999999999999999999999999"_qs },
        { u"0.0000000000000000000000000001"_qs, u"-0.5000000000000000000000000000"_qs, u"0.2500000000000000000000000000"_qs,
            u"0.0000000000000000000000000000"_qs, u"0.9999999999999999999999999999"_qs } },
    { 10, 4, { u"-0.0001"_qs, u"123456.7890"_qs, u"+3"_qs, u"0012.50"_qs, u"999999.9999"_qs },
        { u"-0.0001"_qs, u"123456.7890"_qs, u"3.0000"_qs, u"12.5000"_qs, u"999999.9999"_qs } },
};

// A table of those columns, a row for each of their values, and a row of Nulls.
jet::Table decimals()
{
    jet::Table t { QStringLiteral("Décimaux"), {}, {} };
    for (const DecimalColumn& c : DecimalColumns)
        t.columns.append({ QStringLiteral("D%1_%2").arg(c.precision).arg(c.scale), ColumnType::Decimal, 0, c.precision, c.scale });
    for (int r = 0; r <= DecimalColumns.first().written.size(); ++r) {
        QList<QVariant> row;
        for (const DecimalColumn& c : DecimalColumns)
            row.append(r < c.written.size() ? QVariant(c.written[r]) : QVariant());
        t.rows.append(row);
    }
    return t;
}

// A table whose columns changed after its rows were written, as Access leaves it: a text and a
// long integer deleted (still in the rows, counted by the definition among its variable-length
// columns), then a text and a long integer added (in no row, beyond the rows' null mask: the rows
// hold eight columns). Read, the deleted columns are gone and the added ones are Null.
jet::Table changedColumns()
{
    jet::Table t { QStringLiteral("Colonnes changées"),
        { { QStringLiteral("N"), ColumnType::Long }, { QStringLiteral("Titre"), ColumnType::Text, 40 },
            { QStringLiteral("Ancien"), ColumnType::Text, 40 }, { QStringLiteral("Prix"), ColumnType::Currency },
            { QStringLiteral("Vieux"), ColumnType::Long }, { QStringLiteral("C1"), ColumnType::Text, 10 },
            { QStringLiteral("C2"), ColumnType::Text, 10 }, { QStringLiteral("C3"), ColumnType::Text, 10 },
            { QStringLiteral("Ajout"), ColumnType::Text, 20 }, { QStringLiteral("Note"), ColumnType::Long } },
        {} };
    for (int i = 0; i < 40; ++i)
        t.rows.append({ i, QStringLiteral("Titre %1").arg(i), QStringLiteral("supprimé %1").arg(i), 2.5 * i, -i,
            i % 3 ? QVariant(QStringLiteral("a%1").arg(i)) : QVariant(), QStringLiteral("b"), QStringLiteral("c%1").arg(i % 4),
            QVariant(), QVariant() });
    t.deletedColumns = { 2, 4 };
    t.addedColumns = 2;
    return t;
}

// A table of titles (and a kiosque number beside each), one row per title.
jet::Table titled(const QStringList& titles, const QString& name = QStringLiteral("Metiers"))
{
    jet::Table t { name, { { QStringLiteral("Intitule"), ColumnType::Text, 255 }, { QStringLiteral("Numéro kiosque"), ColumnType::Text, 10 } }, {} };
    for (int i = 0; i < titles.size(); ++i)
        t.rows.append({ titles[i], QString::number(i % 18 + 1) });
    return t;
}

// The titles of table Metiers in the file, in the order the reader reads them.
QStringList titlesIn(const QString& path)
{
    const jet::StoredTable t = jet::MdbReader::open(path)->table(QStringLiteral("Metiers"));
    QStringList titles;
    for (int r = 0; r < t.rowCount(); ++r)
        titles.append(t.text(t.row(r), 0));
    return titles;
}

} // namespace

Q_DECLARE_METATYPE(QList<jet::Table>)
Q_DECLARE_METATYPE(QList<RowForm>)

class TestJetReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("mdb-export")).isEmpty())
            QSKIP("mdbtools is not installed");
    }

    void readsAsMdbExportReadsIt_data()
    {
        QTest::addColumn<QString>("sample"); // a file of the build, or "" to write `tables`
        QTest::addColumn<QList<jet::Table>>("tables");
        QTest::addColumn<bool>("sameOrder"); // false where moved rows make mdb-export's order differ
        QTest::newRow("the sample database") << qEnvironmentVariable("ORVIK_PROGRAMS_DIR") + QStringLiteral("/BASEORVIK.MDB")
                                             << QList<jet::Table>() << true;
        QTest::newRow("every column type") << QString() << QList<jet::Table> { everyType() } << true;
        QTest::newRow("Decimals of several precisions and scales") << QString() << QList<jet::Table> { decimals() } << true;
        QTest::newRow("3000 rows, memos of every length") << QString() << QList<jet::Table> { manyRows(3000) } << true;
        QTest::newRow("a file over 32 MB") << QString() << QList<jet::Table> { largeMemos() } << true;
        // mdb-export reads a moved row where it now lives, the reader where it stood.
        QTest::newRow("rows deleted and moved the Access way") << QString() << QList<jet::Table> { edited() } << false;
        QTest::newRow("columns deleted and added after the rows") << QString() << QList<jet::Table> { changedColumns() } << true;
    }
    void readsAsMdbExportReadsIt()
    {
        QFETCH(QString, sample);
        QFETCH(QList<jet::Table>, tables);
        QFETCH(bool, sameOrder);
        QTemporaryDir dir;
        QString path = sample;
        if (path.isEmpty()) {
            path = dir.filePath(QStringLiteral("lu.mdb"));
            QString error;
            QVERIFY2(jet::writeDatabase(path, tables, &error), qPrintable(error));
            if (QTest::currentDataTag() == QByteArray("a file over 32 MB"))
                QVERIFY(QFile(path).size() > (qint64(32) << 20));
        }
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const auto file = jet::MdbReader::open(path);
        const QStringList names = tablesOf(path);
        QCOMPARE(file->tableNames(), names);
        int values = 0;
        for (const QString& name : names) {
            QStringList expected = exported(path, name);
            QVERIFY(!expected.isEmpty());
            const jet::StoredTable t = file->table(name);
            QStringList read { t.fields().join(u',') };
            for (int r = 0; r < t.rowCount(); ++r) {
                const jet::StoredTable::Row row = t.row(r);
                QStringList cells;
                for (int k = 0; k < t.fields().size(); ++k, ++values)
                    cells.append(printed(t, row, k));
                read.append(cells.join(u','));
            }
            if (!sameOrder) {
                std::sort(read.begin() + 1, read.end());
                std::sort(expected.begin() + 1, expected.end());
            }
            QCOMPARE(read.size(), expected.size());
            for (int r = 0; r < read.size(); ++r)
                QCOMPARE(read[r], expected[r]);
        }
        QVERIFY(values > 0);
    }

    // Rows stored as Access leaves them after edits, in files the writer makes: deleted rows are not
    // read, a moved row is read once, in its own place, and an old page that the usage map leaves
    // out is not read at all.
    void accessStyleRows_data()
    {
        QTest::addColumn<QList<RowForm>>("forms");
        QTest::addColumn<QStringList>("leftOver");
        QTest::addColumn<QStringList>("expected");
        using F = RowForm;
        QTest::newRow("deleted rows") << QList<F> { F::Plain, F::Deleted, F::Plain, F::Deleted, F::Deleted, F::Plain } << QStringList()
                                      << QStringList { u"A"_qs, u"C"_qs, u"F"_qs };
        QTest::newRow("first rows of the page deleted") << QList<F> { F::Deleted, F::Deleted, F::Plain, F::Plain } << QStringList()
                                                        << QStringList { u"C"_qs, u"D"_qs };
        QTest::newRow("every row deleted") << QList<F> { F::Deleted, F::Deleted } << QStringList() << QStringList();
        QTest::newRow("moved rows") << QList<F> { F::Plain, F::Moved, F::Plain, F::Moved } << QStringList()
                                    << QStringList { u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs };
        QTest::newRow("moved and deleted rows") << QList<F> { F::Moved, F::Deleted, F::Plain, F::Deleted, F::Moved } << QStringList()
                                                << QStringList { u"A"_qs, u"C"_qs, u"E"_qs };
        QTest::newRow("old page out of the usage map") << QList<F> { F::Plain, F::Plain } << QStringList { u"X"_qs, u"Y"_qs, u"Z"_qs }
                                                       << QStringList { u"A"_qs, u"B"_qs };
        // Some 700 rows over several pages: every third deleted, every seventh moved, old pages too.
        QList<F> many;
        QStringList kept;
        for (int i = 0; i < 700; ++i) {
            many.append(i % 3 == 1 ? F::Deleted : i % 7 == 2 ? F::Moved : F::Plain);
            if (i % 3 != 1)
                kept.append(QStringLiteral("Métier %1").arg(i));
        }
        QTest::newRow("rows over several pages") << many << QStringList(300, u"Ancien"_qs) << kept;
    }
    void accessStyleRows()
    {
        QFETCH(QList<RowForm>, forms);
        QFETCH(QStringList, leftOver);
        QFETCH(QStringList, expected);
        QStringList titles;
        for (int i = 0; i < forms.size(); ++i)
            titles.append(forms.size() > 26 ? QStringLiteral("Métier %1").arg(i) : QString(QChar(u'A' + i)));
        jet::Table table = titled(titles);
        table.forms = forms;
        table.leftOver = titled(leftOver).rows;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lu.mdb"));
        QString error;
        QVERIFY2(jet::writeDatabase(path, { table, titled({ u"Autre"_qs }, u"Autre table"_qs) }, &error), qPrintable(error));
        if (forms.first() == RowForm::Deleted) { // the file is what the case says: Access's 0xD000
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            bool found = false;
            for (qsizetype p = 3; p < bytes.size() / 4096 && !found; ++p)
                found = bytes[p * 4096] == 0x01 && qFromLittleEndian<quint16>(bytes.constData() + p * 4096 + 14) == 0xd000;
            QVERIFY(found);
        }
        QCOMPARE(titlesIn(path), expected);
    }

    // A row flagged deleted alone (0x8000, the mark Access gives a moved row's new place) is not read
    // as a row of its own, nor is a row deleted the Access way (both flags) that keeps its bytes, as
    // Access leaves them in its system tables; a row flagged moved (0x4000) is read where its
    // pointer leads. All are made here by altering the row offsets of a written file, and the
    // table's row count as Access counts a deleted row out.
    void deletedAndMovedRows_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("deleted B") << 0x8000 << QStringList { u"A"_qs, u"C"_qs, u"D"_qs, u"E"_qs };
        QTest::newRow("B deleted the Access way, its bytes kept") << 0xc000 << QStringList { u"A"_qs, u"C"_qs, u"D"_qs, u"E"_qs };
        QTest::newRow("B moved to E") << 0x4000 << QStringList { u"A"_qs, u"E"_qs, u"C"_qs, u"D"_qs, u"E"_qs };
    }
    void deletedAndMovedRows()
    {
        QFETCH(int, flag);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lu.mdb"));
        QVERIFY(jet::writeDatabase(path, { titled({ u"A"_qs, u"B"_qs, u"C"_qs, u"D"_qs, u"E"_qs }) }));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // The one user table: its definition page (type 2, not the catalog's), then its data page.
        constexpr int CatalogPage = 2;
        using jet::PageSize;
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
        char* rowCount = bytes.data() + definition * PageSize + 16;
        if (flag & 0x8000)
            qToLittleEndian<quint32>(qFromLittleEndian<quint32>(rowCount) - 1, rowCount);
        QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
        file.close();

        QCOMPARE(titlesIn(path), expected);
    }

    // A table whose columns changed after its rows were written: the deleted ones are not read,
    // the others keep their values, the added ones are Null.
    void columnsChangedAfterTheRows()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lu.mdb"));
        QString error;
        QVERIFY2(jet::writeDatabase(path, { changedColumns() }, &error), qPrintable(error));
        const jet::StoredTable t = jet::MdbReader::open(path)->table(QStringLiteral("Colonnes changées"));
        QCOMPARE(t.fields(), (QStringList { u"N"_qs, u"Titre"_qs, u"Prix"_qs, u"C1"_qs, u"C2"_qs, u"C3"_qs, u"Ajout"_qs, u"Note"_qs }));
        QCOMPARE(t.rowCount(), 40);
        const jet::StoredTable::Row row = t.row(5);
        QCOMPARE(t.value(row, 0).toInt(), 5);
        QCOMPARE(t.text(row, 1), u"Titre 5"_qs);
        QCOMPARE(t.value(row, 2).toDouble(), 12.5);
        QCOMPARE(t.text(row, 3), u"a5"_qs);
        QCOMPARE(t.text(row, 5), u"c1"_qs);
        QVERIFY(t.value(row, 6).isNull());
        QVERIFY(t.value(row, 7).isNull());
    }

    // Decimals read as the digits they hold, and as the nearest number; Null as Null.
    void decimalsReadAsWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lu.mdb"));
        QString error;
        QVERIFY2(jet::writeDatabase(path, { decimals() }, &error), qPrintable(error));
        const jet::StoredTable t = jet::MdbReader::open(path)->table(QStringLiteral("Décimaux"));
        QCOMPARE(t.rowCount(), DecimalColumns.first().written.size() + 1);
        for (int k = 0; k < DecimalColumns.size(); ++k) {
            const DecimalColumn& c = DecimalColumns[k];
            QCOMPARE(t.type(k), int(jet::TypeNumeric));
            for (int r = 0; r < c.written.size(); ++r) {
                const jet::StoredTable::Row row = t.row(r);
                QCOMPARE(t.text(row, k), c.read[r]);
                QVERIFY(!t.isNull(row, k));
                QCOMPARE(t.value(row, k).metaType().id(), int(QMetaType::Double));
                QCOMPARE(t.value(row, k).toDouble(), c.written[r].toDouble());
            }
            const jet::StoredTable::Row nulls = t.row(c.written.size());
            QVERIFY(t.isNull(nulls, k));
            QVERIFY(t.value(nulls, k).isNull());
            QCOMPARE(t.text(nulls, k), QString());
        }
    }

    // A value read twice, and the values of other rows read in between, come back the same: texts
    // handed out share blocks that the texts decoded after them never change.
    void textsKeepTheirValue()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lu.mdb"));
        const jet::Table written = manyRows(2000);
        QVERIFY(jet::writeDatabase(path, { written }));
        const auto file = jet::MdbReader::open(path);
        jet::StoredTable t = file->table(written.name);
        QStringList titles, notes;
        for (int r = 0; r < t.rowCount(); ++r) {
            const jet::StoredTable::Row row = t.row(r);
            titles.append(t.text(row, 1));
            notes.append(t.value(row, 2).toString());
        }
        // A copy of the table decodes into blocks of its own, even while the original goes on decoding.
        const jet::StoredTable copy = t;
        const int last = t.rowCount() - 1;
        QStringList again, copied;
        for (int r = 0; r <= last; ++r) {
            again.append(t.text(t.row(r), 1));
            copied.append(copy.text(copy.row(last - r), 1));
            titles[r].append(u'!'); // changing a text handed out leaves the others as they were
        }
        for (int r = 0; r <= last; ++r) {
            QCOMPARE(again[r], written.rows[r][1].toString());
            QCOMPARE(copied[r], written.rows[last - r][1].toString());
        }
        for (int r = 0; r < t.rowCount(); ++r) {
            QCOMPARE(titles[r], written.rows[r][1].toString() + u'!');
            QCOMPARE(notes[r], written.rows[r][2].toString());
            // Ended by a zero character, as Qt's own texts are (utf16() hands them to C functions as they are).
            QCOMPARE(notes[r].utf16()[notes[r].size()], u'\0');
        }
    }
};

QTEST_GUILESS_MAIN(TestJetReader)
#include "test_jetreader.moc"
