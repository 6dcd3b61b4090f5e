#include "frmlistdpl.h"

#include "database.h"
#include "dressing.h"
#include "kiosque.h"
#include "platform.h"
#include "pointers.h"
#include "screens.h"
#include "sortedlist.h"
#include "texts.h"
#include "units.h"
#include "widgets.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace orvik::kastrel {

namespace {

constexpr int Largeur = 12000, Hauteur = 8700;
// The boxes, side by side under the title.
constexpr int BoiteGauche = 240, BoiteHaut = 900, BoiteLargeur = 2700, BoiteHauteur = 1500, BoitePas = 2940;
constexpr int ImageBoiteHauteur = 1140;
// The list panel and the sheet panel share the area under the boxes; the sheet also covers the
// column of "Fermer", which it hides.
constexpr int ZoneGauche = 240, ZoneHaut = 2580, ListeLargeur = 9600, FicheLargeur = 11520, ZoneHauteur = 5880;
// The sheet's text, right of the tab buttons.
constexpr int TexteGauche = 2940, TexteHaut = 1320, TexteLargeur = 8460, TexteHauteur = 4440;

const QStringList Onglets { QStringLiteral("Présentation"), QStringLiteral("Matières"),
    QStringLiteral("Poursuites d'études"), QStringLiteral("Pour plus d'info") };
const QString PhraseKiosque
    = QStringLiteral("Tu trouveras une information plus complète sur ce diplôme dans le casier :");

} // namespace

FrmListDpl::FrmListDpl(Platform& platform, QWidget* parent)
    : ExerciseScreen(platform, QStringLiteral("FrmListDpl"), Titre.toString(), Largeur, Hauteur, parent)
{
    // The screen's pair is opened before anything on it is filled.
    m_connexion = std::make_unique<db::Connection>(db::DataSource::WorkingDirectory);
    ouvrirBoite(boite(1).table.toString());

    Fond = pictureAt(this, QStringLiteral("Fond"), QStringLiteral("kastrel/fond_boites"), 0, 0, Largeur, Hauteur);

    EtiTitre = new TextLabel(this);
    place(EtiTitre, QStringLiteral("EtiTitre"), 240, 180, 11520, 600);
    dressLabel(EtiTitre, arialBold(14), 0xFFFFFF, 0x800000, true, Qt::AlignCenter);
    EtiTitre->setTextFormat(Qt::PlainText);

    static constexpr quint32 CouleursBoites[5] = { 0, 0x0050C0, 0x008000, 0xA05000, 0x800080 };
    for (int i = 1; i <= 4; ++i) {
        auto* etiquette = new ClickLabel(boite(i).legende.toString(), this);
        place(etiquette, QStringLiteral("EtiDpl_%1").arg(i), BoiteGauche + (i - 1) * BoitePas, BoiteHaut,
            BoiteLargeur, BoiteHauteur);
        styleLabel(etiquette, bgr(CouleursBoites[i]), arialBold(11), Qt::AlignHCenter | Qt::AlignBottom);
        etiquette->setCursor(handPointer());
        connect(etiquette, &ClickLabel::clicked, this, [this, i] { EtiDpl_Click(i); });
        EtiDpl[i] = etiquette;
        // The box's picture above its caption; a click on it is a click on the box.
        DesBoite[i] = pictureAt(etiquette, QStringLiteral("DesBoite_%1").arg(i),
            QStringLiteral("kastrel/boite%1").arg(i), 0, 0, BoiteLargeur, ImageBoiteHauteur);
        DesBoite[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // The instruction, until the list panel covers it.
    CadConsigne = filledFrame(0x800080, this);
    place(CadConsigne, QStringLiteral("CadConsigne"), 2640, 4380, 4800, 1500);
    pictureAt(CadConsigne, QStringLiteral("DesConsigne"), QStringLiteral("melvato/consigne"), 240, 390, 720, 720);
    EtiConsigne = new TextLabel(QStringLiteral("         Clique sur          une boite à fiches "), CadConsigne);
    // As wide as "une boite à fiches": the blanks put "Clique sur" on a line of its own.
    place(EtiConsigne, QStringLiteral("EtiConsigne"), 1320, 120, 2640, 1260);
    dressLabel(EtiConsigne, arialBold(12, true), 0x00FFFF, 0x800080, false, Qt::AlignCenter);

    // The list panel.
    PicList = filledFrame(0x800000, this);
    place(PicList, QStringLiteral("PicList"), ZoneGauche, ZoneHaut, ListeLargeur, ZoneHauteur);
    EtiBoite = new TextLabel(PicList);
    place(EtiBoite, QStringLiteral("EtiBoite"), 240, 120, ListeLargeur - 480, 540);
    styleLabel(EtiBoite, bgr(0x00FFFF), arialBold(16), Qt::AlignCenter);
    EtiList = new TextLabel(PicList);
    place(EtiList, QStringLiteral("EtiList"), 240, 660, ListeLargeur - 480, 360);
    styleLabel(EtiList, bgr(0xFFFFFF), orvik::font(QStringLiteral("MS Sans Serif"), 9.75, true, true), Qt::AlignCenter);
    Liste1 = new SortedList(PicList);
    place(Liste1, QStringLiteral("Liste1"), 240, 1080, ListeLargeur - 480, ZoneHauteur - 1320);
    Liste1->setFont(arialBold(9.75));
    setListColours(Liste1, 0xFFFFFF, 0xFF0000);
    Liste1->setCursor(handPointer());
    fitListToWholeLines(Liste1);
    const auto clic = [this](QListWidgetItem* ligne) { Liste1_Click(Liste1->row(ligne)); };
    connect(Liste1, &QListWidget::itemClicked, this, clic);
    connect(Liste1, &QListWidget::itemActivated, this, clic);

    // The sheet panel.
    PicComm = filledFrame(0x400040, this);
    place(PicComm, QStringLiteral("PicComm"), ZoneGauche, ZoneHaut, FicheLargeur, ZoneHauteur);
    EtiIntitule = new TextLabel(PicComm);
    place(EtiIntitule, QStringLiteral("EtiIntitule"), 120, 120, FicheLargeur - 240, 660);
    dressLabel(EtiIntitule, arialBold(12), 0x800000, 0x80FFFF, true, Qt::AlignCenter);
    EtiIntitule->setTextFormat(Qt::PlainText);

    EtiOptions = new TextLabel(QStringLiteral("Clique sur une option "), PicComm);
    place(EtiOptions, QStringLiteral("EtiOptions"), 120, 900, 2640, 300);
    styleLabel(EtiOptions, bgr(0xFFFFFF), orvik::font(QStringLiteral("MS Sans Serif"), 8.25, true, true),
        Qt::AlignCenter);
    for (int k = 0; k < 4; ++k) {
        CmdOpt[k] = button(PicComm, QStringLiteral("CmdOpt_%1").arg(k), Onglets[k], 120, 1320 + k * 600, 2640, 480);
        connect(CmdOpt[k], &QPushButton::clicked, this, [this, k] { CmdOpt_Click(k); });
    }
    CmdOKComm = button(PicComm, QStringLiteral("CmdOKComm"), QStringLiteral("OK"), 720, ZoneHauteur - 720, 1440, 480);
    connect(CmdOKComm, &QPushButton::clicked, this, &FrmListDpl::CmdOKComm_Click);

    EtiTitrComm = new TextLabel(PicComm);
    place(EtiTitrComm, QStringLiteral("EtiTitrComm"), TexteGauche, 900, TexteLargeur, 360);
    styleLabel(EtiTitrComm, bgr(0x00FFFF), arialBold(11, true), Qt::AlignLeft | Qt::AlignVCenter);
    CadTexte = filledFrame(0xF0FFFF, PicComm);
    place(CadTexte, QStringLiteral("CadTexte"), TexteGauche, TexteHaut, TexteLargeur, TexteHauteur);
    EtiComm = new TextLabel(CadTexte);
    place(EtiComm, QStringLiteral("EtiComm"), 180, 120, TexteLargeur - 360, TexteHauteur - 240);
    styleLabel(EtiComm, bgr(0x800000), arialBold(9.75), Qt::AlignHCenter | Qt::AlignTop);
    EtiComm->setTextFormat(Qt::PlainText);
    EtiComm->setWordWrap(true);

    // The kiosque, under the sentence of the tab "Pour plus d'info"; its popup over the lower
    // right corner of the sheet.
    kiosque = new jobdata::Kiosque(QStringLiteral("CadKiosque"), PicComm, PicComm);
    kiosque->placerCadre(TexteGauche + (TexteLargeur - 2640) / 2, TexteHaut + 1200, 2640, 1140);
    kiosque->placerBulle(FicheLargeur - 4380, ZoneHauteur - 1500, 4260, 1380);
    CadKiosque = kiosque->Cadre;
    ImaKiosque = kiosque->ImaKiosque;
    CadCommad[1] = kiosque->CadCommad;
    EtiCommad[1] = kiosque->EtiCommad;
    Minuterie1 = kiosque->Minuterie1;

    CmdRetour = button(this, QStringLiteral("CmdRetour"), QStringLiteral("Fermer"), 10080, 7920, 1020, 480);
    connect(CmdRetour, &QPushButton::clicked, this, &FrmListDpl::CmdRetour_Click);
    DesStop = pictureAt(this, QStringLiteral("DesStop"), QStringLiteral("frame/stop"), 11160, 7860, 600, 600, true);
    connect(DesStop, &ClickLabel::clicked, this, &FrmListDpl::DesStop_Click);

    Form_Load();
}

FrmListDpl::~FrmListDpl()
{
    Form_Unload();
}

void FrmListDpl::Form_Load()
{
    EtiTitre->setText(KASTREL::TitreListe);
    PicList->hide();
    PicComm->hide();
    CadKiosque->hide();
    kiosque->fermerBulle();
    DesStop->show();
    CmdRetour->show();
    m_platform.setPointer(Pointer::Default);
}

void FrmListDpl::Form_Unload()
{
    if (m_boite || m_connexion)
        db::FermerBase(m_boite, m_connexion);
}

void FrmListDpl::ouvrirBoite(const QString& table)
{
    if (m_boite)
        m_boite->close();
    m_boite.reset();
    m_table.clear();
    m_boite = std::make_unique<db::Recordset>(*m_connexion, table);
    m_table = table;
}

QString FrmListDpl::KiosqueCourant() const
{
    return kiosque->KiosqueCourant;
}

void FrmListDpl::EtiDpl_Click(int index)
{
    m_platform.setPointer(Pointer::Hourglass);
    ouvrirBoite(boite(index).table.toString());
    EtiBoite->setText(boite(index).legende.toString());

    Liste1->clear();
    KASTREL::ListeDiplomes.clear();
    KASTREL::ListeDiplomes = listerBoite(*m_boite, KASTREL::ModeExploration, KASTREL::SecteurChoisi);
    // Each line is tied to its diploma's position in ListeDiplomes.
    QStringList titres;
    titres.reserve(KASTREL::ListeDiplomes.size());
    for (const FicheDiplome& diplome : std::as_const(KASTREL::ListeDiplomes))
        titres << diplome.Intitule;
    Liste1->setLines(titres);
    wrapListLines(Liste1); // a title too long for the list on two lines
    // No line shows as chosen until the pupil clicks one.
    Liste1->setCurrentRow(-1);
    EtiList->setText(consigneListe(int(KASTREL::ListeDiplomes.size())));

    PicList->show();
    BoiteCourante = index;
    m_platform.setPointer(Pointer::Default);
}

void FrmListDpl::Liste1_Click(int row)
{
    const int i = Liste1->record(row);
    if (i < 0 || i >= KASTREL::ListeDiplomes.size())
        return;
    DiplomeCourant = i;
    const FicheDiplome& diplome = KASTREL::ListeDiplomes[i];

    for (int b = 1; b <= 4; ++b)
        EtiDpl[b]->setVisible(b == BoiteCourante);
    EtiIntitule->setText(Liste1->item(row)->text());
    EtiComm->setFont(arialBold(tailleTexte(diplome.Commentaires)));
    EtiTitrComm->setText(Onglets[0]);
    EtiComm->setText(displayText(diplome.Commentaires));
    // A sheet opens on its presentation: no kiosque yet.
    kiosque->fermerBulle();
    CadKiosque->hide();
    PicComm->show();
    DesStop->hide();
    CmdRetour->hide();
}

void FrmListDpl::CmdOpt_Click(int index)
{
    if (DiplomeCourant < 0 || DiplomeCourant >= KASTREL::ListeDiplomes.size())
        return;
    const FicheDiplome& diplome = KASTREL::ListeDiplomes[DiplomeCourant];
    kiosque->fermerBulle();
    CadKiosque->hide();
    if (index < 3) {
        const QString& texte = index == 0 ? diplome.Commentaires : index == 1 ? diplome.Matieres : diplome.SuiteEtudes;
        EtiComm->setFont(arialBold(tailleTexte(texte)));
        EtiComm->setText(displayText(texte));
    } else {
        // The size stays as the previous tab left it.
        EtiComm->setText(displayText(CRLF + PhraseKiosque));
        kiosque->montrerKiosque(diplome.Kiosque);
        CadKiosque->show();
    }
    EtiTitrComm->setText(CmdOpt[index]->text());
    EtiComm->repaint();
}

void FrmListDpl::CmdOKComm_Click()
{
    ignorerLaSourisUnInstant(); // the list comes back under the pointer
    kiosque->fermerBulle();
    CadKiosque->hide();
    PicComm->hide();
    for (int b = 1; b <= 4; ++b)
        EtiDpl[b]->show();
    DesStop->show();
    CmdRetour->show();
}

void FrmListDpl::CmdRetour_Click()
{
    unload(this);
}

void FrmListDpl::DesStop_Click()
{
    unload(this);
}

void FrmListDpl::ImaKiosque_Click()
{
    kiosque->ImaKiosque_Click();
}

void FrmListDpl::Minuterie1_Timer()
{
    kiosque->Minuterie1_Timer();
}

void FrmListDpl::closeEvent(QCloseEvent* event)
{
    // Leaving the screen ("Fermer", the stop picture or the close box) releases its pair.
    Form_Unload();
    ExerciseScreen::closeEvent(event);
}

} // namespace orvik::kastrel
