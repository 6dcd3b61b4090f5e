// Every picture of the suite is an SVG drawn for it, compiled in under :/pictures/<folder>/<name>.svg.
#pragma once

#include <QPixmap>
#include <QString>

namespace orvik {

/// The picture "folder/name" (without .svg) drawn at the given size in pixels;
/// a null pixmap when there is no such picture.
QPixmap picture(const QString& name, QSize size);
/// The picture at the size its drawing declares.
QPixmap picture(const QString& name);
/// The resource path of the picture "folder/name".
QString pictureResource(const QString& name);
/// Whether the picture exists.
bool hasPicture(const QString& name);

} // namespace orvik
