// Start-up shared by every program: translations, style, icon, the failure rule, and the way main() runs.
#pragma once

#include "platform.h"

#include <QApplication>
#include <functional>

namespace orvik {

/// The application object of every program. A Failure escaping any event handler is
/// shown by the suite's rule (message box with number and description) and ends the program.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, const QString& name, Platform& platform);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Platform& m_platform;
};

/// The failure that running out of memory in a screen's own code turns into (error 7), so that
/// it too ends with the suite's message instead of an abort.
Failure outOfMemory();

/// Runs the program's start-up (which may show screens and never return), applying the
/// failure rule to anything it throws, then ends the program. Returns the exit code.
int runProgram(Platform& platform, const std::function<void()>& startUp);

/// Sets up what every program needs before its first screen, also in tests: Qt's own texts in
/// French, the suite's style and its icon, and Enter pressing the focused push button.
void initialiseSuite();

/// Loads Qt's French translations, so that standard buttons and dialogs speak French.
void installQtTranslations();

} // namespace orvik
