#include "linecontrol.h"

#include "units.h"

#include <QPainter>

namespace orvik {

LineControl::LineControl(quint32 colour, int widthPx, QWidget* parent)
    : QWidget(parent)
    , m_colour(bgr(colour))
    , m_width(std::max(widthPx, 1))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    setEnds(0, 0, 0, 0);
}

void LineControl::setEnds(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    m_bends = m_router ? m_router({ x1, y1 }, { x2, y2 }) : QList<QPoint>();
    // The widget covers the line and its width, no more, so it hides nothing else.
    const int margin = (m_width + 1) / 2;
    QRect covered;
    for (const QPoint& p : points())
        covered = covered.united(QRect(QPoint(px(p.x()), px(p.y())), QSize(1, 1)));
    setGeometry(covered.adjusted(-margin, -margin, margin, margin));
    update();
}

void LineControl::setRouter(Router router)
{
    m_router = std::move(router);
    setEnds(m_x1, m_y1, m_x2, m_y2);
}

QList<QPoint> LineControl::points() const { return QList<QPoint> { { m_x1, m_y1 } } + m_bends + QList<QPoint> { { m_x2, m_y2 } }; }

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_width > 1);
    painter.setPen(QPen(m_colour, m_width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    const QPoint origin = geometry().topLeft();
    QPolygon line;
    for (const QPoint& p : points())
        line << QPoint(px(p.x()), px(p.y())) - origin;
    painter.drawPolyline(line);
}

} // namespace orvik
