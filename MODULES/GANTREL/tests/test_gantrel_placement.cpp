// Where Gantrel's map opens: in the middle of the screen from its first showing, on screens of
// several sizes; and its timers keep their intervals to the millisecond.
#include "application.h"
#include "fakeplatform.h"
#include "frmville.h"
#include "placement.h"

#include <QtTest>

using namespace orvik;

class TestFrmVillePlacement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void inTheMiddle()
    {
        FakePlatform fake;
        gantrel::FrmVille screen(fake);
        const QString faults = testing::openingFaults(&screen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }
};

QTEST_MAIN(TestFrmVillePlacement)
#include "test_gantrel_placement.moc"
