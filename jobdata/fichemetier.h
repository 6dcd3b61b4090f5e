// The job record shown by the job sheets, and the rules every job sheet applies to it:
// level codes and badges, the kiosque pictogram, the level string and the font-size thresholds.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

namespace orvik::db {
class Recordset;
}

namespace orvik::jobdata {

/// The job a list keeps at the position of its line.
struct FicheMetier {
    QString titre;
    QString description; ///< Commentaires ("" or " " when Null, by the list's rule)
    QString etudes;      ///< Etudes (likewise)
    QString kiosque;     ///< Numéro kiosque, " " when Null
    QString niveau;      ///< the level string (see ChaineNiveau)
};

/// The eight study levels: the code searched in a job's level string and the caption of its badge.
struct Niveau {
    QStringView code;
    QStringView badge;
};
inline constexpr int NombreNiveaux = 8;
inline constexpr std::array<Niveau, NombreNiveaux> Niveaux { {
    { u"BR", u"Brevet" },
    { u"BEP", u"CAP" },
    { u"BAC", u"BAC" },
    { u"B2", u"BAC+2" },
    { u"B3", u"BAC+3" },
    { u"B4", u"BAC+4" },
    { u"B5", u"BAC+5" },
    { u"B7", u"BAC+7" },
} };

using CodesNiveau = std::array<QString, NombreNiveaux>;
/// Fills the eight level codes, in badge order.
void ChargeNiv(CodesNiveau& CodeNiveau);

/// Which badges a level string lights: badge j when code j occurs anywhere in it (case-sensitive).
std::array<bool, NombreNiveaux> badgesAllumes(const QString& niveau, const CodesNiveau& CodeNiveau);

/// The kiosque number as a whole number from 1 to 18, blanks around it ignored; 0 for anything else.
int numeroKiosque(const QString& kiosque);
/// The pictogram of kiosque n (1 to 18): "kiosque/picto01" to "kiosque/picto18".
QString ImaPicto(int n);
/// The pictogram a job's kiosque number selects, or "" (no picture).
QString pictogrammeKiosque(const QString& kiosque);

/// The current row's field as text, one blank when it is Null (the rule of most readers).
QString texteOuBlanc(const db::Recordset& rs, const QString& champ);

/// The given fields of the current row, each trimmed (Null counting as ""), joined by single blanks.
QString chaineChamps(const db::Recordset& rs, const QStringList& champs);
/// The level string of the current row: Niveau1 trimmed, one blank, Niveau2 trimmed.
QString ChaineNiveau(const db::Recordset& rs);

/// What differs between the sheets of the list screens: the title's font sizes, the length
/// above which it takes the smaller size, and the caption of the studies.
struct StyleFiche {
    double titreGrand;
    double titrePetit;
    int seuilTitre;
    QStringView legendeEtudes;
};
inline constexpr StyleFiche StyleLettres { 13.5, 12.0, 40, u"Etudes et Diplôme(s) :" };
inline constexpr StyleFiche StyleCriteres { 12.0, 9.75, 30, u"Etudes et Diplôme(s)  :" };

/// Title size: the larger size up to the threshold's length in characters, the smaller above it.
double tailleTitre(const QString& titre, const StyleFiche& style);
/// Description size: 9.75 pt up to 300 characters, 8.25 pt above.
double tailleDescription(const QString& description);

} // namespace orvik::jobdata
