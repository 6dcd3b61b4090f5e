#include "frmschema.h"

#include "dressing.h"
#include "frmintro.h"
#include "linecontrol.h"
#include "lineroute.h"
#include "pause.h"
#include "picturequiz.h"
#include "pictures.h"
#include "pointers.h"
#include "platform.h"
#include "profbubble.h"
#include "texts.h"
#include "units.h"
#include "verdict.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <climits>

namespace orvik::vaduradi {

using namespace MODENTR;

namespace {

// The window's client area, in twips; the diagram's panel and everything on it, in twips in
// the panel.
constexpr int Largeur = 10800, Hauteur = 7800;
constexpr int PanneauLeft = 2280, PanneauTop = 240, PanneauWidth = 8400, PanneauHeight = 6900;
constexpr QPoint DepartLigne2 { 120, 5760 }; // the description line starts here
constexpr QPoint DepartLigne3 { 0, 2160 }; // the answer line: where the job's stub meets the panel
constexpr int IntervalleMinuterie = 3000; // ms
// The three frames at the lower left, inside the left column's panel of the background.
constexpr int CadreLeft = 45, CadreTop = 3360, CadreWidth = 2190, CadreHeight = 4260;

// The three circles: their centres, their radius, their colours (BBGGRR).
constexpr int Rayon = 780;
constexpr std::array<QPoint, NbFonctions> Centres { { { 2655, 1875 }, { 5925, 1875 }, { 4200, 5025 } } };
constexpr std::array<quint32, NbFonctions> CouleursCercles { 0x0040C0, 0x008000, 0x800080 };

// The services' labels: their top left, their size. Each leaves room around it for the lines:
// a clear way along its left edge, and the triangle's sides uncovered (the two below the top
// circles are narrower for that).
constexpr int ServiceWidth = 1560, ServiceHeight = 660, ServiceEtroit = 1200;
constexpr std::array<QRect, NbServices> PlacesServices { {
    { 240, 210, ServiceWidth, ServiceHeight },
    { 1980, 210, ServiceWidth, ServiceHeight },
    { 240, 1050, ServiceWidth, ServiceHeight },
    { 240, 1890, ServiceWidth, ServiceHeight },
    { 240, 2730, ServiceWidth, ServiceHeight },
    { 1980, 3120, ServiceEtroit, ServiceHeight },
    { 6780, 210, ServiceWidth, ServiceHeight },
    { 5040, 210, ServiceWidth, ServiceHeight },
    { 6780, 1050, ServiceWidth, ServiceHeight },
    { 6780, 1890, ServiceWidth, ServiceHeight },
    { 6780, 2730, ServiceWidth, ServiceHeight },
    { 5340, 3120, ServiceEtroit, ServiceHeight },
    { 1800, 3930, ServiceWidth, ServiceHeight },
    { 1800, 4770, ServiceWidth, ServiceHeight },
    { 5160, 3930, ServiceWidth, ServiceHeight },
    { 5160, 4770, ServiceWidth, ServiceHeight },
    { 3420, 6000, ServiceWidth, ServiceHeight },
} };

// The title in the middle of the triangle, on two lines, clear of its sides.
constexpr QRect PlaceCentre { 3525, 2730, 1440, 510 };

// What the description and answer lines keep clear of: the labels by this much, the circles by
// this much (twips); a bend weighs as much as this length, so that a line keeps to few bends; a
// line that bends comes to its label straight from the left over this length.
constexpr int EcartLabels = 60, EcartCercles = 45, PoidsCoude = 300, Arrivee = 75;

// The colours each function gives its services: background and text (BBGGRR).
struct Couleurs {
    quint32 fond, texte;
};
constexpr std::array<Couleurs, NbFonctions> CouleursGroupes { { { 0x80FFFF, 0xFF0000 }, { 0x00FF00, 0xC000C0 },
    { 0xFFFF00, 0xFF0000 } } };

const ErrorWords MotsErreurs { QStringLiteral("Aucune erreur"), QStringLiteral("Une seule erreur") };
const VerdictBand Verdicts[] = { { 1, QStringLiteral("EXCELLENT") }, { 5, QStringLiteral("PAS MAL !") },
    { INT_MAX, QStringLiteral("PAS FAMEUX !") } };

QFont sansSerif(double points = 8.25, bool bold = false)
{
    return orvik::font(QStringLiteral("MS Sans Serif"), points, bold);
}

/// A circle of the diagram, which is also its click zone: a click outside the round is not on it.
class Cercle : public ClickLabel {
public:
    Cercle(quint32 couleur, QWidget* parent)
        : ClickLabel(parent)
        , m_couleur(bgr(couleur))
    {
    }

protected:
    void resizeEvent(QResizeEvent*) override { setMask(QRegion(rect(), QRegion::Ellipse)); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x2b, 0x2b, 0x3a), 2));
        p.setBrush(m_couleur);
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    QColor m_couleur;
};

/// Where a line ends on a label: the middle of its left edge, in twips in its parent.
QPoint milieuGauche(const QRect& r) { return { r.left(), r.top() + r.height() / 2 }; }

/// A function's label in its circle, in twips in the panel.
QRect placeFonction(int i) { return { Centres[i].x() - 690, Centres[i].y() - 255, 1380, 510 }; }

/// A widget's place in its parent, in twips.
QRect enTwips(const QWidget* w)
{
    const QRect g = w->geometry();
    return { g.x() * TwipsPerPixel, g.y() * TwipsPerPixel, g.width() * TwipsPerPixel, g.height() * TwipsPerPixel };
}

QPolygonF autour(const QRect& r, int ecart)
{
    const QRectF a = QRectF(r).adjusted(-ecart, -ecart, ecart, ecart);
    return QPolygonF({ a.topLeft(), a.topRight(), a.bottomRight(), a.bottomLeft() });
}

} // namespace

void ServiceLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit moved();
    ClickLabel::mouseMoveEvent(event);
}

FrmSchema::FrmSchema(Platform& platform, FrmIntro* intro)
    : ExerciseScreen(platform, QStringLiteral("FrmSchema"), QStringLiteral("L'entreprise"), Largeur, Hauteur)
    , m_intro(intro)
{
    setBackColour(this, 0x008080);
    auto* fond = new PictureLabel(QStringLiteral("vaduradi/fond"), size(), this);
    fond->move(0, 0);

    for (int g = 0; g < NbFonctions; ++g)
        m_pointeurs[g] = QCursor(picture(QStringLiteral("vaduradi/pointeur%1").arg(g), QSize(32, 32)), 3, 1);

    // The diagram: the triangle behind the circles, the title, the services, the bubbles, the lines.
    Picture1 = placePicture(this, QStringLiteral("Picture1"), QStringLiteral("vaduradi/schema"), PanneauLeft,
        PanneauTop, PanneauWidth, PanneauHeight);
    for (int i = 0; i < NbFonctions; ++i) {
        const QPoint a = Centres[i], b = Centres[(i + 1) % NbFonctions];
        auto* cote = new LineControl(0x00FF00, 3, Picture1);
        cote->setObjectName(QStringLiteral("Triangle_%1").arg(i));
        cote->setEnds(a.x(), a.y(), b.x(), b.y());
        cote->show();
    }
    for (int i = 0; i < NbFonctions; ++i) {
        const QPoint c = Centres[i];
        auto* zone = new Cercle(CouleursCercles[i], Picture1);
        place(zone, QStringLiteral("EtiZone_%1").arg(i), c.x() - Rayon, c.y() - Rayon, 2 * Rayon, 2 * Rayon);
        connect(zone, &ClickLabel::clicked, this, [this, i] { EtiZone_Click(i); });
        EtiZone[i] = zone;

        auto* fonc = new ClickLabel(QString::fromUtf16(LegendesFonctions[i]), Picture1);
        const QRect r = placeFonction(i);
        place(fonc, QStringLiteral("EtiFonc_%1").arg(i), r.x(), r.y(), r.width(), r.height());
        fonc->setTextFormat(Qt::PlainText);
        fonc->setWordWrap(true);
        styleLabel(fonc, Qt::white, arialBold(9.75, true), Qt::AlignCenter);
        QPalette p = fonc->palette();
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xc8, 0xc8, 0xc8));
        fonc->setPalette(p);
        fonc->setCursor(handPointer());
        connect(fonc, &ClickLabel::clicked, this, [this, i] { EtiFonc_Click(i); });
        EtiFonc[i] = fonc;
    }
    EtiCentre = makeLabel(Picture1, QStringLiteral("EtiCentre"), QStringLiteral("LA GRANDE ENTREPRISE"),
        PlaceCentre.x(), PlaceCentre.y(), PlaceCentre.width(), PlaceCentre.height());
    dressLabel(EtiCentre, arialBold(9.75), 0x00FFFF, 0x0000FF, true, Qt::AlignCenter);
    static_cast<TextLabel*>(EtiCentre)->setSidePadding(3);

    m_quiz = new PictureQuiz(m_platform, IntervalleMinuterie, this);
    for (int i = 0; i < NbServices; ++i) {
        const QRect p = PlacesServices[i];
        auto* service = new ServiceLabel(QString::fromUtf16(Services[i].legende), Picture1);
        place(service, QStringLiteral("EtiServi_%1").arg(i), p.x(), p.y(), p.width(), p.height());
        service->setTextFormat(Qt::PlainText);
        const Couleurs& c = CouleursGroupes[Services[i].groupe];
        dressLabel(service, sansSerif(), c.texte, c.fond, true, Qt::AlignCenter);
        service->setSidePadding(3);
        service->setCentreOnVisibleText(true);
        service->setMouseTracking(true);
        connect(service, &ClickLabel::clicked, this, [this, i] { EtiServi_Click(i); });
        connect(service, &ServiceLabel::moved, this, [this, i] { EtiServi_MouseMove(i); });
        EtiServi[i] = service;
        m_quiz->addPlace(i, milieuGauche(p));
    }

    const QString bulles[2]
        = { QStringLiteral("CLIQUE SUR LES RONDS"), QStringLiteral("Clique sur le service où l'on trouve ce métier") };
    for (int b = 0; b < 2; ++b) {
        PicProf[b] = new ProfBubble(
            QStringLiteral("DesProf_%1").arg(b), QStringLiteral("EtiProf_%1").arg(b), bulles[b], Picture1);
        place(PicProf[b], QStringLiteral("PicProf_%1").arg(b), 5700, 5340, 2640, 1500);
    }

    Ligne2 = new LineControl(0xFF0000, 3, Picture1);
    Ligne2->setObjectName(QStringLiteral("Ligne2"));
    Ligne2->setEnds(DepartLigne2.x(), DepartLigne2.y(), DepartLigne2.x(), DepartLigne2.y());
    Ligne3 = new LineControl(0x0000FF, 3, Picture1);
    Ligne3->setObjectName(QStringLiteral("Ligne3"));
    Ligne3->setEnds(DepartLigne3.x(), DepartLigne3.y(), DepartLigne3.x(), DepartLigne3.y());
    for (LineControl* ligne : { Ligne2, Ligne3 })
        ligne->setRouter([this](QPoint from, QPoint to) { return chemin(from, to); });

    // The left of the screen.
    Logo = placePicture(this, QStringLiteral("Logo"), QStringLiteral("suite/logo"), 180, 120, 1920, 576);
    EtiConsi = makeLabel(this, QStringLiteral("EtiConsi"), QString(), 120, 840, 2040, 1080);
    styleLabel(EtiConsi, bgr(0x0040C0), arialBold(9.75, true), Qt::AlignCenter);
    EtiMetier = makeLabel(this, QStringLiteral("EtiMetier"), QString(), 120, 2040, 2040, 720);
    dressLabel(EtiMetier, arialBold(12), 0x00FFFF, 0xC000C0, true, Qt::AlignCenter);
    Ligne4 = new LineControl(0x0000FF, 3, this);
    Ligne4->setObjectName(QStringLiteral("Ligne4"));
    Ligne4->setEnds(2160, 2400, PanneauLeft, 2400);
    EtiErreur = makeLabel(this, QStringLiteral("EtiErreur"), QStringLiteral("ERREUR"), 360, 2880, 1560, 360);
    dressLabel(EtiErreur, arialBold(9.75), 0x00FFFF, 0x0000FF, true, Qt::AlignCenter);

    CmdCont = makeButton(this, QStringLiteral("CmdCont"), QStringLiteral("Continuer"), 5700, 7260, 1560, 420);
    connect(CmdCont, &QPushButton::clicked, this, &FrmSchema::CmdCont_Click);
    DesStop = placePicture(this, QStringLiteral("DesStop"), QStringLiteral("frame/stop"), 10140, 7200, 540, 540, true);
    connect(DesStop, &ClickLabel::clicked, this, &FrmSchema::DesStop_Click);

    // The three frames at the lower left, in the same place.
    CadComm = boxedFrame(this, QStringLiteral("CadComm"), 0xE0FFFF, CadreLeft, CadreTop, CadreWidth, CadreHeight);
    EtiTitre = makeLabel(CadComm, QStringLiteral("EtiTitre"), QString(), 0, 45, CadreWidth, 720);
    dressLabel(EtiTitre, arialBold(9.75), 0x00FFFF, 0x0040C0, false, Qt::AlignCenter);
    EtiComm = makeLabel(CadComm, QStringLiteral("EtiComm"), QString(), 90, 810, 2010, 2940);
    styleLabel(EtiComm, Qt::black, sansSerif(), Qt::AlignLeft | Qt::AlignTop);
    CmdOK = makeButton(CadComm, QStringLiteral("CmdOK"), QStringLiteral("OK"), 675, 3810, 840, 390);
    connect(CmdOK, &QPushButton::clicked, this, &FrmSchema::CmdOK_Click);

    CadResult = boxedFrame(this, QStringLiteral("CadResult"), 0xE0FFE0, CadreLeft, CadreTop, CadreWidth, CadreHeight);
    EtiResult = makeLabel(CadResult, QStringLiteral("EtiResult"), QStringLiteral("EXACT"), 0, 45, CadreWidth, 480);
    styleLabel(EtiResult, bgr(0x0000FF), arialBold(12), Qt::AlignCenter);
    EtiCommResult = makeLabel(CadResult, QStringLiteral("EtiCommResult"), QString(), 90, 600, 2010, 3120);
    styleLabel(EtiCommResult, Qt::black, sansSerif(), Qt::AlignLeft | Qt::AlignTop);
    CmdOKResult = makeButton(CadResult, QStringLiteral("CmdOKResult"), QStringLiteral("OK"), 675, 3810, 840, 390);
    connect(CmdOKResult, &QPushButton::clicked, this, &FrmSchema::CmdOKResult_Click);

    // As tall as the description box, which may still be open beneath it: no piece of that box's
    // text shows under the verdict. The count, the verdict and "OK" stand in its middle.
    constexpr int ScoreTop = (CadreHeight - 2160) / 2;
    CadScore = boxedFrame(this, QStringLiteral("CadScore"), 0xFFFFC0, CadreLeft, CadreTop, CadreWidth, CadreHeight);
    EtiScor1 = makeLabel(CadScore, QStringLiteral("EtiScor1"), QString(), 0, ScoreTop + 300, CadreWidth, 360);
    styleLabel(EtiScor1, bgr(0x0000C0), arialBold(9.75), Qt::AlignCenter);
    EtiScor2 = makeLabel(CadScore, QStringLiteral("EtiScor2"), QString(), 0, ScoreTop + 840, CadreWidth, 480);
    styleLabel(EtiScor2, bgr(0xFF0000), arialBold(12, true), Qt::AlignCenter);
    CmdScor = makeButton(CadScore, QStringLiteral("CmdScor"), QStringLiteral("OK"), 675, ScoreTop + 1560, 840, 390);
    connect(CmdScor, &QPushButton::clicked, this, &FrmSchema::CmdScor_Click);

    m_quiz->setLine(Ligne3);
    m_quiz->setRightFeedback(CadResult, 0); // "EXACT" stays until its "OK"
    m_quiz->setErrorFeedback(EtiErreur, PauseKind::Fractions);

    Form_Load();
}

void FrmSchema::Form_Load()
{
    if (m_intro)
        m_intro->finishFirstScreenLoad(); // unloads the introduction, the default pointer back
    for (QWidget* w :
        std::initializer_list<QWidget*> { CadComm, Ligne2, Ligne3, Ligne4, EtiMetier, CadResult, EtiErreur, CadScore })
        w->hide();
    for (ServiceLabel* s : EtiServi)
        s->hide();
    ChargerFonctions();
    EtiConsi->setText(QStringLiteral("Pour connaître en quoi consiste une fonction du schéma, clique sur son nom. "));
    Etape = 0;
    NumBulle = 0;
    m_quiz->bubble().setBubble(PicProf[NumBulle]);
    PicProf[1]->hide();
    m_quiz->bubble().start();
}

int FrmSchema::NbErreurs() const { return m_quiz->errors(); }

int FrmSchema::NbTops() const { return m_quiz->bubble().ticks(); }

void FrmSchema::decrire(const QString& titre, const QString& texte, const QPoint* lineEnd)
{
    m_quiz->bubble().dismiss();
    if (lineEnd) {
        Ligne2->setX2(lineEnd->x());
        Ligne2->setY2(lineEnd->y());
        Ligne2->show();
    }
    EtiTitre->setText(titre);
    EtiComm->setText(displayText(texte));
    CadComm->show();
    if (!lineEnd)
        Ligne2->hide();
}

void FrmSchema::EtiFonc_Click(int i)
{
    const QPoint bout = milieuGauche(placeFonction(i));
    decrire(TitreFonction[i], TexteFonction[i], &bout);
}

QList<QPoint> FrmSchema::chemin(QPoint from, QPoint to) const
{
    // Around the labels shown and the circles; the label the line goes to is only not entered
    // (the line meets its edge), and a function's line goes into its own circle.
    QList<QPolygonF> obstacles;
    auto label = [&](const QWidget* w) {
        const QRect r = enTwips(w);
        if (w->isVisibleTo(Picture1))
            obstacles << autour(r, milieuGauche(r) == to ? 0 : EcartLabels);
    };
    label(EtiCentre);
    for (const QLabel* s : EtiServi)
        label(s);
    for (int i = 0; i < NbFonctions; ++i) {
        label(EtiFonc[i]);
        if (milieuGauche(placeFonction(i)) != to)
            obstacles << roundObstacle(Centres[i], Rayon + EcartCercles);
    }
    if (std::none_of(obstacles.begin(), obstacles.end(), [&](const QPolygonF& o) { return crosses(from, to, o); }))
        return {}; // straight
    const QPoint arrivee = to - QPoint(Arrivee, 0);
    return routeAround(from, arrivee, obstacles, PoidsCoude) << arrivee;
}

void FrmSchema::EtiZone_Click(int i) { decrire(TitreFonction[i], TexteFonction[i], nullptr); }

void FrmSchema::EtiServi_Click(int i)
{
    // Once the tenth job has been placed, the quiz is over: a service click does nothing.
    if (Etape == 2 && m_quiz->finished())
        return;
    pointeurService(i, false);
    if (Etape == 2) {
        m_quiz->answer(i); // "EXACT", the line and the comment; or ERREUR for a second, counted
        return;
    }
    const QPoint bout = m_quiz->lineEnd(i);
    decrire(TitreService[i], TexteService[i], &bout);
}

void FrmSchema::EtiServi_MouseMove(int i) { pointeurService(i, true); }

void FrmSchema::pointeurService(int i, bool propre)
{
    if (propre)
        EtiServi[i]->setCursor(m_pointeurs[Services[i].groupe]);
    else
        EtiServi[i]->setCursor(Qt::ArrowCursor);
}

void FrmSchema::CmdOK_Click()
{
    CadComm->hide();
    Ligne2->hide();
}

void FrmSchema::CmdCont_Click()
{
    // The next step comes up under the pointer: the rest of a double-click does not act on it.
    ignorerLaSourisUnInstant();
    if (Etape == 0) {
        for (int i = 0; i < NbFonctions; ++i) {
            EtiZone[i]->setEnabled(false);
            EtiFonc[i]->setEnabled(false);
        }
        for (ServiceLabel* s : EtiServi)
            s->show();
        Etape = 1;
        ChargerServices();
        m_quiz->bubble().restart();
        PicProf[0]->text->setText(QStringLiteral("Clique sur les services"));
    } else if (Etape == 1) {
        for (int i = 0; i < NbServices; ++i)
            pointeurService(i, false);
        PicProf[NumBulle]->hide();
        NumMetier = 0;
        EtiConsi->setText(QStringLiteral("Clique sur le service dans lequel ce métier est exercé"));
        ChargerMetiers();
        EtiMetier->setText(MetierQuiz[0]);
        EtiCommResult->setText(CommentMetier[0]);
        m_quiz->setAccepted({ ServiceMetier[0] });
        EtiMetier->show();
        Ligne4->show();
        CmdCont->hide();
        Etape = 2;
        NumBulle = 1;
        m_quiz->bubble().setBubble(PicProf[NumBulle]);
        m_quiz->bubble().restart();
    }
}

void FrmSchema::CmdOKResult_Click()
{
    ignorerLaSourisUnInstant(); // the next job, over the services
    CadResult->hide();
    Ligne3->hide();
    ++NumMetier;
    if (NumMetier == NbMetiers) {
        m_quiz->finish();
        EtiScor1->setText(errorCount(NbErreurs(), MotsErreurs));
        EtiScor2->setText(verdictFor(NbErreurs(), Verdicts));
        CadScore->show();
        return;
    }
    EtiMetier->setText(MetierQuiz[NumMetier]);
    EtiCommResult->setText(CommentMetier[NumMetier]);
    m_quiz->setAccepted({ ServiceMetier[NumMetier] });
}

void FrmSchema::CmdScor_Click() { m_platform.endProgram(); }

void FrmSchema::DesStop_Click() { ConfirmerAbandon(m_platform, this); }

void FrmSchema::Minuterie1_Timer() { m_quiz->bubble().tick(); }

} // namespace orvik::vaduradi
