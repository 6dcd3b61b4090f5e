#include "frmresult.h"

#include "dressing.h"
#include "frmmetie.h"
#include "frmpr.h"
#include "platform.h"
#include "professeur.h"
#include "rapport.h"
#include "resultat.h"
#include "screens.h"
#include "texts.h"
#include "timedbubble.h"
#include "widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvik::derurud1 {

namespace {

constexpr int Largeur = 9600, Hauteur = 8040;
// The definition panel lies over the bars, leaving the captions free for another click.
constexpr int GaucheComm = 3120, HautComm = 900, LargeurComm = 6240, HauteurComm = 4860;
constexpr int GaucheBoutons = 6000, LargeurBoutons = 2520;

} // namespace

FrmResult::FrmResult(Platform& platform, interests::DialogueImpression& impression)
    : EcranQuestionnaire(platform, QStringLiteral("FrmResult"), Legende, Largeur, Hauteur, 0x800080,
          QStringLiteral("derurud1/fond_resultat"))
    , m_impression(impression)
{
    Modele = new interests::ModeleResultat(
        { 0xC000C0, interests::legendes(&interests::DomaineInteret::legendeDerurud1), QStringLiteral("suite/consigne") },
        this);
    connect(Modele, &interests::ModeleResultat::legendeCliquee, this, &FrmResult::Etiquette2_Click);

    DesLogo = placePicture(this, QStringLiteral("DesLogo"), QStringLiteral("suite/logo"), 120, 60, 1500, 450);

    PicProf = new interests::PanneauProfesseur(QStringLiteral("PicProf"),
        QStringLiteral("Clique sur les catégories d'intérêt pour voir leur définition"), 0xFFFFFF, 0x800080, 240, 6300,
        4560, 1560, this);

    // The name asked for the printed report, over the professor's place.
    fraNom = captionedFrame(QString(), 0xFFFFC0, 0x800080, arialBold(8.25), this);
    place(fraNom, QStringLiteral("fraNom"), 240, 6300, 5400, 1560);
    Label2 = makeLabel(fraNom, QStringLiteral("Label2"),
        QStringLiteral("Pour le rapport imprimé, indiquez votre nom et prénom :"), 120, 90, 5160, 420);
    styleLabel(Label2, bgr(0x800000), orvik::font(QStringLiteral("MS Sans Serif"), 8.25, true),
        Qt::AlignLeft | Qt::AlignVCenter);
    TextNom = new QLineEdit(fraNom);
    place(TextNom, QStringLiteral("TextNom"), 120, 570, 5160, 390);
    TextNom->setFont(orvik::font(QStringLiteral("MS Sans Serif"), 9.75));
    TextNom->setMaxLength(LongueurNom);
    connect(TextNom, &QLineEdit::returnPressed, this, &FrmResult::cmdOKNom_Click);
    cmdOKNom = makeButton(fraNom, QStringLiteral("cmdOKNom"), QStringLiteral("OK"), 2520, 1050, 1200, 390);
    connect(cmdOKNom, &QPushButton::clicked, this, &FrmResult::cmdOKNom_Click);
    cmdAnnulNom = makeButton(fraNom, QStringLiteral("cmdAnnulNom"), QStringLiteral("Annuler"), 3900, 1050, 1380, 390);
    connect(cmdAnnulNom, &QPushButton::clicked, this, &FrmResult::cmdAnnulNom_Click);

    CmdDer = makeButton(this, QStringLiteral("CmdDer"), QStringLiteral("Avant de quitter..."), GaucheBoutons, 6330,
        LargeurBoutons, 450);
    connect(CmdDer, &QPushButton::clicked, this, &FrmResult::CmdDer_Click);
    cmdImprim = makeButton(this, QStringLiteral("cmdImprim"), QStringLiteral("&Imprimer"), GaucheBoutons, 6840,
        LargeurBoutons, 450);
    connect(cmdImprim, &QPushButton::clicked, this, &FrmResult::cmdImprim_Click);
    CmdRet = makeButton(this, QStringLiteral("CmdRet"), QStringLiteral("Retour au Menu"), GaucheBoutons, 7350,
        LargeurBoutons, 450);
    connect(CmdRet, &QPushButton::clicked, this, &FrmResult::CmdRet_Click);

    Dessin1 = placerStop(QStringLiteral("Dessin1"), Largeur - 840, Hauteur - 840, 600);
    connect(Dessin1, &ClickLabel::clicked, this, &FrmResult::Dessin1_Click);

    // The definition panel, over the bars and the professor.
    PicComm = placePicture(this, QStringLiteral("PicComm"), QStringLiteral("derurud1/panneau_definition"), GaucheComm,
        HautComm, LargeurComm, HauteurComm);
    EtiTitrComm = makeLabel(PicComm, QStringLiteral("EtiTitrComm"), QString(), 240, 180, LargeurComm - 480, 480);
    styleLabel(EtiTitrComm, bgr(0x80C0FF), arialBold(12), Qt::AlignCenter);
    EtiComm = makeLabel(PicComm, QStringLiteral("EtiComm"), QString(), 360, 780, LargeurComm - 720, 3180);
    styleLabel(EtiComm, bgr(0xFFFF80), arialBold(9.75), Qt::AlignCenter);
    CmdMetier = makeButton(PicComm, QStringLiteral("CmdMetier"), QStringLiteral("Quelques idées de métiers..."), 360,
        HauteurComm - 690, 3120, 450);
    connect(CmdMetier, &QPushButton::clicked, this, &FrmResult::CmdMetier_Click);
    CmdOKComm = makeButton(PicComm, QStringLiteral("CmdOKComm"), QStringLiteral("OK"), LargeurComm - 1560,
        HauteurComm - 690, 1200, 450);
    connect(CmdOKComm, &QPushButton::clicked, this, &FrmResult::CmdOKComm_Click);

    Form_Load();
}

void FrmResult::Form_Load()
{
    fraNom->hide();
    PicComm->hide();
    Modele->fixerLargeurs(largeursBarres(DERURUD1::ScoreInteret));
    ChargerInterets(DefInteret);
    // The professor, hidden now, comes 3 s after the screen opens and goes 6 s later.
    Minuterie1 = interests::ApparitionProfesseur(PicProf, 3000, this);
}

void FrmResult::Minuterie1_Timer()
{
    Minuterie1->tick();
}

void FrmResult::Etiquette2_Click(int i)
{
    Minuterie1->dismiss();
    EtiTitrComm->setText(DERURUD1::TitreInteret[i]);
    EtiComm->setText(displayText(DefInteret[i]));
    DERURUD1::CodeChoisi = interests::Domaines[i].codeBase.toString();
    PicComm->show();
    PicComm->raise();
}

void FrmResult::CmdOKComm_Click()
{
    PicComm->hide();
}

void FrmResult::CmdMetier_Click()
{
    // The list puts the default pointer back at the end of its load; the panel stays open behind it.
    m_platform.setPointer(Pointer::Hourglass);
    showChained(m_platform, new FrmMetie(m_platform, this));
}

void FrmResult::CmdDer_Click()
{
    PicComm->hide();
    showChained(m_platform, new FrmPr(m_platform, Program::Derurud1, texteProfesseur(), this));
}

void FrmResult::cmdImprim_Click()
{
    fraNom->show();
    fraNom->raise();
    TextNom->setFocus();
}

void FrmResult::cmdOKNom_Click()
{
    fraNom->hide();
    interests::imprimerRapport(m_platform, m_impression, this, rapport(TextNom->text()));
}

void FrmResult::cmdAnnulNom_Click()
{
    fraNom->hide();
}

void FrmResult::CmdRet_Click()
{
    m_platform.endProgram();
}

void FrmResult::Dessin1_Click()
{
    m_platform.endProgram();
}

} // namespace orvik::derurud1
