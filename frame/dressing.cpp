#include "dressing.h"

#include "mouseguard.h"
#include "nativewindow.h"
#include "pointers.h"
#include "screens.h"
#include "widgets.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace orvik {

void setColours(QWidget* w, quint32 text, quint32 back)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, bgr(text));
    p.setColor(QPalette::Window, bgr(back));
    p.setColor(QPalette::Text, bgr(text));
    p.setColor(QPalette::Base, bgr(back));
    p.setColor(QPalette::ButtonText, bgr(text));
    p.setColor(QPalette::Button, bgr(back));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setTextColour(QWidget* w, const QColor& text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
    w->setAutoFillBackground(false);
}

void setBackColour(QWidget* w, quint32 back)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, bgr(back));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setListColours(QListWidget* list, quint32 text, quint32 back)
{
    // A disabled list keeps its background and greys its lines, as a disabled list does.
    list->setStyleSheet(QStringLiteral("QListWidget { background-color: %1; color: %2; }"
                                       "QListWidget:disabled { color: #a0a0a0; }")
                            .arg(bgr(back).name(), bgr(text).name()));
}

void wrapListLines(QListWidget* list)
{
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lines of one height, not wrapped, are laid out and drawn much faster: a list keeps them while
    // every line fits on one, measured against the room left beside a scroll bar and the margins a
    // line is drawn in, less a pixel. A line is measured whole only when the sum of its characters'
    // own widths (from which kerning takes or adds less than a pixel) does not show that it fits.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const qreal room = list->contentsRect().width() - list->verticalScrollBar()->sizeHint().width() - margins - 1;
    const QFontMetricsF metrics(list->font());
    QHash<char16_t, qreal> widths;
    const auto fits = [&](const QString& line) {
        qreal sum = 0;
        for (const QChar c : line) {
            auto known = widths.constFind(c.unicode());
            if (known == widths.constEnd())
                known = widths.insert(c.unicode(), metrics.horizontalAdvance(c));
            sum += *known;
        }
        return sum <= room || metrics.horizontalAdvance(line) <= room;
    };
    bool oneLineEach = true;
    for (int row = 0; row < list->count() && oneLineEach; ++row)
        oneLineEach = fits(list->item(row)->text());
    list->setUniformItemSizes(oneLineEach);
    list->setWordWrap(!oneLineEach);
}

void fitListToWholeLines(QListWidget* list)
{
    // The height of a line as the list draws it, measured on a line of its own when it has none.
    const bool empty = list->count() == 0;
    if (empty)
        list->addItem(QStringLiteral("X"));
    const int line = list->sizeHintForRow(0);
    if (empty)
        delete list->takeItem(0);
    if (line <= 0)
        return;
    const int frame = list->height() - list->contentsRect().height();
    const int lines = std::max(1, (list->height() - frame) / line);
    list->resize(list->width(), lines * line + frame);
}

void styleLabel(QLabel* label, const QColor& colour, const QFont& font, Qt::Alignment alignment)
{
    setTextColour(label, colour);
    label->setFont(font);
    label->setAlignment(alignment);
}

void dressLabel(QLabel* label, const QFont& font, quint32 text, quint32 back, bool bordered, Qt::Alignment alignment)
{
    label->setFont(font);
    setColours(label, text, back);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    if (bordered) {
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(1);
    }
}

QGroupBox* captionedFrame(
    const QString& caption, quint32 back, quint32 captionColour, const QFont& font, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setFont(font);
    // The caption is drawn on the border, in its own colour, over the frame's background.
    frame->setStyleSheet(QStringLiteral("QGroupBox { background-color: %1; border: 1px solid #808080; margin-top: 0px;"
                                        " padding-top: 0px; }"
                                        "QGroupBox::title { subcontrol-origin: padding; left: 6px; top: 1px;"
                                        " color: %2; background-color: %1; }")
                             .arg(bgr(back).name(), bgr(captionColour).name()));
    return frame;
}

QFrame* filledFrame(quint32 back, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    setColours(frame, 0x000000, back);
    return frame;
}

QFrame* boxedFrame(QWidget* parent, const QString& name, quint32 back, int left, int top, int width, int height)
{
    QFrame* frame = filledFrame(back, parent);
    place(frame, name, left, top, width, height);
    frame->setFrameShape(QFrame::Box);
    return frame;
}

QFrame* lineFrame(quint32 colour, QWidget* parent)
{
    auto* line = new QFrame(parent);
    setColours(line, colour, colour);
    return line;
}

void place(QWidget* w, const QString& name, int left, int top, int width, int height)
{
    w->setObjectName(name);
    w->setGeometry(twipsRect(left, top, width, height));
}

/// An icon that shows nothing. A window without an icon of its own would take the program's,
/// and a window manager shows a stock picture for a window that has none at all.
static QIcon noIcon()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

QFont arialBold(double points, bool italic)
{
    return font(QStringLiteral("Arial"), points, true, italic);
}

TextLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width, int height)
{
    auto* label = new TextLabel(text, parent);
    place(label, name, left, top, width, height);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QPushButton* makeButton(
    QWidget* parent, const QString& name, const QString& caption, int left, int top, int width, int height)
{
    auto* button = new QPushButton(caption, parent);
    place(button, name, left, top, width, height);
    button->setFont(font(QStringLiteral("MS Sans Serif"), 8.25, true));
    // The standard colours in each state, the disabled ones greyed as usual.
    QPalette palette = button->palette();
    const QPalette standard = QApplication::palette(button);
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        for (const auto role : { QPalette::Button, QPalette::ButtonText, QPalette::Window, QPalette::WindowText })
            palette.setColor(group, role, standard.color(group, role));
    button->setPalette(palette);
    button->setAutoDefault(false);
    return button;
}

PictureLabel* placePicture(QWidget* parent, const QString& name, const QString& picture, int left, int top, int width,
    int height, bool clickable)
{
    auto* label = new PictureLabel(parent);
    place(label, name, left, top, width, height);
    label->setPictureName(picture);
    if (clickable)
        label->setCursor(handPointer());
    return label;
}

QSize clientSize(int widthTwips, int heightTwips, Border border)
{
    // A fixed border takes 3 pixels a side and the caption 20; a tool window's caption is 16.
    constexpr int side = 45;
    const int caption = border == Border::ToolWindow ? 240 : 300;
    return { px(widthTwips - 2 * side), px(heightTwips - 2 * side - caption) };
}

void setUpWindow(QWidget* window, const QString& caption, QSize client, Border border, Placement placement)
{
    Qt::WindowFlags flags
        = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    switch (border) {
    case Border::FixedSingle:
        flags |= Qt::Window | Qt::WindowSystemMenuHint;
        break;
    case Border::FixedDialog:
        flags |= Qt::Dialog;
        break;
    case Border::ToolWindow:
        flags |= Qt::Tool;
        break;
    }
    window->setWindowFlags(flags);
    keepToCloseBox(window);
    window->setWindowTitle(caption);
    if (border == Border::ToolWindow)
        window->setWindowIcon(noIcon());
    window->setFixedSize(client);
    // The rest of a double-click that opened the window does not act on it.
    if (!GardeSouris::de(window))
        new GardeSouris(window);
    if (placement == Placement::CentredOnScreen)
        centreOnScreen(window);
    else
        centreOver(window, window->parentWidget());
}

} // namespace orvik
