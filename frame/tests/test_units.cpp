#include "application.h"
#include "pictures.h"
#include "units.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestUnits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { orvik::initialiseSuite(); }

    void colours_data()
    {
        QTest::addColumn<quint32>("bbggrr");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("red") << 0x0000FFu << QColor(255, 0, 0);
        QTest::newRow("blue") << 0xFF0000u << QColor(0, 0, 255);
        QTest::newRow("purple 800080") << 0x800080u << QColor(128, 0, 128);
        QTest::newRow("orange 0040C0") << 0x0040C0u << QColor(192, 64, 0);
    }
    void colours()
    {
        QFETCH(quint32, bbggrr);
        QFETCH(QColor, expected);
        QCOMPARE(orvik::bgr(bbggrr), expected);
    }

    void twips()
    {
        QCOMPARE(orvik::px(15), 1);
        QCOMPARE(orvik::px(9570), 638);
        QCOMPARE(orvik::px(7), 0);
        QCOMPARE(orvik::px(8), 1);
        QCOMPARE(orvik::px(-15), -1);
    }

    // Each font name of the screens is drawn with a font of the same metrics, named as installed:
    // what is asked for is what is drawn, with no search for a substitute.
    void fontsNamedAsInstalled_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("drawnWith");
        QTest::newRow("Arial") << u"Arial"_s << u"Liberation Sans"_s;
        QTest::newRow("MS Sans Serif") << u"MS Sans Serif"_s << u"Liberation Sans"_s;
        QTest::newRow("Times New Roman") << u"Times New Roman"_s << u"Liberation Serif"_s;
    }
    void fontsNamedAsInstalled()
    {
        QFETCH(QString, name);
        QFETCH(QString, drawnWith);
        if (!QFontDatabase::families().contains(drawnWith))
            QSKIP("the Liberation fonts are not installed (scripts/install-deps.sh installs them)");
        const QFont f = orvik::font(name, 9.75, true, true);
        QCOMPARE(f.family(), drawnWith);
        QCOMPARE(QFontInfo(f).family(), drawnWith);
        QCOMPARE(f.pointSizeF(), 9.75);
        QVERIFY(f.bold());
        QVERIFY(f.italic());
    }

    void picturesAreCompiledIn()
    {
        QVERIFY(orvik::hasPicture(QStringLiteral("suite/icone")));
        const QPixmap p = orvik::picture(QStringLiteral("suite/icone"), QSize(30, 30));
        QCOMPARE(p.size(), QSize(30, 30));
        QVERIFY(orvik::picture(QStringLiteral("suite/nothing-here"), QSize(30, 30)).isNull());
    }

    // The pixels drawn at build time are the drawing's, whether kept pixel by pixel (a pictogram
    // with transparent edges, a fine texture) or as runs (the full-screen background), and at the
    // other sizes drawn at build time (the launcher's logo).
    void pixelsDrawnAtBuildTimeMatchTheDrawing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("opaque");
        QTest::newRow("pictogram") << u"kiosque/picto05"_s << QSize(30, 30) << false;
        QTest::newRow("texture") << u"frame/fond_intro"_s << QSize(480, 280) << true;
        QTest::newRow("background") << u"suite/fond"_s << QSize(1800, 1200) << true;
        QTest::newRow("logo at another size") << u"suite/logo"_s << QSize(200, 56) << false;
    }
    void pixelsDrawnAtBuildTimeMatchTheDrawing()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, opaque);
        const QImage pixels = orvik::pictureImage(name, size);
        QCOMPARE(pixels.size(), size);
        QCOMPARE(pixels.format(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);

        QSvgRenderer drawing(orvik::pictureResource(name));
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        drawing.render(&painter);
        painter.end();
        QCOMPARE(pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);

        QCOMPARE(orvik::picture(name, size * 2).size(), size * 2);
        QVERIFY(orvik::pictureImage(name, size * 2).isNull()); // another size is drawn from the SVG
        if (size == drawing.defaultSize()) // without a size: the drawing's own, its pixels drawn at build time
            QCOMPARE(orvik::picture(name).toImage(), pixels);
    }

    // Read a band of rows at a time, the rows are those of the whole picture, and the reading
    // stops at the last row.
    void rowsReadByBands_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("runs") << u"suite/fond"_s << QSize(1800, 1200);
        QTest::newRow("pixel by pixel") << u"frame/fond_intro"_s << QSize(480, 280);
    }
    void rowsReadByBands()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage whole = orvik::pictureImage(name, size);
        orvik::PictureRows rows(name, size);
        QVERIFY(rows.isValid());
        QCOMPARE(rows.size(), size);
        QImage band(size.width(), 7, whole.format());
        int y = 0;
        while (const int read = rows.read(band.height(), band.bits(), band.bytesPerLine())) {
            QVERIFY(read == band.height() || y + read == size.height());
            for (int i = 0; i < read; ++i)
                QVERIFY(std::equal(band.constScanLine(i), band.constScanLine(i) + size.width() * 4, whole.constScanLine(y + i)));
            y += read;
        }
        QCOMPARE(y, size.height());
        QCOMPARE(rows.read(1, band.bits(), band.bytesPerLine()), 0);
        QVERIFY(!orvik::PictureRows(name, size / 2).isValid());
    }

    // A picture asked for without a size comes at the size its drawing declares.
    void pictureAtItsOwnSize()
    {
        QCOMPARE(orvik::picture(u"suite/texture_verte"_s).size(), QSize(256, 256));
        QCOMPARE(orvik::picture(u"suite/texture_verte"_s).size(), QSize(256, 256)); // once known
        QVERIFY(orvik::picture(u"suite/nothing-here"_s).isNull());
    }
};

QTEST_MAIN(TestUnits)
#include "test_units.moc"
