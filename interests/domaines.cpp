#include "domaines.h"

namespace orvik::interests {

QString definition(const DomaineInteret& domaine)
{
    QString text = domaine.definition1.toString();
    if (domaine.sautsDeLigne > 0) {
        for (int i = 0; i < domaine.sautsDeLigne; ++i)
            text += u"\r\n";
        text += domaine.definition2;
    }
    return text;
}

int indexParCodeScore(QStringView code)
{
    for (int i = 0; i < NombreDomaines; ++i)
        if (Domaines[i].codeScore == code)
            return i;
    return -1;
}

int indexParCodeBase(QStringView code)
{
    for (int i = 0; i < NombreDomaines; ++i)
        if (Domaines[i].codeBase == code)
            return i;
    return -1;
}

} // namespace orvik::interests
