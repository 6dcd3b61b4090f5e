// Melvato's screens on small Jet 4 files: the letter index, the criterion searches, the
// filtered list, the acronym index and the menu's round trips.
#include "cuttexts.h"
#include "database.h"
#include "domaines.h"
#include "fakeplatform.h"
#include "frmchx.h"
#include "frmchx2.h"
#include "frmcriteres.h"
#include "frmmenu.h"
#include "frmsigles.h"
#include "jobfixture.h"
#include "jobsheet.h"
#include "modedc.h"
#include "souris.h"
#include "application.h"
#include "units.h"
#include "widgets.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace orvik;
using namespace orvik::melvato;
using namespace Qt::StringLiterals;
using testing::metier;

namespace {

QStringList lignes(const QListWidget* liste)
{
    QStringList out;
    for (int i = 0; i < liste->count(); ++i)
        out << liste->item(i)->text();
    return out;
}

QColor fond(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

/// A choice of a criterion screen as the pupil must see it: caption, code, colours (BBGGRR).
struct ChoixAttendu {
    const char16_t* legende;
    const char16_t* code;
    quint32 fond;
    quint32 texte;
};

/// Mode 1: the interest categories of the questionnaires.
const std::array<ChoixAttendu, 12> CategoriesAttendues { {
    { u"ARTISTIQUES", u"ART", 0x00FFFF, 0xFF00FF },
    { u"RELATIONNEL Aide", u"REL1", 0xFFFF00, 0x0000FF },
    { u"RELATIONNEL Commerce", u"REL2", 0xFFFF00, 0x0000FF },
    { u"RELATIONNEL Communication", u"REL3", 0xFFFF00, 0x0000FF },
    { u"LITTERAIRES", u"LIT", 0x00FF00, 0xFF0000 },
    { u"PLEIN AIR / SPORT", u"SPO", 0xFF00FF, 0x00FFFF },
    { u"SCIENTIFIQUES", u"SCI", 0xFFFF00, 0x0000FF },
    { u"TECHNIQUE Pratique", u"TEC1", 0xFF0000, 0xFFFFFF },
    { u"TECHNIQUE Conception", u"TEC2", 0xFF0000, 0xFFFFFF },
    { u"ADMINISTRATIF Exécution", u"ADM1", 0x80FF80, 0x800080 },
    { u"ADMINISTRATIF Encadrement", u"ADM2", 0x80FF80, 0x800080 },
    { u"VOYAGE / AVENTURE", u"VOY", 0x80FFFF, 0xFF0000 },
} };

/// Mode 2: activities one likes to do at work (green, yellow and cyan backgrounds).
constexpr quint32 Vert = 0x00FF00, Jaune = 0x00FFFF, Cyan = 0xFFFF00, Marine = 0x000080;
const std::array<ChoixAttendu, 21> ActivitesAttendues { {
    { u"SOIGNER", u"SOIN", Vert, Marine },
    { u"CONSEILLER, AIDER LES AUTRES ", u"AIDE", Jaune, Marine },
    { u"ENSEIGNER, EDUQUER", u"ENSE", Cyan, Marine },
    { u"S'OCCUPER D'ENFANTS", u"ENF", Vert, Marine },
    { u"INFORMER, COMMUNIQUER", u"INFO", Jaune, Marine },
    { u"MANIER DES CHIFFRES", u"CHIF", Cyan, Marine },
    { u"TRAVAILLER DANS UN BUREAU", u"BURE", Vert, Marine },
    { u"DIRIGER, ORGANISER", u"DIRI", Jaune, Marine },
    { u"SURVEILLER, MAINTENIR L'ORDRE", u"SURV", Cyan, Marine },
    { u"EXERCER UNE ACTIVITE PHYSIQUE", u"PHYS", Vert, Marine },
    { u"VENDRE ", u"COMM", Cyan, Marine },
    { u"ORGANISER, ANIMER DES LOISIRS", u"LOIS", Vert, Marine },
    { u"UTILISER LES LANGUES ETRANGERES", u"LANG", Jaune, Marine },
    { u"FAIRE DE LA RECHERCHE", u"RECH", Cyan, Marine },
    { u"UTILISER SES QUALITES MANUELLES", u"MANU", Vert, Marine },
    { u"ETRE UN TECHNICIEN DANS L'INDUSTRIE", u"TECH", Jaune, 0xFF00FF },
    { u"FAIRE UN TRAVAIL DE PRECISION", u"PREC", Cyan, Marine },
    { u"TRAVAILLER AU GRAND AIR", u"DEHO", Vert, Marine },
    { u"SE DEPLACER SOUVENT", u"DEPL", Jaune, Marine },
    { u"EXERCER SES TALENTS ARTISTIQUES", u"ART", Cyan, Marine },
    { u"ETRE EN CONTACT AVEC LA NATURE", u"NATU", Jaune, Marine },
} };

/// Mode 3: professional sectors (inner double blanks and trailing blanks kept).
const std::array<ChoixAttendu, 20> SecteursAttendus { {
    { u"Agriculture - Pêche - Agroalimentaire", u"AGRI", 0x008000, 0x00FFFF },
    { u"Energie - Sc des matériaux -  Thermique", u"ENER", 0xFF0000, 0xFFFFFF },
    { u"Bâtiment - Travaux Publics  - Ameublement", u"BATI", 0xFF0000, 0xFFFFFF },
    { u"Biologie - Chimie - Géologie - Environnement", u"BIOL", 0xFF0000, 0xFFFFFF },
    { u"Automatismes - Mécanique - Aéronautique", u"MECA", 0xFF0000, 0xFFFFFF },
    { u"Electricité - Electronique - Télécomm.", u"ELEC", 0xFF0000, 0xFFFFFF },
    { u"Habillement - Cuir et peaux", u"HABI", 0x800000, 0xFFFFFF },
    { u"Imprimerie - Indust. graphiques", u"IMPR", 0x800000, 0xFFFFFF },
    { u"Administration - Finances - Gestion", u"ADMI", 0xC000C0, 0x00FFFF },
    { u"Information - Communication - Publicité", u"PUBL", 0xC000C0, 0x00FFFF },
    { u"Banque - Assurances - Immobilier - Droit", u"BANQ", 0xC000C0, 0x00FFFF },
    { u"Informatique", u"INFO", 0xC000C0, 0x00FFFF },
    { u"Commerce - Distribution ", u"COMM", 0x0040C0, 0xFFFFFF },
    { u"Transports", u"TRAN", 0x0040C0, 0xFFFFFF },
    { u"Sciences humaines - Enseignement ", u"ENSE", 0xC000C0, 0x00FFFF },
    { u"Santé ", u"SANT", 0x008080, 0xFFFF00 },
    { u"Social - Soins", u"SOCI", 0x008080, 0xFFFF00 },
    { u"Hôtellerie - Restauration - Tourisme - Sports", u"HOTE", 0xC000C0, 0x00FFFF },
    { u"Défense - Sécurité", u"DEFE", 0xFF0000, 0x00FFFF },
    { u"Métiers d'art - Art de la scène - Audiovisuel", u"ART", 0x008000, 0x00FFFF },
} };

/// Mode 4: study levels, the lowest first (pictures, no colours of their own).
const std::array<ChoixAttendu, 7> NiveauxAttendus { {
    { u"BEP / CAP", u"BEP", 0, 0 },
    { u"BAC", u"BAC", 0, 0 },
    { u"BAC + 2", u"B2", 0, 0 },
    { u"BAC + 3", u"B3", 0, 0 },
    { u"BAC + 4", u"B4", 0, 0 },
    { u"BAC + 5", u"B5", 0, 0 },
    { u"BAC + 7", u"B7", 0, 0 },
} };

/// The choices of a mode, as a list.
QList<ChoixAttendu> choixAttendus(int mode)
{
    switch (mode) {
    case 1:
        return { CategoriesAttendues.begin(), CategoriesAttendues.end() };
    case 2:
        return { ActivitesAttendues.begin(), ActivitesAttendues.end() };
    case 3:
        return { SecteursAttendus.begin(), SecteursAttendus.end() };
    default:
        return { NiveauxAttendus.begin(), NiveauxAttendus.end() };
    }
}

/// The fields each mode searches, in order.
const std::array<QStringList, 4> ChampsDesModes { {
    { u"QuestInt1"_s, u"QuestInt2"_s },
    { u"Interet1"_s, u"Interet2"_s, u"Interet3"_s, u"Interet4"_s },
    { u"Secteur1"_s, u"Secteur2"_s },
    { u"Niveau1"_s, u"Niveau2"_s, u"Niveau3"_s },
} };

/// The jobs of the criterion cases: each row holds the code ART in one vocabulary only.
QList<QList<QVariant>> metiersCriteres()
{
    return {
        metier(u"PEINTRE"_s, { { u"QuestInt1"_s, u"ART"_s }, { u"Niveau1"_s, u"BEP"_s } }),
        metier(u"ANIMATEUR"_s, { { u"Interet3"_s, u" ART "_s }, { u"QuestInt2"_s, u"REL1"_s } }),
        metier(u"DECORATEUR"_s, { { u"Secteur2"_s, u"ART"_s }, { u"Commentaires"_s, u"Il décore."_s } }),
        metier(u"VENDEUR"_s, { { u"Interet1"_s, u"COMM"_s }, { u"Secteur1"_s, u"COMM"_s } }),
        metier(u"CHERCHEUR"_s, { { u"Niveau3"_s, u"B5"_s }, { u"Interet4"_s, u"RECH"_s } }),
        metier(u"SANS INTERET"_s, { { u"QuestInt1"_s, u"SCI"_s } }),
        metier(QVariant(), { { u"QuestInt1"_s, u"ART"_s }, { u"Interet1"_s, u"ART"_s } }),
        metier(u"CUISINIER"_s, { { u"Niveau1"_s, u" BEP "_s }, { u"Niveau2"_s, u"BAC"_s }, { u"Interet2"_s, u"MANU"_s } }),
    };
}

/// Drives the modal screens one after another; records the deepest nesting of modal showings.
/// The pupil looks at each screen for a second before acting on it.
struct Scenario {
    FakePlatform& platform;
    QList<std::function<void(QDialog*)>> etapes;
    int profondeur = 0;
    int profondeurMax = 0;
    QStringList ecrans;
    double pause = 1.0; // seconds between a screen's showing and its step

    explicit Scenario(FakePlatform& p)
        : platform(p)
    {
        platform.onModal = [this](QDialog* ecran) {
            ++profondeur;
            profondeurMax = std::max(profondeurMax, profondeur);
            ecrans << ecran->objectName();
            platform.elapsed += pause;
            if (!etapes.isEmpty())
                etapes.takeFirst()(ecran);
            --profondeur;
            return 0;
        };
    }
    ~Scenario() { platform.onModal = nullptr; }
};

} // namespace

class TestMelvato : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }
    void init()
    {
        MODEDC::IndexLettre = 0;
        MODEDC::TypeRecherche = 0;
    }

    void textesDuMenuEtDesLettres();
    void lettreListeEtEnregistrementsAlignes();
    void limiteDe401();
    void titresSansLettre();
    void premierClicRemetARouge();
    void lettrePendantLaFiche();
    void nouvelleVisiteRepartDeZero();

    void choixDesQuatreEcrans_data();
    void choixDesQuatreEcrans();
    void criteres_data();
    void criteres();
    void limiteDe401Criteres_data();
    void limiteDe401Criteres();
    void champsDesCriteresExiges_data();
    void champsDesCriteresExiges();
    void critereNullEtBlancs();
    void niveau3SansBadge();
    void vendreGardeSonBlanc();
    void codesDesCategoriesSontLesDomaines();
    void styleDesDeuxFiches();

    void indexDiplomesGriseOk();
    void indexSigles();
    void doubleClicSurOkResteSurLaListe();
    void listesSansLigneCouranteEtClavier();
    void listesEntieres();

    void allersRetoursDuMenu();
    void ecranCritereRevientSansCadreDeChargement();
    void secondClicIgnoreParLEcranOuvert();
    void fermerUneListeFermeSaConnexion();
    void baseAbsenteEchoue();
};

void TestMelvato::textesDuMenuEtDesLettres()
{
    testing::BaseTemporaire base({ testing::tableMetiers({ metier(u"CHEF"_s) }) });
    FakePlatform platform;
    FrmMenu menu(platform);
    QStringList options;
    for (const QPushButton* option : menu.CmdOpt)
        options << option->text();
    QCOMPARE(options,
        (QStringList { u"EXPLORER DANS LE LEXIDOR"_s, u"   SELON MES INTERETS"_s, u"   SELON DES INTERETS VARIES"_s,
            u"         SELON LES SECTEURS D'ACTIVITES"_s, u"         SELON LE NIVEAU D'ETUDES"_s }));
    for (int i = 1; i < 5; ++i)
        QVERIFY(menu.CmdOpt[i]->y() > menu.CmdOpt[i - 1]->y());

    // The letters of the index, left to right: no K, Q, W, X or Y.
    FrmChx chx(platform);
    QStringList lettres;
    for (int i = 0; i < int(chx.EtiLettre.size()); ++i) {
        lettres << chx.EtiLettre[i]->text();
        if (i > 0)
            QVERIFY(chx.EtiLettre[i]->x() > chx.EtiLettre[i - 1]->x());
    }
    QCOMPARE(lettres.join(QString()), u"ABCDEFGHIJLMNOPRSTUVZ"_s);
}

void TestMelvato::lettreListeEtEnregistrementsAlignes()
{
    testing::BaseTemporaire base({ testing::tableMetiers({
        metier(u"ABATTEUR"_s, { { u"Commentaires"_s, u"c1"_s }, { u"Etudes"_s, u"e1"_s }, { u"Numéro kiosque"_s, u"1"_s },
                                 { u"Niveau1"_s, u" BEP"_s }, { u"Niveau2"_s, u"BAC "_s } }),
        metier(u"BOULANGER"_s, { { u"Commentaires"_s, u"pain"_s } }),
        metier(u"ACTEUR"_s, { { u"Niveau2"_s, u"B3"_s } }),
        metier(u"AGENT"_s, { { u"Commentaires"_s, u"c3"_s }, { u"Numéro kiosque"_s, u"18"_s } }),
    }) });
    FakePlatform platform;
    FrmChx ecran(platform);
    QVERIFY(ecran.CadList->isHidden());
    QVERIFY(!ecran.CadConsi->isHidden());
    QCOMPARE(db::Connection::openCount(), 1);

    ecran.EtiLettre_Click(0);
    QCOMPARE(MODEDC::LettreChoisie, u"A"_s);
    QCOMPARE(lignes(ecran.ListMetier), (QStringList { u"ABATTEUR"_s, u"ACTEUR"_s, u"AGENT"_s }));
    QVERIFY(!ecran.CadList->isHidden());
    QVERIFY(ecran.CadConsi->isHidden());
    const QStringList commentaires { u"c1"_s, QString(), u"c3"_s };
    const QStringList etudes { u"e1"_s, QString(), QString() };
    const QStringList kiosques { u"1"_s, u" "_s, u"18"_s };
    const QStringList niveaux { u"BEP BAC"_s, u" B3"_s, u" "_s };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(MODEDC::ListeCommentaire[i], commentaires[i]);
        QCOMPARE(MODEDC::ListeEtudes[i], etudes[i]);
        QCOMPARE(MODEDC::ListeKiosque[i], kiosques[i]);
        QCOMPARE(MODEDC::ListeNiveau[i], niveaux[i]);
    }
    QCOMPARE(platform.logged(u"pointer"_s).last(), u"pointer:default"_s);

    // The sheet of the third line.
    ecran.ListMetier->setCurrentRow(2);
    ecran.ListMetier_Click();
    QCOMPARE(ecran.Fiche->EtiMetier->text(), u"AGENT"_s);
    QCOMPARE(ecran.Fiche->EtiComm->text(), u"c3"_s);
    QCOMPARE(ecran.Fiche->ImaKiosque->pictureName(), u"kiosque/picto18"_s);
    QVERIFY(ecran.CadList->isHidden() && ecran.CmdQuit->isHidden() && ecran.DesQuit->isHidden());

    // Every row is scanned again on each click; a letter without a job gives an empty list.
    ecran.EtiLettre_Click(20);
    QCOMPARE(ecran.ListMetier->count(), 0);
    ecran.EtiLettre_Click(1);
    QCOMPARE(lignes(ecran.ListMetier), QStringList { u"BOULANGER"_s });
    QCOMPARE(MODEDC::ListeCommentaire[0], u"pain"_s);
}

void TestMelvato::limiteDe401()
{
    QList<QList<QVariant>> rows;
    for (int i = 0; i < 402; ++i) {
        rows << metier(u"A%1"_s.arg(i, 3, 10, QLatin1Char('0')), { { u"Etudes"_s, u"E%1"_s.arg(i) } });
        if (i == 200)
            rows << metier(u"BOUCHER"_s);
    }
    testing::BaseTemporaire base({ testing::tableMetiers(rows) });
    FakePlatform platform;
    FrmChx ecran(platform);
    ecran.EtiLettre_Click(0);
    QCOMPARE(ecran.ListMetier->count(), 401);
    QCOMPARE(ecran.ListMetier->item(400)->text(), u"A400"_s);
    for (int i : { 0, 200, 201, 400 }) {
        QCOMPARE(ecran.ListMetier->item(i)->text(), u"A%1"_s.arg(i, 3, 10, QLatin1Char('0')));
        QCOMPARE(MODEDC::ListeEtudes[i], u"E%1"_s.arg(i));
    }
    // The last line's sheet shows its own record.
    ecran.ListMetier->setCurrentRow(400);
    ecran.ListMetier_Click();
    QCOMPARE(ecran.Fiche->EtiComm2->text(), u"E400"_s);
}

void TestMelvato::titresSansLettre()
{
    testing::BaseTemporaire base({ testing::tableMetiers({
        metier(u"avocat"_s),
        metier(u"Électricien"_s),
        metier(QVariant()),
        metier(u""_s),
        metier(u"AVOCAT"_s),
        metier(u"ELECTRICIEN"_s),
    }) });
    FakePlatform platform;
    FrmChx ecran(platform);
    QStringList tout;
    for (int i = 0; i < int(Lettres.size()); ++i) {
        ecran.EtiLettre_Click(i);
        tout << lignes(ecran.ListMetier);
    }
    QCOMPARE(tout, (QStringList { u"AVOCAT"_s, u"ELECTRICIEN"_s }));
}

void TestMelvato::premierClicRemetARouge()
{
    testing::BaseTemporaire base({ testing::tableMetiers({ metier(u"CHEF"_s) }) });
    FakePlatform platform;
    FrmChx ecran(platform);
    const QColor rouge = bgr(0x0000FF), bleu = bgr(0xFF0000);
    for (ClickLabel* lettre : ecran.EtiLettre)
        QCOMPARE(fond(lettre), rouge);
    ecran.EtiLettre_Click(2);
    QCOMPARE(fond(ecran.EtiLettre[0]), rouge);
    QCOMPARE(fond(ecran.EtiLettre[2]), bleu);
    QCOMPARE(MODEDC::IndexLettre, short(2));
    ecran.EtiLettre_Click(5);
    QCOMPARE(fond(ecran.EtiLettre[2]), rouge);
    QCOMPARE(fond(ecran.EtiLettre[5]), bleu);
    int bleues = 0;
    for (ClickLabel* lettre : ecran.EtiLettre)
        bleues += fond(lettre) == bleu;
    QCOMPARE(bleues, 1);
    QVERIFY(platform.log.indexOf(u"pointer:hourglass"_s) >= 0);
}

void TestMelvato::lettrePendantLaFiche()
{
    std::unique_ptr<testing::BaseTemporaire> base(new testing::BaseTemporaire({
        testing::tableMetiers({ metier(u"ARTISAN"_s, { { u"Numéro kiosque"_s, u"12"_s }, { u"Niveau1"_s, u"B7"_s } }) }),
        testing::tableCodeOnisep({ { u"12"_s, u"Mode, textile et artisanat d'art"_s } }),
    }));
    FakePlatform platform;
    FrmChx ecran(platform);
    ecran.EtiLettre_Click(0);
    ecran.ListMetier->setCurrentRow(0);
    ecran.ListMetier_Click();
    ecran.Fiche->ImaKiosque_Click();
    QCOMPARE(ecran.Fiche->EtiCommad[1]->text(), u"Mode, textile et artisanat d'art"_s);
    ecran.EtiLettre_Click(1);
    auto* f = ecran.Fiche;
    for (QWidget* w : std::initializer_list<QWidget*> { f->CadComm, f->CmdOK, f->DesOK, f->CmdDpl, f->LabPlusLoin,
             f->CadComm2[1], f->CadCommad[1], f->EtiNiv[7] })
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    QVERIFY(!ecran.CadList->isHidden() && !ecran.CmdQuit->isHidden() && !ecran.DesQuit->isHidden());
}

void TestMelvato::nouvelleVisiteRepartDeZero()
{
    testing::BaseTemporaire base({ testing::tableMetiers({ metier(u"CHEF"_s) }) });
    FakePlatform platform;
    {
        FrmChx ecran(platform);
        ecran.EtiLettre_Click(7);
    }
    QCOMPARE(MODEDC::IndexLettre, short(7));
    FrmChx ecran(platform);
    for (ClickLabel* lettre : ecran.EtiLettre)
        QCOMPARE(fond(lettre), bgr(0x0000FF));
    QVERIFY(!ecran.CadConsi->isHidden());
    QVERIFY(ecran.CadList->isHidden());
    ecran.EtiLettre_Click(2);
    QCOMPARE(fond(ecran.EtiLettre[7]), bgr(0x0000FF));
    QCOMPARE(lignes(ecran.ListMetier), QStringList { u"CHEF"_s });
}

void TestMelvato::choixDesQuatreEcrans_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("prefixe");
    QTest::addColumn<QString>("chargement");
    QTest::newRow("FrmPerso") << 1 << u"Métiers correspondant à l'intérêt : "_s
                              << u"Recherche des fiches-métiers correspondant à l'intérêt"_s;
    QTest::newRow("FrmInteret") << 2 << u"Métiers où l'on doit... "_s
                                << u"Recherche des fiches-métiers correspondant à l'intérêt"_s;
    QTest::newRow("FrmSecteur") << 3 << u"Métiers du secteur : "_s
                                << u"Recherche des fiches-métiers correspondant au secteur"_s;
    QTest::newRow("FrmNiv") << 4 << u"Métiers de niveau de formation : "_s
                            << u"Recherche des fiches-métiers correspondant au niveau de formation"_s;
}

void TestMelvato::choixDesQuatreEcrans()
{
    // Every choice of a criterion screen clicked in turn: its caption shows in the loading frame,
    // the list's title is the screen's prefix and the caption, its code is searched in the mode's
    // fields. One job holds each code, in each of the mode's fields in turn.
    QFETCH(int, mode);
    QFETCH(QString, prefixe);
    QFETCH(QString, chargement);
    const QList<ChoixAttendu> choix = choixAttendus(mode);
    const QStringList& champs = ChampsDesModes[mode - 1];
    QList<QList<QVariant>> rows;
    for (int i = 0; i < choix.size(); ++i)
        rows << metier(u"METIER %1"_s.arg(i), { { champs[i % champs.size()], QString::fromUtf16(choix[i].code) } });
    testing::BaseTemporaire base({ testing::tableMetiers(rows) });

    FakePlatform platform;
    Scenario scenario(platform);
    MODEDC::TypeRecherche = short(mode);
    std::unique_ptr<FrmCritere> ecran;
    QList<QWidget*> cibles;
    if (mode == 1) {
        auto* perso = new FrmPerso(platform);
        cibles = { perso->EtiInt.begin(), perso->EtiInt.end() };
        ecran.reset(perso);
    } else if (mode == 2) {
        auto* interet = new FrmInteret(platform);
        cibles = { interet->EtiInt.begin(), interet->EtiInt.end() };
        ecran.reset(interet);
    } else if (mode == 3) {
        auto* secteur = new FrmSecteur(platform);
        cibles = { secteur->EtiSec.begin(), secteur->EtiSec.end() };
        ecran.reset(secteur);
    } else {
        auto* niv = new FrmNiv(platform);
        cibles = { niv->DesNiv.begin(), niv->DesNiv.end() };
        ecran.reset(niv);
    }
    QCOMPARE(cibles.size(), choix.size());
    QVERIFY(ecran->CadCharge->isHidden());
    QCOMPARE(ecran->EtiTimer->text(), chargement);

    for (int i = 0; i < choix.size(); ++i) {
        const QString quoi = QString::fromUtf16(choix[i].legende);
        if (mode < 4) {
            auto* label = qobject_cast<QLabel*>(cibles[i]);
            QVERIFY(label);
            QCOMPARE(label->text(), quoi);
            QCOMPARE(fond(label), bgr(choix[i].fond));
            QCOMPARE(label->palette().color(QPalette::WindowText), bgr(choix[i].texte));
        } else if (i > 0) {
            QVERIFY2(cibles[i]->y() < cibles[i - 1]->y(), "the lowest level at the bottom");
        }
    }

    QStringList titres, codes, controles, listes;
    int chargementsVus = 0;
    for (int i = 0; i < choix.size(); ++i) {
        scenario.etapes << [&, i](QDialog* d) {
            QCOMPARE(d, ecran.get());
            QTest::mouseClick(cibles[i], Qt::LeftButton);
        };
        scenario.etapes << [&](QDialog* d) {
            auto* liste = qobject_cast<FrmChx2*>(d);
            QVERIFY(liste);
            titres << liste->EtiTitre->text();
            codes << MODEDC::CodeRecherche;
            controles << ecran->EtiCtrl->text();
            listes << lignes(liste->ListMetier).join(u'|');
            chargementsVus += !ecran->CadCharge->isHidden() && ecran->isHidden();
            liste->close();
        };
    }
    scenario.etapes << [&](QDialog*) { ecran->CmdRetour_Click(); };
    ecran->executer();

    QStringList titresAttendus, codesAttendus, legendes, listesAttendues;
    for (int i = 0; i < choix.size(); ++i) {
        titresAttendus << prefixe + QString::fromUtf16(choix[i].legende);
        codesAttendus << QString::fromUtf16(choix[i].code);
        legendes << QString::fromUtf16(choix[i].legende);
        listesAttendues << u"METIER %1"_s.arg(i);
    }
    QCOMPARE(titres, titresAttendus);
    QCOMPARE(codes, codesAttendus);
    QCOMPARE(controles, legendes);
    QCOMPARE(listes, listesAttendues);
    QCOMPARE(chargementsVus, int(choix.size()));
    QCOMPARE(MODEDC::TypeRecherche, short(mode));
    QVERIFY(ecran->CadCharge->isHidden());
}

void TestMelvato::criteres_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("attendus");
    QTest::newRow("ART categorie") << 1 << u"ART"_s << QStringList { u"PEINTRE"_s };
    QTest::newRow("ART activite") << 2 << u"ART"_s << QStringList { u"ANIMATEUR"_s };
    QTest::newRow("ART secteur") << 3 << u"ART"_s << QStringList { u"DECORATEUR"_s };
    QTest::newRow("COMM activite") << 2 << u"COMM"_s << QStringList { u"VENDEUR"_s };
    QTest::newRow("COMM secteur") << 3 << u"COMM"_s << QStringList { u"VENDEUR"_s };
    QTest::newRow("REL1 categorie") << 1 << u"REL1"_s << QStringList { u"ANIMATEUR"_s };
    QTest::newRow("B5 en Niveau3") << 4 << u"B5"_s << QStringList { u"CHERCHEUR"_s };
    QTest::newRow("BEP") << 4 << u"BEP"_s << QStringList { u"PEINTRE"_s, u"CUISINIER"_s };
    QTest::newRow("aucun") << 3 << u"TRAN"_s << QStringList {};
}

void TestMelvato::criteres()
{
    QFETCH(int, mode);
    QFETCH(QString, code);
    QFETCH(QStringList, attendus);
    testing::BaseTemporaire base({ testing::tableMetiers(metiersCriteres()) });
    FakePlatform platform;
    MODEDC::TypeRecherche = short(mode);
    MODEDC::CodeRecherche = code;
    MODEDC::TitreListe = u"Titre"_s;
    FrmChx2 ecran(platform);
    QCOMPARE(lignes(ecran.ListMetier), attendus);
    QCOMPARE(ecran.EtiTitre->text(), u"Titre"_s);
    QVERIFY(!ecran.CadList->isHidden());
    QVERIFY(ecran.Fiche->CadComm->isHidden() && ecran.Fiche->CmdOK->isHidden());
    QCOMPARE(platform.pointer(), Pointer::Default);
}

void TestMelvato::limiteDe401Criteres_data()
{
    QTest::addColumn<int>("concordants");
    QTest::newRow("400") << 400;
    QTest::newRow("401") << 401;
    QTest::newRow("402") << 402;
    QTest::newRow("450") << 450;
}

void TestMelvato::limiteDe401Criteres()
{
    // The filtered list holds 401 jobs at most, the first in table order, each line aligned
    // with its record; jobs that do not match, between them, take no place.
    QFETCH(int, concordants);
    QList<QList<QVariant>> rows;
    for (int i = 0; i < concordants; ++i) {
        rows << metier(u"M%1"_s.arg(i, 3, 10, QLatin1Char('0')),
            { { u"Niveau3"_s, u"B2"_s }, { u"Etudes"_s, u"E%1"_s.arg(i) } });
        if (i % 3 == 0)
            rows << metier(u"AUTRE %1"_s.arg(i), { { u"Niveau1"_s, u"B3"_s } });
    }
    testing::BaseTemporaire base({ testing::tableMetiers(rows) });
    FakePlatform platform;
    MODEDC::TypeRecherche = 4;
    MODEDC::CodeRecherche = u"B2"_s;
    FrmChx2 ecran(platform);

    const int listes = std::min(concordants, 401);
    QCOMPARE(ecran.ListMetier->count(), listes);
    const int derniere = listes - 1;
    QCOMPARE(ecran.ListMetier->item(derniere)->text(), u"M%1"_s.arg(derniere, 3, 10, QLatin1Char('0')));
    for (int i : { 0, 1, 200, derniere })
        QCOMPARE(MODEDC::ListeEtudes[i], u"E%1"_s.arg(i));
    ecran.ListMetier->setCurrentRow(derniere);
    ecran.ListMetier_Click();
    QCOMPARE(ecran.Fiche->EtiComm2->text(), u"E%1"_s.arg(derniere));
}

void TestMelvato::champsDesCriteresExiges_data()
{
    QTest::addColumn<QString>("champ");
    for (const QStringList& champs : ChampsDesModes)
        for (const QString& champ : champs)
            QTest::newRow(qPrintable(champ)) << champ;
}

void TestMelvato::champsDesCriteresExiges()
{
    // Every criterion field belongs to the table whatever the mode: a table without one of them
    // fails every search (field not found, 3265), not only the search of its own mode.
    QFETCH(QString, champ);
    const QList<jet::Column> toutes = testing::colonnesMetiers();
    QList<jet::Column> colonnes;
    QList<QVariant> ligne;
    const QList<QVariant> complete = metier(u"CHEF"_s, { { u"QuestInt1"_s, u"ART"_s }, { u"Niveau1"_s, u"BAC"_s } });
    for (int c = 0; c < toutes.size(); ++c)
        if (toutes[c].name != champ) {
            colonnes << toutes[c];
            ligne << complete[c];
        }
    QCOMPARE(colonnes.size(), toutes.size() - 1);
    testing::BaseTemporaire base({ jet::Table { u"Metiers"_s, colonnes, { ligne } } });
    FakePlatform platform;
    for (int mode = 1; mode <= 4; ++mode) {
        MODEDC::TypeRecherche = short(mode);
        MODEDC::CodeRecherche = u"ART"_s;
        int numero = 0;
        QString description;
        try {
            FrmChx2 ecran(platform);
        } catch (const Failure& f) {
            numero = f.number;
            description = f.description;
        }
        QVERIFY2(numero == 3265, qPrintable(u"mode %1: %2 %3"_s.arg(mode).arg(numero).arg(description)));
        QVERIFY2(description.contains(champ), qPrintable(description));
        QCOMPARE(db::Connection::openCount(), 0);
    }
}

void TestMelvato::critereNullEtBlancs()
{
    testing::BaseTemporaire base({ testing::tableMetiers(metiersCriteres()) });
    FakePlatform platform;
    // The job whose activity fields are all Null is listed by no activity.
    for (const ChoixAttendu& choix : ActivitesAttendues) {
        MODEDC::TypeRecherche = 2;
        MODEDC::CodeRecherche = QString::fromUtf16(choix.code);
        FrmChx2 ecran(platform);
        QVERIFY(!lignes(ecran.ListMetier).contains(u"SANS INTERET"_s));
        QVERIFY(!lignes(ecran.ListMetier).contains(u"PEINTRE"_s));
    }
    // Null texts are one blank in this list.
    MODEDC::TypeRecherche = 3;
    MODEDC::CodeRecherche = u"ART"_s;
    FrmChx2 ecran(platform);
    QCOMPARE(MODEDC::ListeCommentaire[0], u"Il décore."_s);
    QCOMPARE(MODEDC::ListeEtudes[0], u" "_s);
    QCOMPARE(MODEDC::ListeKiosque[0], u" "_s);
    QCOMPARE(MODEDC::ListeNiveau[0], u" "_s);
    MODEDC::TypeRecherche = 1;
    FrmChx2 autre(platform);
    QCOMPARE(MODEDC::ListeCommentaire[0], u" "_s);
}

void TestMelvato::niveau3SansBadge()
{
    testing::BaseTemporaire base({ testing::tableMetiers(metiersCriteres()) });
    FakePlatform platform;
    MODEDC::TypeRecherche = 4;
    MODEDC::CodeRecherche = u"B5"_s;
    FrmChx2 ecran(platform);
    ecran.ListMetier->setCurrentRow(0);
    ecran.ListMetier_Click();
    for (QLabel* badge : ecran.Fiche->EtiNiv)
        QVERIFY(badge->isHidden());

    // "BEP / CAP" lists the jobs holding BEP; their sheet lights "CAP".
    MODEDC::CodeRecherche = u"BEP"_s;
    FrmChx2 bep(platform);
    bep.ListMetier->setCurrentRow(1);
    bep.ListMetier_Click();
    QCOMPARE(bep.Fiche->EtiMetier->text(), u"CUISINIER"_s);
    QVERIFY(!bep.Fiche->EtiNiv[1]->isHidden());
    QCOMPARE(bep.Fiche->EtiNiv[1]->text(), u"CAP"_s);
    QVERIFY(!bep.Fiche->EtiNiv[2]->isHidden());
}

void TestMelvato::vendreGardeSonBlanc()
{
    testing::BaseTemporaire base({ testing::tableMetiers(metiersCriteres()) });
    FakePlatform platform;
    Scenario scenario(platform);
    MODEDC::TypeRecherche = 2;
    FrmInteret ecran(platform);
    QString titre;
    QStringList liste;
    bool cadreChargeVu = false;
    scenario.etapes << [&](QDialog*) { ecran.EtiInt_Click(10); }
                    << [&](QDialog* d) {
                           auto* chx2 = qobject_cast<FrmChx2*>(d);
                           QVERIFY(chx2);
                           titre = chx2->EtiTitre->text();
                           liste = lignes(chx2->ListMetier);
                           cadreChargeVu = !ecran.CadCharge->isHidden() && ecran.isHidden();
                       };
    ecran.executer();
    QCOMPARE(titre, u"Métiers où l'on doit... VENDRE "_s);
    QCOMPARE(MODEDC::TitreListe, u"Métiers où l'on doit... VENDRE "_s);
    QCOMPARE(MODEDC::CodeRecherche, u"COMM"_s);
    QCOMPARE(liste, QStringList { u"VENDEUR"_s });
    QVERIFY(cadreChargeVu);
    QCOMPARE(ecran.EtiCtrl->text(), u"VENDRE "_s);
}

void TestMelvato::codesDesCategoriesSontLesDomaines()
{
    QCOMPARE(int(CategoriesInteret.size()), interests::NombreDomaines);
    for (int i = 0; i < interests::NombreDomaines; ++i) {
        QCOMPARE(CategoriesInteret[i].code, interests::Domaines[i].codeBase);
        QCOMPARE(interests::Domaines[i].codeBase, QStringView(CategoriesAttendues[i].code));
    }
    QCOMPARE(interests::indexParCodeBase(u"TEC2"), 8);
    QCOMPARE(interests::indexParCodeScore(u"AD1"), 9);
    QVERIFY(interests::definition(interests::Domaines[7]).contains(u"fabrication. \r\n\r\nCet"));
    QVERIFY(!interests::definition(interests::Domaines[6]).contains(u'\r'));
}

void TestMelvato::styleDesDeuxFiches()
{
    testing::BaseTemporaire base({ testing::tableMetiers({ metier(u"A234567890123456789012345678901"_s,
        { { u"QuestInt1"_s, u"SCI"_s } }) }) });
    FakePlatform platform;
    MODEDC::TypeRecherche = 1;
    MODEDC::CodeRecherche = u"SCI"_s;
    FrmChx2 chx2(platform);
    chx2.ListMetier->setCurrentRow(0);
    chx2.ListMetier_Click();
    QCOMPARE(chx2.Fiche->EtiMetier->font().pointSizeF(), 9.75);
    QCOMPARE(chx2.Fiche->EtiTitrNiv->text(), u"Etudes et Diplôme(s)  :"_s);
    FrmChx chx(platform);
    chx.EtiLettre_Click(0);
    chx.ListMetier->setCurrentRow(0);
    chx.ListMetier_Click();
    QCOMPARE(chx.Fiche->EtiMetier->font().pointSizeF(), 13.5);
    QCOMPARE(chx.Fiche->EtiTitrNiv->text(), u"Etudes et Diplôme(s) :"_s);
}

void TestMelvato::indexDiplomesGriseOk()
{
    testing::BaseTemporaire base({ testing::tableMetiers({ metier(u"AGENT"_s) }),
        testing::tableTypDpl({ { u"CAP"_s, u"Certificat d'aptitude professionnelle"_s, u"En deux ans."_s } }) });
    FakePlatform platform;
    Scenario scenario(platform);
    FrmChx ecran(platform);
    ecran.EtiLettre_Click(0);
    ecran.ListMetier->setCurrentRow(0);
    ecran.ListMetier_Click();
    bool okGrise = false;
    int connexions = 0;
    scenario.etapes << [&](QDialog* d) {
        okGrise = !ecran.Fiche->CmdOK->isEnabled();
        connexions = db::Connection::openCount();
        auto* sigles = qobject_cast<FrmSigles*>(d);
        QVERIFY(sigles);
        QCOMPARE(sigles->parentWidget(), &ecran);
        sigles->CmdOK_Click();
        QVERIFY(sigles->isHidden());
    };
    QTest::mouseClick(ecran.Fiche->CmdDpl, Qt::LeftButton);
    QCOMPARE(scenario.ecrans, QStringList { u"FrmSigles"_s });
    QVERIFY(okGrise);
    QCOMPARE(connexions, 2);
    QVERIFY(ecran.Fiche->CmdOK->isEnabled());
    QCOMPARE(db::Connection::openCount(), 1);
    QVERIFY(!ecran.Fiche->CadComm->isHidden());
}

void TestMelvato::indexSigles()
{
    QList<QList<QVariant>> rows;
    for (int i = 0; i < 33; ++i)
        rows << QList<QVariant> { u"S%1"_s.arg(i), u"Titre %1"_s.arg(i), u"Explication %1"_s.arg(i) };
    rows[3] = { u"BTS"_s, QVariant(), QVariant() };
    const QString motLong = u"BREVETDETECHNICIENSUPERIEURSERVICESINFORMATIQUESAUXORGANISATIONSOPTIONRESEAUX"_s;
    rows[4] = { u"BTS SIO"_s, motLong, u"https://www.exemple-orientation.fr/formations/bts-services-informatiques"_s };
    testing::BaseTemporaire base({ testing::tableTypDpl(rows) });
    FakePlatform platform;
    FrmSigles index(platform, nullptr);
    QCOMPARE(index.ListDpl->count(), 31);
    QCOMPARE(index.ListDpl->item(30)->text(), u"S30"_s);
    QCOMPARE(index.EtiTitre->text(), u"Clique sur un diplôme de la liste"_s);
    QCOMPARE(index.EtiComm->text(), QString());
    QCOMPARE(index.ListDpl->currentRow(), -1);
    index.ListDpl->setCurrentRow(30);
    index.ListDpl_Click();
    QCOMPARE(index.EtiTitre->text(), u"Titre 30"_s);
    QCOMPARE(index.EtiComm->text(), u"Explication 30"_s);
    index.ListDpl->setCurrentRow(3);
    index.ListDpl_Click();
    QCOMPARE(index.EtiTitre->text(), u" "_s);
    QCOMPARE(index.EtiComm->text(), u" "_s);
    // A title or an explanation of one long word wraps inside its label, whole.
    index.ListDpl->setCurrentRow(4);
    index.ListDpl_Click();
    QCOMPARE(index.EtiTitre->shownLines().join(QString()), motLong);
    QVERIFY(index.EtiTitre->shownLines().size() > 1);
    QCOMPARE(index.EtiComm->shownLines().join(QString()), index.EtiComm->text());
    QCOMPARE(db::Connection::openCount(), 1);
    index.CmdOK_Click();
    QCOMPARE(db::Connection::openCount(), 0);
}

void TestMelvato::doubleClicSurOkResteSurLaListe()
{
    // "OK" and its picture lie clear of "Retour" and its picture: the second click of a
    // double-click on them finds no way out of the screen.
    testing::BaseTemporaire base({ testing::tableMetiers(metiersCriteres()) });
    FakePlatform platform;
    FrmChx ecran(platform);
    ecran.show();
    platform.elapsed += 1.0;
    ecran.EtiLettre_Click(2);
    QVERIFY(ecran.ListMetier->count() > 0);
    const QList<QWidget*> sorties { ecran.CmdQuit, ecran.DesQuit };
    for (QWidget* ok : { static_cast<QWidget*>(ecran.Fiche->CmdOK), static_cast<QWidget*>(ecran.Fiche->DesOK) }) {
        ecran.ListMetier->setCurrentRow(0);
        ecran.ListMetier_Click();
        const QPoint centre = ok->mapTo(&ecran, ok->rect().center());
        for (QWidget* sortie : sorties)
            QVERIFY(!QRect(sortie->mapTo(&ecran, QPoint(0, 0)), sortie->size())
                        .intersects(QRect(ok->mapTo(&ecran, QPoint(0, 0)), ok->size())));
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!ecran.CadList->isHidden());
        QWidget* dessous = ecran.childAt(centre);
        QVERIFY(!sorties.contains(dessous));
        if (dessous)
            QTest::mouseClick(dessous, Qt::LeftButton, {}, dessous->mapFrom(&ecran, centre));
        QVERIFY(ecran.isVisible());
        QCOMPARE(db::Connection::openCount(), 1);
    }
}

void TestMelvato::listesSansLigneCouranteEtClavier()
{
    // A filled list shows no current line, even once it has the focus; Enter on the line
    // chosen with the arrows opens it like a click.
    testing::BaseTemporaire base({ testing::tableMetiers(metiersCriteres()) });
    FakePlatform platform;
    FrmChx ecran(platform);
    ecran.EtiLettre_Click(2);
    QCOMPARE(ecran.ListMetier->currentRow(), -1);
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(ecran.ListMetier, &focus);
    QCOMPARE(ecran.ListMetier->currentRow(), -1);
    QTest::keyClick(ecran.ListMetier, Qt::Key_Return);
    QVERIFY(ecran.Fiche->isHidden());
    QTest::keyClick(ecran.ListMetier, Qt::Key_Down);
    QCOMPARE(ecran.ListMetier->currentRow(), 0);
    QTest::keyClick(ecran.ListMetier, Qt::Key_Return);
    QVERIFY(!ecran.Fiche->isHidden());
    QCOMPARE(ecran.Fiche->EtiMetier->text(), ecran.ListMetier->item(0)->text());

    // A new letter starts again without a current line.
    ecran.Fiche->CmdOK_Click();
    ecran.EtiLettre_Click(2);
    QCOMPARE(ecran.ListMetier->currentRow(), -1);
}

// The lists show whole lines: every letter's jobs and the acronyms of the sample, none cut, none
// half shown at the bottom; and titles longer than the sample's, after a shorter one.
void TestMelvato::listesEntieres()
{
    FakePlatform platform;
    const auto fautes = [](const QListWidget* liste) {
        QApplication::processEvents();
        return unreadableLines(liste).join(u", ");
    };
    {
        testing::DossierCourant exemple(qEnvironmentVariable("ORVIK_PROGRAMS_DIR"));
        FrmChx ecran(platform);
        ecran.show();
        for (int i = 0; i < int(ecran.EtiLettre.size()); ++i) {
            ecran.EtiLettre_Click(i);
            QVERIFY(ecran.ListMetier->count() > 0);
            QVERIFY2(fautes(ecran.ListMetier).isEmpty(), qPrintable(ecran.EtiLettre[i]->text() + u": "_s + fautes(ecran.ListMetier)));
        }
        FrmSigles index(platform, nullptr);
        index.show();
        QVERIFY(index.ListDpl->count() > 20);
        QVERIFY2(fautes(index.ListDpl).isEmpty(), qPrintable(fautes(index.ListDpl)));
    }
    testing::BaseTemporaire base({ testing::tableMetiers({ metier(u"ABATTEUR"_s),
        metier(u"ACCOMPAGNANT(e) D'ELEVES EN SITUATION DE HANDICAP EN CLASSE ORDINAIRE ET EN UNITE LOCALISEE"_s),
        metier(u"ADMINISTRATEUR(trice) DE BASES DE DONNEES ET DE SYSTEMES D'INFORMATION GEOGRAPHIQUE"_s) }) });
    FrmChx ecran(platform);
    ecran.show();
    ecran.EtiLettre_Click(0);
    QCOMPARE(ecran.ListMetier->count(), 3);
    QVERIFY2(fautes(ecran.ListMetier).isEmpty(), qPrintable(fautes(ecran.ListMetier)));
}

void TestMelvato::allersRetoursDuMenu()
{
    testing::BaseTemporaire base({ testing::tableMetiers(metiersCriteres()) });
    FakePlatform platform;
    Scenario scenario(platform);
    FrmMenu menu(platform);
    const QStringList ecrans { u"FrmChx"_s, u"FrmPerso"_s, u"FrmInteret"_s, u"FrmSecteur"_s, u"FrmNiv"_s };
    QStringList attendus;
    int verifies = 0;
    const int allersRetours = 100;
    for (int k = 0; k < allersRetours; ++k) {
        const int i = k % 5;
        const bool parIcone = (k / 5) % 2 == 1;
        scenario.etapes << [&, i, parIcone](QDialog* d) {
            QCOMPARE(d, &menu);
            MODEDC::TypeRecherche = 9;
            if (parIcone)
                QTest::mouseClick(menu.ImaOpt[i], Qt::LeftButton);
            else
                QTest::mouseClick(menu.CmdOpt[i], Qt::LeftButton);
        };
        scenario.etapes << [&, i](QDialog* d) {
            QCOMPARE(d->objectName(), ecrans[i]);
            QVERIFY(menu.isHidden());
            QCOMPARE(MODEDC::TypeRecherche, short(i == 0 ? 9 : i));
            QCOMPARE(platform.pointer(), Pointer::Default);
            QCOMPARE(platform.log.mid(platform.log.size() - 3, 1), QStringList { u"pointer:hourglass"_s });
            d->close();
            ++verifies;
        };
        attendus << u"FrmMenu"_s << ecrans[i];
    }
    scenario.etapes << [&](QDialog*) { QTest::mouseClick(menu.DesQuit, Qt::LeftButton); };
    attendus << u"FrmMenu"_s;
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, menu.executer());
    QCOMPARE(verifies, allersRetours);
    QCOMPARE(scenario.ecrans, attendus);
    QCOMPARE(scenario.profondeurMax, 1); // every round trip returns to the same loop
    QCOMPARE(db::Connection::openCount(), 0);

    // "Quitter" ends at once as well; the close box leaves the menu's loop.
    scenario.etapes << [&](QDialog*) { menu.CmdQuit_Click(); };
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, menu.executer());
    scenario.etapes << [&](QDialog*) { menu.close(); };
    menu.executer();
}

void TestMelvato::ecranCritereRevientSansCadreDeChargement()
{
    testing::BaseTemporaire base({ testing::tableMetiers(metiersCriteres()) });
    FakePlatform platform;
    Scenario scenario(platform);
    MODEDC::TypeRecherche = 3;
    FrmSecteur ecran(platform);
    QVERIFY(ecran.CadCharge->isHidden());
    QStringList listes;
    int connexions = -1;
    auto choisir = [&](int i) {
        return [&, i](QDialog*) { ecran.EtiSec_Click(i); };
    };
    auto lire = [&](QDialog* d) {
        listes << qobject_cast<FrmChx2*>(d)->EtiTitre->text();
        connexions = db::Connection::openCount();
        d->close();
    };
    scenario.etapes << choisir(13) << lire << [&](QDialog* d) {
        QCOMPARE(d, &ecran);
        QVERIFY(ecran.CadCharge->isHidden());
        QCOMPARE(db::Connection::openCount(), 0);
        ecran.EtiSec_Click(19);
    } << lire << [&](QDialog*) { ecran.CmdRetour_Click(); };
    ecran.executer();
    QCOMPARE(listes, (QStringList { u"Métiers du secteur : Transports"_s,
                         u"Métiers du secteur : Métiers d'art - Art de la scène - Audiovisuel"_s }));
    QCOMPARE(MODEDC::CodeRecherche, u"ART"_s);
    QCOMPARE(connexions, 1);
    QCOMPARE(scenario.ecrans,
        (QStringList { u"FrmSecteur"_s, u"FrmChx2"_s, u"FrmSecteur"_s, u"FrmChx2"_s, u"FrmSecteur"_s }));
    QCOMPARE(scenario.profondeurMax, 1);
}

void TestMelvato::fermerUneListeFermeSaConnexion()
{
    // "Retour" and its picture end the list screen's modal showing, with its connection
    // closed by then, after a job was shown and left through "OK".
    testing::BaseTemporaire base({ testing::tableMetiers(metiersCriteres()) });
    MODEDC::TypeRecherche = 1;
    MODEDC::CodeRecherche = u"ART"_s;
    FakePlatform platform;
    Scenario scenario(platform);
    auto quitter = [&](FrmListe& ecran, bool parImage) {
        QCOMPARE(db::Connection::openCount(), 1);
        bool ouverteSurLaListe = false;
        bool fermeeEnPartant = false;
        scenario.etapes << [&](QDialog* d) {
            QCOMPARE(d, &ecran);
            ecran.ListMetier->setCurrentRow(0);
            ecran.ListMetier_Click();
            QTest::mouseClick(ecran.Fiche->CmdOK, Qt::LeftButton);
            ouverteSurLaListe = !ecran.CadList->isHidden() && db::Connection::openCount() == 1;
            QTest::mouseClick(parImage ? static_cast<QWidget*>(ecran.DesQuit) : ecran.CmdQuit, Qt::LeftButton);
            fermeeEnPartant = ecran.isHidden() && db::Connection::openCount() == 0;
        };
        ecran.executer();
        QVERIFY(ouverteSurLaListe);
        QVERIFY(fermeeEnPartant);
        QCOMPARE(ecran.result(), int(QDialog::Rejected));
        QCOMPARE(db::Connection::openCount(), 0);
    };
    for (const bool parImage : { false, true }) {
        {
            FrmChx ecran(platform);
            ecran.EtiLettre_Click(0);
            quitter(ecran, parImage);
        }
        {
            FrmChx2 ecran(platform);
            quitter(ecran, parImage);
        }
        QCOMPARE(db::Connection::openCount(), 0);
    }
}

void TestMelvato::secondClicIgnoreParLEcranOuvert()
{
    // The second click of a double-click that opened a screen falls on that screen: it does
    // nothing there; a click a moment later acts.
    testing::BaseTemporaire base({ testing::tableMetiers(metiersCriteres()) });
    FakePlatform platform;
    Scenario scenario(platform);
    FrmMenu menu(platform);
    bool lettreIgnoree = false;
    bool lettreApres = false;
    scenario.etapes << [&](QDialog*) {
        QTest::mouseClick(menu.CmdOpt[0], Qt::LeftButton);
        scenario.pause = 0.0;
    };
    scenario.etapes << [&](QDialog* d) {
        auto* lettres = qobject_cast<FrmChx*>(d);
        QVERIFY(lettres);
        testing::secondClic(lettres->EtiLettre[0]);
        lettreIgnoree = lettres->CadList->isHidden() && lettres->ListMetier->count() == 0;
        QTest::mouseClick(lettres->EtiLettre[0], Qt::LeftButton);
        lettreApres = !lettres->CadList->isHidden() && lettres->ListMetier->count() > 0;
        scenario.pause = 1.0;
        lettres->close();
    };
    scenario.etapes << [&](QDialog*) { menu.close(); };
    menu.executer();
    QVERIFY(lettreIgnoree);
    QVERIFY(lettreApres);

    // A choice on a criterion screen: the list just shown does not open a sheet on the second click.
    MODEDC::TypeRecherche = 3;
    FrmSecteur secteurs(platform);
    bool ficheIgnoree = false;
    bool ficheApres = false;
    scenario.etapes << [&](QDialog*) {
        QTest::mouseClick(secteurs.EtiSec[19], Qt::LeftButton);
        scenario.pause = 0.0;
    };
    scenario.etapes << [&](QDialog* d) {
        auto* liste = qobject_cast<FrmChx2*>(d);
        QVERIFY(liste && liste->ListMetier->count() > 0);
        const QPoint ligne = liste->ListMetier->visualItemRect(liste->ListMetier->item(0)).center();
        testing::secondClic(liste->ListMetier->viewport(), ligne);
        ficheIgnoree = liste->Fiche->isHidden() && !liste->CadList->isHidden();
        QTest::mouseClick(liste->ListMetier->viewport(), Qt::LeftButton, {}, ligne);
        ficheApres = !liste->Fiche->isHidden() && liste->CadList->isHidden();
        scenario.pause = 1.0;
        liste->close();
    };
    scenario.etapes << [&](QDialog*) { secteurs.CmdRetour_Click(); };
    secteurs.executer();
    QVERIFY(ficheIgnoree);
    QVERIFY(ficheApres);
}

void TestMelvato::baseAbsenteEchoue()
{
    QTemporaryDir vide;
    const QString ancien = QDir::currentPath();
    QDir::setCurrent(vide.path());
    FakePlatform platform;
    bool echec = false;
    int numero = 0;
    try {
        FrmChx ecran(platform);
    } catch (const Failure& f) {
        echec = true;
        numero = f.number;
    }
    QDir::setCurrent(ancien);
    QVERIFY(echec);
    QCOMPARE(numero, 3024); // the file is not found
    QCOMPARE(db::Connection::openCount(), 0);
}

QTEST_MAIN(TestMelvato)
#include "test_melvato.moc"
