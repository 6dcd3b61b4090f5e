#include "ecran.h"

#include "dressing.h"
#include "modinter.h"
#include "pause.h"
#include "widgets.h"

#include <QFrame>

namespace orvik::rurador2 {

Ecran::Ecran(Platform& platform, const QString& nom, int largeur, int hauteur, quint32 fond, const QString& image)
    : EcranQuestionnaire(platform, nom, Legende, largeur, hauteur, fond, image)
{
}

void Ecran::ajouterStop(int gauche, int haut, int cote)
{
    DesStop = placerStop(QStringLiteral("DesStop"), gauche, haut, cote);
    connect(DesStop, &ClickLabel::clicked, this, &Ecran::DesStop_Click);
}

void Ecran::DesStop_Click()
{
    ConfirmerAbandon(m_platform, this);
}

} // namespace orvik::rurador2
