#include "qtplatform.h"

#include "nativewindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <QTime>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace orvik {

namespace {

// One step of splitmix64: a small, fast generator whose every output is well mixed.
quint64 splitmix(quint64& state)
{
    quint64 z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

/// The clock the generator is reseeded from: nanoseconds, read in a few nanoseconds.
quint64 clockNanoseconds()
{
    return quint64(std::chrono::steady_clock::now().time_since_epoch().count());
}

} // namespace

QtPlatform::QtPlatform()
{
    m_monotonic.start();
    m_state = clockNanoseconds();
}

double QtPlatform::secondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

double QtPlatform::monotonicSeconds()
{
    return m_monotonic.nsecsElapsed() / 1e9;
}

void QtPlatform::sleepMs(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

void QtPlatform::beep()
{
    QApplication::beep();
}

bool QtPlatform::askYesNo(QWidget* parent, const QString& title, const QString& text)
{
    // The box takes the keyboard while it shows. When it goes, the window beneath is left without
    // it (nothing hands it back without a window manager): the window that was active gets it
    // again, with the focus on the control that had it, its ring showing where it was.
    const QPointer<QWidget> fenetre = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes); // the buttons read "Oui" and "Non" from Qt's French translations
    keepToCloseBox(&box);
    const bool oui = box.exec() == QMessageBox::Yes;
    if (fenetre && fenetre->isVisible()) {
        if (focus && focus->window() == fenetre && focus->isVisible() && focus->isEnabled())
            focus->setFocus(Qt::ActiveWindowFocusReason);
        fenetre->activateWindow();
    }
    return oui;
}

void QtPlatform::showError(int number, const QString& description)
{
    // The pointer may still be the hourglass of the work that failed.
    setPointer(Pointer::Default);
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
        QStringLiteral("Erreur n° %1 :\n%2").arg(number).arg(description), QMessageBox::Ok);
    keepToCloseBox(&box);
    box.exec();
}

void QtPlatform::setPointer(Pointer p)
{
    if (p == m_pointer)
        return;
    m_pointer = p;
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (p == Pointer::Hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

int QtPlatform::showModal(QDialog* screen)
{
    return screen->exec();
}

StartResult QtPlatform::startProgram(const QString& path, const QString& workingDir)
{
    const QFileInfo file(path);
    if (!file.exists())
        return { false, 53, QStringLiteral("Fichier introuvable : %1").arg(file.fileName()) };
    if (!file.isFile() || !file.isExecutable())
        return { false, 75, QStringLiteral("Erreur d'accès au fichier : %1").arg(file.fileName()) };
    if (!QProcess::startDetached(file.absoluteFilePath(), {}, workingDir))
        return { false, 5, QStringLiteral("Impossible de démarrer le programme : %1").arg(file.fileName()) };
    return {};
}

void QtPlatform::endProgram()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

void QtPlatform::randomize()
{
    // The clock is mixed into the generator's state instead of replacing it: the redraws of a
    // random order reseed many times within one clock tick, and must not draw the same value
    // again each time. Cheap, so that a draw of fifteen codes costs microseconds.
    quint64 mixed = m_state ^ clockNanoseconds();
    m_state = splitmix(mixed);
}

double QtPlatform::random()
{
    // The top 53 bits as a fraction: in [0, 1).
    return double(splitmix(m_state) >> 11) * 0x1.0p-53;
}

} // namespace orvik
