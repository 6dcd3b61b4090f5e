// Tests: how the texts of a screen sit in their labels: cut short ("…" at the end of a
// label's last line), against a label's border, off the label's middle.
#pragma once

#include <QStringList>

class QLabel;
class QWidget;

namespace orvik {

/// The objectNames of the labels of `screen`, shown now, whose text does not fit: their last
/// shown line ends with "…" although the text does not.
QStringList cutTexts(const QWidget* screen);

/// The objectNames of the bordered labels of `screen`, shown now, of which a shown line comes
/// closer than `gap` pixels to the label's left or right border (the line centred).
QStringList textsAgainstBorders(const QWidget* screen, int gap);

/// How far the text a label shows, as painted, stands off the label's middle: the largest
/// difference, in pixels, between the space left of a line's ink and the space right of it.
/// The label is painted on its own; its border and background are not ink.
int inkOffCentre(QLabel* label);

} // namespace orvik
