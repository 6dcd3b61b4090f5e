// The full-screen background an exercise program starts on, and its start-up sequence.
#pragma once

#include "frmintro.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace orvik {

class Platform;
class WindowSystemBackground;

/// The background screen: borderless, maximised, light grey under the suite's background
/// picture drawn at its natural size at the top left. Where the window system can (X11), it
/// draws that background itself and the program holds neither the picture's pixels nor a
/// screen-sized buffer to paint them into; elsewhere the screen paints it (its child "fond").
class FrmFond : public QWidget {
    Q_OBJECT
public:
    FrmFond(Platform& platform, const ExerciseProgram& program, QWidget* parent = nullptr);
    ~FrmFond() override;

    /// The start-up sequence: shows the background, shows the introduction screen
    /// modally, and ends the program once that showing returns. (The introduction is made
    /// first, while the window system takes the background's pixels.)
    void Form_Load();

    /// The introduction screen while it exists.
    FrmIntro* intro() const { return m_intro; }

    /// Whether the window system draws the background (the screen paints nothing).
    bool drawnByWindowSystem() const { return !m_byWindowSystem.isEmpty(); }

protected:
    QPaintEngine* paintEngine() const override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void sendBackground();
    void backgroundSent();

    std::unique_ptr<WindowSystemBackground> m_sending; // the background on its way to the window system
    QSize m_sendingSize;
    QSize m_byWindowSystem; // the size of the background the window system holds, if it draws it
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
