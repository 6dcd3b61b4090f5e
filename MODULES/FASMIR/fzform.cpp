/*
 * Builds the exercise screen in twips: a portrait with its two texts, a list of school years, a
 * stack of placed years above "TROISIEME", and a hidden score frame. Form_Load fills the data,
 * draws the persona order and starts the first persona. Each OK compares the selected row's path
 * position with the first three-character field of the persona's path; a match moves the year onto
 * the stack and trims the path, a miss counts an error. When every step is placed, finirPerso
 * gives a verdict, and Suite moves on to the next persona or opens the score frame. m_remplissage
 * marks list changes made by the code, so only the pupil's own picks set SelectionFaite.
 */
#include "fzform.h"

#include "dressing.h"
#include "pause.h"
#include "platform.h"
#include "units.h"
#include "verdict.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <climits>

namespace orvik::fasmir {

using namespace FZMODULE;

namespace {

// The window's client area and its controls, in twips.
constexpr int Largeur = 9600, Hauteur = 6960;
// Rows stack upward: row k's top is TroisiemeTop - PasPile*(k+1), so row 0 sits at 2895 and row 1
// at 2580. PasPile is 15 twips more than LigneHeight, which leaves a gap between rows.
constexpr int PileLeft = 180, TroisiemeTop = 3210, LigneWidth = 3840, LigneHeight = 300, PasPile = 315;
// Personas 0 to 4: "Suite   >>>" on the last one opens the score.
constexpr int DernierPerso = NbPersos - 1;
// A position takes three characters of a path.
constexpr int LargeurPosition = 3;

// finirPerso replaces this text with "Mon score" on the last persona.
const QString Suite = QStringLiteral("Suite   >>>");

// The words errorCount uses for zero errors and for one error.
const ErrorWords MotsErreurs { QStringLiteral("Aucune erreur"), QStringLiteral("Une seule erreur") };
// Error thresholds paired with the verdicts for verdictFor, rising to INT_MAX so that no error
// count lies above the last threshold.
const VerdictBand Verdicts[] = { { 3, QStringLiteral("EXCELLENT") }, { 10, QStringLiteral("PAS MAL !") },
    { INT_MAX, QStringLiteral("PAS FAMEUX !") } };

} // namespace

Fzform::Fzform(Platform& platform)
    : ExerciseScreen(platform, QStringLiteral("Fzform"), QStringLiteral("Quelle voie suivie ?"), Largeur, Hauteur)
{
    setBackColour(this, 0x808000);
    // Created first, so the widgets made after it are drawn above it.
    auto* fond = new PictureLabel(QStringLiteral("frame/fond_ecran"), size(), this);
    fond->move(0, 0);

    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("QUELLE VOIE SUIVRE ?"), 2400, 90, 4800, 450);
    styleLabel(Label1, bgr(0x00FFFF), arialBold(14.25), Qt::AlignCenter);

    // The persona: the portrait, the wish, the plan.
    Image4 = new PictureLabel(this);
    // Image4 is the only portrait shown. The ImagePerso pictures share its place but are hidden in
    // Form_Load; they only lend their picture name.
    place(Image4, QStringLiteral("Image4"), 240, 180, 1500, 1800);
    Image4->setFrameShape(QFrame::Box);
    for (int k = 0; k < NbPersos; ++k) {
        ImagePerso[k] = placePicture(this, QStringLiteral("ImagePerso_%1").arg(k),
            QStringLiteral("fasmir/perso%1").arg(k), 240, 180, 1500, 1800);
    }
    EtiqMétier = makeLabel(this, QStringLiteral("EtiqMétier"), QString(), 1920, 660, 7380, 480);
    dressLabel(EtiqMétier, arialBold(12), 0x000080, 0x80FF80, true, Qt::AlignCenter);
    EtiqCommentaire = makeLabel(this, QStringLiteral("EtiqCommentaire"), QString(), 1920, 1230, 7380, 750);
    dressLabel(EtiqCommentaire, arialBold(8.25), 0x800080, 0xC0FFC0, true, Qt::AlignCenter);

    // The list of years, lower left.
    LabTitr[0]
        = makeLabel(this, QStringLiteral("LabTitr_0"), QStringLiteral("La boite à années"), 240, 2130, 4200, 330);
    styleLabel(LabTitr[0], Qt::white, arialBold(9.75), Qt::AlignCenter);
    Etiquette2 = makeLabel(this, QStringLiteral("Etiquette2"),
        QStringLiteral("Sélectionne le niveau puis confirme par OK pour constituer la voie à suivre après la 3ème"),
        240, 2460, 4200, 600);
    styleLabel(Etiquette2, Qt::white, orvik::font(QStringLiteral("MS Sans Serif"), 8.25, true), Qt::AlignCenter);
    ListeAnnée = new QListWidget(this);
    place(ListeAnnée, QStringLiteral("ListeAnnée"), 240, 3090, 4200, 2700);
    ListeAnnée->setFont(orvik::font(QStringLiteral("MS Sans Serif"), 8.25));
    ListeAnnée->setSelectionMode(QAbstractItemView::SingleSelection);
    setListColours(ListeAnnée, 0xFF0000, 0xFFFFFF);
    fitListToWholeLines(ListeAnnée);
    // The signal also fires when the code clears or refills the list. m_remplissage and the
    // empty-selection check keep those changes from setting SelectionFaite.
    connect(ListeAnnée, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_remplissage && !ListeAnnée->selectedItems().isEmpty())
            ListeAnnée_Click();
    });
    // A double-click acts as OK only while OK is enabled, so nothing is picked once the persona is
    // finished.
    connect(ListeAnnée, &QListWidget::itemDoubleClicked, this, &Fzform::ListeAnnée_DblClick);
    CmdOK = makeButton(this, QStringLiteral("CmdOK"), QStringLiteral("OK"), 240, 5880, 1200, 420);
    connect(CmdOK, &QPushButton::clicked, this, &Fzform::CmdOK_Click);
    EtiErreur = makeLabel(this, QStringLiteral("EtiErreur"), QStringLiteral("ERREUR"), 1620, 5895, 1560, 390);
    dressLabel(EtiErreur, arialBold(9.75), 0x00FFFF, 0x0000C0, true, Qt::AlignCenter);
    EtiqScore = makeLabel(this, QStringLiteral("EtiqScore"), QString(), 240, 6420, 4200, 420);
    dressLabel(EtiqScore, arialBold(12), 0xC0C000, 0x0000FF, false, Qt::AlignCenter);

    // The path, right: the years stacked upward above "TROISIEME".
    LabTitr[1]
        = makeLabel(this, QStringLiteral("LabTitr_1"), QStringLiteral("Cursus à suivre"), 5160, 2130, 4200, 330);
    styleLabel(LabTitr[1], Qt::white, arialBold(9.75), Qt::AlignCenter);
    PicClasse = placePicture(this, QStringLiteral("PicClasse"), QStringLiteral("fasmir/pile"), 5160, 2460, 4200, 3660);
    // Etiquette1 and the AnnéeAff rows are children of PicClasse, so their coordinates are
    // relative to the picture.
    Etiquette1 = makeLabel(
        PicClasse, QStringLiteral("Etiquette1"), QStringLiteral("TROISIEME"), PileLeft, TroisiemeTop, LigneWidth, 330);
    styleLabel(Etiquette1, bgr(0x0000FF), arialBold(12, true), Qt::AlignCenter);
    for (int k = 0; k < NbAnneesAff; ++k) {
        AnnéeAff[k] = makeLabel(PicClasse, QStringLiteral("AnnéeAff_%1").arg(k), QString(), PileLeft,
            TroisiemeTop - PasPile * (k + 1), LigneWidth, LigneHeight);
        dressLabel(AnnéeAff[k], orvik::font(QStringLiteral("MS Sans Serif"), 8.25, true), 0x0000C0, 0x00FFFF, true,
            Qt::AlignCenter);
    }

    CmdSuite = makeButton(this, QStringLiteral("CmdSuite"), Suite, 5160, 6330, 1800, 420);
    connect(CmdSuite, &QPushButton::clicked, this, &Fzform::CmdSuite_Click);
    DesStop = placePicture(this, QStringLiteral("DesStop"), QStringLiteral("frame/stop"), 8790, 6300, 570, 570, true);
    connect(DesStop, &ClickLabel::clicked, this, &Fzform::DesStop_Click);

    // The score frame, over the middle of the screen.
    CadScore = boxedFrame(this, QStringLiteral("CadScore"), 0xFFFF00, 2700, 2130, 4200, 2160);
    EtiScor1 = makeLabel(
        CadScore, QStringLiteral("EtiScor1"), QStringLiteral("Evaluation impossible"), 120, 300, 3960, 360);
    styleLabel(EtiScor1, bgr(0x0000C0), arialBold(9.75), Qt::AlignCenter);
    EtiScor2 = makeLabel(CadScore, QStringLiteral("EtiScor2"), QString(), 120, 840, 3960, 480);
    styleLabel(EtiScor2, bgr(0xFF0000), arialBold(12, true), Qt::AlignCenter);
    CmdScor = makeButton(CadScore, QStringLiteral("CmdScor"), QStringLiteral("OK"), 1680, 1500, 840, 420);
    connect(CmdScor, &QPushButton::clicked, this, &Fzform::CmdScor_Click);

    // Called last, because it hides and fills widgets that must already exist.
    Form_Load();
}

void Fzform::Form_Load()
{
    for (PictureLabel* image : ImagePerso)
        image->hide();
    EtiqScore->hide();
    CadScore->hide();
    EtiErreur->hide();
    ChargerPersonnages();
    ChargerAnnees();
    // OrdrePersos.current() names the persona being played; CmdSuite_Click drops it to move on.
    OrdrePersos = RandomOrder::draw(m_platform, NbPersos, NbPersos);
    NumPerso = 0;
    SelectionFaite = false;
    commencerPerso();
}

void Fzform::commencerPerso()
{
    PersoCourant = short(OrdrePersos.current());
    // DecalageListe is the path position of the list's first row, so a row's position is
    // DecalageListe + row. After two placed years it is 3, and row 0 stands for position 3.
    DecalageListe = 1;
    // Starts at 1, gains one per right pick and loses one per error, so it can fall to zero or
    // below.
    ScorePerso = 1;
    NbAnneesPlacees = 0;
    for (QLabel* annee : AnnéeAff)
        annee->hide();
    montrerPerso();
    remplirListe();
}

void Fzform::montrerPerso()
{
    EtiqMétier->setText(PersoMetier[PersoCourant]);
    EtiqCommentaire->setText(PersoTexte[PersoCourant]);
    Image4->setPictureName(ImagePerso[PersoCourant]->pictureName());
}

void Fzform::remplirListe()
{
    m_remplissage = true;
    ListeAnnée->clear();
    for (const QString& annee : Annees)
        ListeAnnée->addItem(annee);
    ListeAnnée->setCurrentIndex(QModelIndex()); // nothing chosen, not even by the keyboard's focus
    m_remplissage = false;
}

void Fzform::ListeAnnée_Click() { SelectionFaite = true; }

void Fzform::ListeAnnée_DblClick()
{
    if (CmdOK->isEnabled())
        CmdOK_Click();
}

void Fzform::CmdOK_Click()
{
    const QList<QListWidgetItem*> choisies = ListeAnnée->selectedItems();
    // Both conditions must hold; otherwise the click only beeps and changes nothing.
    if (!SelectionFaite || choisies.isEmpty()) {
        m_platform.beep();
        return;
    }
    QListWidgetItem* choisie = choisies.first();
    // With DecalageListe 1, row 4 is position 5.
    PositionChoisie = short(DecalageListe + ListeAnnée->row(choisie));
    QString& parcours = PersoParcours[PersoCourant];
    // A path starting " 5" expects position 5.
    const int attendue = parcours.left(LargeurPosition).trimmed().toInt();

    if (PositionChoisie != attendue) {
        // The selection stays: "OK" again repeats the same pick.
        m_platform.beep();
        showDuringPause(m_platform, { EtiErreur }, 1);
        // NbErreurs covers the whole run and feeds the score frame; ScorePerso only judges this
        // persona.
        ++NbErreurs;
        --ScorePerso;
        return;
    }

    AnnéeAff[NbAnneesPlacees]->setText(choisie->text());
    AnnéeAff[NbAnneesPlacees]->show();
    m_remplissage = true;
    // Removing the year shifts every later row up by one; the ++DecalageListe below keeps
    // row-to-position mapping correct.
    delete ListeAnnée->takeItem(ListeAnnée->row(choisie));
    ListeAnnée->clearSelection();
    ListeAnnée->setCurrentIndex(QModelIndex());
    m_remplissage = false;
    SelectionFaite = false;
    ++NbAnneesPlacees;
    // The last field is never removed. parcours refers into PersoParcours, so the trimming lasts,
    // and commencerPerso does not restore it.
    if (parcours.size() > LargeurPosition)
        parcours.remove(0, LargeurPosition);
    ++DecalageListe;
    ++ScorePerso;
    // PersoEtapes holds how many years the persona's path needs.
    if (NbAnneesPlacees == PersoEtapes[PersoCourant])
        finirPerso();
}

void Fzform::finirPerso()
{
    m_platform.beep();
    CmdOK->setEnabled(false);
    // ScorePerso = 1 + placed - errors and DecalageListe = 1 + placed. They are equal only with no
    // error; for example, 3 years placed and one error gives 3 against 4, "PAS MAL !". The result
    // is "UN PEU AU HASARD !" once errors exceed the years placed.
    if (ScorePerso == DecalageListe)
        EtiqScore->setText(QStringLiteral("EXCELLENT"));
    else if (ScorePerso > 0)
        EtiqScore->setText(QStringLiteral("PAS MAL !"));
    else
        EtiqScore->setText(QStringLiteral("UN PEU AU HASARD !"));
    EtiqScore->show();
    // ouvrirScore fills the frame only after this is set; before any finished persona, the frame
    // keeps "Evaluation impossible".
    m_persoFini = true;
    // On the last persona, Suite now opens the score, and stopping is no longer offered.
    if (NumPerso == DernierPerso) {
        CmdSuite->setText(QStringLiteral("Mon score"));
        DesStop->hide();
    }
}

void Fzform::CmdSuite_Click()
{
    // One choice: the next persona, or, from the fifth, the score. Either comes up in place: the
    // rest of a double-click does not act on it.
    ignorerLaSourisUnInstant();
    if (NumPerso < DernierPerso) {
        CmdOK->setEnabled(true);
        // The current persona must be dropped before commencerPerso, which reads
        // OrdrePersos.current().
        OrdrePersos.dropCurrent();
        ++NumPerso;
        commencerPerso();
        m_remplissage = true;
        // Row 0 is selected by the code with the handler muted, and SelectionFaite is then set
        // directly, so OK accepts that row at once.
        ListeAnnée->setCurrentRow(0);
        m_remplissage = false;
        SelectionFaite = true;
        EtiqScore->hide();
    } else {
        // Disabled so that a second click cannot open the score again.
        CmdSuite->setEnabled(false);
        DesStop->hide();
        ouvrirScore();
    }
}

void Fzform::ouvrirScore()
{
    // Errors made after the last finished persona count too: the frame is filled now, from
    // the whole run.
    if (m_persoFini) {
        EtiScor1->setText(errorCount(NbErreurs, MotsErreurs));
        EtiScor2->setText(verdictFor(NbErreurs, Verdicts));
    }
    CmdOK->setEnabled(false);
    // With OK and the list disabled, nothing can be picked behind the frame.
    ListeAnnée->setEnabled(false);
    CadScore->show();
    // raise() puts the frame above the sibling widgets it overlaps.
    CadScore->raise();
}

// Closing the score frame ends the program.
void Fzform::CmdScor_Click() { m_platform.endProgram(); }

// ConfirmerAbandon receives this screen along with the platform.
void Fzform::DesStop_Click() { ConfirmerAbandon(m_platform, this); }

} // namespace orvik::fasmir
