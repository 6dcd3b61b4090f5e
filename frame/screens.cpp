#include "screens.h"

#include "nativewindow.h"
#include "platform.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace orvik {

bool unload(QWidget* screen)
{
    if (!screen)
        return true;
    if (!screen->close())
        return false;
    // deleteLater: the screen's own handler may still be on the stack (it may be
    // showing the next screen modally); the deletion waits until it has returned.
    screen->deleteLater();
    return true;
}

int showChained(Platform& platform, QDialog* screen)
{
    QPointer<QDialog> guard(screen);
    const int result = platform.showModal(screen);
    if (guard && !guard->isVisible())
        guard->deleteLater();
    return result;
}

namespace {

QRect availableArea(const QWidget* window)
{
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

/// The frames the window manager was seen to put around the program's windows, by kind of
/// window: the best guess for a window whose frame the manager cannot tell in advance.
QHash<int, QMargins>& seenFrames()
{
    static QHash<int, QMargins> frames;
    return frames;
}

int kindOf(const QWidget* window)
{
    return int(window->windowFlags() & Qt::WindowType_Mask);
}

/// Gives the keyboard to the window the pupil is left with: the modal screen still open, or
/// else a window still shown; when no window has it already.
void activateWindowBeneath()
{
    if (QApplication::activeWindow())
        return;
    QWidget* beneath = QApplication::activeModalWidget();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!beneath && w->isVisible() && !(w->windowFlags() & Qt::FramelessWindowHint))
            beneath = w;
    if (beneath)
        beneath->activateWindow();
}

/// Whether a window of this client size, framed so, is usable whole in the area: its client area
/// and its title bar fit (a border of a pixel or two may go past the screen's edge).
bool fitsIn(QSize client, const QMargins& frame, const QRect& area)
{
    return client.width() <= area.width() && client.height() + frame.top() <= area.height();
}

/// Puts the controls of a fixed window that does not fit in the area into a scroll area the size
/// of the room left, so that every control, the close box and the stop picture stay in reach.
/// The controls keep their places (in the scrolled content), their order and their tab order.
void scrollWithinArea(QWidget* window, const QMargins& frame, const QRect& area)
{
    const QSize full = window->size();
    QList<QWidget*> focusOrder;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        focusOrder << w;

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("orvik_contenu"));
    content->setFixedSize(full);
    content->setAutoFillBackground(window->autoFillBackground());
    content->setBackgroundRole(window->backgroundRole());
    // Moving a control re-polishes it and its children under the style sheets of their frames,
    // which puts back the palettes they had when first polished: the colours a screen gave them
    // since (an empty slot's looks, say) are kept here and given back after the move.
    QList<std::pair<QPointer<QWidget>, QPalette>> colours;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->isWindow() && w->testAttribute(Qt::WA_SetPalette))
            colours.append({ w, w->palette() });
    const QObjectList children = window->children(); // a copy: each move takes a child out of it
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow())
            continue; // a screen it opens stays a window of its own
        const bool shown = !control->isHidden();
        const QRect where = control->geometry();
        control->setParent(content);
        control->setGeometry(where);
        if (shown)
            control->show();
    }
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder[i - 1], focusOrder[i]);

    auto* scroller = new QScrollArea(window);
    scroller->setObjectName(QStringLiteral("orvik_defilement"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(content);
    const QSize room = area.size().shrunkBy(frame);
    window->setFixedSize(full.boundedTo(room));
    scroller->setGeometry(window->rect());
    scroller->show();
    for (const auto& [w, palette] : colours)
        if (w)
            w->setPalette(palette);
}

/// Keeps a window centred until its first showing is over: places it as it is shown, with
/// the frame the window manager will give it; where that frame had to be guessed, places it
/// again at its first paint if the frame turned out otherwise.
class Centring : public QObject {
public:
    Centring(QWidget* window, const QWidget* opener)
        : QObject(window)
        , m_window(window)
        , m_opener(opener)
    {
        setObjectName(QStringLiteral("orvik_centring"));
        window->installEventFilter(this);
    }

    /// Places the window for the frame it has or is expected to have.
    void place(const QMargins& frame)
    {
        const QRect area = availableArea(m_window);
        const QRect over = m_opener && m_opener->isVisible() ? m_opener->frameGeometry() : area;
        QRect outer = centredFrame(m_window->size().grownBy(frame), over, area);
        // A window whose inside is as wide as the screen: its side borders go past the edges, its
        // inside and the close box of its title bar stay on the screen.
        if (outer.width() > area.width() && m_window->width() <= area.width())
            outer.moveLeft(area.left() - frame.left());
        // Placed by its inside, not its frame: a window manager keeps the inside where it is
        // asked to be and builds the frame around it, so only the frame's size matters here.
        m_window->setGeometry(outer.marginsRemoved(frame));
    }

    /// The frame the window has, or will have once it is shown; `sure` tells whether the
    /// window system said so or it is a guess from the program's other windows.
    QMargins expectedFrame(bool* sure) const
    {
        *sure = true;
        if (m_window->windowFlags() & Qt::FramelessWindowHint)
            return {};
        if (const QWindow* handle = m_window->windowHandle(); handle && !handle->frameMargins().isNull())
            return handle->frameMargins();
        if (const std::optional<QMargins> asked = frameMarginsBeforeShowing(m_window))
            return *asked;
        *sure = false;
        return seenFrames().value(kindOf(m_window));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            if (m_state == State::NotShown) {
                bool sure = false;
                m_expected = expectedFrame(&sure);
                const QRect area = availableArea(m_window);
                const bool fixed = m_window->minimumSize() == m_window->maximumSize();
                if (fixed && !fitsIn(m_window->size(), m_expected, area))
                    scrollWithinArea(m_window, m_expected, area);
                place(m_expected);
                m_state = sure ? State::Shown : State::Guessed;
            }
            // With no window manager nothing gives the keyboard to a window that appears, nor
            // back to the one beneath when it goes.
            if (!windowManagerRunning())
                m_window->activateWindow();
        } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
            if (!windowManagerRunning())
                QTimer::singleShot(0, qApp, &activateWindowBeneath);
        } else if (event->type() == QEvent::Paint && m_state == State::Guessed) {
            // Painted, hence framed: the frame is known now.
            m_state = State::Shown;
            const QMargins frame = frameOf(m_window);
            if (frame.isNull() && windowManagerRunning())
                return false; // not told yet: leave the window where the guess put it
            if (!frame.isNull())
                seenFrames().insert(kindOf(m_window), frame);
            if (frame != m_expected)
                place(frame);
        }
        return false;
    }

private:
    static QMargins frameOf(const QWidget* window)
    {
        const QRect outer = window->frameGeometry(), inner = window->geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom());
    }

    enum class State { NotShown, Guessed, Shown };
    QWidget* m_window;
    QPointer<const QWidget> m_opener; // null when centred on the screen, or once the opener is gone
    State m_state = State::NotShown;
    QMargins m_expected;
};

void centre(QWidget* window, const QWidget* opener)
{
    delete window->findChild<Centring*>(QStringLiteral("orvik_centring"), Qt::FindDirectChildrenOnly);
    auto* centring = new Centring(window, opener);
    // A first place now, for the frame expected so far; the showing places it for good.
    centring->place(seenFrames().value(kindOf(window)));
}

} // namespace

QRect centredFrame(QSize frameSize, const QRect& over, const QRect& screen)
{
    QRect frame(QPoint(over.left() + (over.width() - frameSize.width()) / 2,
                    over.top() + (over.height() - frameSize.height()) / 2),
        frameSize);
    if (frame.right() > screen.right())
        frame.moveRight(screen.right());
    if (frame.bottom() > screen.bottom())
        frame.moveBottom(screen.bottom());
    if (frame.left() < screen.left())
        frame.moveLeft(screen.left());
    if (frame.top() < screen.top())
        frame.moveTop(screen.top());
    return frame;
}

void centreOnScreen(QWidget* window)
{
    centre(window, nullptr);
}

void centreOver(QWidget* window, const QWidget* opener)
{
    centre(window, opener);
}

} // namespace orvik
