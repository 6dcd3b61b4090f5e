#include "frmchart.h"

#include "dressing.h"
#include "frmintro.h"
#include "pause.h"
#include "platform.h"
#include "revezaze1.h"
#include "screens.h"
#include "texts.h"
#include "widgets.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace orvik::revezaze {

FrmChart::FrmChart(Platform& platform, int numero, FrmIntro* intro, QWidget* parent)
    : ChartScreen(platform, Revezazeammes.at(size_t(numero)).chart, parent)
    , m_numero(numero)
{
    const Revezazeamme& r = Revezazeammes.at(size_t(numero));

    // The score frame over the middle of the window.
    CadScore = boxedFrame(this, QStringLiteral("CadScore"), 0xC0C000, 3600, 3300, 4800, 2520);
    EtiScore = makeLabel(CadScore, QStringLiteral("EtiScore"), QString(), 240, 240, 4320, 1320);
    dressLabel(EtiScore, orvik::font(QStringLiteral("Arial"), 12, true), 0x00FFFF, 0xFF00FF, true, Qt::AlignCenter);
    CmdRecom = button(CadScore, QStringLiteral("CmdRecom"), QStringLiteral("Recommencer"), 240, 1800, 1800, 420);
    CmdSuite = button(CadScore, QStringLiteral("CmdSuite"),
        estDernier() ? QStringLiteral("Quitter") : QStringLiteral("Continuer"), 2760, 1800, 1800, 420);
    connect(CmdRecom, &QPushButton::clicked, this, &FrmChart::CmdRecom_Click);
    connect(CmdSuite, &QPushButton::clicked, this, &FrmChart::CmdSuite_Click);

    // "Suivant" and the stop picture at the foot of the chart panel.
    ComSuivant = nullptr;
    if (!r.suivant.isEmpty()) {
        ComSuivant = button(ChartPanel, QStringLiteral("ComSuivant"), r.suivant.toString(), 9060, 5220, 1440, 420);
        connect(ComSuivant, &QPushButton::clicked, this, &FrmChart::ComSuivant_Click);
    }
    // At the pictures' own size: their pixels drawn at build time, nothing drawn at load.
    Dessin1 = pictureAt(ChartPanel, QStringLiteral("Dessin1"),
        estDernier() ? QStringLiteral("revezaze/fin") : QStringLiteral("frame/stop"), 10620, 4770, 960, 960, true);
    connect(Dessin1, &PictureLabel::clicked, this, &FrmChart::Dessin1_Click);

    Form_Load(intro);
}

bool FrmChart::estDernier() const
{
    return m_numero == NbRevezazeammes - 1;
}

void FrmChart::Form_Load(FrmIntro* intro)
{
    // The chart is blank and its labels in the pool (the engine's load); "ERREUR", the
    // position message and the score frame are hidden.
    CadScore->hide();
    if (intro)
        intro->finishFirstScreenLoad();
}

void FrmChart::AfficherScore(int lastFamily)
{
    CadScore->show();
    CadScore->raise();
    EtiScore->show();
    EtiScore->setText(displayText(scoreText(lastFamily)));
    if (NbErreurs() == 0) {
        // "Recommencer" keeps the visibility it has, unless the array hides it.
        if (data().families[size_t(lastFamily)].settings.hidesRestart)
            CmdRecom->hide();
    } else {
        CmdRecom->show();
    }
    CmdSuite->show();
}

void FrmChart::RecommencerRevezazeamme()
{
    for (QWidget* w : { static_cast<QWidget*>(EtiErreur), static_cast<QWidget*>(CadScore),
             static_cast<QWidget*>(EtiScore), static_cast<QWidget*>(CmdRecom), static_cast<QWidget*>(CmdSuite) })
        w->hide();
    restartChart();
}

void FrmChart::RevezazeammeSuivant()
{
    unload(this);
    if (!estDernier())
        showChained(m_platform, new FrmChart(m_platform, m_numero + 1));
}

void FrmChart::CmdRecom_Click()
{
    RecommencerRevezazeamme();
}

void FrmChart::CmdSuite_Click()
{
    if (estDernier())
        m_platform.endProgram();
    RevezazeammeSuivant();
}

void FrmChart::ComSuivant_Click()
{
    RevezazeammeSuivant();
}

void FrmChart::Dessin1_Click()
{
    // The last chart's door ends the program without a question.
    if (estDernier())
        m_platform.endProgram();
    ConfirmerAbandon(m_platform, this);
}

} // namespace orvik::revezaze
