#include "correction.h"

#include "calveno11.h"
#include "dressing.h"
#include "platform.h"
#include "texts.h"
#include "units.h"
#include "verdict.h"
#include "widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace orvik::calveno {

using namespace CALVENO11;

Correction::Correction(Platform& platform, QWidget* parent)
    : EcranCalveno(platform, QStringLiteral("Correction"), QStringLiteral("Vrai ou faux ?"), 9600, 7260, parent)
{
    Etiquette3 = titre(QStringLiteral("Etiquette3"), 3000, 240, 3600, 480);

    const QFont cadres = orvik::font(QStringLiteral("MS Sans Serif"), 9.75, true);
    Cadre1 = captionedFrame(QStringLiteral("Les questions"), 0x808000, 0xFFFFFF, cadres, this);
    place(Cadre1, QStringLiteral("Cadre1"), 480, 1020, 8640, 2400);
    Etiquette2 = makeLabel(Cadre1, QStringLiteral("Etiquette2"), QString(), 240, 360, 8160, 1140);
    dressLabel(Etiquette2, orvik::font(QStringLiteral("MS Sans Serif"), 9.75, true), 0x00FFFF, 0x808000, false,
        Qt::AlignCenter);
    Etiquette1 = makeLabel(Cadre1, QStringLiteral("Etiquette1"), QString(), 3240, 1680, 2160, 540);
    dressLabel(Etiquette1, orvik::font(QStringLiteral("Arial"), 12, true), 0x00C000, 0x800080, false, Qt::AlignCenter);

    Etiquette4 = makeLabel(this, QStringLiteral("Etiquette4"), QString(), 480, 3540, 8640, 360);
    styleLabel(Etiquette4, bgr(0x000080), orvik::font(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::AlignCenter);

    Cadre2 = captionedFrame(QStringLiteral("Commentaires"), 0xC0C0C0, 0xFFFFFF, cadres, this);
    place(Cadre2, QStringLiteral("Cadre2"), 480, 3960, 8640, 2460);
    Commentaire1 = makeLabel(Cadre2, QStringLiteral("Commentaire1"), QString(), 240, 330, 8160, 2010);
    styleLabel(Commentaire1, bgr(0x000000), orvik::font(QStringLiteral("MS Sans Serif"), 8.25), Qt::AlignLeft | Qt::AlignTop);

    Commande2 = bouton(this, QStringLiteral("Commande2"), QStringLiteral("<< Précédent"), 480, 6600, 1920, 420);
    Commande1 = bouton(this, QStringLiteral("Commande1"), QStringLiteral("Suivant >>"), 2580, 6600, 1920, 420);
    Commande3 = bouton(this, QStringLiteral("Commande3"), QStringLiteral("Quitter"), 4680, 6600, 1920, 420);
    DesFin = pictureAt(this, QStringLiteral("DesFin"), QStringLiteral("calveno/fin"), 8280, 6420, 720, 720, true);

    connect(Commande1, &QPushButton::clicked, this, &Correction::Commande1_Click);
    connect(Commande2, &QPushButton::clicked, this, &Correction::Commande2_Click);
    connect(Commande3, &QPushButton::clicked, this, &Correction::Commande3_Click);
    connect(DesFin, &ClickLabel::clicked, this, &Correction::DesFin_Click);
    // The pupil reads forwards: the keyboard starts on "Suivant >>", and Enter presses it.
    Commande1->setDefault(true);
    Commande1->setFocus();
    Form_Load();
}

void Correction::Form_Load()
{
    ChargerExplications();
    NumEnonce = 1;
    montrer(QStringLiteral("1"));
}

void Correction::montrer(const QString& numero)
{
    const int i = NumEnonce - 1;
    Cadre1->setTitle(numero);
    Etiquette2->setText(displayText(Enonces.at(i)));
    Etiquette1->setText(Reponses.at(i) == Vrai ? QStringLiteral("VRAI") : QStringLiteral("FAUX"));
    Commentaire1->setText(displayText(Explications.at(i)));
    Etiquette4->setText(Resultats.at(i));
}

void Correction::Commande1_Click()
{
    // The next statement comes up in place: the rest of a double-click does not skip one.
    ignorerLaSourisUnInstant();
    ++NumEnonce;
    if (NumEnonce > NbQuestions)
        m_platform.endProgram();
    montrer(blankNumber(NumEnonce));
}

void Correction::Commande2_Click()
{
    ignorerLaSourisUnInstant();
    --NumEnonce;
    if (NumEnonce == 0) {
        NumEnonce = 1;
        m_platform.beep();
    }
    montrer(blankNumber(NumEnonce));
}

void Correction::Commande3_Click()
{
    m_platform.endProgram();
}

void Correction::DesFin_Click()
{
    m_platform.endProgram();
}

} // namespace orvik::calveno
