#include "pause.h"

#include "platform.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace orvik {

namespace {

// The wait sleeps in steps of at most this, checking the clock between them.
constexpr int LongestStepMs = 50;

int stepMs(double remainingSeconds)
{
    const double ms = std::ceil(remainingSeconds * 1000.0);
    return static_cast<int>(std::clamp(ms, 1.0, double(LongestStepMs)));
}

} // namespace

double roundHalfEven(double x)
{
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction > 0.5)
        return below + 1.0;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

void Pause(Platform& platform, int n)
{
    // The clock of the day gives the start; what has passed since is read on the
    // monotonic clock, added to that start, so the reading goes on past midnight.
    const double start = platform.secondsSinceMidnight();
    const double origin = platform.monotonicSeconds();
    const double last = roundHalfEven(start) + n;
    for (;;) {
        const double now = start + (platform.monotonicSeconds() - origin);
        if (roundHalfEven(now) > last)
            return;
        // Readings from last + 0.5 on round past last (at exactly + 0.5 only towards an even second).
        platform.sleepMs(stepMs(last + 0.5 - now));
    }
}

void PauseFractions(Platform& platform, int n)
{
    const double start = platform.monotonicSeconds();
    for (;;) {
        const double waited = platform.monotonicSeconds() - start;
        if (waited > n)
            return;
        platform.sleepMs(stepMs(n - waited));
    }
}

void showDuringPause(Platform& platform, std::initializer_list<QWidget*> widgets, int n, PauseKind kind)
{
    // The pause handles no event: what must be seen during it is painted now.
    for (QWidget* w : widgets) {
        w->show();
        w->repaint();
    }
    if (kind == PauseKind::Fractions)
        PauseFractions(platform, n);
    else
        Pause(platform, n);
    for (QWidget* w : widgets)
        w->hide();
}

void ConfirmerAbandon(Platform& platform, QWidget* parent)
{
    if (platform.askYesNo(parent, QStringLiteral("Abandon"), QStringLiteral("Veux-tu vraiment quitter avant la fin ?")))
        platform.endProgram();
}

} // namespace orvik
