#include "cuttexts.h"

#include "widgets.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cstdlib>

namespace orvik {

QStringList cutTexts(const QWidget* screen)
{
    static const QChar Ellipsis(0x2026);
    QStringList cut;
    for (const TextLabel* label : screen->findChildren<TextLabel*>()) {
        if (!label->isVisibleTo(screen) || label->text().endsWith(Ellipsis))
            continue;
        const QStringList lines = label->shownLines();
        if (!lines.isEmpty() && lines.last().endsWith(Ellipsis))
            cut << label->objectName();
    }
    return cut;
}

QStringList textsAgainstBorders(const QWidget* screen, int gap)
{
    QStringList against;
    for (const TextLabel* label : screen->findChildren<TextLabel*>()) {
        if (!label->isVisibleTo(screen) || label->frameWidth() == 0)
            continue;
        const QFontMetricsF metrics(label->font());
        const double inside = label->width() - 2.0 * label->frameWidth();
        for (const QString& line : label->shownLines())
            if (metrics.horizontalAdvance(line) > inside - 2.0 * gap + 0.5) {
                against << label->objectName();
                break;
            }
    }
    return against;
}

int inkOffCentre(QLabel* label)
{
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int border = label->frameWidth();
    const QRect inside = image.rect().adjusted(border, border, -border, -border);
    const QRgb back = label->autoFillBackground() ? label->palette().color(QPalette::Window).rgb()
                                                  : image.pixel(inside.topLeft());
    auto ink = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return std::abs(qRed(p) - qRed(back)) + std::abs(qGreen(p) - qGreen(back)) + std::abs(qBlue(p) - qBlue(back))
            > 96;
    };
    // The rows with ink, grouped into lines; each line's left and right ends.
    int worst = 0;
    int left = -1, right = -1;
    auto endLine = [&] {
        if (left >= 0)
            worst = std::max(worst, std::abs((left - inside.left()) - (inside.right() - right)));
        left = right = -1;
    };
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        int first = -1, last = -1;
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (ink(x, y)) {
                if (first < 0)
                    first = x;
                last = x;
            }
        if (first < 0) {
            endLine();
            continue;
        }
        left = left < 0 ? first : std::min(left, first);
        right = std::max(right, last);
    }
    endLine();
    return worst;
}

} // namespace orvik
