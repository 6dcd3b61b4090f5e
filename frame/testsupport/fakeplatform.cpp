#include "fakeplatform.h"

#include <utility>

#include <QDialog>
#include <QEvent>
#include <cmath>

namespace orvik {

bool FakePlatform::waitGoesOn() const
{
    return log.size() == m_waitLogSize && elapsed == m_waitElapsed;
}

void FakePlatform::waitStep(bool goesOn, double seconds, int reads)
{
    if (!goesOn) {
        m_waitStart = elapsed;
        m_waitReads = 0;
    }
    m_waitReads += reads;
    elapsed += seconds;
    m_waitLogSize = log.size();
    m_waitElapsed = elapsed;
    if (elapsed - m_waitStart > waitLimitSeconds || m_waitReads > waitLimitReads)
        throw WaitNeverEnds(QStringLiteral("FakePlatform: a wait went on for %1 s of the fake clock and %2 clock "
                                           "reads with nothing else asked for (a pause that never ends?)")
                                .arg(elapsed - m_waitStart)
                                .arg(m_waitReads)
                                .toStdString());
}

double FakePlatform::secondsSinceMidnight()
{
    ++clockReads;
    waitStep(waitGoesOn(), tickPerRead, 1);
    return std::fmod(clockStart + elapsed, 86400.0);
}

double FakePlatform::monotonicSeconds()
{
    ++clockReads;
    waitStep(waitGoesOn(), tickPerRead, 1);
    return elapsed;
}

void FakePlatform::sleepMs(int ms)
{
    if (duringSleep)
        std::exchange(duringSleep, {})();
    const bool goesOn = waitGoesOn();
    log << QStringLiteral("sleep:%1").arg(ms);
    waitStep(goesOn, ms / 1000.0, 0);
}

bool FakePlatform::drawGoesOn() const
{
    if (m_drawLogSize < 0 || log.size() < m_drawLogSize)
        return false;
    for (qsizetype i = m_drawLogSize; i < log.size(); ++i)
        if (log[i] != u"randomize")
            return false;
    return true;
}

double FakePlatform::random()
{
    m_drawCalls = drawGoesOn() ? m_drawCalls + 1 : 1;
    m_drawLogSize = log.size();
    if (m_drawCalls > drawLimit)
        throw DrawNeverEnds(QStringLiteral("FakePlatform: %1 random draws in a row with nothing else asked for but "
                                           "reseeds (a draw that never ends?)")
                                .arg(m_drawCalls)
                                .toStdString());
    return draws.isEmpty() ? 0.0 : draws.takeFirst();
}

bool FakePlatform::askYesNo(QWidget*, const QString& title, const QString& text)
{
    log << QStringLiteral("ask:%1|%2").arg(title, text);
    return yesNoAnswer;
}

void FakePlatform::showError(int number, const QString& description)
{
    log << QStringLiteral("error:%1:%2").arg(number).arg(description);
}

void FakePlatform::setPointer(Pointer p)
{
    m_pointer = p;
    log << (p == Pointer::Hourglass ? QStringLiteral("pointer:hourglass") : QStringLiteral("pointer:default"));
}

int FakePlatform::showModal(QDialog* screen)
{
    log << QStringLiteral("modal:%1").arg(screen->objectName());
    modalScreens << screen;
    screen->setModal(true);
    screen->show();
    return onModal ? onModal(screen) : 0;
}

StartResult FakePlatform::startProgram(const QString& path, const QString& workingDir)
{
    log << QStringLiteral("start:%1|%2").arg(path, workingDir);
    return startAnswer;
}

void FakePlatform::endProgram()
{
    log << QStringLiteral("end");
    throw ProgramEnded();
}

QStringList FakePlatform::logged(const QString& prefix) const
{
    QStringList out;
    for (const QString& entry : log)
        if (entry.startsWith(prefix))
            out << entry;
    return out;
}

} // namespace orvik

namespace orvik {

namespace {

class WidgetWatch : public QObject {
public:
    WidgetWatch(QStringList& log, QObject* parent)
        : QObject(parent)
        , m_log(log)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const char* what = nullptr;
        switch (event->type()) {
        case QEvent::Show:
            what = "show:";
            break;
        case QEvent::Paint:
            what = "paint:";
            break;
        case QEvent::Hide:
            what = "hide:";
            break;
        default:
            break;
        }
        if (what)
            m_log << QLatin1String(what) + watched->objectName();
        return false;
    }

private:
    QStringList& m_log;
};

} // namespace

void FakePlatform::watch(QWidget* widget)
{
    widget->installEventFilter(new WidgetWatch(log, widget));
}

} // namespace orvik
