#include "frmsigles.h"

#include "database.h"
#include "dressing.h"
#include "modedc.h"
#include "units.h"
#include "widgets.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace orvik::melvato {

FrmSigles::FrmSigles(Platform& platform, QWidget* owner)
    : Ecran(platform, QStringLiteral("FrmSigles"), 8400, 5400, owner)
{
    setWindowTitle(QStringLiteral("Index Diplômes"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setColours(this, 0x000000, 0x000080);

    Cadre1 = filledFrame(0x80FF80, this);
    place(Cadre1, QStringLiteral("Cadre1"), 45, 45, 8310, 5310);

    EtiEntete = new TextLabel(QStringLiteral("INDEX DIPLOMES"), Cadre1);
    place(EtiEntete, QStringLiteral("EtiEntete"), 120, 120, 8070, 360);
    styleLabel(EtiEntete, bgr(0xFF0000), orvik::font(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::AlignCenter);

    ListDpl = new QListWidget(Cadre1);
    place(ListDpl, QStringLiteral("ListDpl"), 120, 600, 1920, 4560);
    ListDpl->setFont(orvik::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    setListColours(ListDpl, 0xFF0000, 0xFFFF00);
    fitListToWholeLines(ListDpl);
    ListDpl->setCursor(Qt::PointingHandCursor);
    brancherListe(ListDpl, [this] { ListDpl_Click(); });

    EtiTitre = new TextLabel(Cadre1);
    place(EtiTitre, QStringLiteral("EtiTitre"), 2220, 600, 5970, 1080);
    styleLabel(EtiTitre, bgr(0x0000FF), orvik::font(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::AlignCenter);
    EtiTitre->setWordWrap(true);

    EtiComm = new TextLabel(Cadre1);
    place(EtiComm, QStringLiteral("EtiComm"), 2220, 1800, 5970, 2640);
    styleLabel(EtiComm, bgr(0xFF00FF), orvik::font(QStringLiteral("MS Sans Serif"), 9.75, true, true),
        Qt::AlignHCenter | Qt::AlignTop);
    EtiComm->setWordWrap(true);

    CmdOK = new QPushButton(QStringLiteral("OK"), Cadre1);
    place(CmdOK, QStringLiteral("CmdOK"), 4560, 4680, 1290, 480);
    CmdOK->setFont(orvik::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    CmdOK->setAutoDefault(false);
    connect(CmdOK, &QPushButton::clicked, this, &FrmSigles::CmdOK_Click);

    Form_Load();
}

FrmSigles::~FrmSigles()
{
    Form_Unload();
}

void FrmSigles::Form_Load()
{
    ListDpl->clear();
    m_connexion = std::make_unique<db::Connection>(db::DataSource::Relative);
    m_sigles = std::make_unique<db::Recordset>(*m_connexion, QStringLiteral("N_TYPDPL"));
    ListDpl->addItems(listerSigles(*m_sigles));
    EtiTitre->setText(QStringLiteral("Clique sur un diplôme de la liste"));
    EtiComm->clear();
}

void FrmSigles::ListDpl_Click()
{
    const int i = ListDpl->currentRow();
    if (i < 0 || i >= MaxSigles)
        return;
    EtiTitre->setText(MODEDC::IntituleSigle[i]);
    EtiComm->setText(MODEDC::CommentSigle[i]);
}

void FrmSigles::CmdOK_Click()
{
    done(QDialog::Accepted);
    Form_Unload();
}

void FrmSigles::Form_Unload()
{
    if (m_sigles || m_connexion)
        db::FermerBase(m_sigles, m_connexion);
}

} // namespace orvik::melvato
