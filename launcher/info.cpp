#include "info.h"

#include "texts.h"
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
    Etiquette1->setText(displayText(joinPieces({
        QStringLiteral("Orvik2 Collège"),
        QString(),
        QStringLiteral("Treize exercices pour t'aider"),
        QStringLiteral("à préparer ton orientation :"),
        QStringLiteral("mieux te connaître, découvrir les métiers"),
        QStringLiteral("et les formations qui y conduisent."),
        QString(),
        QStringLiteral("Pour les élèves de collège, de la 5e à la 3e."),
        QString(),
        QStringLiteral("Version 1.0"),
    })));
}

void Info::Commande1_Click()
{
    close();
}

} // namespace orvik::launcher
