#include "resultat.h"

#include "dressing.h"
#include "pointers.h"
#include "units.h"
#include "widgets.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace orvik::interests {

namespace {

constexpr int GaucheLegende = 240, LargeurLegende = 2775;
constexpr int BasAire = 5520; // where the axis and the band lines end

} // namespace

int largeurBarre(int score, int maximum)
{
    if (maximum <= 0 || score <= 0)
        return 0;
    const double largeur = std::floor(double(score) / double(maximum) * LargeurAire);
    return std::min(int(largeur), LargeurAire);
}

std::array<QString, NombreDomaines> legendes(QStringView DomaineInteret::*colonne)
{
    std::array<QString, NombreDomaines> l;
    for (int i = 0; i < NombreDomaines; ++i)
        l[i] = (Domaines[i].*colonne).toString();
    return l;
}

ModeleResultat::ModeleResultat(const StyleResultat& style, QWidget* ecran)
    : QWidget(ecran)
{
    setObjectName(QStringLiteral("ModeleResultat"));
    resize(px(Largeur), px(Hauteur));

    Titre = makeLabel(this, QStringLiteral("EtiTitre"), QStringLiteral("R E S U L T A T S"), 2700, 60, 4200, 450);
    dressLabel(Titre, orvik::font(QStringLiteral("Arial"), 14.25, true), 0x0000FF, 0xFFFF00, true, Qt::AlignCenter);

    const QFont enTete = orvik::font(QStringLiteral("Arial"), 9.75, true, true);
    EnTeteInterets = makeLabel(this, QStringLiteral("EtiInterets"), QStringLiteral("Intérêts"), GaucheLegende, 570,
        LargeurLegende, 255);
    styleLabel(EnTeteInterets, bgr(0x800000), enTete, Qt::AlignCenter);
    EnTeteScore = makeLabel(
        this, QStringLiteral("EtiScoreTitre"), QStringLiteral("Score"), AireGauche, 570, LargeurAire, 255);
    styleLabel(EnTeteScore, bgr(0x800000), enTete, Qt::AlignCenter);

    // The scale: one word over each band, standing on the top of the bar area.
    const QFont petite = orvik::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    for (int b = 0; b < 5; ++b) {
        const int gauche = AireGauche + BandesEchelle[b];
        const int droite = AireGauche + BandesEchelle[b + 1];
        EtiScore[b] = makeLabel(this, QStringLiteral("EtiScore_%1").arg(b), MotsEchelle[b], gauche,
            AireHaut - 240, droite - gauche, 225);
        styleLabel(EtiScore[b], bgr(0x000080), petite, Qt::AlignHCenter | Qt::AlignBottom);
    }

    Aire = filledFrame(0xFFFFC0, this);
    place(Aire, QStringLiteral("Forme1"), AireGauche, AireHaut, LargeurAire, AireHauteur);

    // The axis, then the four band lines.
    for (int b = 0; b < 5; ++b) {
        Ligne1[b] = lineFrame(b == 0 ? 0x0000C0 : 0xFFFF80, this);
        place(Ligne1[b], QStringLiteral("Ligne1_%1").arg(b), AireGauche + BandesEchelle[b], AireHaut, b == 0 ? 30 : 15,
            BasAire - AireHaut);
    }

    const QFont legende = orvik::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    for (int i = 0; i < NombreDomaines; ++i) {
        const int haut = RangeeHaut + RangeePas * i;
        auto* l = new ClickLabel(style.legendes[i], this);
        place(l, QStringLiteral("Etiquette2_%1").arg(i), GaucheLegende, haut, LargeurLegende, RangeeHauteur);
        l->setTextFormat(Qt::PlainText);
        dressLabel(l, legende, 0xFF0000, 0x00FFFF, true, Qt::AlignCenter);
        l->setWordWrap(false);
        l->setCursor(handPointer());
        connect(l, &ClickLabel::clicked, this, [this, i] { emit legendeCliquee(i); });
        Etiquette2[i] = l;

        auto* barre = new QLabel(this);
        barre->setObjectName(QStringLiteral("Etiquette5_%1").arg(i));
        dressLabel(barre, legende, style.couleurBarres, style.couleurBarres, true, Qt::AlignCenter);
        Etiquette5[i] = barre;
    }
    fixerLargeurs({});

    DesConsi = new PictureLabel(this);
    place(DesConsi, QStringLiteral("DesConsi"), GaucheLegende, 5700, 450, 450);
    DesConsi->setPictureName(style.consigne);
    EtiConsi = makeLabel(this, QStringLiteral("EtiConsi"), QStringLiteral("Clique sur l'intérêt pour voir sa définition "),
        GaucheLegende + 540, 5760, 4200, 330);
    styleLabel(EtiConsi, bgr(0x800080), orvik::font(QStringLiteral("Arial"), 9.75, true, true),
        Qt::AlignLeft | Qt::AlignVCenter);
}

void ModeleResultat::fixerLargeurs(const std::array<int, NombreDomaines>& largeurs)
{
    m_largeurs = largeurs;
    for (int i = 0; i < NombreDomaines; ++i) {
        const int largeur = std::clamp(largeurs[i], 0, LargeurAire);
        Etiquette5[i]->setGeometry(twipsRect(AireGauche, RangeeHaut + RangeePas * i, largeur, RangeeHauteur));
        // A bar of width 0 is not drawn at all (not even its border).
        Etiquette5[i]->setVisible(px(largeur) > 0);
    }
}

} // namespace orvik::interests
