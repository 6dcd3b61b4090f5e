#include "frmclasint.h"

#include "dressing.h"
#include "pointers.h"
#include "frmrecap.h"
#include "modinter.h"
#include "pause.h"
#include "platform.h"
#include "screens.h"
#include "widgets.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace orvik::rurador2 {

namespace {

constexpr int Largeur = 9600, Hauteur = 7200;

} // namespace

FrmClasint::FrmClasint(Platform& platform, interests::DialogueImpression& impression)
    : Ecran(platform, QStringLiteral("FrmClasint"), Largeur, Hauteur, 0x008000, QStringLiteral("rurador2/fond_classement"))
    , m_impression(impression)
{
    Dessin1 = placePicture(this, QStringLiteral("Dessin1"), QStringLiteral("suite/logo"), 120, 90, 1800, 540);

    Etiquette8 = makeLabel(this, QStringLiteral("Etiquette8"), QStringLiteral("LES METIERS QUE JE CHOISIS..."), 2160, 150,
        6240, 480);
    styleLabel(Etiquette8, bgr(0x800080), arialBold(13.5, true), Qt::AlignCenter);

    // The left panel: the first picks still to rank.
    CadListe = boxedFrame(this, QStringLiteral("CadListe"), 0xFFFFC0, 240, 900, 4920, 5280);
    Etiquette2 = makeLabel(CadListe, QStringLiteral("Etiquette2"),
        QStringLiteral("Choisis les 5 métiers que tu places en premier dans ta liste"), 120, 90, 4680, 540);
    styleLabel(Etiquette2, bgr(0x800000), arialBold(9.75, true), Qt::AlignCenter);
    Liste = new QListWidget(CadListe);
    place(Liste, QStringLiteral("Liste"), 180, 720, 4560, 3000);
    Liste->setFont(arialBold(9));
    setListColours(Liste, 0xFFFFFF, 0xFF0000);
    Liste->setCursor(handPointer());
    Liste->setSelectionMode(QAbstractItemView::SingleSelection);
    Liste->setFocusPolicy(Qt::NoFocus); // a list only clicked: no focus frame on a line nobody chose
    Liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Liste->setWordWrap(true); // a long title takes two lines
    connect(Liste, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        Liste->setCurrentItem(item);
        Liste_Click();
    });
    connect(Liste, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        Liste->setCurrentItem(item);
        Liste_DblClick();
    });
    EtiNumCtrl = makeLabel(CadListe, QStringLiteral("EtiNumCtrl"), QString(), 240, 3870, 480, 540);
    dressLabel(EtiNumCtrl, arialBold(12), 0x0000FF, 0xFFFF00, true, Qt::AlignCenter);
    EtiCtrl = makeLabel(CadListe, QStringLiteral("EtiCtrl"), QString(), 840, 3870, 3840, 540);
    dressLabel(EtiCtrl, arialBold(9.75), 0x0000FF, 0xFFFF00, true, Qt::AlignCenter);
    CmdOK = makeButton(CadListe, QStringLiteral("CmdOK"), QStringLiteral("OK"), 1860, 4590, 1200, 450);
    connect(CmdOK, &QPushButton::clicked, this, &FrmClasint::CmdOK_Click);

    // The right panel: the five places.
    CadClasse = boxedFrame(this, QStringLiteral("CadClasse"), 0xFFFFC0, 5400, 900, 3960, 5280);
    Label1 = makeLabel(CadClasse, QStringLiteral("Label1"), QStringLiteral("Classement"), 120, 90, 3720, 540);
    styleLabel(Label1, bgr(0x800080), arialBold(13.5, true), Qt::AlignCenter);
    for (int r = 0; r < NombreClasses; ++r) {
        const int haut = 780 + r * 900;
        EtiPlace[r] = makeLabel(CadClasse, QStringLiteral("EtiPlace_%1").arg(r), QString::number(r + 1), 120, haut, 420, 660);
        dressLabel(EtiPlace[r], arialBold(12), 0xFFFFFF, 0x800080, true, Qt::AlignCenter);
        // A long title keeps clear of the place's border: it goes on two lines rather than touch it.
        TextLabel* place = makeLabel(CadClasse, QStringLiteral("EtiClass_%1").arg(r), QString(), 630, haut, 3210, 660);
        dressLabel(place, arialBold(12), 0x000080, 0xFFFFFF, true, Qt::AlignCenter);
        place->setSidePadding(6);
        EtiClass[r] = place;
    }

    CmdRecom = makeButton(this, QStringLiteral("CmdRecom"), QStringLiteral("Recommencer"), 240, 6420, 1800, 450);
    connect(CmdRecom, &QPushButton::clicked, this, &FrmClasint::CmdRecom_Click);
    CmdConfirm = makeButton(this, QStringLiteral("CmdConfirm"), QStringLiteral("OK"), 4200, 6420, 1200, 450);
    connect(CmdConfirm, &QPushButton::clicked, this, &FrmClasint::CmdConfirm_Click);

    ajouterStop(8880, 6480, 480);

    Form_Load();
}

void FrmClasint::Form_Load()
{
    CmdConfirm->hide();
    CmdOK->hide();
    NbClasses = 0;
    remplirListe();
    EtiNumCtrl->setText(QStringLiteral("1"));
}

void FrmClasint::remplirListe()
{
    Liste->clear();
    for (int i = 0; i < MODINTER::NbRetenu; ++i)
        Liste->addItem(MODINTER::MetierRetenu[i]);
    Liste->setCurrentRow(-1);
}

void FrmClasint::Liste_Click()
{
    const int ligne = Liste->currentRow();
    if (ligne < 0)
        return;
    CmdOK->show();
    EtiCtrl->setText(Liste->item(ligne)->text());
    EtiNumCtrl->setText(QString::number(NbClasses + 1));
}

void FrmClasint::classer()
{
    const int ligne = Liste->currentRow();
    if (ligne < 0 || NbClasses >= NombreClasses) {
        m_platform.beep();
        return;
    }
    const QString titre = Liste->item(ligne)->text();
    const int r = NbClasses;
    EtiClass[r]->setFont(arialBold(tailleTitre(titre, 12, 9.95)));
    EtiClass[r]->setText(titre);
    MODINTER::MetierClasse[r] = titre;
    if (r < 3)
        MODINTER::MetierTop[r] = titre;

    delete Liste->takeItem(ligne);
    Liste->setCurrentRow(-1);
    ++NbClasses;
    EtiCtrl->clear();
    EtiNumCtrl->setText(QString::number(NbClasses + 1));
    if (NbClasses == NombreClasses) {
        Liste->setEnabled(false);
        CmdConfirm->show();
        EtiNumCtrl->clear();
    }
    CmdOK->hide();
}

void FrmClasint::CmdOK_Click()
{
    classer();
}

void FrmClasint::Liste_DblClick()
{
    classer();
}

void FrmClasint::CmdRecom_Click()
{
    ignorerLaSourisUnInstant(); // the whole list again, in place
    Liste->setEnabled(true);
    CmdConfirm->hide();
    CmdOK->show();
    remplirListe();
    for (QLabel* place : EtiClass)
        place->clear();
    NbClasses = 0;
}

void FrmClasint::CmdConfirm_Click()
{
    unload(this);
    showChained(m_platform, new Frmrecap(m_platform, m_impression));
}

} // namespace orvik::rurador2
