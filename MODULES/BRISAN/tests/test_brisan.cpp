// Brisan on small Jet 4 files: the table checked at load, answers judged against keys, the
// score line on its ruler, the ten jobs of a run and the way back to the introduction.
#include "application.h"
#include "cuttexts.h"
#include "brisan.h"
#include "caseacocher.h"
#include "database.h"
#include "fakeplatform.h"
#include "frmbrisan.h"
#include "frmfond.h"
#include "frmintro.h"
#include "jobfixture.h"
#include "linecontrol.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace orvik;
using namespace orvik::brisan;

namespace {

/// A row of PoBrisan: the job, six titles, the key (a null QString is a Null field).
struct Ligne {
    QString metier;
    QStringList titres;
    QString cle;
};

QVariant champ(const QString& s) { return s.isNull() ? QVariant() : QVariant(s); }

jet::Table poBrisan(const QList<Ligne>& lignes, bool sansDpl6 = false)
{
    using T = jet::ColumnType;
    jet::Table t { QStringLiteral("PoBrisan"), { { QStringLiteral("Métier"), T::Text, 255 } }, {} };
    for (int b = 1; b <= (sansDpl6 ? 5 : 6); ++b)
        t.columns.append({ QStringLiteral("Dpl%1").arg(b), T::Text, 255 });
    t.columns.append({ QStringLiteral("BonneReponse"), T::Text, 10 });
    for (const Ligne& l : lignes) {
        QList<QVariant> row { champ(l.metier) };
        for (int b = 0; b < (sansDpl6 ? 5 : 6); ++b)
            row << champ(l.titres.value(b));
        row << champ(l.cle);
        t.rows.append(row);
    }
    return t;
}

/// n rows: job k "METIER k", titles "Diplôme k.b", each with the given key.
QList<Ligne> lignes(int n, const QString& cle = QStringLiteral("135"))
{
    QList<Ligne> out;
    for (int k = 0; k < n; ++k) {
        QStringList titres;
        for (int b = 0; b < 6; ++b)
            titres << QStringLiteral("Diplôme %1.%2").arg(k).arg(b);
        out.append({ QStringLiteral("METIER %1").arg(k), titres, cle });
    }
    return out;
}

/// Scripts the draw of the order: item k of 10 for each code, in order.
void scripter(FakePlatform& fake, const QList<int>& ordre)
{
    for (int k : ordre)
        fake.draws << (k + 0.5) / 10;
}

const QList<int> OrdreOrdinaire { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };

void cocher(FrmBrisan& e, const QString& cases)
{
    for (QChar c : cases)
        QTest::mouseClick(e.ChkDpl[c.digitValue()], Qt::LeftButton);
}

/// Ticks the boxes and presses "OK".
void repondre(FrmBrisan& e, const QString& cases)
{
    cocher(e, cases);
    e.CmdOK->click();
}

QColor couleurTexte(const QWidget* w) { return w->palette().color(QPalette::WindowText); }


/// Shows the screen as the pupil finds it: a moment later, past the guard that keeps the rest of
/// the double-click that opened it from acting on it.
template <typename Ecran>
void montrer(Ecran& ecran, FakePlatform& fake)
{
    ecran.show();
    fake.elapsed += 1.0;
}

} // namespace

class TestBrisan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void introduction()
    {
        FakePlatform fake;
        FrmIntro intro(fake, programme());
        QCOMPARE(intro.windowTitle(), QStringLiteral("Un métier, des diplômes"));
        QCOMPARE(intro.Etiquette2->text(), QStringLiteral("QUEL DIPLOME POUR CE METIER ?"));
        QCOMPARE(intro.texte(),
            QStringLiteral("Il est parfois difficile de trouver le métier correspondant au diplôme à la seule lecture de "
                           "l'intitulé de ce diplôme !\r\rL'exercice proposé va consister à retrouver le nom exact du "
                           "diplôme correspondant à un métier donné."));
    }

    // The screen as it opens: the first drawn job, its six titles, "OK" disabled until a box is
    // pressed, the verdict hidden, the line at its start.
    void ouverture()
    {
        testing::BaseTemporaire base({ poBrisan(lignes(12)) });
        FakePlatform fake;
        scripter(fake, { 4, 4, 7, 1, 0, 9, 2, 3, 5, 8, 6 }); // one code drawn twice: refused
        FrmBrisan e(fake);
        QCOMPARE(e.windowTitle(), QStringLiteral("Un métier, des diplômes"));
        QCOMPARE(e.Etiquette1->text(), QStringLiteral("QUEL(s) DIPLOME(s) POUR CE METIER ?"));
        QCOMPARE(e.OrdreMetiers().text(), QStringLiteral("04070100090203050806"));
        QCOMPARE(fake.logged(QStringLiteral("randomize")).size(), 11);
        QCOMPARE(e.MetierCourant(), 4);
        QCOMPARE(e.EtiMetier->text(), QStringLiteral("METIER 4"));
        QCOMPARE(e.LabMetier->text(), QStringLiteral("1 / 10"));
        for (int b = 0; b < 6; ++b)
            QCOMPARE(e.ChkDpl[b]->legende(), QStringLiteral("Diplôme 4.%1").arg(b));
        QVERIFY(!e.CmdOK->isEnabled());
        QVERIFY(e.CadRep->isHidden());
        QCOMPARE(e.Ligne1->x1(), 240);
        QCOMPARE(e.Ligne1->y1(), 240);
        QCOMPARE(e.Ligne1->x2(), 255);
        QCOMPARE(e.Ligne1->y2(), 255);
        QCOMPARE(e.NbEssais(), 0);
    }

    // Answers at the first press against keys: the verdict, its sentence, the line's growth,
    // the button offered. An empty answer is refused with a beep and counts nothing.
    void reponsesContreCles_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("cases");
        QTest::addColumn<QString>("mot");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<int>("croissance");
        const QString erreurs = QStringLiteral("Ta réponse comporte des erreurs");
        const QString inexacte = QStringLiteral("Ta réponse est inexacte");
        const QString incomplete = QStringLiteral("Ta réponse est juste, mais elle est incomplète");
        const QString juste = QStringLiteral("C'est la bonne réponse");
        QTest::newRow("135: right") << "135" << "135" << "TRES BIEN" << juste << 440;
        QTest::newRow("0: right") << "0" << "0" << "TRES BIEN" << juste << 440;
        QTest::newRow("012345: right") << "012345" << "012345" << "TRES BIEN" << juste << 440;
        QTest::newRow("135: 1 and 5") << "135" << "15" << "INCOMPLET" << incomplete << 110;
        QTest::newRow("135: 1 and 3") << "135" << "13" << "INCOMPLET" << incomplete << 110;
        QTest::newRow("135: 5 alone") << "135" << "5" << "INCOMPLET" << incomplete << 110;
        QTest::newRow("135: every right box and one more") << "135" << "1235" << "ERREUR" << erreurs << 0;
        QTest::newRow("0: two boxes") << "0" << "01" << "ERREUR" << erreurs << 0;
        QTest::newRow("135: as many, not the same") << "135" << "134" << "ERREUR" << inexacte << 0;
        QTest::newRow("135: shorter, one wrong box") << "135" << "12" << "ERREUR" << inexacte << 0;
        QTest::newRow("135: only wrong boxes") << "135" << "02" << "ERREUR" << inexacte << 0;
        QTest::newRow("135: nothing ticked") << "135" << "" << "" << "" << 0;
    }
    void reponsesContreCles()
    {
        QFETCH(QString, cle);
        QFETCH(QString, cases);
        QFETCH(QString, mot);
        QFETCH(QString, phrase);
        QFETCH(int, croissance);
        testing::BaseTemporaire base({ poBrisan(lignes(10, cle)) });
        FakePlatform fake;
        scripter(fake, OrdreOrdinaire);
        FrmBrisan e(fake);
        montrer(e, fake);
        if (cases.isEmpty()) {
            // A box pressed, ticked and cleared again: "OK" is enabled, the answer is empty.
            cocher(e, QStringLiteral("2"));
            cocher(e, QStringLiteral("2"));
        }
        repondre(e, cases);
        QCOMPARE(e.Ligne1->x2(), 255 + croissance);
        if (mot.isEmpty()) {
            QCOMPARE(fake.logged(QStringLiteral("beep")).size(), 1);
            QVERIFY(e.CadRep->isHidden());
            QVERIFY(e.CadDpl->isEnabled());
            QCOMPARE(e.NbEssais(), 0);
            return;
        }
        QVERIFY(fake.logged(QStringLiteral("beep")).isEmpty());
        QVERIFY(e.CadRep->isVisibleTo(&e));
        QCOMPARE(e.EtiRep->text(), mot);
        QCOMPARE(e.EtiRepComm->text(), phrase);
        QVERIFY(!e.CadDpl->isEnabled());
        QVERIFY(!e.CmdOK->isEnabled());
        QCOMPARE(e.NbEssais(), 1);
        const bool juste = mot == QLatin1String("TRES BIEN");
        QCOMPARE(e.CmdCont->isVisibleTo(&e), juste);
        QCOMPARE(e.CmdRecom->isVisibleTo(&e), !juste);
    }

    // The same job tried again: right at the second press grows the line by 110, at the third by
    // nothing; incomplete answers grow it by 110 every time.
    void essaisSuccessifs_data()
    {
        QTest::addColumn<QStringList>("reponses"); // the last one is right
        QTest::addColumn<int>("croissance");
        QTest::newRow("right at the first press") << QStringList { QStringLiteral("135") } << 440;
        QTest::newRow("right at the second") << QStringList { QStringLiteral("134"), QStringLiteral("135") } << 110;
        QTest::newRow("right at the third")
            << QStringList { QStringLiteral("134"), QStringLiteral("0"), QStringLiteral("135") } << 0;
        QTest::newRow("incomplete once, then right") << QStringList { QStringLiteral("13"), QStringLiteral("135") } << 220;
        QTest::newRow("four incomplete, right at the fifth")
            << QStringList { QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("15"),
                   QStringLiteral("135") }
            << 440;
    }
    void essaisSuccessifs()
    {
        QFETCH(QStringList, reponses);
        QFETCH(int, croissance);
        testing::BaseTemporaire base({ poBrisan(lignes(10)) });
        FakePlatform fake;
        scripter(fake, OrdreOrdinaire);
        FrmBrisan e(fake);
        montrer(e, fake);
        for (int i = 0; i < reponses.size(); ++i) {
            if (i > 0) {
                e.CmdRecom->click();
                QVERIFY(e.CadRep->isHidden());
                QVERIFY(e.CadDpl->isEnabled());
                QVERIFY(!e.CmdOK->isEnabled()); // until a box is pressed
                for (CaseACocher* c : e.ChkDpl) {
                    QVERIFY(!c->isChecked());
                    QCOMPARE(couleurTexte(c), QColor(0, 0, 255)); // blue again
                }
            }
            repondre(e, reponses[i]);
        }
        QCOMPARE(e.EtiRep->text(), QStringLiteral("TRES BIEN"));
        QCOMPARE(e.NbEssais(), reponses.size());
        QCOMPARE(e.Ligne1->x2(), 255 + croissance);
    }

    // However many incomplete answers, the line stops at the ruler's 20 (255 + 10 x 440).
    void ligneAuBoutDeLaRegle()
    {
        testing::BaseTemporaire base({ poBrisan(lignes(10)) });
        FakePlatform fake;
        scripter(fake, OrdreOrdinaire);
        FrmBrisan e(fake);
        montrer(e, fake);
        for (int i = 0; i < 45; ++i) {
            repondre(e, QStringLiteral("1"));
            e.CmdRecom->click();
        }
        QCOMPARE(e.Ligne1->x2(), 4655);
        repondre(e, QStringLiteral("135"));
        QCOMPARE(e.Ligne1->x2(), 4655);
        QVERIFY(e.Ligne1->geometry().right() <= e.DesScore->geometry().right());
    }

    // A whole run: each of rows 0 to 9 once in the drawn order, the counter, "TERMINER" on the
    // tenth; ten first-press right answers leave the line at 4655, and "TERMINER" ends the program.
    void unePartie()
    {
        QList<Ligne> l = lignes(21);
        for (int k = 0; k < 21; ++k)
            l[k].cle = QString::number(k % 6);
        testing::BaseTemporaire base({ poBrisan(l) });
        FakePlatform fake;
        const QList<int> ordre { 3, 9, 0, 5, 1, 8, 2, 7, 4, 6 };
        scripter(fake, ordre);
        FrmBrisan e(fake);
        montrer(e, fake);
        QCOMPARE(e.table().nbLignes, 21);
        QCOMPARE(e.table().MetierDpl[20], QStringLiteral("METIER 20"));
        for (int q = 0; q < 10; ++q) {
            QCOMPARE(e.MetierCourant(), ordre[q]);
            QCOMPARE(e.EtiMetier->text(), QStringLiteral("METIER %1").arg(ordre[q]));
            QCOMPARE(e.LabMetier->text(), q == 0 ? QStringLiteral("1 / 10") : QStringLiteral(" %1 / 10").arg(q + 1));
            QVERIFY(!e.CmdOK->isEnabled());
            QVERIFY(e.CadRep->isHidden());
            for (CaseACocher* c : e.ChkDpl)
                QVERIFY(!c->isChecked());
            repondre(e, QString::number(ordre[q] % 6));
            QCOMPARE(e.CmdCont->text(), q == 9 ? QStringLiteral("TERMINER") : QStringLiteral("Continuer"));
            if (q < 9)
                e.CmdCont->click();
        }
        QCOMPARE(e.Ligne1->x2(), 4655);
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, e.CmdCont_Click());
    }

    // "OK" waits for a press on a box, any button, even a press that ticks nothing.
    void okApresUnAppui()
    {
        testing::BaseTemporaire base({ poBrisan(lignes(10)) });
        FakePlatform fake;
        scripter(fake, OrdreOrdinaire);
        FrmBrisan e(fake);
        montrer(e, fake);
        QTest::mousePress(e.ChkDpl[3], Qt::RightButton);
        QVERIFY(e.CmdOK->isEnabled());
        QVERIFY(!e.ChkDpl[3]->isChecked());
        e.CmdOK->click(); // an empty answer: refused
        QVERIFY(e.CmdOK->isEnabled());
        QCOMPARE(fake.logged(QStringLiteral("beep")).size(), 1);
    }

    // A press on a box while the verdict shows (boxes locked) ticks nothing and leaves "OK"
    // disabled: the same job after "Recommencer", or the next one after "Continuer", starts with
    // "OK" waiting for a press again.
    void appuiSousLeVerdict_data()
    {
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<Qt::MouseButton>("bouton");
        QTest::newRow("wrong, then Recommencer") << QStringLiteral("134") << Qt::LeftButton;
        QTest::newRow("right, then Continuer") << QStringLiteral("135") << Qt::LeftButton;
        QTest::newRow("right, right button") << QStringLiteral("135") << Qt::RightButton;
    }
    void appuiSousLeVerdict()
    {
        QFETCH(QString, reponse);
        QFETCH(Qt::MouseButton, bouton);
        testing::BaseTemporaire base({ poBrisan(lignes(10)) });
        FakePlatform fake;
        scripter(fake, OrdreOrdinaire);
        FrmBrisan e(fake);
        montrer(e, fake);
        repondre(e, reponse);
        QVERIFY(e.CadRep->isVisibleTo(&e));
        QTest::mouseClick(e.ChkDpl[0], bouton);
        QTest::keyClick(e.ChkDpl[2], Qt::Key_Space);
        QVERIFY(!e.ChkDpl[0]->isChecked());
        QVERIFY(!e.CmdOK->isEnabled());
        QPushButton* suite = e.CmdCont->isVisibleTo(&e) ? e.CmdCont : e.CmdRecom;
        QTest::mouseClick(suite, Qt::LeftButton);
        QVERIFY(e.CadRep->isHidden());
        QVERIFY(e.CadDpl->isEnabled());
        QVERIFY(!e.CmdOK->isEnabled());
        QTest::mousePress(e.ChkDpl[4], Qt::LeftButton);
        QVERIFY(e.CmdOK->isEnabled());
    }

    // Ticked boxes read red, clear ones blue.
    void couleursDesCases()
    {
        testing::BaseTemporaire base({ poBrisan(lignes(10)) });
        FakePlatform fake;
        scripter(fake, OrdreOrdinaire);
        FrmBrisan e(fake);
        montrer(e, fake);
        cocher(e, QStringLiteral("24"));
        for (int b = 0; b < 6; ++b)
            QCOMPARE(couleurTexte(e.ChkDpl[b]), b == 2 || b == 4 ? QColor(255, 0, 0) : QColor(0, 0, 255));
        cocher(e, QStringLiteral("2"));
        QCOMPARE(couleurTexte(e.ChkDpl[2]), QColor(0, 0, 255));
        QCOMPARE(e.ChkDpl[2]->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    }

    // A title of 45 characters shows in 12 points, one of 46 in 9.5, set again at every job.
    void taillesDesTitres()
    {
        const QString t45 = QString(45, u'a');
        const QString t46 = QString(46, u'b');
        QList<Ligne> l = lignes(10, QStringLiteral("0"));
        l[0].titres = QStringList { t45, t46, t45, t46, t45, t46 };
        l[1].titres = QStringList { t46, t45, t46, t45, QString(), t45 };
        testing::BaseTemporaire base({ poBrisan(l) });
        FakePlatform fake;
        scripter(fake, OrdreOrdinaire);
        FrmBrisan e(fake);
        montrer(e, fake);
        for (int b = 0; b < 6; ++b)
            QCOMPARE(e.ChkDpl[b]->font().pointSizeF(), b % 2 ? 9.5 : 12.0);
        repondre(e, QStringLiteral("0"));
        e.CmdCont->click();
        const QList<double> tailles { 9.5, 12, 9.5, 12, 12, 12 };
        for (int b = 0; b < 6; ++b)
            QCOMPARE(e.ChkDpl[b]->font().pointSizeF(), tailles[b]);
        QCOMPARE(e.ChkDpl[4]->legende(), QString()); // a Null title: an empty box
    }

    // Closing the exercise screen brings the introduction back; its "OK" starts afresh: the
    // table read again, a new order, the counters and the line at their start.
    void fermerPuisRecommencer()
    {
        testing::BaseTemporaire base({ poBrisan(lignes(10)) });
        FakePlatform fake;
        scripter(fake, OrdreOrdinaire);
        scripter(fake, { 6, 1, 2, 3, 4, 5, 0, 7, 8, 9 });
        FrmFond fond(fake, programme());
        int showings = 0;
        bool introDeRetour = false;
        int numAuRetour = -1, x2AuRetour = -1, courantAuRetour = -1, essaisAuRetour = -1;
        bool verdictCache = false;
        QString compteurAuRetour;
        fake.onModal = [&](QDialog* ecran) {
            if (ecran->objectName() == QLatin1String("FrmIntro")) {
                fond.intro()->Commande1->click();
                introDeRetour = fond.intro()->isVisible();
                fond.intro()->Commande1->click();
                fond.intro()->close();
                return 0;
            }
            auto* e = static_cast<FrmBrisan*>(ecran);
            if (++showings == 1) {
                repondre(*e, QStringLiteral("135"));
                e->CmdCont->click();
                repondre(*e, QStringLiteral("13"));
                ecran->close(); // the close box
            } else {
                numAuRetour = e->NumMetier();
                x2AuRetour = e->Ligne1->x2();
                courantAuRetour = e->MetierCourant();
                compteurAuRetour = e->LabMetier->text();
                essaisAuRetour = e->NbEssais();
                verdictCache = e->CadRep->isHidden();
            }
            return 0;
        };
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, fond.Form_Load());
        QVERIFY(introDeRetour);
        QCOMPARE(showings, 2);
        QCOMPARE(numAuRetour, 0);
        QCOMPARE(x2AuRetour, 255);
        QCOMPARE(courantAuRetour, 6);
        QCOMPARE(compteurAuRetour, QStringLiteral("1 / 10"));
        QCOMPARE(essaisAuRetour, 0);
        QVERIFY(verdictCache);
        QCOMPARE(fake.logged(QStringLiteral("randomize")).size(), 20);
        QCOMPARE(fake.logged(QStringLiteral("modal:")),
            QStringList({ QStringLiteral("modal:FrmIntro"), QStringLiteral("modal:FrmBrisan"), QStringLiteral("modal:FrmBrisan") }));
        QVERIFY(fake.logged(QStringLiteral("pointer:")).isEmpty()); // no frame step touches the pointer
        QCOMPARE(db::Connection::openCount(), 0);
    }

    // Keys of the ten rows asked that no answer could pass, too few rows, or a missing field:
    // the suite's failure, with its number. A row never asked is not checked.
    void tablesQuiEchouent_data()
    {
        QTest::addColumn<QList<jet::Table>>("tables");
        QTest::addColumn<int>("numero");
        auto avecCle = [](int ligne, const QString& cle) {
            QList<Ligne> l = lignes(12);
            l[ligne].cle = cle;
            return QList<jet::Table> { poBrisan(l) };
        };
        QTest::newRow("9 rows") << QList<jet::Table> { poBrisan(lignes(9)) } << 3421;
        QTest::newRow("no rows") << QList<jet::Table> { poBrisan({}) } << 3421;
        QTest::newRow("empty key") << avecCle(0, QStringLiteral("")) << 3421;
        QTest::newRow("Null key") << avecCle(9, QString()) << 3421;
        QTest::newRow("descending") << avecCle(3, QStringLiteral("31")) << 3421;
        QTest::newRow("a box twice") << avecCle(3, QStringLiteral("113")) << 3421;
        QTest::newRow("box 6") << avecCle(4, QStringLiteral("26")) << 3421;
        QTest::newRow("a blank") << avecCle(5, QStringLiteral("1 3")) << 3421;
        QTest::newRow("a letter") << avecCle(6, QStringLiteral("a")) << 3421;
        QTest::newRow("row 11 is never asked") << avecCle(10, QStringLiteral("zz")) << 0;
        QTest::newRow("no field Dpl6") << QList<jet::Table> { poBrisan(lignes(10), true) } << 3265;
        QTest::newRow("no table PoBrisan") << QList<jet::Table> { testing::tableTypDpl({}) } << 3078;
    }
    void tablesQuiEchouent()
    {
        QFETCH(QList<jet::Table>, tables);
        QFETCH(int, numero);
        testing::BaseTemporaire base(tables);
        FakePlatform fake;
        scripter(fake, OrdreOrdinaire);
        int obtenu = 0;
        try {
            FrmBrisan e(fake);
        } catch (const Failure& f) {
            obtenu = f.number;
        }
        QCOMPARE(obtenu, numero);
        QCOMPARE(db::Connection::openCount(), 0);
    }

    // A Null job or title reads as an empty text.
    void champsNuls()
    {
        QList<Ligne> l = lignes(10);
        l[0].metier = QString();
        l[0].titres[2] = QString();
        testing::BaseTemporaire base({ poBrisan(l) });
        FakePlatform fake;
        scripter(fake, OrdreOrdinaire);
        FrmBrisan e(fake);
        QCOMPARE(e.EtiMetier->text(), QString());
        QCOMPARE(e.ChkDpl[2]->legende(), QString());
        QCOMPARE(e.ChkDpl[3]->legende(), QStringLiteral("Diplôme 0.3"));
    }

    // No text of the screen is cut: the job, the instruction, each verdict, and the introduction.
    void textesEntiers()
    {
        QList<Ligne> l = lignes(10, QStringLiteral("12"));
        l[0].metier = QStringLiteral("TECHNICIEN DE MAINTENANCE EN ÉQUIPEMENTS AGRICOLES");
        testing::BaseTemporaire base({ poBrisan(l) });
        FakePlatform fake;
        scripter(fake, OrdreOrdinaire);
        FrmBrisan e(fake);
        montrer(e, fake);
        QCOMPARE(cutTexts(&e), QStringList());
        for (const QString& cases : { QStringLiteral("12"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("123") }) {
            repondre(e, cases);
            QCOMPARE(cutTexts(&e), QStringList());
            if (!e.CmdRecom->isHidden())
                e.CmdRecom->click();
        }
        FrmIntro intro(fake, programme());
        QCOMPARE(cutTexts(&intro), QStringList());
    }

    void stop()
    {
        testing::BaseTemporaire base({ poBrisan(lignes(10)) });
        FakePlatform fake;
        scripter(fake, OrdreOrdinaire);
        FrmBrisan e(fake);
        fake.yesNoAnswer = false;
        e.DesStop->clicked();
        QCOMPARE(fake.logged(QStringLiteral("ask:")).size(), 1);
        fake.yesNoAnswer = true;
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, e.DesStop->clicked());
    }
};

QTEST_MAIN(TestBrisan)
#include "test_brisan.moc"
