#include "draglayer.h"

#include "nativewindow.h"
#include "pictures.h"
#include "pointers.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

namespace orvik {

namespace {

// Only our own drags are taken: a drag from another program carries no such data.
const QString MimeType = QStringLiteral("application/x-orvik-drag");

// The drag icon's tip is its middle, as a drag icon's is.
constexpr QPoint IconHotSpot(16, 16);

} // namespace

DragLayer::DragLayer(QObject* parent)
    : QObject(parent)
    , m_icon(picture(QStringLiteral("frame/glisser")))
    , m_hotSpot(IconHotSpot)
    , m_pointer(handPointer())
{
}

DragLayer::~DragLayer() = default;

void DragLayer::addSource(QWidget* widget, const QString& group, int index)
{
    m_sources.insert(widget, { widget, group, index, {} });
    widget->setCursor(m_pointer);
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, &DragLayer::forget, Qt::UniqueConnection);
}

void DragLayer::addTarget(QWidget* widget, const QString& group, int index)
{
    m_targets.insert(widget, { widget, group, index });
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, &DragLayer::forget, Qt::UniqueConnection);
}

void DragLayer::setDragIcon(const QPixmap& icon, QPoint hotSpot)
{
    m_icon = icon;
    m_hotSpot = hotSpot;
}

void DragLayer::setSourcePointer(const QCursor& pointer)
{
    m_pointer = pointer;
    for (const DragSource& s : std::as_const(m_sources))
        s.widget->setCursor(m_pointer);
}

void DragLayer::forget(QObject* widget)
{
    // Only the address is used: the widget is being destroyed.
    m_sources.remove(static_cast<QWidget*>(widget));
    m_targets.remove(static_cast<QWidget*>(widget));
}

void DragLayer::drag(QWidget* widget, QPoint grab)
{
    if (m_dragging || !m_sources.contains(widget))
        return;
    DragSource source = m_sources.value(widget);
    source.grab = grab;
    m_dragging = true;
    if (onStart)
        onStart(source);
    const Landing landing = m_runner ? m_runner(source) : runToolkitDrag(source);
    m_dragging = false;
    redrawUnderDragIcon();

    // The drag is over: only now does the screen judge the drop.
    Drop drop { source, {}, {} };
    if (landing.target && m_targets.contains(landing.target)) {
        drop.target = m_targets.value(landing.target);
        drop.position = landing.position;
    }
    if (onDrop)
        onDrop(drop);
}

namespace {

/// Paints `area` (in the frame of `w`) of `w` and of every control shown there, each at once: a
/// widget's own repaint leaves the opaque controls on it as the screen shows them.
void repaintUnder(QWidget* w, const QRect& area)
{
    w->repaint(area);
    for (QObject* child : w->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow() || !control->isVisible())
            continue;
        const QRect inControl = area.translated(-control->pos()) & control->rect();
        if (!inControl.isEmpty())
            repaintUnder(control, inControl);
    }
}

} // namespace

void DragLayer::redrawUnderDragIcon() const
{
    // The drag icon's window went with the drag, but what it covered is drawn again only when the
    // program next handles its events, which the pause of a refused drop holds off for seconds:
    // the icon would stay painted over the place meanwhile. That place is painted again now, in
    // every window under it, without handling any event (input waits, for the pause to throw away).
    // The icon may lag one move behind the pointer: the area taken is three icons wide and high.
    const QSize icon = m_icon.isNull() ? QSize(32, 32) : m_icon.deviceIndependentSize().toSize();
    const QRect area(QCursor::pos() - m_hotSpot - QPoint(icon.width(), icon.height()), icon * 3);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        const QRect under = QRect(window->mapFromGlobal(area.topLeft()), area.size()) & window->rect();
        if (!under.isEmpty())
            repaintUnder(window, under);
    }
    flushWindowSystem();
}

Landing DragLayer::runToolkitDrag(const DragSource& source)
{
    m_landing = {};
    auto* drag = new QDrag(source.widget);
    auto* data = new QMimeData;
    data->setData(MimeType, QByteArray());
    drag->setMimeData(data);
    drag->setPixmap(m_icon);
    drag->setHotSpot(m_hotSpot);
    // The drag icon is the pointer for the whole drag: no arrow beside it, no "forbidden" sign.
    QPixmap none(1, 1);
    none.fill(Qt::transparent);
    drag->setDragCursor(none, Qt::MoveAction);
    drag->setDragCursor(none, Qt::IgnoreAction);
    drag->exec(Qt::MoveAction);
    return m_landing;
}

Landing DragLayer::landingAt(QWidget* window, QPoint pos) const
{
    // The toolkit gives a drop to the control under the pointer, or to the first of its
    // parents that takes drops.
    QWidget* w = window->childAt(pos);
    if (!w)
        w = window;
    while (w && !(w->acceptDrops() && w->isEnabled()) && w != window)
        w = w->parentWidget();
    if (!w || !m_targets.contains(w) || !w->isEnabled())
        return {};
    return { w, w->mapFrom(window, pos) };
}

bool DragLayer::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_sources.contains(widget) && widget->isEnabled()) {
            drag(widget, static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (m_targets.contains(widget) && widget->isEnabled()) {
            auto* move = static_cast<QDragMoveEvent*>(event);
            if (m_dragging && move->mimeData()->hasFormat(MimeType)) {
                move->acceptProposedAction();
                return true;
            }
        }
        break;
    case QEvent::Drop:
        if (m_targets.contains(widget) && widget->isEnabled()) {
            auto* drop = static_cast<QDropEvent*>(event);
            if (m_dragging && drop->mimeData()->hasFormat(MimeType)) {
                m_landing = { widget, drop->position().toPoint() };
                drop->acceptProposedAction();
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvik
