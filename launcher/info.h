// "Info sur le produit": what the suite is, in a few lines.
#pragma once

#include "screenparts.h"

class QLabel;
class QPushButton;

namespace orvik::launcher {

class Info : public FramedScreen {
public:
    explicit Info(QWidget* parent = nullptr);

    void Form_Load();
    void Commande1_Click();

    QLabel* Etiquette1 = nullptr;
    QPushButton* Commande1 = nullptr;
};

} // namespace orvik::launcher
