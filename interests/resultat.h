// The result screen both questionnaires share: twelve rows, one per interest domain, each a
// clickable caption and a bar drawn on the program's scale, under the title, the column headings
// and the scale words, with the hint at the bottom left. Positions in twips, colours BBGGRR.
#pragma once

#include "domaines.h"

#include <QString>
#include <QWidget>
#include <array>

class QFrame;
class QLabel;

namespace orvik {
class ClickLabel;
class PictureLabel;
}

namespace orvik::interests {

/// The width of the bar area, which a bar never exceeds.
inline constexpr int LargeurAire = 6255;

/// The scale words over the five bands of the bar area, and where the bands start and end, in
/// twips from the axis.
inline const std::array<QString, 5> MotsEchelle { QStringLiteral("Très faible"), QStringLiteral("Faible"),
    QStringLiteral("Moyen"), QStringLiteral("Fort"), QStringLiteral("Très fort") };
inline constexpr std::array<int, 6> BandesEchelle { 0, 1320, 2520, 3720, 4920, 6255 };

/// A bar's width in twips: the whole part of score ÷ maximum × 6255, never below 0 nor above the
/// bar area; a maximum of 0 gives no bar.
int largeurBarre(int score, int maximum);

/// What differs between the two programs' result screens.
struct StyleResultat {
    quint32 couleurBarres;                   ///< blue FF0000 in Rurador2, purple C000C0 in Derurud1
    std::array<QString, NombreDomaines> legendes; ///< the fixed caption of each row
    QString consigne;                        ///< the picture beside the hint
};

/// The row captions of a program: its result-row column of the domain table
/// (&DomaineInteret::legendeRurador2 or &DomaineInteret::legendeDerurud1).
std::array<QString, NombreDomaines> legendes(QStringView DomaineInteret::*colonne);

/// The model's controls, on a transparent widget that the screen places at its top left. A click on
/// a row's caption emits legendeCliquee; the program decides how it explains the domain.
class ModeleResultat : public QWidget {
    Q_OBJECT
public:
    /// The area the model covers, in twips, from the screen's top left.
    static constexpr int Largeur = 9600;
    static constexpr int Hauteur = 6240;
    /// The bar area and the rows.
    static constexpr int AireGauche = 3000, AireHaut = 1080, AireHauteur = 4455;
    static constexpr int RangeeHaut = 1320, RangeePas = 360, RangeeHauteur = 255;

    ModeleResultat(const StyleResultat& style, QWidget* ecran);

    /// Sets the twelve bar widths, in twips (each already on the program's scale).
    void fixerLargeurs(const std::array<int, NombreDomaines>& largeurs);
    /// The widths last set, in twips.
    const std::array<int, NombreDomaines>& largeurs() const { return m_largeurs; }

    QLabel* Titre;
    QLabel* EnTeteInterets;
    QLabel* EnTeteScore;
    std::array<QLabel*, 5> EtiScore {};
    QFrame* Aire;
    std::array<QFrame*, 5> Ligne1 {};
    std::array<ClickLabel*, NombreDomaines> Etiquette2 {};
    std::array<QLabel*, NombreDomaines> Etiquette5 {};
    PictureLabel* DesConsi;
    QLabel* EtiConsi;

signals:
    void legendeCliquee(int domaine);

private:
    std::array<int, NombreDomaines> m_largeurs {};
};

} // namespace orvik::interests
