// Where Dorvelle's screen opens: in the middle of the screen from its first showing, on screens of
// several sizes.
#include "application.h"
#include "fakeplatform.h"
#include "frmtest.h"
#include "jobfixture.h"
#include "placement.h"

#include <QtTest>

using namespace orvik;

class TestFrmTestPlacement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void inTheMiddle()
    {
        using T = jet::ColumnType;
        jet::Table table { QStringLiteral("PoDorvelle"),
            { { QStringLiteral("Métier"), T::Text, 255 }, { QStringLiteral("Borne_Haut"), T::Text, 10 },
                { QStringLiteral("Borne_Bas"), T::Text, 10 }, { QStringLiteral("Commentaire"), T::Memo } },
            {} };
        for (int k = 0; k < 28; ++k)
            table.rows.append({ QStringLiteral("METIER %1").arg(k), QStringLiteral("Bac"), QStringLiteral("BEP"), QString() });
        testing::BaseTemporaire base({ table });
        FakePlatform fake;
        dorvelle::FrmTest screen(fake);
        const QString faults = testing::openingFaults(&screen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }
};

QTEST_MAIN(TestFrmTestPlacement)
#include "test_dorvelle_placement.moc"
