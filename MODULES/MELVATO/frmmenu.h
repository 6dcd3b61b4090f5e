// Melvato's menu: five ways into the jobs, and "Quitter".
#pragma once

#include "ecran.h"

#include <array>

class QLabel;
class QPushButton;
class QWidget;

namespace orvik {
class PictureLabel;
}

namespace orvik::melvato {

class FrmMenu : public Ecran {
    Q_OBJECT
public:
    explicit FrmMenu(Platform& platform);

    void CmdOpt_Click(int i);
    void ImaOpt_Click(int i);
    void CmdQuit_Click();
    void DesQuit_Click();

    PictureLabel* Fond;
    QWidget* Picture1;
    QLabel* Etiquette1;
    std::array<QPushButton*, 5> CmdOpt {};
    std::array<PictureLabel*, 5> ImaOpt {};
    QPushButton* CmdQuit;
    PictureLabel* DesQuit;

private:
    void ouvrirOption(int i);
};

} // namespace orvik::melvato
