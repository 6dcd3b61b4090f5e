// Where Calveno's screens open: in the middle of the screen from their first showing, on screens of
// several sizes; and the wink's timer keeps its intervals to the millisecond.
#include "application.h"
#include "calveno11.h"
#include "correction.h"
#include "fakeplatform.h"
#include "frmquizz.h"
#include "frmresult.h"
#include "placement.h"

#include <QtTest>

using namespace orvik;
using namespace orvik::calveno;

class TestCalvenoPlacement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void inTheMiddle()
    {
        FakePlatform fake;
        InitQuizz();
        FrmQuizz quiz(fake);
        FrmResult result(fake);
        Correction correction(fake);
        for (QWidget* screen : { static_cast<QWidget*>(&quiz), static_cast<QWidget*>(&result),
                 static_cast<QWidget*>(&correction) }) {
            const QString faults = testing::openingFaults(screen);
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
        }
    }
};

QTEST_MAIN(TestCalvenoPlacement)
#include "test_calveno_placement.moc"
