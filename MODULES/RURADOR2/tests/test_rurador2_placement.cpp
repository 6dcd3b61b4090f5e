// Where Rurador2's screens open, on screens of several sizes down to 800 by 600: in the middle of
// the screen (the help popups in the middle of the screen that opens them) from their first
// showing, every button, picture and list in reach. The screens read the sample database the
// build writes.
#include "application.h"
#include "fakeplatform.h"
#include "frmaide.h"
#include "frmaidmet.h"
#include "frmclasint.h"
#include "frminter.h"
#include "frmrecap.h"
#include "frmresult.h"
#include "impressionfactice.h"
#include "jobfixture.h"
#include "modinter.h"
#include "placement.h"

#include <QFile>
#include <QTest>
#include <functional>
#include <memory>

using namespace orvik;
using namespace orvik::rurador2;

using Fabrique = std::function<QWidget*(Platform&, interests::DialogueImpression&)>;

class TestRurador2Placement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initialiseSuite();
        m_dossier = qEnvironmentVariable("ORVIK_PROGRAMS_DIR");
        if (m_dossier.isEmpty() || !QFile::exists(m_dossier + QStringLiteral("/BASEORVIK.MDB")))
            QSKIP("no sample database built");
    }
    void init() { nouvelleCourse(); }

    void ecransEnEntier_data()
    {
        QTest::addColumn<Fabrique>("ecran");
        QTest::newRow("FrmInter") << Fabrique([](Platform& p, interests::DialogueImpression& i) {
            return new FrmInter(p, i, nullptr);
        });
        QTest::newRow("FrmResult") << Fabrique([](Platform& p, interests::DialogueImpression& i) {
            return new FrmResult(p, i);
        });
        QTest::newRow("FrmClasint") << Fabrique([](Platform& p, interests::DialogueImpression& i) {
            return new FrmClasint(p, i);
        });
        QTest::newRow("Frmrecap") << Fabrique([](Platform& p, interests::DialogueImpression& i) {
            return new Frmrecap(p, i);
        });
    }
    void ecransEnEntier()
    {
        QFETCH(Fabrique, ecran);
        testing::DossierCourant dossier(m_dossier);
        FakePlatform platform;
        testing::ImpressionFactice impression;
        std::unique_ptr<QWidget> w(ecran(platform, impression));
        const QString faults = testing::openingFaults(w.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    // The two help popups open in the middle of the selection screen, whole: the definition with
    // ten picks in its domain, the longest title of each series.
    void aidesEnEntier()
    {
        MODINTER::AideRecap = QStringLiteral("De cette catégorie, tu as choisi : >");
        for (int s = 0; s < NombreSeries; ++s) {
            QStringView plusLong;
            for (const MetierSerie& m : Series[s])
                if (m.titre.size() > plusLong.size())
                    plusLong = m.titre;
            MODINTER::AideRecap += QStringLiteral(" - ") + plusLong.toString() + MarquesChoix[s % NombreChoix];
        }
        testing::DossierCourant dossier(m_dossier);
        FakePlatform platform;
        testing::ImpressionFactice impression;
        FrmInter selection(platform, impression, nullptr);
        selection.show();
        QApplication::processEvents();
        for (QWidget* aide : { static_cast<QWidget*>(new FrmAide(platform, &selection)),
                 static_cast<QWidget*>(new FrmAidMet(platform, &selection)) }) {
            std::unique_ptr<QWidget> detruite(aide);
            const QString faults = testing::openingFaults(aide, selection.frameGeometry());
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
        }
    }

private:
    QString m_dossier;
};

QTEST_MAIN(TestRurador2Placement)
#include "test_rurador2_placement.moc"
