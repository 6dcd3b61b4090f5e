// A click that hands over to a screen may be the first half of a double-click: its second press
// comes while the new screen is already up, and must not act on it. The same holds for a click
// that changes what lies under the pointer on the same screen (a button that brings the next step
// up under the same place).
#pragma once

#include <QObject>
#include <optional>

class QMouseEvent;
class QWidget;

namespace orvik {

/// Keeps the rest of a double-click from acting on a window: a press that comes within the
/// double-click interval of the press made before the window showed (or before armer()) is
/// ignored, with its double-click and its release. The interval is measured on the events' own
/// time stamps, as the toolkit measures double-clicks; a press a moment later acts as usual,
/// however soon after the showing it comes. Every fixed window of the suite has one
/// (setUpWindow), and so do the popups without title bar.
class GardeSouris : public QObject {
    Q_OBJECT
public:
    /// Watches `ecran` (a window) and is owned by it.
    explicit GardeSouris(QWidget* ecran);

    /// The guard of the window that holds `w`, or null.
    static GardeSouris* de(const QWidget* w);
    /// Arms the guard of the window that holds `w`, where it has one.
    static void armerPour(const QWidget* w);

    /// From now on, the rest of a double-click whose first click has just acted (the last press
    /// the program received) does not act a second time on the window.
    void armer();

    /// Whether the window takes no notice of this press, double-click or release; an ignored
    /// press has its release ignored as well.
    bool ignore(const QMouseEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_ecran;
    std::optional<quint64> m_reference; // time stamp of the press before the showing or arming
    Qt::MouseButtons m_boutonsIgnores; // buttons whose press was ignored, their release to come
};

} // namespace orvik
