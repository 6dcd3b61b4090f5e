// Rurador2 on small Jet 4 files through the fake platform: the job table, a whole run's scoring,
// picks moved and swapped, "3 métiers maxi !", "Info", the result bars on one scale, the professor,
// the definition popup, the ranking, the recap's dominant interests and job sheet, and the report.
#include "application.h"
#include "cuttexts.h"
#include "database.h"
#include "dragdriver.h"
#include "draglayer.h"
#include "fakeplatform.h"
#include "frmaide.h"
#include "frmaidmet.h"
#include "frmclasint.h"
#include "frmfond.h"
#include "frminter.h"
#include "frmpr.h"
#include "frmrecap.h"
#include "frmresult.h"
#include "impressionfactice.h"
#include "jobfixture.h"
#include "modinter.h"
#include "placement.h"
#include "professeur.h"
#include "timedbubble.h"
#include "programtable.h"
#include "resultat.h"
#include "rurador2.h"
#include "souris.h"
#include "units.h"
#include "widgets.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <algorithm>
#include <numeric>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace orvik;
using namespace orvik::rurador2;
using namespace Qt::StringLiterals;
using testing::doubleClic;
using testing::metier;
using Scores = std::array<short, interests::NombreDomaines>;

namespace {

// Domain indexes, in the order of the domain table.
enum { ART, RE1, RE2, RE3, LIT, SPO, SCI, TE1, TE2, AD1, AD2, VOY };

QStringList lignes(const QListWidget* liste)
{
    QStringList out;
    for (int i = 0; i < liste->count(); ++i)
        out << liste->item(i)->text();
    return out;
}

QStringList places(const FrmInter& e)
{
    return { e.EtiChoisi[0]->text(), e.EtiChoisi[1]->text(), e.EtiChoisi[2]->text() };
}

/// A click on line `ligne` of the list, then "Sélectionner".
void cliquer(FrmInter& e, int ligne)
{
    e.ListeMet->setCurrentRow(ligne);
    e.ListeMet_Click();
}
void choisir(FrmInter& e, int ligne)
{
    cliquer(e, ligne);
    e.CmdChoix_Click(0);
}

/// The first three jobs of the list picked in order: the three places filled.
void troisPremiers(FrmInter& e)
{
    for (int k = 0; k < NombreChoix; ++k)
        choisir(e, 0);
}

/// `n` series played with their first three jobs and confirmed.
void seriesJouees(FrmInter& e, int n)
{
    for (int s = 0; s < n; ++s) {
        troisPremiers(e);
        e.CmdConfirm_Click();
    }
}

/// Place k dragged and dropped on the middle of `cible`, on whatever the toolkit finds there.
void deposer(FrmInter& e, int k, QWidget* cible)
{
    DragDriver conducteur(*e.Glisser);
    conducteur.drag(e.EtiChoisi[k], cible);
    QCOMPARE(conducteur.started, 1);
}

/// The jobs of the fixture database.
QList<QList<QVariant>> metiersFixture()
{
    return {
        metier(u"geophysicien"_s, { { u"Commentaires"_s, u"en minuscules"_s } }),
        metier(u"GEOPHYSICIEN"_s,
            { { u"Commentaires"_s, u"Il étudie la Terre."_s }, { u"Etudes"_s, u"Master de géophysique."_s },
                { u"CodTrevimo"_s, u"J1.06"_s }, { u"Numéro kiosque"_s, u"7"_s }, { u"Kiosque"_s, u"Sciences"_s },
                { u"Niveau1"_s, u" B5 "_s }, { u"Niveau2"_s, u"B7"_s } }),
        metier(u"FLEURISTE"_s,
            { { u"Etudes"_s, u"CAP fleuriste."_s }, { u"Numéro kiosque"_s, u"3"_s }, { u"Niveau1"_s, u"BEP"_s },
                { u"Niveau2"_s, u"BAC"_s } }), // Null description, drawer and kiosque
        metier(u"COMPTABLE"_s, { { u"Numéro kiosque"_s, u"19"_s }, { u"Kiosque"_s, u"Gestion"_s } }),
        metier(u"TECHNICIEN EN INFORMATIQUE INDUSTRIELLE"_s, { { u"Commentaires"_s, u"Il règle les automates."_s } }),
        metier(u"GEOPHYSICIEN"_s, { { u"Commentaires"_s, u"le second"_s } }),
    };
}

/// The selection screen loaded on the fixture database, shown when asked (and looked at for a
/// second, so that its first clicks are not taken for the rest of a double-click).
struct Selection {
    testing::BaseTemporaire base { { testing::tableMetiers(metiersFixture()) } };
    FakePlatform fake;
    testing::ImpressionFactice impression;
    FrmInter e { fake, impression, nullptr };

    explicit Selection(bool montrer = false)
    {
        if (montrer) {
            e.show();
            QVERIFY(QTest::qWaitForWindowExposed(&e));
            fake.elapsed += 1.0;
        }
    }
};

QList<QList<QVariant>> kiosques()
{
    return { { u"7"_s, u"Environnement et sciences"_s }, { u"3"_s, u"Agriculture"_s } };
}

/// Run data for the screens after the series.
void courseConnue(const Scores& scores)
{
    nouvelleCourse();
    MODINTER::ScoreInteret = scores;
    ChargerInterets();
}

/// The longest title of each series, the longest first.
QStringList plusLongsDesSeries()
{
    QStringList titres;
    for (const auto& serie : Series) {
        QStringView plusLong;
        for (const MetierSerie& m : serie)
            if (m.titre.size() > plusLong.size())
                plusLong = m.titre;
        titres << plusLong.toString();
    }
    std::stable_sort(titres.begin(), titres.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return titres;
}

/// A domain's picks: the given titles, marked (1), (2), (3) in turn.
QString choixDe(const QStringList& titres)
{
    QString choix = u">"_s;
    for (int k = 0; k < titres.size(); ++k)
        choix += u" - "_s + titres[k] + MarquesChoix[k % NombreChoix];
    return choix;
}

template <typename T>
T* ecranModal(const FakePlatform& fake)
{
    for (auto it = fake.modalScreens.crbegin(); it != fake.modalScreens.crend(); ++it)
        if (auto* e = qobject_cast<T*>(it->data()))
            return e;
    return nullptr;
}

} // namespace

class TestRurador2 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }
    void init()
    {
        nouvelleCourse();
        MODINTER::MetierClasse = {};
        MODINTER::MetierTop = {};
    }
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The job table as the Part lists it: stored flat, one job of each domain in every series.
    void tableDesMetiers()
    {
        ChargerMetiers();
        QCOMPARE(Metier(5, 10), u"EXPERT COMPTABLE"_s);
        QCOMPARE(CodeMetier(5, 10), u"AD2"_s);
        QCOMPARE(MODINTER::Metier[10 * 10 + 5], u"EXPERT COMPTABLE"_s); // element p × 10 + s
        QCOMPARE(Metier(0, 0), u"GEOPHYSICIEN"_s);
        QCOMPARE(Metier(9, 11), u"CHEF DES VENTES"_s);
        QCOMPARE(Metier(6, 5), u"PROFESSEUR D'EDUCATION PHYSIQUE ET SPORTIVE"_s);
        for (int s = 0; s < NombreSeries; ++s) {
            QVERIFY(Metier(s, 12).isEmpty());
            QStringList codes;
            for (int p = 0; p < MetiersParSerie; ++p)
                codes << CodeMetier(s, p);
            codes.sort();
            QCOMPARE(codes, (QStringList { u"AD1"_s, u"AD2"_s, u"ART"_s, u"LIT"_s, u"RE1"_s, u"RE2"_s, u"RE3"_s,
                                u"SCI"_s, u"SPO"_s, u"TE1"_s, u"TE2"_s, u"VOY"_s }));
        }
    }

    // The sample database holds every title of the series, spelt the same, so "Info" and the
    // job sheet find them all.
    void baseExempleConnaitLes120Metiers()
    {
        const QString dossier = qEnvironmentVariable("ORVIK_PROGRAMS_DIR");
        QVERIFY(QFileInfo::exists(dossier + u"/BASEORVIK.MDB"_s));
        const QString ancien = QDir::currentPath();
        QDir::setCurrent(dossier);
        {
            db::Connection c;
            db::Recordset rs(c, u"Metiers"_s);
            ChargerMetiers();
            QStringList absents;
            for (int s = 0; s < NombreSeries; ++s)
                for (int p = 0; p < MetiersParSerie; ++p)
                    if (!trouverMetier(rs, Metier(s, p)))
                        absents << Metier(s, p);
            QVERIFY2(absents.isEmpty(), qPrintable(absents.join(u", "_s)));
        }
        QDir::setCurrent(ancien);
    }

    // The launcher's "Mes intérêts (2)" starts this program: its file is in the programs' folder.
    void leLanceurDemarreCeProgramme()
    {
        const launcher::ProgramEntry& entree = launcher::Programs[1];
        QCOMPARE(entree.caption.toString(), u"Mes intérêts (2)"_s);
        const QFileInfo programme(
            qEnvironmentVariable("ORVIK_PROGRAMS_DIR") + u'/' + launcher::programFileName(entree.fileName));
        QVERIFY2(programme.isExecutable(), qPrintable(programme.filePath()));
    }

    // "OK" sets the hourglass; the selection screen's load unloads the introduction and puts the
    // default pointer back; its close box ends the program with no connection left open.
    void introductionPuisSelection()
    {
        testing::BaseTemporaire base({ testing::tableMetiers(metiersFixture()) });
        FakePlatform fake;
        testing::ImpressionFactice impression;
        const ExerciseProgram p = programme(impression);
        QCOMPARE(p.caption, u"Mes intérêts 2"_s);
        QCOMPARE(p.title, u"LES METIERS QUE JE PREFERE"_s);
        FrmFond fond(fake, p);
        QPointer<FrmInter> inter;
        bool introOuverte = true;
        int connexions = -1;
        QString texte;
        fake.onModal = [&](QDialog* d) {
            if (auto* intro = qobject_cast<FrmIntro*>(d)) {
                texte = intro->texte();
                intro->Commande1->click();
            } else if ((inter = qobject_cast<FrmInter*>(d))) {
                introOuverte = fond.intro() && fond.intro()->isVisible();
                connexions = db::Connection::openCount();
                inter->close(); // its close box
            }
            return 0;
        };
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, fond.Form_Load());
        QCOMPARE(texte,
            u"Ce module se propose d'explorer tes intérêts professionnels à partir d'un choix de métiers "
            "nombreux et variés.\r\n\r\nLes choix que tu vas exprimer seront regroupés pour faire apparaître "
            "tes goûts en matière de métiers. Tu disposeras ainsi d'un premier critère personnel "
            "d’exploration des métiers."_s);
        QCOMPARE(fake.logged(u"pointer:"_s), (QStringList { u"pointer:hourglass"_s, u"pointer:default"_s }));
        QVERIFY(!introOuverte);
        QCOMPARE(connexions, 1);
        QCOMPARE(db::Connection::openCount(), 0);
        QCOMPARE(fake.log.last(), u"end"_s);
    }

    // A whole run: the first three jobs of every series score 4, 3 and 2, 90 points in all.
    void courseEntiere()
    {
        testing::BaseTemporaire base({ testing::tableMetiers(metiersFixture()) });
        FakePlatform fake;
        testing::ImpressionFactice impression;
        // The screen unloads itself after the tenth series: it lives on the heap, as in the program.
        QPointer<FrmInter> ecran = new FrmInter(fake, impression, nullptr);
        FrmInter& e = *ecran;
        e.show();
        QCOMPARE(e.LabCompteur->text(), u"1e / 10 séries"_s);
        QStringList compteurs;
        for (int s = 0; s < NombreSeries; ++s) {
            compteurs << e.LabCompteur->text();
            troisPremiers(e);
            QVERIFY(!e.ListeMet->isEnabled());
            e.CmdConfirm_Click();
        }
        QCOMPARE(compteurs.last(), u"10e / 10 séries"_s);
        QCOMPARE(MODINTER::ScoreInteret, (Scores { 8, 15, 18, 0, 0, 4, 4, 0, 8, 10, 15, 8 }));
        QCOMPARE(std::accumulate(MODINTER::ScoreInteret.begin(), MODINTER::ScoreInteret.end(), 0), 90);
        QCOMPARE(MODINTER::ChoixInteret[AD1], u"> - GREFFIER(2) - ASSISTANT(e) DE DIRECTION(2) - MAGASINIER(1)"_s);
        QCOMPARE(MODINTER::ChoixInteret[LIT], u">"_s);
        QCOMPARE(MODINTER::NbRetenu, short(10));
        QCOMPARE(QStringList(MODINTER::MetierRetenu.begin(), MODINTER::MetierRetenu.begin() + 10),
            (QStringList { u"GEOPHYSICIEN"_s, u"DECORATEUR SCENOGRAPHE"_s, u"EDUCATEUR SPORTIF"_s,
                u"TECHNICIEN EN INFORMATIQUE INDUSTRIELLE"_s, u"INSPECTEUR DE BANQUE"_s, u"DESSINATEUR MAQUETTISTE"_s,
                u"INGENIEUR EN MECANIQUE"_s, u"INSPECTEUR DU TRAVAIL"_s, u"NOTAIRE"_s, u"MAGASINIER"_s }));
        QCOMPARE(MODINTER::CodeRetenu[3], u"TE2"_s);
        // The tenth "Confirmer" closes the screen and its database pair, and opens the results.
        QCOMPARE(fake.logged(u"modal:"_s), QStringList { u"modal:FrmResult"_s });
        QVERIFY(!e.isVisible());
        QCOMPARE(db::Connection::openCount(), 0);
    }

    // Picking "EXPERT COMPTABLE" first in series 5 (the Part's example).
    void expertComptablePremier()
    {
        Selection selection;
        FrmInter& e = selection.e;
        seriesJouees(e, 5);
        const Scores avant = MODINTER::ScoreInteret;
        choisir(e, int(lignes(e.ListeMet).indexOf(u"EXPERT COMPTABLE"_s)));
        QCOMPARE(e.PosChoix[0], short(10));
        choisir(e, 0);
        choisir(e, 0);
        e.CmdConfirm_Click();
        QCOMPARE(MODINTER::ScoreInteret[AD2], short(avant[AD2] + 4));
        QVERIFY(MODINTER::ChoixInteret[AD2].endsWith(u" - EXPERT COMPTABLE(1)"_s));
    }

    // Three picks, the second dragged back to the list, another picked: it takes the emptied
    // place and the returned job comes last; then place 2 dropped on place 0 swaps them, and
    // "Confirmer" gives the former third pick 4 points.
    void deplacerEtIntervertir()
    {
        Selection selection(true);
        FrmInter& e = selection.e;
        troisPremiers(e); // GEOPHYSICIEN, ASSISTANT(e) SOCIAL(e), FLEURISTE
        QVERIFY(!e.CmdConfirm->isHidden());
        QVERIFY(!e.ListeMet->isEnabled());

        deposer(e, 1, e.ListeMet); // dropped on the list while it is disabled
        QVERIFY(e.ListeMet->isEnabled());
        QVERIFY(e.CmdConfirm->isHidden() && e.CmdModif->isHidden());
        QCOMPARE(lignes(e.ListeMet).last(), u"ASSISTANT(e) SOCIAL(e)"_s);
        QCOMPARE(e.ListePoint.last(), u"1"_s);
        QCOMPARE(places(e), (QStringList { u"GEOPHYSICIEN"_s, QString(), u"FLEURISTE"_s }));
        deposer(e, 1, e.ListeMet); // an empty place dropped on the list: nothing
        QCOMPARE(e.ListeMet->count(), 10);

        choisir(e, 0); // COMPTABLE takes place 1
        QCOMPARE(places(e), (QStringList { u"GEOPHYSICIEN"_s, u"COMPTABLE"_s, u"FLEURISTE"_s }));
        deposer(e, 2, e.EtiChoisi[0]);
        QCOMPARE(places(e), (QStringList { u"FLEURISTE"_s, u"COMPTABLE"_s, u"GEOPHYSICIEN"_s }));
        QCOMPARE(e.PosChoix[0], short(2));
        deposer(e, 1, e.EtiChoisi[1]); // on itself: nothing
        deposer(e, 0, e.Etiquette2);   // a place without a drop rule: nothing
        QCOMPARE(places(e), (QStringList { u"FLEURISTE"_s, u"COMPTABLE"_s, u"GEOPHYSICIEN"_s }));
        e.CmdConfirm_Click();
        QCOMPARE(MODINTER::ScoreInteret[RE2], short(4));
        QCOMPARE(MODINTER::ScoreInteret[AD1], short(3));
        QCOMPARE(MODINTER::ScoreInteret[SCI], short(2));
        QCOMPARE(MODINTER::ScoreInteret[RE1], short(0));
        QCOMPARE(MODINTER::MetierRetenu[0], u"FLEURISTE"_s);
        QCOMPARE(e.ListeMet->count(), 12);
        QVERIFY(e.EtiChoisi[0]->text().isEmpty());
    }

    // An empty place dropped on a filled one moves the job there.
    void placeVideSurPleine()
    {
        Selection selection(true);
        FrmInter& e = selection.e;
        choisir(e, 3); // COMPTABLE
        deposer(e, 2, e.EtiChoisi[0]);
        QCOMPARE(places(e), (QStringList { QString(), QString(), u"COMPTABLE"_s }));
        choisir(e, 0);
        QCOMPARE(places(e), (QStringList { u"GEOPHYSICIEN"_s, QString(), u"COMPTABLE"_s }));
    }

    // After "Modifier", a fourth pick beeps, shows "3 métiers maxi !" painted before a one-second
    // pause, hides it, and disables the list again; the places do not change.
    void troisMetiersMaxi()
    {
        Selection selection(true);
        FrmInter& e = selection.e;
        FakePlatform& fake = selection.fake;
        troisPremiers(e);
        const QStringList avant = places(e);
        QVERIFY(e.EtiConsi->isHidden());
        e.CmdModif_Click();
        QVERIFY(e.ListeMet->isEnabled() && !e.EtiConsi->isHidden() && !e.CmdConfirm->isHidden());
        fake.watch(e.EtiMess[0]);
        fake.log.clear();
        cliquer(e, 0);
        const double avantPause = fake.elapsed;
        e.CmdChoix_Click(0);
        QCOMPARE(fake.log.value(0), u"beep"_s);
        QCOMPARE(fake.log.mid(1, 2), (QStringList { u"show:EtiMess_0"_s, u"paint:EtiMess_0"_s }));
        QCOMPARE(fake.log.last(), u"hide:EtiMess_0"_s);
        QVERIFY(fake.elapsed - avantPause >= 1.0 && fake.elapsed - avantPause < 2.0);
        QCOMPARE(places(e), avant);
        QVERIFY(!e.ListeMet->isEnabled());
        QVERIFY(e.PicChoix->isHidden());
        QCOMPARE(e.ListeMet->count(), 9);
    }

    // A double click through the window system picks the job once: the job that moves into the
    // clicked line is not picked too, and no popup is left open.
    void doubleClicChoisitUneFois()
    {
        Selection selection(true);
        FrmInter& e = selection.e;
        QWidget* vue = e.ListeMet->viewport();
        const QPoint ligne0 = e.ListeMet->visualItemRect(e.ListeMet->item(0)).center();

        // The rest of the double-click that showed the screen does nothing on it.
        QPushButton ok(u"OK"_s);
        connect(&ok, &QPushButton::clicked, &e, [&e] {
            e.hide();
            e.show();
        });
        ok.show();
        QTest::mouseClick(&ok, Qt::LeftButton);
        testing::secondClic(vue, ligne0);
        QCOMPARE(places(e), (QStringList { QString(), QString(), QString() }));
        QVERIFY(e.PicChoix->isHidden());

        doubleClic(vue, ligne0);
        QCOMPARE(places(e), (QStringList { u"GEOPHYSICIEN"_s, QString(), QString() }));
        QCOMPARE(e.ListeMet->item(0)->text(), u"ASSISTANT(e) SOCIAL(e)"_s);
        QVERIFY(e.PicChoix->isHidden());

        // A single click opens the popup on the job; "Annuler" closes it and picks nothing.
        QTest::mouseClick(vue, Qt::LeftButton, {}, ligne0);
        QVERIFY(!e.PicChoix->isHidden());
        QCOMPARE(e.EtiMetier->text(), u"ASSISTANT(e) SOCIAL(e)"_s);
        QCOMPARE(e.PosChoisie, short(1));
        QVERIFY(e.CadConsi->isHidden());
        e.CmdChoix[2]->click();
        QVERIFY(e.PicChoix->isHidden());
        QCOMPARE(places(e)[1], QString());
    }

    // The list as the pupil leaves it: "Annuler" in the popup (or a fourth pick refused) leaves no
    // line marked as chosen; a pick dragged back to the list brings its instruction back, as the
    // list takes clicks again.
    void listeApresLePopupEtLeRetour()
    {
        Selection selection(true);
        FrmInter& e = selection.e;
        QWidget* vue = e.ListeMet->viewport();
        const auto ligne = [&](int i) { return e.ListeMet->visualItemRect(e.ListeMet->item(i)).center(); };

        QTest::mouseClick(vue, Qt::LeftButton, {}, ligne(2));
        QVERIFY(!e.PicChoix->isHidden());
        QCOMPARE(e.ListeMet->selectedItems().size(), 1);
        QTest::mouseClick(e.CmdChoix[2], Qt::LeftButton);
        QVERIFY(e.PicChoix->isHidden());
        QVERIFY(e.ListeMet->selectedItems().isEmpty());
        QCOMPARE(e.ListeMet->currentRow(), -1);

        for (int k = 0; k < NombreChoix; ++k)
            doubleClic(vue, ligne(0));
        QCOMPARE(places(e), (QStringList { u"GEOPHYSICIEN"_s, u"ASSISTANT(e) SOCIAL(e)"_s, u"FLEURISTE"_s }));
        QVERIFY(e.EtiConsi->isHidden() && !e.ListeMet->isEnabled());
        QTest::mouseClick(e.CmdModif, Qt::LeftButton);
        QTest::mouseClick(vue, Qt::LeftButton, {}, ligne(0));
        QTest::mouseClick(e.CmdChoix[0], Qt::LeftButton); // "3 métiers maxi !"
        QVERIFY(e.ListeMet->selectedItems().isEmpty());
        QVERIFY(e.EtiConsi->isHidden());

        deposer(e, 1, e.ListeMet);
        QVERIFY(e.ListeMet->isEnabled());
        QVERIFY(!e.EtiConsi->isHidden());
    }

    // "Info": the first row whose title matches exactly, same case; a Null or missing description
    // gives one blank; a title over 30 characters shows in 9.95 points.
    void info_data()
    {
        QTest::addColumn<int>("serie");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("description");
        QTest::addColumn<double>("taille");
        QTest::newRow("exact case, first match") << 0 << u"GEOPHYSICIEN"_s << u"Il étudie la Terre."_s << 12.0;
        QTest::newRow("Null description") << 0 << u"FLEURISTE"_s << u" "_s << 12.0;
        QTest::newRow("not in the table") << 0 << u"MENUISIER"_s << u" "_s << 12.0;
        QTest::newRow("over 30 characters") << 3 << u"TECHNICIEN EN INFORMATIQUE INDUSTRIELLE"_s
                                            << u"Il règle les automates."_s << 9.95;
    }
    void info()
    {
        QFETCH(int, serie);
        QFETCH(QString, titre);
        QFETCH(QString, description);
        QFETCH(double, taille);
        Selection selection;
        FrmInter& e = selection.e;
        FakePlatform& fake = selection.fake;
        seriesJouees(e, serie);
        fake.log.clear();
        cliquer(e, int(lignes(e.ListeMet).indexOf(titre)));
        e.CmdAide_Click();
        QCOMPARE(e.EtiAidMet->text(), titre);
        QCOMPARE(e.EtiAidMet->font().pointSizeF(), taille);
        QCOMPARE(e.EtiAide->text(), description);
        QCOMPARE(MODINTER::CommentaireMetier, description);
        QVERIFY(!e.PicAide->isHidden());
        QVERIFY(!e.PicChoix->isHidden() && !e.PicChoix->isEnabled());
        QVERIFY(!e.ListeMet->isEnabled());
        QCOMPARE(fake.log, (QStringList { u"pointer:hourglass"_s, u"pointer:default"_s }));
        e.CmOK_Click();
        QVERIFY(e.PicAide->isHidden() && e.PicChoix->isEnabled() && e.ListeMet->isEnabled());
    }

    void consignesEtArret()
    {
        Selection selection;
        FrmInter& e = selection.e;
        FakePlatform& fake = selection.fake;
        QVERIFY(!e.CadConsi->isHidden());
        QVERIFY(e.PicChoix->isHidden() && e.PicAide->isHidden() && e.EtiMess[0]->isHidden());
        e.PicListe_Click();
        QVERIFY(e.CadConsi->isHidden());

        fake.yesNoAnswer = false;
        choisir(e, 0);
        e.DesStop_Click();
        QCOMPARE(fake.logged(u"ask:"_s), QStringList { u"ask:Abandon|Veux-tu vraiment quitter avant la fin ?"_s });
        QCOMPARE(places(e)[0], u"GEOPHYSICIEN"_s);
        fake.yesNoAnswer = true;
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, e.DesStop_Click());
    }

    // Whatever shows together on the selection screen stands apart, inside the panel: the
    // instructions at the start, the buttons of a complete series, the popup after "Modifier",
    // "3 métiers maxi !" over all of them. The places and the message stand on the pale card of
    // the panel's picture, the rest off it: nothing straddles its border.
    void selectionSansChevauchement()
    {
        Selection selection(true);
        FrmInter& e = selection.e;
        const QRect carte(352, 50, 302, 176); // in the panel, as rurador2/panneau_liste draws it
        const auto chevauchements = [&] {
            QList<QWidget*> montres { e.CadConsi, e.EtiMess[0], e.CmdConfirm, e.CmdModif, e.PicChoix, e.EtiTitChoix[0],
                e.DesPerso[0] };
            for (int i = 0; i < NombreChoix; ++i)
                montres << e.EtiRang[i] << e.EtiChoisi[i];
            montres.removeIf([&](QWidget* w) { return !w->isVisible(); });
            QStringList fautes;
            const QRect panneau = e.PicListe->geometry();
            for (int i = 0; i < montres.size(); ++i) {
                const QRect a(montres[i]->mapTo(&e, QPoint()), montres[i]->size());
                if (!panneau.contains(a))
                    fautes << montres[i]->objectName() + u" hors du panneau"_s;
                const QRect surCarte = carte.translated(panneau.topLeft());
                const bool dessus = montres[i]->objectName().startsWith(u"EtiChoisi"_s)
                    || montres[i]->objectName().startsWith(u"EtiRang"_s) || montres[i] == e.EtiMess[0];
                if (dessus ? !surCarte.adjusted(4, 4, -4, -4).contains(a) : surCarte.intersects(a))
                    fautes << montres[i]->objectName() + (dessus ? u" hors de la carte"_s : u" sur la carte"_s);
                for (int j = i + 1; j < montres.size(); ++j)
                    if (a.intersects(QRect(montres[j]->mapTo(&e, QPoint()), montres[j]->size())))
                        fautes << montres[i]->objectName() + u'/' + montres[j]->objectName();
            }
            return fautes;
        };
        QVERIFY(e.CadConsi->isVisible());
        QCOMPARE(chevauchements(), QStringList());
        troisPremiers(e);
        QVERIFY(e.CmdConfirm->isVisible() && e.CadConsi->isHidden());
        QCOMPARE(chevauchements(), QStringList());
        e.CmdModif_Click();
        cliquer(e, 0);
        QVERIFY(e.PicChoix->isVisible() && e.CmdConfirm->isVisible());
        e.EtiMess[0]->show();
        QCOMPARE(chevauchements(), QStringList());
    }

    // One scale for the whole chart: ÷ 30 while every score is 30 or less, ÷ 40 for every bar as
    // soon as one score is above 30.
    void barres_data()
    {
        QTest::addColumn<Scores>("scores");
        QTest::addColumn<QList<int>>("largeurs");
        QTest::newRow("none above 30") << Scores { 0, 1, 15, 29, 30, 5, 5, 5, 0, 0, 0, 0 }
                                       << QList<int> { 0, 208, 3127, 6046, 6255, 1042, 1042, 1042, 0, 0, 0, 0 };
        QTest::newRow("one above 30") << Scores { 0, 1, 15, 30, 31, 35, 39, 40, 0, 0, 0, 0 }
                                      << QList<int> { 0, 156, 2345, 4691, 4847, 5473, 6098, 6255, 0, 0, 0, 0 };
    }
    void barres()
    {
        QFETCH(Scores, scores);
        QFETCH(QList<int>, largeurs);
        courseConnue(scores);
        FakePlatform fake;
        testing::ImpressionFactice impression;
        FrmResult r(fake, impression);
        const auto& obtenues = r.Modele->largeurs();
        QCOMPARE(QList<int>(obtenues.begin(), obtenues.end()), largeurs);
        QCOMPARE(r.Modele->Etiquette5[0]->palette().color(QPalette::Window), QColor(0, 0, 0xFF));
        // A stronger interest never draws a shorter bar.
        for (int i = 0; i < interests::NombreDomaines; ++i)
            for (int j = 0; j < interests::NombreDomaines; ++j)
                if (scores[i] > scores[j])
                    QVERIFY(obtenues[i] >= obtenues[j]);
    }

    // The professor frame shows 3 s after the screen opens and goes at 9 s, unless a caption was
    // clicked before.
    void professeurDuResultat_data()
    {
        QTest::addColumn<bool>("clic");
        QTest::newRow("left alone") << false;
        QTest::newRow("caption clicked at 2 s") << true;
    }
    void professeurDuResultat()
    {
        QFETCH(bool, clic);
        courseConnue({});
        FakePlatform fake;
        testing::ImpressionFactice impression;
        FrmResult r(fake, impression);
        r.show();
        QCOMPARE(r.Minuterie1->timer().interval(), 3000);
        QCOMPARE(r.Minuterie1->timer().timerType(), Qt::PreciseTimer);
        QVERIFY(r.CadProf->isHidden());
        if (clic)
            r.Etiquette2_Click(ART);
        QString vu;
        for (int tick = 0; tick < 4; ++tick) {
            r.Minuterie1_Timer();
            vu += r.CadProf->isVisible() ? u'v' : u'-';
        }
        QCOMPARE(vu, clic ? u"----"_s : u"vv--"_s);
    }

    // The definition popup: the title, the definition, and the picks of the domain as they stand.
    void popupDefinition_data()
    {
        QTest::addColumn<int>("domaine");
        QTest::addColumn<QString>("choix");
        QTest::addColumn<QString>("recap");
        QTest::newRow("no pick") << int(VOY) << u">"_s << u"Tu n'as choisi aucun métier de cette catégorie"_s;
        QTest::newRow("first and third") << int(LIT) << u"> - AVOCAT(1) - TRADUCTEUR(3)"_s
                                         << u"De cette catégorie, tu as choisi : > - AVOCAT(1) - TRADUCTEUR(3)"_s;
    }
    void popupDefinition()
    {
        QFETCH(int, domaine);
        QFETCH(QString, choix);
        QFETCH(QString, recap);
        courseConnue({});
        MODINTER::ChoixInteret[domaine] = choix;
        FakePlatform fake;
        testing::ImpressionFactice impression;
        FrmResult r(fake, impression);
        QString titre, definition, recapVu;
        bool seulementSonBouton = false;
        fake.onModal = [&](QDialog* d) {
            auto* aide = qobject_cast<FrmAide*>(d);
            titre = aide->Etiquette1->text();
            definition = aide->EtiComm->text();
            recapVu = aide->EtiRecap->text();
            aide->close();
            aide->reject();
            seulementSonBouton = aide->isVisible();
            aide->Commande1->click();
            return 0;
        };
        QTest::mouseClick(r.Modele->Etiquette2[domaine], Qt::LeftButton);
        QCOMPARE(fake.logged(u"modal:"_s), QStringList { u"modal:FrmAide"_s });
        QCOMPARE(titre, domaine == VOY ? u"VOYAGE/AVENTURE"_s : u"LITTERAIRE"_s);
        QCOMPARE(MODINTER::AideTitre, titre);
        QCOMPARE(recapVu, recap);
        QVERIFY(seulementSonBouton);
        if (domaine == LIT)
            QCOMPARE(definition,
                u"Avoir des intérêts littéraires, c'est être attiré par les livres, la littérature, la communication "
                "orale ou écrite et l'usage de la langue.\nLes métiers qui nécessitent ces intérêts littéraires ont "
                "tous en commun des activités de rédaction ou de lecture."_s);
        QCOMPARE(r.Minuterie1->ticks(), 3);
    }

    void resultatSuite()
    {
        courseConnue({});
        FakePlatform fake;
        testing::ImpressionFactice impression;
        auto* r = new FrmResult(fake, impression);
        r->show();
        fake.yesNoAnswer = false;
        r->DesStop_Click();
        QVERIFY(r->isVisible());
        r->CmdCont_Click();
        QVERIFY(!r->isVisible());
        QCOMPARE(fake.logged(u"modal:"_s), QStringList { u"modal:FrmClasint"_s });
    }

    // The ranking: the ten first picks, five ranked in order, "Recommencer".
    void classement()
    {
        const QStringList premiers { u"GEOPHYSICIEN"_s, u"DECORATEUR SCENOGRAPHE"_s, u"JOURNALISTE"_s,
            u"TECHNICIEN EN INFORMATIQUE INDUSTRIELLE"_s, u"INSPECTEUR DE BANQUE"_s, u"DESSINATEUR MAQUETTISTE"_s,
            u"INGENIEUR EN MECANIQUE"_s, u"JOURNALISTE"_s, u"NOTAIRE"_s, u"MAGASINIER"_s };
        for (int i = 0; i < premiers.size(); ++i)
            MODINTER::MetierRetenu[i] = premiers[i];
        MODINTER::NbRetenu = 10;
        FakePlatform fake;
        testing::ImpressionFactice impression;
        QPointer<FrmClasint> ecran = new FrmClasint(fake, impression); // it unloads itself at the end
        FrmClasint& c = *ecran;
        QCOMPARE(lignes(c.Liste), premiers);
        QVERIFY(c.CmdOK->isHidden() && c.CmdConfirm->isHidden() && !c.CmdRecom->isHidden());
        QCOMPARE(c.EtiNumCtrl->text(), u"1"_s);

        c.CmdOK_Click(); // nothing selected: only a beep
        QCOMPARE(fake.log, QStringList { u"beep"_s });
        QCOMPARE(c.NbClasses, short(0));

        const auto classer = [&](const QString& titre, int occurrence, bool doubleClic) {
            int ligne = -1;
            for (int n = 0; n <= occurrence; ++n)
                ligne = int(lignes(c.Liste).indexOf(titre, ligne + 1));
            c.Liste->setCurrentRow(ligne);
            c.Liste_Click();
            QVERIFY(!c.CmdOK->isHidden());
            QCOMPARE(c.EtiCtrl->text(), titre);
            doubleClic ? c.Liste_DblClick() : c.CmdOK_Click();
            QVERIFY(c.CmdOK->isHidden());
        };
        classer(u"JOURNALISTE"_s, 0, false);
        classer(u"TECHNICIEN EN INFORMATIQUE INDUSTRIELLE"_s, 0, true);
        classer(u"JOURNALISTE"_s, 0, false); // first pick of two series: listed and ranked twice
        QCOMPARE(c.EtiNumCtrl->text(), u"4"_s);
        QVERIFY(c.EtiCtrl->text().isEmpty());
        classer(u"NOTAIRE"_s, 0, true);
        QVERIFY(c.CmdConfirm->isHidden());
        classer(u"GEOPHYSICIEN"_s, 0, false);
        QCOMPARE(c.NbClasses, short(5));
        QVERIFY(!c.Liste->isEnabled());
        QVERIFY(!c.CmdConfirm->isHidden());
        QVERIFY(c.EtiNumCtrl->text().isEmpty());
        QCOMPARE(c.EtiClass[0]->text(), u"JOURNALISTE"_s);
        QCOMPARE(c.EtiClass[0]->font().pointSizeF(), 12.0);
        QCOMPARE(c.EtiClass[1]->font().pointSizeF(), 9.95);
        QCOMPARE(QStringList(MODINTER::MetierClasse.begin(), MODINTER::MetierClasse.begin() + 5),
            (QStringList { u"JOURNALISTE"_s, u"TECHNICIEN EN INFORMATIQUE INDUSTRIELLE"_s, u"JOURNALISTE"_s,
                u"NOTAIRE"_s, u"GEOPHYSICIEN"_s }));
        QCOMPARE(QStringList(MODINTER::MetierTop.begin(), MODINTER::MetierTop.begin() + 3),
            (QStringList { u"JOURNALISTE"_s, u"TECHNICIEN EN INFORMATIQUE INDUSTRIELLE"_s, u"JOURNALISTE"_s }));

        c.CmdRecom_Click();
        QCOMPARE(lignes(c.Liste), premiers);
        QVERIFY(c.Liste->isEnabled() && c.CmdConfirm->isHidden() && !c.CmdOK->isHidden());
        QCOMPARE(c.NbClasses, short(0));
        for (QLabel* place : c.EtiClass)
            QVERIFY(place->text().isEmpty());

        classer(u"MAGASINIER"_s, 0, true);
        fake.log.clear();
        c.show();
        c.CmdConfirm_Click(); // hidden until five are ranked, but its handler goes on to the recap
        QCOMPARE(fake.logged(u"modal:"_s), QStringList { u"modal:Frmrecap"_s });
    }

    // Every job of the ten series, ranked, is shown whole in its place and keeps off the
    // place's border, in 12 points up to 30 characters and in 9.95 points above.
    void classementLisible()
    {
        ChargerMetiers();
        FakePlatform fake;
        testing::ImpressionFactice impression;
        QPointer<FrmClasint> ecran = new FrmClasint(fake, impression);
        FrmClasint& c = *ecran;
        c.show();
        QStringList fautes;
        for (int s = 0; s < NombreSeries; ++s)
            for (int p = 0; p < MetiersParSerie; ++p) {
                MODINTER::MetierRetenu[0] = Metier(s, p);
                MODINTER::NbRetenu = 1;
                c.CmdRecom_Click();
                c.Liste->setCurrentRow(0);
                c.CmdOK_Click();
                if (!cutTexts(&c).isEmpty() || !textsAgainstBorders(&c, 5).isEmpty())
                    fautes << c.EtiClass[0]->text();
            }
        QCOMPARE(fautes, QStringList());
        delete ecran.data();
    }

    // The dominant interests: the three best scores, ties in the order the Part gives.
    void dominants_data()
    {
        QTest::addColumn<Scores>("scores");
        QTest::addColumn<QStringList>("attendus");
        QTest::newRow("ART 20, SCI 20, LIT 18") << Scores { 20, 5, 5, 5, 18, 5, 20, 5, 5, 5, 5, 5 }
                                                << QStringList { u"SCIENTIFIQUE"_s, u"ARTISTIQUE"_s, u"LITTERAIRE"_s };
        QTest::newRow("all equal") << Scores { 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7 }
                                   << QStringList { u"VOYAGE/AVENTURE"_s, u"TECHNIQUE-Pratique"_s,
                                          u"TECHNIQUE-Conception"_s };
        QTest::newRow("9 sorts below 10") << Scores { 10, 0, 0, 0, 9, 0, 9, 0, 0, 0, 0, 9 }
                                          << QStringList { u"ARTISTIQUE"_s, u"VOYAGE/AVENTURE"_s, u"SCIENTIFIQUE"_s };
        QTest::newRow("0 and 40, administration last of the ties")
            << Scores { 0, 0, 0, 0, 0, 0, 0, 0, 0, 25, 40, 0 }
            << QStringList { u"ADMINISTRATION-Encadrement"_s, u"ADMINISTRATION-Exécution"_s, u"VOYAGE/AVENTURE"_s };
        QTest::newRow("administration ties") << Scores { 1, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0 }
                                             << QStringList { u"ADMINISTRATION-Exécution"_s,
                                                    u"ADMINISTRATION-Encadrement"_s, u"ARTISTIQUE"_s };
    }
    void dominants()
    {
        QFETCH(Scores, scores);
        QFETCH(QStringList, attendus);
        courseConnue(scores);
        FakePlatform fake;
        testing::ImpressionFactice impression;
        Frmrecap r(fake, impression);
        QStringList vus;
        for (ClickLabel* l : r.EtiInteret)
            vus << l->text();
        QCOMPARE(vus, (QStringList { u' ' + attendus[0], u' ' + attendus[1], u' ' + attendus[2] }));
        for (int k = 0; k < 3; ++k)
            QCOMPARE(MODINTER::TitreInteret[r.DomDominant[k]], attendus[k]);
    }

    // The recap's interest click explains the domain; the professor keeps his own timing.
    void recapInteretEtProfesseur()
    {
        courseConnue({ 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 3 });
        MODINTER::ChoixInteret[LIT] = u"> - AVOCAT(1) - TRADUCTEUR(3)"_s;
        MODINTER::MetierTop = { u"AVOCAT"_s, u"PROFESSEUR D'EDUCATION PHYSIQUE"_s, u"TRADUCTEUR"_s };
        FakePlatform fake;
        testing::ImpressionFactice impression;
        Frmrecap r(fake, impression);
        r.show();
        QCOMPARE(r.Minuterie1->timer().interval(), 2000);
        QCOMPARE(r.EtiMetier[0]->font().pointSizeF(), 9.95);
        QCOMPARE(r.EtiMetier[1]->font().pointSizeF(), 8.25); // 31 characters
        r.Minuterie1_Timer();
        QVERIFY(r.PicProf->isVisible());
        QString recap;
        fake.onModal = [&](QDialog* d) {
            recap = qobject_cast<FrmAide*>(d)->EtiRecap->text();
            return 0;
        };
        r.EtiInteret_Click(0);
        QCOMPARE(recap, u"De cette catégorie, tu as choisi : > - AVOCAT(1) - TRADUCTEUR(3)"_s);
        QVERIFY(r.PicProf->isVisible());
        QCOMPARE(r.Minuterie1->ticks(), 1);
        r.Minuterie1_Timer();
        r.Minuterie1_Timer();
        QVERIFY(r.PicProf->isHidden());
    }

    // Ten picks in a domain, the longest title of each series, show whole in the definition popup,
    // opened from the result screen and from the recap, and the popup stays on the screen.
    void popupAvecDixChoix()
    {
        courseConnue({ 40, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 3 });
        MODINTER::ChoixInteret[ART] = choixDe(plusLongsDesSeries());
        const QString attendu = u"De cette catégorie, tu as choisi : "_s + MODINTER::ChoixInteret[ART];
        FakePlatform fake;
        testing::ImpressionFactice impression;
        QStringList vus, fautes;
        fake.onModal = [&](QDialog* d) {
            auto* aide = qobject_cast<FrmAide*>(d);
            vus << aide->EtiRecap->shownLines().join(u' ');
            fautes << testing::unreadableTexts(aide) << testing::unreachableControls(aide);
            aide->Commande1->click();
            return 0;
        };
        FrmResult r(fake, impression);
        r.Etiquette2_Click(ART);
        Frmrecap recap(fake, impression);
        recap.EtiInteret_Click(0);
        QCOMPARE(vus, QStringList(2, attendu));
        fautes.removeAll(QString());
        QCOMPARE(fautes, QStringList());
    }

    // The printed report writes every title whole: the longest titles of the series as preferred
    // jobs (beside the dominant interests), in the ranking and among a domain's picks.
    void impressionDesTitresEntiers()
    {
        QTemporaryDir dossier;
        courseConnue({ 40, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 3 });
        const QStringList titres = plusLongsDesSeries();
        MODINTER::ChoixInteret[ART] = choixDe(titres);
        std::copy_n(titres.begin(), 5, MODINTER::MetierClasse.begin());
        std::copy_n(titres.begin(), 3, MODINTER::MetierTop.begin());
        FakePlatform fake;
        testing::ImpressionFactice impression;
        impression.fichier = dossier.filePath(u"recap.pdf"_s);
        Frmrecap r(fake, impression);
        r.CmdImprim->click();
        // In the order it was drawn, each title's lines follow one another (a line may end after a
        // hyphen: the blanks are left out of the comparison).
        QString dessin = testing::texteDuPdf(impression.fichier, true);
        QVERIFY(!dessin.isEmpty());
        QVERIFY2(!dessin.contains(QChar(0x2026)), qPrintable(dessin));
        const auto sansBlancs = [](QString t) { return t.remove(QRegularExpression(u"\\s"_s)); };
        dessin = sansBlancs(dessin);
        for (int k = 0; k < 5; ++k) {
            const QString ligne = sansBlancs(u"%1. %2"_s.arg(k + 1).arg(titres[k]));
            // The first three twice: preferred, then ranked.
            QVERIFY2(dessin.count(ligne) == (k < 3 ? 2 : 1), qPrintable(ligne));
        }
        QVERIFY(dessin.contains(sansBlancs(u"ARTISTIQUE"_s + MODINTER::ChoixInteret[ART].mid(4))));
    }

    // A preferred job's sheet: found by its exact title, its level badges, drawer and kiosque.
    void ficheMetier_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("etudes");
        QTest::addColumn<QString>("casier");
        QTest::addColumn<QString>("pictogramme");
        QTest::addColumn<QString>("kiosque");
        QTest::addColumn<QStringList>("badges");
        QTest::newRow("whole record") << u"GEOPHYSICIEN"_s << u"Il étudie la Terre."_s << u"Master de géophysique."_s
                                      << u"J1.06"_s << u"kiosque/picto07"_s << u"Environnement et sciences"_s
                                      << QStringList { u"BAC+5"_s, u"BAC+7"_s };
        QTest::newRow("Null fields, Kiosque Null") << u"FLEURISTE"_s << u" "_s << u"CAP fleuriste."_s << u" "_s
                                                   << QString() << QString()
                                                   << QStringList { u"CAP/BEP"_s, u"BAC"_s };
        QTest::newRow("kiosque out of range") << u"COMPTABLE"_s << u" "_s << u" "_s << u" "_s << QString() << QString()
                                              << QStringList {};
        QTest::newRow("not in the table") << u"MENUISIER"_s << u" "_s << u" "_s << u" "_s << QString() << QString()
                                          << QStringList {};
    }
    void ficheMetier()
    {
        QFETCH(QString, titre);
        QFETCH(QString, description);
        QFETCH(QString, etudes);
        QFETCH(QString, casier);
        QFETCH(QString, pictogramme);
        QFETCH(QString, kiosque);
        QFETCH(QStringList, badges);
        testing::BaseTemporaire base(
            { testing::tableMetiers(metiersFixture()), testing::tableCodeOnisep(kiosques()) });
        courseConnue({ 4, 4, 4 });
        MODINTER::MetierTop = { titre, u"AVOCAT"_s, u"NOTAIRE"_s };
        FakePlatform fake;
        testing::ImpressionFactice impression;
        Frmrecap r(fake, impression);
        QStringList vus;
        QString titreVu, descriptionVue, etudesVues, casierVu, pictoVu, kiosqueVu;
        int connexions = -1;
        fake.onModal = [&](QDialog* d) {
            auto* f = qobject_cast<FrmAidMet*>(d);
            titreVu = f->EtiMetier->text();
            descriptionVue = f->EtiComm->text();
            etudesVues = f->EtiDpl->text();
            casierVu = f->EtiCodDoc->text();
            pictoVu = f->ImaKiosque->pictureName();
            kiosqueVu = f->LabKiosque->text();
            for (QLabel* b : f->EtiNiv)
                if (!b->isHidden())
                    vus << b->text();
            connexions = db::Connection::openCount();
            f->CmdOKComm->click();
            return 0;
        };
        r.EtiMetier_Click(0);
        QCOMPARE(titreVu, titre);
        QCOMPARE(descriptionVue, description);
        QCOMPARE(etudesVues, etudes);
        QCOMPARE(casierVu, casier);
        QCOMPARE(pictoVu, pictogramme);
        QCOMPARE(kiosqueVu, kiosque);
        QCOMPARE(vus, badges);
        QCOMPARE(connexions, 0); // the lookup closed its pair before the sheet opened
        QCOMPARE(r.Minuterie1->ticks(), 3);
        QVERIFY(r.PicProf->isHidden());
    }

    void professeurEtFin()
    {
        courseConnue({ 4, 4, 4 });
        FakePlatform fake;
        testing::ImpressionFactice impression;
        Frmrecap r(fake, impression);
        QString texte, bouton;
        fake.onModal = [&](QDialog* d) {
            auto* pr = qobject_cast<FrmPr*>(d);
            texte = pr->texte();
            bouton = pr->Commande1->text();
            pr->Commande1->click();
            return 0;
        };
        r.CmdPr->click();
        QCOMPARE(bouton, u"OK Professor  !"_s);
        QVERIFY(texte.startsWith(u"Bien sûr, tous les métiers ne t'ont pas été présentés ici. Ils sont trop nombreux."
                                 "\r\nMais, tu l'as constaté, ils étaient suffisamment variés pour être "_s));
        QVERIFY(texte.contains(u"\r\n\r\nAvant de quitter, n'oublie pas de cliquer "_s));
        QCOMPARE(texte.count(u"\r\n"_s), 3);
        QCOMPARE(r.CmdImprim->text(), u"&Imprimer les  résultats"_s);
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, r.CmdRetour_Click());
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, r.DesFin_Click());
        QVERIFY(fake.logged(u"ask:"_s).isEmpty()); // no question asked
    }

    // "Imprimer les résultats": the run's report on paper (a PDF here); cancelled, nothing; failed, said.
    void impressionDuRecap()
    {
        QTemporaryDir dossier;
        courseConnue({ 8, 15, 18, 0, 0, 4, 4, 0, 8, 10, 15, 8 });
        MODINTER::ChoixInteret[SCI] = u"> - GEOPHYSICIEN(1)"_s;
        MODINTER::MetierClasse = { u"GEOPHYSICIEN"_s, u"NOTAIRE"_s, u"VENDEUR"_s, u"AVOCAT"_s, u"SERVEUR"_s };
        MODINTER::MetierTop = { u"GEOPHYSICIEN"_s, u"NOTAIRE"_s, u"VENDEUR"_s };
        FakePlatform fake;
        testing::ImpressionFactice impression;
        impression.fichier = dossier.filePath(u"recap.pdf"_s);
        Frmrecap r(fake, impression);

        impression.annuler = true;
        r.CmdImprim->click();
        QVERIFY(!QFileInfo::exists(impression.fichier));
        QVERIFY(fake.log.isEmpty());

        impression.annuler = false;
        r.CmdImprim->click();
        QStringList lignesPdf;
        for (const QString& l : testing::texteDuPdf(impression.fichier).split(u'\n'))
            lignesPdf << l.simplified();
        for (const QString& attendu :
            { u"Mes intérêts 2 : mes résultats"_s, u"RELATIONNEL-Commerce 18 / 30"_s,
                u"1. RELATIONNEL-Commerce 1. GEOPHYSICIEN"_s, u"2. RELATIONNEL-Aide 2. NOTAIRE"_s,
                u"3. ADMINISTRATION-Encadrement 3. VENDEUR"_s, u"5. SERVEUR"_s, u"SCIENTIFIQUE GEOPHYSICIEN(1)"_s })
            QVERIFY2(lignesPdf.contains(attendu), qPrintable(attendu + u"\n"_s + lignesPdf.join(u'\n')));

        impression.fichier = dossier.filePath(u"absent/recap.pdf"_s);
        r.CmdImprim->click();
        QCOMPARE(fake.logged(u"error:"_s).size(), 1);
        QVERIFY(fake.logged(u"error:"_s)[0].startsWith(u"error:482:"_s));
        QVERIFY(fake.logged(u"end"_s).isEmpty());
    }
};

QTEST_MAIN(TestRurador2)
#include "test_rurador2.moc"
