#include "mouseguard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>

namespace orvik {

namespace {

/// The program's presses, seen by one filter on the application before the control they are for:
/// when the last one came; each goes first to the guard of its window, where that has one.
class Appuis : public QObject {
public:
    /// The filter, installed on the application at the first call; null without an application.
    static Appuis* instance()
    {
        static QPointer<Appuis> appuis;
        if (!appuis && QCoreApplication::instance()) {
            appuis = new Appuis(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(appuis);
        }
        return appuis;
    }

    std::optional<quint64> dernier; // time stamp of the last press, of any window

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            const auto& souris = *static_cast<QMouseEvent*>(event);
            if (watched->isWidgetType()) {
                GardeSouris* garde = GardeSouris::de(static_cast<QWidget*>(watched));
                if (garde && garde->ignore(souris))
                    return true;
            }
            // A stamp of 0 is an event made by hand, of no known time.
            if (event->type() != QEvent::MouseButtonRelease && souris.timestamp() != 0)
                dernier = souris.timestamp();
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    using QObject::QObject;
};

} // namespace

GardeSouris::GardeSouris(QWidget* ecran)
    : QObject(ecran)
    , m_ecran(ecran)
{
    Appuis::instance(); // the presses are followed from now on
    ecran->installEventFilter(this);
}

GardeSouris* GardeSouris::de(const QWidget* w)
{
    // A window's guard is one of its own children.
    return w ? w->window()->findChild<GardeSouris*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void GardeSouris::armerPour(const QWidget* w)
{
    if (GardeSouris* garde = de(w))
        garde->armer();
}

void GardeSouris::armer()
{
    if (Appuis* appuis = Appuis::instance())
        m_reference = appuis->dernier;
}

bool GardeSouris::ignore(const QMouseEvent& event)
{
    const Qt::MouseButton bouton = event.button();
    if (event.type() == QEvent::MouseButtonRelease) {
        if (!(m_boutonsIgnores & bouton))
            return false;
        m_boutonsIgnores &= ~bouton;
        return true;
    }
    if (event.type() == QEvent::MouseButtonDblClick && (m_boutonsIgnores & bouton))
        return true;
    const quint64 quand = event.timestamp();
    const bool suite = quand != 0 && m_reference && *m_reference != 0 && quand >= *m_reference
        && quand - *m_reference < quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (suite)
        m_boutonsIgnores |= bouton;
    else if (event.type() == QEvent::MouseButtonPress)
        m_boutonsIgnores &= ~bouton;
    return suite;
}

bool GardeSouris::eventFilter(QObject* watched, QEvent* event)
{
    // Each showing: the press that led to it may be the first half of a double-click.
    if (watched == m_ecran && event->type() == QEvent::Show)
        armer();
    return false;
}

} // namespace orvik
