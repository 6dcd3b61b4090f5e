// Zevova's single exercise screen: the pathways chart to rebuild (the chart engine's screen
// with its data), the score label, "Recommencer", "A lire avant de quitter" with its frame of
// complementary information, "Quitter" and the stop picture.
#pragma once

#include "chartscreen.h"

class QGroupBox;
class QPushButton;

namespace orvik {
class FrmIntro;
class PictureLabel;
}

namespace orvik::cursus {

class FrmOrga : public ChartScreen {
    Q_OBJECT
public:
    /// The screen, loaded; its load ends the introduction screen given and puts the pointer back.
    explicit FrmOrga(Platform& platform, FrmIntro* intro = nullptr, QWidget* parent = nullptr);

    QLabel* EtiScore;
    QPushButton* CmdRecom;
    QPushButton* CmdPlusInfo;
    QPushButton* CmdQuit;
    QGroupBox* FraPlusInfo;
    QLabel* LabPlusInfo;
    QPushButton* CmdOKPlusInfo;
    PictureLabel* DesStop;

    void CmdRecom_Click();
    void CmdPlusInfo_Click();
    void CmdOKPlusInfo_Click();
    void CmdQuit_Click();
    void DesStop_Click();

protected:
    void AfficherScore(int lastFamily) override;

private:
    void Form_Load(FrmIntro* intro);
};

} // namespace orvik::cursus
