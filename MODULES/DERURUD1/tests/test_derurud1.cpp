// Derurud1 through the fake platform, on small Jet 4 files written by the project's writer: the
// introduction and the chain of questionnaires, every kind of answer with its effect on the twelve
// scores and its undo, the strongest and weakest runs against the bars, the professor, the
// definitions, the job list of a domain, the job sheet with its kiosque popup, the professor's
// last words, and the printed report.
#include "application.h"
#include "cuttexts.h"
#include "database.h"
#include "derurud1.h"
#include "fakeplatform.h"
#include "frmcoche.h"
#include "frmfond.h"
#include "frminfometier.h"
#include "frmint1.h"
#include "frmmetie.h"
#include "frmpr.h"
#include "frmresult.h"
#include "frmsecteur.h"
#include "impressionfactice.h"
#include "jobfixture.h"
#include "jobsheet.h"
#include "kiosque.h"
#include "professeur.h"
#include "programtable.h"
#include "resultat.h"
#include "souris.h"
#include "timedbubble.h"
#include "units.h"
#include "widgets.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

using namespace orvik;
using namespace orvik::derurud1;
using namespace Qt::StringLiterals;
using testing::metier;

namespace {

// Domain indexes, in the order of the domain table.
enum { ART, RE1, RE2, RE3, LIT, SPO, SCI, TE1, TE2, AD1, AD2, VOY };

/// Scores from a few domains' values, every other domain at 0.
Scores scores(std::initializer_list<std::pair<int, short>> valeurs)
{
    Scores s {};
    for (const auto& [domaine, valeur] : valeurs)
        s[domaine] = valeur;
    return s;
}

Scores difference(const Scores& apres, const Scores& avant)
{
    Scores d {};
    for (int i = 0; i < NombreDomaines; ++i)
        d[i] = short(apres[i] - avant[i]);
    return d;
}

/// The highest totals, worked out by hand from the three banks: the statements (every code of a
/// two-code statement counting), the four shown activities of each page, and the sectors.
const Scores Plafonds { 18, 22, 20, 24, 20, 16, 20, 22, 20, 16, 18, 14 };

enum Ecran { EcranSouhaits, EcranPages, EcranSecteurs };

/// A questionnaire screen on the heap (it unloads itself after its last item), with no score yet.
struct Questionnaires {
    FakePlatform fake;
    testing::ImpressionFactice impression;
    Questionnaires() { DERURUD1::ScoreInteret = {}; }
};

/// Brings a statement or sector screen to item n (from 1) with answers worth nothing.
void jusquA(EcranReponses& e, int n)
{
    for (int i = 1; i < n; ++i)
        e.CmdREp_Click(2);
    QCOMPARE(int(DERURUD1::NumQuestion), n - 1);
}

/// Brings the activity screen to page n (from 1) with empty pages.
void jusquA(FrmCoche& e, int n)
{
    for (int i = 1; i < n; ++i)
        e.CmdOK_Click();
    QCOMPARE(int(DERURUD1::NumQuestion), n - 1);
}

QStringList lignes(const QListWidget* liste)
{
    QStringList out;
    for (int i = 0; i < liste->count(); ++i)
        out << liste->item(i)->text();
    return out;
}

QStringList badges(const jobdata::JobSheet* fiche)
{
    QStringList allumes;
    for (QLabel* b : fiche->EtiNiv)
        if (!b->isHidden())
            allumes << b->text();
    return allumes;
}

/// The jobs of the list fixture: interest fields Null, padded, in the wrong case, naming two
/// domains; a row without a title.
QList<QList<QVariant>> metiersListe()
{
    const auto interets = [](const QVariant& q1, const QVariant& q2) {
        return QHash<QString, QVariant> { { u"QuestInt1"_s, q1 }, { u"QuestInt2"_s, q2 } };
    };
    return {
        metier(u"PEINTRE DECORATEUR"_s, interets(u"ART"_s, {})),
        metier(u"INFIRMIER"_s, interets(u"REL1"_s, u"SCI"_s)),
        metier(u"ECRIVAIN PUBLIC"_s, interets({}, u" REL1 "_s)),
        metier(u"MECANICIEN"_s, interets(u" TEC1"_s, u"TEC2"_s)),
        metier(u"ELECTRONICIEN"_s, interets(u"TEC2"_s, {})),
        metier(u"aide a domicile"_s, interets(u"rel1"_s, {})),
        metier({}, interets(u"REL1"_s, u"ART"_s)),
        metier(u"ARTISAN D'ART"_s, interets(u"ART"_s, u"TEC1"_s)),
        metier(u"SANS DOMAINE"_s, interets({}, {})),
        metier(u"ANIMATEUR"_s, interets(u"REL3 REL1"_s, {})),
    };
}

const QString Titre40 = u"TECHNICIEN DE MAINTENANCE D'ASCENSEURS 1"_s; // 40 characters
const QString Titre41 = u"TECHNICIEN DE MAINTENANCE D'ASCENSEURS 12"_s;

/// The jobs of the sheet fixture, each with what its sheet must show.
QList<QList<QVariant>> metiersFiche()
{
    return {
        metier(u"PILOTE D'AVION"_s,
            { { u"Commentaires"_s, u"Il conduit l'avion d'un aéroport à l'autre."_s },
                { u"Etudes"_s, u"Licence de pilote de ligne."_s }, { u"Numéro kiosque"_s, u"12"_s },
                { u"Niveau1"_s, u" BAC "_s }, { u"Niveau2"_s, u"B2"_s }, { u"QuestInt1"_s, u"VOY"_s } }),
        metier(u"PILOTE D'AVION DE CHASSE"_s, { { u"Commentaires"_s, u"le mauvais"_s } }),
        metier(u"FLEURISTE"_s, {}), // every field Null
        metier(Titre40, { { u"Commentaires"_s, QString(300, u'a') }, { u"Numéro kiosque"_s, u" 3"_s } }),
        metier(Titre41, { { u"Commentaires"_s, QString(301, u'b') }, { u"Numéro kiosque"_s, u"19"_s } }),
    };
}

QList<QList<QVariant>> kiosques()
{
    return { { u"12"_s, u"Transports et logistique"_s }, { u"3"_s, u"Agriculture"_s } };
}

} // namespace

class TestDerurud1 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }
    void init()
    {
        DERURUD1::ScoreInteret = {};
        DERURUD1::CodeChoisi.clear();
        DERURUD1::MetierChoisi.clear();
    }
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The launcher's "Mes intérêts (1)" starts this program: its file is in the programs' folder.
    void leLanceurDemarreCeProgramme()
    {
        const launcher::ProgramEntry& entree = launcher::Programs[0];
        QCOMPARE(entree.caption.toString(), u"Mes intérêts (1)"_s);
        const QFileInfo programme(
            qEnvironmentVariable("ORVIK_PROGRAMS_DIR") + u'/' + launcher::programFileName(entree.fileName));
        QVERIFY2(programme.isExecutable(), qPrintable(programme.filePath()));
    }

    // "OK" unloads the introduction first, then opens the statements without touching the pointer;
    // closing the statements ends the program.
    void introductionPuisSouhaits()
    {
        FakePlatform fake;
        testing::ImpressionFactice impression;
        const ExerciseProgram p = programme(impression);
        FrmFond fond(fake, p);
        QString legende, titre, texte;
        bool introOuverte = true;
        QString premierItem, compteur;
        fake.onModal = [&](QDialog* d) {
            if (auto* intro = qobject_cast<FrmIntro*>(d)) {
                legende = intro->windowTitle();
                titre = intro->Etiquette2->text();
                texte = intro->texte();
                intro->Commande1->click();
            } else if (auto* souhaits = qobject_cast<FrmInt1*>(d)) {
                introOuverte = fond.intro() && fond.intro()->isVisible();
                premierItem = souhaits->Etiquette1->text();
                compteur = souhaits->LabCompteur->text();
                souhaits->close(); // its close box
            }
            return 0;
        };
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, fond.Form_Load());
        QCOMPARE(legende, u"Mes intérêts 1"_s);
        QCOMPARE(titre, u"MES INTERETS PROFESSIONNELS"_s);
        QCOMPARE(texte,
            u"Ce module est un petit questionnaire qui a pour but de te faire réfléchir à tes goûts, tes intérêts en "
            "matière de profession.\r\nA partir d'une série d'activités variées ou de secteurs professionnels, tu vas "
            "indiquer où vont tes préférences. Tes réponses seront ensuite classées par grand type d'intérêt.\r\n\r\n"
            "Ce sera une première clé pour explorer des métiers correspondant aux intérêts les plus forts pour toi."_s);
        QVERIFY(!introOuverte);
        QCOMPARE(premierItem, u"Avoir une activité artistique (dessin, musique ou expression théâtrale...)"_s);
        QCOMPARE(compteur, u"1 / 20"_s);
        QCOMPARE(fake.log, (QStringList { u"modal:FrmIntro"_s, u"modal:FrmInt1"_s, u"end"_s }));
    }

    // Each kind of answer with its effect on the twelve scores, then its undo: the scores as they
    // were, the undo hidden, the item shown again with its number in plain digits.
    void reponses_data()
    {
        QTest::addColumn<int>("ecran");
        QTest::addColumn<int>("item");       // counter value, from 1
        QTest::addColumn<QList<int>>("reponse"); // the button (or face), or the boxes ticked
        QTest::addColumn<bool>("parVisage");
        QTest::addColumn<Scores>("effet");
        QTest::addColumn<QString>("compteurApres");

        QTest::newRow("statement 1, BEAUCOUP") << int(EcranSouhaits) << 1 << QList<int> { 0 } << false
                                              << scores({ { ART, 2 } }) << u"2 / 20"_s;
        QTest::newRow("statement 2 (two codes), BEAUCOUP")
            << int(EcranSouhaits) << 2 << QList<int> { 0 } << false << scores({ { RE2, 2 }, { RE3, 2 } }) << u"3 / 20"_s;
        QTest::newRow("statement 6 (two codes), Moyennement by its face")
            << int(EcranSouhaits) << 6 << QList<int> { 1 } << true << scores({ { SCI, 1 }, { LIT, 1 } }) << u" 7 / 20"_s;
        QTest::newRow("statement 19 (two codes), PAS DU TOUT by its face")
            << int(EcranSouhaits) << 19 << QList<int> { 2 } << true << Scores {} << u" 20 / 20"_s;
        QTest::newRow("page 2, box 0 (two codes)") << int(EcranPages) << 2 << QList<int> { 0 } << false
                                                   << scores({ { VOY, 2 }, { SPO, 2 } }) << u" 3 / 10"_s;
        QTest::newRow("page 4, every box") << int(EcranPages) << 4 << QList<int> { 0, 1, 2, 3 } << false
                                           << scores({ { RE1, 4 }, { RE3, 6 }, { TE2, 2 } }) << u" 5 / 10"_s;
        QTest::newRow("page 6, boxes 1 and 3") << int(EcranPages) << 6 << QList<int> { 1, 3 } << false
                                               << scores({ { LIT, 2 }, { ART, 2 }, { SCI, 2 } }) << u" 7 / 10"_s;
        QTest::newRow("page 5, no box") << int(EcranPages) << 5 << QList<int> {} << false << Scores {} << u" 6 / 10"_s;
        QTest::newRow("sector 12 (three codes), Entre les 2")
            << int(EcranSecteurs) << 12 << QList<int> { 1 } << false << scores({ { RE1, 1 }, { RE3, 1 }, { LIT, 1 } })
            << u"13 / 30"_s;
        QTest::newRow("sector 10 (three codes), OUI by its face")
            << int(EcranSecteurs) << 10 << QList<int> { 0 } << true << scores({ { ART, 2 }, { AD2, 2 }, { RE3, 2 } })
            << u"11 / 30"_s;
        QTest::newRow("sector 16, NON by its face") << int(EcranSecteurs) << 16 << QList<int> { 2 } << true << Scores {}
                                                    << u"17 / 30"_s;
    }
    void reponses()
    {
        QFETCH(int, ecran);
        QFETCH(int, item);
        QFETCH(QList<int>, reponse);
        QFETCH(bool, parVisage);
        QFETCH(Scores, effet);
        QFETCH(QString, compteurApres);
        Questionnaires q;
        // Points from an earlier questionnaire stay where they are.
        DERURUD1::ScoreInteret = scores({ { ART, 3 }, { VOY, 5 } });

        if (ecran == EcranPages) {
            QPointer<FrmCoche> e = new FrmCoche(q.fake, q.impression);
            jusquA(*e, item);
            const QString texte = e->Coche1[0]->text();
            const Scores avant = DERURUD1::ScoreInteret;
            for (int k : reponse)
                e->Coche1[k]->setChecked(true);
            e->CmdOK->click();
            QCOMPARE(difference(DERURUD1::ScoreInteret, avant), effet);
            QCOMPARE(e->Cadre1->title(), compteurApres);
            QVERIFY(!e->CmdRectif->isHidden());
            e->CmdRectif->click();
            QCOMPARE(DERURUD1::ScoreInteret, avant);
            QVERIFY(e->CmdRectif->isHidden());
            QCOMPARE(e->Cadre1->title(), u' ' + QString::number(item) + u" / 10"_s);
            QCOMPARE(e->Coche1[0]->text(), texte);
            for (QCheckBox* c : e->Coche1)
                QVERIFY(!c->isChecked()); // the page again, to be ticked anew
            delete e;
            return;
        }

        QPointer<EcranReponses> e;
        if (ecran == EcranSouhaits)
            e = new FrmInt1(q.fake, q.impression);
        else
            e = new FrmSecteur(q.fake, q.impression);
        jusquA(*e, item);
        QLabel* libelle = ecran == EcranSouhaits ? static_cast<FrmInt1*>(e.data())->Etiquette1
                                            : static_cast<FrmSecteur*>(e.data())->EtiSecteur;
        const QString texte = libelle->text();
        const Scores avant = DERURUD1::ScoreInteret;
        const int k = reponse.first();
        if (parVisage)
            e->ImaRep[k]->clicked();
        else
            e->CmdREp[k]->click();
        QCOMPARE(difference(DERURUD1::ScoreInteret, avant), effet);
        QCOMPARE(e->LabCompteur->text(), compteurApres);
        QVERIFY(!e->CmdRectif->isHidden());
        e->CmdRectif->click();
        QCOMPARE(DERURUD1::ScoreInteret, avant);
        QVERIFY(e->CmdRectif->isHidden());
        QCOMPARE(e->LabCompteur->text(), QString::number(item) + (ecran == EcranSouhaits ? u" / 20"_s : u" / 30"_s));
        QCOMPARE(libelle->text(), texte);
        delete e;
    }

    // No undo on the first item of a screen, nor after an undo; none into the screen before.
    void pasDeRectificationAuPremierItem()
    {
        Questionnaires q;
        QPointer<FrmInt1> souhaits = new FrmInt1(q.fake, q.impression);
        QPointer<FrmCoche> pages = new FrmCoche(q.fake, q.impression);
        QPointer<FrmSecteur> secteurs = new FrmSecteur(q.fake, q.impression);
        QCOMPARE(souhaits->LabCompteur->text(), u"1 / 20"_s);
        QCOMPARE(pages->Cadre1->title(), u" 1 / 10"_s);
        QCOMPARE(secteurs->LabCompteur->text(), u"1 / 30"_s);
        QCOMPARE(secteurs->EtiSecteur->text(), u"Commerce - Vente"_s);
        QCOMPARE(pages->Coche1[3]->text(), u"Organiser une conférence"_s);
        for (QPushButton* rectif : { souhaits->CmdRectif, pages->CmdRectif, secteurs->CmdRectif })
            QVERIFY(rectif->isHidden());
        // Called anyway, the undo of a screen where nothing was answered changes nothing.
        DERURUD1::ScoreInteret = scores({ { ART, 2 } });
        secteurs->CmdRectif_Click();
        QCOMPARE(DERURUD1::ScoreInteret, scores({ { ART, 2 } }));
        QCOMPARE(int(DERURUD1::NumQuestion), 0);
        // "Entre les 2" has no face; the statements have three.
        QVERIFY(secteurs->ImaRep[1] == nullptr && secteurs->ImaRep[0] && secteurs->ImaRep[2]);
        QVERIFY(souhaits->ImaRep[1]);
        delete souhaits;
        delete pages;
        delete secteurs;
    }

    // The fifth activity of a page is stored but never shown nor scored: a page of four boxes.
    void cinquiemeActiviteJamaisMontree()
    {
        Questionnaires q;
        QPointer<FrmCoche> e = new FrmCoche(q.fake, q.impression);
        QCOMPARE(DERURUD1::Activite[0][4], u"Créer des décorations d'intérieur"_s);
        QCOMPARE(DERURUD1::Activite[3][4], u"Assister le dirigeant d'une entreprise"_s);
        QVERIFY(DERURUD1::Activite[10][0].isEmpty());
        QCOMPARE(e->Coche1.size(), std::size_t(4));
        for (QCheckBox* c : e->Coche1)
            QVERIFY(c->text() != DERURUD1::Activite[0][4]);
        delete e;
    }

    // Whole runs through the chain: the strongest answers everywhere fill every bar exactly, the
    // weakest leave every score at 0 and no bar; each screen unloads itself before the next opens.
    void courseEntiere_data()
    {
        QTest::addColumn<bool>("fort");
        QTest::addColumn<Scores>("attendus");
        QTest::addColumn<int>("largeur");
        QTest::newRow("strongest") << true << Plafonds << 6255;
        QTest::newRow("weakest") << false << Scores {} << 0;
    }
    void courseEntiere()
    {
        QFETCH(bool, fort);
        QFETCH(Scores, attendus);
        QFETCH(int, largeur);
        Questionnaires q;
        QStringList ouverts;
        QList<int> largeurs;
        QList<bool> barresVisibles;
        q.fake.onModal = [&](QDialog* d) {
            const auto precedentFerme = [&](const char* nom) {
                for (const auto& ecran : q.fake.modalScreens)
                    if (ecran && ecran->objectName() == QLatin1String(nom))
                        QVERIFY2(!ecran->isVisible(), nom);
            };
            ouverts << d->objectName();
            if (auto* pages = qobject_cast<FrmCoche*>(d)) {
                precedentFerme("FrmInt1");
                for (int p = 0; p < NombrePages; ++p) {
                    for (QCheckBox* c : pages->Coche1)
                        c->setChecked(fort);
                    pages->CmdOK->click();
                }
            } else if (auto* secteurs = qobject_cast<FrmSecteur*>(d)) {
                precedentFerme("FrmCoche");
                for (int s = 0; s < NombreSecteurs; ++s)
                    secteurs->CmdREp[fort ? 0 : 2]->click();
            } else if (auto* resultat = qobject_cast<FrmResult*>(d)) {
                precedentFerme("FrmSecteur");
                for (int i = 0; i < NombreDomaines; ++i) {
                    largeurs << resultat->Modele->Etiquette5[i]->width();
                    barresVisibles << !resultat->Modele->Etiquette5[i]->isHidden();
                }
                resultat->close(); // its close box
            }
            return 0;
        };
        QPointer<FrmInt1> souhaits = new FrmInt1(q.fake, q.impression);
        for (int n = 0; n < NombreSouhaits; ++n)
            souhaits->CmdREp[fort ? 0 : 2]->click();
        QCOMPARE(ouverts, (QStringList { u"FrmCoche"_s, u"FrmSecteur"_s, u"FrmResult"_s }));
        QCOMPARE(DERURUD1::ScoreInteret, attendus);
        QCOMPARE(largeurs, QList<int>(NombreDomaines, px(largeur)));
        QCOMPARE(barresVisibles, QList<bool>(NombreDomaines, fort));
        QVERIFY(q.fake.logged(u"pointer:"_s).isEmpty()); // the questionnaires never set the hourglass
    }

    // Each domain's maximum is the highest total of the three banks; a bar's width is the whole
    // part of score ÷ maximum × 6255.
    void barres_data()
    {
        QTest::addColumn<Scores>("valeurs");
        QTest::addColumn<QList<int>>("largeurs");
        QTest::newRow("a few scores")
            << Scores { 9, 11, 1, 12, 0, 16, 19, 22, 5, 16, 17, 1 }
            << QList<int> { 3127, 3127, 312, 3127, 0, 6255, 5942, 6255, 1563, 6255, 5907, 446 };
    }
    void barres()
    {
        QFETCH(Scores, valeurs);
        QFETCH(QList<int>, largeurs);
        QCOMPARE(maxima(), Plafonds);
        DERURUD1::ScoreInteret = valeurs;
        FakePlatform fake;
        testing::ImpressionFactice impression;
        FrmResult r(fake, impression);
        const auto& vues = r.Modele->largeurs();
        QCOMPARE(QList<int>(vues.begin(), vues.end()), largeurs);
        QCOMPARE(r.Modele->Etiquette5[0]->palette().color(QPalette::Window), QColor(0xC0, 0, 0xC0));
        QCOMPARE(r.Modele->Etiquette2[11]->text(), u"VOYAGE AVENTURE"_s);
        QCOMPARE(r.Modele->Etiquette2[7]->text(), u"TECHNIQUE Pratique"_s);
        QCOMPARE(r.windowTitle(), u"Mes intérêts 1"_s);
        QVERIFY(r.fraNom->isHidden() && r.PicComm->isHidden() && r.PicProf->isHidden());
    }

    // The professor: on the first tick of a precise 3000 ms timer, gone on the third; a domain
    // click before he shows keeps him away for good.
    void professeur_data()
    {
        QTest::addColumn<bool>("clicAvant");
        QTest::newRow("left to his timer") << false;
        QTest::newRow("a domain clicked first") << true;
    }
    void professeur()
    {
        QFETCH(bool, clicAvant);
        FakePlatform fake;
        testing::ImpressionFactice impression;
        FrmResult r(fake, impression);
        r.show();
        fake.elapsed += 1.0;
        QCOMPARE(r.Minuterie1->timer().interval(), 3000);
        QCOMPARE(r.Minuterie1->timer().timerType(), Qt::PreciseTimer);
        QVERIFY(r.Minuterie1->timer().isActive());
        QCOMPARE(r.PicProf->Label3->text(), u"Clique sur les catégories d'intérêt pour voir leur définition"_s);
        if (clicAvant)
            QTest::mouseClick(r.Modele->Etiquette2[4], Qt::LeftButton);
        QList<bool> vu;
        for (int t = 0; t < 5; ++t) {
            r.Minuterie1_Timer();
            vu << r.PicProf->isVisible();
        }
        QCOMPARE(vu, clicAvant ? QList<bool>(5, false) : (QList<bool> { true, true, false, false, false }));
        QCOMPARE(r.Minuterie1->ticks(), 3);
    }

    // A domain click shows Derurud1's title and definition over the bars and chooses the domain's
    // database code; a second click replaces them; "OK" hides the panel.
    void definitions_data()
    {
        QTest::addColumn<int>("domaine");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("debut");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<QString>("code");
        QTest::newRow("0, its own second piece")
            << 0 << u"ARTISTIQUE"_s
            << u"Il s'agit d'intérêts pour les arts en général (dessin, musique, cinéma, théâtre...).\n"
               "Les personnes qui ont un intérêt artistique fort aiment créer"_s
            << QString() << u"ART"_s;
        QTest::newRow("1, shared") << 1 << u"RELATIONNEL-Aide"_s
                                   << u"Une personne qui a des intérêts marqués pour le relationnel"_s
                                   << u"\n\nL'intérêt Relationnel-Social signifie que la relation aux autres a pour "
                                      "objet de les aider, de les soigner ou de les conseiller."_s
                                   << u"REL1"_s;
        QTest::newRow("6, one piece") << 6 << u"SCIENTIFIQUE"_s << u"Il s'agit de l'intérêt pour les sciences."_s
                                      << QString() << u"SCI"_s;
        QTest::newRow("7, shared, trailing blank")
            << 7 << u"TECHNIQUE-Pratique"_s
            << u"Il s'agit de l'intérêt pour la technique, pour les activités de manipulation concrète, de montage, "
               "de fabrication. \n\nCet intérêt correspond également aux goûts pour les activités manuelles."_s
            << QString() << u"TEC1"_s;
        QTest::newRow("8, a comma after conception")
            << 8 << u"TECHNIQUE-Conception"_s << u"Il s'agit de l'intérêt pour la technologie, et particulièrement"_s
            << u"\n\nL'intérêt TECHNIQUE-Conception se réfère au goût pour la conception, la recherche dans le "
               "domaine technologique."_s
            << u"TEC2"_s;
        QTest::newRow("9") << 9 << u"ADMINISTRATION-Exécution"_s
                           << u"Cet intérêt correspond au goût pour les activités d'organisation et de gestion. Ces "
                              "activités s'exercent en général dans un cadre de bureau.\n\n"_s
                           << u"L'intérêt ADMINISTRATION-Exécution se réfère à la préférence pour des activités où la "
                              "responsabilité est réduite, pour des tâches d'exécution."_s
                           << u"ADM1"_s;
        QTest::newRow("10") << 10 << u"ADMINISTRATION-Encadrement"_s
                            << u"Cet intérêt correspond au goût pour les activités d'organisation et de gestion."_s
                            << u"\n\nL'intérêt ADMINISTRATION-Encadrement se réfère à la préférence pour des postes à "
                               "responsabilité, en haute position hiérarchique."_s
                            << u"ADM2"_s;
        QTest::newRow("11, its own title") << 11 << u"VOYAGE/AVENTURE/SPORT"_s
                                           << u"Cet intérêt est caractérisé par le goût du risque ou du dépaysement."
                                              "\n\nLa personne ayant cet intérêt recherchera alors dans ses activités "
                                              "professionnelles des situations imprévues, insolites."_s
                                           << QString() << u"VOY"_s;
    }
    void definitions()
    {
        QFETCH(int, domaine);
        QFETCH(QString, titre);
        QFETCH(QString, debut);
        QFETCH(QString, fin);
        QFETCH(QString, code);
        FakePlatform fake;
        testing::ImpressionFactice impression;
        FrmResult r(fake, impression);
        r.show();
        fake.elapsed += 1.0;
        QTest::mouseClick(r.Modele->Etiquette2[domaine == 0 ? 5 : 0], Qt::LeftButton);
        QTest::mouseClick(r.Modele->Etiquette2[domaine], Qt::LeftButton);
        QVERIFY(r.PicComm->isVisible());
        QCOMPARE(r.EtiTitrComm->text(), titre);
        QVERIFY2(r.EtiComm->text().startsWith(debut), qPrintable(r.EtiComm->text()));
        QVERIFY2(r.EtiComm->text().endsWith(fin), qPrintable(r.EtiComm->text()));
        QCOMPARE(DERURUD1::CodeChoisi, code);
        QCOMPARE(DERURUD1::TitreInteret[domaine], titre);
        QCOMPARE(r.Modele->Etiquette2[11]->text(), u"VOYAGE AVENTURE"_s);
        r.CmdOKComm->click();
        QVERIFY(r.PicComm->isHidden());
        QCOMPARE(DERURUD1::CodeChoisi, code);
    }

    // "Quelques idées de métiers...": every job whose interest fields hold the domain's code, in
    // the table's order, the hourglass meanwhile; the panel stays open behind; nothing left open.
    void listeDesMetiers_data()
    {
        QTest::addColumn<int>("domaine");
        QTest::addColumn<QStringList>("attendus");
        QTest::newRow("REL1: padded, in the second field, with another code; not in lower case")
            << 1 << QStringList { u"INFIRMIER"_s, u"ECRIVAIN PUBLIC"_s, u"ANIMATEUR"_s };
        QTest::newRow("ART: a title with an apostrophe")
            << 0 << QStringList { u"PEINTRE DECORATEUR"_s, u"ARTISAN D'ART"_s };
        QTest::newRow("TEC1") << 7 << QStringList { u"MECANICIEN"_s, u"ARTISAN D'ART"_s };
        QTest::newRow("TEC2") << 8 << QStringList { u"MECANICIEN"_s, u"ELECTRONICIEN"_s };
        QTest::newRow("REL3") << 3 << QStringList { u"ANIMATEUR"_s };
        QTest::newRow("no job") << 9 << QStringList {};
    }
    void listeDesMetiers()
    {
        QFETCH(int, domaine);
        QFETCH(QStringList, attendus);
        testing::BaseTemporaire base({ testing::tableMetiers(metiersListe()) });
        FakePlatform fake;
        testing::ImpressionFactice impression;
        FrmResult r(fake, impression);
        r.show();
        r.Etiquette2_Click(domaine);
        QStringList vus;
        QString tete;
        bool panneauDerriere = false, seulementSonBouton = false;
        int connexions = -1;
        fake.onModal = [&](QDialog* d) {
            auto* liste = qobject_cast<FrmMetie*>(d);
            vus = lignes(liste->ListMetier);
            tete = liste->EtiTete->text();
            panneauDerriere = r.PicComm->isVisible();
            connexions = db::Connection::openCount();
            liste->close(); // no way out but "OK"
            liste->reject();
            seulementSonBouton = liste->isVisible();
            liste->CmdOK->click();
            return 0;
        };
        fake.log.clear();
        r.CmdMetier->click();
        QCOMPARE(vus, attendus);
        QCOMPARE(tete, u"Des métiers correspondant à l'intérêt"_s);
        QVERIFY(seulementSonBouton);
        QCOMPARE(fake.log, (QStringList { u"pointer:hourglass"_s, u"pointer:default"_s, u"modal:FrmMetie"_s }));
        QVERIFY(panneauDerriere);
        QCOMPARE(connexions, 0);
        QVERIFY(r.PicComm->isVisible());
    }

    // Before any domain is chosen there is no code, and the list is empty.
    void listeSansDomaine()
    {
        testing::BaseTemporaire base({ testing::tableMetiers(metiersListe()) });
        FakePlatform fake;
        FrmMetie liste(fake, nullptr);
        QCOMPARE(liste.ListMetier->count(), 0);
    }

    // Every job of a domain's list shows whole, however long its title: the twelve domains' lists
    // of the sample database, then titles longer than the sample's, one of them without a blank
    // for a whole line.
    void listesEntieres()
    {
        FakePlatform fake;
        const auto coupees = [&fake](const QString& code) {
            DERURUD1::CodeChoisi = code;
            FrmMetie liste(fake, nullptr);
            liste.show();
            QApplication::processEvents();
            QStringList fautes = cutListLines(liste.ListMetier);
            if (liste.ListMetier->count() == 0)
                fautes << u"no job listed for "_s + code;
            return fautes;
        };
        {
            testing::DossierCourant courant(qEnvironmentVariable("ORVIK_PROGRAMS_DIR"));
            for (const interests::DomaineInteret& d : interests::Domaines) {
                const QStringList fautes = coupees(d.codeBase.toString());
                QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u", ")));
            }
        }
        QList<QList<QVariant>> metiers;
        for (const QString& titre : { u"ACCOMPAGNANT(e) D'ELEVES EN SITUATION DE HANDICAP"_s,
                 u"TECHNICIEN(ne) SUPERIEUR(e) EN MAINTENANCE DES SYSTEMES DE PRODUCTION ET DES INSTALLATIONS "
                 u"FRIGORIFIQUES"_s,
                 u"RESPONSABLE DE LA COMMUNICATION INTERNE ET EXTERNE D'UNE COLLECTIVITE TERRITORIALE ET DE SES "
                 u"ETABLISSEMENTS PUBLICS ADMINISTRATIFS"_s,
                 u"CONDUCTEUR(trice)-ACCOMPAGNATEUR(trice)-ANIMATEUR(trice)-ENCADRANT(e)"_s, u"PEINTRE"_s })
            metiers << metier(titre, { { u"QuestInt1"_s, u"ART"_s } });
        testing::BaseTemporaire base({ testing::tableMetiers(metiers) });
        QCOMPARE(coupees(u"ART"_s), QStringList());
    }

    // A job's sheet from the list: found by its title as it stands (apostrophe included), its sizes
    // at their thresholds, Null fields as one blank, badges from both level fields, the pictogram
    // of its kiosque; its pair open while it is there, closed by "&Retour" or by the close box.
    void ficheMetier_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<bool>("parLaCroix");
        QTest::addColumn<double>("tailleTitre");
        QTest::addColumn<QString>("description");
        QTest::addColumn<double>("tailleDescription");
        QTest::addColumn<QString>("etudes");
        QTest::addColumn<QString>("pictogramme");
        QTest::addColumn<QStringList>("allumes");
        QTest::newRow("an apostrophe, a whole record")
            << u"PILOTE D'AVION"_s << false << 13.5 << u"Il conduit l'avion d'un aéroport à l'autre."_s << 9.75
            << u"Licence de pilote de ligne."_s << u"kiosque/picto12"_s << QStringList { u"BAC"_s, u"BAC+2"_s };
        QTest::newRow("every field Null, closed by its close box")
            << u"FLEURISTE"_s << true << 13.5 << u" "_s << 9.75 << u" "_s << QString() << QStringList {};
        QTest::newRow("40 and 300 characters, kiosque \" 3\"") << Titre40 << false << 13.5 << QString(300, u'a')
                                                              << 9.75 << u" "_s << u"kiosque/picto03"_s
                                                              << QStringList {};
        QTest::newRow("41 and 301 characters, kiosque 19") << Titre41 << false << 12.0 << QString(301, u'b') << 8.25
                                                           << u" "_s << QString() << QStringList {};
    }
    void ficheMetier()
    {
        QFETCH(QString, titre);
        QFETCH(bool, parLaCroix);
        QFETCH(double, tailleTitre);
        QFETCH(QString, description);
        QFETCH(double, tailleDescription);
        QFETCH(QString, etudes);
        QFETCH(QString, pictogramme);
        QFETCH(QStringList, allumes);
        testing::BaseTemporaire base({ testing::tableMetiers(metiersFiche()), testing::tableCodeOnisep(kiosques()) });
        FakePlatform fake;
        DERURUD1::CodeChoisi = u"VOY"_s;
        auto* liste = new FrmMetie(fake, nullptr);
        liste->ListMetier->clear();
        liste->ListMetier->addItem(titre);
        liste->show();
        fake.elapsed += 1.0; // looked at for a moment before the click
        int connexionsPendant = -1;
        bool listeDerriere = false;
        QString titreVu;
        const auto verifier = [&](frmInfoMetier* info) {
            const jobdata::JobSheet* f = info->Fiche;
            connexionsPendant = db::Connection::openCount();
            titreVu = f->EtiMetier->text();
            QCOMPARE(info->windowTitle(), u"Mes intérêts"_s);
            QCOMPARE(f->EtiMetier->font().pointSizeF(), tailleTitre);
            QCOMPARE(f->EtiComm->text(), description);
            QCOMPARE(f->EtiComm->font().pointSizeF(), tailleDescription);
            QCOMPARE(f->EtiComm2->text(), etudes);
            QCOMPARE(f->ImaKiosque->pictureName(), pictogramme);
            QCOMPARE(badges(f), allumes);
            QVERIFY(f->CmdOK->isHidden() && f->CmdDpl->isHidden() && f->LabPlusLoin->isHidden());
            QVERIFY(!f->CadComm2[1]->isHidden() && f->CadCommad[1]->isHidden());
            QCOMPARE(info->cmdRetour->text(), u"&Retour"_s);
            listeDerriere = liste->isVisible();
        };
        fake.onModal = [&](QDialog* d) {
            auto* info = qobject_cast<frmInfoMetier*>(d);
            verifier(info);
            parLaCroix ? void(info->close()) : info->cmdRetour->click();
            return 0;
        };
        QTest::mouseClick(liste->ListMetier->viewport(), Qt::LeftButton, {},
            liste->ListMetier->visualItemRect(liste->ListMetier->item(0)).center());
        QCOMPARE(DERURUD1::MetierChoisi, titre); // as it stands: no doubled apostrophe
        QCOMPARE(titreVu, titre);
        QCOMPARE(connexionsPendant, 1);
        QCOMPARE(db::Connection::openCount(), 0);
        QVERIFY(listeDerriere);
        QVERIFY(liste->isVisible());
        delete liste;
    }

    // The kiosque popup: opened with the kiosque's title by a click on the pictogram, not closed
    // by a click on its text, closed by the 3000 ms timer's tick or by the sheet's closing; a
    // sheet without pictogram opens none.
    void bulleKiosque()
    {
        testing::BaseTemporaire base({ testing::tableMetiers(metiersFiche()), testing::tableCodeOnisep(kiosques()) });
        FakePlatform fake;
        DERURUD1::MetierChoisi = u"PILOTE D'AVION"_s;
        QPointer<frmInfoMetier> info = new frmInfoMetier(fake, nullptr);
        jobdata::JobSheet* f = info->Fiche;
        info->show();
        fake.elapsed += 1.0;
        QVERIFY(!f->Minuterie1->isActive());
        QCOMPARE(info->NumKiosque, u"12"_s);
        QTest::mouseClick(f->ImaKiosque, Qt::LeftButton);
        QVERIFY(f->CadCommad[1]->isVisible());
        QCOMPARE(f->EtiCommad[1]->text(), u"Transports et logistique"_s);
        QVERIFY(f->Minuterie1->isActive());
        QCOMPARE(f->Minuterie1->interval(), 3000);
        QCOMPARE(f->Minuterie1->timerType(), Qt::PreciseTimer);
        QTest::mouseClick(f->EtiCommad[1], Qt::LeftButton);
        QVERIFY(f->CadCommad[1]->isVisible());
        f->Minuterie1_Timer();
        QVERIFY(f->CadCommad[1]->isHidden());
        QVERIFY(!f->Minuterie1->isActive());

        QTest::mouseClick(f->ImaKiosque, Qt::LeftButton);
        info->cmdRetour->click();
        QVERIFY(!f->Minuterie1->isActive());
        QCOMPARE(db::Connection::openCount(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!info);

        DERURUD1::MetierChoisi = u"FLEURISTE"_s;
        frmInfoMetier fleuriste(fake, nullptr);
        fleuriste.show();
        fake.elapsed += 1.0;
        QCOMPARE(fleuriste.NumKiosque, u" "_s);
        QTest::mouseClick(fleuriste.Fiche->ImaKiosque, Qt::LeftButton);
        QVERIFY(fleuriste.Fiche->CadCommad[1]->isHidden());
        QVERIFY(!fleuriste.Fiche->Minuterie1->isActive());
    }

    // A title missing from the table: the sheet opens without job data.
    void ficheSansLigne()
    {
        testing::BaseTemporaire base({ testing::tableMetiers(metiersFiche()) });
        FakePlatform fake;
        DERURUD1::MetierChoisi = u"ASTRONAUTE"_s;
        frmInfoMetier info(fake, nullptr);
        QVERIFY(info.Fiche->EtiMetier->text().isEmpty());
        QVERIFY(info.Fiche->EtiComm->text().isEmpty());
        QVERIFY(badges(info.Fiche).isEmpty());
        QCOMPARE(db::Connection::openCount(), 1); // the sheet's pair, until it unloads
    }

    // The job list and the sheet are the program's only readers: a missing file, table or field
    // stops it by the suite's rule, with its number, and leaves nothing open.
    void pannesDeLaBase_data()
    {
        QTest::addColumn<QString>("base"); // "none", "other table", "no QuestInt2"
        QTest::addColumn<bool>("fiche");
        QTest::addColumn<int>("numero");
        QTest::newRow("list, no file") << u"none"_s << false << int(db::FileNotFound);
        QTest::newRow("sheet, no file") << u"none"_s << true << int(db::FileNotFound);
        QTest::newRow("list, no table Metiers") << u"other table"_s << false << int(db::TableNotFound);
        QTest::newRow("sheet, no table Metiers") << u"other table"_s << true << int(db::TableNotFound);
        QTest::newRow("list, no field QuestInt2") << u"no QuestInt2"_s << false << int(db::FieldNotFound);
    }
    void pannesDeLaBase()
    {
        QFETCH(QString, base);
        QFETCH(bool, fiche);
        QFETCH(int, numero);
        QList<jet::Table> tables;
        if (base == u"other table") {
            tables << testing::tableCodeOnisep(kiosques());
        } else if (base == u"no QuestInt2") {
            jet::Table metiers = testing::tableMetiers(metiersListe());
            const int champ = int(std::find_if(metiers.columns.cbegin(), metiers.columns.cend(),
                                      [](const jet::Column& c) { return c.name == u"QuestInt2"; })
                - metiers.columns.cbegin());
            metiers.columns.removeAt(champ);
            for (auto& row : metiers.rows)
                row.removeAt(champ);
            tables << metiers;
        }
        QTemporaryDir vide;
        std::optional<testing::BaseTemporaire> fichier;
        std::optional<testing::DossierCourant> dossier;
        if (tables.isEmpty())
            dossier.emplace(vide.path());
        else
            fichier.emplace(tables);
        FakePlatform fake;
        DERURUD1::CodeChoisi = u"REL1"_s;
        DERURUD1::MetierChoisi = u"INFIRMIER"_s;
        QCOMPARE(testing::failureNumber([&] {
            if (fiche)
                frmInfoMetier info(fake, nullptr);
            else
                FrmMetie liste(fake, nullptr);
        }),
            numero);
        QCOMPARE(db::Connection::openCount(), 0);
    }

    // Every title of the sample database that holds an apostrophe opens its whole sheet.
    void titresAvecApostropheDeLExemple()
    {
        const QString dossier = qEnvironmentVariable("ORVIK_PROGRAMS_DIR");
        QVERIFY(QFileInfo::exists(dossier + u"/BASEORVIK.MDB"_s));
        testing::DossierCourant courant(dossier);
        QList<QPair<QString, QString>> attendus; // title, description
        {
            db::Connection c;
            db::Recordset rs(c, u"Metiers"_s);
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                if (rs.text(u"Intitule"_s).contains(u'\''))
                    attendus << qMakePair(rs.text(u"Intitule"_s), rs.text(u"Commentaires"_s));
        }
        QVERIFY(!attendus.isEmpty());
        FakePlatform fake;
        for (const auto& [titre, description] : attendus) {
            DERURUD1::MetierChoisi = titre;
            frmInfoMetier info(fake, nullptr);
            QCOMPARE(info.Fiche->EtiMetier->text(), titre);
            QCOMPARE(info.Fiche->EtiComm->text(), description.isEmpty() ? u" "_s : description);
        }
    }

    // "Avant de quitter..." closes the definition panel, then shows the professor's last words,
    // joined by lone CRs; back from them, "Retour au Menu" and the stop picture end at once.
    void avantDeQuitterEtFin()
    {
        FakePlatform fake;
        testing::ImpressionFactice impression;
        FrmResult r(fake, impression);
        r.show();
        r.Etiquette2_Click(2);
        QString texte, bouton;
        bool panneauOuvert = true;
        fake.onModal = [&](QDialog* d) {
            auto* pr = qobject_cast<FrmPr*>(d);
            texte = pr->texte();
            bouton = pr->Commande1->text();
            panneauOuvert = r.PicComm->isVisible();
            pr->Commande1->click();
            return 0;
        };
        r.CmdDer->click();
        QVERIFY(!panneauOuvert);
        QCOMPARE(bouton, u"OK "_s);
        QVERIFY(texte.startsWith(u"\rVoilà une 'photographie' de tes goûts. Mais il n'y a rien de magique"_s));
        QVERIFY(texte.endsWith(
            u"\r\rSi tu veux aller plus loin, il existe des tests d'intérêts plus perfectionnés. Demande au conseiller "
            "d'orientation.\r\rEn attendant, ce serait sûrement intéressant que tu compares ces résultats à ceux que "
            "tu as obtenus au deuxième questionnaire d'intérêt, basé sur des choix de métiers."_s));
        QCOMPARE(texte.count(u'\r'), 5);
        QVERIFY(!texte.contains(u'\n'));
        QVERIFY(r.PicComm->isHidden());
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, r.CmdRet_Click());
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, r.Dessin1_Click());
        QVERIFY(fake.logged(u"ask:"_s).isEmpty()); // no question asked
    }

    // The questionnaires' stop picture asks first: No leaves the screen and the scores as they were.
    void arretDesQuestionnaires()
    {
        Questionnaires q;
        QPointer<FrmInt1> e = new FrmInt1(q.fake, q.impression);
        e->CmdREp[0]->click();
        q.fake.yesNoAnswer = false;
        e->Dessin1_Click();
        QCOMPARE(q.fake.logged(u"ask:"_s), QStringList { u"ask:Abandon|Veux-tu vraiment quitter avant la fin ?"_s });
        QCOMPARE(DERURUD1::ScoreInteret, scores({ { ART, 2 } }));
        QCOMPARE(e->LabCompteur->text(), u"2 / 20"_s);
        QVERIFY(!e->CmdRectif->isHidden());
        q.fake.yesNoAnswer = true;
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, e->Dessin1_Click());
        delete e;
    }

    // A double click on a face or an answer button answers once; the rest of the double-click that
    // showed a screen does nothing on it.
    void doubleClicUneSeuleReponse()
    {
        Questionnaires q;
        QPointer<FrmInt1> e = new FrmInt1(q.fake, q.impression);
        QPushButton ok(QStringLiteral("OK")); // the button that shows the screen
        connect(&ok, &QPushButton::clicked, e, &QWidget::show);
        ok.show();
        QTest::mouseClick(&ok, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(e));
        const QPoint milieu = e->CmdREp[0]->rect().center();
        testing::secondClic(e->CmdREp[0], milieu);
        QCOMPARE(int(DERURUD1::NumQuestion), 0);

        testing::doubleClic(e->CmdREp[0], milieu);
        QCOMPARE(int(DERURUD1::NumQuestion), 1);
        QCOMPARE(DERURUD1::ScoreInteret, scores({ { ART, 2 } }));
        QVERIFY(!e->CmdREp[0]->isDown());

        testing::doubleClic(e->ImaRep[0], e->ImaRep[0]->rect().center());
        QCOMPARE(int(DERURUD1::NumQuestion), 2);
        QCOMPARE(DERURUD1::ScoreInteret, scores({ { ART, 2 }, { RE2, 2 }, { RE3, 2 } }));

        QTest::mouseClick(e->CmdREp[1], Qt::LeftButton);
        QCOMPARE(int(DERURUD1::NumQuestion), 3);
        delete e;

        QPointer<FrmCoche> pages = new FrmCoche(q.fake, q.impression);
        pages->show();
        QVERIFY(QTest::qWaitForWindowExposed(pages));
        testing::doubleClic(pages->CmdOK, pages->CmdOK->rect().center());
        QCOMPARE(int(DERURUD1::NumQuestion), 1);
        delete pages;
    }

    // No text is cut on any screen: every statement, activity and sector, every definition, the
    // professor's last words, the introduction, and a sheet at its longest.
    void aucunTexteCoupe()
    {
        Questionnaires q;
        const auto coupes = [](const QWidget* ecran) { return cutTexts(ecran).join(u','); };
        FrmIntro intro(q.fake, programme(q.impression));
        intro.show();
        QCOMPARE(coupes(&intro), QString());

        QPointer<FrmInt1> souhaits = new FrmInt1(q.fake, q.impression);
        souhaits->show();
        for (int n = 0; n < NombreSouhaits - 1; ++n) {
            QVERIFY2(coupes(souhaits).isEmpty(), qPrintable(souhaits->Etiquette1->text()));
            souhaits->CmdREp[2]->click();
        }
        delete souhaits;
        QPointer<FrmCoche> pages = new FrmCoche(q.fake, q.impression);
        pages->show();
        for (int p = 0; p < NombrePages - 1; ++p) {
            QVERIFY2(coupes(pages).isEmpty(), qPrintable(coupes(pages)));
            pages->CmdOK->click();
        }
        QVERIFY(!pages->CmdRectif->isHidden());
        QCOMPARE(coupes(pages), QString());
        delete pages;
        QPointer<FrmSecteur> secteurs = new FrmSecteur(q.fake, q.impression);
        secteurs->show();
        for (int n = 0; n < NombreSecteurs - 1; ++n) {
            QVERIFY2(coupes(secteurs).isEmpty(), qPrintable(secteurs->EtiSecteur->text()));
            secteurs->CmdREp[2]->click();
        }
        delete secteurs;

        FrmResult r(q.fake, q.impression);
        r.show();
        r.Minuterie1_Timer();
        QCOMPARE(coupes(&r), QString());
        for (int i = 0; i < NombreDomaines; ++i) {
            r.Etiquette2_Click(i);
            QVERIFY2(coupes(&r).isEmpty(), qPrintable(coupes(&r)));
        }
        r.cmdImprim->click();
        QCOMPARE(coupes(&r), QString());
        FrmPr pr(q.fake, Program::Derurud1, texteProfesseur(), &r);
        pr.show();
        QCOMPARE(coupes(&pr), QString());

        testing::BaseTemporaire base({ testing::tableMetiers({ metier(u"CONSEILLER EN ECONOMIE SOCIALE FAMILIALE"_s,
            { { u"Commentaires"_s,
                  u"Il aide des familles à gérer leur budget, leur logement et leur vie de tous les jours : il les "
                  "reçoit, les écoute, cherche avec elles des solutions et les accompagne dans leurs démarches auprès "
                  "des administrations. Il anime aussi des ateliers sur l'alimentation, l'énergie ou la santé. Il "
                  "travaille dans un centre social, une association ou une collectivité, souvent avec d'autres "
                  "professionnels du travail social, et se déplace au domicile des personnes qu'il suit."_s },
                { u"Etudes"_s,
                    u"BTS économie sociale familiale, puis diplôme d'État de conseiller en économie sociale familiale "
                    "(un an après le BTS)."_s },
                { u"Numéro kiosque"_s, u"3"_s } }) }),
            testing::tableCodeOnisep(kiosques()) });
        DERURUD1::MetierChoisi = u"CONSEILLER EN ECONOMIE SOCIALE FAMILIALE"_s;
        frmInfoMetier fiche(q.fake, nullptr);
        fiche.show();
        q.fake.elapsed += 1.0;
        QTest::mouseClick(fiche.Fiche->ImaKiosque, Qt::LeftButton);
        QVERIFY(fiche.Fiche->CadCommad[1]->isVisible());
        QCOMPARE(coupes(&fiche), QString());
    }

    // "&Imprimer" asks the name first; "Annuler" hides the frame; "OK" prints the report with the
    // name as typed (at most 60 characters, no markup read), or without a name when none is given,
    // and each score out of its domain's maximum, the score that fills its bar.
    void impression()
    {
        QTemporaryDir dossier;
        DERURUD1::ScoreInteret = { 9, 11, 1, 12, 0, 16, 19, 22, 5, 16, 17, 14 };
        FakePlatform fake;
        testing::ImpressionFactice impression;
        impression.fichier = dossier.filePath(u"rapport.pdf"_s);
        FrmResult r(fake, impression);
        r.show();
        QVERIFY(r.fraNom->isHidden());
        r.cmdImprim->click();
        QVERIFY(r.fraNom->isVisible());
        QCOMPARE(r.Label2->text(), u"Pour le rapport imprimé, indiquez votre nom et prénom :"_s);
        r.cmdAnnulNom->click();
        QVERIFY(r.fraNom->isHidden());
        QCOMPARE(impression.appels, 0);

        r.cmdImprim->click();
        QTest::keyClicks(r.TextNom, QString(70, u'x'));
        QCOMPARE(r.TextNom->text().size(), 60);
        r.TextNom->setText(u"<b>Léa</b> & Théo"_s);
        QTest::keyClick(r.TextNom, Qt::Key_Return);
        QVERIFY(r.fraNom->isHidden());
        QCOMPARE(impression.appels, 1);
        QStringList lignes;
        for (const QString& l : testing::texteDuPdf(impression.fichier).split(u'\n'))
            lignes << l.simplified();
        QStringList attendus { u"Mes intérêts 1 : mes résultats"_s, u"Nom et prénom : <b>Léa</b> & Théo"_s,
            u"ARTISTIQUE 9 / 18"_s, u"TECHNIQUE-Pratique 22 / 22"_s, u"VOYAGE/AVENTURE/SPORT 14 / 14"_s };
        for (int i = 0; i < NombreDomaines; ++i)
            attendus << u"%1 %2 / %3"_s.arg(DERURUD1::TitreInteret[i]).arg(DERURUD1::ScoreInteret[i]).arg(Plafonds[i]);
        for (const QString& attendu : attendus)
            QVERIFY2(lignes.contains(attendu), qPrintable(attendu + u"\n"_s + lignes.join(u'\n')));

        r.cmdImprim->click();
        r.TextNom->clear();
        r.cmdOKNom->click();
        QVERIFY(!testing::texteDuPdf(impression.fichier).contains(u"Nom et prénom"_s));

        impression.annuler = true;
        QFile::remove(impression.fichier);
        r.cmdImprim->click();
        r.cmdOKNom->click();
        QVERIFY(!QFileInfo::exists(impression.fichier));
        QVERIFY(fake.logged(u"error:"_s).isEmpty());
    }
};

QTEST_MAIN(TestDerurud1)
#include "test_derurud1.moc"
