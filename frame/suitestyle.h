// The suite's touches over the system's widget style, set once for every program.
#pragma once

#include <QProxyStyle>

namespace orvik {

/// The system's style, with a keyboard focus that a pupil cannot miss: the button that Enter or
/// Space would press (and the check box or option that Space would tick) is ringed in a dark,
/// thick line, from the moment it has the focus, not only once the keyboard has been used. A
/// disabled push button shows its caption in the system's greyed text colour, whatever colours
/// its screen gave it. Keyboard shortcuts are not underlined (Alt with the letter still works):
/// under a bold capital I the line reads as a J ("Jmprimer").
class SuiteStyle : public QProxyStyle {
public:
    SuiteStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;

    /// The colour of the focus ring.
    static QColor focusColour();
    /// The caption colour of a disabled push button.
    static QColor disabledTextColour();
};

} // namespace orvik
