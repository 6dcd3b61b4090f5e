// Every picture of the suite is an SVG drawn for it, compiled in under :/pictures/<folder>/<name>.svg.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace orvik {

/// The picture "folder/name" (without .svg) drawn at the given size in pixels;
/// a null pixmap when there is no such picture.
QPixmap picture(const QString& name, QSize size);
/// The picture's pixels drawn at build time, when `size` is the size its drawing declares (or one
/// of the other sizes pictures/CMakeLists.txt has it drawn at); a null image otherwise (then the
/// drawing itself must be drawn at that size). An invalid size takes the drawing's own. An opaque
/// picture comes as QImage::Format_RGB32 (drawn by a plain copy), any other as
/// Format_ARGB32_Premultiplied.
QImage pictureImage(const QString& name, QSize size);

/// The pixels of a picture drawn at build time, read a band of rows at a time: a large picture
/// (a full-screen background) can be sent elsewhere without ever being held whole. The rows come
/// as pictureImage's do.
class PictureRows {
public:
    /// The pixels of the picture at `size` (an invalid size: the drawing's own); none (isValid()
    /// false) when it has none at that size.
    PictureRows(const QString& name, QSize size);
    bool isValid() const { return !m_size.isEmpty(); }
    QSize size() const { return m_size; }
    /// Whether every pixel is opaque.
    bool isOpaque() const { return m_opaque; }
    /// Writes the next `rows` rows (fewer at the bottom) from `pixels`, `bytesPerLine` apart.
    /// Returns how many were written: 0 at the end, or where the pixels are damaged.
    int read(int rows, uchar* pixels, qsizetype bytesPerLine);

private:
    QByteArray m_data; ///< the resource's own bytes where they are stored uncompressed
    qsizetype m_next = 0; ///< where the next row starts in m_data
    int m_row = 0;        ///< the next row
    QSize m_size;
    bool m_opaque = false;
    bool m_runs = false; ///< rows stored as runs of equal pixels, not pixel by pixel
};
/// The picture at the size its drawing declares.
QPixmap picture(const QString& name);
/// The resource path of the picture "folder/name".
QString pictureResource(const QString& name);
/// Whether the picture exists.
bool hasPicture(const QString& name);

} // namespace orvik
