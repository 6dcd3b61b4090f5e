#include "frmliste.h"

#include "database.h"
#include "dressing.h"
#include "frmsigles.h"
#include "jobsheet.h"
#include "modedc.h"
#include "platform.h"
#include "units.h"
#include "widgets.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

namespace orvik::melvato {

FrmListe::FrmListe(Platform& platform, const QString& nom, const jobdata::StyleFiche& style)
    : Ecran(platform, nom, Largeur, Hauteur)
{
    CadList = captionedFrame(QStringLiteral("Clique sur le métier choisi"), 0x800000, 0x00FFFF,
        orvik::font(QStringLiteral("Arial"), 9.75, true, true), this);
    place(CadList, QStringLiteral("CadList"), 240, HautFiche, jobdata::JobSheet::LargeurCadComm,
        jobdata::JobSheet::Hauteur);
    ListMetier = new QListWidget(CadList);
    place(ListMetier, QStringLiteral("ListMetier"), 180, 420, jobdata::JobSheet::LargeurCadComm - 360,
        jobdata::JobSheet::Hauteur - 600);
    ListMetier->setFont(orvik::font(QStringLiteral("Arial"), 9.75, true));
    setListColours(ListMetier, 0xFFFFFF, 0xFF0000);
    ListMetier->setCursor(Qt::PointingHandCursor);
    ListMetier->setSortingEnabled(false);
    fitListToWholeLines(ListMetier);
    brancherListe(ListMetier, [this] { ListMetier_Click(); });

    const int basBoutons = HautFiche + jobdata::JobSheet::Hauteur - 660;
    CmdQuit = new QPushButton(QStringLiteral("Retour"), this);
    place(CmdQuit, QStringLiteral("CmdQuit"), 240 + jobdata::JobSheet::LargeurCadComm + 180, basBoutons, 1500, 480);
    CmdQuit->setFont(orvik::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    CmdQuit->setAutoDefault(false);
    connect(CmdQuit, &QPushButton::clicked, this, &FrmListe::CmdQuit_Click);
    DesQuit = new PictureLabel(this);
    place(DesQuit, QStringLiteral("DesQuit"), 240 + jobdata::JobSheet::LargeurCadComm + 1800, basBoutons, 480, 480);
    DesQuit->setPictureName(QStringLiteral("melvato/retour"));
    DesQuit->setCursor(Qt::PointingHandCursor);
    connect(DesQuit, &ClickLabel::clicked, this, &FrmListe::DesQuit_Click);

    Fiche = new jobdata::JobSheet(style, this);
    Fiche->move(px(240), px(HautFiche));
    Fiche->setListControls(CadList, CmdQuit, DesQuit);
    Fiche->ouvrirIndexDiplomes = [this] {
        FrmSigles index(m_platform, this);
        m_platform.showModal(&index);
    };
}

FrmListe::~FrmListe()
{
    Form_Unload();
}

void FrmListe::ouvrirBase()
{
    m_connexion = std::make_unique<db::Connection>(db::DataSource::Relative);
    m_metiers = std::make_unique<db::Recordset>(*m_connexion, QStringLiteral("Metiers"));
}

void FrmListe::Form_Unload()
{
    if (m_metiers || m_connexion)
        db::FermerBase(m_metiers, m_connexion);
}

QFrame* FrmListe::bandeTitre(int hauteur)
{
    auto* bande = new QFrame(this);
    place(bande, QStringLiteral("Forme1"), 240, 120, 12420, hauteur);
    bande->setStyleSheet(QStringLiteral("QFrame#Forme1 { border: 2px solid %1; }").arg(bgr(0x0000FF).name()));
    return bande;
}

void FrmListe::remplirListe(const QStringList& titres)
{
    ListMetier->addItems(titres);
    wrapListLines(ListMetier); // a title too long for the list on two lines
}

void FrmListe::ListMetier_Click()
{
    const int i = ListMetier->currentRow();
    if (i < 0 || i >= MaxMetiers)
        return;
    Fiche->montrerMetier(ListMetier->item(i)->text(),
        { ListMetier->item(i)->text(), MODEDC::ListeCommentaire[i], MODEDC::ListeEtudes[i], MODEDC::ListeKiosque[i],
            MODEDC::ListeNiveau[i] });
}

void FrmListe::closeEvent(QCloseEvent* event)
{
    // Leaving the screen ("Retour", its picture or the close box) unloads it.
    Form_Unload();
    Ecran::closeEvent(event);
}

void FrmListe::CmdQuit_Click()
{
    close();
}

void FrmListe::DesQuit_Click()
{
    close();
}

} // namespace orvik::melvato
