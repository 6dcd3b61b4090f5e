#include "frmrecap.h"

#include "dressing.h"
#include "pointers.h"
#include "frmaide.h"
#include "frmaidmet.h"
#include "frmpr.h"
#include "platform.h"
#include "professeur.h"
#include "rapport.h"
#include "screens.h"
#include "timedbubble.h"
#include "widgets.h"

#include <QLabel>
#include <QPushButton>

namespace orvik::rurador2 {

namespace {

constexpr int Largeur = 9600, Hauteur = 7200;

} // namespace

Frmrecap::Frmrecap(Platform& platform, interests::DialogueImpression& impression)
    : Ecran(platform, QStringLiteral("Frmrecap"), Largeur, Hauteur, 0x008000, QStringLiteral("rurador2/fond_recap"))
    , m_impression(impression)
{
    Dessin1 = placePicture(this, QStringLiteral("Dessin1"), QStringLiteral("suite/logo"), 120, 90, 1800, 540);

    EtiTitre = makeLabel(this, QStringLiteral("EtiTitre"), QStringLiteral("RECAPITULATIF DES RESULTATS"), 2280, 150,
        5520, 540);
    dressLabel(EtiTitre, orvik::font(QStringLiteral("Arial"), 13.5, false, true), 0xFF0000, 0x00FFFF, true, Qt::AlignCenter);

    // The dominant interests on the left, the preferred jobs on the right.
    CadInteret = boxedFrame(this, QStringLiteral("CadInteret"), 0xFFFFC0, 240, 900, 4440, 3480);
    EtiTitrInt = makeLabel(CadInteret, QStringLiteral("EtiTitrInt"), QStringLiteral("LES 3 INTERETS DOMINANTS"), 120,
        120, 4200, 360);
    styleLabel(EtiTitrInt, bgr(0x800080), arialBold(11.25), Qt::AlignCenter);
    CadMetier = boxedFrame(this, QStringLiteral("CadMetier"), 0xFFFFC0, 4920, 900, 4440, 3480);
    EtiTitrMet = makeLabel(CadMetier, QStringLiteral("EtiTitrMet"), QStringLiteral("LES 3 METIERS PREFERES"), 120, 120,
        4200, 360);
    styleLabel(EtiTitrMet, bgr(0x800080), arialBold(11.25), Qt::AlignCenter);
    // Row k of a panel: a bordered caption under the hand pointer.
    const auto rangee = [](QWidget* cadre, const QString& nom, int k, double points, quint32 texte, quint32 fond) {
        auto* l = new ClickLabel(cadre);
        place(l, nom.arg(k), 360, 660 + k * 720, 3720, 540);
        l->setTextFormat(Qt::PlainText);
        dressLabel(l, arialBold(points), texte, fond, true, Qt::AlignCenter);
        l->setCursor(handPointer());
        return l;
    };
    for (int k = 0; k < 3; ++k) {
        EtiInteret[k] = rangee(CadInteret, QStringLiteral("EtiInteret_%1"), k, 9.75, 0x0000C0, 0xFFFF00);
        connect(EtiInteret[k], &ClickLabel::clicked, this, [this, k] { EtiInteret_Click(k); });
        EtiMetier[k] = rangee(CadMetier, QStringLiteral("EtiMetier_%1"), k, 9.95, 0x000080, 0x00FF00);
        connect(EtiMetier[k], &ClickLabel::clicked, this, [this, k] { EtiMetier_Click(k); });
    }
    EtiConsi = makeLabel(CadInteret, QStringLiteral("EtiConsi"),
        QStringLiteral("Clique sur l'intérêt pour voir sa définition"), 120, 2880, 4200, 480);
    styleLabel(EtiConsi, bgr(0x000080), arialBold(9, true), Qt::AlignCenter);
    EtiConsi2 = makeLabel(CadMetier, QStringLiteral("EtiConsi2"),
        QStringLiteral("Clique sur le métier pour voir sa définition"), 120, 2880, 4200, 480);
    styleLabel(EtiConsi2, bgr(0x000080), arialBold(9, true), Qt::AlignCenter);

    PicProf = new interests::PanneauProfesseur(QStringLiteral("PicProf"),
        QStringLiteral("Clique sur le métier pour plus d'informations"), 0xFFFFFF, 0xC00000, 240, 4560, 4440, 1680,
        this);

    CmdPr = makeButton(this, QStringLiteral("CmdPr"), QStringLiteral("Avant de quitter..."), 4920, 4620, 2640, 450);
    connect(CmdPr, &QPushButton::clicked, this, &Frmrecap::CmdPr_Click);
    CmdImprim = makeButton(this, QStringLiteral("CmdImprim"), QStringLiteral("&Imprimer les  résultats"), 4920, 5190, 2640, 450);
    connect(CmdImprim, &QPushButton::clicked, this, &Frmrecap::CmdImprim_Click);
    CmdRetour = makeButton(this, QStringLiteral("CmdRetour"), QStringLiteral("Retour au Menu"), 4920, 5760, 2640, 450);
    connect(CmdRetour, &QPushButton::clicked, this, &Frmrecap::CmdRetour_Click);

    DesFin = placePicture(this, QStringLiteral("DesFin"), QStringLiteral("rurador2/fin"), 8520, 6300, 720, 720, true);
    connect(DesFin, &ClickLabel::clicked, this, &Frmrecap::DesFin_Click);

    Form_Load();
}

void Frmrecap::Form_Load()
{
    // The professor, hidden now, comes 2 s after the screen opens and goes 4 s later.
    Minuterie1 = interests::ApparitionProfesseur(PicProf, 2000, this);
    ChargerInterets();
    const std::array<short, 3> dominants = interetsDominants(MODINTER::ScoreInteret, MODINTER::TitreInteret);
    for (int k = 0; k < 3; ++k) {
        // The caption keeps the blank before the title that the key had after its dash.
        EtiInteret[k]->setText(QStringLiteral(" ") + MODINTER::TitreInteret[dominants[k]]);
        DomDominant[k] = dominants[k];
    }
    for (int j = 0; j < 3; ++j) {
        EtiMetier[j]->setFont(arialBold(tailleTitre(MODINTER::MetierTop[j], 9.95, 8.25)));
        EtiMetier[j]->setText(MODINTER::MetierTop[j]);
    }
}

void Frmrecap::EtiInteret_Click(int k)
{
    const int d = DomDominant[k];
    MODINTER::AideTitre = MODINTER::TitreInteret[d];
    MODINTER::AideDef = MODINTER::DefInteret[d];
    MODINTER::AideRecap = QStringLiteral("De cette catégorie, tu as choisi : ") + MODINTER::ChoixInteret[d];
    showChained(m_platform, new FrmAide(m_platform, this));
}

void Frmrecap::EtiMetier_Click(int k)
{
    Minuterie1->dismiss();
    m_platform.setPointer(Pointer::Hourglass);
    lireMetier(EtiMetier[k]->text());
    MODINTER::AideTitre = EtiMetier[k]->text();
    m_platform.setPointer(Pointer::Default);
    showChained(m_platform, new FrmAidMet(m_platform, this));
}

void Frmrecap::Minuterie1_Timer()
{
    Minuterie1->tick();
}

void Frmrecap::CmdPr_Click()
{
    showChained(m_platform, new FrmPr(m_platform, Program::Rurador2, texteProfesseur(), this));
}

void Frmrecap::CmdImprim_Click()
{
    interests::imprimerRapport(m_platform, m_impression, this, rapport());
}

void Frmrecap::CmdRetour_Click()
{
    m_platform.endProgram();
}

void Frmrecap::DesFin_Click()
{
    m_platform.endProgram();
}

} // namespace orvik::rurador2
