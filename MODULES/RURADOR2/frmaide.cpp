#include "frmaide.h"

#include "dressing.h"
#include "modinter.h"
#include "screens.h"
#include "texts.h"
#include "widgets.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace orvik::rurador2 {

namespace {
constexpr int Largeur = 7800, Hauteur = 5700, Bord = 120;
}

FrmAide::FrmAide(Platform&, QWidget* opener)
    : PopupABouton(opener)
{
    setObjectName(QStringLiteral("FrmAide"));
    setFixedSize(px(Largeur), px(Hauteur));
    setBackColour(this, 0x000080);

    Picture1 = placePicture(this, QStringLiteral("Picture1"), QStringLiteral("rurador2/fond_aide"), Bord, Bord,
        Largeur - 2 * Bord, Hauteur - 2 * Bord);
    const int l = Largeur - 2 * Bord;

    Etiquette1 = makeLabel(Picture1, QStringLiteral("Etiquette1"), QString(), 600, 240, l - 1200, 480);
    dressLabel(Etiquette1, arialBold(12), 0x800080, 0xC0C000, true, Qt::AlignCenter);

    EtiComm = makeLabel(Picture1, QStringLiteral("EtiComm"), QString(), 360, 900, l - 720, 2640);
    styleLabel(EtiComm, bgr(0xC00000), orvik::font(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::AlignCenter);

    EtiRecap = makeLabel(Picture1, QStringLiteral("EtiRecap"), QString(), 360, 3660, l - 720, 1080);
    styleLabel(EtiRecap, bgr(0xC000C0), orvik::font(QStringLiteral("MS Sans Serif"), 9.75, true),
        Qt::AlignLeft | Qt::AlignVCenter);

    Commande1 = makeButton(Picture1, QStringLiteral("Commande1"), QStringLiteral("OK"), (l - 1200) / 2, 4860, 1200, 420);
    Commande1->setDefault(true);
    connect(Commande1, &QPushButton::clicked, this, &FrmAide::Commande1_Click);

    Form_Load();
    centreOnScreen(this);
}

void FrmAide::Form_Load()
{
    Etiquette1->setText(MODINTER::AideTitre);
    EtiComm->setText(displayText(MODINTER::AideDef));
    EtiRecap->setText(MODINTER::AideRecap);

    // Every pick shows, however many and however long: the line of picks grows down as far as it
    // needs, "OK" and the popup with it.
    const int plus = std::max(0, EtiRecap->textHeight() - EtiRecap->height());
    if (plus == 0)
        return;
    EtiRecap->resize(EtiRecap->width(), EtiRecap->height() + plus);
    Commande1->move(Commande1->x(), Commande1->y() + plus);
    Picture1->resize(Picture1->width(), Picture1->height() + plus);
    Picture1->setPictureName(Picture1->pictureName()); // drawn again at its new size
    setFixedSize(width(), height() + plus);
}

void FrmAide::Commande1_Click()
{
    fermer();
}

} // namespace orvik::rurador2
