// The way a line takes between two points around what it must not cross: the shortest path
// that bends only at the corners of the obstacles (each a convex polygon), a bend counting as a
// little extra length so that the line keeps to few bends.
#pragma once

#include <QList>
#include <QPoint>
#include <QPolygonF>

namespace orvik {

/// The bends of the way from `from` to `to` (the two ends left out) that enters no obstacle;
/// it may run along an obstacle's edge. No bends where the straight line is clear, or where no
/// way is clear at all. `bendCost` is what each bend weighs, in the points' unit. Obstacles that
/// only touch leave a way between them: let them overlap to close it.
QList<QPoint> routeAround(QPoint from, QPoint to, const QList<QPolygonF>& obstacles, double bendCost);

/// Whether the segment from `a` to `b` enters the inside of the convex polygon `obstacle`
/// (running along its edge or touching a corner does not).
bool crosses(QPointF a, QPointF b, const QPolygonF& obstacle);

/// A convex polygon round a circle, `sides` corners, the circle inside it.
QPolygonF roundObstacle(QPointF centre, double radius, int sides = 16);

} // namespace orvik
