// Where Zevova's chart opens: in the middle of the screen from its first showing, and whole, on
// screens of several sizes down to 800 by 600.
#include "application.h"
#include "fakeplatform.h"
#include "frmorga.h"
#include "placement.h"

#include <QScreen>
#include <QTest>

using namespace orvik;

class TestCursusPlacement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void chartInTheMiddle()
    {
        FakePlatform platform;
        cursus::FrmOrga chart(platform);
        const QString faults = testing::openingFaults(&chart);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        // Whole on the screen, title bar and borders included, even on the smallest screen.
        const QWidget* w = &chart;
        QVERIFY2(w->screen()->availableGeometry().contains(w->frameGeometry()),
            qPrintable(QStringLiteral("%1x%2").arg(w->frameGeometry().width()).arg(w->frameGeometry().height())));
    }
};

QTEST_MAIN(TestCursusPlacement)
#include "test_cursus_placement.moc"
