#include "startupprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMetaObject>
#include <QString>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace orvik {

long processStatusKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc have no size: read them whole rather than up to their (zero) end.
    const QByteArray key = QByteArray(field) + ':';
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines)
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

namespace {

QString& startupScreen()
{
    static QString name;
    return name;
}

/// Watches every event of the application for the first exposure of the start-up screen.
class ShownProbe : public QObject {
public:
    /// `screen` empty: the start-up screen the program names, or its first top-level window.
    ShownProbe(const QString& screen, QObject* parent)
        : QObject(parent)
        , m_screen(screen)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_fired && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            const QString screen = m_screen.isEmpty() ? startupScreen() : m_screen;
            // A widget's window is named after it, with "Window" added.
            if (window && window->isTopLevel() && window->isVisible()
                && (screen.isEmpty() || window->objectName() == screen + QStringLiteral("Window"))) {
                m_fired = true;
                // The exposure is handled first: the window paints and its pixels are sent.
                QMetaObject::invokeMethod(this, &ShownProbe::report, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    void report()
    {
        // A round trip to the window system: once it answers, it has drawn what was sent before.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::sync();
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
        std::printf("probe shown_ns=%lld rss_kb=%ld hwm_kb=%ld\n", ns, processStatusKilobytes("VmRSS"),
            processStatusKilobytes("VmHWM"));
        std::fflush(nullptr);
        std::_Exit(0);
    }

    QString m_screen;
    bool m_fired = false;
};

} // namespace

void armStartupProbe(QCoreApplication* app)
{
    if (!app || qEnvironmentVariableIsEmpty("ORVIK_STARTUP_PROBE"))
        return;
    const QString screen = qEnvironmentVariable("ORVIK_STARTUP_PROBE");
    app->installEventFilter(new ShownProbe(screen == u'1' ? QString() : screen, app));
}

void setStartupScreen(const QString& name)
{
    startupScreen() = name;
}

} // namespace orvik
