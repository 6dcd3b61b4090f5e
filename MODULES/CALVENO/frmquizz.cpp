#include "frmquizz.h"

#include "calveno11.h"
#include "dressing.h"
#include "frmresult.h"
#include "pause.h"
#include "platform.h"
#include "screens.h"
#include "texts.h"
#include "timers.h"
#include "units.h"
#include "widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace orvik::calveno {

using namespace CALVENO11;

namespace {

constexpr int Largeur = 9000, Hauteur = 6600;
constexpr int Visage = 720; // the faces, 48 pixels
// The wink: the timer's first tick comes a second after the load, a wink lasts 200 ms, the smile 5 s.
constexpr int PremierClin = 1000, DureeClin = 200, EntreDeuxClins = 5000;

const QString Interrogation = QStringLiteral("calveno/interrogation");
const QString Sourire = QStringLiteral("calveno/sourire");
const QString Triste = QStringLiteral("calveno/triste");
const QString Clin = QStringLiteral("calveno/clin");

} // namespace

FrmQuizz::FrmQuizz(Platform& platform, QWidget* parent)
    : EcranCalveno(platform, QStringLiteral("FrmQuizz"), QStringLiteral("Vrai ou faux ?"), Largeur, Hauteur, parent)
{
    Etiquette2 = titre(QStringLiteral("Etiquette2"), 4200, 300, 3360, 480);
    LabCompteur = makeLabel(this, QStringLiteral("LabCompteur"), QString(), 7680, 360, 1080, 420);
    styleLabel(LabCompteur, bgr(0x000080), orvik::font(QStringLiteral("Arial"), 13.5, true), Qt::AlignRight | Qt::AlignVCenter);

    // The green panel: the statement, "VRAI", the outcome, "FAUX".
    Picture1 = boxedFrame(this, QStringLiteral("Picture1"), 0x008000, 600, 1200, 7800, 3000);
    Etiquette1 = makeLabel(Picture1, QStringLiteral("Etiquette1"), QString(), 240, 180, 7320, 1620);
    styleLabel(Etiquette1, bgr(0x00FFFF), orvik::font(QStringLiteral("Arial"), 9.75, true), Qt::AlignCenter);
    Commande1 = bouton(Picture1, QStringLiteral("Commande1"), QStringLiteral("VRAI"), 960, 2100, 1800, 600);
    Commande2 = bouton(Picture1, QStringLiteral("Commande2"), QStringLiteral("FAUX"), 5040, 2100, 1800, 600);
    for (QPushButton* b : { Commande1, Commande2 })
        b->setFont(orvik::font(QStringLiteral("Arial"), 12, true));
    ImageResultat = pictureAt(Picture1, QStringLiteral("ImageRésultat"), Interrogation, 3540, 2040, Visage, Visage);

    // The score so far.
    CadreReponse = captionedFrame(QStringLiteral("Résultats"), 0xFFFF00, 0x000080,
        orvik::font(QStringLiteral("MS Sans Serif"), 8.25, true), this);
    place(CadreReponse, QStringLiteral("CadreRéponse"), 600, 4440, 4200, 1260);
    ImageScore = pictureAt(CadreReponse, QStringLiteral("ImageScore"), QStringLiteral("calveno/score"), 180, 360, 600, 600);
    Etiquette5 = makeLabel(CadreReponse, QStringLiteral("Etiquette5"), QStringLiteral("NOTE"), 900, 480, 900, 360);
    styleLabel(Etiquette5, bgr(0x000000), orvik::font(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::AlignLeft | Qt::AlignVCenter);
    Etiquette3 = makeLabel(CadreReponse, QStringLiteral("Etiquette3"), QString(), 1620, 450, 660, 420);
    styleLabel(Etiquette3, bgr(0x0000FF), orvik::font(QStringLiteral("MS Sans Serif"), 12, true), Qt::AlignRight | Qt::AlignVCenter);
    Etiquette4 = makeLabel(CadreReponse, QStringLiteral("Etiquette4"), QString(), 2340, 450, 1740, 420);
    styleLabel(Etiquette4, bgr(0x0000FF), orvik::font(QStringLiteral("MS Sans Serif"), 12, true), Qt::AlignLeft | Qt::AlignVCenter);

    Etiquette6 = makeLabel(this, QStringLiteral("Etiquette6"), QStringLiteral("Clique sur une réponse"), 5040, 4560, 2400, 660);
    styleLabel(Etiquette6, bgr(0x800000), orvik::font(QStringLiteral("Arial"), 11, true, true), Qt::AlignCenter);
    DesConsi = pictureAt(this, QStringLiteral("DesConsi"), QStringLiteral("calveno/mascotte"), 7440, 4380, 840, 840);
    DesStop = pictureAt(this, QStringLiteral("DesStop"), QStringLiteral("frame/stop"), 8160, 5760, 600, 600, true);

    // The pictures the outcome takes; the question mark and the sad face are never shown themselves.
    DesCache1 = pictureAt(this, QStringLiteral("DesCaché1"), Interrogation, 0, 0, Visage, Visage);
    DesCache3 = pictureAt(this, QStringLiteral("DesCaché3"), Triste, 0, 0, Visage, Visage);
    DesCache1->hide();
    DesCache3->hide();
    DesCache2 = pictureAt(this, QStringLiteral("DesCaché2"), Sourire, 0, 0, Visage, Visage);
    DesCache4 = pictureAt(this, QStringLiteral("DesCaché4"), Clin, 0, 0, Visage, Visage);

    Minuterie1 = formTimer(QStringLiteral("Minuterie1"), PremierClin, this);
    connect(Minuterie1, &QTimer::timeout, this, &FrmQuizz::Minuterie1_Timer);

    connect(Commande1, &QPushButton::clicked, this, &FrmQuizz::Commande1_Click);
    connect(Commande2, &QPushButton::clicked, this, &FrmQuizz::Commande2_Click);
    connect(DesStop, &ClickLabel::clicked, this, &FrmQuizz::DesStop_Click);

    Form_Load();
    Minuterie1->start();
}

void FrmQuizz::Form_Load()
{
    // (The frame unloads the introduction once this load is done.)
    LabCompteur->setText(QString::number(NumEnonce));
    Etiquette1->setText(displayText(Enonces.at(NumEnonce - 1)));
    Etiquette3->setText(QString::number(NbBonnes));
    Etiquette4->setText(QStringLiteral("/ ") + QString::number(NbEnonces) + QStringLiteral(" questions"));
    // The smile and the wink at the same place, left of the title; the smile in front.
    for (PictureLabel* visage : { DesCache2, DesCache4 })
        visage->setGeometry(twipsRect(3240, 240, Visage, Visage));
    DesCache2->raise();
}

void FrmQuizz::Minuterie1_Timer()
{
    if (Minuterie1->interval() != DureeClin) {
        Minuterie1->setInterval(DureeClin);
        DesCache4->raise();
    } else {
        Minuterie1->setInterval(EntreDeuxClins);
        DesCache4->lower();
        DesCache2->raise();
    }
}

void FrmQuizz::Commande1_Click()
{
    repondre(true);
}

void FrmQuizz::Commande2_Click()
{
    repondre(false);
}

void FrmQuizz::repondre(bool vrai)
{
    const int i = NumEnonce - 1;
    if ((Reponses.at(i) == Vrai) == vrai) {
        ImageResultat->setPictureName(DesCache2->pictureName());
        ++NbBonnes;
        Etiquette3->setText(QLatin1Char(' ') + QString::number(NbBonnes));
        Resultats.at(i) = BienRepondu;
    } else {
        ImageResultat->setPictureName(DesCache3->pictureName());
        Resultats.at(i) = MalRepondu;
    }
    ++NumEnonce;
    Etiquette1->setText(QString(120, u' '));

    // The wait handles no event: the outcome and the cleared statement are painted first.
    for (QWidget* w : { static_cast<QWidget*>(ImageResultat), static_cast<QWidget*>(Etiquette1),
             static_cast<QWidget*>(Etiquette3) })
        w->repaint();
    PauseNearestSecond(m_platform, 1);

    if (NumEnonce > NbEnonces) {
        // After "VRAI" the quiz screen goes first; after "FAUX" it stays behind the result.
        if (vrai)
            unload(this);
        showChained(m_platform, new FrmResult(m_platform));
        m_platform.endProgram();
    }
    LabCompteur->setText(QString::number(NumEnonce));
    Etiquette1->setText(displayText(Enonces.at(NumEnonce - 1)));
    ImageResultat->setPictureName(DesCache1->pictureName());
}

void FrmQuizz::DesStop_Click()
{
    ConfirmerAbandon(m_platform, this);
}

} // namespace orvik::calveno
