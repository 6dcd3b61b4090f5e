// Where Brisan's screen opens: in the middle of the screen from its first showing, on screens of
// several sizes.
#include "application.h"
#include "fakeplatform.h"
#include "frmbrisan.h"
#include "jobfixture.h"
#include "placement.h"

#include <QtTest>

using namespace orvik;

class TestFrmBrisanPlacement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void inTheMiddle()
    {
        jet::Table table { QStringLiteral("PoBrisan"), { { QStringLiteral("Métier"), jet::ColumnType::Text, 255 } }, {} };
        for (int b = 1; b <= 6; ++b)
            table.columns.append({ QStringLiteral("Dpl%1").arg(b), jet::ColumnType::Text, 255 });
        table.columns.append({ QStringLiteral("BonneReponse"), jet::ColumnType::Text, 10 });
        for (int k = 0; k < 10; ++k)
            table.rows.append({ QStringLiteral("METIER %1").arg(k), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("02") });
        testing::BaseTemporaire base({ table });
        FakePlatform fake;
        brisan::FrmBrisan screen(fake);
        const QString faults = testing::openingFaults(&screen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }
};

QTEST_MAIN(TestFrmBrisanPlacement)
#include "test_brisan_placement.moc"
