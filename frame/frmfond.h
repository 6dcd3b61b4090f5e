// The full-screen background an exercise program starts on, and its start-up sequence.
#pragma once

#include "frmintro.h"

#include <QPointer>
#include <QWidget>

namespace orvik {

class Platform;

/// The background screen: borderless, maximised, light grey under the suite's background
/// picture drawn at its natural size at the top left.
class FrmFond : public QWidget {
    Q_OBJECT
public:
    FrmFond(Platform& platform, const ExerciseProgram& program, QWidget* parent = nullptr);

    /// The start-up sequence: shows the background, shows the introduction screen
    /// modally, and ends the program once that showing returns.
    void Form_Load();

    /// The introduction screen while it exists.
    FrmIntro* intro() const { return m_intro; }

private:
    Platform& m_platform;
    ExerciseProgram m_program;
    QPointer<FrmIntro> m_intro;
};

/// A whole exercise program: the suite's application, then the start-up sequence.
/// The program's main() is this one call:
///     int main(int argc, char** argv) { return orvik::runExerciseProgram(argc, argv, brisan()); }
/// where brisan() fills an ExerciseProgram (texts, colours, the first screen's factory).
int runExerciseProgram(int argc, char** argv, const ExerciseProgram& program);

} // namespace orvik
