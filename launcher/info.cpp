#include "info.h"

#include "units.h"

#include <QLabel>
#include <QPushButton>

namespace orvik::launcher {

Info::Info(QWidget* parent)
    : FramedScreen(QStringLiteral("Info"), QStringLiteral("INFORMATIONS SUR LE PRODUIT"), 5640, 3720, bgr(0xC0C0C0), parent)
{

    Etiquette1 = new QLabel(this);
    Etiquette1->setObjectName(QStringLiteral("Etiquette1"));
    styleLabel(Etiquette1, bgr(0xC00000), orvik::font(QStringLiteral("Arial"), 9.75, true), Qt::AlignHCenter | Qt::AlignTop);
    Etiquette1->setWordWrap(true);
    Etiquette1->setGeometry(twipsRect(210, 210, width() * TwipsPerPixel - 420, 2370));

    Commande1 = new QPushButton(QStringLiteral("OK"), this);
    Commande1->setObjectName(QStringLiteral("Commande1"));
    Commande1->setAutoDefault(true);
    Commande1->setGeometry(twipsRect((width() * TwipsPerPixel - 1215) / 2, 2670, 1215, 420));
    connect(Commande1, &QPushButton::clicked, this, &Info::Commande1_Click);

    Form_Load();
}

void Info::Form_Load()
{
    const QString crlf = QStringLiteral("\r\n");
    Etiquette1->setText(withLineBreaks(QStringLiteral("Orvik2 Collège") + crlf + crlf
        + QStringLiteral("Treize exercices pour t'aider") + crlf
        + QStringLiteral("à préparer ton orientation :") + crlf
        + QStringLiteral("mieux te connaître, découvrir les métiers") + crlf
        + QStringLiteral("et les formations qui y conduisent.") + crlf + crlf
        + QStringLiteral("Pour les élèves de collège, de la 5e à la 3e.") + crlf + crlf
        + QStringLiteral("Version 1.0")));
}

void Info::Commande1_Click()
{
    close();
}

} // namespace orvik::launcher
