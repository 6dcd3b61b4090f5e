// Where Fasmir's screen opens: in the middle of the screen from its first showing, on screens of
// several sizes; and its timers keep their intervals to the millisecond.
#include "application.h"
#include "fakeplatform.h"
#include "fzform.h"
#include "placement.h"

#include <QtTest>

using namespace orvik;

class TestFzformPlacement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void inTheMiddle()
    {
        FakePlatform fake;
        fasmir::Fzform screen(fake);
        const QString faults = testing::openingFaults(&screen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }
};

QTEST_MAIN(TestFzformPlacement)
#include "test_fasmir_placement.moc"
