// Gantrel's town map: every need and job against the points it accepts, the errors of both parts
// and their verdict, the answer line, the bubble and the hint, the map under its points.
#include "application.h"
#include "fakeplatform.h"
#include "frmville.h"
#include "linecontrol.h"
#include "modgant.h"
#include "picturequiz.h"
#include "pictures.h"
#include "profbubble.h"
#include "units.h"

#include <QFile>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QXmlStreamReader>
#include <QtTest>

using namespace orvik;
using namespace orvik::gantrel;

namespace {

// The items as the pupil meets them: ten needs, then eleven jobs, each with the points it accepts.
struct Item {
    const char16_t* texte;
    QList<int> points;
};
const QList<Item> Items {
    { u"Trouver l'aide d'urgence en cas d'accident", { 12, 17 } },
    { u"Emprunter de l'argent", { 2 } },
    { u"Rechercher un emploi", { 7 } },
    { u"S'informer sur les métiers et les formations", { 11, 7 } },
    { u"Défendre ses droits", { 1 } },
    { u"Transmettre des informations", { 10 } },
    { u"Se former, préparer un diplôme", { 9 } },
    { u"Se déplacer rapidement", { 4 } },
    { u"Se soigner d'une grippe", { 6 } },
    { u"Se faire établir une fiche d'état civil", { 5 } },
    { u"Projectionniste", { 3 } },
    { u"Animateur socio-culturel", { 0 } },
    { u"Aide bibliothécaire", { 15 } },
    { u"Gardien de la paix", { 13 } },
    { u"Médecin Anesthésiste", { 17 } },
    { u"Secrétaire général de mairie", { 5 } },
    { u"Inspecteur des impôts", { 8 } },
    { u"Secrétaire d'administration universitaire", { 9 } },
    { u"Greffier", { 1 } },
    { u"Chargé de clientèle", { 2 } },
    { u"Educatrice de jeunes enfants", { 14 } },
};
constexpr int NeedCount = 10;

// The points' left and top in twips, in the window.
const QList<QPoint> PointPositions { { 3465, 960 }, { 3570, 2400 }, { 4200, 3240 }, { 6300, 3600 }, { 7875, 2400 },
    { 4560, 2280 }, { 5460, 4920 }, { 4515, 4560 }, { 6405, 5760 }, { 6930, 600 }, { 5760, 3480 }, { 5880, 1320 },
    { 5355, 960 }, { 7035, 2400 }, { 7245, 5040 }, { 3465, 5520 }, { 8400, 2880 }, { 8295, 4560 }, { 4515, 5760 } };

const QString ConsigneBesoins = QStringLiteral("Sur la carte, clique sur le service qui peut répondre à ce besoin");
const QString ConsigneMetiers = QStringLiteral("Clique sur le lieu où ce professionnel travaille");

struct Map {
    FakePlatform fake;
    std::unique_ptr<FrmVille> screen;

    Map()
        : screen(std::make_unique<FrmVille>(fake))
    {
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
    }

    QString item() const { return screen->EtiMetier->text(); }

    /// Clicks a point as the pupil does, with the mouse on the window where the point shows, a
    /// moment after the last click (a new wait for the fake clock); returns the seconds it took.
    double click(int point)
    {
        fake.elapsed += 0.25;
        const double before = fake.elapsed;
        QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, {}, screen->DesPoint[point]->geometry().center());
        return fake.elapsed - before;
    }

    /// Answers the items up to `item` (excluded) with their first right point.
    void advanceTo(int item)
    {
        for (int k = screen->Partie == 1 ? screen->NumItem : NeedCount + screen->NumItem; k < item; ++k)
            click(Items[k].points.first());
    }

    int beeps() const { return int(fake.logged(QStringLiteral("beep")).size()); }
};

} // namespace

class TestGantrel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void introduction()
    {
        const ExerciseProgram p = programme();
        QCOMPARE(p.program, Program::Gantrel);
        QCOMPARE(p.caption, QStringLiteral("Service compris"));
        QCOMPARE(p.title, QStringLiteral("DES SERVICES DANS LA VILLE"));
        FakePlatform fake;
        FrmIntro intro(fake, p);
        QCOMPARE(intro.texte(),
            QStringLiteral("Pour assurer leurs besoins fondamentaux (se soigner, se protéger, communiquer, "
                           "apprendre...), les hommes se sont organisés et ont créé des métiers pour répondre à ces "
                           "besoins.\r\rPartant d'un quartier d'une ville, tu vas devoir trouver les services "
                           "correspondant à quelques besoins.\rEnsuite, l'exercice consistera à replacer des métiers "
                           "dans ces services."));
    }

    // The map's load: the first need, nothing of the feedback shown, the map and its points placed.
    void opening()
    {
        Map m;
        FrmVille& s = *m.screen;
        QCOMPARE(s.windowTitle(), QStringLiteral("Service compris"));
        QCOMPARE(m.item(), QString::fromUtf16(Items[0].texte));
        QCOMPARE(s.EtiConsi->text(), ConsigneBesoins);
        QCOMPARE(s.EtiMetier->font().pointSizeF(), 12.0);
        for (QWidget* w : std::initializer_list<QWidget*> {
                 s.EtiErreur, s.EtiResult, s.DesConsi, s.EtiPtirat, s.Ligne1, s.CadScore, s.PicProf })
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        QCOMPARE(s.DesPlan->geometry(), QRect(184, 24, 439, 391));
        QVERIFY(s.DesPlan->showsPicture());
        for (int i = 0; i < NbPoints; ++i) {
            const QPoint p = PointPositions[i];
            QCOMPARE(s.DesPoint[i]->geometry(), twipsRect(p.x(), p.y(), 210, 210));
            QVERIFY(s.DesPoint[i]->isVisible());
        }
        QCOMPARE(s.Ligne1->x1(), 2625);
        QCOMPARE(s.Ligne1->y1(), 2520);
        QVERIFY(s.quiz().bubble().timer().isActive());
        QCOMPARE(s.quiz().bubble().timer().interval(), 2000);
    }

    // Every item: every point it does not accept is an error that leaves the item in place, each
    // point it accepts moves on; points 16 and 18 are never right.
    void eachItem_data()
    {
        QTest::addColumn<int>("item");
        for (int k = 0; k < Items.size(); ++k)
            QTest::newRow(qPrintable(QString::fromUtf16(Items[k].texte))) << k;
    }
    void eachItem()
    {
        QFETCH(int, item);
        const Item& expected = Items[item];
        QVERIFY(!expected.points.contains(16) && !expected.points.contains(18));
        for (int right : expected.points) {
            Map m;
            m.advanceTo(item);
            QCOMPARE(m.item(), QString::fromUtf16(expected.texte));
            QCOMPARE(m.screen->EtiConsi->text(), item < NeedCount ? ConsigneBesoins : ConsigneMetiers);
            int errors = 0;
            for (int p = 0; p < NbPoints; ++p) {
                if (expected.points.contains(p))
                    continue;
                m.click(p);
                ++errors;
                QCOMPARE(m.screen->NbErreurs(), errors);
                QCOMPARE(m.item(), QString::fromUtf16(expected.texte));
            }
            QCOMPARE(m.beeps(), errors);
            m.click(right);
            QCOMPARE(m.screen->NbErreurs(), errors);
            if (item + 1 < Items.size())
                QCOMPARE(m.item(), QString::fromUtf16(Items[item + 1].texte));
            else
                QVERIFY(m.screen->CadScore->isVisible());
        }
    }

    // A wrong click: beep, "ERREUR" shown and painted, Pause 1, hidden; the same wrong point
    // again counts again.
    void wrongClick()
    {
        Map m;
        m.fake.watch(m.screen->EtiErreur);
        const double seconds = m.click(16);
        QCOMPARE(m.fake.log.first(), QStringLiteral("beep"));
        const int shown = int(m.fake.log.indexOf(QStringLiteral("show:EtiErreur")));
        const int painted = int(m.fake.log.indexOf(QStringLiteral("paint:EtiErreur")));
        const int slept = int(m.fake.log.indexOf(QRegularExpression(QStringLiteral("sleep:.*"))));
        const int hidden = int(m.fake.log.indexOf(QStringLiteral("hide:EtiErreur")));
        QVERIFY(0 < shown && shown < painted && painted < slept && slept < hidden);
        QVERIFY(seconds >= 1 && seconds < 2);
        QVERIFY(m.screen->EtiErreur->isHidden());
        m.click(16);
        QCOMPARE(m.screen->NbErreurs(), 2);
        QCOMPARE(m.beeps(), 2);
        QCOMPARE(m.item(), QString::fromUtf16(Items[0].texte));
    }

    // A right click: the line from the need panel to the point (its left, its top + 25 twips) and
    // "TRES BIEN" are both shown and painted before Pause 2, then hidden, then the next item.
    void rightClickShowsTheLineBeforeThePause_data()
    {
        QTest::addColumn<int>("point");
        QTest::newRow("the fire station") << 12;
        QTest::newRow("the hospital") << 17;
    }
    void rightClickShowsTheLineBeforeThePause()
    {
        QFETCH(int, point);
        Map m;
        FrmVille& s = *m.screen;
        m.fake.watch(s.Ligne1);
        m.fake.watch(s.EtiResult);
        const double seconds = m.click(point);
        const QStringList log = m.fake.log;
        const auto at = [&](const QString& e) { return int(log.indexOf(e)); };
        const int slept = int(log.indexOf(QRegularExpression(QStringLiteral("sleep:.*"))));
        QVERIFY(slept > 0);
        for (const char* e : { "show:Ligne1", "paint:Ligne1", "show:EtiResult", "paint:EtiResult" })
            QVERIFY2(at(QLatin1String(e)) >= 0 && at(QLatin1String(e)) < slept, e);
        QVERIFY(at(QStringLiteral("hide:Ligne1")) > slept);
        QVERIFY(at(QStringLiteral("hide:EtiResult")) > slept);
        QVERIFY(seconds >= 2 && seconds < 3);
        QCOMPARE(QPoint(s.Ligne1->x1(), s.Ligne1->y1()), QPoint(2625, 2520));
        QCOMPARE(QPoint(s.Ligne1->x2(), s.Ligne1->y2()), PointPositions[point] + QPoint(0, 25));
        QVERIFY(s.Ligne1->isHidden() && s.EtiResult->isHidden());
        QCOMPARE(s.EtiResult->text(), QStringLiteral("TRES BIEN"));
        QCOMPARE(m.item(), QString::fromUtf16(Items[1].texte));
        QCOMPARE(m.beeps(), 0);
    }

    // The jobs come with their own instruction and the larger font.
    void jobsBegin()
    {
        Map m;
        m.advanceTo(NeedCount);
        QCOMPARE(m.screen->Partie, short(2));
        QCOMPARE(m.screen->NumItem, short(0));
        QCOMPARE(m.item(), QStringLiteral("Projectionniste"));
        QCOMPARE(m.screen->EtiConsi->text(), ConsigneMetiers);
        QCOMPARE(m.screen->EtiMetier->font().pointSizeF(), 13.5);
        QVERIFY(m.screen->EtiMetier->font().bold());
    }

    // The errors of both parts are judged together after the eleventh job.
    void score_data()
    {
        QTest::addColumn<int>("needErrors");
        QTest::addColumn<int>("jobErrors");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("none") << 0 << 0 << "Aucune erreur"
                              << "EXCELLENT";
        QTest::newRow("one, in the needs") << 1 << 0 << "Une seule erreur"
                                           << "EXCELLENT";
        QTest::newRow("three") << 2 << 1 << " 3 erreurs"
                               << "EXCELLENT";
        QTest::newRow("four") << 3 << 1 << " 4 erreurs"
                              << "PAS MAL !";
        QTest::newRow("ten, all in the needs") << 10 << 0 << " 10 erreurs"
                                               << "PAS MAL !";
        QTest::newRow("eleven") << 5 << 6 << " 11 erreurs"
                                << "PAS FAMEUX !";
        QTest::newRow("twenty-five, all in the jobs") << 0 << 25 << " 25 erreurs"
                                                      << "PAS FAMEUX !";
    }
    void score()
    {
        QFETCH(int, needErrors);
        QFETCH(int, jobErrors);
        Map m;
        for (int e = 0; e < needErrors; ++e)
            m.click(18);
        m.advanceTo(NeedCount);
        for (int e = 0; e < jobErrors; ++e)
            m.click(16);
        m.screen->quiz().bubble().tick();
        m.screen->quiz().bubble().tick();
        m.screen->quiz().bubble().tick();
        m.advanceTo(Items.size());
        FrmVille& s = *m.screen;
        QVERIFY(s.CadScore->isVisible());
        QTEST(s.EtiScor1->text(), "count");
        QTEST(s.EtiScor2->text(), "verdict");
        QVERIFY(s.DesConsi->isHidden() && s.EtiPtirat->isHidden());

        // From then on a point does nothing.
        const QStringList before = m.fake.log;
        for (int p : { 0, 9, 14, 16 })
            m.click(p);
        QCOMPARE(m.fake.log, before);
        QCOMPARE(s.NbErreurs(), needErrors + jobErrors);
        QTEST(s.EtiScor1->text(), "count");
        QVERIFY(s.Ligne1->isHidden() && s.EtiResult->isHidden());
    }

    // The professor's bubble on the 2-second ticks and the hint after it: 'v' the bubble shows,
    // 'h' the hint shows (without the bubble), 'b' both, '-' neither. Actions: 't' a tick,
    // 'w' a wrong click, 'r' a right one.
    void bubbleAndHint_data()
    {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("seen");
        QTest::newRow("no click: shown at 2 s, gone and the hint at 6 s") << "tttttt"
                                                                          << "vvhhhh";
        QTest::newRow("a click at 1 s: neither ever shows") << "wtttttt"
                                                            << "-------";
        QTest::newRow("a right click at 1 s: neither") << "rtttt"
                                                       << "-----";
        QTest::newRow("a click at 3 s hides the bubble, no hint") << "twtttt"
                                                                  << "v-----";
        QTest::newRow("a click after the hint leaves it") << "tttwrt"
                                                          << "vvhhhh";
    }
    void bubbleAndHint()
    {
        QFETCH(QString, actions);
        Map m;
        FrmVille& s = *m.screen;
        QString got;
        for (QChar a : actions) {
            if (a == QLatin1Char('t'))
                s.Minuterie1_Timer();
            else if (a == QLatin1Char('w'))
                m.click(16);
            else
                m.click(Items[s.NumItem].points.first());
            const bool bubble = s.PicProf->isVisible(), hint = s.EtiPtirat->isVisible();
            QCOMPARE(s.DesConsi->isVisible(), hint);
            got += bubble && hint ? QLatin1Char('b')
                : bubble          ? QLatin1Char('v')
                : hint            ? QLatin1Char('h')
                                  : QLatin1Char('-');
            QVERIFY(s.NbTops() <= 3);
        }
        QTEST(got, "seen");
        QCOMPARE(s.PicProf->text->text(), QStringLiteral("Clique sur le point rouge correspondant à la bonne réponse"));
        QCOMPARE(s.EtiPtirat->text(), QStringLiteral("Clique sur le bon point !"));
    }

    // The bubble lies over the map; a point under it still takes the click.
    void bubbleLetsClicksThrough()
    {
        Map m;
        FrmVille& s = *m.screen;
        s.Minuterie1_Timer();
        QVERIFY(s.PicProf->isVisible());
        for (int i = 0; i < NbPoints; ++i) {
            const QPoint centre = s.DesPoint[i]->geometry().center();
            QCOMPARE(s.childAt(centre), s.DesPoint[i]);
        }
    }

    // "Quitter", the stop picture and the score's "OK" end the program at once, without a question.
    void endings()
    {
        for (auto handler : { &FrmVille::CmdQuit_Click, &FrmVille::DesStop_Click, &FrmVille::CmdScor_Click }) {
            Map m;
            QVERIFY_THROWS_EXCEPTION(ProgramEnded, (m.screen.get()->*handler)());
            QCOMPARE(m.fake.log, QStringList { QStringLiteral("end") });
        }
    }

    // Each point sits on its building: just outside the point, all round, the map shows a
    // building, not the ground, a street, a park or the river.
    void pointsSitOnTheirBuildings()
    {
        const QImage map = picture(QStringLiteral("gantrel/plan"), QSize(439, 391)).toImage();
        QVERIFY(!map.isNull());
        const QList<QRgb> open { qRgb(0xe9, 0xe3, 0xcf), qRgb(0xfb, 0xfa, 0xf6), qRgb(0xa9, 0xd6, 0x8f),
            qRgb(0x7f, 0xb7, 0xe6) };
        for (int i = 0; i < NbPoints; ++i) {
            const QPoint centre
                = twipsRect(PointPositions[i].x() - 2760, PointPositions[i].y() - 360, 210, 210).center();
            for (const QPoint d : { QPoint(-9, 0), QPoint(9, 0), QPoint(0, -9), QPoint(0, 9) }) {
                const QRgb c = map.pixel(centre + d) | 0xFF000000;
                QVERIFY2(!open.contains(c),
                    qPrintable(QStringLiteral("point %1 (%2): %3").arg(i).arg(Points[i].lieu).arg(QColor(c).name())));
            }
        }
    }

    // Every caption of the map stays inside the building or sign it stands on, clear of its border,
    // and runs over no other caption and under no point.
    void captionsStayInTheirBuildings()
    {
        QFile file(pictureResource(QStringLiteral("gantrel/plan")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        struct Caption {
            QString text;
            QRectF ink; // where its letters are, in the map's units
        };
        QList<QRectF> shapes; // the rectangles the captions may stand on
        QList<Caption> captions;
        QXmlStreamReader svg(&file);
        while (svg.readNext() != QXmlStreamReader::EndDocument && !svg.hasError()) {
            if (!svg.isStartElement())
                continue;
            const QXmlStreamAttributes a = svg.attributes();
            const auto number = [&a](const char* name) { return a.value(QLatin1StringView(name)).toDouble(); };
            if (svg.name() == u"rect") {
                shapes << QRectF(number("x"), number("y"), number("width"), number("height"));
            } else if (svg.name() == u"text") {
                QVERIFY(a.value(QStringLiteral("text-anchor")) == u"middle");
                // In the font the picture is drawn with, found as the drawing asks for it (the whole
                // family attribute as one name); measured ten times larger, for the fractions of a unit.
                QFont f;
                f.setFamily(a.value(QStringLiteral("font-family")).toString().trimmed());
                f.setBold(a.value(QStringLiteral("font-weight")) == u"bold");
                f.setPixelSize(qRound(number("font-size") * 10));
                const QFontMetricsF metrics(f);
                const QString text = svg.readElementText();
                const QRectF ink = metrics.tightBoundingRect(text);
                const double left = number("x") - metrics.horizontalAdvance(text) / 20;
                captions.append({ text,
                    QRectF(left + ink.left() / 10, number("y") + ink.top() / 10, ink.width() / 10, ink.height() / 10) });
            }
        }
        QVERIFY(!svg.hasError());
        QVERIFY(captions.size() > 20);

        QList<QRectF> points;
        for (const QPoint& p : PointPositions)
            points << QRectF(twipsRect(p.x() - PlanLeft, p.y() - PlanTop, TaillePoint, TaillePoint));
        QStringList faults;
        for (int i = 0; i < captions.size(); ++i) {
            const Caption& c = captions[i];
            // The smallest rectangle under the caption's middle is what it stands on.
            QRectF under;
            for (const QRectF& r : shapes)
                if (r.contains(c.ink.center()) && (under.isNull() || r.width() * r.height() < under.width() * under.height()))
                    under = r;
            if (!under.adjusted(1, 1, -1, -1).contains(c.ink))
                faults << QStringLiteral("%1 runs over its border").arg(c.text);
            for (int j = i + 1; j < captions.size(); ++j)
                if (c.ink.intersects(captions[j].ink))
                    faults << QStringLiteral("%1 over %2").arg(c.text, captions[j].text);
            for (const QRectF& p : points)
                if (c.ink.intersects(p))
                    faults << QStringLiteral("%1 under a point").arg(c.text);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", ")));
    }
};

QTEST_MAIN(TestGantrel)
#include "test_gantrel.moc"
