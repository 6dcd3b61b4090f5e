// "Pour aller plus loin": the advice to talk with the school guidance counsellor.
#pragma once

#include "screenparts.h"

class QLabel;
class QPushButton;

namespace orvik::launcher {

class Plusloin : public FramedScreen {
public:
    explicit Plusloin(QWidget* parent = nullptr);

    void Form_Load();
    void Commande1_Click();

    QLabel* Etiquette1 = nullptr;
    QLabel* Etiquette2 = nullptr;
    QLabel* Etiquette3 = nullptr;
    QPushButton* Commande1 = nullptr;
};

} // namespace orvik::launcher
