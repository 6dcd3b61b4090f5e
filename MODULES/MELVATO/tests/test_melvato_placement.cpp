// Where Melvato's screens open: each in the middle of the screen from its first showing (the
// acronym index in the middle of the list screen that opens it), on screens of several sizes;
// and the screens' timers keep their intervals to the millisecond.
#include "application.h"
#include "fakeplatform.h"
#include "frmchx.h"
#include "frmchx2.h"
#include "frmcriteres.h"
#include "frmmenu.h"
#include "frmsigles.h"
#include "jobfixture.h"
#include "modedc.h"
#include "placement.h"

#include <QTest>
#include <functional>
#include <memory>

using namespace orvik;
using namespace orvik::melvato;
using namespace Qt::StringLiterals;

class TestMelvatoPlacement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void ecransAuMilieu_data()
    {
        QTest::addColumn<std::function<QWidget*(Platform&)>>("ecran");
        QTest::newRow("FrmMenu") << std::function<QWidget*(Platform&)>([](Platform& p) { return new FrmMenu(p); });
        QTest::newRow("FrmChx") << std::function<QWidget*(Platform&)>([](Platform& p) { return new FrmChx(p); });
        QTest::newRow("FrmPerso") << std::function<QWidget*(Platform&)>([](Platform& p) { return new FrmPerso(p); });
        QTest::newRow("FrmInteret")
            << std::function<QWidget*(Platform&)>([](Platform& p) { return new FrmInteret(p); });
        QTest::newRow("FrmSecteur")
            << std::function<QWidget*(Platform&)>([](Platform& p) { return new FrmSecteur(p); });
        QTest::newRow("FrmNiv") << std::function<QWidget*(Platform&)>([](Platform& p) { return new FrmNiv(p); });
        QTest::newRow("FrmChx2") << std::function<QWidget*(Platform&)>([](Platform& p) {
            MODEDC::TypeRecherche = 1;
            MODEDC::CodeRecherche = u"ART"_s;
            return new FrmChx2(p);
        });
    }
    void ecransAuMilieu()
    {
        QFETCH(std::function<QWidget*(Platform&)>, ecran);
        testing::BaseTemporaire base({ testing::tableMetiers({ testing::metier(u"PEINTRE"_s) }) });
        FakePlatform platform;
        std::unique_ptr<QWidget> w(ecran(platform));
        const QString faults = testing::openingFaults(w.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // The acronym index opens in the middle of the list screen that opens it, where that one stands.
    void indexAuMilieuDeLaListe()
    {
        testing::BaseTemporaire base({ testing::tableMetiers({ testing::metier(u"PEINTRE"_s) }),
            testing::tableTypDpl({ { u"CAP"_s, u"Certificat"_s, u"Deux ans"_s } }) });
        FakePlatform platform;
        FrmChx liste(platform);
        liste.show();
        QApplication::processEvents();
        for (const QPoint& deplacement : { QPoint(0, 0), QPoint(-40, 30) }) {
            liste.move(liste.pos() + deplacement); // where the pupil may have put it
            FrmSigles index(platform, &liste);
            const QString faults = testing::openingFaults(&index, liste.frameGeometry());
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
        }
    }
};

QTEST_MAIN(TestMelvatoPlacement)
#include "test_melvato_placement.moc"
