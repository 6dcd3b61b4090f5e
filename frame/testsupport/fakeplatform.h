// A platform for tests: a clock that only moves when the program waits, scripted answers
// and draws, and a log of everything the program asked for, in order.
#pragma once

#include "platform.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <stdexcept>

class QWidget;

namespace orvik {

/// Thrown by FakePlatform when a wait goes on far past the longest wait of the suite, so that a
/// pause that never ends fails the test at once instead of hanging it.
struct WaitNeverEnds : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Thrown by FakePlatform when the program goes on drawing far past the longest draw of the
/// suite, so that a random draw that never ends fails the test at once instead of hanging it.
struct DrawNeverEnds : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FakePlatform : public Platform {
public:
    // The clock: secondsSinceMidnight() = start + elapsed, wrapping at midnight.
    double clockStart = 36000.0; // 10:00:00
    double elapsed = 0.0;        // advanced by sleepMs() and by tests
    double tickPerRead = 0.0;    // how much each clock read advances the clock
    int clockReads = 0;

    // A wait is what the program does between two other requests: sleeps and clock reads only.
    // The longest wait of the suite is under 3 seconds (Pause 2); one that goes on past this
    // limit of the fake clock, or reads the clock this many times, throws WaitNeverEnds.
    double waitLimitSeconds = 10.0;
    int waitLimitReads = 1000000;

    // Answers and draws.
    bool yesNoAnswer = true;
    QList<double> draws; // consumed by random(); 0.0 once empty

    // A draw is a run of random() calls with nothing else asked for but reseeds. The longest of
    // the tests, a hundred items with every code taken after RandomOrder::MaxRefusals refusals,
    // makes under 100,000 calls; a run that goes past this many throws DrawNeverEnds.
    int drawLimit = 1000000;
    StartResult startAnswer;

    // What the program asked for, in order: "beep", "ask:<text>", "error:<n>:<text>",
    // "pointer:hourglass", "pointer:default", "modal:<objectName>", "start:<path>|<dir>",
    // "sleep:<ms>", "end", "randomize".
    QStringList log;
    QList<QPointer<QDialog>> modalScreens;

    /// Runs once, at the next sleep (then is cleared): what the pupil does while a pause
    /// freezes the screen, such as input posted to it.
    std::function<void()> duringSleep;

    /// Runs while a screen is "modal": it may drive the screen and close it. Without it,
    /// showModal() only shows the screen and returns at once.
    std::function<int(QDialog*)> onModal;

    double secondsSinceMidnight() override;
    double monotonicSeconds() override;
    void sleepMs(int ms) override;
    void beep() override { log << QStringLiteral("beep"); }
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
    void showError(int number, const QString& description) override;
    void setPointer(Pointer p) override;
    Pointer pointer() const override { return m_pointer; }
    int showModal(QDialog* screen) override;
    StartResult startProgram(const QString& path, const QString& workingDir) override;
    [[noreturn]] void endProgram() override;
    void randomize() override { log << QStringLiteral("randomize"); }
    double random() override;

    /// Entries of the log that start with prefix.
    QStringList logged(const QString& prefix) const;

    /// Logs what happens to a widget, in order with the rest: "show:<objectName>",
    /// "paint:<objectName>", "hide:<objectName>". The fake must outlive the widget.
    void watch(QWidget* widget);

private:
    /// Whether the current wait goes on: nothing else was asked for, and the test did not move
    /// the clock, since its last step.
    bool waitGoesOn() const;
    /// Counts a sleep or a clock read towards the current wait (or a new one), and throws
    /// WaitNeverEnds once the wait is past its limits.
    void waitStep(bool goesOn, double seconds, int reads);

    /// Whether the current draw goes on: nothing but reseeds was asked for since its last call.
    bool drawGoesOn() const;

    Pointer m_pointer = Pointer::Default;
    int m_drawCalls = 0;          // random() calls in the current draw
    qsizetype m_drawLogSize = -1; // the log's size after the last call of the draw
    double m_waitStart = 0.0;    // the fake clock when the current wait began
    int m_waitReads = 0;         // clock reads in the current wait
    qsizetype m_waitLogSize = -1; // the log's size after the last step of the wait
    double m_waitElapsed = 0.0;  // the fake clock after the last step of the wait
};

} // namespace orvik
