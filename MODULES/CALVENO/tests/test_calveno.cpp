// Calveno: the statements and their answers as the pupil reads them, whole runs to the score and
// its verdict, the faces and their timings on the fake clock, the correction's navigation.
#include "application.h"
#include "cuttexts.h"
#include "calveno11.h"
#include "correction.h"
#include "fakeplatform.h"
#include "frmfond.h"
#include "frmintro.h"
#include "frmquizz.h"
#include "frmresult.h"
#include "souris.h"
#include "texts.h"
#include "units.h"
#include "widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace orvik;
using namespace orvik::calveno;
using namespace orvik::calveno::CALVENO11;
using orvik::CRLF;

namespace {

/// The statements and answers as the quiz must ask them (a slash in the table is CR LF here).
struct EnonceAttendu {
    const char16_t* texte;
    bool vrai;
};
const EnonceAttendu Attendus[20] = {
    { u"Le Brevet des Collèges\r\nest nécessaire\r\npour passer en Seconde Générale et Technologique", false },
    { u"Il existe des Baccalauréats\r\navec des options artistiques", true },
    { u"Il y a autant\r\nde Bacs Technologiques\r\nque de Bacs Professionnels", false },
    { u"On peut travailler directement\r\naprès un Bac Professionnel", true },
    { u"On peut préparer un baccalauréat\r\nprofessionnel après un CAP", true },
    { u"Certains CAP ne peuvent être préparés que par des garçons", false },
    { u"L'accès à certaines secondes professionnelles \r\nest aussi difficile que l'accès\r\nà la Seconde Générale et "
      u"Technologique",
        true },
    { u"Il n'existe que\r\ntrois baccalauréats généraux", true },
    { u"On peut préparer un bac professionnel \r\nen 3 ans après la 3ème", true },
    { u"L'enseignement d'exploration 'Sciences Economiques et Sociales' en Seconde est obligatoire pour préparer\r\nun "
      u"Bac Economique et Social",
        false },
    { u"Il existe\r\nun Bac d'Informatique\r\n(STI : Sciences et Techniques Informatiques)", false },
    { u"Parfois, le Conseil de classe s’oppose au passage en Seconde générale et accepte un passage en Seconde "
      u"technologique",
        false },
    { u"C'est l'élève (et ses parents) qui choisit les enseignements d'exploration en Seconde,\r\nmême si le Conseil de "
      u"Classe\r\nn'est pas du même avis",
        true },
    { u"On peut faire n'importe quel type\r\nde Première quels que soient\r\nles enseignements d'exploration préparés en "
      u"Seconde",
        true },
    { u"Il y a une limite d'âge pour entrer en Seconde Professionnelle", false },
    { u"On peut préparer\r\nun bac professionnel par apprentissage\r\n(en alternance Entreprise et Ecole)", true },
    { u"On peut obtenir un BEP\r\nen préparant un Bac Professionnel\r\nen 3 ans", true },
    { u"C'est le Professeur Principal qui décide de l'orientation\r\naprès la 3ème", false },
    { u"On peut demander\r\nune Seconde Générale et Technologique\r\nsans prendre d'enseignement d'exploration", false },
    { u"Lorsque l’on prépare un CAP en alternance (école/entreprise), il n’y a que de l’enseignement professionnel",
        false },
};

const QString Insuffisant = QStringLiteral(
    "Tes connaissances sont très insuffisantes. Tu ne peux, dans ces conditions, faire un choix correct");
const QString Lacunes = QStringLiteral(
    "Tu as des connaissances mais aussi des lacunes. Tu risques de passer à côté d'éléments importants pour ton choix.");
const QString Bien = QStringLiteral("C'est bien. C'est en étant bien informé que l'on prend les bonnes décisions !");

/// What the pupil saw when the result screen opened.
struct Fin {
    int derniere = -1; // the answer that ended the program
    bool quizVisible = false;
    QString score;
    QString verdict;
    QString legende;
    int showings = 0;
};

/// A quiz run from the introduction's "OK", answered by `reponses` (true: "VRAI"), until the
/// result screen; closing it ends the program.
Fin partie(FakePlatform& fake, const QList<bool>& reponses)
{
    Fin fin;
    InitQuizz();
    auto* quiz = new FrmQuizz(fake);
    QPointer<FrmQuizz> garde(quiz);
    quiz->show();
    fake.onModal = [&](QDialog* ecran) {
        ++fin.showings;
        auto* r = qobject_cast<FrmResult*>(ecran);
        fin.quizVisible = garde && garde->isVisible();
        fin.score = r->Etiquette1->text();
        fin.verdict = r->Etiquette2->text();
        fin.legende = r->windowTitle();
        ecran->close(); // its close box
        return 0;
    };
    for (int i = 0; i < reponses.size(); ++i) {
        fake.elapsed += 3.0; // the pupil reads the statement
        try {
            reponses[i] ? quiz->Commande1_Click() : quiz->Commande2_Click();
        } catch (const ProgramEnded&) {
            fin.derniere = i;
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete garde.data();
    return fin;
}

QList<bool> reponsesJustes()
{
    QList<bool> r;
    for (const EnonceAttendu& e : Attendus)
        r << e.vrai;
    return r;
}

} // namespace

class TestCalveno : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void introduction()
    {
        FakePlatform fake;
        FrmIntro intro(fake, programme());
        QCOMPARE(intro.windowTitle(), QStringLiteral("Vrai ou faux ?"));
        QCOMPARE(intro.Etiquette2->objectName(), QStringLiteral("Etiquette1"));
        QCOMPARE(intro.Etiquette2->text(), QStringLiteral("VRAI OU FAUX ?"));
        QCOMPARE(intro.Etiquette1->objectName(), QStringLiteral("EtiComm"));
        QCOMPARE(intro.texte(),
            QStringLiteral("Cet exercice est destiné à vérifier que tes connaissances dans le domaine des formations et "
                           "des diplômes sont satisfaisantes pour bien choisir ton orientation après la 3ème."));
    }

    // "OK" starts a fresh quiz (statement 1, no right answer) and the quiz screen's load unloads
    // the introduction; no step touches the pointer; closing the quiz ends the program.
    void versLeQuiz()
    {
        FakePlatform fake;
        NbBonnes = 7;
        NumEnonce = 12;
        FrmFond fond(fake, programme());
        bool introOuverte = true;
        QString compteur, note;
        fake.onModal = [&](QDialog* ecran) {
            if (ecran->objectName() == QLatin1String("FrmIntro")) {
                fond.intro()->Commande1->click();
                return 0;
            }
            introOuverte = fond.intro() && fond.intro()->isVisible();
            auto* quiz = static_cast<FrmQuizz*>(ecran);
            compteur = quiz->LabCompteur->text();
            note = quiz->Etiquette3->text();
            ecran->close();
            return 0;
        };
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, fond.Form_Load());
        QVERIFY(!introOuverte);
        QCOMPARE(compteur, QStringLiteral("1"));
        QCOMPARE(note, QStringLiteral("0"));
        QVERIFY(fake.logged(QStringLiteral("pointer:")).isEmpty());
        QCOMPARE(fake.logged(QStringLiteral("modal:")),
            QStringList({ QStringLiteral("modal:FrmIntro"), QStringLiteral("modal:FrmQuizz") }));
    }

    // The rest of a double-click on the introduction's "OK" lands on the quiz just shown: it must
    // not answer statement 1. A click a moment later does.
    void doubleClicSurOK()
    {
        FakePlatform fake;
        InitQuizz();
        FrmQuizz quiz(fake);
        QPushButton ok(QStringLiteral("OK"));
        connect(&ok, &QPushButton::clicked, &quiz, &QWidget::show);
        ok.show();
        QTest::mouseClick(&ok, Qt::LeftButton);
        testing::secondClic(quiz.Commande1);
        QCOMPARE(NumEnonce, short(1));
        QTest::mouseClick(quiz.Commande1, Qt::LeftButton);
        QCOMPARE(NumEnonce, short(2));
    }

    // The twenty statements, in order, with their answers.
    void enonces()
    {
        InitQuizz();
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(Enonces[i], QString::fromUtf16(Attendus[i].texte));
            QCOMPARE(Reponses[i], Attendus[i].vrai ? short(-1) : short(0));
        }
        QCOMPARE(NbEnonces, short(20));
        QCOMPARE(NbBonnes, short(0));
        QCOMPARE(NumEnonce, short(1));
    }

    // The twenty explanations whole, as the correction screen shows them; the thirteen long ones
    // also by their opening, their separators and their length.
    void explications()
    {
        ChargerExplications();
        const QString P = CRLF + CRLF;
        const QList<std::pair<int, QString>> toutes {
            { 1, QStringLiteral("Le Brevet de Collège n'est pas obligatoire pour passer en Seconde.") + P
                    + QStringLiteral("Le passage en Seconde Générale et Technologique est décidé par le Conseil de "
                                     "classe du troisième trimestre, puis par le chef d'établissement.")
                    + P
                    + QStringLiteral("Cette décision est prise avant les épreuves du Brevet : l'élève sait donc où il "
                                     "ira avant même de passer l'examen.") },
            { 2, QStringLiteral("Dans tous les Bacs Généraux, on peut prendre des options artistiques (arts "
                                "plastiques, musique, théâtre, cinéma...) lorsque le lycée les propose.")
                    + P + QStringLiteral("Elles comptent surtout dans deux baccalauréats.\r\nIl s'agit : \r\n- du Bac "
                                         "STI Arts Appliqués,\r\n- du Bac L avec un profil artistique.") },
            { 3, QStringLiteral("Il y a beaucoup plus de Bacs Professionnels que de Bacs Technologiques.") + P
                    + QStringLiteral("Un Bac Professionnel prépare à un métier précis, alors qu'un Bac Technologique "
                                     "couvre un domaine plus large et prépare surtout à la poursuite d'études.")
                    + P + QStringLiteral("On compte ainsi 9 Bacs Technologiques, contre près de 100 Bacs Professionnels.") },
            { 4, QStringLiteral("Lorsque l'on a obtenu un Bac Professionnel, on peut exercer un emploi de technicien.") + P
                    + QStringLiteral(" C'est l'objectif de ce diplôme.") },
            { 5, QStringLiteral("Après un CAP, on peut préparer en 2 ans ") + CRLF
                    + QStringLiteral("un Bac Professionnel en entrant en Première Professionnelle.") },
            { 6, QStringLiteral("Il n'y a aucun CAP qui ne soit réservé aux garçons (pas plus qu'aux filles d'ailleurs).") + P
                    + QStringLiteral("Tous les CAP sont 'mixtes'.") },
            { 7, QStringLiteral("Certains bacs professionnels préparent à des professions qui attirent beaucoup "
                                "d'élèves, alors que les places en Seconde Professionnelle y sont peu nombreuses.")
                    + P
                    + QStringLiteral("La sélection des dossiers y est donc sévère, parfois plus qu'à l'entrée en Seconde "
                                     "Générale et Technologique.") },
            { 8, QStringLiteral("Il existe trois baccalauréats généraux :\r\r- Le Bac  L  (Littéraire)\r\n- Le Bac  ES  "
                                "(Economique et Social)\r\n- Le Bac S  (Scientifique)") },
            { 9, QStringLiteral("Le Bac Professionnel se prépare désormais en 3 ans après la 3ème.") + P
                    + QStringLiteral("Pour les élèves qui veulent poursuivre leurs études après un CAP, ils peuvent le "
                                     "préparer en 2 ans, soit 4 années après la 3ème.") },
            { 10, QStringLiteral("Aucun enseignement d'exploration n'est obligatoire pour entrer en\r\nPremière "
                                 "Générale, quelle que soit la série.\r\rC'est pourquoi on parle de 'Seconde de "
                                 "Détermination'. L'enseignement 'Sciences Economiques et Sociales' aide pourtant "
                                 "beaucoup l'élève qui vise le Bac Economique et Social.") },
            { 11, QStringLiteral("Il n'existe pas de Bac Informatique en tant que tel. L'informatique est une matière "
                                 "enseignée dans plusieurs baccalauréats :")
                    + P
                    + QStringLiteral("- surtout le Bac STMG (spécialité systèmes d'information de gestion),\r\n- mais "
                                     "aussi les Bacs STI2D (informatique industrielle).") },
            { 12, QStringLiteral("Le Conseil de classe de fin de 3ème se prononce sur le passage en\r\nSeconde Générale "
                                 "et Technologique : c'est une seule et même classe.\rLa séparation entre voie générale "
                                 "et voie technologique ne se fait qu'en Première. En Seconde, on peut d'ailleurs "
                                 "suivre des enseignements d'exploration qui préparent à un Bac Technologique.") },
            { 13, QStringLiteral("Le Conseil de Classe de fin de 3ème ne se prononce que sur le type de Seconde "
                                 "(générale et technologique, ou professionnelle).")
                    + P
                    + QStringLiteral("Il peut donner son avis sur les enseignements d'exploration demandés, mais c'est "
                                     "l'élève, avec ses parents, qui les choisit.") },
            { 14, QStringLiteral("Aucune série de Première n'impose que soient pris des enseignements d'exploration "
                                 "particuliers en Seconde.")
                    + P
                    + QStringLiteral("Certains sont toutefois souvent conseillés, parfois fortement, notamment pour "
                                     "accéder à des Premières technologiques.") },
            { 15, QStringLiteral("Il n'y a aucune limite d'âge pour entrer en Seconde Professionnelle.") },
            { 16, QStringLiteral("Des Bacs Professionnels peuvent être préparés en alternance Ecole/Entreprise.") + P
                    + QStringLiteral("La plupart des CFA (Centre de Formation d'Apprentis) préparent ces diplômes.") },
            { 17, QStringLiteral("On peut obtenir un BEP tout en préparant un Bac Professionnel en 3 ans.") + P
                    + QStringLiteral("Avec des résultats satisfaisants, le BEP est obtenu comme diplôme intermédiaire, à "
                                     "la fin de la deuxième des trois années de préparation du Bac Professionnel.") },
            { 18, QStringLiteral("Ce n'est pas le Professeur Principal qui décide de l'orientation de l'élève.") + P
                    + QStringLiteral("C'est le Conseil de classe tout entier qui donne son avis sur le souhait de "
                                     "l'élève et de sa famille ; le Professeur Principal en est le porte-parole, et "
                                     "c'est le chef d'établissement qui prend la décision finale.") },
            { 19, QStringLiteral("La Seconde Générale et Technologique comprend un ensemble de matières communes à tous "
                                 "les élèves.")
                    + P
                    + QStringLiteral("Elle comprend aussi au moins deux enseignements d'exploration, qui sont "
                                     "obligatoires : on ne peut pas entrer en Seconde Générale et Technologique sans en "
                                     "choisir.") },
            { 20, QStringLiteral("Qu’elles aient été préparées en Lycée professionnel ou en CFA, les formations au CAP "
                                 "et au Bac Professionnel mènent aux mêmes examens, qui comportent à la fois des "
                                 "matières professionnelles et des matières générales (français, mathématiques, "
                                 "histoire...).") },
        };
        QCOMPARE(toutes.size(), qsizetype(20));
        for (const auto& [numero, texte] : toutes)
            QCOMPARE(Explications[numero - 1], texte);

        // Long ones: opening, then the separators in order (P paragraph break, L line break,
        // C a lone CR), as the structure says.
        struct Longue {
            int numero;
            const char16_t* debut;
            const char* separateurs;
        };
        const Longue longues[] = {
            { 1, u"Le Brevet de Collège n'est pas obligatoire pour passer en Seconde.", "PP" },
            { 2, u"Dans tous les Bacs Généraux, on peut prendre des options", "PLLL" },
            { 3, u"Il y a beaucoup plus de Bacs Professionnels que de Bacs", "PP" },
            { 7, u"Certains bacs professionnels préparent à des professions qui", "P" },
            { 10, u"Aucun enseignement d'exploration n'est obligatoire pour entrer en", "LCC" },
            { 11, u"Il n'existe pas de Bac Informatique en tant que tel.", "PL" },
            { 12, u"Le Conseil de classe de fin de 3ème se prononce sur le passage en", "LC" },
            { 13, u"Le Conseil de Classe de fin de 3ème ne se prononce que sur le", "P" },
            { 14, u"Aucune série de Première n'impose que soient pris des", "P" },
            { 17, u"On peut obtenir un BEP tout en préparant un Bac Professionnel en", "P" },
            { 18, u"Ce n'est pas le Professeur Principal qui décide de l'orientation", "P" },
            { 19, u"La Seconde Générale et Technologique comprend un ensemble de", "P" },
            { 20, u"Qu’elles aient été préparées en Lycée professionnel ou en CFA,", "" },
        };
        for (const Longue& l : longues) {
            const QString& e = Explications[l.numero - 1];
            QVERIFY2(e.startsWith(QString::fromUtf16(l.debut)), qPrintable(QString::number(l.numero)));
            QVERIFY2(e.size() >= 210 && e.size() <= 450, qPrintable(QStringLiteral("%1: %2").arg(l.numero).arg(e.size())));
            QString seps;
            for (int i = 0; i < e.size(); ++i) {
                if (e.mid(i, 4) == P) {
                    seps += u'P';
                    i += 3;
                } else if (e.mid(i, 2) == CRLF) {
                    seps += u'L';
                    ++i;
                } else if (e[i] == u'\r') {
                    seps += u'C';
                }
            }
            QCOMPARE(seps, QString::fromLatin1(l.separateurs));
        }
        QVERIFY(Explications[1].contains(QStringLiteral("\r\nIl s'agit : \r\n- du Bac")));
        QVERIFY(Explications[13].endsWith(QStringLiteral("notamment pour accéder à des Premières technologiques.")));
    }

    // The verdict's bands of right answers, and the score line's blanks.
    void verdicts_data()
    {
        QTest::addColumn<int>("bonnes");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("0") << 0 << Insuffisant;
        QTest::newRow("8") << 8 << Insuffisant;
        QTest::newRow("9") << 9 << Lacunes;
        QTest::newRow("14") << 14 << Lacunes;
        QTest::newRow("15") << 15 << Bien;
        QTest::newRow("20") << 20 << Bien;
    }
    void verdicts()
    {
        QFETCH(int, bonnes);
        QFETCH(QString, attendu);
        QCOMPARE(verdict(bonnes), attendu);
        QCOMPARE(ligneDeScore(12, 20), QStringLiteral("TON SCORE :  12 /  20"));
    }

    // Whole runs: all right, all "VRAI" (the ten true ones right), all wrong; the result screen
    // opens after the twentieth answer and closing it ends the program.
    void partiesEntieres_data()
    {
        QTest::addColumn<QList<bool>>("reponses");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("verdict");
        QList<bool> justes = reponsesJustes();
        QList<bool> fausses;
        for (bool b : justes)
            fausses << !b;
        QTest::newRow("20 right") << justes << QStringLiteral("TON SCORE :  20 /  20") << Bien;
        QTest::newRow("every answer VRAI") << QList<bool>(20, true) << QStringLiteral("TON SCORE :  10 /  20") << Lacunes;
        QTest::newRow("every answer wrong") << fausses << QStringLiteral("TON SCORE :  0 /  20") << Insuffisant;
    }
    void partiesEntieres()
    {
        QFETCH(QList<bool>, reponses);
        QFETCH(QString, score);
        QFETCH(QString, verdict);
        FakePlatform fake;
        const Fin fin = partie(fake, reponses);
        QCOMPARE(fin.showings, 1);
        QCOMPARE(fin.derniere, 19);
        QCOMPARE(fin.legende, QStringLiteral("Orvik Collège"));
        QCOMPARE(fin.score, score);
        QCOMPARE(fin.verdict, verdict);
        QCOMPARE(fake.logged(QStringLiteral("end")).size(), 1);
        for (int i = 0; i < 20; ++i)
            QCOMPARE(Resultats[i], reponses[i] == Attendus[i].vrai ? QStringLiteral("Tu as bien répondu")
                                                                     : QStringLiteral("Ta réponse n'était pas bonne"));
    }

    // After a last answer "FAUX" the quiz stays behind the result; after "VRAI" it is gone.
    void dernierBouton()
    {
        QList<bool> r = reponsesJustes(); // the twentieth is "FAUX"
        FakePlatform f1;
        QVERIFY(partie(f1, r).quizVisible);
        r[19] = true;
        FakePlatform f2;
        const Fin fin = partie(f2, r);
        QVERIFY(!fin.quizVisible);
        QCOMPARE(fin.score, QStringLiteral("TON SCORE :  19 /  20"));
        QCOMPARE(f2.logged(QStringLiteral("end")).size(), 1);
    }

    // One answer on statement 1: the face, the count, the outcome; shown and painted before the
    // wait, which lasts from half a second to a second and a half on the fake clock; then the
    // next statement and the question mark.
    void uneReponse_data()
    {
        QTest::addColumn<bool>("vrai");
        QTest::addColumn<double>("debut"); // seconds since midnight
        QTest::addColumn<double>("attente");
        QTest::newRow("VRAI at 10:00:00.49, wrong") << true << 36000.49 << 0.51;
        QTest::newRow("FAUX at 10:00:00.51, right") << false << 36000.51 << 1.49;
        QTest::newRow("FAUX at 23:59:59.7, right, over midnight") << false << 86399.7 << 1.3;
    }
    void uneReponse()
    {
        QFETCH(bool, vrai);
        QFETCH(double, debut);
        QFETCH(double, attente);
        FakePlatform fake;
        fake.clockStart = debut;
        InitQuizz();
        FrmQuizz quiz(fake);
        quiz.show();
        QVERIFY(QTest::qWaitForWindowExposed(&quiz)); // a window not yet on screen paints nothing
        QCOMPARE(quiz.LabCompteur->text(), QStringLiteral("1"));
        QCOMPARE(quiz.Etiquette3->text(), QStringLiteral("0"));
        QCOMPARE(quiz.Etiquette4->text(), QStringLiteral("/ 20 questions"));
        QCOMPARE(quiz.ImageResultat->pictureName(), quiz.DesCache1->pictureName());
        fake.watch(quiz.ImageResultat);
        fake.watch(quiz.Etiquette1);
        fake.log.clear();
        vrai ? quiz.Commande1_Click() : quiz.Commande2_Click();

        const bool juste = !vrai;
        QCOMPARE(quiz.Etiquette3->text(), juste ? QStringLiteral(" 1") : QStringLiteral("0"));
        QCOMPARE(Resultats[0], juste ? QStringLiteral("Tu as bien répondu") : QStringLiteral("Ta réponse n'était pas bonne"));
        QCOMPARE(NbBonnes, short(juste ? 1 : 0));
        // Painted, then the wait.
        const qsizetype premiereAttente = fake.log.indexOf(QRegularExpression(QStringLiteral("sleep:\\d+"))); // a whole entry
        QVERIFY(premiereAttente > 0);
        QVERIFY(fake.log.indexOf(QStringLiteral("paint:ImageRésultat")) < premiereAttente);
        QVERIFY(fake.log.indexOf(QStringLiteral("paint:Etiquette1")) < premiereAttente);
        QVERIFY2(qAbs(fake.elapsed - attente) < 0.005, qPrintable(QString::number(fake.elapsed)));
        // Then the next statement.
        QCOMPARE(NumEnonce, short(2));
        QCOMPARE(quiz.LabCompteur->text(), QStringLiteral("2"));
        QCOMPARE(quiz.Etiquette1->text(), QStringLiteral("Il existe des Baccalauréats\navec des options artistiques"));
        QCOMPARE(quiz.ImageResultat->pictureName(), quiz.DesCache1->pictureName());
    }

    // What the pupil sees during the wait: the outcome's face and the statement cleared.
    void pendantLAttente()
    {
        FakePlatform fake;
        InitQuizz();
        FrmQuizz quiz(fake);
        QStringList vus;
        quiz.ImageResultat->installEventFilter(this);
        m_surPeinture = [&] { vus << quiz.ImageResultat->pictureName() + u'|' + quiz.Etiquette1->text(); };
        quiz.show();
        QVERIFY(QTest::qWaitForWindowExposed(&quiz));
        vus.clear();
        quiz.Commande2_Click(); // right: the smile
        quiz.Commande2_Click(); // statement 2 is true: the sad face
        m_surPeinture = {};
        QVERIFY(vus.contains(quiz.DesCache2->pictureName() + u'|' + QString(120, u' ')));
        QVERIFY(vus.contains(quiz.DesCache3->pictureName() + u'|' + QString(120, u' ')));
        QCOMPARE(quiz.DesCache2->pictureName(), QStringLiteral("calveno/sourire"));
        QCOMPARE(quiz.DesCache3->pictureName(), QStringLiteral("calveno/triste"));
        QVERIFY(quiz.DesCache1->isHidden());
        QVERIFY(quiz.DesCache3->isHidden());
    }

    // The wink: the timer (1000 ms, kept to the millisecond) first ticks a second after the
    // load; a wink lasts 200 ms and comes back every 5.2 s. The smile and the wink share their
    // place and size, and whichever is in front is the one seen there.
    void clinDOeil()
    {
        FakePlatform fake;
        InitQuizz();
        FrmQuizz quiz(fake);
        quiz.show();
        QVERIFY(quiz.Minuterie1->isActive());
        QCOMPARE(quiz.Minuterie1->interval(), 1000);
        QCOMPARE(quiz.Minuterie1->timerType(), Qt::PreciseTimer);
        quiz.Minuterie1->stop(); // ticked by hand
        QCOMPARE(quiz.DesCache2->geometry(), twipsRect(3240, 240, 720, 720));
        QCOMPARE(quiz.DesCache4->geometry(), quiz.DesCache2->geometry());
        const QPoint visage = quiz.DesCache2->geometry().center();
        QCOMPARE(quiz.childAt(visage), quiz.DesCache2);

        double t = 0;
        QList<double> clins, sourires;
        for (int tick = 0; tick < 6; ++tick) {
            t += quiz.Minuterie1->interval() / 1000.0;
            quiz.Minuterie1_Timer();
            (quiz.childAt(visage) == quiz.DesCache4 ? clins : sourires) << t;
        }
        QCOMPARE(clins, QList<double>({ 1.0, 6.2, 11.4 }));
        QCOMPARE(sourires, QList<double>({ 1.2, 6.4, 11.6 }));
        QCOMPARE(quiz.Minuterie1->interval(), 5000);
    }

    // The correction: item 1 at the opening with "1" as the frame's caption; "<< Précédent" at
    // item 1 beeps and stays; moves write the number after a blank; the right answer, not the
    // pupil's, with the pupil's outcome below; "Suivant >>" past the twentieth ends the program.
    void correction()
    {
        FakePlatform fake;
        InitQuizz();
        for (int i = 0; i < 20; ++i)
            Resultats[i] = i % 2 ? QStringLiteral("Ta réponse n'était pas bonne") : QStringLiteral("Tu as bien répondu");
        NumEnonce = 21;
        Correction c(fake);
        QCOMPARE(c.windowTitle(), QStringLiteral("Vrai ou faux ?"));
        QCOMPARE(c.Cadre1->title(), QStringLiteral("1"));
        QCOMPARE(NumEnonce, short(1));
        QCOMPARE(c.Etiquette1->text(), QStringLiteral("FAUX"));
        QCOMPARE(c.Etiquette4->text(), QStringLiteral("Tu as bien répondu"));

        c.Commande2->click();
        QCOMPARE(fake.logged(QStringLiteral("beep")).size(), 1);
        QCOMPARE(NumEnonce, short(1));
        QCOMPARE(c.Cadre1->title(), QStringLiteral(" 1"));
        QCOMPARE(c.Etiquette2->text(), QStringLiteral("Le Brevet des Collèges\nest nécessaire\npour passer en Seconde Générale et Technologique"));

        c.Commande1->click();
        QCOMPARE(c.Cadre1->title(), QStringLiteral(" 2"));
        QCOMPARE(c.Etiquette1->text(), QStringLiteral("VRAI"));
        QCOMPARE(c.Etiquette4->text(), QStringLiteral("Ta réponse n'était pas bonne"));
        QVERIFY(c.Commentaire1->text().startsWith(QStringLiteral("Dans tous les Bacs Généraux")));
        for (int n = 3; n <= 20; ++n)
            c.Commande1->click();
        QCOMPARE(c.Cadre1->title(), QStringLiteral(" 20"));
        QCOMPARE(c.Etiquette1->text(), QStringLiteral("FAUX"));
        c.Commande2->click();
        QCOMPARE(c.Cadre1->title(), QStringLiteral(" 19"));
        c.Commande1->click();
        QVERIFY(fake.logged(QStringLiteral("end")).isEmpty());
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, c.Commande1_Click());
        QCOMPARE(NumEnonce, short(21));
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, c.Commande3_Click());
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, c.DesFin_Click());
    }

    // The correction opens with the keyboard on "Suivant >>": Enter walks forwards from item 1,
    // never back to a beep.
    void correctionAuClavier()
    {
        FakePlatform fake;
        InitQuizz();
        Resultats.fill(MalRepondu);
        Correction c(fake);
        c.show();
        c.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&c));
        QCOMPARE(QApplication::focusWidget(), c.Commande1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(NumEnonce, short(3));
        QCOMPARE(c.Cadre1->title(), QStringLiteral(" 3"));
        QVERIFY(fake.logged(QStringLiteral("beep")).isEmpty());
    }

    // "Voir les Bonnes Réponses" gives way to the correction; "Quitter" ends the program.
    void ecranDuResultat()
    {
        FakePlatform fake;
        InitQuizz();
        NbBonnes = 12;
        auto* r = new FrmResult(fake);
        QPointer<FrmResult> garde(r);
        r->show();
        bool resultatVisible = true;
        fake.onModal = [&](QDialog*) {
            resultatVisible = garde && garde->isVisible();
            return 0;
        };
        r->Commande1->click();
        QVERIFY(!resultatVisible);
        QCOMPARE(fake.logged(QStringLiteral("modal:")), QStringList({ QStringLiteral("modal:Correction") }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!garde);
        FrmResult r2(fake);
        QCOMPARE(r2.Commande1->text(), QStringLiteral("Voir les Bonnes Réponses"));
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, r2.Commande2_Click());
    }

    // No text is cut: the twenty statements on the quiz, the three verdicts, and on the correction
    // each statement with its explanation; the introduction.
    void textesEntiers()
    {
        FakePlatform fake;
        FrmIntro intro(fake, programme());
        QCOMPARE(cutTexts(&intro), QStringList());
        InitQuizz();
        {
            FrmQuizz quiz(fake);
            for (int i = 0; i < 20; ++i) {
                quiz.Etiquette1->setText(displayText(Enonces[i]));
                QVERIFY2(cutTexts(&quiz).isEmpty(), qPrintable(QStringLiteral("%1: ").arg(i + 1) + cutTexts(&quiz).join(u',')));
            }
        }
        for (int bonnes : { 0, 12, 20 }) {
            NbBonnes = short(bonnes);
            FrmResult r(fake);
            QCOMPARE(cutTexts(&r), QStringList());
        }
        Resultats.fill(MalRepondu);
        Correction c(fake);
        for (int n = 1; n <= 20; ++n) {
            QVERIFY2(cutTexts(&c).isEmpty(), qPrintable(QStringLiteral("%1: ").arg(n) + cutTexts(&c).join(u',')));
            if (n < 20)
                c.Commande1->click();
        }
    }

    void stop()
    {
        FakePlatform fake;
        InitQuizz();
        FrmQuizz quiz(fake);
        fake.yesNoAnswer = false;
        quiz.DesStop->clicked();
        QCOMPARE(fake.logged(QStringLiteral("ask:")),
            QStringList({ QStringLiteral("ask:Abandon|Veux-tu vraiment quitter avant la fin ?") }));
        QVERIFY(quiz.Minuterie1->isActive());
        fake.yesNoAnswer = true;
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, quiz.DesStop->clicked());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_surPeinture)
            m_surPeinture();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_surPeinture;
};

QTEST_MAIN(TestCalveno)
#include "test_calveno.moc"
