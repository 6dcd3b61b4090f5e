#include "frmresult.h"

#include "dressing.h"
#include "frmaide.h"
#include "frmclasint.h"
#include "modinter.h"
#include "pause.h"
#include "platform.h"
#include "professeur.h"
#include "resultat.h"
#include "screens.h"
#include "timedbubble.h"
#include "widgets.h"

#include <QPushButton>

namespace orvik::rurador2 {

namespace {
constexpr int Largeur = 9600, Hauteur = 8040;
}

FrmResult::FrmResult(Platform& platform, interests::DialogueImpression& impression)
    : Ecran(platform, QStringLiteral("FrmResult"), Largeur, Hauteur, 0x808000, QStringLiteral("rurador2/fond_resultat"))
    , m_impression(impression)
{
    Modele = new interests::ModeleResultat(
        { 0xFF0000, interests::legendes(&interests::DomaineInteret::legendeRurador2), QStringLiteral("suite/consigne") },
        this);
    connect(Modele, &interests::ModeleResultat::legendeCliquee, this, &FrmResult::Etiquette2_Click);

    Dessin1 = placePicture(this, QStringLiteral("Dessin1"), QStringLiteral("suite/logo"), 120, 60, 1500, 450);

    CadProf = new interests::PanneauProfesseur(QStringLiteral("CadProf"),
        QStringLiteral("Clique sur une catégorie d'intérêts pour voir sa définition"), 0xFF0000, 0xFFFFFF, 2400, 6240,
        4200, 1620, this);

    CmdCont = makeButton(this, QStringLiteral("CmdCont"), QStringLiteral("Continuer       >>>"), 6960, 7260, 1815, 450);
    connect(CmdCont, &QPushButton::clicked, this, &FrmResult::CmdCont_Click);

    ajouterStop(8940, 7200, 540);

    Form_Load();
}

void FrmResult::Form_Load()
{
    Modele->fixerLargeurs(largeursBarres(MODINTER::ScoreInteret));
    ChargerInterets();
    // The professor frame, hidden now, comes 3 s after the screen opens and goes 6 s later.
    Minuterie1 = interests::ApparitionProfesseur(CadProf, 3000, this);
}

void FrmResult::Etiquette2_Click(int i)
{
    Minuterie1->dismiss();
    MODINTER::AideTitre = MODINTER::TitreInteret[i];
    MODINTER::AideDef = MODINTER::DefInteret[i];
    MODINTER::AideRecap = recapDomaine(i);
    showChained(m_platform, new FrmAide(m_platform, this));
}

void FrmResult::Minuterie1_Timer()
{
    Minuterie1->tick();
}

void FrmResult::CmdCont_Click()
{
    unload(this);
    showChained(m_platform, new FrmClasint(m_platform, m_impression));
}

} // namespace orvik::rurador2
