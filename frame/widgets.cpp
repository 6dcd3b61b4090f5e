#include "widgets.h"

#include "pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>
#include <QTextLayout>

#include <cmath>

namespace orvik {

TextLabel::TextLabel(QWidget* parent)
    : QLabel(parent)
{
}

TextLabel::TextLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

void TextLabel::setSidePadding(int pixels)
{
    m_sidePadding = pixels;
    update();
}

void TextLabel::setCentreOnVisibleText(bool on)
{
    m_centreOnVisibleText = on;
    update();
}

bool TextLabel::showsPlainText() const
{
    if (text().isEmpty() || !pixmap().isNull() || movie())
        return false;
    return textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
}

QRect TextLabel::textArea() const
{
    // The same area a QLabel gives its text: inside the frame and the margin, and the indent
    // on the aligned sides (half an "x" by default when the label has a frame).
    QRect area = contentsRect().adjusted(margin() + m_sidePadding, margin(), -margin() - m_sidePadding, -margin());
    int inset = indent();
    if (inset < 0 && frameWidth() > 0)
        inset = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (inset > 0) {
        const Qt::Alignment a = alignment();
        if (a & Qt::AlignLeft)
            area.setLeft(area.left() + inset);
        if (a & Qt::AlignRight)
            area.setRight(area.right() - inset);
        if (a & Qt::AlignTop)
            area.setTop(area.top() + inset);
        if (a & Qt::AlignBottom)
            area.setBottom(area.bottom() - inset);
    }
    return area;
}

qreal TextLabel::layOut(QTextLayout& layout, int width) const
{
    QString shown = text();
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    // At word boundaries where it can, inside a word that is longer than a line.
    option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    layout.setText(shown);
    layout.setFont(font());
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

int TextLabel::textHeight() const
{
    if (!showsPlainText())
        return height();
    const QRect area = textArea();
    QTextLayout layout;
    return int(std::ceil(layOut(layout, area.width()) - 0.5)) + height() - area.height();
}

QList<TextLabel::Line> TextLabel::layoutLines(QTextLayout& layout) const
{
    const QRect area = textArea();
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    layOut(layout, area.width());
    const QString& shown = layout.text();

    // The lines that fit in the height (at least one); the last of them takes an ellipsis
    // when text remains below it, and any line wider than the label is cut with one too.
    const QFontMetricsF metrics(font());
    int count = 0;
    qreal used = 0;
    while (count < layout.lineCount() && (count == 0 || used + layout.lineAt(count).height() <= area.height() + 0.5))
        used += layout.lineAt(count++).height();
    qreal top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += (area.height() - used) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += area.height() - used;

    QList<Line> lines;
    for (int i = 0; i < count; ++i) {
        const QTextLine line = layout.lineAt(i);
        const QRectF box(area.left(), top + line.y(), area.width(), line.height());
        const bool more = i == count - 1 && count < layout.lineCount();
        if (!more && line.naturalTextWidth() <= area.width() + 0.5) {
            QRectF drawn = box;
            if (m_centreOnVisibleText && horizontal == Qt::AlignHCenter) {
                // Half the width of the blanks it starts with: the rest of the line in the middle.
                int blanks = 0;
                while (blanks < line.textLength() && shown.at(line.textStart() + blanks).isSpace())
                    ++blanks;
                drawn.translate(-(line.cursorToX(line.textStart() + blanks) - line.cursorToX(line.textStart())) / 2, 0);
            }
            lines.append({ shown.mid(line.textStart(), line.textLength()), drawn, i });
            continue;
        }
        QString rest = more ? shown.mid(line.textStart()) : shown.mid(line.textStart(), line.textLength());
        rest.replace(QChar::LineSeparator, QLatin1Char(' '));
        rest = rest.simplified();
        QString elided = metrics.elidedText(rest, Qt::ElideRight, area.width());
        if (more && !elided.endsWith(QChar(0x2026))) // the line fits, but text remains below it
            elided = metrics.elidedText(rest + QChar(0x2026), Qt::ElideRight, area.width());
        if (more && !elided.endsWith(QChar(0x2026)))
            elided += QChar(0x2026);
        lines.append({ elided, box, -1 });
    }
    return lines;
}

QStringList TextLabel::shownLines() const
{
    if (!showsPlainText())
        return {};
    QTextLayout layout;
    QStringList out;
    for (const Line& line : layoutLines(layout))
        out << line.text.trimmed();
    return out;
}

QRect TextLabel::shownTextRect() const
{
    if (!showsPlainText())
        return {};
    QTextLayout layout;
    const QFontMetricsF metrics(font());
    const int flags = int((alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    QRectF covered;
    for (const Line& line : layoutLines(layout)) {
        // Where paintEvent() draws the line: a laid-out line as laid out, a cut one by drawText().
        if (line.layoutLine >= 0) {
            const QTextLine laidOut = layout.lineAt(line.layoutLine);
            covered |= laidOut.naturalTextRect().translated(line.box.left(), line.box.top() - laidOut.y());
        } else {
            covered |= metrics.boundingRect(line.box, flags, line.text);
        }
    }
    return covered.toAlignedRect();
}

void TextLabel::paintEvent(QPaintEvent* event)
{
    if (!showsPlainText()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    QTextLayout layout;
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    for (const Line& line : layoutLines(layout)) {
        if (line.layoutLine >= 0)
            layout.lineAt(line.layoutLine).draw(&painter, QPointF(line.box.left(), line.box.top() - layout.lineAt(line.layoutLine).y()));
        else
            painter.drawText(line.box, int(horizontal | Qt::AlignTop), line.text);
    }
}

ClickLabel::ClickLabel(QWidget* parent)
    : TextLabel(parent)
{
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent)
    : TextLabel(text, parent)
{
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

PictureLabel::PictureLabel(QWidget* parent)
    : ClickLabel(parent)
{
}

PictureLabel::PictureLabel(const QString& pictureName, QSize size, QWidget* parent)
    : ClickLabel(parent)
{
    resize(size);
    setPictureName(pictureName);
}

PictureLabel::~PictureLabel() = default;

// Above this many pixels a picture is drawn at each paint rather than kept as pixels.
static constexpr int LargePicturePixels = 256 * 256;

void PictureLabel::setPictureName(const QString& pictureName)
{
    m_name = pictureName;
    m_large = false;
    m_drawing.reset();
    clear();
    if (pictureName.isEmpty())
        return;
    if (width() * height() > LargePicturePixels) {
        m_large = hasPicture(pictureName);
        update();
    } else {
        setPixmap(orvik::picture(pictureName, size()));
    }
}

bool PictureLabel::showsPicture() const
{
    return m_large || !pixmap().isNull();
}

void PictureLabel::paintEvent(QPaintEvent* event)
{
    if (!m_large && (isEnabled() || pixmap().isNull())) {
        ClickLabel::paintEvent(event);
        return;
    }
    if (!m_large) {
        // A disabled picture only stops answering the mouse: it looks as it did.
        QPainter painter(this);
        drawFrame(&painter);
        style()->drawItemPixmap(&painter, contentsRect(), alignment(), pixmap());
        return;
    }
    QPainter painter(this);
    if (const QImage pixels = pictureImage(m_name, size()); !pixels.isNull()) {
        painter.drawImage(rect(), pixels);
        return;
    }
    if (!m_drawing) // no pixels drawn at this size: draw the SVG itself
        m_drawing = std::make_unique<QSvgRenderer>(pictureResource(m_name));
    m_drawing->render(&painter, QRectF(rect()));
}

} // namespace orvik
