#include "frmmetie.h"

#include "database.h"
#include "derurud1.h"
#include "dressing.h"
#include "frminfometier.h"
#include "platform.h"
#include "pointers.h"
#include "screens.h"
#include "widgets.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace orvik::derurud1 {

namespace {
constexpr int Largeur = 6600, Hauteur = 6600, Bord = 90;
const QString Titre = QStringLiteral("Des métiers correspondant à l'intérêt");
} // namespace

FrmMetie::FrmMetie(Platform& platform, QWidget* opener)
    : PopupABouton(opener)
    , m_platform(platform)
{
    setObjectName(QStringLiteral("FrmMetie"));
    setWindowTitle(Titre);
    setFixedSize(px(Largeur), px(Hauteur));
    setBackColour(this, 0x000080);

    const int l = Largeur - 2 * Bord;
    Picture1 = placePicture(this, QStringLiteral("Picture1"), QStringLiteral("derurud1/fond_liste"), Bord, Bord, l,
        Hauteur - 2 * Bord);

    EtiTete = makeLabel(Picture1, QStringLiteral("EtiTete"), Titre, 0, 0, l, 390);
    dressLabel(EtiTete, orvik::font(QStringLiteral("Arial"), 9.75, true), 0x00FFFF, 0x808080, false, Qt::AlignCenter);

    EtiTitre = makeLabel(Picture1, QStringLiteral("EtiTitre"),
        QStringLiteral("Tu trouveras la définition de tous ces métiers dans le Lexidor des métiers"), 240, 510, l - 480,
        540);
    styleLabel(EtiTitre, bgr(0x0000C0), orvik::font(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::AlignCenter);

    ListMetier = new QListWidget(Picture1);
    place(ListMetier, QStringLiteral("ListMetier"), 360, 1170, l - 720, 4320);
    ListMetier->setFont(orvik::font(QStringLiteral("MS Sans Serif"), 9.75, true));
    setListColours(ListMetier, 0xFF0000, 0xFFFF00);
    ListMetier->setCursor(handPointer());
    ListMetier->setSelectionMode(QAbstractItemView::SingleSelection);
    ListMetier->setFocusPolicy(Qt::NoFocus); // a list only clicked: no focus frame on a line nobody chose
    connect(ListMetier, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        ListMetier->setCurrentItem(item);
        ListMetier_Click();
    });

    CmdOK = makeButton(Picture1, QStringLiteral("CmdOK"), QStringLiteral("OK"), (l - 1200) / 2, 5700, 1200, 450);
    CmdOK->setDefault(true);
    connect(CmdOK, &QPushButton::clicked, this, &FrmMetie::CmdOK_Click);

    centreOver(this, opener);
    Form_Load();
}

void FrmMetie::Form_Load()
{
    ListMetier->clear();
    // The lines are gathered during the scan and put into the list at once.
    QStringList lignes;
    const QString code = DERURUD1::CodeChoisi.trimmed();
    {
        auto connexion = std::make_unique<db::Connection>(db::DataSource::Relative);
        auto metiers = std::make_unique<db::Recordset>(*connexion, QStringLiteral("Metiers"));
        const QStringList champs { QStringLiteral("QuestInt1"), QStringLiteral("QuestInt2") };
        const QString intitule = QStringLiteral("Intitule");
        for (metiers->moveFirst(); !metiers->eof(); metiers->moveNext()) {
            if (code.isEmpty())
                continue;
            // A job whose two fields name two domains is listed under both.
            if (!jobdata::chaineChamps(*metiers, champs).contains(DERURUD1::CodeChoisi, Qt::CaseSensitive))
                continue;
            // A row without a title has nothing to list (and no sheet to open).
            if (metiers->isNull(intitule))
                continue;
            lignes << metiers->text(intitule);
        }
        db::FermerBase(metiers, connexion);
    }
    ListMetier->addItems(lignes);
    wrapListLines(ListMetier); // a long title on two lines
    m_platform.setPointer(Pointer::Default);
}

void FrmMetie::ListMetier_Click()
{
    QListWidgetItem* ligne = ListMetier->currentItem();
    if (!ligne)
        return;
    DERURUD1::MetierChoisi = ligne->text();
    showChained(m_platform, new frmInfoMetier(m_platform, this));
}

void FrmMetie::CmdOK_Click()
{
    fermer();
}

} // namespace orvik::derurud1
