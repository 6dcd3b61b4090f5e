// Vaduradi's company diagram: the descriptions of the functions and services, the ten-job quiz
// click by click, the verdict bands, the step bubbles, the services' pointers, the ways out.
#include "application.h"
#include "cuttexts.h"
#include "fakeplatform.h"
#include "frmschema.h"
#include "linecontrol.h"
#include "modentr.h"
#include "picturequiz.h"
#include "profbubble.h"
#include "texts.h"
#include "units.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>
#include <optional>

using namespace orvik;
using namespace orvik::vaduradi;
using namespace Qt::StringLiterals;

namespace {

// The services: the caption of the label, the title of the description, the number of
// sentences of its text and its opening words.
struct ServiceAttendu {
    const char16_t* legende;
    const char16_t* titre;
    int phrases;
    const char16_t* debut;
};
const QList<ServiceAttendu> ServicesAttendus {
    { u"Formation du personnel", u"FORMATION DU PERSONNEL", 2,
        u"Les techniques évoluent très vite. On ne peut plus exercer" },
    { u"Recrutement du personnel", u"RECRUTEMENT DU PERSONNEL", 2,
        u"Une entreprise qui grandit a besoin d'embaucher, et pour" },
    { u"Direction Ressources humaines ", u"DIRECTION RESSOURCES HUMAINES", 1,
        u"Les ressources humaines d'une entreprise constituent sa" },
    { u"Gestion administrative", u"GESTION ADMINISTRATIVE", 1,
        u"Les services administratifs, au quotidien, c'est la gestion" },
    { u"Gestion Financière", u"GESTION FINANCIERE", 2, u"Comment optimiser les moyens financiers pour développer" },
    { u"Services informatiques", u"SERVICES INFORMATIQUES", 2,
        u"Dans l'entreprise, l'ordinateur est partout : sur le bureau" },
    { u"Etudes", u"ETUDES", 2, u"Avant de produire un objet, il faut en faire l'étude." },
    { u"Méthodes", u"METHODES", 2, u"Quelles machines et quels outils va-t-on utiliser pour" },
    { u"Fabrication", u"FABRICATION", 3, u"Lorsque l'on visite une entreprise, c'est la fonction" },
    { u"Logistique Approvisionnement", u"LOGISTIQUE APPROVISIONNEMENT", 2,
        u"Comment et quand s'approvisionner ? Toute entreprise a" },
    { u"Hygiène et sécurité", u"HYGIENE SECURITE", 2, u"Travailler sur des machines, manier des produits" },
    { u"Contrôle qualité", u"CONTROLE QUALITE", 2, u"Objectif : Zéro défaut ! Rebuts, retouches, réparations," },
    { u"Direction commerciale", u"DIRECTION COMMERCIALE", 1,
        u"La direction commerciale doit prévoir et coordonner toutes" },
    { u" Service  export", u"SERVICE EXPORT", 2, u"Pour vendre plus, il faut aujourd'hui passer les" },
    { u"Etudes Marketing", u"ETUDES MARKETING", 2, u"Avant de lancer son produit, l'entreprise demande à son" },
    { u"Publicité", u"PUBLICITE", 1, u"Donner envie aux clients potentiels d'acheter les produits" },
    { u"  Service   Après vente", u"SERVICE APRES VENTE", 1,
        u"Vendre, c'est bien. Mais derrière, il 'faut assurer' ! Pour" },
};
// The function of each service, whose colours its label wears: background and text (BBGGRR).
const QList<int> Groupes { 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2 };
const QList<QPair<quint32, quint32>> CouleursGroupes { { 0x80FFFF, 0xFF0000 }, { 0x00FF00, 0xC000C0 },
    { 0xFFFF00, 0xFF0000 } };

struct FonctionAttendue {
    const char16_t* legende;
    const char16_t* titre;
    int phrases;
    const char16_t* debut;
};
const QList<FonctionAttendue> FonctionsAttendues {
    { u"ADMINISTRER  GERER", u"ADMINISTRER GERER", 2, u"Toute entreprise a des services pour administrer son" },
    { u"PRODUIRE", u"PRODUIRE", 3, u"Le but d'une entreprise est de produire des choses utiles" },
    { u"VENDRE", u"VENDRE", 2, u"Une entreprise qui ne pourrait pas vendre ce qu'elle" },
};

// The quiz, in the order it is asked: the job, its service, the comment of a right answer.
struct MetierAttendu {
    const char16_t* metier;
    int service;
    const char16_t* commentaire;
};
const QList<MetierAttendu> Quiz {
    { u"Ingénieur système", 5,
        u"C'est l'ingénieur système informatique. C'est lui qui choisit les équipements les mieux adaptés, qui les "
        u"suit..." },
    { u"Ingénieur de production", 8,
        u"C'est l'ingénieur de terrain, celui qui est dans les ateliers, à la fabrication. Il a un rôle "
        u"d'encadrement." },
    { u"Vendeur international", 13,
        u"C'est bien à l'export qu'on le trouve. C'est un vendeur spécialisé en commerce international." },
    { u"Chargé de recrutement", 1,
        u"C'est lui qui doit trouver pour le poste à pourvoir le meilleur candidat. Quand on ne fait pas appel à un "
        u"cabinet de recrutement, c'est souvent le chef du personnel qui tient ce rôle." },
    { u"Qualiticien", 11,
        u"Cet homme doit avoir l'oeil. Son rôle est de veiller à la qualité des produits, et de trouver des moyens "
        u"pour l'améliorer." },
    { u"Technicien de maintenance", 8,
        u"Ce technicien a pour rôle de maintenir en bon état de fonctionnement les machines et les équipements "
        u"servant à la fabrication des produits." },
    { u"Contrôleur de gestion", 4,
        u"C'est un poste important dans les services financiers puisqu'il doit élaborer les budgets, participer à "
        u"leur mise en oeuvre et contrôler s'ils sont conformes aux prévisions." },
    { u"Chef de produit", 14,
        u"C'est l'homme orchestre du marketing. Il intervient du début à la fin du lancement d'un produit, de la "
        u"conception à la vente." },
    { u"Chargé de communication", 2,
        u"Il peut être chargé de la communication externe (diffusion de l'image de l'entreprise à l'extérieur) ou "
        u"interne (diffusion d'informations diverses pour les salariés)." },
    { u"Cariste", 9,
        u"Chaud devant ! C'est le magasinier au volant de son élévateur qui charge et décharge les marchandises dès "
        u"qu'elles entrent ou sortent des stocks." },
};

QString s(const char16_t* text) { return QString::fromUtf16(text); }

// A run of the diagram on the fake platform.
struct Schema {
    FakePlatform fake;
    std::unique_ptr<FrmSchema> screen;

    Schema()
        : screen(std::make_unique<FrmSchema>(fake))
    {
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    }

    /// A click with the mouse on the window, where `w` shows (at its centre by default), a moment
    /// after the last click; returns the seconds it took. The window finds what lies there.
    double click(QWidget* w, std::optional<QPoint> at = std::nullopt)
    {
        fake.elapsed += 0.25;
        const double before = fake.elapsed;
        QTest::mouseClick(
            screen->windowHandle(), Qt::LeftButton, {}, w->mapTo(screen.get(), at.value_or(w->rect().center())));
        return fake.elapsed - before;
    }
    double service(int i) { return click(screen->EtiServi[i]); }
    void continuer() { click(screen->CmdCont); }
    /// Into the quiz: "Continuer" twice.
    void quiz()
    {
        continuer();
        continuer();
    }
    /// Any service but the right one for the current job.
    int faux() const { return (Quiz[MODENTR::NumMetier].service + 1) % NbServices; }

    int beeps() const { return int(fake.logged(QStringLiteral("beep")).size()); }
    bool ligne2() const { return screen->Ligne2->isVisible(); }
};

/// Where a line ends on a service: the middle of its label's left edge, in the panel, in twips.
QPoint milieuGauche(const QWidget* label)
{
    return { label->x() * TwipsPerPixel, (label->y() + label->height() / 2) * TwipsPerPixel };
}

} // namespace

class TestVaduradi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void introduction()
    {
        const ExerciseProgram p = programme();
        QCOMPARE(p.program, Program::Vaduradi);
        QCOMPARE(p.caption, QStringLiteral("L'entreprise"));
        QCOMPARE(p.title, QStringLiteral("L'ENTREPRISE ORGANISEE"));
        QCOMPARE(p.titleColour, 0x0040C0u);
        FakePlatform fake;
        FrmIntro intro(fake, p);
        const QStringList paragraphes = intro.texte().split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(paragraphes.size(), 2);
        QVERIFY(
            paragraphes[0].startsWith(QStringLiteral("Pour bien comprendre le contenu des métiers dans une grande")));
        QVERIFY(!paragraphes[0].endsWith(QLatin1Char('.')));
        QVERIFY(paragraphes[1].endsWith(QLatin1Char('.')));
        QCOMPARE(paragraphes[1].count(QLatin1Char('.')), 1);
        QVERIFY(!intro.texte().contains(QStringLiteral("vaduradise"), Qt::CaseInsensitive));
    }

    void opening()
    {
        Schema d;
        FrmSchema& f = *d.screen;
        QCOMPARE(f.windowTitle(), QStringLiteral("L'entreprise"));
        QCOMPARE(MODENTR::Etape, short(0));
        QCOMPARE(f.EtiConsi->text(),
            QStringLiteral("Pour connaître en quoi consiste une fonction du schéma, clique sur son nom. "));
        for (QWidget* w : std::initializer_list<QWidget*> { f.CadComm, f.Ligne2, f.Ligne3, f.Ligne4, f.EtiMetier,
                 f.CadResult, f.EtiErreur, f.CadScore, f.PicProf[0], f.PicProf[1] })
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        for (QLabel* service : f.EtiServi)
            QVERIFY(service->isHidden());
        for (int i = 0; i < NbFonctions; ++i)
            QCOMPARE(f.EtiFonc[i]->text(), s(FonctionsAttendues[i].legende));
        QCOMPARE(f.EtiCentre->text(), QStringLiteral("LA GRANDE ENTREPRISE"));
        QVERIFY(f.CmdCont->isVisible());
        QCOMPARE(f.quiz().bubble().timer().interval(), 3000);
        QVERIFY(f.quiz().bubble().timer().isActive());
        QCOMPARE(f.quiz().bubble().timer().timerType(), Qt::PreciseTimer);
        QCOMPARE(f.PicProf[0]->text->text(), QStringLiteral("CLIQUE SUR LES RONDS"));
        QCOMPARE(f.PicProf[1]->text->text(), QStringLiteral("Clique sur le service où l'on trouve ce métier"));
        QCOMPARE(QPoint(f.Ligne2->x1(), f.Ligne2->y1()), QPoint(120, 5760));
        QCOMPARE(QPoint(f.Ligne3->x1(), f.Ligne3->y1()), QPoint(0, 2160));
        QCOMPARE(QPoint(f.Ligne4->x1(), f.Ligne4->y1()), QPoint(2160, 2400));
        QCOMPARE(QPoint(f.Ligne4->x2(), f.Ligne4->y2()), QPoint(2280, 2400));
        // The stub meets the panel where the answer line starts.
        QCOMPARE(f.Picture1->mapTo(&f, QPoint(0, px(2160))), QPoint(px(2280), px(2400)));
    }

    // Step 0: a function's name describes it with the line to the name; its circle describes it
    // without a line, taking away a line left by a name.
    void functions()
    {
        for (int i = 0; i < NbFonctions; ++i) {
            Schema d;
            FrmSchema& f = *d.screen;
            d.click(f.EtiFonc[i]);
            QVERIFY(f.CadComm->isVisible());
            QCOMPARE(f.EtiTitre->text(), s(FonctionsAttendues[i].titre));
            const QString texte = MODENTR::TexteFonction[i];
            QVERIFY(texte.startsWith(s(FonctionsAttendues[i].debut)));
            QCOMPARE(texte.split(CR).size(), FonctionsAttendues[i].phrases);
            QVERIFY(!texte.contains(CRLF));
            QVERIFY(d.ligne2());
            QCOMPARE(QPoint(f.Ligne2->x2(), f.Ligne2->y2()), milieuGauche(f.EtiFonc[i]));
            QCOMPARE(QPoint(f.Ligne2->x1(), f.Ligne2->y1()), QPoint(120, 5760));

            // A click in the circle, away from the name: the same text, no line.
            const int other = (i + 1) % NbFonctions;
            d.click(f.EtiZone[other], QPoint(f.EtiZone[other]->width() / 2, 8));
            QCOMPARE(f.EtiTitre->text(), s(FonctionsAttendues[other].titre));
            QVERIFY(!d.ligne2());
            QVERIFY(f.CadComm->isVisible());

            // A click outside the round, in the zone's corner, is not on the circle.
            d.click(f.EtiZone[i], QPoint(3, 3));
            QCOMPARE(f.EtiTitre->text(), s(FonctionsAttendues[other].titre));

            d.click(f.CmdOK);
            QVERIFY(f.CadComm->isHidden());
            QVERIFY(!d.ligne2());
        }
    }

    // Step 1: the seventeen services with their captions and colours; a click describes the
    // service with the line to its label.
    void services()
    {
        Schema d;
        FrmSchema& f = *d.screen;
        d.continuer();
        QCOMPARE(MODENTR::Etape, short(1));
        QCOMPARE(f.PicProf[0]->text->text(), QStringLiteral("Clique sur les services"));
        for (int i = 0; i < NbFonctions; ++i) {
            QVERIFY(f.EtiFonc[i]->isVisible() && !f.EtiFonc[i]->isEnabled());
            QVERIFY(f.EtiZone[i]->isVisible() && !f.EtiZone[i]->isEnabled());
        }
        // The functions no longer react.
        d.click(f.EtiFonc[1]);
        d.click(f.EtiZone[2]);
        QVERIFY(f.CadComm->isHidden());

        for (int i = 0; i < NbServices; ++i) {
            const ServiceAttendu& e = ServicesAttendus[i];
            QLabel* label = f.EtiServi[i];
            QVERIFY(label->isVisible());
            QCOMPARE(label->text(), s(e.legende));
            QCOMPARE(label->palette().color(QPalette::Window), bgr(CouleursGroupes[Groupes[i]].first));
            QCOMPARE(label->palette().color(QPalette::WindowText), bgr(CouleursGroupes[Groupes[i]].second));
            d.service(i);
            QVERIFY(f.CadComm->isVisible());
            QCOMPARE(f.EtiTitre->text(), s(e.titre));
            const QString texte = MODENTR::TexteService[i];
            QVERIFY2(texte.startsWith(s(e.debut)), qPrintable(texte));
            QCOMPARE(texte.split(CR).size(), e.phrases);
            QCOMPARE(f.EtiComm->text(), displayText(texte));
            QVERIFY(d.ligne2());
            QCOMPARE(QPoint(f.Ligne2->x2(), f.Ligne2->y2()), milieuGauche(label));
        }
        QCOMPARE(d.beeps(), 0);
        QCOMPARE(f.NbErreurs(), 0);
    }

    // A double click on "Continuer" moves on one step: the services show, the quiz does not start.
    void doubleClickMovesOnOnce()
    {
        Schema d;
        FrmSchema& f = *d.screen;
        QTest::mouseDClick(f.windowHandle(), Qt::LeftButton, {}, f.CmdCont->mapTo(&f, f.CmdCont->rect().center()));
        QCOMPARE(MODENTR::Etape, short(1));
        QVERIFY(f.CmdCont->isVisible());
        QVERIFY(f.EtiMetier->isHidden());
        d.continuer();
        QCOMPARE(MODENTR::Etape, short(2));
    }

    // "Continuer" asks nothing and leaves an open description open; in step 2 service clicks
    // judge and never change it.
    void continuerLeavesTheBoxOpen()
    {
        Schema d;
        FrmSchema& f = *d.screen;
        d.continuer();
        d.service(3);
        d.continuer();
        QCOMPARE(MODENTR::Etape, short(2));
        QVERIFY(f.CadComm->isVisible());
        QCOMPARE(f.EtiTitre->text(), QStringLiteral("GESTION ADMINISTRATIVE"));
        QCOMPARE(f.EtiConsi->text(), QStringLiteral("Clique sur le service dans lequel ce métier est exercé"));
        QVERIFY(f.EtiMetier->isVisible() && f.Ligne4->isVisible());
        QVERIFY(f.CmdCont->isHidden());
        d.service(0);
        d.service(5);
        QCOMPARE(f.EtiTitre->text(), QStringLiteral("GESTION ADMINISTRATIVE"));
        QVERIFY(f.CadComm->isVisible());
        // "EXACT" shows over the box; once it is closed, the box is there again with its own "OK".
        d.click(f.CmdOKResult);
        QVERIFY(f.CadResult->isHidden());
        QCOMPARE(f.EtiMetier->text(), QStringLiteral("Ingénieur de production"));
        d.click(f.CmdOK);
        QVERIFY(f.CadComm->isHidden());
        QVERIFY(!d.ligne2());
    }

    // A description left open into the quiz stays open under the score: the score frame covers
    // the whole box, so no piece of its text shows beneath the verdict.
    void scoreCoversAnOpenBox()
    {
        Schema d;
        FrmSchema& f = *d.screen;
        d.continuer();
        d.service(9);
        d.continuer();
        for (int k = 0; k < Quiz.size(); ++k) {
            d.service(Quiz[k].service);
            d.click(f.CmdOKResult);
        }
        QVERIFY(f.CadComm->isVisible() && f.CadScore->isVisible());
        QVERIFY(f.CadScore->geometry().contains(f.CadComm->geometry()));
        QVERIFY(f.children().indexOf(f.CadScore) > f.children().indexOf(f.CadComm));
        for (QWidget* w : { static_cast<QWidget*>(f.EtiScor1), static_cast<QWidget*>(f.EtiScor2),
                 static_cast<QWidget*>(f.CmdScor) })
            QVERIFY2(f.CadScore->rect().contains(w->geometry()), qPrintable(w->objectName()));
    }

    // The quiz, click by click: 'r' the right service, 'w' a wrong one, 'o' the result's "OK",
    // 'z' a circle, 'f' a function's name. After each: the job asked, "EXACT" shown or not, the
    // errors, the beeps.
    void quizClicks_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("job");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<int>("errors");
        QTest::newRow("right: EXACT, the same job until OK") << "r" << 0 << true << 0;
        QTest::newRow("right, OK: the next job") << "ro" << 1 << false << 0;
        QTest::newRow("wrong: counted, the same job") << "w" << 0 << false << 1;
        QTest::newRow("the same wrong twice: counted twice") << "ww" << 0 << false << 2;
        QTest::newRow("wrong while EXACT shows: counted, EXACT stays") << "rw" << 0 << true << 1;
        QTest::newRow("right again while EXACT shows") << "rwr" << 0 << true << 1;
        QTest::newRow("circles and names do nothing in the quiz") << "zfzf" << 0 << false << 0;
        QTest::newRow("three jobs, two errors") << "rowrowro" << 3 << false << 2;
    }
    void quizClicks()
    {
        QFETCH(QString, clicks);
        Schema d;
        FrmSchema& f = *d.screen;
        d.quiz();
        int wrongs = 0;
        for (QChar c : clicks) {
            switch (c.toLatin1()) {
            case 'r':
                QCOMPARE(d.service(Quiz[MODENTR::NumMetier].service), 0.0); // no pause on a right answer
                break;
            case 'w': {
                const double seconds = d.service(d.faux());
                QVERIFY2(seconds > 1 && seconds < 1.005, qPrintable(QString::number(seconds))); // exactly one second
                ++wrongs;
                break;
            }
            case 'o':
                d.click(f.CmdOKResult);
                break;
            case 'z':
                d.click(f.EtiZone[0]);
                break;
            case 'f':
                d.click(f.EtiFonc[2]);
                break;
            }
        }
        QFETCH(int, job);
        QFETCH(bool, exact);
        QTEST(f.NbErreurs(), "errors");
        QCOMPARE(d.beeps(), wrongs);
        QCOMPARE(int(MODENTR::NumMetier), job);
        QCOMPARE(f.EtiMetier->text(), s(Quiz[job].metier));
        QCOMPARE(f.CadResult->isVisible(), exact);
        QCOMPARE(f.Ligne3->isVisible(), exact);
        QVERIFY(f.CadComm->isHidden());
        QVERIFY(f.EtiErreur->isHidden());
        if (exact) {
            QCOMPARE(f.EtiResult->text(), QStringLiteral("EXACT"));
            QCOMPARE(f.EtiCommResult->text(), s(Quiz[job].commentaire));
            QCOMPARE(QPoint(f.Ligne3->x2(), f.Ligne3->y2()), milieuGauche(f.EtiServi[Quiz[job].service]));
        }
    }

    // A wrong answer: beep, ERREUR shown and painted before the pause, hidden after it.
    void wrongAnswerFeedback()
    {
        Schema d;
        FrmSchema& f = *d.screen;
        d.quiz();
        d.fake.log.clear();
        d.fake.watch(f.EtiErreur);
        d.service(0);
        const QStringList log = d.fake.log;
        const int slept = int(log.indexOf(QRegularExpression(QStringLiteral("sleep:.*"))));
        QCOMPARE(log.first(), QStringLiteral("beep"));
        QVERIFY(log.indexOf(QStringLiteral("show:EtiErreur")) < slept);
        QVERIFY(log.indexOf(QStringLiteral("paint:EtiErreur")) < slept);
        QVERIFY(log.indexOf(QStringLiteral("hide:EtiErreur")) > slept);
    }

    // The ten jobs, each first with a wrong service then its own; the two jobs of the workshop
    // share its answer. Then the score, and service clicks do nothing any more.
    void wholeQuiz()
    {
        Schema d;
        FrmSchema& f = *d.screen;
        d.quiz();
        for (int k = 0; k < Quiz.size(); ++k) {
            QCOMPARE(f.EtiMetier->text(), s(Quiz[k].metier));
            d.service(d.faux());
            d.service(Quiz[k].service);
            QVERIFY(f.CadResult->isVisible());
            QCOMPARE(f.EtiCommResult->text(), s(Quiz[k].commentaire));
            QVERIFY(f.CadScore->isHidden());
            d.click(f.CmdOKResult);
        }
        QCOMPARE(Quiz[1].service, Quiz[5].service);
        QVERIFY(f.CadScore->isVisible());
        QCOMPARE(f.EtiScor1->text(), QStringLiteral(" 10 erreurs"));
        QCOMPARE(f.EtiScor2->text(), QStringLiteral("PAS FAMEUX !"));

        const QStringList before = d.fake.log;
        for (int i = 0; i < NbServices; ++i)
            d.service(i);
        QCOMPARE(d.fake.log, before);
        QCOMPARE(f.NbErreurs(), 10);
        QCOMPARE(int(MODENTR::NumMetier), 10);
        QVERIFY(f.CadResult->isHidden() && f.Ligne3->isHidden());
        QVERIFY(f.CadScore->isVisible());
        QCOMPARE(f.EtiScor1->text(), QStringLiteral(" 10 erreurs"));
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, f.CmdScor_Click());
    }

    void verdicts_data()
    {
        QTest::addColumn<int>("errors");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("0") << 0 << "Aucune erreur"
                           << "EXCELLENT";
        QTest::newRow("1") << 1 << "Une seule erreur"
                           << "EXCELLENT";
        QTest::newRow("2") << 2 << " 2 erreurs"
                           << "PAS MAL !";
        QTest::newRow("5") << 5 << " 5 erreurs"
                           << "PAS MAL !";
        QTest::newRow("6") << 6 << " 6 erreurs"
                           << "PAS FAMEUX !";
        QTest::newRow("13") << 13 << " 13 erreurs"
                            << "PAS FAMEUX !";
    }
    void verdicts()
    {
        QFETCH(int, errors);
        Schema d;
        FrmSchema& f = *d.screen;
        d.quiz();
        for (int e = 0; e < errors; ++e)
            d.service(d.faux());
        for (int k = 0; k < Quiz.size(); ++k) {
            d.service(Quiz[k].service);
            d.click(f.CmdOKResult);
        }
        QVERIFY(f.CadScore->isVisible());
        QTEST(f.EtiScor1->text(), "count");
        QTEST(f.EtiScor2->text(), "verdict");
    }

    // The bubbles on the 3-second ticks. Actions: 't' a tick, 'f' a function's name, 'z' a
    // circle, 's' a service, 'c' "Continuer". Seen: '0' bubble 0, '1' bubble 1, '-' none.
    void bubbles_data()
    {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("seen");
        QTest::newRow("no click: shown after 3 s, gone after 9") << "tttt"
                                                                 << "00--";
        QTest::newRow("a name clicked before the first tick") << "fttt"
                                                              << "----";
        QTest::newRow("a circle clicked while it shows") << "tzttt"
                                                         << "0----";
        QTest::newRow("Continuer shows it again at the next tick") << "tttcttt"
                                                                   << "00--00-";
        QTest::newRow("Continuer while it shows: two more ticks") << "tctttt"
                                                                  << "0000--";
        QTest::newRow("a service within 3 s of Continuer: hidden for the step") << "cstttt"
                                                                                << "------";
        QTest::newRow("the quiz's bubble") << "ccttt"
                                           << "--11-";
        QTest::newRow("a service click in the quiz hides it for good") << "cctsttt"
                                                                       << "--1----";
        QTest::newRow("bubble 0 goes when the quiz begins") << "ctc"
                                                            << "-0-";
    }
    void bubbles()
    {
        QFETCH(QString, actions);
        Schema d;
        FrmSchema& f = *d.screen;
        QString got;
        for (QChar a : actions) {
            switch (a.toLatin1()) {
            case 't':
                f.Minuterie1_Timer();
                break;
            case 'f':
                d.click(f.EtiFonc[0]);
                break;
            case 'z':
                d.click(f.EtiZone[1]);
                break;
            case 's':
                d.service(MODENTR::Etape == 2 ? Quiz[MODENTR::NumMetier].service : 7);
                break;
            case 'c':
                d.continuer();
                break;
            }
            QVERIFY(!(f.PicProf[0]->isVisible() && f.PicProf[1]->isVisible()));
            got += f.PicProf[0]->isVisible() ? QLatin1Char('0')
                : f.PicProf[1]->isVisible()  ? QLatin1Char('1')
                                             : QLatin1Char('-');
            QVERIFY(f.NbTops() >= 0 && f.NbTops() <= 3);
        }
        QTEST(got, "seen");
    }

    // A service's own pointer shows when the mouse moves over it; a click puts the default back
    // until the mouse moves again, and so does the start of the quiz.
    void pointers()
    {
        Schema d;
        FrmSchema& f = *d.screen;
        d.continuer();
        const auto move = [](QWidget* w) {
            QMouseEvent e(QEvent::MouseMove, QPointF(w->rect().center()), w->mapToGlobal(QPointF(w->rect().center())),
                Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
        };
        QPixmap pointeur[NbFonctions];
        for (int i = 0; i < NbServices; ++i) {
            move(f.EtiServi[i]);
            QCOMPARE(f.EtiServi[i]->cursor().shape(), Qt::BitmapCursor);
            const QPixmap p = f.EtiServi[i]->cursor().pixmap();
            QVERIFY(!p.isNull());
            // One icon per function, the same for the services of one function.
            const int g = Groupes[i];
            if (pointeur[g].isNull())
                pointeur[g] = p;
            QCOMPARE(p.toImage(), pointeur[g].toImage());
        }
        QVERIFY(pointeur[0].toImage() != pointeur[1].toImage());
        QVERIFY(pointeur[1].toImage() != pointeur[2].toImage());
        d.service(4);
        QCOMPARE(f.EtiServi[4]->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(f.EtiServi[5]->cursor().shape(), Qt::BitmapCursor);
        move(f.EtiServi[4]);
        QCOMPARE(f.EtiServi[4]->cursor().shape(), Qt::BitmapCursor);
        d.continuer();
        for (QLabel* service : f.EtiServi)
            QCOMPARE(service->cursor().shape(), Qt::ArrowCursor);
    }

    // The stop picture asks before ending; "Non" leaves everything as it was.
    // Whatever the diagram shows stands whole and clear, in every step: no text cut short or
    // against its border, no two labels of the diagram on each other or on the triangle's sides,
    // the frames inside the left column's panel, and the description or answer line meeting the
    // label it goes to and crossing no other label or circle.
    void legible()
    {
        Schema d;
        FrmSchema& f = *d.screen;
        // The left column's panel of the background, inside its rounded border (pixels).
        const QRect panneau(QPoint(3, 4), QPoint(148, 509));
        QStringList fautes;
        auto verifier = [&](const QString& quand, const LineControl* ligne, const QWidget* cible) {
            auto faute = [&](const QString& quoi) { fautes << quand + u": "_s + quoi; };
            if (!cutTexts(&f).isEmpty())
                faute(u"cut "_s + cutTexts(&f).join(u','));
            if (!textsAgainstBorders(&f, 3).isEmpty())
                faute(u"against its border "_s + textsAgainstBorders(&f, 3).join(u','));
            for (const QFrame* cadre : { f.CadComm, f.CadResult, f.CadScore })
                if (cadre->isVisible() && !panneau.contains(cadre->geometry()))
                    faute(cadre->objectName() + u" out of the panel"_s);

            // The diagram's labels and circles (pixels in the panel).
            QList<const QWidget*> labels { f.EtiCentre };
            for (const QLabel* service : f.EtiServi)
                if (service->isVisible())
                    labels << service;
            QList<const QWidget*> choses = labels;
            for (const QWidget* zone : f.EtiZone)
                choses << zone;
            for (int a = 0; a < choses.size(); ++a)
                for (int b = a + 1; b < choses.size(); ++b)
                    if (choses[a]->geometry().intersects(choses[b]->geometry()))
                        faute(choses[a]->objectName() + u" on "_s + choses[b]->objectName());
            auto dansCercle = [&](QPointF p, int i, double marge) {
                const QRectF c = f.EtiZone[i]->geometry();
                return QLineF(p, c.center()).length() < c.width() / 2 + marge;
            };
            // A line 3 pixels wide keeps this far from what it does not go to (the middle of the line).
            const double marge = 2.5;
            auto parcourir = [&](const QList<QPointF>& points, auto&& chaquePoint) {
                for (int k = 0; k + 1 < points.size(); ++k) {
                    const QLineF segment(points[k], points[k + 1]);
                    for (double t = 0; t <= segment.length(); t += 0.5)
                        chaquePoint(segment.pointAt(t / std::max(segment.length(), 1.0)));
                }
            };
            for (int i = 0; i < NbFonctions; ++i) {
                const QPointF a = f.EtiZone[i]->geometry().center(),
                              b = f.EtiZone[(i + 1) % NbFonctions]->geometry().center();
                parcourir({ a, b }, [&](QPointF p) {
                    for (const QWidget* l : labels)
                        if (QRectF(l->geometry()).adjusted(-marge, -marge, marge, marge).contains(p))
                            faute(l->objectName() + u" on the triangle"_s);
                });
            }
            if (!ligne)
                return;
            if (!ligne->isVisible())
                return faute(ligne->objectName() + u" hidden"_s);
            QList<QPointF> points;
            for (QPoint p : ligne->points())
                points << QPointF(p) / TwipsPerPixel;
            const QRectF but = cible->geometry();
            if (points.last() != QPointF(but.left(), but.center().y()))
                faute(ligne->objectName() + u" does not meet "_s + cible->objectName());
            QList<const QWidget*> autres = labels;
            for (const QWidget* fonc : f.EtiFonc)
                autres << fonc;
            parcourir(points, [&](QPointF p) {
                for (const QWidget* l : autres) {
                    const double m = l == cible ? -0.5 : marge;
                    if (QRectF(l->geometry()).adjusted(-m, -m, m, m).contains(p))
                        faute(ligne->objectName() + u" across "_s + l->objectName());
                }
                for (int i = 0; i < NbFonctions; ++i)
                    if (cible != f.EtiFonc[i] && dansCercle(p, i, marge))
                        faute(ligne->objectName() + u" across circle "_s + QString::number(i));
            });
        };

        verifier(u"functions"_s, nullptr, nullptr);
        for (int i = 0; i < NbFonctions; ++i) {
            d.click(f.EtiFonc[i]);
            verifier(f.EtiTitre->text(), f.Ligne2, f.EtiFonc[i]);
        }
        d.continuer();
        for (int i = 0; i < NbServices; ++i) {
            d.service(i);
            verifier(f.EtiTitre->text(), f.Ligne2, f.EtiServi[i]);
        }
        d.click(f.CmdOK);
        d.continuer();
        for (const MetierAttendu& m : Quiz) {
            d.service(m.service);
            verifier(s(m.metier), f.Ligne3, f.EtiServi[m.service]);
            d.click(f.CmdOKResult);
        }
        verifier(u"score"_s, nullptr, nullptr);
        fautes.removeDuplicates();
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
    }

    void stopPicture()
    {
        Schema d;
        FrmSchema& f = *d.screen;
        d.quiz();
        d.service(0);
        d.fake.yesNoAnswer = false;
        d.click(f.DesStop);
        QCOMPARE(d.fake.logged(QStringLiteral("ask:")),
            QStringList { QStringLiteral("ask:Abandon|Veux-tu vraiment quitter avant la fin ?") });
        QCOMPARE(f.NbErreurs(), 1);
        QVERIFY(f.quiz().bubble().timer().isActive());
        d.fake.yesNoAnswer = true;
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, f.DesStop_Click());
    }
};

QTEST_MAIN(TestVaduradi)
#include "test_vaduradi.moc"
