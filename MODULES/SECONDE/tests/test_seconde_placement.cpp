// Where the composer of Seconde opens, on screens of several sizes down to 800 by 600: in the
// middle of the screen from its first showing, as large as the screen allows, every button,
// picture and label that answers a click in reach, the information panel too. It reads the
// sample database the build writes.
#include "application.h"
#include "fakeplatform.h"
#include "frmsde.h"
#include "jobfixture.h"
#include "placement.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>

using namespace orvik;
using namespace orvik::ravuzoz;

class TestSecondePlacement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void composeurEnEntier()
    {
        const QString dossier = qEnvironmentVariable("ORVIK_PROGRAMS_DIR");
        if (dossier.isEmpty() || !QFile::exists(dossier + QStringLiteral("/BASEORVIK.MDB")))
            QSKIP("no sample database built");
        testing::DossierCourant courant(dossier);
        FakePlatform platform;
        Frmsde composeur(platform);
        const QString faults = testing::openingFaults(&composeur);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));

        // The empty slots keep their looks (red "?" on the window background) on every screen,
        // the small ones where the composer opens inside a scroll area included.
        composeur.show();
        QVERIFY(QTest::qWaitForWindowExposed(&composeur));
        for (QLabel* caseVide : { composeur.EtiOption[0], composeur.EtiOption[1] }) {
            QCOMPARE(caseVide->text(), QStringLiteral("?"));
            QCOMPARE(caseVide->palette().color(QPalette::WindowText), QColor(Qt::red));
            QCOMPARE(caseVide->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Base));
            const QImage vue = caseVide->grab().toImage();
            QCOMPARE(vue.pixelColor(vue.width() / 4, vue.height() / 2), QApplication::palette().color(QPalette::Base));
        }
    }
};

QTEST_MAIN(TestSecondePlacement)
#include "test_seconde_placement.moc"
