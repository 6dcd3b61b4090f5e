// The little the frame asks of the window system itself, where Qt has no word for it. Each
// answers "don't know" (or does nothing) on a window system it does not know.
#pragma once

#include <QMargins>
#include <QRgb>
#include <QSize>
#include <QString>
#include <atomic>
#include <optional>
#include <thread>

class QWidget;

namespace orvik {

/// The frame the window manager will put around a window that is not yet shown (title bar and
/// borders), asked of it before the window appears; nothing when no window manager answers.
/// With no window manager running, a window has no frame: zero margins.
std::optional<QMargins> frameMarginsBeforeShowing(QWidget* window);

/// Whether a window manager looks after the windows (it places them, frames them and gives
/// the keyboard to the one shown); true where the frame cannot tell.
bool windowManagerRunning();

/// Gives a window an empty caption in the window system, where Qt would show the program's
/// name in place of an empty one.
void clearCaption(QWidget* window);

/// Whether the window system can draw windows' backgrounds by itself (WindowSystemBackground).
bool windowSystemDrawsBackgrounds();

/// A window's background drawn by the window system itself, from the moment it is set and
/// whenever a part of the window is uncovered: `colour` over the whole window, and an opaque
/// picture (pictures.h) from its top left corner at its own size. The pixels go to the window
/// system a band at a time, from a thread and over a connection of their own, so that the program
/// goes on meanwhile; afterwards the program holds none of them. The window must then paint
/// nothing (Qt::WA_PaintOnScreen with no paint engine). Where the window system cannot (not X11,
/// a window of another depth than 24 bits, no room left in the server), nothing is set.
class WindowSystemBackground {
public:
    /// Starts sending the background of `window`, which must exist in the window system.
    WindowSystemBackground(QWidget* window, QRgb colour, const QString& picture, QSize pictureSize);
    ~WindowSystemBackground();
    WindowSystemBackground(const WindowSystemBackground&) = delete;
    WindowSystemBackground& operator=(const WindowSystemBackground&) = delete;

    /// Waits until the window system holds the background: true once it does, false where it
    /// could not be set (then the window must paint it).
    bool wait();

private:
    std::thread m_sending;
    std::atomic<bool> m_set { false };
};

} // namespace orvik
