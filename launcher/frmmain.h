// The suite's menu: four panels of program buttons, and the bar of guidance screens and "Quitter".
#pragma once

#include "programtable.h"
#include "screenparts.h"

#include <QLine>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

namespace orvik {
class Platform;
class PictureLabel;
}

namespace orvik::launcher {

class FrmMain : public QWidget {
public:
    /// programsFolder holds the exercise programs and is their working directory;
    /// empty means the launcher's own folder.
    explicit FrmMain(Platform& platform, const QString& programsFolder = {});

    QString programsFolder() const { return m_programsFolder; }

    // Handlers.
    void CmdOption_Click(int index);
    void CmdInfo_Click();
    void CmdMetho_Click();
    void CmdPloin_Click();
    void CmdQuit_Click();
    void DesQuit_Click();

    // Controls.
    QLabel* Image1 = nullptr;
    QLabel* Dessin1 = nullptr;
    std::array<TexturedPanel*, 4> PictOption {};
    std::array<QLabel*, 3> DesOPt {};
    std::array<QPushButton*, ProgramCount> CmdOption {};
    std::array<QLabel*, ProgramCount> DesOption {};
    QLabel* Etiquette1 = nullptr;
    std::array<QLine, 3> Ligne1 {}; // in twips
    QLine Ligne3;                    // in twips
    std::array<QLine, 3> Ligne2 {}; // in twips
    QPushButton* CmdInfo = nullptr;
    QPushButton* CmdMetho = nullptr;
    QPushButton* CmdPloin = nullptr;
    QPushButton* CmdQuit = nullptr;
    PictureLabel* DesQuit = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createPanels();
    void createBottomBar();

    Platform& m_platform;
    QString m_programsFolder;
    Texture m_background;
};

} // namespace orvik::launcher
