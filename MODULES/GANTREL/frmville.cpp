#include "frmville.h"

#include "dressing.h"
#include "frmintro.h"
#include "linecontrol.h"
#include "picturequiz.h"
#include "pictures.h"
#include "platform.h"
#include "profbubble.h"
#include "texts.h"
#include "units.h"
#include "verdict.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <climits>

namespace orvik::gantrel {

namespace {

// The window's client area and its controls, in twips (the points and the map: modgant.h).
constexpr int Largeur = 9600, Hauteur = 6960;
constexpr int LigneX1 = 2625, LigneY1 = 2520; // the right edge of the need panel
constexpr int DecalageLigne = 25; // the line ends this far below a point's top
constexpr int IntervalleMinuterie = 2000; // ms

const ErrorWords MotsErreurs { QStringLiteral("Aucune erreur"), QStringLiteral("Une seule erreur") };
const VerdictBand Verdicts[] = { { 3, QStringLiteral("EXCELLENT") }, { 10, QStringLiteral("PAS MAL !") },
    { INT_MAX, QStringLiteral("PAS FAMEUX !") } };

/// The pointer over the map's points: a small sight whose centre is the hot spot.
QCursor viseur() { return QCursor(picture(QStringLiteral("gantrel/viseur"), QSize(32, 32)), 15, 15); }

} // namespace

FrmVille::FrmVille(Platform& platform, FrmIntro* intro)
    : ExerciseScreen(platform, QStringLiteral("FrmVille"), QStringLiteral("Service compris"), Largeur, Hauteur)
    , m_intro(intro)
{
    setBackColour(this, 0x808000);
    auto* fond = new PictureLabel(QStringLiteral("frame/fond_ecran"), size(), this);
    fond->move(0, 0);

    Dessin1 = placePicture(this, QStringLiteral("Dessin1"), QStringLiteral("suite/logo"), 240, 120, 2000, 600);

    EtiConsi = makeLabel(this, QStringLiteral("EtiConsi"), QString(), 60, 780, 2580, 1110);
    styleLabel(EtiConsi, bgr(0xFFFF00), arialBold(12, true), Qt::AlignCenter);

    PicMetier = placePicture(
        this, QStringLiteral("PicMetier"), QStringLiteral("frame/fond_pr"), 45, 1950, LigneX1 - 45, 1140);
    EtiMetier = makeLabel(PicMetier, QStringLiteral("EtiMetier"), QString(), 60, 60, LigneX1 - 45 - 120, 1020);
    styleLabel(EtiMetier, bgr(0x0040C0), arialBold(12), Qt::AlignCenter);

    EtiErreur = makeLabel(this, QStringLiteral("EtiErreur"), QStringLiteral("ERREUR"), 480, 3270, 1680, 390);
    dressLabel(EtiErreur, arialBold(9.75), 0x00FFFF, 0x0000C0, true, Qt::AlignCenter);
    EtiResult = makeLabel(this, QStringLiteral("EtiResult"), QStringLiteral("TRES BIEN"), 480, 3270, 1680, 390);
    dressLabel(EtiResult, arialBold(9.75), 0xFF0000, 0xFFFF00, true, Qt::AlignCenter);

    CadScore = boxedFrame(this, QStringLiteral("CadScore"), 0xFFFF00, 180, 3900, 2340, 1620);
    EtiScor1 = makeLabel(CadScore, QStringLiteral("EtiScor1"), QString(), 60, 150, 2220, 330);
    styleLabel(EtiScor1, bgr(0x0000C0), arialBold(9.75), Qt::AlignCenter);
    EtiScor2 = makeLabel(CadScore, QStringLiteral("EtiScor2"), QString(), 60, 570, 2220, 420);
    styleLabel(EtiScor2, bgr(0xFF0000), arialBold(12, true), Qt::AlignCenter);
    CmdScor = makeButton(CadScore, QStringLiteral("CmdScor"), QStringLiteral("OK"), 690, 1110, 960, 375);
    connect(CmdScor, &QPushButton::clicked, this, &FrmVille::CmdScor_Click);

    // The map in its blue rectangle, the points on it, then what shows over them.
    Forme1 = filledFrame(0xC00000, this);
    place(Forme1, QStringLiteral("Forme1"), PlanLeft - 60, PlanTop - 60, PlanWidth + 120, PlanHeight + 120);
    // The map's control takes the map's size; the picture is drawn at its own size in it.
    DesPlan = placePicture(
        this, QStringLiteral("DesPlan"), QStringLiteral("gantrel/plan"), PlanLeft, PlanTop, PlanWidth, PlanHeight);
    const QCursor pointeur = viseur();
    for (int i = 0; i < NbPoints; ++i) {
        auto* point = placePicture(this, QStringLiteral("DesPoint_%1").arg(i), QStringLiteral("gantrel/point"),
            Points[i].left, Points[i].top, TaillePoint, TaillePoint);
        point->setCursor(pointeur);
        point->setToolTip(QString()); // the map's own labels name the places
        connect(point, &ClickLabel::clicked, this, [this, i] { DesPoint_Click(i); });
        DesPoint[i] = point;
    }
    Ligne1 = new LineControl(0xC00000, 2, this);
    Ligne1->setObjectName(QStringLiteral("Ligne1"));
    Ligne1->setEnds(LigneX1, LigneY1, LigneX1, LigneY1);

    PicProf = new ProfBubble(QStringLiteral("DesProf"), QStringLiteral("Etiquette1"),
        QStringLiteral("Clique sur le point rouge correspondant à la bonne réponse"), this);
    place(PicProf, QStringLiteral("PicProf"), PlanLeft + 30, 3465, 2640, 1080);

    DesConsi
        = placePicture(this, QStringLiteral("DesConsi"), QStringLiteral("gantrel/consigne"), PlanLeft, 6345, 450, 450);
    EtiPtirat = makeLabel(this, QStringLiteral("EtiPtirat"), QStringLiteral("Clique sur le bon point !"),
        PlanLeft + 540, 6405, 3600, 360);
    styleLabel(EtiPtirat, bgr(0xFFFFFF), arialBold(9.75), Qt::AlignLeft | Qt::AlignVCenter);

    CmdQuit = makeButton(this, QStringLiteral("CmdQuit"), QStringLiteral("Quitter"), 7290, 6390, 1215, 420);
    connect(CmdQuit, &QPushButton::clicked, this, &FrmVille::CmdQuit_Click);
    DesStop = placePicture(this, QStringLiteral("DesStop"), QStringLiteral("frame/stop"), 8730, 6315, 570, 570, true);
    connect(DesStop, &ClickLabel::clicked, this, &FrmVille::DesStop_Click);

    m_quiz = new PictureQuiz(m_platform, IntervalleMinuterie, this);
    m_quiz->bubble().setBubble(PicProf);
    m_quiz->bubble().onGone = [this] {
        DesConsi->show();
        EtiPtirat->show();
    };
    m_quiz->setLine(Ligne1);
    m_quiz->setRightFeedback(EtiResult, 2);
    m_quiz->setErrorFeedback(EtiErreur, PauseKind::WholeSeconds);
    for (int i = 0; i < NbPoints; ++i)
        m_quiz->addPlace(i, QPoint(Points[i].left, Points[i].top + DecalageLigne));

    Form_Load();
}

void FrmVille::Form_Load()
{
    if (m_intro)
        m_intro->finishFirstScreenLoad(); // unloads the introduction, the default pointer back
    for (QWidget* w : { static_cast<QWidget*>(EtiErreur), static_cast<QWidget*>(EtiResult),
             static_cast<QWidget*>(DesConsi), static_cast<QWidget*>(EtiPtirat), static_cast<QWidget*>(Ligne1),
             static_cast<QWidget*>(CadScore), static_cast<QWidget*>(PicProf) })
        w->hide();
    Partie = 1;
    NumItem = 0;
    MODGANT::ChargerBesoins();
    EtiConsi->setText(QStringLiteral("Sur la carte, clique sur le service qui peut répondre à ce besoin"));
    montrerItem();
    m_quiz->bubble().start();
}

int FrmVille::NbErreurs() const { return m_quiz->errors(); }

int FrmVille::NbTops() const { return m_quiz->bubble().ticks(); }

void FrmVille::montrerItem()
{
    if (Partie == 1) {
        EtiMetier->setText(MODGANT::LibelleBesoin[NumItem]);
        const auto& points = MODGANT::PointBesoin[NumItem];
        m_quiz->setAccepted({ points[0], points[1] });
    } else {
        EtiMetier->setText(MODGANT::LibelleMetier[NumItem]);
        m_quiz->setAccepted({ MODGANT::PointMetier[NumItem] });
    }
}

void FrmVille::DesPoint_Click(int i)
{
    // Wrong: beep, "ERREUR" for Pause 1, one more error, the same item stays. Right: the line
    // to the point and "TRES BIEN", both painted before Pause 2, then hidden.
    if (m_quiz->answer(i) != PictureQuiz::Answer::Right)
        return;
    ++NumItem;
    itemSuivant();
}

void FrmVille::itemSuivant()
{
    if (Partie == 1 && NumItem == NbBesoins) {
        Partie = 2;
        NumItem = 0;
        MODGANT::ChargerMetiers();
        EtiMetier->setFont(arialBold(13.5));
        EtiConsi->setText(QStringLiteral("Clique sur le lieu où ce professionnel travaille"));
    } else if (Partie == 2 && NumItem == NbMetiers) {
        DesConsi->hide();
        EtiPtirat->hide();
        EtiScor1->setText(errorCount(NbErreurs(), MotsErreurs));
        EtiScor2->setText(verdictFor(NbErreurs(), Verdicts));
        CadScore->show();
        m_quiz->finish();
        return;
    }
    montrerItem();
}

void FrmVille::Minuterie1_Timer() { m_quiz->bubble().tick(); }

void FrmVille::CmdQuit_Click() { m_platform.endProgram(); }

void FrmVille::DesStop_Click() { m_platform.endProgram(); }

void FrmVille::CmdScor_Click() { m_platform.endProgram(); }

} // namespace orvik::gantrel
