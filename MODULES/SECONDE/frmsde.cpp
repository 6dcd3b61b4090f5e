/*
 * Builds Ravuzoz's composer screen and runs its choices. The constructor opens the connection and
 * the Options2de recordset first, lays out every frame, label and list at fixed positions, then
 * calls Form_Load, which hides all but the slots and empties them. Opening a list reloads rows
 * from the shared recordset, filters them and shows them through construireListe, which also
 * stores each shown row in LignesAffichees by position; row and Info clicks read that array back,
 * so they refer to the list opened last. Each choice updates CaseExploration or ChoixFacultatif,
 * then CalculerTotalHeures shows the total only once all three are settled.
 */
#include "frmsde.h"

#include "database.h"
#include "dressing.h"
#include "frmpr.h"
#include "platform.h"
#include "pointers.h"
#include "screens.h"
#include "texts.h"
#include "units.h"
#include "widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace orvik::ravuzoz {

namespace {

// The screen size; every position in this file is in twips and goes through place().
constexpr int Largeur = 14400, Hauteur = 9300;
// The left column: the common teachings, the slots, the optional choice, the total, the buttons.
constexpr int Gauche = 240, LargeurGauche = 4800;
// The hours column starts at 3960 and is 660 wide, so it ends at 4620, inside the 4800-wide left
// frames.
constexpr int LargeurNom = 3720, HeureGauche = 3960, LargeurHeure = 660;
// The lists' column, and the information panel at the right.
constexpr int ListesGauche = 5280, ListesLargeur = 6000, ListesHaut = 780;
// 11400 is ListesGauche 5280 plus ListesLargeur 6000 plus a 120 gap; the panel ends at 14160,
// leaving the same 240 margin as Gauche on the left.
constexpr int InfoGauche = 11400, InfoLargeur = 2760;
// A row is wide enough for the longest short titles (about 56 characters).
constexpr int LigneLargeur = 5040, InfoEtiGauche = 5340, InfoEtiLargeur = 540;
// A slot holds three lines of its largest size: a short title of the field's hundred characters.
constexpr int HauteurCase = 720;

constexpr quint32 Rouge = 0x0000FF, Bleu = 0xFF0000;
constexpr quint32 FondRempli = 0x80FFFF;
constexpr quint32 FondLigne = 0x00FFFF, FondLigneSousTitre = 0x80FFFF;

// One row of the common teachings; both strings are UTF-16 literals turned into QString when the
// row is laid out.
struct Commun {
    const char16_t* enseignement;
    const char16_t* heures;
};
// Nine rows; the constructor makes index 8 the clickable EtiModule, so reordering this table moves
// that behaviour to another row.
constexpr Commun Communs[] = {
    { u"FRANCAIS", u"4h" },
    { u"MATHEMATIQUES", u"4h" },
    { u"PHYSIQUE CHIMIE", u"3h" },
    { u"SVT", u"1h30" },
    { u"LV1 et LV2", u"5h30" },
    { u"HISTOIRE GEO", u"3h" },
    { u"EPS", u"2h" },
    { u"Education civique, juridique et sociale", u"0h30" },
    { u"Accompagnement individualisé", u"2h" },
};

// Bold unless the caller passes false, as the information panel's body text does.
QFont sansSerif(double pt, bool bold = true, bool italic = false)
{
    return orvik::font(QStringLiteral("MS Sans Serif"), pt, bold, italic);
}

// Every captioned frame shares the same caption colour and Arial 8.25 bold; only the fill, name
// and rectangle vary.
QGroupBox* cadre(QWidget* parent, const QString& nom, const QString& legende, quint32 fond, int gauche, int haut,
    int largeur, int hauteur)
{
    auto* c = captionedFrame(legende, fond, 0x800000, orvik::font(QStringLiteral("Arial"), 8.25, true), parent);
    place(c, nom, gauche, haut, largeur, hauteur);
    return c;
}

// Plain text format keeps titles read from the database from being taken as rich text by Qt's
// automatic detection.
QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, int gauche, int haut, int largeur,
    int hauteur, const QFont& police, quint32 couleur, Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new TextLabel(texte, parent);
    place(l, nom, gauche, haut, largeur, hauteur);
    styleLabel(l, bgr(couleur), police, alignement);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Rows start at x 180 and are 330 high; word wrap is off so a short title stays on one line of
// LigneLargeur.
ClickLabel* ligneDeListe(QWidget* parent, const QString& nom, int haut, quint32 fond, const QCursor& main)
{
    auto* l = new ClickLabel(parent);
    place(l, nom, 180, haut, LigneLargeur, 330);
    dressLabel(l, sansSerif(8.25), 0x800000, fond, true, Qt::AlignLeft | Qt::AlignVCenter);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(false);
    l->setIndent(6);
    l->setCursor(main);
    return l;
}

// The Info label sits beside its row at the same height: 180 plus LigneLargeur 5040 plus 120 gives
// InfoEtiGauche 5340.
ClickLabel* etiquetteInfo(QWidget* parent, const QString& nom, int haut, const QCursor& main)
{
    auto* l = new ClickLabel(QStringLiteral("info"), parent);
    place(l, nom, InfoEtiGauche, haut, InfoEtiLargeur, 330);
    dressLabel(l, sansSerif(8.25, true, true), 0xFFFFFF, 0x808000, true, Qt::AlignCenter);
    l->setCursor(main);
    return l;
}

/// The system's window background (&H80000005), behind an empty slot.
QColor fondFenetre()
{
    return QApplication::palette().color(QPalette::Base);
}

// Sets the palette directly so the background follows the application palette's Base colour;
// autoFillBackground is needed for a label to paint its Window colour at all.
void looksVide(QLabel* caseChoix)
{
    QPalette p = caseChoix->palette();
    p.setColor(QPalette::WindowText, bgr(Rouge));
    p.setColor(QPalette::Window, fondFenetre());
    caseChoix->setPalette(p);
    caseChoix->setAutoFillBackground(true);
}

void looksRempli(QLabel* caseChoix)
{
    setColours(caseChoix, Bleu, FondRempli);
}

} // namespace

// m_main is made in the initialiser list because every clickable label built below copies it
// through setCursor.
Frmsde::Frmsde(Platform& platform, QWidget* parent)
    : ExerciseScreen(platform, QStringLiteral("Frmsde"), Titre, Largeur, Hauteur, parent)
    , m_main(handPointer())
{
    // The screen's pair is opened before anything on it is filled.
    m_connexion = std::make_unique<db::Connection>(db::DataSource::Relative);
    // The recordset stays open for the screen's life; each list opening re-reads it rather than
    // reopening the file.
    m_options = db::Recordset::ordered(*m_connexion, QStringLiteral("Options2de"), QStringLiteral("Classement"));

    // The background is created first; later siblings stack above it, so it never hides the
    // frames.
    pictureAt(this, QStringLiteral("Fond"), QStringLiteral("seconde/fond"), 0, 0, Largeur, Hauteur);
    auto* titre = etiquette(this, QStringLiteral("EtiTitre"), QStringLiteral("LA SECONDE GENERALE ET TECHNOLOGIQUE"),
        Gauche, 120, Largeur - 2 * Gauche, 540, orvik::font(QStringLiteral("Arial"), 14, true), 0xFFFFFF,
        Qt::AlignCenter);
    setBackColour(titre, 0x804000);
    titre->setFrameShape(QFrame::Box);

    // The common teachings.
    CadCommuns = cadre(this, QStringLiteral("CadCommuns"), QStringLiteral("ENSEIGNEMENTS COMMUNS"), 0xFFF4E8, Gauche,
        780, LargeurGauche, 3840);
    for (int i = 0; i < int(std::size(Communs)); ++i) {
        // Rows are 375 apart from 330: row 8 sits at 3330 and ends at 3660, inside the 3840-high
        // frame.
        const int haut = 330 + i * 375;
        if (i == 8) {
            auto* module = new ClickLabel(QString::fromUtf16(Communs[i].enseignement), CadCommuns);
            place(module, QStringLiteral("EtiModule"), 180, haut, LargeurNom, 330);
            QFont police = sansSerif(8.25);
            police.setUnderline(true);
            styleLabel(module, bgr(Bleu), police, Qt::AlignLeft | Qt::AlignVCenter);
            module->setCursor(m_main);
            connect(module, &ClickLabel::clicked, this, &Frmsde::EtiModule_Click);
            EtiModule = module;
        } else {
            etiquette(CadCommuns, QStringLiteral("EtiCommun_%1").arg(i),
                QString::fromUtf16(Communs[i].enseignement), 180, haut, LargeurNom, 330, sansSerif(8.25), 0x000000);
        }
        etiquette(CadCommuns, QStringLiteral("EtiCommunHeure_%1").arg(i), QString::fromUtf16(Communs[i].heures),
            HeureGauche, haut, LargeurHeure, 330, sansSerif(8.25), 0x800000, Qt::AlignRight | Qt::AlignVCenter);
    }

    // The exploration slots, each tall enough for a short title of the field's hundred characters.
    CadOption = cadre(this, QStringLiteral("CadOption"), QStringLiteral("ENSEIGNEMENTS D'EXPLORATION"), 0xE8FFE8,
        Gauche, 4740, LargeurGauche, 1950);
    // Slot 0 ends at 300 + 720 = 1020 and slot 1 at 1110 + 720 = 1830, both inside the 1950-high
    // frame.
    const int hautsCases[2] = { 300, 1110 };
    for (int s = 0; s < 2; ++s) {
        auto* caseChoix = new ClickLabel(CadOption);
        place(caseChoix, QStringLiteral("EtiOption_%1").arg(s), 180, hautsCases[s], LargeurNom, HauteurCase);
        caseChoix->setFont(sansSerif(9.75));
        caseChoix->setAlignment(Qt::AlignCenter);
        caseChoix->setWordWrap(true);
        caseChoix->setTextFormat(Qt::PlainText);
        caseChoix->setFrameShape(QFrame::Box);
        caseChoix->setCursor(m_main);
        // The lambda captures the slot index so both slots share EtiOption_Click.
        connect(caseChoix, &ClickLabel::clicked, this, [this, s] { EtiOption_Click(s); });
        EtiOption[s] = caseChoix;
        EtiOptHeure[s] = etiquette(CadOption, QStringLiteral("EtiOptHeure_%1").arg(s), QString(), HeureGauche,
            hautsCases[s], LargeurHeure, HauteurCase, sansSerif(9.75), 0x800000,
            Qt::AlignRight | Qt::AlignVCenter);
    }

    // The optional choice.
    CadOptComp = cadre(this, QStringLiteral("CadOptComp"), QStringLiteral("ENSEIGNEMENT FACULTATIF"), 0xE8FFE8,
        Gauche, 6810, LargeurGauche, 1170);
    // The optional slot is styled like the exploration slots so the three look alike.
    EtiOptComp = new ClickLabel(CadOptComp);
    place(EtiOptComp, QStringLiteral("EtiOptComp"), 180, 330, LargeurNom, HauteurCase);
    EtiOptComp->setFont(sansSerif(9.75));
    EtiOptComp->setAlignment(Qt::AlignCenter);
    EtiOptComp->setWordWrap(true);
    EtiOptComp->setTextFormat(Qt::PlainText);
    EtiOptComp->setFrameShape(QFrame::Box);
    EtiOptComp->setCursor(m_main);
    connect(EtiOptComp, &ClickLabel::clicked, this, &Frmsde::EtiOptComp_Click);
    EtiOptCHeure = etiquette(CadOptComp, QStringLiteral("EtiOptCHeure"), QString(), HeureGauche, 330, LargeurHeure,
        HauteurCase, sansSerif(9.75), 0x800000, Qt::AlignRight | Qt::AlignVCenter);

    // The total and the buttons under the left column.
    EtiTotHT = etiquette(this, QStringLiteral("EtiTotHT"), QString(), Gauche, 8100, LargeurGauche, 420,
        orvik::font(QStringLiteral("Arial"), 12, true), 0x0000C0, Qt::AlignCenter);
    setBackColour(EtiTotHT, 0xC0FFFF);
    EtiTotHT->setFrameShape(QFrame::Box);
    // cmdPlus ends at 2160; CmdProf starts at 2400 and ends at 5040, the left column's right edge
    // (240 + 4800).
    cmdPlus = button(this, QStringLiteral("cmdPlus"), QStringLiteral("+ quelques +"), Gauche, 8640, 1920, 480);
    connect(cmdPlus, &QPushButton::clicked, this, &Frmsde::cmdPlus_Click);
    CmdProf = button(this, QStringLiteral("CmdProf"), QStringLiteral("Avant de quitter..."), 2400, 8640, 2640, 480);
    connect(CmdProf, &QPushButton::clicked, this, &Frmsde::CmdProf_Click);
    // The stop picture sits 840 in from the bottom-right corner.
    DesStop = pictureAt(this, QStringLiteral("DesStop"), QStringLiteral("frame/stop"), Largeur - 840, Hauteur - 840,
        600, 600, true);
    connect(DesStop, &ClickLabel::clicked, this, &Frmsde::DesStop_Click);

    // The instruction, until the first click on a slot.
    CadConsi = filledFrame(0x800080, this);
    // CadConsi covers the same top rectangle as CadBac and the lists; the list openings hide it,
    // and nothing in this file shows it again.
    place(CadConsi, QStringLiteral("CadConsi"), ListesGauche, ListesHaut, ListesLargeur, 1560);
    etiquette(CadConsi, QStringLiteral("EtiConsi1"),
        QStringLiteral("    En plus des enseignements communs, TU DOIS CHOISIR DEUX ENSEIGNEMENTS D'EXPLORATION"), 180,
        120, ListesLargeur - 360, 840, orvik::font(QStringLiteral("Arial"), 10, true), 0xFFFFFF, Qt::AlignCenter)
        ->setWordWrap(true);
    etiquette(CadConsi, QStringLiteral("EtiConsi2"), QStringLiteral("Clique sur la case vide pour effectuer ton choix"),
        180, 1020, ListesLargeur - 360, 360, orvik::font(QStringLiteral("Arial"), 9.75, true, true), 0x00FFFF,
        Qt::AlignCenter);

    // The profile sentence, where the lists go (never shown together with a list).
    CadBac = cadre(this, QStringLiteral("CadBac"), QStringLiteral("Un profil de Seconde générale et technologique :"),
        0xE0FFFF, ListesGauche, ListesHaut, ListesLargeur, 1560);
    // EtiBac1's text is written by CalculerTotalHeures.
    EtiBac1 = etiquette(CadBac, QStringLiteral("EtiBac1"), QString(), 180, 330, ListesLargeur - 360, 1110,
        sansSerif(9.75), 0x800000, Qt::AlignCenter);
    EtiBac1->setWordWrap(true);

    // The first list: two ordinary teachings, then the unique ones under their heading.
    CadOptObl1 = cadre(this, QStringLiteral("CadOptObl1"), QStringLiteral("CHOIX DU  1er ENSEIGNEMENT D'EXPLORATION"),
        0xFFE8D8, ListesGauche, ListesHaut, ListesLargeur, 2670);
    // Rows of the first list are 375 apart; those from PremierUnique down drop one step under the
    // heading.
    creerLignes(CadOptObl1, QStringLiteral("EtiChxOpt1"), EtiChxOpt1, QStringLiteral("EtiOpt1Info"), EtiOpt1Info, 375,
        PremierUnique, QStringLiteral("ENSEIGNEMENT D'EXPLORATION UNIQUE"), &Frmsde::EtiChxOpt1_Click,
        &Frmsde::EtiOpt1Info_Click);

    // The second list: the 1 h 30 teachings, then those that count as second and third.
    CadOptObl2 = cadre(this, QStringLiteral("CadOptObl2"), QStringLiteral("CHOIX DU  2e ENSEIGNEMENT D'EXPLORATION"),
        0xFFE8D8, ListesGauche, ListesHaut, ListesLargeur, 6660);
    // The second list has 17 rows 345 apart and only 13 Info labels; passing InfosExploration2 as
    // the heading index puts rows 13 to 16, the ones without Info, under the heading. Row 16 sits
    // at 330 + 16×345 + 345 = 6195 and ends at 6525, inside the 6660-high frame.
    creerLignes(CadOptObl2, QStringLiteral("EtiChxOpt2"), EtiChxOpt2, QStringLiteral("EtiOpt2Info"), EtiOpt2Info, 345,
        InfosExploration2, QStringLiteral("OU CHOIX DU  2e + 3e ENSEIGNEMENT D'EXPLORATION"), &Frmsde::EtiChxOpt2_Click,
        &Frmsde::EtiOpt2Info_Click);

    // The optional list.
    CadChxOptC = cadre(this, QStringLiteral("CadChxOptC"), QStringLiteral("CHOIX DE L'ENSEIGNEMENT"), 0xFFE8D8,
        ListesGauche, ListesHaut, ListesLargeur, 3675);
    // LignesFacultatives (7) as the heading index means no row drops, and the empty heading draws
    // nothing; the last row ends at 2910.
    creerLignes(CadChxOptC, QStringLiteral("EtiOptC"), EtiOptC, QStringLiteral("EtiOptCInfo"), EtiOptCInfo, 375,
        LignesFacultatives, QString(), &Frmsde::EtiOptC_Click, &Frmsde::EtiOptCInfo_Click);
    // The button goes one step below the last row plus 120: 330 + 7×375 + 120 = 3075, ending at
    // 3555 inside the 3675-high frame.
    Commande1 = button(CadChxOptC, QStringLiteral("Commande1"),
        QStringLiteral("Je ne prends pas d'enseignement facultatif"), 180, 330 + LignesFacultatives * 375 + 120,
        ListesLargeur - 360, 480);
    connect(Commande1, &QPushButton::clicked, this, &Frmsde::Commande1_Click);

    // The information panel.
    CadInfo = cadre(this, QStringLiteral("CadInfo"), QString(), 0xFFFFE0, InfoGauche, ListesHaut, InfoLargeur, 7680);
    EtiInfoTitr = etiquette(CadInfo, QStringLiteral("EtiInfoTitr"), QString(), 120, 180, InfoLargeur - 240, 900,
        orvik::font(QStringLiteral("Arial"), 9.75, true), 0x800000, Qt::AlignCenter);
    EtiInfoTitr->setWordWrap(true);
    EtiInfoTxt = etiquette(CadInfo, QStringLiteral("EtiInfoTxt"), QString(), 120, 1200, InfoLargeur - 240, 5760,
        sansSerif(8.25, false), 0x000000, Qt::AlignLeft | Qt::AlignTop);
    EtiInfoTxt->setWordWrap(true);
    // Centred in the panel: (2760 − 1200) / 2 = 780.
    CmOKInfo = button(CadInfo, QStringLiteral("CmOKInfo"), QStringLiteral("OK"), (InfoLargeur - 1200) / 2, 7080,
        1200, 420);
    connect(CmOKInfo, &QPushButton::clicked, this, &Frmsde::CmOKInfo_Click);

    // Called last, because it hides and fills widgets that must all exist by now.
    Form_Load();
}

// For each row p the top is 330 + p×pas, plus one more pas from premierSousTitre on, leaving a
// free line for the heading. For the second list, p = 13 lands at 330 + 13×345 + 345 = 5160, with
// the heading at 4815. Each lambda captures p and a member-function pointer, so one handler serves
// every row.
void Frmsde::creerLignes(QGroupBox* cadreListe, const QString& nomLigne, std::span<ClickLabel*> lignes,
    const QString& nomInfo, std::span<ClickLabel*> infos, int pas, int premierSousTitre, const QString& sousTitre,
    void (Frmsde::*clicLigne)(int), void (Frmsde::*clicInfo)(int))
{
    for (int p = 0; p < int(lignes.size()); ++p) {
        const bool dessous = p >= premierSousTitre;
        const int haut = 330 + p * pas + (dessous ? pas : 0);
        lignes[p] = ligneDeListe(cadreListe, QStringLiteral("%1_%2").arg(nomLigne).arg(p), haut,
            dessous ? FondLigneSousTitre : FondLigne, m_main);
        connect(lignes[p], &ClickLabel::clicked, this, [this, p, clicLigne] { (this->*clicLigne)(p); });
        // Only the first infos.size() rows get an Info label; the rest have none.
        if (p < int(infos.size())) {
            infos[p] = etiquetteInfo(cadreListe, QStringLiteral("%1_%2").arg(nomInfo).arg(p), haut, m_main);
            connect(infos[p], &ClickLabel::clicked, this, [this, p, clicInfo] { (this->*clicInfo)(p); });
        }
    }
    // With an empty heading the list keeps no heading label, as for the optional list.
    if (!sousTitre.isEmpty())
        etiquette(cadreListe, QStringLiteral("EtiSousTitre"), sousTitre, 180, 330 + premierSousTitre * pas,
            ListesLargeur - 360, 330, sansSerif(8.25, true, true), 0x800000, Qt::AlignCenter);
}

// closeEvent has usually released the pair already; the guard in Form_Unload skips FermerBase once
// both pointers are null.
Frmsde::~Frmsde()
{
    Form_Unload();
}

void Frmsde::Form_Load()
{
    // Every panel but the slots starts hidden; emptying the three choices resets tient and regle,
    // so no total shows until all three are settled again.
    CadInfo->hide();
    CadOptObl1->hide();
    CadOptObl2->hide();
    CadChxOptC->hide();
    CadOptComp->hide();
    EtiTotHT->hide();
    CmdProf->hide();
    CadBac->hide();
    cmdPlus->hide();
    CadOption->show();
    viderCase(0);
    viderCase(1);
    viderFacultatif();
}

void Frmsde::Form_Unload()
{
    // Skips the call when neither pointer is set.
    if (m_options || m_connexion)
        db::FermerBase(m_options, m_connexion);
}

void Frmsde::closeEvent(QCloseEvent* event)
{
    // Closing the composer releases its pair; the introduction beneath becomes active again.
    Form_Unload();
    // The pair is released before the base class handles the close.
    ExerciseScreen::closeEvent(event);
}

void Frmsde::viderCase(int slot)
{
    // Back to a default Choix: no teaching, neither held nor settled.
    CaseExploration[slot] = {};
    EtiOption[slot]->setText(QStringLiteral("?"));
    looksVide(EtiOption[slot]);
    EtiOptHeure[slot]->clear();
}

void Frmsde::viderFacultatif()
{
    ChoixFacultatif = {};
    EtiOptComp->setText(QStringLiteral("?"));
    looksVide(EtiOptComp);
    EtiOptCHeure->clear();
}

void Frmsde::remplirCase(int slot, const LigneOption& ligne)
{
    // A filled slot both holds a teaching and counts as settled.
    CaseExploration[slot] = { ligne.IntituleCourt, ligne.Abrege, ligne.Horaires, ligne.Profil, ligne.Profil2, true,
        true };
    EtiOption[slot]->setText(ligne.IntituleCourt);
    looksRempli(EtiOption[slot]);
    EtiOptHeure[slot]->setText(FormaterHeures(ligne.Horaires));
}

void Frmsde::cacherListes()
{
    CadOptObl1->hide();
    CadOptObl2->hide();
    CadChxOptC->hide();
}

// All labels are hidden first so rows from a previous opening don't linger. `rangs` index
// `lignes`; p jumps to premierSousTitre when the first row at or past it comes. With
// premierSousTitre 2 and rangs {1, 3, 4}: row 1 goes to position 0, row 3 jumps to position 2, row
// 4 to 3, and position 1 stays hidden. With ToutesSerrees the jump needs a rang of at least
// MaxExploration.
void Frmsde::construireListe(const QList<LigneOption>& lignes, const QList<int>& rangs,
    std::span<ClickLabel* const> etiquettes, std::span<ClickLabel* const> infos, int premierSousTitre)
{
    for (ClickLabel* e : etiquettes)
        e->hide();
    for (ClickLabel* i : infos)
        i->hide();
    int p = 0;
    for (const int rang : rangs) {
        // Rows under a heading start at its first place; those above it close up from the top.
        if (rang >= premierSousTitre && p < premierSousTitre)
            p = premierSousTitre;
        const int position = p++;
        // Rows beyond the available labels are dropped.
        if (position >= int(etiquettes.size()))
            break;
        etiquettes[position]->setText(lignes[rang].IntituleCourt);
        etiquettes[position]->show();
        if (position < int(infos.size()))
            infos[position]->show();
        // The click handlers read the row back from this array by position, not from the label's
        // text.
        LignesAffichees[position] = lignes[rang];
    }
}

void Frmsde::EtiOption_Click(int slot)
{
    CadInfo->hide();
    CadConsi->hide();
    cacherListes();
    CadBac->hide();
    cmdPlus->hide();
    // Reopening a filled slot empties it first, so its teaching is no longer excluded from the
    // list being built.
    if (CaseExploration[slot].tient)
        viderCase(slot);

    if (slot == 0) {
        // The teaching already held by the second slot is not offered for the first; the ordinary
        // teachings close up from the top, the unique ones stay under their heading.
        const QList<LigneOption> lignes = ChargerExploration1(*m_options);
        // Abbreviations are compared trimmed; when slot 1 holds nothing, no row is left out.
        const QString autre = CaseExploration[1].tient ? CaseExploration[1].Abrege.trimmed() : QString();
        QList<int> rangs;
        // Only the first OffertsExploration1 rows count, fewer if the table returns fewer.
        for (int i = 0; i < std::min<int>(OffertsExploration1, int(lignes.size())); ++i)
            if (autre.isEmpty() || lignes[i].Abrege.trimmed() != autre)
                rangs << i;
        construireListe(lignes, rangs, EtiChxOpt1, EtiOpt1Info, PremierUnique);
        CadOptObl1->show();
    } else {
        // Both abbreviations, joined by a space, go to rangsOfferts; after viderCase the reopened
        // slot's part is empty.
        const QString exclusion = CaseExploration[0].Abrege + u' ' + CaseExploration[1].Abrege;
        const QList<LigneOption> lignes = ChargerExploration2(*m_options);
        construireListe(
            lignes, rangsOfferts(lignes, OffertsExploration2, exclusion), EtiChxOpt2, EtiOpt2Info, ToutesSerrees);
        CadOptObl2->show();
    }
    CaseCourante = slot;
}

void Frmsde::EtiOptComp_Click()
{
    CadInfo->hide();
    CadConsi->hide();
    CadBac->hide();
    cmdPlus->hide();
    CadOptObl1->hide();
    CadOptObl2->hide();
    // Either slot holding AbregeAgricole switches both the loader and the number of rows offered.
    const bool agricole = CaseExploration[0].Abrege == AbregeAgricole || CaseExploration[1].Abrege == AbregeAgricole;
    const QList<LigneOption> lignes = ChargerFacultatives(*m_options, agricole);
    const QString exclusion = CaseExploration[0].Abrege + u' ' + CaseExploration[1].Abrege;
    construireListe(lignes,
        rangsOfferts(lignes, agricole ? OffertsFacultatifsAgricoles : OffertsFacultatifs, exclusion), EtiOptC,
        EtiOptCInfo, ToutesSerrees);
    CadChxOptC->show();
}

void Frmsde::EtiChxOpt1_Click(int position)
{
    // A copy, since later openings overwrite LignesAffichees.
    const LigneOption ligne = LignesAffichees[position];
    remplirCase(0, ligne);
    EtiOption[0]->setFont(sansSerif(9.75));
    // The optional choice is dropped if it is the teaching just put in slot 0.
    if (ChoixFacultatif.tient && ChoixFacultatif.Abrege == ligne.Abrege)
        viderFacultatif();
    CadOptObl1->hide();
    if (position < PremierUnique) {
        EtiOption[1]->show();
        EtiOptHeure[1]->show();
        // Resets slot 1 if a unique teaching had settled it empty, so the total hides until a
        // second teaching is chosen.
        if (!CaseExploration[1].tient)
            viderCase(1);
        CadOptComp->hide();
    } else {
        // A unique teaching fills both slots: the second one holds nothing and is settled.
        EtiOption[1]->hide();
        EtiOptHeure[1]->hide();
        // Slot 1 is emptied but marked settled, so the total counts it with the default Heures of
        // a Choix.
        CaseExploration[1] = {};
        CaseExploration[1].regle = true;
        EtiOption[1]->setText(QStringLiteral(" "));
        EtiOptHeure[1]->clear();
        CadOptComp->show();
    }
    CalculerTotalHeures();
}

void Frmsde::EtiChxOpt2_Click(int position)
{
    const LigneOption ligne = LignesAffichees[position];
    remplirCase(1, ligne);
    // Titles of up to 40 characters get 10 pt, longer ones 8 pt: a 41-character title is shown at
    // 8.
    EtiOption[1]->setFont(sansSerif(ligne.IntituleCourt.size() <= 40 ? 10 : 8));
    CadOptObl2->hide();
    if (ChoixFacultatif.tient && ChoixFacultatif.Abrege == ligne.Abrege)
        viderFacultatif();
    // The optional frame appears only once both slots hold a teaching; after a unique pick,
    // EtiChxOpt1_Click shows it instead.
    if (!CaseExploration[0].Abrege.isEmpty() && !CaseExploration[1].Abrege.isEmpty())
        CadOptComp->show();
    CalculerTotalHeures();
}

void Frmsde::EtiOptC_Click(int position)
{
    // The fields are copied into ChoixFacultatif before any later opening overwrites the row.
    const LigneOption& ligne = LignesAffichees[position];
    ChoixFacultatif = { ligne.IntituleCourt, ligne.Abrege, ligne.Horaires, {}, {}, true, true };
    EtiOptComp->setText(ligne.IntituleCourt);
    looksRempli(EtiOptComp);
    EtiOptCHeure->setText(FormaterHeures(ligne.Horaires));
    CalculerTotalHeures();
    CadChxOptC->hide();
    cmdPlus->show();
}

void Frmsde::Commande1_Click()
{
    // "None" counts as settled with no teaching held, so the total adds the default hours.
    ChoixFacultatif = {};
    ChoixFacultatif.regle = true;
    EtiOptComp->setText(QStringLiteral("(Aucun)"));
    looksRempli(EtiOptComp);
    EtiOptCHeure->setText(QStringLiteral("--"));
    CalculerTotalHeures();
    CadChxOptC->hide();
    cmdPlus->show();
}

void Frmsde::CalculerTotalHeures()
{
    // The profile sentence is rewritten on every call, from all four profiles, empty ones
    // included.
    EtiBac1->setText(phraseProfil({ CaseExploration[0].Profil, CaseExploration[0].Profil2, CaseExploration[1].Profil,
        CaseExploration[1].Profil2 }));
    // Example: once both slots and the optional choice are settled, the total is HeuresCommunes
    // plus the three choices' hours, written through FormaterHeures.
    if (CaseExploration[0].regle && CaseExploration[1].regle && ChoixFacultatif.regle) {
        const Heures total = HeuresCommunes + CaseExploration[0].Horaires + CaseExploration[1].Horaires
            + ChoixFacultatif.Horaires;
        EtiTotHT->setText(QStringLiteral("Total Horaire : ") + FormaterHeures(total));
        EtiTotHT->show();
        CadBac->show();
        CmdProf->show();
    } else {
        EtiTotHT->hide();
        CadBac->hide();
    }
}

void Frmsde::montrerInfo(const QString& titre, const QString& texte)
{
    EtiInfoTitr->setText(titre);
    // The body goes through displayText before display; raise() below puts the panel above its
    // siblings.
    EtiInfoTxt->setText(displayText(texte));
    CadInfo->show();
    CadInfo->raise();
}

void Frmsde::montrerInfo(const LigneOption& ligne)
{
    // The title joins the full title and its formatted hours; the body is the row's comments.
    montrerInfo(ligne.Intitule + QStringLiteral(" - ") + FormaterHeures(ligne.Horaires), ligne.Commentaires);
}

void Frmsde::EtiOpt1Info_Click(int position)
{
    // Valid only for the list shown last, since LignesAffichees holds that list's rows.
    montrerInfo(LignesAffichees[position]);
}

void Frmsde::EtiOpt2Info_Click(int position)
{
    montrerInfo(LignesAffichees[position]);
}

void Frmsde::EtiOptCInfo_Click(int position)
{
    montrerInfo(LignesAffichees[position]);
}

void Frmsde::EtiModule_Click()
{
    montrerInfo(QStringLiteral("L'ACCOMPAGNEMENT PERSONNALISE"), texteAccompagnement());
}

void Frmsde::cmdPlus_Click()
{
    montrerInfo(QStringLiteral("QUELQUES ENSEIGNEMENTS ET AIDES QUE TU PEUX AVOIR EN PLUS..."), textePlus());
}

void Frmsde::CmOKInfo_Click()
{
    CadInfo->hide();
}

void Frmsde::CmdProf_Click()
{
    // The professor's screen is parented to this one and opened through showChained.
    showChained(m_platform, new FrmPr(m_platform, Program::Ravuzoz, texteProfesseur(), this));
}

void Frmsde::DesStop_Click()
{
    // Ends the whole program, not just this screen.
    m_platform.endProgram();
}

} // namespace orvik::ravuzoz
