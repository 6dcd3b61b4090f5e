#include "frmpr.h"

#include "dressing.h"
#include "platform.h"
#include "screens.h"
#include "texts.h"
#include "units.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace orvik {

namespace {

// How the screen looks in each of the three programs. Sizes in twips, colours BBGGRR.
struct PrLook {
    bool bordered;       // thin single border (no title bar) or none
    bool overOpener;     // centred on the opening screen, or on the screen
    quint32 titleColour;
    std::optional<quint32> titleBack;
    const char16_t* button;
    int width, height;   // the panel, inside the rim
    int textWidth, textHeight;
};

constexpr PrLook Rurador2Look { false, false, 0x800080, std::nullopt, u"OK Professor  !", 8400, 5100, 5460, 3540 };
constexpr PrLook Derurud1Look { true, true, 0x00FFFF, 0x800080, u"OK ", 8400, 5100, 5460, 3540 };
constexpr PrLook RavuzozLook { true, true, 0x0040C0, std::nullopt, u"OK", 10800, 5700, 7860, 4140 };

const PrLook& lookOf(Program program)
{
    switch (program) {
    case Program::Derurud1:
        return Derurud1Look;
    case Program::Ravuzoz:
        return RavuzozLook;
    default:
        return Rurador2Look;
    }
}

// The window's dark-blue background shows as a rim around the panel, so that the screen stands
// out from the one it opens over, border or not (pixels).
constexpr int Rim = 6;
constexpr int TextLeft = 2520, TitleTop = 240, TitleHeight = 375, TextTop = 720;
constexpr int ButtonHeight = 450, ButtonBottomMargin = 300;
constexpr int DrawingLeft = 180, DrawingWidth = 2220, DrawingHeight = 3255; // the drawing's own proportions

} // namespace

FrmPr::FrmPr(Platform& platform, Program program, const QString& texte, QWidget* opener)
    : PopupABouton(opener)
    , m_platform(platform)
    , m_texte(texte)
{
    Q_ASSERT(program == Program::Rurador2 || program == Program::Derurud1 || program == Program::Ravuzoz);
    const PrLook& look = lookOf(program);
    m_bordered = look.bordered;
    setObjectName(QStringLiteral("FrmPr"));
    // The panel has the look's size; the rim (and the border) go around it.
    const int inset = Rim + (m_bordered ? 1 : 0);
    setFixedSize(px(look.width) + 2 * inset, px(look.height) + 2 * inset);

    setBackColour(this, 0xC00000);

    Picture1 = new PictureLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(inset, inset, width() - 2 * inset, height() - 2 * inset);
    Picture1->setPictureName(QStringLiteral("frame/fond_pr"));

    const int buttonTop = look.height - ButtonBottomMargin - ButtonHeight;
    Dessin1 = new PictureLabel(Picture1);
    Dessin1->setObjectName(QStringLiteral("Dessin1"));
    const int drawingTop = std::max(TitleTop, (buttonTop - DrawingHeight) / 2);
    Dessin1->setGeometry(twipsRect(DrawingLeft, drawingTop, DrawingWidth, DrawingHeight));
    Dessin1->setPictureName(QStringLiteral("frame/professeur"));

    EtiTitre = new TextLabel(QStringLiteral("LE DERNIER MOT DU Pr TAVO"), Picture1);
    place(EtiTitre, QStringLiteral("EtiTitre"), TextLeft, TitleTop, look.textWidth, TitleHeight);
    styleLabel(
        EtiTitre, bgr(look.titleColour), orvik::font(QStringLiteral("Times New Roman"), 12, true), Qt::AlignCenter);
    if (look.titleBack)
        setBackColour(EtiTitre, *look.titleBack);

    EtiTexte = new TextLabel(Picture1);
    place(EtiTexte, QStringLiteral("EtiTexte"), TextLeft, TextTop, look.textWidth, look.textHeight);
    styleLabel(EtiTexte, bgr(0xFF0000), orvik::font(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::AlignCenter);
    EtiTexte->setTextFormat(Qt::PlainText);
    EtiTexte->setWordWrap(true);

    Commande1 = new QPushButton(QString::fromUtf16(look.button), Picture1);
    place(Commande1, QStringLiteral("Commande1"), 360, buttonTop, 1815, ButtonHeight);
    Commande1->setFont(orvik::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    Commande1->setDefault(true);
    connect(Commande1, &QPushButton::clicked, this, &FrmPr::Commande1_Click);

    if (look.overOpener)
        centreOver(this, opener);
    else
        centreOnScreen(this);
    Form_Load();
}

void FrmPr::Form_Load()
{
    EtiTexte->setText(displayText(m_texte));
}

void FrmPr::Commande1_Click()
{
    fermer();
}

void FrmPr::paintEvent(QPaintEvent* event)
{
    PopupABouton::paintEvent(event);
    if (m_bordered) {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace orvik
