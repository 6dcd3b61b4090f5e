// The definition popup: a domain's title, its definition and the jobs the pupil picked in it.
// Its "OK" is its only way out.
#pragma once

#include "popup.h"

class QLabel;
class QPushButton;

namespace orvik {
class Platform;
class PictureLabel;
class TextLabel;
}

namespace orvik::rurador2 {

class FrmAide : public PopupABouton {
    Q_OBJECT
public:
    /// Loads the popup with AideTitre, AideDef and AideRecap.
    FrmAide(Platform& platform, QWidget* opener);

    void Commande1_Click();

    PictureLabel* Picture1;
    QLabel* Etiquette1;
    TextLabel* EtiComm;
    TextLabel* EtiRecap;
    QPushButton* Commande1;

private:
    void Form_Load();
};

} // namespace orvik::rurador2
