// The drag layer and the drag-and-drop exercises' way with labels, driven without a mouse.
#include "application.h"
#include "dragdriver.h"
#include "dragexercise.h"
#include "dressing.h"
#include "fakeplatform.h"
#include "pause.h"

#include <QLabel>
#include <QtTest>

using namespace orvik;

namespace {

QLabel* label(QWidget* parent, const QString& name, QRect geometry)
{
    auto* l = new QLabel(name, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    return l;
}

QRgb textOf(const QWidget* w) { return w->palette().color(QPalette::WindowText).rgb(); }
QRgb backOf(const QWidget* w) { return w->palette().color(QPalette::Window).rgb(); }

// A small chart: two labels of family "A" (0, 1), one of family "B", two slots of "A", one
// of "B", a box without a rule, a panel holding a slot and a caption inside a slot.
struct Chart {
    FakePlatform fake;
    QWidget window;
    QWidget* panel;
    QLabel* a0;
    QLabel* a1;
    QLabel* b0;
    QLabel* slotA0;
    QLabel* slotA1;
    QLabel* slotB0;
    QLabel* box;
    QLabel* erreur;
    DragExercise game { fake, &window };
    int errors = 0;

    Chart()
    {
        window.resize(400, 300);
        a0 = label(&window, QStringLiteral("a0"), { 10, 10, 80, 20 });
        a1 = label(&window, QStringLiteral("a1"), { 100, 10, 80, 20 });
        b0 = label(&window, QStringLiteral("b0"), { 190, 10, 80, 20 });
        panel = new QWidget(&window);
        panel->setObjectName(QStringLiteral("panel"));
        panel->setGeometry(0, 100, 400, 200);
        slotA0 = label(panel, QStringLiteral("slotA0"), { 10, 10, 80, 40 });
        slotA1 = label(panel, QStringLiteral("slotA1"), { 100, 10, 80, 40 });
        slotB0 = label(panel, QStringLiteral("slotB0"), { 190, 10, 80, 40 });
        box = label(panel, QStringLiteral("box"), { 280, 10, 80, 40 });
        label(slotB0, QStringLiteral("inner"), { 5, 5, 20, 10 }); // a caption inside a slot
        erreur = label(&window, QStringLiteral("EtiErreur"), { 300, 60, 80, 20 });
        erreur->hide();
        for (QLabel* slot : { slotA0, slotA1, slotB0 })
            slot->clear();

        game.addLabel(a0, QStringLiteral("A"), 0, 0xFFFFFF, 0x000080);
        game.addLabel(a1, QStringLiteral("A"), 1, 0xFFFFFF, 0x000080);
        game.addLabel(b0, QStringLiteral("B"), 0, 0xFF0000, 0x80FFFF);
        game.addPlace(slotA0, QStringLiteral("A"), 0);
        game.addPlace(slotA1, QStringLiteral("A"), 1);
        game.addPlace(slotB0, QStringLiteral("B"), 0);
        // The chart's rule: same family, same index, blank slot.
        game.onPlace = [this](const Drop& d) {
            auto* slot = static_cast<QLabel*>(d.target.widget);
            if (d.source.group != d.target.group || d.source.index != d.target.index || !slot->text().isEmpty()) {
                game.refuse(d, { erreur }, 1);
                ++errors;
            } else {
                slot->setText(static_cast<QLabel*>(d.source.widget)->text());
                game.accept(d);
            }
        };
        window.show();
    }

    bool inOwnColours(const QLabel* l, quint32 text, quint32 back) const
    {
        return textOf(l) == bgrToRgb(text) && backOf(l) == bgrToRgb(back);
    }
    bool marked(const QLabel* l) const
    {
        return inOwnColours(l, DragExercise::MarkText, DragExercise::MarkBack);
    }
};

} // namespace

class TestDrag : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    // The layer reports the source, the target with its index, and the position in the
    // target's frame; a drop on a control inside a target goes to that target.
    void layerReportsSourceTargetAndPosition()
    {
        QWidget window;
        window.resize(300, 300);
        auto* pointer = label(&window, QStringLiteral("DesPointeur"), { 10, 10, 30, 30 });
        auto* frame = new QWidget(&window);
        frame->setGeometry(100, 20, 80, 250);
        auto* inside = label(frame, QStringLiteral("EtiPointeur"), { 0, 100, 80, 20 });
        auto* other = label(&window, QStringLiteral("CadJauge"), { 200, 20, 30, 250 });
        DragLayer layer(&window);
        layer.addSource(pointer, QStringLiteral("pointeur"), 0);
        layer.addTarget(frame, QStringLiteral("CadPointeur"), 0);
        for (int i = 0; i < 3; ++i)
            layer.addTarget(new QWidget(&window), QStringLiteral("EtiNiveau"), i);
        QList<Drop> drops;
        QStringList order;
        layer.onStart = [&](const DragSource& s) { order << QStringLiteral("start:") + s.group; };
        layer.onDrop = [&](const Drop& d) {
            order << QStringLiteral("drop");
            drops << d;
        };
        DragDriver driver(layer);
        driver.duringDrag = [&] { order << QStringLiteral("dragging"); };
        window.show();

        driver.grab = QPoint(12, 7);
        driver.dragTo(pointer, &window, { 130, 77 });
        QCOMPARE(order, QStringList({ QStringLiteral("start:pointeur"), QStringLiteral("dragging"), QStringLiteral("drop") }));
        QCOMPARE(drops.last().source.widget, pointer);
        QCOMPARE(drops.last().source.grab, QPoint(12, 7)); // the grab point, for the pointer's new top
        QCOMPARE(drops.last().target.widget, frame);
        QCOMPARE(drops.last().target.group, QStringLiteral("CadPointeur"));
        QCOMPARE(drops.last().position, QPoint(30, 57));

        driver.drag(pointer, inside, QPoint(5, 5)); // a child of the target
        QCOMPARE(drops.last().target.widget, frame);
        QCOMPARE(drops.last().position, QPoint(5, 105));

        driver.drag(pointer, other); // not a target: a cancel
        QVERIFY(drops.last().cancelled());
        driver.dragOutside(pointer);
        QVERIFY(drops.last().cancelled());
        QCOMPARE(drops.last().source.widget, pointer);

        // No drag from a control that is not a source, nor from a disabled source.
        const int before = driver.started;
        driver.drag(other, frame);
        pointer->setEnabled(false);
        driver.drag(pointer, frame);
        QCOMPARE(driver.started, before);
        QCOMPARE(drops.size(), 4);
    }

    // The drop handler runs once the drag is over, never inside it: a pause there is
    // outside the drag loop.
    void handlersRunAfterTheDrag()
    {
        FakePlatform fake;
        QWidget window;
        auto* source = label(&window, QStringLiteral("source"), { 0, 0, 50, 20 });
        auto* target = label(&window, QStringLiteral("target"), { 0, 50, 50, 20 });
        DragLayer layer(&window);
        layer.addSource(source, {}, 0);
        layer.addTarget(target, {}, 0);
        bool inDrag = false;
        bool pausedInDrag = true;
        layer.setRunner([&](const DragSource&) {
            inDrag = true;
            const Landing l { target, { 1, 1 } };
            inDrag = false;
            return l;
        });
        layer.onDrop = [&](const Drop&) {
            pausedInDrag = inDrag;
            Pause(fake, 1);
        };
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), source->mapToGlobal(QPointF(5, 5)),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(source, &press);
        QVERIFY(!pausedInDrag);
        QVERIFY(fake.elapsed >= 1);
    }

    // The sources show the suite's pointing hand.
    void sourcesShowTheHand()
    {
        QWidget window;
        auto* source = label(&window, QStringLiteral("source"), { 0, 0, 50, 20 });
        DragLayer layer(&window);
        layer.addSource(source, {}, 0);
        QCOMPARE(source->cursor().shape(), Qt::BitmapCursor);
        QVERIFY(!source->cursor().pixmap().isNull());
        QCOMPARE(source->cursor().hotSpot(), QPoint(10, 1)); // the fingertip of the hand picture
    }

    // Each kind of drop on the chart: what the pupil sees and what is counted.
    void dropTable_data()
    {
        QTest::addColumn<QString>("drag"); // source name
        QTest::addColumn<QString>("onto"); // place name, "outside" or "same"
        QTest::addColumn<QString>("outcome"); // accepted, refused, cancelled
        QTest::addColumn<bool>("rule"); // whether the screen gave its places a drop rule
        QTest::newRow("right place") << "a1" << "slotA1" << "accepted" << true;
        QTest::newRow("right family, wrong index") << "a1" << "slotA0" << "refused" << true;
        QTest::newRow("other family, same index") << "a0" << "slotB0" << "refused" << true;
        QTest::newRow("a caption inside a slot is the slot") << "b0" << "inner" << "accepted" << true;
        QTest::newRow("on another label") << "a0" << "b0" << "cancelled" << true;
        QTest::newRow("on a box without a rule") << "a0" << "box" << "cancelled" << true;
        QTest::newRow("on the bare panel") << "a0" << "panel" << "cancelled" << true;
        QTest::newRow("press and release without moving") << "a0" << "same" << "cancelled" << true;
        QTest::newRow("outside the window") << "a0" << "outside" << "cancelled" << true;
        QTest::newRow("on a place while no rule is set") << "a1" << "slotA1" << "cancelled" << false;
    }
    void dropTable()
    {
        QFETCH(QString, drag);
        QFETCH(QString, onto);
        QFETCH(QString, outcome);
        QFETCH(bool, rule);
        Chart c;
        if (!rule)
            c.game.onPlace = {};
        DragDriver driver(c.game.layer());
        auto* source = c.window.findChild<QLabel*>(drag);
        bool markedDuringDrag = false;
        driver.duringDrag = [&] { markedDuringDrag = c.marked(source); };
        c.fake.watch(c.erreur);

        if (onto == QLatin1String("outside"))
            driver.dragOutside(source);
        else if (onto == QLatin1String("same"))
            driver.pressAndRelease(source);
        else
            driver.drag(source, c.window.findChild<QWidget*>(onto));

        QVERIFY(markedDuringDrag);
        QCOMPARE(c.game.marked(), source);
        const quint32 text = drag == QLatin1String("b0") ? 0xFF0000 : 0xFFFFFF;
        const quint32 back = drag == QLatin1String("b0") ? 0x80FFFF : 0x000080;
        if (outcome == QLatin1String("accepted")) {
            QVERIFY(source->isHidden());
            QCOMPARE(c.fake.logged(QStringLiteral("beep")).size(), 0);
            QCOMPARE(c.errors, 0);
        } else {
            QVERIFY(!source->isHidden());
            QVERIFY(c.inOwnColours(source, text, back));
            QCOMPARE(c.fake.logged(QStringLiteral("beep")).size(), 1);
            const bool refused = outcome == QLatin1String("refused");
            QCOMPARE(c.errors, refused ? 1 : 0);
            QCOMPARE(c.fake.logged(QStringLiteral("show:EtiErreur")).size(), refused ? 1 : 0);
            QCOMPARE(c.fake.elapsed >= 1, refused); // "ERREUR" stays for the pause
            QVERIFY(c.erreur->isHidden());
        }
        for (QLabel* slot : { c.slotA0, c.slotA1, c.slotB0 })
            if (slot->text() != source->text())
                QVERIFY(slot->text().isEmpty());
    }

    // The refusal's order: beep, "ERREUR" shown and painted, the pause, "ERREUR" hidden, and
    // only then the label back in its colours.
    void refusalOrder()
    {
        Chart c;
        QVERIFY(QTest::qWaitForWindowExposed(&c.window));
        DragDriver driver(c.game.layer());
        c.fake.watch(c.erreur);
        c.fake.watch(c.a0);
        c.fake.log.clear();
        driver.drag(c.a0, c.slotA1);
        QStringList steps;
        for (const QString& entry : std::as_const(c.fake.log)) {
            const QString step = entry.startsWith(QLatin1String("sleep:")) ? QStringLiteral("pause") : entry;
            if (steps.isEmpty() || steps.last() != step)
                steps << step;
        }
        const auto at = [&](const QString& s) { return steps.indexOf(s); };
        QVERIFY(at(QStringLiteral("beep")) >= 0);
        QVERIFY(at(QStringLiteral("beep")) < at(QStringLiteral("show:EtiErreur")));
        QVERIFY(at(QStringLiteral("show:EtiErreur")) < at(QStringLiteral("paint:EtiErreur")));
        QVERIFY(at(QStringLiteral("paint:EtiErreur")) < at(QStringLiteral("pause")));
        QVERIFY(at(QStringLiteral("pause")) < at(QStringLiteral("hide:EtiErreur")));
        QVERIFY(at(QStringLiteral("hide:EtiErreur")) < steps.lastIndexOf(QStringLiteral("paint:a0")));
    }

    // Where the drag ends, what lay under its icon is drawn again before the drop is judged:
    // a refusal's pause, which handles no event, does not leave the icon painted over the slot.
    void underTheIconDrawnBeforeTheJudgement()
    {
        Chart c;
        QVERIFY(QTest::qWaitForWindowExposed(&c.window));
        DragDriver driver(c.game.layer());
        driver.duringDrag = [&] { QCursor::setPos(c.slotA1->mapToGlobal(c.slotA1->rect().center())); };
        c.fake.watch(c.slotA1);
        c.fake.log.clear();
        driver.drag(c.a0, c.slotA1);
        QCOMPARE(c.errors, 1);
        const QStringList log = c.fake.log;
        QVERIFY2(log.indexOf(QStringLiteral("paint:slotA1")) >= 0, qPrintable(log.join(u' ')));
        QVERIFY(log.indexOf(QStringLiteral("paint:slotA1")) < log.indexOf(QStringLiteral("beep")));
    }

    // A label dropped where nothing is judged is never left marked, and the next drop is
    // judged on the label dragged, not on one marked earlier: drop a0 on the panel, place a1,
    // then drag a0 onto a1's slot: refused, a1's slot keeps its text, the game not complete.
    void staleDragIsNeverJudged()
    {
        Chart c;
        DragDriver driver(c.game.layer());
        driver.drag(c.a0, c.panel);
        QVERIFY(c.inOwnColours(c.a0, 0xFFFFFF, 0x000080));
        driver.drag(c.a1, c.slotA1);
        QVERIFY(c.a1->isHidden());
        driver.drag(c.a0, c.slotA1);
        QCOMPARE(c.errors, 1);
        QCOMPARE(c.slotA1->text(), QStringLiteral("a1"));
        QVERIFY(c.slotA0->text().isEmpty());
        QVERIFY(!c.a0->isHidden());
        QVERIFY(c.inOwnColours(c.a0, 0xFFFFFF, 0x000080));
    }

    // A restart shows every label again in its own colours.
    void resetLabels()
    {
        Chart c;
        DragDriver driver(c.game.layer());
        driver.drag(c.a0, c.slotA0);
        driver.drag(c.b0, c.slotB0);
        QVERIFY(c.a0->isHidden() && c.b0->isHidden());
        c.game.resetLabels();
        QVERIFY(!c.a0->isHidden() && !c.a1->isHidden() && !c.b0->isHidden());
        QVERIFY(c.inOwnColours(c.a0, 0xFFFFFF, 0x000080));
        QVERIFY(c.inOwnColours(c.b0, 0xFF0000, 0x80FFFF));
    }
};

QTEST_MAIN(TestDrag)
#include "test_drag.moc"
