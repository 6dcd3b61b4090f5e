// Where the launcher's windows open: the menu and its three guidance screens in the middle of
// the screen from their first showing, on offscreen screens of several sizes; and which of
// them shows an icon in its title bar.
#include "application.h"
#include "fakeplatform.h"
#include "frmmain.h"
#include "frmmetho.h"
#include "info.h"
#include "placement.h"
#include "plusloin.h"

#include <QTest>
#include <functional>
#include <memory>

using namespace orvik;
using namespace orvik::launcher;

class TestLauncherPlacement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void screensInTheMiddle_data()
    {
        using Make = std::function<QWidget*(Platform&)>;
        QTest::addColumn<Make>("make");
        QTest::newRow("FrmMain") << Make([](Platform& p) { return new FrmMain(p); });
        QTest::newRow("Info") << Make([](Platform&) { return new Info; });
        QTest::newRow("Plusloin") << Make([](Platform&) { return new Plusloin; });
        QTest::newRow("FrmMetho") << Make([](Platform&) { return new FrmMetho; });
    }
    void screensInTheMiddle()
    {
        using Make = std::function<QWidget*(Platform&)>;
        QFETCH(Make, make);
        FakePlatform fake;
        std::unique_ptr<QWidget> screen(make(fake));
        const QString faults = testing::openingFaults(screen.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // The two small guidance screens are tool windows without icon; the menu and the method
    // screen show the suite's icon.
    void titleBarIcons()
    {
        FakePlatform fake;
        auto blank = [](const QWidget& w) {
            const QImage image = w.windowIcon().pixmap(16, 16).toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) != 0)
                        return false;
            return true;
        };
        QVERIFY(blank(Info()));
        QVERIFY(blank(Plusloin()));
        QCOMPARE(FrmMain(fake).windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        QCOMPARE(FrmMetho().windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        QVERIFY(!blank(FrmMetho()));
    }
};

QTEST_MAIN(TestLauncherPlacement)
#include "test_launcher_placement.moc"
