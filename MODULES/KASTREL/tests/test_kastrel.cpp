// Kastrel on small Jet 4 files: the boxes' lists in both modes, each line tied to its diploma
// after sorting, the sheet's tabs and their font sizes, the kiosque and its popup, the ways
// between the screens and the database pair of the box screen.
#include "application.h"
#include "cuttexts.h"
#include "database.h"
#include "fakeplatform.h"
#include "frmfond.h"
#include "frmintro.h"
#include "frmlistdpl.h"
#include "frmmenu.h"
#include "frmsecteur.h"
#include "jobfixture.h"
#include "kastrel.h"
#include "kiosque.h"
#include "sortedlist.h"
#include "souris.h"
#include "texts.h"
#include "widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace orvik;
using namespace orvik::kastrel;
using namespace Qt::StringLiterals;

namespace {

QList<jet::Column> colonnesDiplomes()
{
    using T = jet::ColumnType;
    return { { u"Intitule"_s, T::Text, 255 }, { u"Commentaires"_s, T::Memo }, { u"Matières"_s, T::Memo },
        { u"SuiteEtudes"_s, T::Memo }, { u"Kiosque"_s, T::Text, 10 }, { u"secteur"_s, T::Text, 50 } };
}

/// A row of a diploma box: the named fields take the given values, every other field is Null.
QList<QVariant> diplome(const QVariant& intitule, const QHash<QString, QVariant>& champs = {})
{
    QList<QVariant> row;
    for (const jet::Column& c : colonnesDiplomes())
        row << (c.name == u"Intitule" ? intitule : champs.value(c.name));
    return row;
}

/// A row whose presentation names its title, so that a sheet shows whose texts it holds.
QList<QVariant> diplomeNomme(const QString& intitule, const QString& secteur)
{
    return diplome(intitule, { { u"Commentaires"_s, u"Présentation : "_s + intitule }, { u"secteur"_s, secteur } });
}

jet::Table boite(const QString& nom, const QList<QList<QVariant>>& rows)
{
    return { nom, colonnesDiplomes(), rows };
}

/// The four boxes and the kiosque titles: accented titles out of order, several codes in one
/// field, a code in lower case, blank and Null sectors, a Null title, padded kiosque numbers.
QList<jet::Table> baseDiplomes()
{
    return {
        boite(u"DPL_CAP"_s,
            {
                diplomeNomme(u"CAP maçon"_s, u"BATI"_s),
                diplome(u"CAP ébéniste"_s,
                    { { u"Commentaires"_s, u"Présentation : CAP ébéniste"_s }, { u"Matières"_s, u"Dessin"_s },
                        { u"SuiteEtudes"_s, u"Brevet des métiers d'art"_s }, { u"Kiosque"_s, u" 3"_s },
                        { u"secteur"_s, u"BOIS ART"_s } }),
                diplomeNomme(u"CAP cuisine"_s, u"HOTE"_s),
                diplomeNomme(u"CAP électricien"_s, u"ELEC BATI"_s),
                diplome(QVariant(), { { u"Commentaires"_s, u"sans titre"_s }, { u"secteur"_s, u"BATI"_s } }),
                diplomeNomme(u"CAP chaudronnier"_s, u" MECA META "_s),
                diplomeNomme(u"CAP mécanicien cycles"_s, u"meca"_s),
                diplomeNomme(u"CAP esthétique"_s, u"   "_s),
                diplome(u"CAP équipier polyvalent"_s), // Null sector, Null texts
                diplomeNomme(u"CAP Agent de sécurité"_s, u"TERT"_s),
            }),
        boite(u"DPL_BPRO"_s,
            {
                diplomeNomme(u"Bac pro vente"_s, u"TERT"_s),
                diplomeNomme(u"Bac pro menuisier"_s, u"BOIS BATI"_s),
            }),
        boite(u"DPL_BTECHNO"_s, { diplomeNomme(u"Bac STI2D"_s, u"ELEC MECA BATI"_s) }),
        boite(u"DPL_BGENERAL"_s, { diplomeNomme(u"Bac général"_s, u"GENE"_s) }),
        testing::tableCodeOnisep({ { u"3"_s, u"Arts, spectacle et audiovisuel"_s }, { u"12"_s, u"Mode et beauté"_s } }),
    };
}

/// The sixteen sectors as the exercise gives them, label by label: the code the diploma tables
/// file a diploma under, and the caption of its label (leading blanks included).
const std::pair<QString, QString> SecteursDuSujet[] {
    { u"AGRI"_s, u"AGRICULTURE"_s },
    { u"ART"_s, u"ARTS et ARTS APPLIQUES"_s },
    { u"BATI"_s, u"BATIMENT - TRAVAUX PUBLICS"_s },
    { u"BOIS"_s, u"BOIS-AMEUBLEMENT"_s },
    { u"CHIMI"_s, u"CHIMIE-MATERIAUX"_s },
    { u"ELEC"_s, u"ELECTRICITE - ELECTRONIQUE"_s },
    { u"HABI"_s, u"  HABILLEMENT - COUTURE-CUIR"_s },
    { u"HOTE"_s, u"HOTELLERIE - RESTAURAT°- ALIMENTATION"_s },
    { u"IMPR"_s, u"INDUSTRIES ET ARTS GRAPHIQUES"_s },
    { u"MECA"_s, u"   MECANIQUE - AUTOMOBILE"_s },
    { u"META"_s, u"METALLURGIE"_s },
    { u"SANI"_s, u"SANITAIRE ET SOCIAL"_s },
    { u"SOIN"_s, u"SOINS PERSONNELS"_s },
    { u"TERT"_s, u"SECRETARIAT - COMPTABILITE-COMMERCE"_s },
    { u"TRAN"_s, u"TRANSPORT ET MANUTENTION"_s },
    { u"GENE"_s, u"FORMATION GENERALE"_s },
};

/// The captions of the four boxes, by the index of their label less one.
const QString LegendesDesBoites[] { u"CAP"_s, u"BAC PRO"_s, u"BAC TECHNO"_s, u"BAC GENERAL"_s };

void preparer(short mode, const QString& secteur = {}, const QString& titre = {})
{
    KASTREL::ModeExploration = mode;
    KASTREL::SecteurChoisi = secteur;
    KASTREL::TitreListe = titre;
    KASTREL::ListeDiplomes.clear();
}

/// The box screen on a small database, opened in a mode (and for a sector in mode 1).
struct EcranBoites {
    testing::BaseTemporaire base;
    FakePlatform platform;
    FrmListDpl ecran;

    explicit EcranBoites(short mode, const QList<jet::Table>& tables = baseDiplomes(), const QString& secteur = {})
        : base(tables)
        , ecran((preparer(mode, secteur), platform))
    {
    }
    /// Opens the sheet of the diploma of that title in the list shown.
    void ouvrir(const QString& titre) { ecran.Liste1_Click(int(ecran.Liste1->lines().indexOf(titre))); }
};

} // namespace

class TestKastrel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }
    void cleanup() { QCOMPARE(db::Connection::openCount(), 0); }

    void listes_data();
    void listes();
    void chaqueLigneOuvreSonDiplome();
    void limiteDe201();
    void champsNullSurLaFiche();
    void taillesDesOnglets_data();
    void taillesDesOnglets();
    void kiosqueEtSaBulle();
    void kiosqueSansPictogramme();
    void etatsDeLaFiche();
    void fermerRendLaConnexion();
    void titresDesDeuxModes();
    void menuEtSecteurs();
    void introduction();
    void doubleClicSurOK();
    void tablesAbsentes();
    void baseExemple();
    void listesEntieres();
};

void TestKastrel::listes_data()
{
    QTest::addColumn<short>("mode");
    QTest::addColumn<QString>("secteur");
    QTest::addColumn<int>("boite");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QString>("consigne");

    QTest::newRow("mode 2, CAP: every titled diploma, French order")
        << short(2) << QString() << 1
        << QStringList { u"CAP Agent de sécurité"_s, u"CAP chaudronnier"_s, u"CAP cuisine"_s, u"CAP ébéniste"_s,
               u"CAP électricien"_s, u"CAP équipier polyvalent"_s, u"CAP esthétique"_s, u"CAP maçon"_s,
               u"CAP mécanicien cycles"_s }
        << u"Clique sur un des 9 diplômes"_s;
    QTest::newRow("mode 1, BATI: two codes in one field") << short(1) << u"BATI"_s << 1
                                                          << QStringList { u"CAP électricien"_s, u"CAP maçon"_s }
                                                          << u"Clique sur un des 2 diplômes"_s;
    QTest::newRow("mode 1, MECA: exact case only") << short(1) << u"MECA"_s << 1
                                                   << QStringList { u"CAP chaudronnier"_s }
                                                   << u"Clique sur le diplôme"_s;
    QTest::newRow("mode 1, META: the second code") << short(1) << u"META"_s << 1
                                                   << QStringList { u"CAP chaudronnier"_s } << u"Clique sur le diplôme"_s;
    QTest::newRow("mode 1, BATI in BAC PRO") << short(1) << u"BATI"_s << 2 << QStringList { u"Bac pro menuisier"_s }
                                             << u"Clique sur le diplôme"_s;
    QTest::newRow("mode 1, MECA in BAC TECHNO") << short(1) << u"MECA"_s << 3 << QStringList { u"Bac STI2D"_s }
                                                << u"Clique sur le diplôme"_s;
    QTest::newRow("mode 1, nothing in the box") << short(1) << u"AGRI"_s << 4 << QStringList {}
                                                << u"AUCUNE FICHE TROUVEE DANS CETTE BOITE"_s;
    QTest::newRow("mode 2, BAC PRO") << short(2) << QString() << 2
                                     << QStringList { u"Bac pro menuisier"_s, u"Bac pro vente"_s }
                                     << u"Clique sur un des 2 diplômes"_s;
    QTest::newRow("mode 2, BAC GENERAL") << short(2) << QString() << 4 << QStringList { u"Bac général"_s }
                                         << u"Clique sur le diplôme"_s;
}

void TestKastrel::listes()
{
    QFETCH(short, mode);
    QFETCH(QString, secteur);
    QFETCH(int, boite);
    QFETCH(QStringList, lignes);
    QFETCH(QString, consigne);

    EcranBoites b(mode, baseDiplomes(), secteur);
    FrmListDpl& ecran = b.ecran;
    QCOMPARE(ecran.tableOuverte(), u"DPL_CAP"_s);
    ecran.EtiDpl_Click(boite);
    QCOMPARE(ecran.tableOuverte(), Boites[boite - 1].table.toString());
    QCOMPARE(ecran.Liste1->lines(), lignes);
    QCOMPARE(ecran.EtiList->text(), consigne);
    QCOMPARE(ecran.EtiBoite->text(), LegendesDesBoites[boite - 1]);
    QCOMPARE(KASTREL::ListeDiplomes.size(), lignes.size());
    QVERIFY(!ecran.PicList->isHidden());
    QCOMPARE(ecran.BoiteCourante, boite);
    QCOMPARE(b.platform.logged(u"pointer"_s),
        (QStringList { u"pointer:default"_s, u"pointer:hourglass"_s, u"pointer:default"_s }));
    QCOMPARE(db::Connection::openCount(), 1);
}

void TestKastrel::chaqueLigneOuvreSonDiplome()
{
    EcranBoites b(2);
    FrmListDpl& ecran = b.ecran;
    ecran.EtiDpl_Click(1);
    // The table's order differs from the list's: every line must still open its own diploma.
    QVERIFY(KASTREL::ListeDiplomes.first().Intitule != ecran.Liste1->item(0)->text());
    for (int row = 0; row < ecran.Liste1->count(); ++row) {
        const QString titre = ecran.Liste1->item(row)->text();
        ecran.Liste1_Click(row);
        QCOMPARE(ecran.EtiIntitule->text(), titre);
        if (titre != u"CAP équipier polyvalent")
            QCOMPARE(ecran.EtiComm->text(), u"Présentation : "_s + titre);
        QCOMPARE(KASTREL::ListeDiplomes[ecran.DiplomeCourant].Intitule, titre);
        ecran.CmdOKComm_Click();
    }
    // The row the pupil clicks through the list control itself.
    const int ebeniste = ecran.Liste1->lines().indexOf(u"CAP ébéniste"_s);
    QTest::mouseClick(ecran.Liste1->viewport(), Qt::LeftButton, {},
        ecran.Liste1->visualItemRect(ecran.Liste1->item(ebeniste)).center());
    QCOMPARE(ecran.EtiIntitule->text(), u"CAP ébéniste"_s);
    QCOMPARE(ecran.EtiComm->text(), u"Présentation : CAP ébéniste"_s);
}

void TestKastrel::limiteDe201()
{
    // 250 diplomas of the sector in table order, their titles running backwards so that the
    // sorted list differs from the table's order.
    QList<QList<QVariant>> rows;
    for (int i = 0; i < 250; ++i)
        rows << diplome(u"Bac pro %1"_s.arg(999 - i),
            { { u"SuiteEtudes"_s, u"suite %1"_s.arg(i) }, { u"secteur"_s, i % 2 ? u"TERT"_s : u"TERT BATI"_s } });
    QList<jet::Table> tables = baseDiplomes();
    tables[1] = boite(u"DPL_BPRO"_s, rows);
    EcranBoites b(1, tables, u"TERT"_s);
    FrmListDpl& ecran = b.ecran;
    ecran.EtiDpl_Click(2);
    QCOMPARE(ecran.Liste1->count(), MaxDiplomes);
    QCOMPARE(ecran.EtiList->text(), u"Clique sur un des 201 diplômes"_s);
    // The first 201 of the table: the last line is the 201st row, "Bac pro 999" its first.
    QCOMPARE(ecran.Liste1->item(0)->text(), u"Bac pro 799"_s);
    QCOMPARE(ecran.Liste1->item(200)->text(), u"Bac pro 999"_s);
    ecran.Liste1_Click(0);
    ecran.CmdOpt_Click(2);
    QCOMPARE(ecran.EtiComm->text(), u"suite 200"_s);
}

void TestKastrel::champsNullSurLaFiche()
{
    EcranBoites b(2);
    FrmListDpl& ecran = b.ecran;
    ecran.EtiDpl_Click(1);
    b.ouvrir(u"CAP équipier polyvalent"_s);
    QCOMPARE(ecran.EtiComm->text(), u" "_s);
    for (int onglet = 0; onglet < 3; ++onglet) {
        ecran.CmdOpt_Click(onglet);
        QCOMPARE(ecran.EtiComm->text(), u" "_s);
        QCOMPARE(ecran.EtiComm->font().pointSizeF(), 9.75);
    }
    ecran.CmdOpt_Click(3);
    QCOMPARE(ecran.KiosqueCourant(), u" "_s);
    QVERIFY(ecran.ImaKiosque->pictureName().isEmpty());
    const FicheDiplome& fiche = KASTREL::ListeDiplomes[ecran.DiplomeCourant];
    QCOMPARE(fiche.Commentaires, u" "_s);
    QCOMPARE(fiche.Matieres, u" "_s);
    QCOMPARE(fiche.SuiteEtudes, u" "_s);
    QCOMPARE(fiche.Kiosque, u" "_s);
}

void TestKastrel::taillesDesOnglets_data()
{
    QTest::addColumn<int>("presentation");
    QTest::addColumn<int>("matieres");
    QTest::addColumn<double>("taillePresentation");
    QTest::addColumn<double>("tailleMatieres");
    QTest::addColumn<double>("tailleKiosque"); // the last tab after "Matières"
    QTest::newRow("480 / 481") << 480 << 481 << 9.75 << 8.25 << 8.25;
    QTest::newRow("481 / 480") << 481 << 480 << 8.25 << 9.75 << 9.75;
    QTest::newRow("short / 1000") << 10 << 1000 << 9.75 << 8.25 << 8.25;
}

void TestKastrel::taillesDesOnglets()
{
    QFETCH(int, presentation);
    QFETCH(int, matieres);
    QFETCH(double, taillePresentation);
    QFETCH(double, tailleMatieres);
    QFETCH(double, tailleKiosque);
    // Accented letters: the thresholds count characters, not bytes.
    EcranBoites b(2, { boite(u"DPL_CAP"_s,
        { diplome(u"CAP x"_s,
            { { u"Commentaires"_s, QString(presentation, u'é') }, { u"Matières"_s, QString(matieres, u'è') } }) }) });
    FrmListDpl& ecran = b.ecran;
    ecran.EtiDpl_Click(1);
    ecran.Liste1_Click(0);
    QCOMPARE(ecran.EtiComm->font().pointSizeF(), taillePresentation);
    QCOMPARE(ecran.EtiTitrComm->text(), u"Présentation"_s);
    ecran.CmdOpt_Click(1);
    QCOMPARE(ecran.EtiComm->font().pointSizeF(), tailleMatieres);
    QCOMPARE(ecran.EtiTitrComm->text(), u"Matières"_s);
    ecran.CmdOpt_Click(3);
    QCOMPARE(ecran.EtiComm->font().pointSizeF(), tailleKiosque);
    QCOMPARE(ecran.EtiTitrComm->text(), u"Pour plus d'info"_s);
    QCOMPARE(ecran.EtiComm->text(),
        u"\nTu trouveras une information plus complète sur ce diplôme dans le casier :"_s);
    ecran.CmdOpt_Click(0);
    QCOMPARE(ecran.EtiComm->font().pointSizeF(), taillePresentation);
}

void TestKastrel::kiosqueEtSaBulle()
{
    EcranBoites b(2);
    FrmListDpl& ecran = b.ecran;
    ecran.EtiDpl_Click(1);
    b.ouvrir(u"CAP ébéniste"_s);
    QVERIFY(ecran.CadKiosque->isHidden());
    ecran.CmdOpt_Click(1);
    QCOMPARE(ecran.EtiComm->text(), u"Dessin"_s);
    ecran.CmdOpt_Click(2);
    QCOMPARE(ecran.EtiComm->text(), u"Brevet des métiers d'art"_s);

    // The stored " 3" shows pictogram 3 and, on a click, the title of kiosque 3.
    ecran.CmdOpt_Click(3);
    QVERIFY(!ecran.CadKiosque->isHidden());
    QCOMPARE(ecran.KiosqueCourant(), u" 3"_s);
    QCOMPARE(ecran.ImaKiosque->pictureName(), u"kiosque/picto03"_s);
    QVERIFY(ecran.CadCommad[1]->isHidden());
    QCOMPARE(ecran.Minuterie1->interval(), 3000);
    QCOMPARE(ecran.Minuterie1->timerType(), Qt::PreciseTimer);
    QVERIFY(!ecran.Minuterie1->isActive());
    ecran.ImaKiosque_Click();
    QVERIFY(!ecran.CadCommad[1]->isHidden());
    QCOMPARE(ecran.CadCommad[1]->title(), u"Intitulé du kiosque :"_s);
    QCOMPARE(ecran.EtiCommad[1]->text(), u"Arts, spectacle et audiovisuel"_s);
    QVERIFY(ecran.Minuterie1->isActive());
    QCOMPARE(db::Connection::openCount(), 1); // the lookup closed its own connection

    // The tick closes the popup; so do a tab button and "OK".
    ecran.Minuterie1_Timer();
    QVERIFY(ecran.CadCommad[1]->isHidden());
    QVERIFY(!ecran.Minuterie1->isActive());
    ecran.ImaKiosque_Click();
    ecran.CmdOpt_Click(0);
    QVERIFY(ecran.CadCommad[1]->isHidden());
    QVERIFY(ecran.CadKiosque->isHidden());
    ecran.CmdOpt_Click(3);
    ecran.ImaKiosque_Click();
    ecran.CmdOKComm_Click();
    QVERIFY(ecran.CadCommad[1]->isHidden());
    QVERIFY(ecran.PicComm->isHidden());
    // This screen has no click on the popup's text: the popup waits for its timer.
    b.ouvrir(u"CAP ébéniste"_s);
    ecran.CmdOpt_Click(3);
    ecran.ImaKiosque_Click();
    QTest::mouseClick(ecran.EtiCommad[1], Qt::LeftButton);
    QVERIFY(!ecran.CadCommad[1]->isHidden());
}

void TestKastrel::kiosqueSansPictogramme()
{
    // No kiosque table here: a lookup would fail the test.
    const QStringList kiosques { u" "_s, u"19"_s, u"0"_s, u"x"_s };
    QList<QList<QVariant>> rows;
    for (int i = 0; i < kiosques.size(); ++i)
        rows << diplome(u"CAP %1"_s.arg(i), { { u"Kiosque"_s, kiosques[i] } });
    EcranBoites b(2, { boite(u"DPL_CAP"_s, rows) });
    FrmListDpl& ecran = b.ecran;
    ecran.EtiDpl_Click(1);
    for (int row = 0; row < kiosques.size(); ++row) {
        ecran.Liste1_Click(row);
        ecran.CmdOpt_Click(3);
        QVERIFY(!ecran.CadKiosque->isHidden());
        QVERIFY(ecran.ImaKiosque->pictureName().isEmpty());
        ecran.ImaKiosque_Click();
        QVERIFY(ecran.CadCommad[1]->isHidden());
        QVERIFY(!ecran.Minuterie1->isActive());
        ecran.CmdOKComm_Click();
    }
}

void TestKastrel::etatsDeLaFiche()
{
    EcranBoites b(2);
    FrmListDpl& ecran = b.ecran;
    // After the load: the boxes only, with "Fermer" and the stop picture.
    QVERIFY(ecran.PicList->isHidden() && ecran.PicComm->isHidden() && ecran.CadKiosque->isHidden());
    QVERIFY(ecran.CadCommad[1]->isHidden());
    QVERIFY(!ecran.DesStop->isHidden() && !ecran.CmdRetour->isHidden());
    for (int b = 1; b <= 4; ++b) {
        QVERIFY(!ecran.EtiDpl[b]->isHidden());
        QCOMPARE(ecran.EtiDpl[b]->text(), LegendesDesBoites[b - 1]);
    }

    ecran.EtiDpl_Click(2);
    ecran.Liste1_Click(0);
    QVERIFY(!ecran.PicComm->isHidden());
    QVERIFY(ecran.DesStop->isHidden() && ecran.CmdRetour->isHidden());
    for (int b = 1; b <= 4; ++b)
        QCOMPARE(ecran.EtiDpl[b]->isHidden(), b != 2);

    // A click on the visible box rebuilds the list behind the sheet; the sheet stays.
    ecran.EtiDpl_Click(2);
    QVERIFY(!ecran.PicComm->isHidden());
    QCOMPARE(ecran.Liste1->count(), 2);
    QCOMPARE(ecran.EtiIntitule->text(), u"Bac pro menuisier"_s);

    ecran.CmdOKComm_Click();
    QVERIFY(ecran.PicComm->isHidden() && !ecran.PicList->isHidden());
    QVERIFY(!ecran.DesStop->isHidden() && !ecran.CmdRetour->isHidden());
    for (int b = 1; b <= 4; ++b)
        QVERIFY(!ecran.EtiDpl[b]->isHidden());
    QCOMPARE(ecran.Liste1->count(), 2);
}

void TestKastrel::fermerRendLaConnexion()
{
    testing::BaseTemporaire base(baseDiplomes());
    preparer(2);
    FakePlatform platform;
    enum Sortie { Fermer, Stop, Case };
    for (Sortie sortie : { Fermer, Stop, Case }) {
        auto* ecran = new FrmListDpl(platform);
        QPointer<FrmListDpl> garde(ecran);
        ecran->show();
        ecran->EtiDpl_Click(3);
        QCOMPARE(db::Connection::openCount(), 1);
        if (sortie == Fermer)
            ecran->CmdRetour->click();
        else if (sortie == Stop)
            QTest::mouseClick(ecran->DesStop, Qt::LeftButton);
        else
            ecran->close();
        QCOMPARE(db::Connection::openCount(), 0);
        QVERIFY(ecran->isHidden());
        QVERIFY(platform.logged(u"end"_s).isEmpty());
        if (sortie != Case)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete garde.data();
    }
}

void TestKastrel::titresDesDeuxModes()
{
    testing::BaseTemporaire base(baseDiplomes());
    FakePlatform platform;
    FrmMenu menu(platform, nullptr);
    menu.CmdOpt_Click(1);
    QCOMPARE(KASTREL::ModeExploration, short(2));
    auto* boites = qobject_cast<FrmListDpl*>(platform.modalScreens.last().data());
    QVERIFY(boites);
    QCOMPARE(boites->EtiTitre->text(), u"L A   B O I T E   A   D I P L O M E S"_s);
    boites->close();

    menu.CmdOpt_Click(0);
    QCOMPARE(KASTREL::ModeExploration, short(1));
    auto* secteurs = qobject_cast<FrmSecteur*>(platform.modalScreens.last().data());
    QVERIFY(secteurs);
    secteurs->EtiSec_Click(9);
    QCOMPARE(KASTREL::SecteurChoisi, u"MECA"_s);
    auto* meca = qobject_cast<FrmListDpl*>(platform.modalScreens.last().data());
    QVERIFY(meca && meca != boites);
    QCOMPARE(meca->EtiTitre->text(), u"   MECANIQUE - AUTOMOBILE"_s);
    meca->EtiDpl_Click(1);
    QCOMPARE(meca->Liste1->lines(), QStringList { u"CAP chaudronnier"_s });
    meca->close();
    QVERIFY(!secteurs->isHidden()); // "Fermer" goes back to the sector screen
    secteurs->EtiSec_Click(6);
    auto* habi = qobject_cast<FrmListDpl*>(platform.modalScreens.last().data());
    QCOMPARE(habi->EtiTitre->text(), u"  HABILLEMENT - COUTURE-CUIR"_s);
    QCOMPARE(KASTREL::SecteurChoisi, u"HABI"_s);
    habi->close();
    secteurs->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestKastrel::menuEtSecteurs()
{
    testing::BaseTemporaire base(baseDiplomes());
    FakePlatform platform;
    FrmMenu menu(platform, nullptr);
    QCOMPARE(menu.CmdOpt[0]->text(), u"          EXPLORER PAR SECTEUR PROFESSIONNEL"_s);
    QCOMPARE(menu.CmdOpt[1]->text(), u"CHERCHER UN DIPLOME PRECIS"_s);
    QVERIFY(menu.CmdOpt[1]->y() < menu.CmdOpt[0]->y());
    menu.show();

    // The sector screen: hourglass on the way, default once loaded, the menu beneath.
    menu.CmdOpt[0]->click();
    QCOMPARE(platform.logged(u"pointer"_s), (QStringList { u"pointer:hourglass"_s, u"pointer:default"_s }));
    auto* secteurs = qobject_cast<FrmSecteur*>(platform.modalScreens.last().data());
    QVERIFY(secteurs && !menu.isHidden());
    QCOMPARE(secteurs->windowTitle(), u"La boite à diplômes"_s);
    QCOMPARE(std::size(secteurs->EtiSec), std::size(SecteursDuSujet));
    for (int i = 0; i < NombreSecteurs; ++i) {
        QCOMPARE(secteurs->CodeSecteur[i], SecteursDuSujet[i].first);
        QCOMPARE(secteurs->EtiSec[i]->text(), SecteursDuSujet[i].second);
    }
    QCOMPARE(secteurs->CodeSecteur[16], QString());

    // "Retour au menu" and the stop picture close the sector screen, back to the menu.
    secteurs->CmdRet->click();
    QVERIFY(secteurs->isHidden());
    menu.CmdOpt[0]->click();
    auto* encore = qobject_cast<FrmSecteur*>(platform.modalScreens.last().data());
    QTest::mouseClick(encore->DesStop, Qt::LeftButton);
    QVERIFY(encore->isHidden());
    QVERIFY(platform.logged(u"end"_s).isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // "Quitter" and the stop picture of the menu end the program at once, without a question.
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, menu.CmdFin->click());
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, QTest::mouseClick(menu.DesStop, Qt::LeftButton));
    QVERIFY(platform.logged(u"ask"_s).isEmpty());
}

void TestKastrel::introduction()
{
    FakePlatform platform;
    const ExerciseProgram p = programme();
    FrmIntro intro(platform, p);
    QCOMPARE(intro.windowTitle(), u"La boite à diplômes"_s);
    QCOMPARE(intro.Etiquette2->text(), u"LA BOITE A DIPLOMES"_s);
    QCOMPARE(intro.texte(),
        u"Quel diplôme préparer après le collège ?\r\n\r\nCe module va te permettre d'explorer les diplômes les "
        "plus courants que l'on prépare en Lycée Général et Technologique, en Lycée Professionnel ou en CFA "
        "(Centre de Formation d'Apprentis)."_s);

    // "OK": the hourglass, then the menu, whose load unloads the introduction and puts the
    // default pointer back.
    intro.show();
    QPointer<QDialog> menu;
    bool introOuverte = true;
    Pointer pointeur = Pointer::Hourglass;
    platform.onModal = [&](QDialog* ecran) {
        menu = ecran;
        introOuverte = intro.isVisible();
        pointeur = platform.pointer();
        return 0;
    };
    intro.Commande1->click();
    QVERIFY(qobject_cast<FrmMenu*>(menu.data()));
    QVERIFY(!introOuverte);
    QCOMPARE(pointeur, Pointer::Default);
    QCOMPARE(platform.logged(u"pointer"_s), (QStringList { u"pointer:hourglass"_s, u"pointer:default"_s }));
    delete menu.data();
}

void TestKastrel::doubleClicSurOK()
{
    // A double click on the introduction's "OK" opens the menu once: its second click, which lands
    // on "EXPLORER PAR SECTEUR PROFESSIONNEL" under the place of "OK", opens no sector screen. A
    // click a moment later does.
    FakePlatform platform;
    QPointer<FrmIntro> intro = new FrmIntro(platform, programme());
    intro->show();
    const QRect ok(intro->Commande1->mapToGlobal(QPoint(0, 0)), intro->Commande1->size());
    bool sousOK = false;
    QStringList apresSecondClic;
    platform.onModal = [&](QDialog* ecran) {
        auto* menu = qobject_cast<FrmMenu*>(ecran);
        if (!menu)
            return 0; // the sector screen, closed at once
        QPushButton* explorer = menu->CmdOpt[0];
        sousOK = QRect(explorer->mapToGlobal(QPoint(0, 0)), explorer->size()).contains(ok.center());
        testing::secondClic(explorer, explorer->mapFromGlobal(ok.center()));
        apresSecondClic = platform.logged(u"modal:"_s);
        QTest::mouseClick(explorer, Qt::LeftButton);
        return 0;
    };
    QTest::mouseClick(intro->Commande1, Qt::LeftButton);
    platform.onModal = {};
    QVERIFY(sousOK);
    QCOMPARE(apresSecondClic, QStringList { u"modal:FrmMenu"_s });
    QCOMPARE(platform.logged(u"modal:"_s), (QStringList { u"modal:FrmMenu"_s, u"modal:FrmSecteur"_s }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!intro); // unloaded by the menu's load
}

void TestKastrel::tablesAbsentes()
{
    // The screen opens "CAP" at its load: without it, the load fails by the suite's rule.
    {
        testing::BaseTemporaire base({ boite(u"DPL_BPRO"_s, { diplomeNomme(u"Bac pro vente"_s, u"TERT"_s) }) });
        FakePlatform platform;
        try {
            FrmListDpl ecran(platform);
            QFAIL("the screen opened without its table");
        } catch (const Failure& f) {
            QCOMPARE(f.number, int(db::TableNotFound));
        }
    }
    QCOMPARE(db::Connection::openCount(), 0);
    // A box whose table is missing fails when it is opened.
    {
        testing::BaseTemporaire base({ boite(u"DPL_CAP"_s, {}) });
        preparer(2);
        FakePlatform platform;
        FrmListDpl ecran(platform);
        ecran.EtiDpl_Click(1);
        QCOMPARE(ecran.EtiList->text(), u"AUCUNE FICHE TROUVEE DANS CETTE BOITE"_s);
        try {
            ecran.EtiDpl_Click(3);
            QFAIL("a missing box opened");
        } catch (const Failure& f) {
            QCOMPARE(f.number, int(db::TableNotFound));
        }
    }
}

void TestKastrel::baseExemple()
{
    // The sample database the build writes: its four boxes open, and its accented titles take
    // their French places.
    const QString dossier = qEnvironmentVariable("ORVIK_PROGRAMS_DIR");
    if (dossier.isEmpty() || !QFile::exists(dossier + u"/BASEORVIK.MDB"_s))
        QSKIP("no sample database built");
    const QString ancien = QDir::currentPath();
    QDir::setCurrent(dossier);
    {
        preparer(2);
        FakePlatform platform;
        FrmListDpl ecran(platform);
        for (int b = 1; b <= 4; ++b) {
            ecran.EtiDpl_Click(b);
            QVERIFY2(ecran.Liste1->count() > 0, qPrintable(Boites[b - 1].table.toString()));
        }
        ecran.EtiDpl_Click(1);
        const QStringList lignes = ecran.Liste1->lines();
        const qsizetype ebeniste = lignes.indexOf(u"CAP ébéniste"_s);
        QVERIFY(ebeniste > 0);
        QVERIFY(lignes[ebeniste - 1].startsWith(u"CAP c"_s) || lignes[ebeniste - 1].startsWith(u"CAP d"_s));
        QVERIFY(lignes[ebeniste + 1].startsWith(u"CAP é"_s) || lignes[ebeniste + 1].startsWith(u"CAP e"_s));
    }
    QDir::setCurrent(ancien);
}

// The box lists show whole lines: each box of the sample, none cut, none half shown at the bottom;
// and titles longer than the sample's, sorted after a shorter one.
void TestKastrel::listesEntieres()
{
    const auto fautes = [](const SortedList* liste) {
        QApplication::processEvents();
        return unreadableLines(liste).join(u", ");
    };
    {
        testing::DossierCourant exemple(qEnvironmentVariable("ORVIK_PROGRAMS_DIR"));
        preparer(2);
        FakePlatform platform;
        FrmListDpl ecran(platform);
        ecran.show();
        for (int b = 1; b <= 4; ++b) {
            ecran.EtiDpl_Click(b);
            QVERIFY2(fautes(ecran.Liste1).isEmpty(), qPrintable(fautes(ecran.Liste1)));
        }
    }
    EcranBoites e(2,
        { boite(u"DPL_CAP"_s,
              { diplomeNomme(u"CAP cuisine"_s, u"HOTE"_s),
                  diplomeNomme(u"CAP réalisations industrielles en chaudronnerie ou soudage, option chaudronnerie, "
                               u"option soudage et option tuyauterie industrielle"_s,
                      u"META"_s),
                  diplomeNomme(u"CAP accompagnant éducatif petite enfance"_s, u"SANT"_s) }),
            boite(u"DPL_BPRO"_s, {}), boite(u"DPL_BTECHNO"_s, {}), boite(u"DPL_BGENERAL"_s, {}),
            testing::tableCodeOnisep({}) });
    e.ecran.show();
    e.ecran.EtiDpl_Click(1);
    QCOMPARE(e.ecran.Liste1->count(), 3);
    QVERIFY2(fautes(e.ecran.Liste1).isEmpty(), qPrintable(fautes(e.ecran.Liste1)));
}

QTEST_MAIN(TestKastrel)
#include "test_kastrel.moc"
