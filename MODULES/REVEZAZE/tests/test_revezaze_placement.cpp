// Where Revezaze's five charts open: in the middle of the screen from their first showing, and
// whole, on screens of several sizes down to 800 by 600.
#include "application.h"
#include "fakeplatform.h"
#include "frmchart.h"
#include "placement.h"
#include "revezaze1.h"

#include <QScreen>
#include <QTest>
#include <memory>

using namespace orvik;

class TestRevezazePlacement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void chartsInTheMiddle_data()
    {
        QTest::addColumn<int>("numero");
        for (int i = 0; i < revezaze::NbRevezazeammes; ++i)
            QTest::addRow("%d", i) << i;
    }
    void chartsInTheMiddle()
    {
        QFETCH(int, numero);
        FakePlatform platform;
        std::unique_ptr<QWidget> chart(new revezaze::FrmChart(platform, numero));
        const QString faults = testing::openingFaults(chart.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
        // Whole on the screen, title bar and borders included, even on the smallest screen.
        const QWidget* w = chart.get();
        QVERIFY2(w->screen()->availableGeometry().contains(w->frameGeometry()),
            qPrintable(QStringLiteral("%1x%2").arg(w->frameGeometry().width()).arg(w->frameGeometry().height())));
    }
};

QTEST_MAIN(TestRevezazePlacement)
#include "test_revezaze_placement.moc"
