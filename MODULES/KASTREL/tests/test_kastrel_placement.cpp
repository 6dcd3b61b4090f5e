// Where Kastrel's screens open, on screens of several sizes down to 800 by 600: in the middle of
// the screen from their first showing, every button, picture and list in reach. The box screen
// reads the sample database the build writes.
#include "application.h"
#include "fakeplatform.h"
#include "frmlistdpl.h"
#include "frmmenu.h"
#include "frmsecteur.h"
#include "jobfixture.h"
#include "kastrel.h"
#include "placement.h"

#include <QFile>
#include <QTest>
#include <functional>
#include <memory>

using namespace orvik;
using namespace orvik::kastrel;

using Fabrique = std::function<QWidget*(Platform&)>;

class TestKastrelPlacement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initialiseSuite();
        m_dossier = qEnvironmentVariable("ORVIK_PROGRAMS_DIR");
        if (m_dossier.isEmpty() || !QFile::exists(m_dossier + QStringLiteral("/BASEORVIK.MDB")))
            QSKIP("no sample database built");
    }

    void ecransEnEntier_data()
    {
        QTest::addColumn<Fabrique>("ecran");
        QTest::newRow("FrmMenu") << Fabrique([](Platform& p) { return new FrmMenu(p, nullptr); });
        QTest::newRow("FrmSecteur") << Fabrique([](Platform& p) { return new FrmSecteur(p); });
        QTest::newRow("FrmListDpl") << Fabrique([](Platform& p) {
            KASTREL::ModeExploration = 2;
            KASTREL::ListeDiplomes.clear();
            return new FrmListDpl(p);
        });
    }
    void ecransEnEntier()
    {
        QFETCH(Fabrique, ecran);
        testing::DossierCourant dossier(m_dossier);
        FakePlatform platform;
        std::unique_ptr<QWidget> w(ecran(platform));
        const QString faults = testing::openingFaults(w.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

private:
    QString m_dossier;
};

QTEST_MAIN(TestKastrelPlacement)
#include "test_kastrel_placement.moc"
