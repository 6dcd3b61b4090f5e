// The screens keep their numbers in their own units: positions and sizes in twips,
// colours as BBGGRR, fonts by the names the screens were drawn with. Converted here only.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

namespace orvik {

inline constexpr int TwipsPerPixel = 15;

/// Twips to pixels, rounded to the nearest pixel.
constexpr int px(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

/// A rectangle given as left, top, width, height in twips.
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

/// A colour written BBGGRR (blue in the high byte): 0x0000FF is red, 0xFF0000 blue.
constexpr QRgb bgrToRgb(quint32 bbggrr)
{
    return qRgb(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}
inline QColor bgr(quint32 bbggrr) { return QColor(bgrToRgb(bbggrr)); }

/// A font by the name the screen gives (Arial, MS Sans Serif, Times New Roman) at a size in points,
/// drawn with the metric-compatible free font installed with the suite (Liberation, else DejaVu).
QFont font(const QString& family, double points, bool bold = false, bool italic = false);

} // namespace orvik
