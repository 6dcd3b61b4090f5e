// Tests: how the texts of a screen sit in their labels and lists: cut short ("…" at the end of a
// label's last line, a list's line cut at its edge), against a label's border, off the label's
// middle, over one another or cut off by the control that holds them.
#pragma once

#include <QStringList>

class QLabel;
class QListWidget;
class QWidget;

namespace orvik {

/// The objectNames of the labels of `screen`, shown now, whose text does not fit: their last
/// shown line ends with "…" although the text does not; and for each list shown now, its
/// objectName, ": " and the text of each of its lines that it does not show whole.
QStringList cutTexts(const QWidget* screen);

/// The lines of `list` that it does not show whole once scrolled to them: a line too wide for the
/// list (cut with "…"), or too tall for the place the list gives it.
QStringList cutListLines(const QListWidget* list);

/// Whether `list`, scrolled to its top, shows only part of a line at its bottom.
bool showsPartOfALine(const QListWidget* list);

/// What a pupil could not read of a list: its lines that cutListLines finds, then "half a line at
/// the bottom" when it shows part of a line.
QStringList unreadableLines(const QListWidget* list);

/// The texts of `screen`, shown now, that a pupil cannot read whole although no "…" says so:
/// "A over B" for two labels whose texts overlap, "A cut by B" for a label whose text runs past
/// the edge of the control B that holds it (a scrolled screen's view excepted).
QStringList hiddenTexts(const QWidget* screen);

/// The objectNames of the bordered labels of `screen`, shown now, of which a shown line comes
/// closer than `gap` pixels to the label's left or right border (the line centred).
QStringList textsAgainstBorders(const QWidget* screen, int gap);

/// How far the text a label shows, as painted, stands off the label's middle: the largest
/// difference, in pixels, between the space left of a line's ink and the space right of it.
/// The label is painted on its own; its border and background are not ink.
int inkOffCentre(QLabel* label);

} // namespace orvik
