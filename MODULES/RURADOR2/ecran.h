// The base of Rurador2's exercise screens: the questionnaires' screen captioned "Mes intérêts 2",
// with the stop picture DesStop of the screens that have one.
#pragma once

#include "ecranquestionnaire.h"

class QFrame;

namespace orvik {
class PictureLabel;
}

namespace orvik::rurador2 {

class Ecran : public interests::EcranQuestionnaire {
    Q_OBJECT
public:
    /// The stop picture: asks "Veux-tu vraiment quitter avant la fin ?" and ends the program on Yes.
    void DesStop_Click();
    /// The stop picture, on the screens that have one.
    PictureLabel* DesStop = nullptr;

protected:
    /// A screen of the given client size in twips, `fond` (BBGGRR) under the picture `image`.
    Ecran(Platform& platform, const QString& nom, int largeur, int hauteur, quint32 fond, const QString& image);
    /// Adds the stop picture, a square of `cote` twips.
    void ajouterStop(int gauche, int haut, int cote);
};

} // namespace orvik::rurador2
