#include "cuttexts.h"

#include "widgets.h"

#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cstdlib>
#include <optional>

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
    for (const QListWidget* list : screen->findChildren<QListWidget*>()) {
        if (!list->isVisibleTo(screen))
            continue;
        for (const QString& line : cutListLines(list))
            cut << list->objectName() + QStringLiteral(": ") + line;
    }
    return cut;
}

QStringList cutListLines(const QListWidget* list)
{
    // A line is drawn in its item's rectangle less a margin on each side, wrapped at word
    // boundaries when the list wraps, and cut with "…" where a line is wider than that or the
    // lines are taller than the rectangle.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    QStringList cut;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        if (item->isHidden())
            continue;
        const QRect place = list->visualItemRect(item).adjusted(margin, 0, -margin, 0);
        QTextLayout layout(item->text(), item->data(Qt::FontRole).isValid() ? item->font() : list->font());
        QTextOption option;
        option.setWrapMode(list->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        // The first line is drawn whatever its height; each further one only where it fits whole.
        qreal height = 0, widest = 0;
        bool whole = true;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(place.width());
            height += line.height();
            widest = std::max(widest, line.naturalTextWidth());
            if (line.lineNumber() > 0 && height > place.height() + 0.5)
                whole = false;
        }
        layout.endLayout();
        // A line is drawn within its item, and seen within the view, or as far as the list scrolls
        // sideways (lines of one height all take the first line's width).
        const int scroll = list->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
            ? 0
            : list->horizontalScrollBar()->maximum();
        const int seen = std::min(place.width(), list->viewport()->width() + scroll - 2 * margin);
        if (!whole || widest > seen + 0.5)
            cut << item->text();
    }
    return cut;
}

bool showsPartOfALine(const QListWidget* list)
{
    const int shown = list->viewport()->height();
    std::optional<int> top; // where the first line is, however far the list is scrolled
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isHidden())
            continue;
        QRect place = list->visualItemRect(list->item(row));
        if (!top)
            top = place.top();
        place.translate(0, -*top);
        if (place.top() < shown && place.bottom() >= shown)
            return true;
    }
    return false;
}

QStringList unreadableLines(const QListWidget* list)
{
    QStringList unreadable = cutListLines(list);
    if (showsPartOfALine(list))
        unreadable << QStringLiteral("half a line at the bottom");
    return unreadable;
}

QStringList hiddenTexts(const QWidget* screen)
{
    struct Shown {
        const TextLabel* label;
        QRect text; // in the screen's coordinates
    };
    QList<Shown> texts;
    QStringList hidden;
    for (const TextLabel* label : screen->findChildren<TextLabel*>()) {
        if (!label->isVisibleTo(screen) || label->text().trimmed().isEmpty())
            continue;
        const QRect own = label->shownTextRect();
        if (own.isEmpty())
            continue;
        const QRect text(label->mapTo(screen, own.topLeft()), own.size());
        texts.append({ label, text });
        // Every control that holds the label shows only what lies inside it; the view of a
        // scrolled screen is left out: scrolling brings the rest.
        for (const QWidget* holder = label->parentWidget(); holder && holder != screen;
             holder = holder->parentWidget()) {
            if (qobject_cast<const QAbstractScrollArea*>(holder->parentWidget()))
                break;
            const QRect inside(holder->mapTo(screen, QPoint(0, 0)), holder->size());
            if (!inside.contains(text)) {
                hidden << QStringLiteral("%1 cut by %2").arg(label->objectName(), holder->objectName());
                break;
            }
        }
    }
    for (int a = 0; a < texts.size(); ++a)
        for (int b = a + 1; b < texts.size(); ++b)
            if (texts[a].text.intersects(texts[b].text))
                hidden << QStringLiteral("%1 over %2").arg(texts[b].label->objectName(), texts[a].label->objectName());
    return hidden;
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
