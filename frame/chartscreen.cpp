#include "chartscreen.h"

#include "dragexercise.h"
#include "dressing.h"
#include "units.h"
#include "widgets.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace orvik {

using namespace chart;

namespace {

/// "ERREUR" after a wrong-place refusal on an array that names the service.
const QString ErreurDeService = QStringLiteral("ERREUR de SERVICE");

QRect pixels(const Box& b)
{
    return twipsRect(b.left, b.top, b.width, b.height);
}

QString controlName(QStringView name, int index)
{
    return index < 0 ? name.toString() : QStringLiteral("%1(%2)").arg(name).arg(index);
}

QFont fontOf(const Font& f)
{
    return font(f.family.toString(), f.points, f.bold, f.italic);
}

/// Pixels kept between a bordered label's text and its left and right borders: a caption that
/// would touch them goes on two lines instead.
constexpr int BorderPadding = 3;

/// A label dressed with its look: filled or transparent, bordered or not, text centred.
TextLabel* dressed(QWidget* parent, const QString& name, const QRect& where, const Look& look, quint32 text,
    quint32 back)
{
    auto* label = new TextLabel(parent);
    label->setObjectName(name);
    label->setGeometry(where);
    label->setTextFormat(Qt::PlainText);
    if (back == NoBack) {
        styleLabel(label, bgr(text), fontOf(look.font), Qt::AlignCenter);
        label->setWordWrap(true);
        if (look.border)
            label->setFrameShape(QFrame::Box);
    } else {
        dressLabel(label, fontOf(look.font), text, back, look.border, Qt::AlignCenter);
    }
    if (look.border)
        label->setSidePadding(BorderPadding);
    return label;
}

/// The point where the segment from the middle of `box` towards `towards` leaves the box.
QPointF edgeTowards(const QRectF& box, QPointF from, QPointF towards)
{
    const QPointF d = towards - from;
    double t = 1.0;
    if (!qFuzzyIsNull(d.x()))
        t = std::min(t, (box.width() / 2) / std::abs(d.x()));
    if (!qFuzzyIsNull(d.y()))
        t = std::min(t, (box.height() / 2) / std::abs(d.y()));
    return from + d * t;
}

/// The chart's panel: its texture, then the ovals and the lines of the drawing, under the labels.
class Drawing : public TexturedPanel {
public:
    struct Line {
        QRect from;
        QRect to;
        LineStyle style;
        int shift; // pixels
    };
    struct Oval {
        QRect box;
        QColor fill;
    };

    Drawing(const Panel& panel, QColor lineColour, int lineWidth, QColor ovalBorder, QWidget* parent)
        : TexturedPanel(bgr(panel.back), panel.texture.toString(), parent)
        , m_lineColour(lineColour)
        , m_lineWidth(lineWidth)
        , m_ovalBorder(ovalBorder)
    {
    }

    QList<Line> lines;
    QList<Oval> ovals;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        TexturedPanel::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const Oval& o : std::as_const(ovals)) {
            painter.setPen(QPen(m_ovalBorder, 2));
            painter.setBrush(o.fill);
            painter.drawEllipse(o.box.adjusted(-px(240), -px(90), px(240), px(90)));
        }
        painter.setBrush(Qt::NoBrush);
        for (const Line& l : std::as_const(lines)) {
            if (l.style == LineStyle::Solid)
                drawJoin(painter, l);
            else
                drawArrow(painter, l);
        }
    }

private:
    /// Two boxes joined as an organisation chart joins them: straight across where they stand
    /// side by side, straight down where one stands over the other, else down, across and down.
    void drawJoin(QPainter& painter, const Line& l) const
    {
        painter.setPen(QPen(m_lineColour, m_lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        const QRect a = l.from, b = l.to;
        const int overlapTop = std::max(a.top(), b.top()), overlapBottom = std::min(a.bottom(), b.bottom());
        if (overlapTop <= overlapBottom) {
            const int y = (overlapTop + overlapBottom) / 2 + l.shift;
            const bool aLeft = a.center().x() < b.center().x();
            painter.drawLine(aLeft ? a.right() : a.left(), y, aLeft ? b.left() : b.right(), y);
            return;
        }
        const QRect upper = a.top() < b.top() ? a : b;
        const QRect lower = a.top() < b.top() ? b : a;
        const int overlapLeft = std::max(a.left(), b.left()), overlapRight = std::min(a.right(), b.right());
        if (overlapLeft <= overlapRight) {
            // Down the middle of the narrower box, which stands within the wider one.
            const QRect narrow = a.width() <= b.width() ? a : b;
            const int x = std::clamp(narrow.center().x(), overlapLeft, overlapRight) + l.shift;
            painter.drawLine(x, upper.bottom() + 1, x, lower.top());
            return;
        }
        const int y = (upper.bottom() + lower.top()) / 2 + l.shift;
        const QPoint points[] = { { upper.center().x(), upper.bottom() + 1 }, { upper.center().x(), y },
            { lower.center().x(), y }, { lower.center().x(), lower.top() } };
        painter.drawPolyline(points, 4);
    }

    /// A bridge from one box to another: dotted, from edge to edge, the arrow at the second.
    void drawArrow(QPainter& painter, const Line& l) const
    {
        const QPointF ca = QRectF(l.from).center(), cb = QRectF(l.to).center();
        QPointF d = cb - ca;
        const double length = std::hypot(d.x(), d.y());
        if (length < 1.0)
            return;
        const QPointF across(-d.y() / length * l.shift, d.x() / length * l.shift);
        const QPointF start = edgeTowards(QRectF(l.from), ca + across, cb + across);
        const QPointF end = edgeTowards(QRectF(l.to), cb + across, ca + across);
        painter.setPen(QPen(m_lineColour, m_lineWidth, Qt::DotLine, Qt::FlatCap));
        painter.drawLine(start, end);
        // The arrow's head, pointing at the second box.
        const QPointF unit = (end - start) / std::hypot((end - start).x(), (end - start).y());
        const QPointF normal(-unit.y(), unit.x());
        const double head = 4.0 + 2.0 * m_lineWidth;
        QPainterPath arrow;
        arrow.moveTo(end);
        arrow.lineTo(end - unit * head * 1.6 + normal * head * 0.7);
        arrow.lineTo(end - unit * head * 1.6 - normal * head * 0.7);
        arrow.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.fillPath(arrow, m_lineColour);
    }

    QColor m_lineColour;
    int m_lineWidth;
    QColor m_ovalBorder;
};

} // namespace

ChartScreen::ChartScreen(Platform& platform, const ChartData& data, QWidget* parent)
    : ExerciseScreen(platform, data.name.toString(), data.caption.toString(), data.width, data.height, parent)
    , m_data(data)
    , m_game(data)
    , m_background(bgr(data.back), data.texture.toString())
    , m_drag(new DragExercise(platform, this))
{
    PoolPanel = new TexturedPanel(bgr(data.pool.back), data.pool.texture.toString(), this);
    PoolPanel->setObjectName(data.pool.name.toString());
    PoolPanel->setGeometry(pixels(data.pool.place));
    auto* drawing = new Drawing(data.chart, bgr(data.lineColour), data.lineWidth, bgr(data.ovalBorder), this);
    ChartPanel = drawing;
    ChartPanel->setObjectName(data.chart.name.toString());
    ChartPanel->setGeometry(pixels(data.chart.place));

    // The pool, row by row in its order; each label is dressed in its own colours.
    for (size_t k = 0; k < data.jobs.size(); ++k) {
        const Job& j = data.jobs[k];
        const Family& f = data.families[size_t(j.family)];
        const Box cell = data.poolGrid.at(double(int(k) % data.perRow), double(int(k) / data.perRow));
        auto* label = dressed(PoolPanel, controlName(f.labels, j.index), pixels(cell), data.jobLook, j.text, j.back);
        label->setCentreOnVisibleText(data.centreOnVisibleText);
        label->setText(j.caption.toString());
        m_drag->addLabel(label, f.code.toString(), j.index, j.text, j.back);
        m_jobs << Placed { f.labels, j.index, label };
    }

    // The drawing: ovals and captions, the blank places, and the lines joining them.
    for (const Caption& c : data.captions) {
        const quint32 back = c.oval ? NoBack : c.look.back;
        QLabel* label = dressed(ChartPanel, controlName(c.name, c.index), pixels(c.place), c.look, c.look.text, back);
        label->setText(c.text.toString());
        if (c.oval)
            drawing->ovals << Drawing::Oval { label->geometry(), bgr(c.look.back) };
        m_captions << Placed { c.name, c.index, label };
    }
    for (const Slot& s : data.cases) {
        const Family& f = data.families[size_t(s.family)];
        auto* label = dressed(ChartPanel, controlName(f.places, s.index), pixels(s.place), data.slotLook, s.text, s.back);
        label->setCentreOnVisibleText(data.centreOnVisibleText);
        m_drag->addPlace(label, f.code.toString(), s.index);
        m_places << Placed { f.places, s.index, label };
    }
    for (const Link& l : data.links)
        drawing->lines << Drawing::Line { boxOf(l.from), boxOf(l.to), l.style, px(l.shift) };

    Instruction = message(data.instruction);
    EtiErreur = message(data.erreur);
    EtiErreur->hide();
    EtiErr2 = data.position.name.isEmpty() ? nullptr : message(data.position);
    if (EtiErr2)
        EtiErr2->hide();

    m_drag->onPlace = [this](const Drop& d) { DeposerSurCase(d); };
}

ChartScreen::~ChartScreen() = default;

DragLayer& ChartScreen::dragLayer()
{
    return m_drag->layer();
}

QWidget* ChartScreen::area(Area where) const
{
    switch (where) {
    case Area::Pool:
        return PoolPanel;
    case Area::Chart:
        return ChartPanel;
    case Area::Window:
        break;
    }
    return const_cast<ChartScreen*>(this);
}

QLabel* ChartScreen::message(const Message& m)
{
    QLabel* label = dressed(area(m.area), m.name.toString(), pixels(m.place), m.look, m.look.text, m.look.back);
    label->setText(m.text.toString());
    return label;
}

QLabel* ChartScreen::find(const QList<Placed>& list, QStringView name, int index)
{
    for (const Placed& p : list)
        if (p.array == name && p.index == index)
            return p.label;
    return nullptr;
}

QRect ChartScreen::boxOf(const End& end) const
{
    QLabel* label = find(m_places, end.name, end.index);
    if (!label)
        label = find(m_captions, end.name, end.index);
    Q_ASSERT_X(label, "ChartScreen", "a line's end names no place or caption of the chart");
    return label ? label->geometry() : QRect();
}

QLabel* ChartScreen::job(QStringView array, int index) const
{
    return find(m_jobs, array, index);
}

QLabel* ChartScreen::slot(QStringView array, int index) const
{
    return find(m_places, array, index);
}

QLabel* ChartScreen::caption(QStringView name, int index) const
{
    return find(m_captions, name, index);
}

void ChartScreen::DeposerSurCase(const Drop& drop)
{
    // The dragged label itself is judged: its family and index come with the drop.
    const int family = m_game.family(drop.source.group);
    const int placeFamily = m_game.family(drop.target.group);
    const Settings& array = m_data.families[size_t(placeFamily)].settings;
    switch (m_game.drop(family, drop.source.index, placeFamily, drop.target.index)) {
    case ChartGame::Outcome::Accepted: {
        auto* label = static_cast<QLabel*>(drop.source.widget);
        static_cast<QLabel*>(drop.target.widget)->setText(label->text());
        m_drag->accept(drop);
        break;
    }
    case ChartGame::Outcome::WrongPlace:
        if (array.serviceError)
            EtiErreur->setText(ErreurDeService);
        m_drag->refuse(drop, { EtiErreur }, WrongPlacePause);
        break;
    case ChartGame::Outcome::WrongPosition:
        m_drag->refuse(drop, { EtiErreur, EtiErr2 }, WrongPositionPause);
        break;
    }
    if (m_game.complete())
        AfficherScore(placeFamily);
}

void ChartScreen::restartChart()
{
    ignorerLaSourisUnInstant(); // every label back in the pool: a new round, in place
    m_drag->resetLabels();
    for (const Placed& p : std::as_const(m_places))
        p.label->setText(m_data.blankAfterRestart.toString());
    m_game.restart();
}

void ChartScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_background.paint(painter, rect());
}

} // namespace orvik
