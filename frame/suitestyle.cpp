#include "suitestyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace orvik {

namespace {

constexpr int RingWidth = 2;

/// A ring of RingWidth pixels just inside `area`.
void drawRing(QPainter* painter, const QRect& area)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(SuiteStyle::focusColour());
    const QRect r = area;
    painter->drawRect(QRect(r.left(), r.top(), r.width(), RingWidth));
    painter->drawRect(QRect(r.left(), r.bottom() - RingWidth + 1, r.width(), RingWidth));
    painter->drawRect(QRect(r.left(), r.top(), RingWidth, r.height()));
    painter->drawRect(QRect(r.right() - RingWidth + 1, r.top(), RingWidth, r.height()));
    painter->restore();
}

} // namespace

SuiteStyle::SuiteStyle() = default;

int SuiteStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    if (hint == SH_UnderlineShortcut)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QColor SuiteStyle::focusColour()
{
    return QColor(0x10, 0x18, 0x40); // near black, dark blue: plain on grey, white and coloured buttons
}

QColor SuiteStyle::disabledTextColour()
{
    return QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText);
}

void SuiteStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    // A disabled button's caption is greyed, whatever text colour its screen gave it: a button
    // that does nothing must not look live.
    if (element == CE_PushButtonLabel && !(option->state & State_Enabled)) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QStyleOptionButton greyed(*button);
            greyed.palette.setColor(QPalette::ButtonText, disabledTextColour());
            QProxyStyle::drawControl(element, &greyed, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus))
        drawRing(painter, option->rect.adjusted(3, 3, -3, -3));
}

void SuiteStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    // The focus frame of a check box's or an option's caption.
    if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton*>(widget)) {
        drawRing(painter, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace orvik
