#include "frmaidmet.h"

#include "database.h"
#include "dressing.h"
#include "modinter.h"
#include "screens.h"
#include "widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace orvik::rurador2 {

namespace {

constexpr int Largeur = 9600, Hauteur = 7200, Bord = 120;

QFont sansSerif(double points, bool italique = false)
{
    return orvik::font(QStringLiteral("MS Sans Serif"), points, true, italique);
}

/// The badge captions of this sheet: the job sheets' own, but "CAP/BEP" for the code BEP.
QString legendeBadge(int j)
{
    return j == 1 ? QStringLiteral("CAP/BEP") : jobdata::Niveaux[j].badge.toString();
}

} // namespace

FrmAidMet::FrmAidMet(Platform&, QWidget* opener)
    : PopupABouton(opener)
{
    setObjectName(QStringLiteral("FrmAidMet"));
    setFixedSize(px(Largeur), px(Hauteur));
    setBackColour(this, 0xC00000);

    Picture1 = placePicture(this, QStringLiteral("Picture1"), QStringLiteral("rurador2/fond_fiche"), Bord, Bord,
        Largeur - 2 * Bord, Hauteur - 2 * Bord);

    EtiMetier = makeLabel(Picture1, QStringLiteral("EtiMetier"), QString(), 240, 180, 8880, 540);
    dressLabel(EtiMetier, orvik::font(QStringLiteral("Arial"), 12, true), 0x0000FF, 0xFFFF00, true, Qt::AlignCenter);

    EtiComm = makeLabel(Picture1, QStringLiteral("EtiComm"), QString(), 240, 840, 6360, 2700);
    styleLabel(EtiComm, bgr(0xFF0000), sansSerif(9.75), Qt::AlignCenter);

    Ligne1 = lineFrame(0x0000FF, Picture1);
    place(Ligne1, QStringLiteral("Ligne1"), 240, 3630, 6360, 15);
    EtiTitrDpl = makeLabel(
        Picture1, QStringLiteral("EtiTitrDpl"), QStringLiteral("  Etudes et diplôme(s)"), 240, 3690, 4000, 300);
    styleLabel(EtiTitrDpl, bgr(0x808000), sansSerif(8.25), Qt::AlignLeft | Qt::AlignVCenter);
    EtiDpl = makeLabel(Picture1, QStringLiteral("EtiDpl"), QString(), 240, 4020, 6360, 1260);
    styleLabel(EtiDpl, bgr(0x0000FF), sansSerif(8.25, true), Qt::AlignHCenter | Qt::AlignTop);

    // The level badges, "Brevet" at the bottom and "BAC+7" at the top.
    CadNiveau = captionedFrame(QStringLiteral("Niveau(x)"), 0xFFFFC0, 0xFF0000, sansSerif(8.25), Picture1);
    place(CadNiveau, QStringLiteral("CadNiveau"), 6840, 840, 2280, 4440);
    for (int j = 0; j < jobdata::NombreNiveaux; ++j) {
        EtiNiv[j] = makeLabel(CadNiveau, QStringLiteral("EtiNiv_%1").arg(j), legendeBadge(j), 300,
            360 + (jobdata::NombreNiveaux - 1 - j) * 495, 1680, 405);
        dressLabel(EtiNiv[j], sansSerif(9.75), 0x800000, 0xFFFFFF, true, Qt::AlignCenter);
    }

    // Where the documentation is.
    EtiDoc = makeLabel(Picture1, QStringLiteral("EtiDoc"), QStringLiteral("Tu trouveras plus d'informations dans :"),
        240, 5400, 6000, 300);
    styleLabel(EtiDoc, bgr(0x800080), orvik::font(QStringLiteral("Arial"), 9.75, true, true),
        Qt::AlignLeft | Qt::AlignVCenter);
    CadTrevimo = captionedFrame(QStringLiteral("le casier Trevimo"), 0xFFFFFF, 0x800000, sansSerif(8.25), Picture1);
    place(CadTrevimo, QStringLiteral("CadTrevimo"), 240, 5760, 2760, 1080);
    EtiCodDoc = makeLabel(CadTrevimo, QStringLiteral("EtiCodDoc"), QString(), 120, 330, 2520, 600);
    styleLabel(EtiCodDoc, bgr(0x0000C0), orvik::font(QStringLiteral("Arial"), 13.5, true), Qt::AlignCenter);
    CadKiosque = captionedFrame(QStringLiteral("le Kiosque"), 0xFFFFFF, 0x800000, sansSerif(8.25), Picture1);
    place(CadKiosque, QStringLiteral("CadKiosque"), 3240, 5760, 4320, 1080);
    ImaKiosque = placePicture(CadKiosque, QStringLiteral("ImaKiosque"), QString(), 180, 390, 450, 450);
    LabKiosque = makeLabel(CadKiosque, QStringLiteral("LabKiosque"), QString(), 780, 300, 3420, 660);
    styleLabel(LabKiosque, bgr(0x0000C0), sansSerif(8.25), Qt::AlignLeft | Qt::AlignVCenter);

    CmdOKComm = makeButton(Picture1, QStringLiteral("CmdOKComm"), QStringLiteral("OK"), 7920, 6300, 1200, 450);
    CmdOKComm->setDefault(true);
    connect(CmdOKComm, &QPushButton::clicked, this, &FrmAidMet::CmdOKComm_Click);

    centreOnScreen(this);
    Form_Load();
}

void FrmAidMet::Form_Load()
{
    EtiMetier->setText(MODINTER::AideTitre);
    EtiComm->setText(MODINTER::CommentaireMetier);
    EtiDpl->setText(MODINTER::EtudesMetier);
    EtiCodDoc->setText(MODINTER::CodeDoc);

    const int n = jobdata::numeroKiosque(MODINTER::NumKiosque);
    ImaKiosque->setPictureName(n > 0 ? jobdata::ImaPicto(n) : QString());
    // The title is looked up by the number its pictogram was chosen from (" 5" is kiosque 5).
    LabKiosque->setText(n > 0 ? db::LibelleKiosque(QString::number(n)) : QString());

    jobdata::ChargeNiv(CodeNiveau);
    const auto allumes = jobdata::badgesAllumes(MODINTER::NiveauMetier, CodeNiveau);
    for (int j = 0; j < jobdata::NombreNiveaux; ++j)
        EtiNiv[j]->setVisible(allumes[j]);
}

void FrmAidMet::CmdOKComm_Click()
{
    fermer();
}

} // namespace orvik::rurador2
