// The letter index: the jobs whose title begins with the chosen letter.
#pragma once

#include "frmliste.h"

#include <array>

class QFrame;
class QLabel;

namespace orvik {
class ClickLabel;
}

namespace orvik::melvato {

class FrmChx : public FrmListe {
    Q_OBJECT
public:
    /// Loads the screen: opens its database pair first.
    explicit FrmChx(Platform& platform);

    void EtiLettre_Click(int i);

    QFrame* Forme1;
    QLabel* Etiquette1;
    PictureLabel* DesLivre;
    std::array<ClickLabel*, 21> EtiLettre {};
    QFrame* CadConsi;
    PictureLabel* Dessin1;
    QLabel* EtiConsi;

private:
    void Form_Load();
    void peindreLettre(int i, quint32 fond);
};

} // namespace orvik::melvato
