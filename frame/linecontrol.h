// A line control whose end points are set at run time: the answer line drawn to a clicked
// place, a gauge bar whose top moves, a score line that grows.
//
// How a screen uses it (ends in twips in the parent's frame, width in pixels):
//     Ligne3 = new LineControl(0x0000FF, 3, Picture1);   // red, 3 pixels wide, hidden
//     Ligne3->setEnds(0, 2160, label->x() * 15, ...);
//     Ligne3->show();
//     ... Ligne1->setX2(Ligne1->x2() + 440);             // only one end moves
// The line lets every click and drop through to what lies under it. A line given a router
// bends where the router says, to go around what it must not cross:
//     Ligne2->setRouter([this](QPoint from, QPoint to) { return routeAround(from, to, ...); });
#pragma once

#include <QList>
#include <QWidget>

#include <functional>

namespace orvik {

class LineControl : public QWidget {
    Q_OBJECT
public:
    /// A hidden line in the colour given as BBGGRR and `widthPx` pixels wide.
    LineControl(quint32 colour, int widthPx, QWidget* parent);

    /// Both ends, in twips in the parent's frame.
    void setEnds(int x1, int y1, int x2, int y2);
    void setX1(int x1) { setEnds(x1, m_y1, m_x2, m_y2); }
    void setY1(int y1) { setEnds(m_x1, y1, m_x2, m_y2); }
    void setX2(int x2) { setEnds(m_x1, m_y1, x2, m_y2); }
    void setY2(int y2) { setEnds(m_x1, m_y1, m_x2, y2); }

    /// Finds the bends between the two ends (twips in, twips out) each time an end moves;
    /// without one, the line is straight.
    using Router = std::function<QList<QPoint>(QPoint from, QPoint to)>;
    void setRouter(Router router);
    /// The points the line goes through, from its first end to its second, in twips.
    QList<QPoint> points() const;

    int x1() const { return m_x1; }
    int y1() const { return m_y1; }
    int x2() const { return m_x2; }
    int y2() const { return m_y2; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
    int m_width;
    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    Router m_router;
    QList<QPoint> m_bends;
};

} // namespace orvik
