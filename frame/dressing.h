// Dressing of the screens and their standard controls the way the screens describe them:
// BBGGRR colours, bordered labels, frames with a caption, lines, geometry in twips, and the
// fixed windows with a caption and a size given in twips.
#pragma once

#include "units.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace orvik {

class PictureLabel;
class TextLabel;

/// Text and background colours (BBGGRR) of a control; the background is filled.
void setColours(QWidget* w, quint32 text, quint32 back);
/// Text colour only; the control stays transparent.
void setTextColour(QWidget* w, const QColor& text);
inline void setTextColour(QWidget* w, quint32 text) { setTextColour(w, bgr(text)); }
/// Background colour only (BBGGRR), filled; the text colours are left as they are.
void setBackColour(QWidget* w, quint32 back);

/// Text and background colours (BBGGRR) of a list's items area.
void setListColours(QListWidget* list, quint32 text, quint32 back);
/// Lets a list show each of its lines whole within its width: a line too long for it goes on
/// at word boundaries below, instead of being cut with "…" or running past its right edge. Call
/// it once the list holds its lines, and again whenever they change.
void wrapListLines(QListWidget* list);
/// Makes a list, whose lines are one line high each, as tall as a whole number of its lines (its
/// bottom comes up), so that no line shows only half at the bottom. Call it once its font and
/// colours are set.
void fitListToWholeLines(QListWidget* list);

// Labels that show a text are TextLabel (widgets.h), ClickLabel when they answer a click, so
// that no text, from the database or not, is cut at the label's edges.

/// A transparent label with the given text colour, font and alignment.
void styleLabel(QLabel* label, const QColor& colour, const QFont& font, Qt::Alignment alignment = Qt::AlignLeft);
/// A filled, word-wrapped label with the given font, colours and alignment; bordered when asked.
void dressLabel(QLabel* label, const QFont& font, quint32 text, quint32 back, bool bordered, Qt::Alignment alignment);

/// A frame with a caption on its border, filled with back, the caption in captionColour.
QGroupBox* captionedFrame(
    const QString& caption, quint32 back, quint32 captionColour, const QFont& font, QWidget* parent);
/// A plain frame filled with back, without border.
QFrame* filledFrame(quint32 back, QWidget* parent);
/// A frame filled with back and ringed with a one-pixel box, named and placed in twips.
QFrame* boxedFrame(QWidget* parent, const QString& name, quint32 back, int left, int top, int width, int height);
/// A line of one pixel in the given colour (its geometry gives its length).
QFrame* lineFrame(quint32 colour, QWidget* parent);
/// Gives a control its objectName and its geometry in twips.
void place(QWidget* w, const QString& name, int left, int top, int width, int height);

/// A label placed in twips, showing `text` as plain text (nothing read as markup), wrapped at word
/// boundaries (a TextLabel: a longer word is broken inside it, a text too long ends with "…");
/// its font and colours are left to the caller.
TextLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height);
/// Bold Arial at a size in points, the font of most titles and feedback labels of the exercises.
QFont arialBold(double points, bool italic = false);
/// A push button placed in twips, in MS Sans Serif 8.25 bold, with the standard look whatever the
/// colours of the panel it sits on; Enter does not press it unless it is made the default button.
QPushButton* makeButton(
    QWidget* parent, const QString& name, const QString& caption, int left, int top, int width, int height);
/// A picture placed in twips; a clickable one shows the suite's hand pointer.
PictureLabel* placePicture(QWidget* parent, const QString& name, const QString& picture, int left, int top, int width,
    int height, bool clickable = false);

/// The kinds of fixed windows the screens use. All have a caption and a close box, no
/// minimise or maximise box, and cannot be resized.
enum class Border {
    FixedSingle, // a main window, with its system menu
    FixedDialog, // a dialog
    ToolWindow, // small caption, no icon, not in the task bar
};

/// Where a fixed window opens (see centreOnScreen and centreOver in screens.h).
enum class Placement {
    CentredOnScreen, // in the middle of the screen
    CentredOverOwner, // in the middle of the window that owns it (its parent), or of the screen without one
};

/// The client area of a window whose outer size (caption and border included) is given in twips.
QSize clientSize(int widthTwips, int heightTwips, Border border);

/// Gives a top-level screen its border kind, its caption and its fixed client size, places it,
/// and keeps the rest of the double-click that opened it from acting on it (GardeSouris).
void setUpWindow(QWidget* window, const QString& caption, QSize client, Border border,
    Placement placement = Placement::CentredOnScreen);
/// The same for a window whose outer size (caption and border included) is given in twips.
inline void setUpWindow(QWidget* window, const QString& caption, int widthTwips, int heightTwips, Border border)
{
    setUpWindow(window, caption, clientSize(widthTwips, heightTwips, border), border);
}

} // namespace orvik
