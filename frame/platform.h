// The few services that make a program hard to test, behind one small interface:
// the clock, the blocking wait, the beep, the message boxes, the screen-wide pointer,
// modal showing, starting another program, ending this one and the random draw.
// Programs use QtPlatform; tests use FakePlatform (testsupport/), so no test waits.
#pragma once

#include "failure.h"

#include <QString>
#include <cstdlib>
#include <stdexcept>

class QDialog;
class QWidget;

namespace orvik {

/// Thrown by FakePlatform::endProgram so that a test sees the end of the program.
struct ProgramEnded : std::exception {
    const char* what() const noexcept override { return "program ended"; }
};

enum class Pointer { Default, Hourglass };

struct StartResult {
    bool ok = true;
    int number = 0; // error number when !ok
    QString description;
};

class Platform {
public:
    virtual ~Platform() = default;

    /// Seconds since midnight, with fractions; restarts at 0 at midnight.
    virtual double secondsSinceMidnight() = 0;
    /// A clock that never goes back, in seconds, for measuring waits.
    virtual double monotonicSeconds() = 0;
    /// Sleeps without handling any event of the program.
    virtual void sleepMs(int ms) = 0;

    virtual void beep() = 0;
    /// Yes/No message box with the question icon, Yes being the default button.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
    /// The message box of a failure: its number and description.
    virtual void showError(int number, const QString& description) = 0;

    /// The screen-wide mouse pointer (a single state, not a stack).
    virtual void setPointer(Pointer p) = 0;
    virtual Pointer pointer() const = 0;

    /// Shows a screen modally and returns when it has been closed.
    virtual int showModal(QDialog* screen) = 0;

    /// Starts a program file as a new process in workingDir, without waiting.
    virtual StartResult startProgram(const QString& path, const QString& workingDir) = 0;

    /// Ends the process at once, wherever the modal chain stands; nothing is saved.
    [[noreturn]] virtual void endProgram() = 0;

    /// Reseeds the generator from the clock.
    virtual void randomize() = 0;
    /// A draw in [0, 1).
    virtual double random() = 0;

    /// Shows the failure's message box, then ends the program.
    [[noreturn]] void fail(const Failure& f)
    {
        showError(f.number, f.description);
        endProgram();
        std::abort(); // endProgram never returns
    }
};

} // namespace orvik
