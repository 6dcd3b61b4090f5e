// The writer's files, judged by mdbtools' own command-line tools (an independent reader), and
// the text form of a table.
#include "jetwriter.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace orvik::jet;

namespace {

// Starts the tool and waits up to a minute. On timeout it returns a marker text instead of output,
// so a comparison fails with a readable message rather than the test hanging, and *exitCode is
// left untouched. Only standard output is read, decoded as UTF-8, and standard error is dropped.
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

// Quotes a cell the way mdb-export quotes text: the whole value in double quotes, each inner quote
// doubled, so a"b becomes "a""b". The copy is needed because replace() works in place and s is
// const.
QString csvQuoted(const QString& s) { return u'"' + QString(s).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

// Two text columns whose rows cover accented Latin-1 text, characters beyond Latin-1, a Null, an
// empty text, and embedded commas and quotes.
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
    // One column of each of nine types; rows start empty and are filled below.
    Table t { QStringLiteral("Beaucoup de lignes"),
        { { QStringLiteral("N"), ColumnType::Long }, { QStringLiteral("Titre"), ColumnType::Text, 255 },
            { QStringLiteral("Note"), ColumnType::Memo }, { QStringLiteral("Prix"), ColumnType::Currency },
            { QStringLiteral("Réel"), ColumnType::Double }, { QStringLiteral("Quand"), ColumnType::DateTime },
            { QStringLiteral("Oui"), ColumnType::Boolean }, { QStringLiteral("Petit"), ColumnType::Byte },
            { QStringLiteral("Moyen"), ColumnType::Integer } },
        {} };
    for (int i = 0; i < count; ++i) {
        // The note length depends on i. When i % 500 == 1 (checked first), "Chaîne longue 1 ; " is
        // 18 characters, so repeated 900 times it gives 16200 characters. When i % 20 == 2, "moyen
        // 2 " repeated 60 times gives 480. Otherwise it is a few characters.
        const QString note = i % 500 == 1 ? QStringLiteral("Chaîne longue %1 ; ").arg(i).repeated(900)
            : i % 20 == 2                 ? QStringLiteral("moyen %1 ").arg(i).repeated(60)
                                          : QStringLiteral("court %1").arg(i);
        // Every seventh row (i = 0, 7, …, including i = 1001, which would otherwise get a long
        // note) has a Null memo. Petit stays in 0..255 through i % 256. For 3000 rows, Moyen runs
        // from -16000 to -13001, inside the Integer range.
        t.rows.append({ i, QStringLiteral("Métier n° %1").arg(i), i % 7 == 0 ? QVariant() : QVariant(note), i * 0.25 - 100,
            i * 1.5, QDateTime(QDate(2000, 1, 1).addDays(i), QTime(i % 24, i % 60, 0)), i % 3 == 0, i % 256, i - 16000 });
    }
    return t;
}

// Builds the line mdb-export should print for a row exported with -T "%Y-%m-%d %H:%M:%S". Whole
// numbers are bare, texts and dates are quoted, a Null memo is empty, currency has 4 decimals, a
// double has up to 10 significant digits, and a boolean is 1 or 0. For i = 3 this gives 3,"Métier
// n° 3","court 3",-99.2500,4.5,"2000-01-04 03:03:00",1,3,-15997.
QString expectedCsvLine(const QList<QVariant>& r)
{
    QStringList cells { QString::number(r[0].toInt()), csvQuoted(r[1].toString()),
        r[2].isNull() ? QString() : csvQuoted(r[2].toString()), QString::number(r[3].toDouble(), 'f', 4),
        QString::number(r[4].toDouble(), 'g', 10), csvQuoted(r[5].toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
        r[6].toBool() ? QStringLiteral("1") : QStringLiteral("0"), QString::number(r[7].toInt()), QString::number(r[8].toInt()) };
    return cells.join(u',');
}

// 200 columns with long names, zero-padded to three digits ("Colonne 007 …"), so the table
// definition cannot fit one page. Even columns are Integer and odd ones are Text of size 5. The
// single row starts empty and gets one value per column.
Table wide()
{
    Table t { QStringLiteral("Définition sur plusieurs pages"), {}, { {} } };
    for (int i = 0; i < 200; ++i) {
        t.columns.append({ QStringLiteral("Colonne %1 au nom long, très long, vraiment très long").arg(i, 3, 10, QLatin1Char('0')),
            i % 2 ? ColumnType::Text : ColumnType::Integer, 5 });
        // Odd columns get the number as text, even ones as an int, so the last two cells are the
        // int 198 and the text "199".
        t.rows[0].append(i % 2 ? QVariant(QString::number(i)) : QVariant(i));
    }
    return t;
}

} // namespace

// m_dir is shared by every test and every data row. Its files are reused across rows and removed
// with the directory at the end.
class TestJetWriter : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // The presence of mdb-export is taken as a sign that mdbtools is installed. Without it, every
    // test here is skipped.
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("mdb-export")).isEmpty())
            QSKIP("mdbtools is not installed");
    }

    // Three tables go into one file: small with odd texts, 3000 rows with memos of several sizes,
    // and a definition spread over pages. Each is then read back with mdb-tables, mdb-schema,
    // mdb-count and mdb-export.
    void mdbtoolsReadWhatWasWritten()
    {
        const QString path = m_dir.filePath(QStringLiteral("judged.mdb"));
        const Table many = manyRows(3000);
        QString error;
        QVERIFY2(writeDatabase(path, { kiosques(), many, wide() }, &error), qPrintable(error));

        // "-1" prints one name per line. The expected order is the order of the tables handed to
        // writeDatabase.
        QCOMPARE(run(QStringLiteral("mdb-tables"), { QStringLiteral("-1"), path }).split(u'\n', Qt::SkipEmptyParts),
            QStringList({ QStringLiteral("Code Onisep"), QStringLiteral("Beaucoup de lignes"), QStringLiteral("Définition sur plusieurs pages") }));

        const QString schema = run(QStringLiteral("mdb-schema"), { path });
        // Each expected line is matched as mdb-schema prints it: the bracketed name, three tabs,
        // then the type, with the size for Text. Column 199 shows that the end of the multi-page
        // definition was read.
        for (const QString& line : { QStringLiteral("CREATE TABLE [Code Onisep]"), QStringLiteral("[Numéro kiosque]\t\t\tText (10)"),
                 QStringLiteral("[Kiosque libellé]\t\t\tText (255)"), QStringLiteral("[N]\t\t\tLong Integer"),
                 QStringLiteral("[Note]\t\t\tMemo/Hyperlink"), QStringLiteral("[Prix]\t\t\tCurrency"), QStringLiteral("[Réel]\t\t\tDouble"),
                 QStringLiteral("[Quand]\t\t\tDateTime"), QStringLiteral("[Oui]\t\t\tBoolean"), QStringLiteral("[Petit]\t\t\tByte"),
                 QStringLiteral("[Moyen]\t\t\tInteger"), QStringLiteral("[Colonne 199 au nom long, très long, vraiment très long]\t\t\tText (5)") })
            QVERIFY2(schema.contains(line), qPrintable(line));

        QCOMPARE(run(QStringLiteral("mdb-count"), { path, QStringLiteral("Beaucoup de lignes") }).trimmed(), QStringLiteral("3000"));
        QCOMPARE(run(QStringLiteral("mdb-count"), { path, QStringLiteral("Code Onisep") }).trimmed(), QStringLiteral("4"));

        // Split without dropping empty parts, so mid(0, 5) is the header plus the four rows. The
        // Null on row "9" leaves nothing after the comma.
        const QStringList kiosqueLines = run(QStringLiteral("mdb-export"), { path, QStringLiteral("Code Onisep") }).split(u'\n');
        QCOMPARE(kiosqueLines.mid(0, 5),
            QStringList({ QStringLiteral("Numéro kiosque,Kiosque libellé"),
                QStringLiteral("\"8\",\"Électricité, électronique et informatique\""),
                QStringLiteral("\"12\",\"Mode, textile et artisanat d'art\""), QStringLiteral("\"9\","),
                QStringLiteral(",\"Ā mixed Œ and \"\"quotes\"\"\"") })); // mdbtools writes an empty text as nothing

        // Every row of the big table, memos several pages long included, in storage order.
        const QString exported = run(QStringLiteral("mdb-export"),
            { QStringLiteral("-T"), QStringLiteral("%Y-%m-%d %H:%M:%S"), path, QStringLiteral("Beaucoup de lignes") });
        // mdb-export prints the header names bare, unquoted.
        QStringList expected { QStringLiteral("N,Titre,Note,Prix,Réel,Quand,Oui,Petit,Moyen") };
        for (const auto& r : many.rows)
            expected.append(expectedCsvLine(r));
        // Dropping empty parts removes the trailing line end. No generated title or memo contains
        // a line break, so each row is exactly one line.
        const QStringList got = exported.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(got.size(), expected.size());
        // Both lines are cut to 200 characters in the message, so a mismatch inside a
        // 16200-character memo stays readable.
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(got[i] == expected[i], qPrintable(QStringLiteral("line %1:\n%2\n%3").arg(i).arg(got[i].left(200), expected[i].left(200))));

        const QStringList wideLines = run(QStringLiteral("mdb-export"), { path, QStringLiteral("Définition sur plusieurs pages") }).split(u'\n');
        // value(1) yields an empty string if the row is missing, so the check fails instead of
        // reading out of range.
        QVERIFY(wideLines.value(1).endsWith(QStringLiteral(",198,\"199\"")));
    }

    // Texts exactly at their column's size are stored whole (one character more is refused below).
    void textAtItsColumnSize_data()
    {
        // Each case gives a column size and a text of exactly that many characters.
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("5 plain characters") << 5 << QStringLiteral("12345");
        // Five characters above Latin-1: the size counts characters, not bytes.
        QTest::newRow("5 characters beyond Latin-1") << 5 << QStringLiteral("ŒœĀāŸ");
        // 255 is the largest size accepted for a text column.
        QTest::newRow("255 characters") << 255 << QStringLiteral("é").repeated(255);
        QTest::newRow("1 character") << 1 << QStringLiteral("x");
    }
    void textAtItsColumnSize()
    {
        QFETCH(int, size);
        QFETCH(QString, text);
        // Each data row writes over the file left by the previous row, so writeDatabase must
        // replace an existing file.
        const QString path = m_dir.filePath(QStringLiteral("exact.mdb"));
        QString error;
        QVERIFY2(writeDatabase(path, { { QStringLiteral("T"), { { QStringLiteral("Titre"), ColumnType::Text, size } }, { { text } } } }, &error),
            qPrintable(error));
        QCOMPARE(run(QStringLiteral("mdb-export"), { path, QStringLiteral("T") }).split(u'\n', Qt::SkipEmptyParts),
            QStringList({ QStringLiteral("Titre"), csvQuoted(text) }));
    }

    // Rows stored as Access leaves them after edits: mdbtools reads the live rows (a moved row where
    // it now lives, after the others) and nothing of the deleted rows or of the old page.
    void accessStyleRows()
    {
        const QString path = m_dir.filePath(QStringLiteral("edited.mdb"));
        Table t { QStringLiteral("T"), { { QStringLiteral("Titre"), ColumnType::Text, 20 } },
            { { QStringLiteral("A") }, { QStringLiteral("B") }, { QStringLiteral("C") }, { QStringLiteral("D") }, { QStringLiteral("E") } } };
        // One form per row. Export should show A, then D, then C: B and E are deleted, and the
        // moved C is read from its new place after the plain rows.
        t.forms = { RowForm::Plain, RowForm::Deleted, RowForm::Moved, RowForm::Plain, RowForm::Deleted };
        // Rows of the old page must not appear in the export at all.
        t.leftOver = { { QStringLiteral("ancien 1") }, { QStringLiteral("ancien 2") } };
        QString error;
        QVERIFY2(writeDatabase(path, { t }, &error), qPrintable(error));
        QCOMPARE(run(QStringLiteral("mdb-export"), { path, QStringLiteral("T") }).split(u'\n', Qt::SkipEmptyParts),
            QStringList({ QStringLiteral("Titre"), QStringLiteral("\"A\""), QStringLiteral("\"D\""), QStringLiteral("\"C\"") }));

        // The offsets as Access writes them: a deleted row has both flags and no bytes, a moved row
        // keeps a 4-byte pointer to its new place, which carries the deleted flag.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        // Little-endian readers at absolute file offsets.
        const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); };
        const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); };
        QList<int> pages; // the table's data pages: its definition is page 3
        // Pages are 4096 bytes. The test counts a page as one of this table's data pages when its
        // first byte is 0x01 and the 32-bit value at +4 names the definition page 3.
        for (int p = 4; p < b.size() / 4096; ++p)
            if (b[p * 4096] == 0x01 && u32(p * 4096 + 4) == 3)
                pages.append(p);
        // Found in file order, so pages[0] holds the rows, pages[1] the moved row and pages[2] the
        // old page.
        QCOMPARE(pages.size(), 3); // rows, moved rows, old page
        const qsizetype first = qsizetype(pages[0]) * 4096;
        // The 16-bit row count sits at +12, and the row offset table follows at +14, two bytes a
        // row.
        QCOMPARE(u16(first + 12), 5);
        QList<int> flags, lengths;
        // In each offset, the top three bits (0xe000) are flags and the low 13 bits (0x1fff) the
        // position. Rows are packed from the page end down, so a row ends where the previous row
        // starts, and row 0 ends at 4096. For example, offsets 4090 then 4086 give lengths 6 and
        // 4.
        for (int r = 0; r < 5; ++r) {
            flags.append(u16(first + 14 + 2 * r) & 0xe000);
            lengths.append((r == 0 ? 4096 : u16(first + 12 + 2 * r) & 0x1fff) - (u16(first + 14 + 2 * r) & 0x1fff));
        }
        // The expected flags are 0 for plain rows, 0xc000 for deleted ones and 0x4000 for the
        // moved one.
        QCOMPARE(flags, QList<int>({ 0, 0xc000, 0x4000, 0, 0xc000 }));
        QCOMPARE(lengths[1], 0);
        QCOMPARE(lengths[2], 4);
        QCOMPARE(lengths[4], 0);
        // Reads the 4-byte pointer stored at row 2's position. The bits above the low 8 give the
        // page, and the low 8 give the row on it: 0x00000501 would mean page 5, row 1.
        const quint32 movedTo = u32(first + (u16(first + 14 + 4) & 0x1fff));
        QCOMPARE(int(movedTo >> 8), pages[1]);
        // The pointed-to row's offset entry on the moved-rows page must carry exactly the flag
        // 0x8000.
        QCOMPARE(u16(qsizetype(pages[1]) * 4096 + 14 + 2 * (movedTo & 0xff)) & 0xe000, 0x8000);
        // Page 1, row 0: the free-page map, a bitmap from its first page, lists the old page alone.
        const int mapStart = u16(4096 + 14) & 0x1fff;
        const qsizetype map = 4096 + mapStart;
        // A first byte of 0 marks the map as a bitmap. The 32-bit value at +1 is the page its
        // first bit stands for, and bits start at +5. If that value were 0, bit 6 of the first
        // byte would mean page 6 is free.
        QCOMPARE(int(b[map]), 0);
        QList<int> free;
        for (int i = 0; i < (4096 - mapStart - 5) * 8; ++i)
            if (b[map + 5 + i / 8] & (1 << (i % 8)))
                free.append(int(u32(map + 1)) + i);
        // The old page must be the only free page.
        QCOMPARE(free, QList<int> { pages[2] });
    }

    void refusesWhatItCannotStore_data()
    {
        // Each case pairs a table with the exact message writeDatabase must report.
        QTest::addColumn<Table>("table");
        QTest::addColumn<QString>("error");
        const Column title { QStringLiteral("Titre"), ColumnType::Text, 5 };
        const QString tooLong = QStringLiteral("T, enregistrement 1 : Titre : texte trop long (5 caractères au plus)");
        const QString outsideBmp = QStringLiteral("T, enregistrement 1 : %1 : caractère que la base ne sait pas relire (hors du plan multilingue de base)");
        QTest::newRow("text too long") << Table { QStringLiteral("T"), { title }, { { QStringLiteral("123456") } } } << tooLong;
        QTest::newRow("text one over 255") << Table { QStringLiteral("T"), { { QStringLiteral("Long"), ColumnType::Text, 255 } },
            { { QStringLiteral("é").repeated(256) } } } << QStringLiteral("T, enregistrement 1 : Long : texte trop long (255 caractères au plus)");
        // 256 is one above the largest Byte value.
        QTest::newRow("byte out of range") << Table { QStringLiteral("T"), { { QStringLiteral("B"), ColumnType::Byte } }, { { 256 } } }
                                           << QStringLiteral("T, enregistrement 1 : B : nombre entier hors limites");
        // 40000 is above the largest 16-bit signed value, 32767.
        QTest::newRow("integer out of range") << Table { QStringLiteral("T"), { { QStringLiteral("I"), ColumnType::Integer } }, { { 40000 } } }
                                              << QStringLiteral("T, enregistrement 1 : I : nombre entier hors limites");
        QTest::newRow("value count") << Table { QStringLiteral("T"), { title }, { { QStringLiteral("a"), QStringLiteral("b") } } }
                                     << QStringLiteral("T, enregistrement 1 : nombre de valeurs incorrect");
        QTest::newRow("no column") << Table { QStringLiteral("T"), {}, {} } << QStringLiteral("T : de 1 à 255 colonnes");
        QTest::newRow("text size 0") << Table { QStringLiteral("T"), { { QStringLiteral("X"), ColumnType::Text, 0 } }, {} }
                                     << QStringLiteral("T.X : longueur de texte de 1 à 255");
        // "Titre" and "titre" are refused as the same name, so names are compared without case.
        QTest::newRow("same column twice") << Table { QStringLiteral("T"), { title, { QStringLiteral("titre"), ColumnType::Memo } }, {} }
                                           << QStringLiteral("T : colonne en double « titre »");
        // A table named like the catalog is reported as a duplicate table.
        QTest::newRow("catalog name") << Table { QStringLiteral("MSysObjects"), { title }, {} } << QStringLiteral("table en double : « MSysObjects »");
        // 20 columns of 255 characters make 5100 characters, more than the 4096 bytes of a page
        // even at one byte per character.
        Table big { QStringLiteral("T"), {}, { {} } };
        for (int i = 0; i < 20; ++i) {
            big.columns.append({ QStringLiteral("C%1").arg(i), ColumnType::Text, 255 });
            big.rows[0].append(QStringLiteral("Œ").repeated(255));
        }
        QTest::newRow("row larger than a page") << big << QStringLiteral("T, enregistrement 1 : enregistrement trop grand pour une page");
        // Readers take the text for UCS-2: a character outside the BMP would come back as "??".
        QTest::newRow("emoji in a text") << Table { QStringLiteral("T"), { title }, { { QStringLiteral("a\U0001F600") } } }
                                         << outsideBmp.arg(QStringLiteral("Titre"));
        QTest::newRow("emoji in a memo") << Table { QStringLiteral("T"), { { QStringLiteral("M"), ColumnType::Memo } },
            { { QStringLiteral("Un long mémo qui finit mal ").repeated(10) + QStringLiteral("\U0001F600 et la suite") } } }
                                         << outsideBmp.arg(QStringLiteral("M"));
        // A lone surrogate gets the same message as a character outside the BMP.
        QTest::newRow("lone surrogate") << Table { QStringLiteral("T"), { title }, { { QString(QChar(0xd800)) } } }
                                        << outsideBmp.arg(QStringLiteral("Titre"));
        // Two rows but one form.
        Table forms { QStringLiteral("T"), { title }, { { QStringLiteral("a") }, { QStringLiteral("b") } } };
        forms.forms = { RowForm::Deleted };
        QTest::newRow("a form for some rows only") << forms << QStringLiteral("T : une forme par enregistrement");
        // A row to a page: more pages than one usage map row covers (a file of some 135 MB).
        Table huge { QStringLiteral("T"), {}, { {} } };
        for (int i = 0; i < 8; ++i) {
            huge.columns.append({ QStringLiteral("C%1").arg(i), ColumnType::Text, 255 });
            huge.rows[0].append(QStringLiteral("Œ").repeated(240));
        }
        // Replaces the single row with 33000 copies of it.
        huge.rows = QList<QList<QVariant>>(33000, huge.rows[0]);
        QTest::newRow("table too large for its usage map") << huge << QStringLiteral("T : table trop grande pour sa table d'occupation");
        // Precision 5 with scale 2 allows three digits before the point: 1234.5 has four, and
        // 1.234 has three decimals where two are allowed. The size 0 is not used by a Decimal.
        const Column amount { QStringLiteral("M"), ColumnType::Decimal, 0, 5, 2 };
        const QString decimalOut = QStringLiteral("T, enregistrement 1 : M : nombre décimal hors limites (5 chiffres, dont 2 après la virgule)");
        QTest::newRow("decimal with more digits than its precision") << Table { QStringLiteral("T"), { amount }, { { u"1234.5"_qs } } } << decimalOut;
        QTest::newRow("decimal with more decimals than its scale") << Table { QStringLiteral("T"), { amount }, { { u"1.234"_qs } } } << decimalOut;
        // A double this small is refused as invalid, not as out of range.
        QTest::newRow("decimal written with an exponent") << Table { QStringLiteral("T"), { amount }, { { 1e-9 } } }
                                                        << QStringLiteral("T, enregistrement 1 : M : nombre décimal invalide");
        // Column checks fail even with no rows: 29 is above the largest precision, 28.
        QTest::newRow("decimal of 29 digits") << Table { QStringLiteral("T"), { { QStringLiteral("M"), ColumnType::Decimal, 0, 29, 0 } }, {} }
                                              << QStringLiteral("T.M : précision de 1 à 28, échelle de 0 à la précision");
        QTest::newRow("decimal scale above its precision") << Table { QStringLiteral("T"), { { QStringLiteral("M"), ColumnType::Decimal, 0, 4, 5 } }, {} }
                                                           << QStringLiteral("T.M : précision de 1 à 28, échelle de 0 à la précision");
        // Rows of the old page are checked like live rows but numbered on their own, as "ancien
        // enregistrement 1".
        Table old { QStringLiteral("T"), { title }, {} };
        old.leftOver = { { QStringLiteral("123456") } };
        QTest::newRow("old row too long") << old << QStringLiteral("T, ancien enregistrement 1 : Titre : texte trop long (5 caractères au plus)");
    }
    // A refused write must report the exact message. It must leave no file when none existed, and
    // leave an existing file byte for byte unchanged.
    void refusesWhatItCannotStore()
    {
        QFETCH(Table, table);
        QFETCH(QString, error);
        const QString path = m_dir.filePath(QStringLiteral("refused.mdb"));
        // Removes any file from the previous data row, so the first check starts with no file.
        QFile::remove(path);
        QString got;
        QVERIFY(!writeDatabase(path, { table }, &got));
        QCOMPARE(got, error);
        QVERIFY(!QFile::exists(path));

        // A file already there is left as it was.
        QVERIFY(writeDatabase(path, { kiosques() }, &got));
        // Keeps the bytes of a good file to compare after the refused write.
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        const QByteArray before = earlier.readAll();
        earlier.close();
        // Cleared so the comparison below sees only this call's message.
        got.clear();
        QVERIFY(!writeDatabase(path, { table }, &got));
        QCOMPARE(got, error);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), before);
    }

    // Covers a leading BOM, a comment line, CRLF and LF line ends mixed, column names containing
    // spaces, records separated by blank lines, and "Field: value" lines.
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
        // Six columns; the first keeps its space and its size of 10.
        QCOMPARE(t.columns.size(), 6);
        QCOMPARE(t.columns[0].name, QStringLiteral("Numéro kiosque"));
        QCOMPARE(t.columns[0].size, 10);
        QCOMPARE(t.columns[1].type, ColumnType::Memo);
        // The two blank lines between records produce no empty record in between.
        QCOMPARE(t.rows.size(), 2);
        const QList<QVariant>& r = t.rows[0];
        QCOMPARE(r[0].toString(), QStringLiteral("1"));
        QCOMPARE(r[1].toString(), QStringLiteral(" deux blancs: puis\tune tab\\\n"));
        QCOMPARE(r[2].toInt(), -12);
        QCOMPARE(r[3].toDouble(), 12.5);
        QCOMPARE(r[4].toBool(), true);
        QCOMPARE(r[5].toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(8, 30)));
        const QList<QVariant>& s = t.rows[1];
        // The first field is absent from the second record, so it reads as Null.
        QVERIFY(s[0].isNull()); // missing: Null
        QVERIFY(!s[1].isNull()); // "Field:" alone: empty text
        QCOMPARE(s[1].toString(), QString());
        // A date without a time reads as midnight.
        QCOMPARE(s[5].toDateTime(), QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
    }

    void refusesBadText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        const QString head = QStringLiteral("@table T\n@column A text 5\n@column N long\n@column B boolean\n\n");
        QTest::newRow("unknown field") << head + QStringLiteral("Z: 1\n") << QStringLiteral("ligne 6 : champ inconnu « Z »");
        QTest::newRow("field twice") << head + QStringLiteral("A: 1\nA: 2\n") << QStringLiteral("ligne 7 : champ « A » donné deux fois");
        // A decimal comma is not a valid long.
        QTest::newRow("not a number") << head + QStringLiteral("N: 1,5\n") << QStringLiteral("ligne 6 : valeur invalide pour « N »");
        // "oui" is refused, while "true" was accepted above.
        QTest::newRow("not a boolean") << head + QStringLiteral("B: oui\n") << QStringLiteral("ligne 6 : valeur invalide pour « B »");
        // \q is not one of the accepted escapes.
        QTest::newRow("bad escape") << head + QStringLiteral("A: a\\q\n") << QStringLiteral("ligne 6 : valeur invalide pour « A »");
        QTest::newRow("no colon") << head + QStringLiteral("A 1\n") << QStringLiteral("ligne 6 : « Champ: valeur » attendu");
        // An unknown type is reported as a bad column line.
        QTest::newRow("unknown type") << QStringLiteral("@table T\n@column A string\n") << QStringLiteral("ligne 2 : colonne : nom puis type attendus");
        // Text needs a size, and memo refuses one; both get the same message.
        QTest::newRow("text without size") << QStringLiteral("@table T\n@column A text\n")
                                           << QStringLiteral("ligne 2 : une taille de 1 à 255, pour le type text seulement");
        QTest::newRow("size on a memo") << QStringLiteral("@table T\n@column A memo 10\n")
                                        << QStringLiteral("ligne 2 : une taille de 1 à 255, pour le type text seulement");
        QTest::newRow("no table") << QStringLiteral("@column A memo\n") << QStringLiteral("ligne 1 : @column avant @table ou après les enregistrements");
        QTest::newRow("bad date") << QStringLiteral("@table T\n@column D datetime\n\nD: 2024-02-30\n") << QStringLiteral("ligne 4 : valeur invalide pour « D »");
    }
    void refusesBadText()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        Table t;
        QString got;
        // Only the return value and the message are checked; the table's contents after a failure
        // are not.
        QVERIFY(!parseTableText(text, &t, &got));
        QCOMPARE(got, error);
    }
};

// The generated main runs the private slots in declaration order. The .moc include after it is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestJetWriter)
#include "test_jetwriter.moc"
