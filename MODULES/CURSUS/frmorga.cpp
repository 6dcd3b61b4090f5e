#include "frmorga.h"

#include "dressing.h"
#include "frmintro.h"
#include "mocursus.h"
#include "pause.h"
#include "platform.h"
#include "texts.h"
#include "widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace orvik::cursus {

FrmOrga::FrmOrga(Platform& platform, FrmIntro* intro, QWidget* parent)
    : ChartScreen(platform, Orga, parent)
{
    EtiScore = makeLabel(PoolPanel, QStringLiteral("EtiScore"), QString(), 240, 2220, 2220, 1500);
    dressLabel(EtiScore, orvik::font(QStringLiteral("Arial"), 9.75, true), 0x0000FF, 0xFFFF00, true, Qt::AlignCenter);

    CmdRecom = button(this, QStringLiteral("CmdRecom"), QStringLiteral("Recommencer"), 120, 6360, 2700, 420);
    CmdPlusInfo
        = button(this, QStringLiteral("CmdPlusInfo"), QStringLiteral("A lire avant de quitter"), 120, 6840, 2700, 420);
    CmdQuit = button(this, QStringLiteral("CmdQuit"), QStringLiteral("Quitter"), 120, 7320, 2700, 420);
    connect(CmdRecom, &QPushButton::clicked, this, &FrmOrga::CmdRecom_Click);
    connect(CmdPlusInfo, &QPushButton::clicked, this, &FrmOrga::CmdPlusInfo_Click);
    connect(CmdQuit, &QPushButton::clicked, this, &FrmOrga::CmdQuit_Click);

    // The frame of complementary information, over the middle of the chart.
    FraPlusInfo = captionedFrame(QStringLiteral("Les compléments d'information indispensables"), 0x404040, 0xFFFFFF,
        orvik::font(QStringLiteral("MS Sans Serif"), 9.75, true), this);
    place(FraPlusInfo, QStringLiteral("FraPlusInfo"), 4080, 1680, 6840, 3840);
    LabPlusInfo = makeLabel(FraPlusInfo, QStringLiteral("LabPlusInfo"), QString(), 240, 480, 6360, 2640);
    styleLabel(LabPlusInfo, bgr(0xFFFFC0), orvik::font(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::AlignCenter);
    CmdOKPlusInfo
        = button(FraPlusInfo, QStringLiteral("CmdOKPlusInfo"), QStringLiteral("OK"), 2760, 3240, 1320, 420);
    connect(CmdOKPlusInfo, &QPushButton::clicked, this, &FrmOrga::CmdOKPlusInfo_Click);

    // At the picture's own size: its pixels drawn at build time, nothing drawn at load.
    DesStop = pictureAt(this, QStringLiteral("DesStop"), QStringLiteral("frame/stop"), 10830, 7440, 960, 960, true);
    connect(DesStop, &PictureLabel::clicked, this, &FrmOrga::DesStop_Click);

    Form_Load(intro);
}

void FrmOrga::Form_Load(FrmIntro* intro)
{
    if (intro)
        intro->finishFirstScreenLoad(); // unloads the introduction, puts the default pointer back
    FraPlusInfo->hide();
    EtiScore->hide();
    CmdRecom->hide();
    CmdPlusInfo->hide();
    CmdQuit->hide();
    LabPlusInfo->setText(displayText(textePlusInfo()));
}

void FrmOrga::AfficherScore(int lastFamily)
{
    EtiScore->show();
    if (data().families[size_t(lastFamily)].settings.hidesStop)
        DesStop->hide();
    CmdPlusInfo->show();
    EtiScore->setText(displayText(scoreText(lastFamily)));
    if (NbErreurs() > 0)
        CmdRecom->show();
    CmdQuit->show();
}

void FrmOrga::CmdRecom_Click()
{
    FraPlusInfo->hide();
    CmdPlusInfo->hide();
    DesStop->show();
    EtiScore->hide();
    restartChart();
    CmdQuit->hide();
    CmdRecom->hide();
}

void FrmOrga::CmdPlusInfo_Click()
{
    FraPlusInfo->show();
    FraPlusInfo->raise();
}

void FrmOrga::CmdOKPlusInfo_Click()
{
    FraPlusInfo->hide();
}

void FrmOrga::CmdQuit_Click()
{
    m_platform.endProgram();
}

void FrmOrga::DesStop_Click()
{
    FraPlusInfo->hide();
    ConfirmerAbandon(m_platform, this);
}

} // namespace orvik::cursus
