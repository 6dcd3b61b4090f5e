// Where Derurud1's screens open, on screens of several sizes: the questionnaires and the result
// screen in the middle of the screen from their first showing, the job list in the middle of the
// result screen, the job sheet in the middle of the list; and their timers keep their intervals to
// the millisecond.
#include "application.h"
#include "derurud1.h"
#include "fakeplatform.h"
#include "frmcoche.h"
#include "frminfometier.h"
#include "frmint1.h"
#include "frmmetie.h"
#include "frmresult.h"
#include "frmsecteur.h"
#include "impressionfactice.h"
#include "jobfixture.h"
#include "placement.h"

#include <QTest>
#include <functional>
#include <memory>

using namespace orvik;
using namespace orvik::derurud1;
using namespace Qt::StringLiterals;

using Fabrique = std::function<QWidget*(Platform&, interests::DialogueImpression&)>;

class TestDerurud1Placement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void ecransAuMilieu_data()
    {
        QTest::addColumn<Fabrique>("ecran");
        QTest::newRow("FrmInt1") << Fabrique([](Platform& p, interests::DialogueImpression& i) {
            return new FrmInt1(p, i);
        });
        QTest::newRow("FrmCoche") << Fabrique([](Platform& p, interests::DialogueImpression& i) {
            return new FrmCoche(p, i);
        });
        QTest::newRow("FrmSecteur") << Fabrique([](Platform& p, interests::DialogueImpression& i) {
            return new FrmSecteur(p, i);
        });
        QTest::newRow("FrmResult") << Fabrique([](Platform& p, interests::DialogueImpression& i) {
            return new FrmResult(p, i);
        });
    }
    void ecransAuMilieu()
    {
        QFETCH(Fabrique, ecran);
        FakePlatform platform;
        testing::ImpressionFactice impression;
        std::unique_ptr<QWidget> w(ecran(platform, impression));
        const QString faults = testing::openingFaults(w.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // The job list opens in the middle of the result screen, the sheet in the middle of the list,
    // where each stands.
    void listeEtFicheAuMilieu()
    {
        testing::BaseTemporaire base({ testing::tableMetiers({ testing::metier(
            u"PEINTRE"_s, { { u"QuestInt1"_s, u"ART"_s }, { u"Numéro kiosque"_s, u"3"_s } }) }) });
        FakePlatform platform;
        testing::ImpressionFactice impression;
        FrmResult resultat(platform, impression);
        resultat.show();
        QApplication::processEvents();
        DERURUD1::CodeChoisi = u"ART"_s;
        DERURUD1::MetierChoisi = u"PEINTRE"_s;
        for (const QPoint& deplacement : { QPoint(0, 0), QPoint(-40, 30) }) {
            resultat.move(resultat.pos() + deplacement); // where the pupil may have put it
            FrmMetie liste(platform, &resultat);
            const QString listFaults = testing::openingFaults(&liste, resultat.frameGeometry());
            QVERIFY2(listFaults.isEmpty(), qPrintable(listFaults));

            liste.show();
            QApplication::processEvents();
            frmInfoMetier fiche(platform, &liste);
            const QString sheetFaults = testing::openingFaults(&fiche, liste.frameGeometry());
            QVERIFY2(sheetFaults.isEmpty(), qPrintable(sheetFaults));
            liste.hide();
        }
    }
};

QTEST_MAIN(TestDerurud1Placement)
#include "test_derurud1_placement.moc"
