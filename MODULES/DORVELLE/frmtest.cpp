#include "frmtest.h"

#include "dorvelle1.h"
#include "draglayer.h"
#include "dressing.h"
#include "linecontrol.h"
#include "pause.h"
#include "pictures.h"
#include "pointers.h"
#include "platform.h"
#include "units.h"

#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace orvik::dorvelle {

namespace {

using namespace DORVELLE1;

// The screen, in twips; colours BBGGRR.
constexpr int Largeur = 10800, Hauteur = 7560;
constexpr int Colonne = 240, LargeurColonne = 4800; // the left half
// The three frames of the gauge share their top and height, so one height means the same level in all three.
constexpr int HautCadres = 240, HauteurCadres = 5775;
constexpr int GaucheDuPointeur = 1200, TaillePointeur = 480; // the pointer image (32 pixels)
constexpr int PointeDuPointeur = 200; // the pointer's tip, below its top: the height judged
constexpr int EcartEtiquette = 120;   // the "NIVEAU" label's top, below the pointer's top
constexpr int PiedJauge = 5760, AbscisseJauge = 120;
// The gauge at the start of each job.
constexpr int HautPointeurDepart = 5280, HautJaugeDepart = 5520;

QFrame* cadre(QWidget* parent, const QString& nom, quint32 fond, int x, int y, int l, int h)
{
    QFrame* c = filledFrame(fond, parent);
    place(c, nom, x, y, l, h);
    return c;
}

} // namespace

FrmTest::FrmTest(Platform& platform, QWidget* parent)
    : ExerciseScreen(platform, QStringLiteral("FrmTest"), QStringLiteral("Les niveaux d'études"), Largeur, Hauteur, parent)
{
    // Grey under its picture.
    setBackColour(this, 0x808080);
    pictureAt(this, QStringLiteral("Fond"), QStringLiteral("dorvelle/fond"), 0, 0, Largeur, Hauteur);

    // Left half: the job asked, the answer, the score.
    DesLogo = pictureAt(this, QStringLiteral("DesLogo"), QStringLiteral("suite/logo"), Colonne, 120, 2400, 720);

    Etiquette2 = makeLabel(this, QStringLiteral("Etiquette2"), QStringLiteral("QUEL NIVEAU D'ETUDES ?"), Colonne, 960,
        LargeurColonne, 480);
    dressLabel(Etiquette2, orvik::font(QStringLiteral("Arial"), 13.5, true), 0xFF0000, 0x80FFFF, true, Qt::AlignCenter);

    Etiquette1 = makeLabel(this, QStringLiteral("Etiquette1"),
        QStringLiteral("A l'aide de la souris, mets l'indicateur au niveau d'études (minimum)  pour ce métier"), Colonne,
        1500, LargeurColonne, 900);
    styleLabel(Etiquette1, bgr(0x00FFFF), orvik::font(QStringLiteral("Arial"), 12, true, true), Qt::AlignCenter);

    LabMetier = makeLabel(this, QStringLiteral("LabMetier"), QString(), Colonne, 2430, LargeurColonne, 330);
    styleLabel(LabMetier, bgr(0xFFFFFF), orvik::font(QStringLiteral("Arial"), 12, true), Qt::AlignLeft | Qt::AlignVCenter);

    Picture2 = pictureAt(this, QStringLiteral("Picture2"), QStringLiteral("dorvelle/metier"), Colonne, 2790,
        LargeurColonne, 1320);
    EtiMetier = makeLabel(Picture2, QStringLiteral("EtiMetier"), QString(), 120, 90, LargeurColonne - 240, 1140);
    styleLabel(EtiMetier, bgr(0x000080), orvik::font(QStringLiteral("Arial"), 15.75, true), Qt::AlignCenter);

    CadRep = boxedFrame(this, QStringLiteral("CadRep"), 0xFFFFC0, Colonne, 4200, LargeurColonne, 2340);
    EtiRep = makeLabel(CadRep, QStringLiteral("EtiRep"), QStringLiteral("REPONSE EXACTE"), 480, 120, LargeurColonne - 960, 420);
    dressLabel(EtiRep, orvik::font(QStringLiteral("Arial"), 12, true), 0xFFFFFF, 0xFF0000, true, Qt::AlignCenter);
    EtiRep2 = makeLabel(CadRep, QStringLiteral("EtiRep2"), QString(), 120, 600, LargeurColonne - 240, 1260);
    styleLabel(EtiRep2, bgr(0x800000), orvik::font(QStringLiteral("MS Sans Serif"), 8.25), Qt::AlignCenter);
    CmdCont = button(CadRep, QStringLiteral("CmdCont"), QStringLiteral("Continuer"), 1800, 1920, 1200, 360);

    CadScore = boxedFrame(this, QStringLiteral("CadScore"), 0x800000, Colonne, 4200, LargeurColonne, 2340);
    EtiScore = makeLabel(CadScore, QStringLiteral("EtiScore"), QString(), 240, 240, LargeurColonne - 480, 420);
    styleLabel(EtiScore, bgr(0x00FFFF), orvik::font(QStringLiteral("MS Sans Serif"), 12, true), Qt::AlignCenter);
    EtiComScore = makeLabel(CadScore, QStringLiteral("EtiComScore"), QString(), 120, 780, LargeurColonne - 240, 1080);
    styleLabel(EtiComScore, bgr(0xFFFF00), orvik::font(QStringLiteral("MS Sans Serif"), 9.75, true, true), Qt::AlignCenter);
    CmdScore = button(CadScore, QStringLiteral("CmdScore"), QStringLiteral("OK"), 1800, 1920, 1200, 360);

    // Over the frames: it shows during the pause of a wrong answer.
    EtiErreur = makeLabel(this, QStringLiteral("EtiErreur"), QStringLiteral("ERREUR"), 1680, 4380, 1920, 420);
    dressLabel(EtiErreur, orvik::font(QStringLiteral("Arial"), 12, true), 0xFFFFFF, 0x0000FF, false, Qt::AlignCenter);
    EtiErreur->hide();

    EtiRem = makeLabel(this, QStringLiteral("EtiRem"), QStringLiteral("(BAC + 3 signifie : Bac suivi de 3 ans d'études)"),
        Colonne, 6660, 4080, 420);
    styleLabel(EtiRem, bgr(0xFFFFFF), orvik::font(QStringLiteral("MS Sans Serif"), 8.25, true), Qt::AlignLeft | Qt::AlignVCenter);

    DesStop = pictureAt(this, QStringLiteral("DesStop"), QStringLiteral("frame/stop"), 4440, 6660, 600, 600, true);

    // Right half: the pointer, the gauge and the levels, side by side.
    Picture1 = pictureAt(this, QStringLiteral("Picture1"), QStringLiteral("dorvelle/jauge"), 5400, 240, 5160, 6960);

    CadPointeur = cadre(Picture1, QStringLiteral("CadPointeur"), 0x808000, 240, HautCadres, 1740, HauteurCadres);
    EtiPointeur = makeLabel(CadPointeur, QStringLiteral("EtiPointeur"), QStringLiteral("NIVEAU"), 120, 0, 1020, 240);
    dressLabel(EtiPointeur, orvik::font(QStringLiteral("Arial"), 8.25, true), 0xFFFFFF, 0x0000FF, false, Qt::AlignCenter);
    DesPointeur = pictureAt(CadPointeur, QStringLiteral("DesPointeur"), QStringLiteral("dorvelle/pointeur"),
        GaucheDuPointeur, HautPointeurDepart, TaillePointeur, TaillePointeur);

    CadJauge = cadre(Picture1, QStringLiteral("CadJauge"), 0x00FFFF, 2040, HautCadres, 240, HauteurCadres);
    LigJauge = new LineControl(0x0000FF, 10, CadJauge);
    LigJauge->setObjectName(QStringLiteral("LigJauge"));
    LigJauge->setEnds(AbscisseJauge, HautJaugeDepart, AbscisseJauge, PiedJauge);
    LigJauge->show();

    CadNiveau = cadre(Picture1, QStringLiteral("CadNiveau"), 0x008000, 2340, HautCadres, 2580, HauteurCadres);
    const QCursor main = handPointer();
    for (std::size_t i = 0; i < Niveaux.size(); ++i) {
        const Niveau& n = Niveaux[i];
        auto* e = new ClickLabel(n.libelle.toString(), CadNiveau);
        place(e, QStringLiteral("EtiNiveau_%1").arg(i), 360, n.hautLibelle, 1860, 300);
        dressLabel(e, orvik::font(QStringLiteral("Arial"), 9.75, true), 0x00FFFF, n.fond, false, Qt::AlignCenter);
        // Greyed when disabled, so that the accepted levels stand out after a right answer.
        QPalette grise = e->palette();
        grise.setColor(QPalette::Disabled, QPalette::WindowText, bgr(0xC0C0C0));
        e->setPalette(grise);
        e->setCursor(main);
        connect(e, &ClickLabel::clicked, this, [this, i] { EtiNiveau_Click(int(i)); });
        EtiNiveau[i] = e;
    }
    for (int y : Graduations) {
        QFrame* trait = lineFrame(0x000000, CadNiveau);
        trait->setGeometry(0, px(y), px(2580), 1);
    }

    CmdOK = button(Picture1, QStringLiteral("CmdOK"), QStringLiteral("OK"), 1980, 6240, 1200, 480);

    // The pointer is dragged with a picture of its own, held where the press took it, so that
    // its tip shows during the drag where it will land.
    m_drag = new DragLayer(this);
    m_drag->addSource(DesPointeur, QStringLiteral("DesPointeur"), 0);
    m_drag->addTarget(CadPointeur, QStringLiteral("CadPointeur"), 0);
    m_drag->onStart = [this](const DragSource& s) { DesPointeur_MouseDown(s); };
    m_drag->onDrop = [this](const Drop& d) { DragDrop(d); };

    connect(CmdOK, &QPushButton::clicked, this, &FrmTest::CmdOK_Click);
    connect(CmdCont, &QPushButton::clicked, this, &FrmTest::CmdCont_Click);
    connect(CmdScore, &QPushButton::clicked, this, &FrmTest::CmdScore_Click);
    connect(DesStop, &ClickLabel::clicked, this, &FrmTest::DesStop_Click);

    Form_Load();
}

FrmTest::~FrmTest() = default;

void FrmTest::Form_Load()
{
    EtiPointeur->hide();
    CadRep->hide();
    CadScore->hide();
    ChargerMetiers();
    NumQuestion = 0;
    NbErreurs = 0;
    m_tirage = RandomOrder::draw(m_platform, NbTirables, NbTires);
    m_numMetier = m_tirage.current();
    remettreJauge();
    montrerMetier();
    // The default pointer comes back as the frame's last step of this load (the chain's row).
}

void FrmTest::montrerMetier()
{
    EtiMetier->setText(MetierNiveau.at(m_numMetier));
    LabMetier->setText(QString::number(NumQuestion + 1) + QStringLiteral(" / 10"));
}

void FrmTest::placerPointeur(double haut)
{
    m_hautPointeur = haut;
    const int h = int(std::lround(haut));
    DesPointeur->move(DesPointeur->x(), px(h));
    LigJauge->setY1(h + PointeDuPointeur);
    LigJauge->repaint();
    EtiPointeur->move(EtiPointeur->x(), px(h + EcartEtiquette));
}

void FrmTest::remettreJauge()
{
    LigJauge->setY1(HautJaugeDepart);
    LigJauge->repaint();
    m_hautPointeur = HautPointeurDepart;
    DesPointeur->move(DesPointeur->x(), px(HautPointeurDepart));
    DesPointeur->repaint();
    EtiPointeur->move(EtiPointeur->x(), px(HautPointeurDepart + EcartEtiquette));
    EtiPointeur->hide();
}

void FrmTest::DesPointeur_MouseDown(const DragSource& source)
{
    DesPointeur->hide();
    m_priseY = source.grab.y() * TwipsPerPixel;
    m_drag->setDragIcon(picture(QStringLiteral("dorvelle/pointeur_glisse"), DesPointeur->size()), source.grab);
}

void FrmTest::DragDrop(const Drop& drop)
{
    if (drop.cancelled() || drop.target.widget != CadPointeur) {
        // Dropped beside its frame, or outside the window: the pointer comes back where it was.
        m_platform.beep();
        DesPointeur->show();
        return;
    }
    // It moves only up or down, its grab point under the mouse; nothing keeps it inside the frame.
    placerPointeur(drop.position.y() * TwipsPerPixel - m_priseY);
    DesPointeur->show();
    EtiPointeur->show();
}

void FrmTest::EtiNiveau_Click(int i)
{
    placerPointeur(Niveaux.at(i).hautLibelle);
    DesPointeur->show();
    EtiPointeur->show();
}

void FrmTest::CmdOK_Click()
{
    const int y = int(roundHalfEven(m_hautPointeur + PointeDuPointeur));
    if (dansLaBande(m_numMetier, y)) {
        CadRep->show();
        if (NumQuestion == NbQuestions - 1)
            CmdCont->setText(QStringLiteral("FIN"));
        EtiRep2->setText(CommentaireNiveau.at(m_numMetier));
        CmdOK->hide();
        // The accepted levels stand out: the others are greyed.
        for (std::size_t i = 0; i < Niveaux.size(); ++i)
            EtiNiveau[i]->setEnabled(dansLaBande(m_numMetier, Niveaux[i].hautLibelle));
        DesPointeur->setEnabled(false);
        ignorerLaSourisUnInstant(); // the answer frame, in place
        return;
    }
    m_platform.beep();
    showDuringPause(m_platform, { EtiErreur }, 1);
    EtiPointeur->hide();
    ++NbErreurs;
}

void FrmTest::CmdCont_Click()
{
    ignorerLaSourisUnInstant(); // the next job or the score, in place
    ++NumQuestion;
    if (NumQuestion == NbQuestions) {
        montrerScore();
        return;
    }
    for (ClickLabel* e : EtiNiveau)
        e->setEnabled(true);
    DesPointeur->setEnabled(true);
    m_tirage.dropCurrent();
    m_numMetier = m_tirage.current();
    montrerMetier();
    CmdOK->show();
    CadRep->hide();
    remettreJauge();
}

void FrmTest::montrerScore()
{
    CadRep->hide();
    CadScore->show();
    EtiScore->setText(scoreErreurs(NbErreurs));
    EtiComScore->setText(commentaireScore(NbErreurs));
}

void FrmTest::CmdScore_Click()
{
    m_platform.endProgram();
}

void FrmTest::DesStop_Click()
{
    ConfirmerAbandon(m_platform, this);
}

} // namespace orvik::dorvelle
