// Fasmir's years of a path: the random order of the personas, each persona's years, wrong picks
// counted and kept, the persona verdicts, "Suite   >>>" at any moment, and the score frame of
// the whole run.
#include "application.h"
#include "fakeplatform.h"
#include "frmintro.h"
#include "fzform.h"
#include "fzmodule.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace orvik;
using namespace orvik::fasmir;

namespace {

// The 24 years of the list, in order.
const QStringList Annees { u"Seconde Générale et Technologique"_qs, u"Seconde Professionnelle"_qs,
    u"1ère année de CAP"_qs, u"Première Générale"_qs, u"Première Technologique"_qs, u"2ème année de CAP"_qs,
    u"Première Professionnelle"_qs, u"Terminale Générale"_qs, u"Terminale Technologique"_qs,
    u"Terminale Professionnelle"_qs, u"1ère année de Technicien Supérieur"_qs, u"1ère année de Licence (L1)"_qs,
    u"1ère année de Classe Prépa"_qs, u"1ère année d'Ecole Spécialisée"_qs, u"2ème année de Technicien Supérieur"_qs,
    u"2ème année de Licence (L2)"_qs, u"2ème année de Classe Prépa"_qs, u"2ème année d'Ecole Spécialisée"_qs,
    u"1ère année d'Ecole d'Ingénieurs"_qs, u"3ème année de Licence (L3)"_qs, u"2ème année d'Ecole d'Ingénieurs"_qs,
    u"3ème année d'Ecole d'Ingénieurs"_qs, u"3ème année d'Ecole Spécialisée"_qs,
    u"4ème année d'Ecole Spécialisée"_qs };

// The personas: the wish, the plan, the years of the path.
struct Perso {
    QString metier;
    QString texte;
    QStringList annees;
};
const QList<Perso> Persos {
    { u"Je veux être INFIRMIERE"_qs,
        u"Je souhaite, après un bac ST2S, faire mes études en Institut de formation en soins infirmiers (IFSI)"_qs,
        { u"Seconde Générale et Technologique"_qs, u"Première Technologique"_qs, u"Terminale Technologique"_qs,
            u"1ère année d'Ecole Spécialisée"_qs, u"2ème année d'Ecole Spécialisée"_qs,
            u"3ème année d'Ecole Spécialisée"_qs } },
    { u"Je veux être TECHNICIEN EN ELECTRONIQUE"_qs,
        u"Je souhaite faire mes études en Lycée Professionnel après la 3ème, pour préparer un bac professionnel dans "
        u"le domaine de l'électronique."_qs,
        { u"Seconde Professionnelle"_qs, u"Première Professionnelle"_qs, u"Terminale Professionnelle"_qs } },
    { u"Je veux être ASSISTANTE DE DIRECTION"_qs,
        u"Je souhaite faire un bac STG dans le domaine du secrétariat, puis un BTS."_qs,
        { u"Seconde Générale et Technologique"_qs, u"Première Technologique"_qs, u"Terminale Technologique"_qs,
            u"1ère année de Technicien Supérieur"_qs, u"2ème année de Technicien Supérieur"_qs } },
    { u"Je veux être VENDEUR SPECIALISE"_qs,
        u"Je souhaite avoir un bac professionnel en Commerce, mais en préparant d'abord un CAP."_qs,
        { u"1ère année de CAP"_qs, u"2ème année de CAP"_qs, u"Première Professionnelle"_qs,
            u"Terminale Professionnelle"_qs } },
    { u"Je veux être INGENIEUR EN TELECOMMUNICATIONS"_qs,
        u"Après un Bac Scientifique, je souhaite intégrer une classe préparatoire scientifique, puis une école "
        u"d'ingénieurs."_qs,
        { u"Seconde Générale et Technologique"_qs, u"Première Générale"_qs, u"Terminale Générale"_qs,
            u"1ère année de Classe Prépa"_qs, u"2ème année de Classe Prépa"_qs, u"1ère année d'Ecole d'Ingénieurs"_qs,
            u"2ème année d'Ecole d'Ingénieurs"_qs, u"3ème année d'Ecole d'Ingénieurs"_qs } },
};

const QString Suite = u"Suite   >>>"_qs;

QStringList lignes(const QListWidget* liste)
{
    QStringList out;
    for (int i = 0; i < liste->count(); ++i)
        out << liste->item(i)->text();
    return out;
}

/// The five personas in an order that starts with `first`.
QList<int> startingWith(int first)
{
    QList<int> order;
    for (int k = 0; k < NbPersos; ++k)
        order << (first + k) % NbPersos;
    return order;
}

// A run of the exercise on the fake platform, the personas drawn in the given order.
struct Run {
    FakePlatform fake;
    std::unique_ptr<Fzform> screen;

    explicit Run(const QList<int>& ordre = { 0, 1, 2, 3, 4 })
    {
        for (int k : ordre)
            fake.draws << (k + 0.5) / NbPersos;
        screen = std::make_unique<Fzform>(fake);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    }

    QListWidget* liste() const { return screen->ListeAnnée; }

    QPoint ligne(const QString& annee) const
    {
        const QList<QListWidgetItem*> found = liste()->findItems(annee, Qt::MatchExactly);
        if (found.size() != 1)
            return QPoint(-1, -1);
        liste()->scrollToItem(found.first());
        return liste()->visualItemRect(found.first()).center();
    }
    /// Clicks a line of the list, found by its text.
    void choisir(const QString& annee)
    {
        const QPoint at = ligne(annee);
        QVERIFY2(at.x() >= 0, qPrintable(annee));
        QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {}, at);
    }
    /// Double-clicks a line of the list.
    void doubleClic(const QString& annee)
    {
        const QPoint at = ligne(annee);
        QVERIFY2(at.x() >= 0, qPrintable(annee));
        QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(liste()->viewport(), Qt::LeftButton, {}, at);
    }
    /// Clicks a button or a picture, a moment after the last click.
    void clic(QWidget* w)
    {
        fake.elapsed += 0.25;
        QTest::mouseClick(w, Qt::LeftButton);
    }
    void ok() { clic(screen->CmdOK); }
    void suite() { clic(screen->CmdSuite); }
    /// Takes a year: a click on its line, then "OK".
    void prendre(const QString& annee)
    {
        choisir(annee);
        ok();
    }
    /// The current persona's whole path, without an error.
    void finir(int perso)
    {
        for (const QString& annee : Persos[perso].annees)
            prendre(annee);
    }

    QStringList pile() const
    {
        QStringList out;
        for (QLabel* l : screen->AnnéeAff)
            if (l->isVisible())
                out << l->text();
        return out;
    }
    int beeps() const { return int(fake.logged(u"beep"_qs).size()); }
    QString persoVu() const { return screen->EtiqMétier->text(); }
};

} // namespace

class TestFasmir : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void introduction()
    {
        const ExerciseProgram p = programme();
        QCOMPARE(p.program, Program::Fasmir);
        QCOMPARE(p.caption, u"Quelle voie suivie ?"_qs);
        QCOMPARE(p.title, u"QUELLE EST LA VOIE A SUIVRE ?"_qs);
        FakePlatform fake;
        FrmIntro intro(fake, p);
        QCOMPARE(intro.texte(),
            u"Choisir un métier, c'est aussi choisir une voie de formation.\r\rPour quelques métiers, saurais-tu "
            u"constituer le parcours de formation à suivre ?"_qs);
    }

    // The load: the order drawn code by code after a reseed each, the first persona, the 24 years
    // with nothing selected, so "OK" only beeps.
    void opening()
    {
        Run r({ 3, 0, 4, 1, 2 });
        Fzform& f = *r.screen;
        QCOMPARE(f.windowTitle(), u"Quelle voie suivie ?"_qs);
        QCOMPARE(f.OrdrePersos.text(), u"0300040102"_qs);
        QCOMPARE(r.fake.logged(u"randomize"_qs).size(), 5);
        QCOMPARE(f.PersoCourant, short(3));
        QCOMPARE(r.persoVu(), Persos[3].metier);
        QCOMPARE(f.EtiqCommentaire->text(), Persos[3].texte);
        QCOMPARE(f.Image4->pictureName(), u"fasmir/perso3"_qs);
        QVERIFY(f.Image4->showsPicture());
        QCOMPARE(lignes(r.liste()), Annees);
        QVERIFY(r.liste()->selectedItems().isEmpty());
        QVERIFY(!f.SelectionFaite);
        for (QWidget* w : std::initializer_list<QWidget*> { f.EtiqScore, f.CadScore, f.EtiErreur })
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        for (QWidget* w : f.ImagePerso)
            QVERIFY(w->isHidden());
        QVERIFY(r.pile().isEmpty());
        QCOMPARE(f.Label1->text(), u"QUELLE VOIE SUIVRE ?"_qs);
        QCOMPARE(f.Etiquette1->text(), u"TROISIEME"_qs);
        QCOMPARE(f.LabTitr[0]->text(), u"La boite à années"_qs);
        QCOMPARE(f.LabTitr[1]->text(), u"Cursus à suivre"_qs);
        QCOMPARE(f.CmdSuite->text(), Suite);
        QCOMPARE(f.EtiScor1->text(), u"Evaluation impossible"_qs);
        QVERIFY(f.EtiScor2->text().isEmpty());

        r.fake.log.clear();
        r.ok();
        QCOMPARE(r.fake.log, QStringList { u"beep"_qs });
        QCOMPARE(f.NbErreurs, short(0));
    }

    // Each persona's path: at every step every other line of the list is refused and counted,
    // and only the next year of the path is taken; the years stack upward in order.
    void eachPersona_data()
    {
        QTest::addColumn<int>("perso");
        for (int k = 0; k < NbPersos; ++k)
            QTest::newRow(qPrintable(Persos[k].metier)) << k;
    }
    void eachPersona()
    {
        QFETCH(int, perso);
        Run r(startingWith(perso));
        Fzform& f = *r.screen;
        const QStringList& path = Persos[perso].annees;
        int errors = 0;
        for (int step = 0; step < path.size(); ++step) {
            for (const QString& other : lignes(r.liste())) {
                if (other == path[step])
                    continue;
                r.prendre(other);
                ++errors;
                QCOMPARE(f.NbErreurs, short(errors));
            }
            QCOMPARE(r.pile(), path.mid(0, step));
            r.prendre(path[step]);
            QCOMPARE(r.pile(), path.mid(0, step + 1));
            QVERIFY(!lignes(r.liste()).contains(path[step]));
        }
        QCOMPARE(f.NbAnneesPlacees, short(path.size()));
        // The stack: element 0 just above "TROISIEME", each next one a row higher.
        for (int k = 0; k < path.size(); ++k) {
            QCOMPARE(f.AnnéeAff[k]->text(), path[k]);
            const int below = k == 0 ? f.Etiquette1->y() : f.AnnéeAff[k - 1]->y();
            QVERIFY(f.AnnéeAff[k]->y() < below);
        }
        QVERIFY(!f.CmdOK->isEnabled());
        QVERIFY(f.EtiqScore->isVisible());
    }

    // A wrong pick: beep, "ERREUR" painted before the pause of one second, hidden after it; the
    // selection stays, so "OK" again counts again.
    void wrongPickCountedAndKept()
    {
        Run r;
        Fzform& f = *r.screen;
        r.fake.watch(f.EtiErreur);
        r.choisir(u"Première Générale"_qs);
        r.fake.log.clear();
        const double before = r.fake.elapsed + 0.25;
        r.ok();
        const QStringList log = r.fake.log;
        const int slept = int(log.indexOf(QRegularExpression(u"sleep:.*"_qs)));
        QCOMPARE(log.first(), u"beep"_qs);
        QVERIFY(slept > 0);
        QVERIFY(log.indexOf(u"show:EtiErreur"_qs) < slept && log.indexOf(u"paint:EtiErreur"_qs) < slept);
        QVERIFY(log.indexOf(u"hide:EtiErreur"_qs) > slept);
        QVERIFY(r.fake.elapsed - before >= 1 && r.fake.elapsed - before < 2);
        QCOMPARE(f.NbErreurs, short(1));
        QCOMPARE(f.ScorePerso, short(0));
        QVERIFY(f.SelectionFaite);
        QCOMPARE(r.liste()->selectedItems().first()->text(), u"Première Générale"_qs);
        r.ok();
        QCOMPARE(f.NbErreurs, short(2));
        QCOMPARE(r.beeps(), 2);
        QVERIFY(r.pile().isEmpty());
    }

    // A year that lies before the last stacked one is wrong: the nurse after her Seconde and
    // Première Technologique cannot take Première Générale.
    void earlierYearIsWrong()
    {
        Run r;
        r.prendre(Persos[0].annees[0]);
        r.prendre(Persos[0].annees[1]);
        r.prendre(u"Première Générale"_qs);
        QCOMPARE(r.screen->NbErreurs, short(1));
        QCOMPARE(r.pile(), Persos[0].annees.mid(0, 2));
    }

    // A double-click selects a line and takes it; once the path is complete it does nothing.
    void doubleClick()
    {
        Run r(startingWith(1));
        Fzform& f = *r.screen;
        r.doubleClic(u"Seconde Professionnelle"_qs);
        QCOMPARE(r.pile(), QStringList { u"Seconde Professionnelle"_qs });
        r.doubleClic(u"Première Professionnelle"_qs);
        r.doubleClic(u"Terminale Professionnelle"_qs);
        QCOMPARE(r.pile(), Persos[1].annees);
        QVERIFY(!f.CmdOK->isEnabled());
        const QStringList before = r.fake.log;
        r.doubleClic(u"Première Générale"_qs);
        QCOMPARE(r.fake.log, before);
        QCOMPARE(f.NbErreurs, short(0));
        QCOMPARE(r.pile(), Persos[1].annees);
    }

    // The verdict of a finished persona.
    void personaVerdict_data()
    {
        QTest::addColumn<int>("perso");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("no error") << 0 << 0 << "EXCELLENT";
        QTest::newRow("one error") << 0 << 1 << "PAS MAL !";
        QTest::newRow("three years, three errors") << 1 << 3 << "PAS MAL !";
        QTest::newRow("three years, four errors") << 1 << 4 << "UN PEU AU HASARD !";
        QTest::newRow("eight years, eight errors") << 4 << 8 << "PAS MAL !";
        QTest::newRow("eight years, nine errors") << 4 << 9 << "UN PEU AU HASARD !";
    }
    void personaVerdict()
    {
        QFETCH(int, perso);
        QFETCH(int, wrong);
        Run r(startingWith(perso));
        r.choisir(u"4ème année d'Ecole Spécialisée"_qs); // on no path
        for (int e = 0; e < wrong; ++e)
            r.ok();
        const int beepsBefore = r.beeps();
        r.finir(perso);
        QCOMPARE(r.beeps(), beepsBefore + 1); // the end of the path
        QVERIFY(r.screen->EtiqScore->isVisible());
        QTEST(r.screen->EtiqScore->text(), "verdict");
        QVERIFY(r.screen->CadScore->isHidden());
    }

    // After "Suite   >>>" the first line is selected: "OK" at once takes Seconde Générale et
    // Technologique, right for three personas and wrong for the two others.
    void firstLineAfterSuite_data()
    {
        QTest::addColumn<int>("perso");
        QTest::addColumn<bool>("right");
        QTest::newRow("the nurse") << 0 << true;
        QTest::newRow("the technician") << 1 << false;
        QTest::newRow("the assistant") << 2 << true;
        QTest::newRow("the salesman") << 3 << false;
        QTest::newRow("the engineer") << 4 << true;
    }
    void firstLineAfterSuite()
    {
        QFETCH(int, perso);
        QFETCH(bool, right);
        Run r(startingWith((perso + 4) % NbPersos)); // the persona comes second
        Fzform& f = *r.screen;
        r.prendre(Annees[23]); // an error on the first persona, a line moved
        r.suite();
        QCOMPARE(r.persoVu(), Persos[perso].metier);
        QCOMPARE(lignes(r.liste()), Annees);
        QCOMPARE(r.liste()->selectedItems().size(), 1);
        QCOMPARE(r.liste()->selectedItems().first()->text(), Annees[0]);
        QVERIFY(f.SelectionFaite);
        r.ok();
        QCOMPARE(f.NbErreurs, short(right ? 1 : 2));
        QCOMPARE(r.pile(), right ? QStringList { Annees[0] } : QStringList());
    }

    // "Suite   >>>" leaves a persona at any moment: its errors stay, it gets no verdict, the next
    // persona starts afresh; on the fourth it brings the fifth persona, on the fifth the score.
    void skipping()
    {
        Run r({ 2, 4, 0, 3, 1 });
        Fzform& f = *r.screen;
        r.prendre(Persos[2].annees[0]);
        r.prendre(u"Terminale Générale"_qs);
        r.suite();
        QCOMPARE(f.NbErreurs, short(1));
        QVERIFY(f.EtiqScore->isHidden());
        QVERIFY(r.pile().isEmpty());
        QCOMPARE(f.NbAnneesPlacees, short(0));
        QCOMPARE(f.DecalageListe, short(1));
        QCOMPARE(f.ScorePerso, short(1));
        QCOMPARE(r.persoVu(), Persos[4].metier);
        for (int k : { 0, 3, 1 }) {
            r.suite();
            QCOMPARE(r.persoVu(), Persos[k].metier);
            QVERIFY(f.CadScore->isHidden());
            QVERIFY(f.CmdSuite->isEnabled());
        }
        QCOMPARE(f.NumPerso, short(4));
        QCOMPARE(f.CmdSuite->text(), Suite);
        QVERIFY(f.DesStop->isVisible());
        r.suite();
        QVERIFY(f.CadScore->isVisible());
        QCOMPARE(f.EtiScor1->text(), u"Evaluation impossible"_qs);
        QVERIFY(f.EtiScor2->text().isEmpty());
        QVERIFY(!f.CmdSuite->isEnabled());
        QVERIFY(f.DesStop->isHidden());
        // No pick under the score frame.
        QVERIFY(!f.CmdOK->isEnabled() && !r.liste()->isEnabled());
        const QStringList before = r.fake.log;
        r.ok();
        r.doubleClic(Annees[0]);
        QCOMPARE(r.fake.log, before);
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, f.CmdScor_Click());
    }

    // The score frame counts every error of the run, those made after the last finished persona
    // included.
    void scoreOfTheWholeRun_data()
    {
        QTest::addColumn<int>("errorsBefore"); // on the first persona, which is then finished
        QTest::addColumn<int>("errorsAfter"); // on the second, left unfinished
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("a perfect persona, then twenty errors") << 0 << 20 << " 20 erreurs"
                                                               << "PAS FAMEUX !";
        QTest::newRow("none") << 0 << 0 << "Aucune erreur"
                              << "EXCELLENT";
        QTest::newRow("one, after") << 0 << 1 << "Une seule erreur"
                                    << "EXCELLENT";
        QTest::newRow("three") << 2 << 1 << " 3 erreurs"
                               << "EXCELLENT";
        QTest::newRow("four") << 4 << 0 << " 4 erreurs"
                              << "PAS MAL !";
        QTest::newRow("ten") << 3 << 7 << " 10 erreurs"
                             << "PAS MAL !";
        QTest::newRow("eleven") << 0 << 11 << " 11 erreurs"
                                << "PAS FAMEUX !";
    }
    void scoreOfTheWholeRun()
    {
        QFETCH(int, errorsBefore);
        QFETCH(int, errorsAfter);
        Run r;
        Fzform& f = *r.screen;
        r.choisir(u"4ème année d'Ecole Spécialisée"_qs);
        for (int e = 0; e < errorsBefore; ++e)
            r.ok();
        r.finir(0);
        r.suite();
        QCOMPARE(r.persoVu(), Persos[1].metier);
        for (int e = 0; e < errorsAfter; ++e)
            r.ok(); // the first line, selected by "Suite   >>>", is not the technician's year
        for (int k = 2; k < NbPersos; ++k)
            r.suite();
        QCOMPARE(f.NbErreurs, short(errorsBefore + errorsAfter));
        QVERIFY(f.CadScore->isHidden());
        r.suite();
        QVERIFY(f.CadScore->isVisible());
        QTEST(f.EtiScor1->text(), "count");
        QTEST(f.EtiScor2->text(), "verdict");
    }

    // The fifth persona finished: "Mon score", the stop picture hidden, then the score.
    void fifthPersonaFinished()
    {
        Run r({ 3, 1, 0, 2, 4 });
        Fzform& f = *r.screen;
        for (int k = 0; k < 4; ++k)
            r.suite();
        QCOMPARE(r.persoVu(), Persos[4].metier);
        r.finir(4);
        QCOMPARE(r.pile().size(), 8);
        QCOMPARE(f.EtiqScore->text(), u"EXCELLENT"_qs);
        QCOMPARE(f.CmdSuite->text(), u"Mon score"_qs);
        QVERIFY(f.DesStop->isHidden());
        QVERIFY(f.CadScore->isHidden());
        r.suite();
        QVERIFY(f.CadScore->isVisible());
        QCOMPARE(f.EtiScor1->text(), u"Aucune erreur"_qs);
        QCOMPARE(f.EtiScor2->text(), u"EXCELLENT"_qs);
    }

    // The stop picture asks before ending; "Non" changes nothing.
    void stopPicture()
    {
        Run r;
        Fzform& f = *r.screen;
        r.prendre(Annees[3]);
        r.fake.yesNoAnswer = false;
        r.clic(f.DesStop);
        QCOMPARE(r.fake.logged(u"ask:"_qs), QStringList { u"ask:Abandon|Veux-tu vraiment quitter avant la fin ?"_qs });
        QCOMPARE(f.NbErreurs, short(1));
        QVERIFY(f.SelectionFaite);
        r.fake.yesNoAnswer = true;
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, f.DesStop_Click());
    }
};

QTEST_MAIN(TestFasmir)
#include "test_fasmir.moc"
