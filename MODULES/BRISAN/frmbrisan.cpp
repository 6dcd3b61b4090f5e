#include "frmbrisan.h"

#include "caseacocher.h"
#include "dressing.h"
#include "linecontrol.h"
#include "pause.h"
#include "platform.h"
#include "units.h"
#include "verdict.h"
#include "widgets.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace orvik::brisan {

namespace {

// The screen, in twips; colours BBGGRR.
constexpr int Largeur = 11400, Hauteur = 8100;
constexpr quint32 Bleu = 0xFF0000, Rouge = 0x0000FF;
// A title up to this many characters shows in 12 points, a longer one in 9.5.
constexpr int TitreCourt = 45;
// The score line: from (240, 240) to (X2, 255) within the score frame; only X2 moves.
constexpr int LigneX1 = 240, LigneY1 = 240, LigneY2 = 255;

} // namespace

FrmBrisan::FrmBrisan(Platform& platform, QWidget* parent)
    : ExerciseScreen(platform, QStringLiteral("FrmBrisan"), QStringLiteral("Un métier, des diplômes"), Largeur, Hauteur,
        parent)
{
    // Its colour under its picture.
    setBackColour(this, 0x808000);
    pictureAt(this, QStringLiteral("Fond"), QStringLiteral("brisan/fond"), 0, 0, Largeur, Hauteur);

    Image1 = pictureAt(this, QStringLiteral("Image1"), QStringLiteral("suite/logo"), 240, 120, 2400, 720);

    Etiquette1 = makeLabel(this, QStringLiteral("Etiquette1"), QStringLiteral("QUEL(s) DIPLOME(s) POUR CE METIER ?"), 2880,
        240, 8280, 540);
    dressLabel(Etiquette1, orvik::font(QStringLiteral("Arial"), 13.5, true), 0xFF0000, 0x80FFFF, true, Qt::AlignCenter);

    LabMetier = makeLabel(this, QStringLiteral("LabMetier"), QString(), 240, 1080, 1800, 360);
    dressLabel(LabMetier, orvik::font(QStringLiteral("Arial"), 12, true), 0x000080, 0xE0FFFF, true, Qt::AlignCenter);

    // The job, on its panel at the left.
    Picture1 = pictureAt(this, QStringLiteral("Picture1"), QStringLiteral("brisan/metier"), 240, 1560, 4200, 1740);
    EtiMetier = makeLabel(Picture1, QStringLiteral("EtiMetier"), QString(), 180, 180, 3840, 1380);
    styleLabel(EtiMetier, bgr(0x0040C0), orvik::font(QStringLiteral("Arial"), 13.5, true), Qt::AlignCenter);

    Etiquette2 = makeLabel(this, QStringLiteral("Etiquette2"),
        QStringLiteral("Clique sur le(s) bon(s) intitulé(s) de diplôme correspondant à ce métier"), 240, 3540, 3600, 900);
    styleLabel(Etiquette2, bgr(0xFFFFFF), orvik::font(QStringLiteral("Arial"), 12, true), Qt::AlignCenter);
    DesConsi = pictureAt(this, QStringLiteral("DesConsi"), QStringLiteral("brisan/consigne"), 3900, 3720, 540, 540);

    // The diploma panel: six boxes and "OK".
    CadDpl = pictureAt(this, QStringLiteral("CadDpl"), QStringLiteral("brisan/diplomes"), 4680, 1080, 6480, 5280);
    EtiStitre = makeLabel(CadDpl, QStringLiteral("EtiStitre"), QStringLiteral("Des bons et des mauvais intitulés de diplôme"),
        240, 150, 6000, 330);
    styleLabel(EtiStitre, bgr(0x800080), orvik::font(QStringLiteral("MS Sans Serif"), 9.75, true, true), Qt::AlignCenter);
    for (int i = 0; i < NbCases; ++i) {
        auto* c = new CaseACocher(CadDpl);
        place(c, QStringLiteral("ChkDpl_%1").arg(i), 240, 600 + i * 690, 6000, 600);
        setColours(c, Bleu, 0xC0C0C0);
        c->installEventFilter(this);
        connect(c, &QCheckBox::toggled, this, [this, i] { ChkDpl_Click(i); });
        ChkDpl[i] = c;
    }
    CmdOK = button(CadDpl, QStringLiteral("CmdOK"), QStringLiteral("OK"), 2640, 4770, 1200, 390);

    // The verdict frame, over the instruction.
    CadRep = boxedFrame(this, QStringLiteral("CadRep"), 0xFFFF80, 240, 3360, 4200, 2700);
    EtiRep = makeLabel(CadRep, QStringLiteral("EtiRep"), QString(), 480, 240, 3240, 600);
    dressLabel(EtiRep, orvik::font(QStringLiteral("Arial"), 13.5, true), 0x00FF00, 0x000080, true, Qt::AlignCenter);
    EtiRepComm = makeLabel(CadRep, QStringLiteral("EtiRepComm"), QString(), 120, 1020, 3960, 780);
    styleLabel(EtiRepComm, bgr(0xFF00FF), orvik::font(QStringLiteral("Arial"), 11, true), Qt::AlignCenter);
    CmdRecom = button(CadRep, QStringLiteral("CmdRecom"), QStringLiteral("Recommencer"), 1260, 1980, 1680, 420);
    CmdCont = button(CadRep, QStringLiteral("CmdCont"), QStringLiteral("Continuer"), 1260, 1980, 1680, 420);

    // The score: a line over a ruler from 0 to 20; the caption at the right, clear of the line.
    CadScore = new QGroupBox(QStringLiteral("Score"), this);
    place(CadScore, QStringLiteral("CadScore"), 240, 6480, 5640, 1200);
    CadScore->setFont(orvik::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    CadScore->setStyleSheet(QStringLiteral("QGroupBox { background-color: %1; border: 1px solid #400000; margin: 0px; padding: 0px; }"
                                           "QGroupBox::title { subcontrol-origin: padding; subcontrol-position: top right;"
                                           " right: 6px; top: 2px; color: #ffffff; background-color: %1; }")
                                .arg(bgr(0x000080).name()));
    DesScore = pictureAt(CadScore, QStringLiteral("DesScore"), QStringLiteral("brisan/regle"), 0, 0, 5040, 1080);
    Ligne1 = new LineControl(0x0000FF, 10, CadScore);
    Ligne1->setObjectName(QStringLiteral("Ligne1"));
    Ligne1->setEnds(LigneX1, LigneY1, DebutScore, LigneY2);
    Ligne1->show();

    DesStop = pictureAt(this, QStringLiteral("DesStop"), QStringLiteral("frame/stop"), 10560, 7260, 600, 600, true);

    connect(CmdOK, &QPushButton::clicked, this, &FrmBrisan::CmdOK_Click);
    connect(CmdRecom, &QPushButton::clicked, this, &FrmBrisan::CmdRecom_Click);
    connect(CmdCont, &QPushButton::clicked, this, &FrmBrisan::CmdCont_Click);
    connect(DesStop, &ClickLabel::clicked, this, &FrmBrisan::DesStop_Click);

    Form_Load();
}

void FrmBrisan::Form_Load()
{
    CadRep->hide();
    CmdCont->hide();
    CmdOK->setEnabled(false);
    m_nbEssais = 0;
    ChargerDiplomes(m_table);

    m_ordre = RandomOrder::draw(m_platform, NbQuestions, NbQuestions);
    m_metierCourant = m_ordre.current();
    m_numMetier = 0;
    LabMetier->setText(QStringLiteral("1 / 10"));
    montrerMetier();
}

void FrmBrisan::montrerMetier()
{
    EtiMetier->setText(m_table.MetierDpl.at(m_metierCourant));
    for (int b = 0; b < NbCases; ++b) {
        const QString& titre = m_table.Diplome.at(m_metierCourant)[b];
        ChkDpl[b]->setFont(orvik::font(QStringLiteral("Arial"), titre.size() <= TitreCourt ? 12 : 9.5, true));
        ChkDpl[b]->setLegende(titre);
    }
}

void FrmBrisan::viderCases()
{
    for (CaseACocher* c : ChkDpl)
        c->setChecked(false);
}

bool FrmBrisan::eventFilter(QObject* watched, QEvent* event)
{
    // Any mouse button pressed on a box, even one released elsewhere; or the key that ticks it.
    const bool appui = event->type() == QEvent::MouseButtonPress
        || (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space);
    if (appui)
        for (int i = 0; i < NbCases; ++i)
            if (watched == ChkDpl[i])
                ChkDpl_MouseDown(i);
    return ExerciseScreen::eventFilter(watched, event);
}

void FrmBrisan::ChkDpl_MouseDown(int i)
{
    // A box locked under a verdict answers nothing: "OK" waits for a press on the next answer.
    if (ChkDpl[i]->isEnabled())
        CmdOK->setEnabled(true);
}

void FrmBrisan::ChkDpl_Click(int i)
{
    setColours(ChkDpl[i], ChkDpl[i]->isChecked() ? Rouge : Bleu, 0xC0C0C0);
}

void FrmBrisan::CmdOK_Click()
{
    std::array<bool, NbCases> cochees {};
    for (int i = 0; i < NbCases; ++i)
        cochees[i] = ChkDpl[i]->isChecked();
    const Verdict v = juger(reponseDe(cochees), m_table.BonneRep.at(m_metierCourant));
    if (v == Verdict::Vide) {
        // Nothing ticked is no answer: nothing is judged or counted.
        m_platform.beep();
        return;
    }
    CadDpl->setEnabled(false);
    EtiRep->setText(motDuVerdict(v));
    EtiRepComm->setText(phraseDuVerdict(v));
    Ligne1->setX2(finApres(Ligne1->x2(), gain(v, m_nbEssais)));
    CmdRecom->setVisible(v != Verdict::Juste);
    CmdCont->setVisible(v == Verdict::Juste);
    ++m_nbEssais;
    CmdOK->setEnabled(false);
    CadRep->show();
    ignorerLaSourisUnInstant(); // the answer frame, under the pointer
}

void FrmBrisan::CmdRecom_Click()
{
    ignorerLaSourisUnInstant(); // the boxes again, under the pointer
    CadDpl->setEnabled(true);
    viderCases();
    CadRep->hide();
}

void FrmBrisan::CmdCont_Click()
{
    if (m_numMetier + 1 == NbQuestions)
        m_platform.endProgram(); // "TERMINER"
    ignorerLaSourisUnInstant(); // the next job, in place
    m_nbEssais = 0;
    CmdRecom->show();
    CadDpl->setEnabled(true);
    ++m_numMetier;
    LabMetier->setText(blankNumber(m_numMetier + 1) + QStringLiteral(" / 10"));
    m_ordre.dropCurrent();
    m_metierCourant = m_ordre.current();
    montrerMetier();
    viderCases();
    CadRep->hide();
    if (m_numMetier == NbQuestions - 1)
        CmdCont->setText(QStringLiteral("TERMINER"));
}

void FrmBrisan::DesStop_Click()
{
    ConfirmerAbandon(m_platform, this);
}

} // namespace orvik::brisan
