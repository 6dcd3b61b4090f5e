// Every picture of the suite is an SVG drawn for it, compiled in under :/pictures/<folder>/<name>.svg.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace orvik {

/// The picture "folder/name" (without .svg) drawn at the given size in pixels;
/// a null pixmap when there is no such picture.
QPixmap picture(const QString& name, QSize size);
/// The picture's pixels drawn at build time, when `size` is the size its drawing declares;
/// a null image otherwise (then the drawing itself must be drawn at that size).
QImage pictureImage(const QString& name, QSize size);
/// The picture at the size its drawing declares.
QPixmap picture(const QString& name);
/// The resource path of the picture "folder/name".
QString pictureResource(const QString& name);
/// Whether the picture exists.
bool hasPicture(const QString& name);

} // namespace orvik
