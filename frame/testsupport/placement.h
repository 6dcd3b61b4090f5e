// Checks of where a program's windows open, for the placement tests that run on screens of
// several sizes (offscreen, see orvik_add_test's SCREENS).
#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace orvik::testing {

/// Shows the window as a program shows it the first time (not modally, so that nothing waits)
/// and says what is wrong with where it opened, or nothing: its frame (title bar and borders
/// included) must be in the middle of `over` to the pixel and inside the screen's free area;
/// a window larger than that area must keep its title bar and the left edge of its inside on
/// the screen. The window is
/// hidden again afterwards.
QString centringError(QWidget* window, const QRect& over);
/// The same, in the middle of the screen's free area.
QString centringError(QWidget* window);

/// Shows the window as a program shows it the first time and says which of its controls a pupil
/// could not reach, or nothing: its close box (the right end of its title bar) must be on the
/// screen's free area (its middle at least: a border past the edge does not hide it), and so must every control that takes the mouse (buttons, lists, text
/// boxes, clickable pictures and labels), whole, shown now or later, at once or once its screen
/// is scrolled to it. The window is hidden again afterwards.
QString unreachableControls(QWidget* window);

/// The screen timers of a window (its QTimer children) whose interval is given by a screen:
/// each must be a precise timer. Says which is not, or nothing.
QString coarseTimers(const QWidget* window);

/// Shows the window as a program shows it the first time and says which of its texts a pupil
/// could not read whole: cut with "…" (cutTexts), over one another or cut off by what holds them
/// (hiddenTexts), half a line at the bottom of a list (showsPartOfALine); or nothing. The window
/// is hidden again afterwards.
QString unreadableTexts(QWidget* window);

/// All that a program's screen must hold when it opens in the middle of the screen: centred
/// (centringError), every control in reach (unreachableControls), precise timers (coarseTimers),
/// every text readable whole (unreadableTexts).
/// Says what fails, prefixed with the window's name, or nothing.
QString openingFaults(QWidget* window);
/// The same for a window that opens in the middle of `over` (the window that opens it).
QString openingFaults(QWidget* window, const QRect& over);

} // namespace orvik::testing
