// Melvato's code module: the state its screens share, its constant tables, and the scans
// that fill a list of jobs or acronyms from the database.
#pragma once

#include "domaines.h"
#include "fichemetier.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

namespace orvik::db {
class Recordset;
}

namespace orvik::melvato {

inline constexpr int MaxMetiers = 401; // a list holds positions 0 to 400
inline constexpr int MaxSigles = 31;   // the acronym index holds positions 0 to 30

namespace MODEDC {
/// 1 interest category, 2 activity interest, 3 sector, 4 study level; set by the menu.
inline short TypeRecherche = 0;
/// The letter last chosen in the letter index, and the index of its label (0 before any choice).
inline QString LettreChoisie;
inline short IndexLettre = 0;
/// The code searched for and the title of the filtered list, set by the choice clicked.
inline QString CodeRecherche;
inline QString TitreListe;
/// The records of the jobs listed, at the positions of their lines.
inline std::array<QString, MaxMetiers> ListeCommentaire;
inline std::array<QString, MaxMetiers> ListeEtudes;
inline std::array<QString, MaxMetiers> ListeKiosque;
inline std::array<QString, MaxMetiers> ListeNiveau;
/// The full titles and explanations of the acronyms listed.
inline std::array<QString, MaxSigles> IntituleSigle;
inline std::array<QString, MaxSigles> CommentSigle;
} // namespace MODEDC

/// The letters of the index, left to right (no K, Q, W, X or Y).
inline constexpr std::array<QStringView, 21> Lettres { u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J",
    u"L", u"M", u"N", u"O", u"P", u"R", u"S", u"T", u"U", u"V", u"Z" };

/// A choice of a criterion screen: its caption, its code, its colours (BBGGRR).
struct Choix {
    QStringView legende;
    QStringView code;
    quint32 fond;
    quint32 texte;
};

/// The menu's options, top to bottom (captions keep their leading blanks).
inline constexpr std::array<QStringView, 5> OptionsMenu { u"EXPLORER DANS LE LEXIDOR", u"   SELON MES INTERETS",
    u"   SELON DES INTERETS VARIES", u"         SELON LES SECTEURS D'ACTIVITES", u"         SELON LE NIVEAU D'ETUDES" };

/// Interest categories of the questionnaires (mode 1), in the domains' order; each searches the
/// database code of its domain.
inline constexpr std::array<Choix, interests::NombreDomaines> CategoriesInteret { {
    { u"ARTISTIQUES", interests::Domaines[0].codeBase, 0x00FFFF, 0xFF00FF },
    { u"RELATIONNEL Aide", interests::Domaines[1].codeBase, 0xFFFF00, 0x0000FF },
    { u"RELATIONNEL Commerce", interests::Domaines[2].codeBase, 0xFFFF00, 0x0000FF },
    { u"RELATIONNEL Communication", interests::Domaines[3].codeBase, 0xFFFF00, 0x0000FF },
    { u"LITTERAIRES", interests::Domaines[4].codeBase, 0x00FF00, 0xFF0000 },
    { u"PLEIN AIR / SPORT", interests::Domaines[5].codeBase, 0xFF00FF, 0x00FFFF },
    { u"SCIENTIFIQUES", interests::Domaines[6].codeBase, 0xFFFF00, 0x0000FF },
    { u"TECHNIQUE Pratique", interests::Domaines[7].codeBase, 0xFF0000, 0xFFFFFF },
    { u"TECHNIQUE Conception", interests::Domaines[8].codeBase, 0xFF0000, 0xFFFFFF },
    { u"ADMINISTRATIF Exécution", interests::Domaines[9].codeBase, 0x80FF80, 0x800080 },
    { u"ADMINISTRATIF Encadrement", interests::Domaines[10].codeBase, 0x80FF80, 0x800080 },
    { u"VOYAGE / AVENTURE", interests::Domaines[11].codeBase, 0x80FFFF, 0xFF0000 },
} };

/// Activities one likes to do at work (mode 2); captions keep their trailing blanks.
inline constexpr quint32 Vert = 0x00FF00, Jaune = 0x00FFFF, Cyan = 0xFFFF00;
inline constexpr std::array<Choix, 21> ActivitesInteret { {
    { u"SOIGNER", u"SOIN", Vert, 0x000080 },
    { u"CONSEILLER, AIDER LES AUTRES ", u"AIDE", Jaune, 0x000080 },
    { u"ENSEIGNER, EDUQUER", u"ENSE", Cyan, 0x000080 },
    { u"S'OCCUPER D'ENFANTS", u"ENF", Vert, 0x000080 },
    { u"INFORMER, COMMUNIQUER", u"INFO", Jaune, 0x000080 },
    { u"MANIER DES CHIFFRES", u"CHIF", Cyan, 0x000080 },
    { u"TRAVAILLER DANS UN BUREAU", u"BURE", Vert, 0x000080 },
    { u"DIRIGER, ORGANISER", u"DIRI", Jaune, 0x000080 },
    { u"SURVEILLER, MAINTENIR L'ORDRE", u"SURV", Cyan, 0x000080 },
    { u"EXERCER UNE ACTIVITE PHYSIQUE", u"PHYS", Vert, 0x000080 },
    { u"VENDRE ", u"COMM", Cyan, 0x000080 },
    { u"ORGANISER, ANIMER DES LOISIRS", u"LOIS", Vert, 0x000080 },
    { u"UTILISER LES LANGUES ETRANGERES", u"LANG", Jaune, 0x000080 },
    { u"FAIRE DE LA RECHERCHE", u"RECH", Cyan, 0x000080 },
    { u"UTILISER SES QUALITES MANUELLES", u"MANU", Vert, 0x000080 },
    { u"ETRE UN TECHNICIEN DANS L'INDUSTRIE", u"TECH", Jaune, 0xFF00FF },
    { u"FAIRE UN TRAVAIL DE PRECISION", u"PREC", Cyan, 0x000080 },
    { u"TRAVAILLER AU GRAND AIR", u"DEHO", Vert, 0x000080 },
    { u"SE DEPLACER SOUVENT", u"DEPL", Jaune, 0x000080 },
    { u"EXERCER SES TALENTS ARTISTIQUES", u"ART", Cyan, 0x000080 },
    { u"ETRE EN CONTACT AVEC LA NATURE", u"NATU", Jaune, 0x000080 },
} };

/// Professional sectors (mode 3); captions keep their inner double blanks and trailing blanks.
inline constexpr std::array<Choix, 20> Secteurs { {
    { u"Agriculture - Pêche - Agroalimentaire", u"AGRI", 0x008000, 0x00FFFF },
    { u"Energie - Sc des matériaux -  Thermique", u"ENER", 0xFF0000, 0xFFFFFF },
    { u"Bâtiment - Travaux Publics  - Ameublement", u"BATI", 0xFF0000, 0xFFFFFF },
    { u"Biologie - Chimie - Géologie - Environnement", u"BIOL", 0xFF0000, 0xFFFFFF },
    { u"Automatismes - Mécanique - Aéronautique", u"MECA", 0xFF0000, 0xFFFFFF },
    { u"Electricité - Electronique - Télécomm.", u"ELEC", 0xFF0000, 0xFFFFFF },
    { u"Habillement - Cuir et peaux", u"HABI", 0x800000, 0xFFFFFF },
    { u"Imprimerie - Indust. graphiques", u"IMPR", 0x800000, 0xFFFFFF },
    { u"Administration - Finances - Gestion", u"ADMI", 0xC000C0, 0x00FFFF },
    { u"Information - Communication - Publicité", u"PUBL", 0xC000C0, 0x00FFFF },
    { u"Banque - Assurances - Immobilier - Droit", u"BANQ", 0xC000C0, 0x00FFFF },
    { u"Informatique", u"INFO", 0xC000C0, 0x00FFFF },
    { u"Commerce - Distribution ", u"COMM", 0x0040C0, 0xFFFFFF },
    { u"Transports", u"TRAN", 0x0040C0, 0xFFFFFF },
    { u"Sciences humaines - Enseignement ", u"ENSE", 0xC000C0, 0x00FFFF },
    { u"Santé ", u"SANT", 0x008080, 0xFFFF00 },
    { u"Social - Soins", u"SOCI", 0x008080, 0xFFFF00 },
    { u"Hôtellerie - Restauration - Tourisme - Sports", u"HOTE", 0xC000C0, 0x00FFFF },
    { u"Défense - Sécurité", u"DEFE", 0xFF0000, 0x00FFFF },
    { u"Métiers d'art - Art de la scène - Audiovisuel", u"ART", 0x008000, 0x00FFFF },
} };

/// Study levels (mode 4), lowest first: the label and the code searched, the job sheets' level
/// codes from CAP up.
struct NiveauChoix {
    QStringView libelle;
    QStringView code;
};
inline constexpr std::array<NiveauChoix, 7> NiveauxChoix { {
    { u"BEP / CAP", jobdata::Niveaux[1].code },
    { u"BAC", jobdata::Niveaux[2].code },
    { u"BAC + 2", jobdata::Niveaux[3].code },
    { u"BAC + 3", jobdata::Niveaux[4].code },
    { u"BAC + 4", jobdata::Niveaux[5].code },
    { u"BAC + 5", jobdata::Niveaux[6].code },
    { u"BAC + 7", jobdata::Niveaux[7].code },
} };

/// Letter index: lists the jobs whose title begins with `lettre` (case-sensitive), at most 401,
/// storing their records in the module's arrays. Returns the titles, in table order.
QStringList listerLettre(db::Recordset& rs, const QString& lettre);

/// The criterion string of the current row in mode 1 to 4: the mode's fields trimmed, joined by blanks.
QString chaineCritere(const db::Recordset& rs, int mode);

/// Filtered list: lists the jobs whose criterion string of `mode` contains `code` (case-sensitive)
/// and whose title is not Null, at most 401, storing their records. Returns the titles.
QStringList listerCritere(db::Recordset& rs, int mode, const QString& code);

/// Acronym index: the first 31 acronyms in table order, their titles and explanations stored.
QStringList listerSigles(db::Recordset& rs);

} // namespace orvik::melvato
