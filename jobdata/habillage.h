// Small helpers that dress the standard controls the way the screens describe them:
// BBGGRR colours, single borders, frames with a caption, lines.
#pragma once

#include <QFont>
#include <QString>

class QFrame;
class QGroupBox;
class QLabel;
class QWidget;

namespace orvik::jobdata {

/// Text and background colours (BBGGRR) of a control; the background is filled.
void peindre(QWidget* w, quint32 texte, quint32 fond);
/// Text colour only; the control stays transparent.
void peindreTexte(QWidget* w, quint32 texte);
/// A label with the given font, colours and alignment; bordered when asked.
void habiller(QLabel* label, const QFont& font, quint32 texte, quint32 fond, bool bordure, Qt::Alignment align);
/// A frame with a caption on its border, filled with fond, the caption in couleurLegende.
QGroupBox* cadreLegende(const QString& legende, quint32 fond, quint32 couleurLegende, const QFont& font, QWidget* parent);
/// A plain frame filled with fond, without border.
QFrame* cadrePlein(quint32 fond, QWidget* parent);
/// A horizontal line of one pixel in the given colour.
QFrame* ligne(quint32 couleur, QWidget* parent);
/// Gives a control its objectName and its geometry in twips.
void placer(QWidget* w, const QString& nom, int left, int top, int width, int height);

} // namespace orvik::jobdata
