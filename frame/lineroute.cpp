#include "lineroute.h"

#include <QLineF>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace orvik {

namespace {

constexpr double Tolerance = 0.5; // how far inside an edge a point must be to be inside

QPointF centroid(const QPolygonF& polygon)
{
    QPointF sum;
    for (const QPointF& p : polygon)
        sum += p;
    return polygon.isEmpty() ? sum : sum / polygon.size();
}

bool strictlyInside(QPointF p, const QPolygonF& obstacle) { return crosses(p, p, obstacle); }

} // namespace

bool crosses(QPointF a, QPointF b, const QPolygonF& obstacle)
{
    if (obstacle.size() < 3)
        return false;
    // The part of the segment a + t (b - a) inside every edge's half-plane, shrunk by the
    // tolerance: the segment enters the polygon when that part is not empty.
    const QPointF middle = centroid(obstacle);
    const QPointF d = b - a;
    double tMin = 0, tMax = 1;
    for (qsizetype k = 0; k < obstacle.size(); ++k) {
        const QPointF v = obstacle[k], w = obstacle[(k + 1) % obstacle.size()];
        QPointF n(w.y() - v.y(), v.x() - w.x());
        const double length = std::hypot(n.x(), n.y());
        if (length == 0)
            continue;
        n /= length;
        if (QPointF::dotProduct(n, middle - v) > 0)
            n = -n; // outwards
        const double from = QPointF::dotProduct(n, a - v) + Tolerance;
        const double along = QPointF::dotProduct(n, d);
        if (std::abs(along) < 1e-12) {
            if (from >= 0)
                return false;
        } else if (along > 0)
            tMax = std::min(tMax, -from / along);
        else
            tMin = std::max(tMin, -from / along);
        if (tMin > tMax)
            return false;
    }
    return tMin <= tMax;
}

QList<QPoint> routeAround(QPoint from, QPoint to, const QList<QPolygonF>& obstacles, double bendCost)
{
    auto clear = [&](QPointF a, QPointF b) {
        for (const QPolygonF& o : obstacles)
            if (crosses(a, b, o))
                return false;
        return true;
    };
    if (clear(from, to))
        return {};

    // The places a bend can be: the obstacles' corners that lie in no obstacle.
    std::vector<QPointF> nodes { QPointF(from), QPointF(to) };
    for (const QPolygonF& o : obstacles)
        for (const QPointF& corner : o) {
            bool free = true;
            for (const QPolygonF& other : obstacles)
                free = free && !strictlyInside(corner, other);
            if (free)
                nodes.push_back(corner);
        }

    // The shortest way from node 0 to node 1, each segment weighing its length and a bend.
    const size_t n = nodes.size();
    std::vector<double> cost(n, std::numeric_limits<double>::infinity());
    std::vector<int> previous(n, -1);
    std::vector<bool> done(n, false);
    cost[0] = 0;
    for (;;) {
        int u = -1;
        for (size_t i = 0; i < n; ++i)
            if (!done[i] && (u < 0 || cost[i] < cost[u]))
                u = int(i);
        if (u < 0 || std::isinf(cost[u]) || u == 1)
            break;
        done[u] = true;
        for (size_t v = 0; v < n; ++v) {
            if (done[v])
                continue;
            const double c = cost[u] + QLineF(nodes[u], nodes[v]).length() + (v == 1 ? 0 : bendCost);
            if (c < cost[v] && clear(nodes[u], nodes[v])) {
                cost[v] = c;
                previous[v] = u;
            }
        }
    }
    QList<QPoint> bends;
    if (previous[1] < 0)
        return bends;
    for (int v = previous[1]; v > 0; v = previous[v])
        bends.prepend(nodes[v].toPoint());
    return bends;
}

QPolygonF roundObstacle(QPointF centre, double radius, int sides)
{
    // The corners stand far enough out that the middle of each side touches the circle.
    const double out = radius / std::cos(std::numbers::pi / sides);
    QPolygonF polygon;
    for (int k = 0; k < sides; ++k) {
        const double angle = 2 * std::numbers::pi * (k + 0.5) / sides;
        polygon << centre + QPointF(out * std::cos(angle), out * std::sin(angle));
    }
    return polygon;
}

} // namespace orvik
