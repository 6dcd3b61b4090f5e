// A platform for tests: a clock that only moves when the program waits, scripted answers
// and draws, and a log of everything the program asked for, in order.
#pragma once

#include "platform.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

class QWidget;

namespace orvik {

class FakePlatform : public Platform {
public:
    // The clock: secondsSinceMidnight() = start + elapsed, wrapping at midnight.
    double clockStart = 36000.0; // 10:00:00
    double elapsed = 0.0;        // advanced by sleepMs() and by tests
    double tickPerRead = 0.0;    // how much each clock read advances the clock
    int clockReads = 0;

    // Answers and draws.
    bool yesNoAnswer = true;
    QList<double> draws; // consumed by random(); 0.0 once empty
    StartResult startAnswer;

    // What the program asked for, in order: "beep", "ask:<text>", "error:<n>:<text>",
    // "pointer:hourglass", "pointer:default", "modal:<objectName>", "start:<path>|<dir>",
    // "sleep:<ms>", "end", "randomize".
    QStringList log;
    QList<QPointer<QDialog>> modalScreens;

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
    double random() override { return draws.isEmpty() ? 0.0 : draws.takeFirst(); }

    /// Entries of the log that start with prefix.
    QStringList logged(const QString& prefix) const;

    /// Logs what happens to a widget, in order with the rest: "show:<objectName>",
    /// "paint:<objectName>", "hide:<objectName>". The fake must outlive the widget.
    void watch(QWidget* widget);

private:
    Pointer m_pointer = Pointer::Default;
};

} // namespace orvik
