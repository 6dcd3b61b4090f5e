// Zevova: the pathways chart as the pupil plays it, its classes and boxes written out here
// as the chart gives them; the drops, the end with 0, 1 and many errors, "Recommencer", the
// information frame and the ways out; and the drop that once judged a label it did not carry.
#include "application.h"
#include "cuttexts.h"
#include "dragdriver.h"
#include "fakeplatform.h"
#include "frmintro.h"
#include "introdriver.h"
#include "frmorga.h"
#include "mocursus.h"
#include "texts.h"
#include "units.h"
#include "widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace orvik;
using namespace orvik::cursus;

namespace {

struct Classe {
    const char* labels; // EtiSVP or EtiSLycee
    const char* box; // EtiVP or EtiLycee
    int index;
    QString caption;
    quint32 text;
    quint32 back;
};

// The ten classes, top to bottom as the pool shows them.
const QList<Classe> Reserve {
    { "EtiSVP", "EtiVP", 1, u"    2ème ANNEE DE CAP"_qs, 0xFF0000, 0x80FFFF },
    { "EtiSLycee", "EtiLycee", 0, u"SECONDE GENERALE ET TECHNOLOGIQUE"_qs, 0xC000C0, 0xFF00 },
    { "EtiSVP", "EtiVP", 3, u"PREMIERE PROFESSIONNELLE"_qs, 0xFF0000, 0xFFFF },
    { "EtiSLycee", "EtiLycee", 2, u"  TERMINALE GENERALE"_qs, 0xC000C0, 0xFF00 },
    { "EtiSVP", "EtiVP", 0, u"      1ère ANNEE DE CAP"_qs, 0xFF0000, 0x80FFFF },
    { "EtiSVP", "EtiVP", 2, u" SECONDE PROFESSIONNELLE"_qs, 0xFF0000, 0xFFFF },
    { "EtiSLycee", "EtiLycee", 3, u"PREMIERE TECHNOLOGIQUE"_qs, 0xC000C0, 0x80FF80 },
    { "EtiSVP", "EtiVP", 4, u"TERMINALE PROFESSIONNELLE"_qs, 0xFF0000, 0xFFFF },
    { "EtiSLycee", "EtiLycee", 4, u"TERMINALE TECHNOLOGIQUE"_qs, 0xC000C0, 0x80FF80 },
    { "EtiSLycee", "EtiLycee", 1, u"    PREMIERE GENERALE"_qs, 0xC000C0, 0xFF00 },
};

QString nom(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

QRgb textOf(const QWidget* w) { return w->palette().color(QPalette::WindowText).rgb(); }
QRgb backOf(const QWidget* w) { return w->palette().color(QPalette::Window).rgb(); }

struct Partie {
    FakePlatform fake;
    FrmOrga ecran { fake };
    DragDriver driver { ecran.dragLayer() };

    Partie()
    {
        ecran.show();
        fake.elapsed += 1.0; // the pupil starts after the double-click interval of the opening click
        fake.watch(ecran.EtiErreur);
    }
    QLabel* classe(const char* array, int k) const { return ecran.job(QString::fromLatin1(array), k); }
    QWidget* vers(const QString& name) const { return ecran.findChild<QWidget*>(name); }
    double poser(const char* array, int k, const QString& name)
    {
        const double before = fake.elapsed;
        driver.drag(classe(array, k), vers(name));
        return fake.elapsed - before;
    }
    /// The classes still in the pool on their boxes, a class of `last` last.
    void completer(const char* last)
    {
        QList<Classe> ordre;
        for (const Classe& c : Reserve)
            (QLatin1String(c.labels) == QLatin1String(last) ? ordre.append(c) : ordre.prepend(c));
        for (const Classe& c : std::as_const(ordre))
            if (classe(c.labels, c.index)->isVisible()) // not placed yet
                poser(c.labels, c.index, nom(c.box, c.index));
    }
    void erreur() { poser("EtiSVP", 1, nom("EtiVP", 0)); }
    bool enCouleurs(const Classe& c) const
    {
        QLabel* l = classe(c.labels, c.index);
        return textOf(l) == bgrToRgb(c.text) && backOf(l) == bgrToRgb(c.back);
    }
};

} // namespace

class TestCursus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    // The introduction; "OK" sets the hourglass, FrmOrga's load unloads the introduction and
    // puts the default pointer back.
    void introduction()
    {
        FakePlatform fake;
        auto* intro = new FrmIntro(fake, programme());
        QCOMPARE(intro->windowTitle(), u"L'après collège"_qs);
        QCOMPARE(intro->Etiquette2->text(), u"L'APRES COLLEGE"_qs);
        QCOMPARE(textOf(intro->Etiquette2), bgrToRgb(0x000080));
        QCOMPARE(textOf(intro->Etiquette1), bgrToRgb(0xC00000));
        QCOMPARE(intro->texte(), u"Connais-tu bien les différentes voies d'orientation après la 3ème ?\r\n\r\n"
                                 u"Tu vas pouvoir tester tes connaissances dans ce domaine ..."_qs);
        const IntoTheExercise into = pressOk(fake, intro);
        QCOMPARE(into.modal, QStringList({ u"modal:FrmOrga"_qs }));
        QCOMPARE(into.pointers, QStringList({ u"pointer:hourglass"_qs, u"pointer:default"_qs }));
        QVERIFY(!into.introOpenMeanwhile);
        QVERIFY(into.introDestroyed);
    }

    // The screen as loaded: the classes in the pool in their order and colours, the ten blank
    // boxes in the same colours, the drawing's captions, the hidden score, frame and buttons.
    void asLoaded()
    {
        Partie p;
        FrmOrga& e = p.ecran;
        QCOMPARE(e.windowTitle(), u"L'après collège"_qs);
        QList<QLabel*> pool = e.PoolPanel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        pool.removeAll(e.EtiScore);
        std::sort(pool.begin(), pool.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
        QCOMPARE(pool.size(), Reserve.size());
        for (int i = 0; i < Reserve.size(); ++i) {
            const Classe& c = Reserve[i];
            QCOMPARE(pool[i]->objectName(), nom(c.labels, c.index));
            QCOMPARE(pool[i]->text(), c.caption);
            QVERIFY(p.enCouleurs(c));
            QVERIFY(pool[i]->font().bold());
            QLabel* box = e.slot(QString::fromLatin1(c.box), c.index);
            QVERIFY(box->text().trimmed().isEmpty());
            QCOMPARE(textOf(box), bgrToRgb(c.text));
            QCOMPARE(backOf(box), bgrToRgb(c.back));
        }
        const QList<std::tuple<const char*, int, QString>> legendes {
            { "EtiDpl", 0, u"BAC Général"_qs }, { "EtiDpl", 1, u"BAC Techno"_qs }, { "EtiDpl", 2, u"BEP"_qs },
            { "EtiDpl", 3, u"CAP"_qs }, { "EtiDpl", 6, u"  BAC  Pro"_qs }, { "EtiTop", 0, u"ETUDES SUPERIEURES"_qs },
            { "EtiTop", 1, u"VIE ACTIVE"_qs }, { "LabVoie", 0, u"VOIE GENERALE ET TECHNOLOGIQUE"_qs },
            { "LabEtabl", 0, u"Au lycée"_qs }, { "LabVoie", 1, u"VOIE PROFESSIONNELLE"_qs },
            { "LabEtabl", 1, u"Au lycée ou par apprentissage (au CFA)"_qs }, { "Eti3ème", -1, u"T R O I S I E M E"_qs },
        };
        for (const auto& [name, index, text] : legendes) {
            QLabel* l = e.caption(QString::fromUtf8(name), index);
            QVERIFY2(l, name);
            QCOMPARE(l->text(), text);
        }
        QCOMPARE(e.Instruction->text(),
            u"A l'aide de la souris (en maintenant le bouton gauche appuyé), place les classes dans le tableau"_qs);
        QCOMPARE(e.EtiErreur->text(), u"ERREUR"_qs);
        for (QWidget* w : { static_cast<QWidget*>(e.EtiErreur), static_cast<QWidget*>(e.EtiScore),
                 static_cast<QWidget*>(e.CmdRecom), static_cast<QWidget*>(e.CmdPlusInfo),
                 static_cast<QWidget*>(e.CmdQuit), static_cast<QWidget*>(e.FraPlusInfo) })
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        QVERIFY(e.DesStop->isVisible());
        QCOMPARE(e.FraPlusInfo->title(), u"Les compléments d'information indispensables"_qs);
        QCOMPARE(e.CmdPlusInfo->text(), u"A lire avant de quitter"_qs);
    }

    // The complementary information: three paragraphs, the first as the chart says it opens.
    void plusInfo()
    {
        const QStringList paragraphes = textePlusInfo().split(CRLF + CRLF);
        QCOMPARE(paragraphes.size(), 3);
        QVERIFY(paragraphes[0].startsWith(u"L'organigramme des études après le collège sur lequel tu viens"_qs));
        for (const QString& p : paragraphes)
            QVERIFY(!p.contains(u'\r') && !p.contains(u'\n'));
        Partie p;
        QCOMPARE(p.ecran.LabPlusInfo->text(), displayText(textePlusInfo()));
    }

    // Each box takes its own class and no other; drops elsewhere are cancelled.
    void drops_data()
    {
        QTest::addColumn<QString>("classe"); // array(index)
        QTest::addColumn<QString>("vers");
        QTest::addColumn<QString>("issue"); // pris, erreur, annule
        QTest::addColumn<quint32>("fond"); // the background the class ends with when not taken
        auto row = [](const char* name, const char* c, const char* v, const char* i, quint32 fond) {
            QTest::newRow(name) << QString::fromLatin1(c) << QString::fromUtf8(v) << QString::fromLatin1(i) << fond;
        };
        row("own box", "EtiSVP(3)", "EtiVP(3)", "pris", 0);
        row("general class on its box", "EtiSLycee(0)", "EtiLycee(0)", "pris", 0);
        row("own path, another index", "EtiSVP(3)", "EtiVP(4)", "erreur", 0xFFFF);
        row("vocational class on the general box of its index", "EtiSVP(1)", "EtiLycee(1)", "erreur", 0x80FFFF);
        row("general class on the vocational box of its index", "EtiSLycee(3)", "EtiVP(3)", "erreur", 0x80FF80);
        row("press and release without moving", "EtiSVP(2)", "EtiSVP(2)", "annule", 0xFFFF);
        row("1ère ANNEE DE CAP on BEP", "EtiSVP(0)", "EtiDpl(2)", "annule", 0x80FFFF);
        row("1ère ANNEE DE CAP on an oval", "EtiSVP(0)", "EtiDpl(3)", "annule", 0x80FFFF);
        row("PREMIERE TECHNOLOGIQUE on BEP", "EtiSLycee(3)", "EtiDpl(2)", "annule", 0x80FF80);
        row("on another class", "EtiSLycee(4)", "EtiSVP(4)", "annule", 0x80FF80);
        row("on a top caption", "EtiSLycee(2)", "EtiTop(0)", "annule", 0xFF00);
        row("on the foot bar", "EtiSLycee(2)", "Eti3ème", "annule", 0xFF00);
        row("on a path caption", "EtiSVP(4)", "LabVoie(1)", "annule", 0xFFFF);
        row("on the chart's bare panel", "EtiSVP(4)", "Picture1", "annule", 0xFFFF);
        row("on the stop picture", "EtiSVP(4)", "DesStop", "annule", 0xFFFF);
    }
    void drops()
    {
        QFETCH(QString, classe);
        QFETCH(QString, vers);
        QFETCH(QString, issue);
        QFETCH(quint32, fond);
        Partie p;
        auto* label = p.ecran.findChild<QLabel*>(classe);
        QWidget* cible = p.vers(vers);
        QVERIFY(label && cible);
        const double before = p.fake.elapsed;
        if (label == cible)
            p.driver.pressAndRelease(label);
        else
            p.driver.drag(label, cible);
        const double pause = p.fake.elapsed - before;
        if (issue == u"pris"_qs) {
            QVERIFY(label->isHidden());
            QCOMPARE(static_cast<QLabel*>(cible)->text(), label->text());
            QCOMPARE(p.ecran.NbPlaces(), 1);
            QVERIFY(p.fake.logged(u"beep"_qs).isEmpty());
            return;
        }
        QVERIFY(label->isVisible());
        QCOMPARE(backOf(label), bgrToRgb(fond));
        QCOMPARE(p.fake.logged(u"beep"_qs).size(), 1);
        const bool refuse = issue == u"erreur"_qs;
        QCOMPARE(p.ecran.NbErreurs(), refuse ? 1 : 0);
        QCOMPARE(p.fake.logged(u"show:EtiErreur"_qs).size(), refuse ? 1 : 0);
        QVERIFY2(refuse ? pause >= 1 && pause < 2 : pause < 0.001, qPrintable(QString::number(pause)));
        QVERIFY(p.ecran.EtiErreur->isHidden());
        QCOMPARE(p.ecran.NbPlaces(), 0);
        for (const Classe& c : Reserve)
            QVERIFY(p.ecran.slot(QString::fromLatin1(c.box), c.index)->text().trimmed().isEmpty());
    }

    // A box already filled refuses another class of its own path.
    void filledBoxRefuses()
    {
        Partie p;
        p.poser("EtiSVP", 2, nom("EtiVP", 2));
        p.poser("EtiSVP", 3, nom("EtiVP", 2));
        QCOMPARE(p.ecran.NbErreurs(), 1);
        QCOMPARE(p.ecran.slot(u"EtiVP", 2)->text(), u" SECONDE PROFESSIONNELLE"_qs);
        QVERIFY(p.classe("EtiSVP", 3)->isVisible());
    }

    // The drop once judged on the label highlighted last, not on the label dragged: a class
    // dropped on the bare panel, another placed, then the first dragged onto the general box
    // of its index. The first drop is a cancel, the last a refusal; the box stays blank.
    void staleDragIsNeverJudged()
    {
        Partie p;
        p.poser("EtiSVP", 1, u"Picture1"_qs);
        QCOMPARE(p.fake.logged(u"beep"_qs).size(), 1);
        QVERIFY(p.enCouleurs(Reserve[0]));
        p.poser("EtiSLycee", 3, nom("EtiLycee", 3));
        p.poser("EtiSVP", 1, nom("EtiLycee", 1));
        QCOMPARE(p.ecran.NbErreurs(), 1);
        QCOMPARE(p.ecran.NbPlaces(), 1);
        QVERIFY(p.ecran.slot(u"EtiLycee", 1)->text().trimmed().isEmpty());
        QVERIFY(p.classe("EtiSVP", 1)->isVisible());
        QVERIFY(p.enCouleurs(Reserve[0]));
        // The general première can still go onto its own box, and the game end complete.
        p.completer("EtiSVP");
        QCOMPARE(p.ecran.NbPlaces(), 10);
        for (const Classe& c : Reserve)
            QCOMPARE(p.ecran.slot(QString::fromLatin1(c.box), c.index)->text(), c.caption);
    }

    // Every caption whole, off its label's border and in its label's middle: the classes in the
    // pool, then on their boxes, the blanks they start with kept in the texts.
    void captionsSitWell()
    {
        Partie p;
        QVERIFY(QTest::qWaitForWindowExposed(&p.ecran));
        auto check = [&](bool onBoxes) {
            QCOMPARE(cutTexts(&p.ecran), QStringList());
            QCOMPARE(textsAgainstBorders(&p.ecran, 3), QStringList());
            for (const Classe& c : Reserve) {
                QLabel* l = onBoxes ? p.ecran.slot(QString::fromLatin1(c.box), c.index) : p.classe(c.labels, c.index);
                QCOMPARE(l->text(), c.caption);
                QVERIFY2(inkOffCentre(l) <= 2, qPrintable(l->objectName() + u' ' + QString::number(inkOffCentre(l))));
            }
        };
        check(false);
        p.completer("EtiSVP");
        check(true);
    }

    // The end with 0, 1 and 12 errors, the last class on either path.
    void theEnd_data()
    {
        QTest::addColumn<int>("errors");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("score");
        QTest::addColumn<bool>("recommencer");
        QTest::addColumn<bool>("stop");
        QTest::newRow("no error, last general") << 0 << "EtiSLycee" << "Aucune erreur !\n\nEXCELLENT" << false << false;
        QTest::newRow("no error, last vocational") << 0 << "EtiSVP" << "Aucune erreur !\n\nEXCELLENT" << false << true;
        QTest::newRow("one error") << 1 << "EtiSLycee" << "Une seule erreur\n\nTRES HONORABLE !" << true << false;
        QTest::newRow("twelve errors") << 12 << "EtiSVP" << " 12 erreurs\n\nPEUT MIEUX FAIRE !" << true << true;
    }
    void theEnd()
    {
        QFETCH(int, errors);
        QFETCH(QString, last);
        QFETCH(QString, score);
        QFETCH(bool, recommencer);
        QFETCH(bool, stop);
        Partie p;
        for (int i = 0; i < errors; ++i)
            p.erreur();
        p.completer(qPrintable(last));
        QCOMPARE(p.ecran.NbErreurs(), errors);
        QVERIFY(p.ecran.EtiScore->isVisible());
        QCOMPARE(p.ecran.EtiScore->text(), score);
        QVERIFY(p.ecran.CmdQuit->isVisible());
        QVERIFY(p.ecran.CmdPlusInfo->isVisible());
        QCOMPARE(p.ecran.CmdRecom->isVisible(), recommencer);
        QCOMPARE(p.ecran.DesStop->isVisible(), stop);
        QVERIFY(p.ecran.FraPlusInfo->isHidden()); // only its button opens it
        p.ecran.CmdPlusInfo->click();
        QVERIFY(p.ecran.FraPlusInfo->isVisible());
        p.ecran.CmdOKPlusInfo->click();
        QVERIFY(p.ecran.FraPlusInfo->isHidden());
    }

    // "Recommencer" after a finished game: every class back in its colours, every box blank,
    // the stop picture back, score, frame and the three buttons hidden, both counts at 0.
    void restart()
    {
        Partie p;
        p.erreur();
        p.completer("EtiSLycee");
        p.ecran.CmdPlusInfo->click();
        p.ecran.CmdRecom->click();
        QCOMPARE(p.ecran.NbPlaces(), 0);
        QCOMPARE(p.ecran.NbErreurs(), 0);
        for (const Classe& c : Reserve) {
            QVERIFY(p.classe(c.labels, c.index)->isVisible());
            QVERIFY(p.enCouleurs(c));
            QCOMPARE(p.ecran.slot(QString::fromLatin1(c.box), c.index)->text(), u" "_qs);
        }
        QVERIFY(p.ecran.DesStop->isVisible());
        for (QWidget* w : { static_cast<QWidget*>(p.ecran.EtiScore), static_cast<QWidget*>(p.ecran.FraPlusInfo),
                 static_cast<QWidget*>(p.ecran.CmdRecom), static_cast<QWidget*>(p.ecran.CmdPlusInfo),
                 static_cast<QWidget*>(p.ecran.CmdQuit) })
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        p.completer("EtiSVP");
        QCOMPARE(p.ecran.EtiScore->text(), u"Aucune erreur !\n\nEXCELLENT"_qs);
    }

    // The stop picture closes the information frame before asking; No leaves it closed and
    // the screen as it was, Yes ends the program. "Quitter" ends it without a question.
    void waysOut()
    {
        Partie p;
        p.completer("EtiSVP");
        p.ecran.CmdPlusInfo->click();
        p.fake.watch(p.ecran.FraPlusInfo);
        p.fake.log.clear();
        p.fake.yesNoAnswer = false;
        p.ecran.DesStop_Click();
        QCOMPARE(p.fake.log.filter(QRegularExpression(u"^(hide:FraPlusInfo|ask:)"_qs)),
            QStringList({ u"hide:FraPlusInfo"_qs, u"ask:Abandon|Veux-tu vraiment quitter avant la fin ?"_qs }));
        QVERIFY(p.ecran.FraPlusInfo->isHidden());
        QVERIFY(p.ecran.EtiScore->isVisible());
        p.fake.yesNoAnswer = true;
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, p.ecran.DesStop_Click());
        p.fake.log.clear();
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, p.ecran.CmdQuit_Click());
        QVERIFY(p.fake.logged(u"ask:"_qs).isEmpty());
    }
};

QTEST_MAIN(TestCursus)
#include "test_cursus.moc"
