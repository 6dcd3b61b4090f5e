// The way a line takes around obstacles: straight when nothing is in the way, around the
// obstacles' corners otherwise, never through one; and a line control that bends where its
// router says.
#include "application.h"
#include "linecontrol.h"
#include "lineroute.h"

#include <QtTest>

using namespace orvik;

namespace {

QPolygonF boite(double left, double top, double right, double bottom)
{
    return QPolygonF({ QPointF(left, top), QPointF(right, top), QPointF(right, bottom), QPointF(left, bottom) });
}

/// Whether no point of the way is inside a box (more than a unit from its edge).
bool libre(const QList<QPoint>& chemin, const QList<QPolygonF>& obstacles)
{
    for (int k = 0; k + 1 < chemin.size(); ++k)
        for (const QPolygonF& o : obstacles)
            for (double t = 0; t <= 1; t += 0.01)
                if (o.boundingRect().adjusted(1, 1, -1, -1).contains(QLineF(chemin[k], chemin[k + 1]).pointAt(t)))
                    return false;
    return true;
}

} // namespace

class TestLineRoute : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void crossing_data()
    {
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<bool>("crosses");
        QTest::newRow("through the middle") << QPointF(0, 50) << QPointF(200, 50) << true;
        QTest::newRow("ends inside") << QPointF(0, 50) << QPointF(50, 50) << true;
        QTest::newRow("beside it") << QPointF(0, 120) << QPointF(200, 120) << false;
        QTest::newRow("along its top edge") << QPointF(0, 20) << QPointF(200, 20) << false;
        QTest::newRow("ends on its left edge") << QPointF(0, 50) << QPointF(20, 50) << false;
        QTest::newRow("touches a corner") << QPointF(0, 40) << QPointF(40, 0) << false;
        QTest::newRow("cuts a corner") << QPointF(0, 60) << QPointF(60, 0) << true;
    }
    void crossing()
    {
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        const QPolygonF carre = boite(20, 20, 80, 80);
        QTEST(crosses(a, b, carre), "crosses");
        QTEST(crosses(b, a, carre), "crosses");
    }

    void routes()
    {
        const QList<QPolygonF> mur { boite(40, 0, 60, 80) };
        // Nothing in the way: straight.
        QCOMPARE(routeAround({ 0, 90 }, { 100, 90 }, mur, 10), QList<QPoint>());
        // A wall in the way: around its nearer end, over its corners.
        const QList<QPoint> bends = routeAround({ 0, 50 }, { 100, 50 }, mur, 10);
        QCOMPARE(bends, (QList<QPoint> { { 40, 80 }, { 60, 80 } }));
        QVERIFY(libre(QList<QPoint> { { 0, 50 } } + bends + QList<QPoint> { { 100, 50 } }, mur));
        // Two walls: between them, not across either.
        const QList<QPolygonF> murs { boite(40, 0, 60, 80), boite(70, 20, 90, 200) };
        const QList<QPoint> zigzag = routeAround({ 0, 50 }, { 100, 50 }, murs, 10);
        QVERIFY(!zigzag.isEmpty());
        QVERIFY(libre(QList<QPoint> { { 0, 50 } } + zigzag + QList<QPoint> { { 100, 50 } }, murs));
        // The end shut in by walls that overlap: no way, no bends.
        const QList<QPolygonF> enferme { boite(80, 0, 120, 42), boite(80, 58, 120, 100), boite(78, 30, 86, 70),
            boite(114, 30, 122, 70) };
        QCOMPARE(routeAround({ 0, 50 }, { 100, 50 }, enferme, 10), QList<QPoint>());
    }

    void bentLine()
    {
        QWidget parent;
        parent.resize(400, 400);
        LineControl ligne(0x0000FF, 3, &parent);
        ligne.setEnds(0, 0, 1500, 0);
        QCOMPARE(ligne.points(), (QList<QPoint> { { 0, 0 }, { 1500, 0 } }));
        ligne.setRouter([](QPoint, QPoint to) { return QList<QPoint> { QPoint(0, 3000), QPoint(to.x(), 3000) }; });
        QCOMPARE(ligne.points(), (QList<QPoint> { { 0, 0 }, { 0, 3000 }, { 1500, 3000 }, { 1500, 0 } }));
        // The widget covers the bends too, with the line's width.
        QCOMPARE(ligne.geometry(), QRect(QPoint(-2, -2), QPoint(102, 202)));
        ligne.setX2(3000);
        QCOMPARE(ligne.points().at(2), QPoint(3000, 3000));
    }
};

QTEST_MAIN(TestLineRoute)
#include "test_lineroute.moc"
