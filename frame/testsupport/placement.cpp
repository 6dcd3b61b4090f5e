#include "placement.h"

#include "cuttexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

namespace orvik::testing {

QString centringError(QWidget* window, const QRect& over)
{
    window->show();
    QApplication::processEvents();
    const QRect frame = window->frameGeometry();
    const QRect screen = window->screen()->availableGeometry();
    window->hide();
    const QString where = QStringLiteral("%1 opened at %2,%3 %4x%5 (over %6,%7 %8x%9, screen %10x%11)")
                              .arg(window->objectName())
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(over.x())
                              .arg(over.y())
                              .arg(over.width())
                              .arg(over.height())
                              .arg(screen.width())
                              .arg(screen.height());
    if (frame.width() > screen.width() || frame.height() > screen.height()) {
        // Too large: its title bar and the left edge of its inside stay on the screen.
        if (!screen.contains(QPoint(window->geometry().left(), frame.top())))
            return QStringLiteral("too large and its top left corner is off the screen: ") + where;
        return {};
    }
    if (!screen.contains(frame))
        return QStringLiteral("not inside the screen: ") + where;
    // The frame's middle is the middle of `over`, unless that would put it off the screen.
    const int dx = (frame.left() + frame.right()) - (over.left() + over.right());
    const int dy = (frame.top() + frame.bottom()) - (over.top() + over.bottom());
    const bool againstSide = frame.left() == screen.left() || frame.right() == screen.right();
    const bool againstTop = frame.top() == screen.top() || frame.bottom() == screen.bottom();
    if ((std::abs(dx) > 1 && !againstSide) || (std::abs(dy) > 1 && !againstTop))
        return QStringLiteral("off centre by %1,%2 half pixels: ").arg(dx).arg(dy) + where;
    return {};
}

QString centringError(QWidget* window)
{
    return centringError(window, window->screen()->availableGeometry());
}

namespace {

/// Whether the pupil acts on this control with the mouse.
bool takesTheMouse(const QWidget* w)
{
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QLineEdit*>(p))
            return false; // a part of a list or a text box, which is checked whole
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractItemView*>(w)
        || qobject_cast<const QLineEdit*>(w))
        return true;
    // The labels and pictures that answer a click show a pointer of their own.
    return qobject_cast<const QLabel*>(w) && w->testAttribute(Qt::WA_SetCursor);
}

QRect globalRect(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

} // namespace

QString unreachableControls(QWidget* window)
{
    window->show();
    QApplication::processEvents();
    const QRect screen = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QStringList out;
    // The close box is at the right end of the title bar, inside the frame's border: its middle
    // lies some 8 pixels in from the right edge of the window's inside.
    if (window->geometry().right() - 8 > screen.right() || frame.top() < screen.top())
        out << QStringLiteral("the close box (frame %1,%2 %3x%4 on a screen of %5x%6)")
                   .arg(frame.x())
                   .arg(frame.y())
                   .arg(frame.width())
                   .arg(frame.height())
                   .arg(screen.width())
                   .arg(screen.height());
    auto* scroller = window->findChild<QScrollArea*>(QStringLiteral("orvik_defilement"), Qt::FindDirectChildrenOnly);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window || !takesTheMouse(control))
            continue;
        QRect seen = QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
        if (scroller && scroller->widget()->isAncestorOf(control)) {
            scroller->ensureWidgetVisible(control, 0, 0);
            seen = globalRect(scroller->viewport());
        }
        const QRect r = globalRect(control);
        if (!screen.contains(r) || !seen.contains(r))
            out << QStringLiteral("%1 at %2,%3 %4x%5").arg(control->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    window->hide();
    if (out.isEmpty())
        return {};
    return QStringLiteral("%1 out of reach: %2").arg(window->objectName(), out.join(QStringLiteral(", ")));
}

QString coarseTimers(const QWidget* window)
{
    QStringList coarse;
    for (const QTimer* timer : window->findChildren<QTimer*>())
        if (timer->timerType() != Qt::PreciseTimer)
            coarse << QStringLiteral("%1 (%2 ms)").arg(timer->objectName()).arg(timer->interval());
    return coarse.join(QStringLiteral(", "));
}

QString unreadableTexts(QWidget* window)
{
    window->show();
    QApplication::processEvents();
    QStringList faults;
    if (const QStringList cut = cutTexts(window); !cut.isEmpty())
        faults << QStringLiteral("texts cut: ") + cut.join(QStringLiteral(", "));
    if (const QStringList hidden = hiddenTexts(window); !hidden.isEmpty())
        faults << QStringLiteral("texts hidden: ") + hidden.join(QStringLiteral(", "));
    for (const QListWidget* list : window->findChildren<QListWidget*>())
        if (list->isVisibleTo(window) && showsPartOfALine(list))
            faults << QStringLiteral("%1 shows part of a line").arg(list->objectName());
    window->hide();
    return faults.join(QStringLiteral("; "));
}

namespace {

QString faultsOf(QWidget* window, const QString& centring)
{
    QStringList faults;
    for (const QString& fault : { centring, unreachableControls(window), coarseTimers(window), unreadableTexts(window) })
        if (!fault.isEmpty())
            faults << fault;
    if (faults.isEmpty())
        return {};
    return window->objectName() + QStringLiteral(": ") + faults.join(QStringLiteral("; "));
}

} // namespace

QString openingFaults(QWidget* window)
{
    return faultsOf(window, centringError(window));
}

QString openingFaults(QWidget* window, const QRect& over)
{
    return faultsOf(window, centringError(window, over));
}

} // namespace orvik::testing
