#include "frminter.h"

#include "database.h"
#include "draglayer.h"
#include "dressing.h"
#include "pointers.h"
#include "fichemetier.h"
#include "frmintro.h"
#include "frmresult.h"
#include "pause.h"
#include "platform.h"
#include "screens.h"
#include "widgets.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace orvik::rurador2 {

namespace {

constexpr int Largeur = 10200, Hauteur = 7560;

} // namespace

FrmInter::FrmInter(Platform& platform, interests::DialogueImpression& impression, FrmIntro* intro)
    : Ecran(platform, QStringLiteral("FrmInter"), Largeur, Hauteur, 0x008000, QStringLiteral("rurador2/fond_inter"))
    , m_impression(impression)
{
    Deslogo = placePicture(this, QStringLiteral("Deslogo"), QStringLiteral("suite/logo"), 120, 120, 2100, 630);

    Etiquette1 = makeLabel(this, QStringLiteral("Etiquette1"), QStringLiteral("Les métiers que je préfère "), 2520, 150,
        7440, 600);
    dressLabel(Etiquette1, arialBold(18, true), 0x00FFFF, 0x800080, true, Qt::AlignCenter);

    LabCompteur = makeLabel(this, QStringLiteral("LabCompteur"), QString(), 120, 870, 2400, 330);
    dressLabel(LabCompteur, arialBold(9.75), 0x800000, 0xFFFFFF, true, Qt::AlignCenter);

    // The panel holding the list, the places, the messages and the buttons.
    PicListe = new PictureLabel(this);
    place(PicListe, QStringLiteral("PicListe"), 120, 1260, 9960, 5580);
    PicListe->setPictureName(QStringLiteral("rurador2/panneau_liste"));
    connect(PicListe, &ClickLabel::clicked, this, &FrmInter::PicListe_Click);

    EtiConsi = makeLabel(PicListe, QStringLiteral("EtiConsi"), QStringLiteral("Clique sur un métier de la liste"), 240,
        120, 4800, 330);
    styleLabel(EtiConsi, bgr(0x800080), arialBold(9.75, true), Qt::AlignLeft | Qt::AlignVCenter);

    ListeMet = new QListWidget(PicListe);
    place(ListeMet, QStringLiteral("ListeMet"), 240, 480, 4800, 3540);
    ListeMet->setFont(arialBold(9.75));
    setListColours(ListeMet, 0xFFFFFF, 0xFF0000);
    ListeMet->setCursor(handPointer());
    ListeMet->setSelectionMode(QAbstractItemView::SingleSelection);
    ListeMet->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListeMet->setWordWrap(true); // a long title takes two lines
    ListeMet->setFocusPolicy(Qt::NoFocus); // a list only clicked: no focus frame on a line nobody chose
    connect(ListeMet, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        ListeMet->setCurrentItem(item);
        ListeMet_Click();
    });
    // A double click picks at once; the release that ends it is no click (Qt sends none).
    connect(ListeMet, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        ListeMet->setCurrentItem(item);
        ListeMet_DblClick();
    });

    Etiquette2 = makeLabel(PicListe, QStringLiteral("Etiquette2"),
        QStringLiteral("Pour annuler ou intervertir un choix, clique sur le métier et déplace-le en maintenant le "
                       "bouton de la souris appuyé"),
        240, 4140, 4800, 900);
    styleLabel(Etiquette2, bgr(0x000080), orvik::font(QStringLiteral("MS Sans Serif"), 8.25, true), Qt::AlignCenter);

    DesPerso[0] = placePicture(PicListe, QStringLiteral("DesPerso_0"), QStringLiteral("rurador2/perso"), 5400, 120, 600, 600);
    EtiTitChoix[0] = makeLabel(PicListe, QStringLiteral("EtiTitChoix_0"), QStringLiteral("Ceux que je préfère"), 6120,
        240, 3600, 390);
    styleLabel(EtiTitChoix[0], bgr(0x800080), arialBold(12, true), Qt::AlignLeft | Qt::AlignVCenter);

    // The three places and the message on the pale card of the panel's picture (its top at 750,
    // its foot at 3390); the buttons, the choice popup and the instructions below the card.
    for (int i = 0; i < NombreChoix; ++i) {
        const int haut = 870 + i * 660;
        EtiRang[i] = makeLabel(PicListe, QStringLiteral("EtiRang_%1").arg(i), QString::number(i + 1), 5400, haut + 30, 420, 480);
        dressLabel(EtiRang[i], arialBold(12), 0xFFFFFF, 0x800080, true, Qt::AlignCenter);
        EtiChoisi[i] = makeLabel(PicListe, QStringLiteral("EtiChoisi_%1").arg(i), QString(), 5940, haut, 3780, 540);
        dressLabel(EtiChoisi[i], arialBold(9.75), 0x0000FF, 0xFFFF00, true, Qt::AlignCenter);
    }

    // A place is dragged onto another place, or back onto the list. The list takes that drop also
    // while it is disabled: the panel around it takes it for the list.
    Glisser = new DragLayer(this);
    for (int i = 0; i < NombreChoix; ++i) {
        Glisser->addSource(EtiChoisi[i], QStringLiteral("place"), i);
        Glisser->addTarget(EtiChoisi[i], QStringLiteral("place"), i);
    }
    Glisser->addTarget(PicListe, QStringLiteral("panneau"), 0);
    Glisser->onDrop = [this](const Drop& drop) { deposer(drop); };

    EtiMess[0] = makeLabel(PicListe, QStringLiteral("EtiMess_0"), QStringLiteral("3 métiers maxi !"), 5940, 2850, 3780, 420);
    dressLabel(EtiMess[0], arialBold(12), 0x00FFFF, 0x0000FF, true, Qt::AlignCenter);

    CmdConfirm = makeButton(PicListe, QStringLiteral("CmdConfirm"), QStringLiteral("Confirmer"), 5940, 3510, 1800, 450);
    connect(CmdConfirm, &QPushButton::clicked, this, &FrmInter::CmdConfirm_Click);
    CmdModif = makeButton(PicListe, QStringLiteral("CmdModif"), QStringLiteral("Modifier"), 7920, 3510, 1800, 450);
    connect(CmdModif, &QPushButton::clicked, this, &FrmInter::CmdModif_Click);

    // The choice popup: the clicked job, "Sélectionner", "Info", "Annuler".
    PicChoix = boxedFrame(PicListe, QStringLiteral("PicChoix"), 0x80FFFF, 5400, 4110, 4320, 1230);
    EtiMetier = makeLabel(PicChoix, QStringLiteral("EtiMetier"), QString(), 120, 90, 4080, 600);
    dressLabel(EtiMetier, arialBold(12), 0x00FFFF, 0x0000C0, true, Qt::AlignCenter);
    CmdChoix[0] = makeButton(PicChoix, QStringLiteral("CmdChoix_0"), QStringLiteral("Sélectionner"), 120, 780, 1380, 390);
    connect(CmdChoix[0], &QPushButton::clicked, this, [this] { CmdChoix_Click(0); });
    CmdAide = makeButton(PicChoix, QStringLiteral("CmdAide"), QStringLiteral("Info"), 1620, 780, 1080, 390);
    connect(CmdAide, &QPushButton::clicked, this, &FrmInter::CmdAide_Click);
    CmdChoix[2] = makeButton(PicChoix, QStringLiteral("CmdChoix_2"), QStringLiteral("Annuler"), 2820, 780, 1380, 390);
    connect(CmdChoix[2], &QPushButton::clicked, this, [this] { CmdChoix_Click(2); });

    // The description panel, over the list.
    PicAide = boxedFrame(PicListe, QStringLiteral("PicAide"), 0x800000, 120, 120, 5160, 5340);
    EtiAidMet = makeLabel(PicAide, QStringLiteral("EtiAidMet"), QString(), 120, 120, 4920, 660);
    dressLabel(EtiAidMet, arialBold(12), 0x0000C0, 0xC0C0C0, true, Qt::AlignCenter);
    EtiAide = makeLabel(PicAide, QStringLiteral("EtiAide"), QString(), 120, 900, 4920, 3720);
    styleLabel(EtiAide, bgr(0xFFFFFF), orvik::font(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::AlignCenter);
    CmOK = makeButton(PicAide, QStringLiteral("CmOK"), QStringLiteral("OK"), 1980, 4770, 1200, 420);
    connect(CmOK, &QPushButton::clicked, this, &FrmInter::CmOK_Click);

    // The instructions, shown until the first click on the list, the panel or their "OK".
    CadConsi = captionedFrame(QStringLiteral("Consignes"), 0xFFFF00, 0x800000, arialBold(9.75, true), this);
    place(CadConsi, QStringLiteral("CadConsi"), 5520, 4770, 4320, 1920);
    DesConsi = placePicture(CadConsi, QStringLiteral("DesConsi"), QStringLiteral("suite/consigne"), 240, 420, 600, 600);
    Etiquette3 = makeLabel(CadConsi, QStringLiteral("Etiquette3"),
        QStringLiteral("Choisis 3 métiers dans l'ordre de tes préférences"), 960, 330, 3180, 780);
    styleLabel(Etiquette3, bgr(0x800000), arialBold(12), Qt::AlignCenter);
    CmdOKConsi = makeButton(CadConsi, QStringLiteral("CmdOKConsi"), QStringLiteral("OK"), 1560, 1320, 1200, 420);
    connect(CmdOKConsi, &QPushButton::clicked, this, &FrmInter::CmdOKConsi_Click);

    ajouterStop(9540, 6930, 540);

    Form_Load(intro);
}

FrmInter::~FrmInter()
{
    Form_Unload();
}

void FrmInter::Form_Load(FrmIntro* intro)
{
    PicChoix->hide();
    PicAide->hide();
    CmdConfirm->hide();
    CmdModif->hide();
    EtiMess[0]->hide();

    m_connexion = std::make_unique<db::Connection>(db::DataSource::Relative);
    m_metiers = std::make_unique<db::Recordset>(*m_connexion, QStringLiteral("Metiers"));

    ChargerMetiers();
    nouvelleCourse();
    remplirSerie();

    if (intro)
        intro->finishFirstScreenLoad(); // unloads the introduction, puts the default pointer back
    else
        m_platform.setPointer(Pointer::Default);
}

void FrmInter::Form_Unload()
{
    if (m_metiers || m_connexion)
        db::FermerBase(m_metiers, m_connexion);
}

void FrmInter::closeEvent(QCloseEvent* event)
{
    // Its close box, or the unload after the tenth series.
    Form_Unload();
    Ecran::closeEvent(event);
}

void FrmInter::remplirSerie()
{
    const int s = MODINTER::Serie;
    ListeMet->clear();
    ListePoint.clear();
    for (int p = 0; p < MetiersParSerie; ++p) {
        ListeMet->addItem(Metier(s, p));
        ListePoint << QString::number(p);
    }
    ListeMet->setCurrentRow(-1); // no line chosen yet
    LabCompteur->setText(QString::number(s + 1) + QStringLiteral("e / 10 séries"));
}

bool FrmInter::placeVide(int i) const
{
    return EtiChoisi[i]->text().isEmpty();
}

void FrmInter::montrerChoix(int ligne)
{
    EtiMetier->setText(ListeMet->item(ligne)->text());
    PosChoisie = short(ListePoint.value(ligne).toInt());
    PicChoix->show();
    PicChoix->raise();
}

void FrmInter::ListeMet_Click()
{
    const int ligne = ListeMet->currentRow();
    if (ligne < 0)
        return;
    CadConsi->hide();
    PicAide->hide();
    montrerChoix(ligne);
}

void FrmInter::ListeMet_DblClick()
{
    const int ligne = ListeMet->currentRow();
    if (ligne < 0)
        return;
    montrerChoix(ligne);
    CmdChoix_Click(0);
}

void FrmInter::CmdChoix_Click(int index)
{
    if (index == 0) {
        const int libre = placeVide(0) ? 0 : placeVide(1) ? 1 : placeVide(2) ? 2 : -1;
        if (libre < 0) {
            m_platform.beep();
            showDuringPause(m_platform, { EtiMess[0] }, 1);
        } else {
            const int ligne = ListeMet->currentRow();
            if (ligne < 0)
                return;
            EtiChoisi[libre]->setText(ListeMet->item(ligne)->text());
            PosChoix[libre] = PosChoisie;
            delete ListeMet->takeItem(ligne);
            ListePoint.removeAt(ligne);
        }
    }
    // The popup gone, no line of the list stays marked as chosen.
    PicChoix->hide();
    ListeMet->setCurrentRow(-1);
    if (!placeVide(0) && !placeVide(1) && !placeVide(2)) {
        CmdConfirm->show();
        CmdModif->show();
        ListeMet->setEnabled(false);
        EtiConsi->hide();
    }
}

void FrmInter::CmdAide_Click()
{
    m_platform.setPointer(Pointer::Hourglass);
    MODINTER::CommentaireMetier = QStringLiteral(" ");
    const int ligne = ListeMet->currentRow();
    const QString titre = ligne >= 0 ? ListeMet->item(ligne)->text() : EtiMetier->text();
    if (trouverMetier(*m_metiers, titre))
        MODINTER::CommentaireMetier = jobdata::texteOuBlanc(*m_metiers, QStringLiteral("Commentaires"));
    EtiAidMet->setFont(arialBold(tailleTitre(titre, 12, 9.95)));
    EtiAidMet->setText(titre);
    EtiAide->setText(MODINTER::CommentaireMetier);
    PicAide->show();
    PicAide->raise();
    PicChoix->setEnabled(false);
    ListeMet->setEnabled(false);
    m_platform.setPointer(Pointer::Default);
}

void FrmInter::CmOK_Click()
{
    PicAide->hide();
    PicChoix->setEnabled(true);
    ListeMet->setEnabled(true);
}

void FrmInter::deposer(const Drop& drop)
{
    const int k = drop.source.index;
    if (drop.cancelled())
        return;
    if (drop.target.group == QLatin1String("place")) {
        EtiChoisi_DragDrop(drop.target.index, k);
        return;
    }
    for (QWidget* w = PicListe->childAt(drop.position); w && w != PicListe; w = w->parentWidget())
        if (w == ListeMet) {
            ListeMet_DragDrop(k);
            return;
        }
}

void FrmInter::EtiChoisi_DragDrop(int i, int k)
{
    if (i == k)
        return;
    std::swap(PosChoix[i], PosChoix[k]);
    const QString texte = EtiChoisi[i]->text();
    EtiChoisi[i]->setText(EtiChoisi[k]->text());
    EtiChoisi[k]->setText(texte);
}

void FrmInter::ListeMet_DragDrop(int k)
{
    if (placeVide(k))
        return;
    ListeMet->setEnabled(true);
    ListeMet->addItem(EtiChoisi[k]->text());
    ListePoint << QString::number(PosChoix[k]);
    EtiChoisi[k]->clear();
    EtiChoisi[k]->repaint();
    CmdConfirm->hide();
    CmdModif->hide();
    EtiConsi->show(); // the list takes clicks again
}

void FrmInter::CmdModif_Click()
{
    EtiConsi->show();
    ListeMet->setEnabled(true);
}

void FrmInter::CmdConfirm_Click()
{
    confirmerSerie({ PosChoix[0], PosChoix[1], PosChoix[2] });
    for (QLabel* place : EtiChoisi)
        place->clear();
    if (MODINTER::Serie == NombreSeries) {
        unload(this); // closes the database pair
        showChained(m_platform, new FrmResult(m_platform, m_impression));
        return;
    }
    remplirSerie();
    ignorerLaSourisUnInstant(); // the next series, in place
    ListeMet->setEnabled(true);
    CmdConfirm->hide();
    CmdModif->hide();
    EtiConsi->show();
}

void FrmInter::CmdOKConsi_Click()
{
    CadConsi->hide();
}

void FrmInter::PicListe_Click()
{
    CadConsi->hide();
}

} // namespace orvik::rurador2
