#include "fichemetier.h"

#include "database.h"

namespace orvik::jobdata {

void ChargeNiv(CodesNiveau& CodeNiveau)
{
    for (int j = 0; j < NombreNiveaux; ++j)
        CodeNiveau[j] = Niveaux[j].code.toString();
}

std::array<bool, NombreNiveaux> badgesAllumes(const QString& niveau, const CodesNiveau& CodeNiveau)
{
    std::array<bool, NombreNiveaux> allumes {};
    for (int j = 0; j < NombreNiveaux; ++j)
        allumes[j] = !CodeNiveau[j].isEmpty() && niveau.contains(CodeNiveau[j], Qt::CaseSensitive);
    return allumes;
}

int numeroKiosque(const QString& kiosque)
{
    const QString nombre = kiosque.trimmed();
    if (nombre.isEmpty() || nombre.size() > 2)
        return 0;
    for (const QChar c : nombre)
        if (c < u'0' || c > u'9')
            return 0;
    const int n = nombre.toInt();
    return n >= 1 && n <= 18 ? n : 0;
}

QString ImaPicto(int n)
{
    return QStringLiteral("kiosque/picto%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString pictogrammeKiosque(const QString& kiosque)
{
    const int n = numeroKiosque(kiosque);
    return n > 0 ? ImaPicto(n) : QString();
}

QString chaineChamps(const db::Recordset& rs, const QStringList& champs)
{
    QString chaine;
    for (qsizetype i = 0; i < champs.size(); ++i) {
        if (i > 0)
            chaine += u' ';
        chaine += rs.text(champs[i]).trimmed();
    }
    return chaine;
}

QString ChaineNiveau(const db::Recordset& rs)
{
    static const QStringList champs { QStringLiteral("Niveau1"), QStringLiteral("Niveau2") };
    return chaineChamps(rs, champs);
}

double tailleTitre(const QString& titre, const StyleFiche& style)
{
    return titre.size() <= style.seuilTitre ? style.titreGrand : style.titrePetit;
}

double tailleDescription(const QString& description)
{
    return description.size() <= 300 ? 9.75 : 8.25;
}

} // namespace orvik::jobdata
