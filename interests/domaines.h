// The twelve interest domains scored by the questionnaires and searched by the job dictionary,
// always in this order: the index is the position of the domain in every table that uses them.
#pragma once

#include <QString>
#include <QStringView>
#include <array>

namespace orvik::interests {

/// One interest domain: its codes, its title and captions, and its definition in two pieces.
struct DomaineInteret {
    QStringView codeScore;      ///< code attached to the questionnaires' items ("ART", "RE1", ...)
    QStringView codeBase;       ///< code in the fields QuestInt1 and QuestInt2 of table Metiers
    QStringView titre;          ///< title shown by the definition popup and the recap
    QStringView legendeRurador2; ///< caption of the domain's row on Rurador2's result screen
    QStringView legendeDerurud1; ///< caption of the domain's row on Derurud1's result screen
    QStringView definition1;    ///< first piece of the definition
    QStringView definition2;    ///< second piece (empty for a single-piece definition)
    int sautsDeLigne;           ///< how many CR LF join the two pieces (1 or 2; 0 when single)
};

inline constexpr int NombreDomaines = 12;

namespace detail {
inline constexpr QStringView RelationnelIntro = u"Une personne qui a des intérêts marqués pour le relationnel recherche le contact "
                                                u"et les situations où elle est en relation avec d'autres personnes.";
inline constexpr QStringView AdministrationIntro = u"Cet intérêt correspond au goût pour les activités d'organisation et de gestion. "
                                                   u"Ces activités s'exercent en général dans un cadre de bureau.";
} // namespace detail

inline constexpr std::array<DomaineInteret, NombreDomaines> Domaines { {
    { u"ART", u"ART", u"ARTISTIQUE", u"ARTISTIQUES", u"ARTISTIQUES",
        u"Il s'agit d'intérêts pour les arts en général (dessin, musique, cinéma, théâtre...).",
        u"Si le score obtenu à cet intérêt est fort, c'est que tu as choisi de nombreux métiers où domine "
        u"l'expression artistique, de la fabrication d'objets jusqu'aux arts du spectacle.",
        1 },
    { u"RE1", u"REL1", u"RELATIONNEL-Aide", u"RELATIONNEL-Aide", u"RELATIONNEL-Aide", detail::RelationnelIntro,
        u"L'intérêt Relationnel-Social signifie que la relation aux autres a pour objet de les aider, de les soigner "
        u"ou de les conseiller.",
        2 },
    { u"RE2", u"REL2", u"RELATIONNEL-Commerce", u"RELATIONNEL-Commerce", u"RELATIONNEL-Commerce",
        detail::RelationnelIntro,
        u"L'intérêt Relationnel-Commerce est marqué chez quelqu'un qui aime la relation entre le client et le "
        u"vendeur, et qui prend plaisir à convaincre quelqu'un d'acheter.",
        2 },
    { u"RE3", u"REL3", u"RELATIONNEL-Communication", u"RELATIONNEL-Communication", u"RELATIONNEL-Communication",
        detail::RelationnelIntro,
        u"L'intérêt Relationnel-Communication s'exprime par le plaisir de communiquer, pour soi-même ou pour les "
        u"autres, comme le font par exemple le journaliste ou l'avocat.",
        2 },
    { u"LIT", u"LIT", u"LITTERAIRE", u"LITTERAIRES", u"LITTERAIRES",
        u"Avoir des intérêts littéraires, c'est être attiré par les livres, la littérature, la communication orale "
        u"ou écrite et l'usage de la langue.",
        u"Les métiers qui nécessitent ces intérêts littéraires ont tous en commun des activités de rédaction ou de "
        u"lecture.",
        1 },
    { u"SPO", u"SPO", u"PLEIN AIR-NATURE-SPORT", u"PLEIN AIR-SPORT", u"PLEIN AIR-SPORT",
        u"Il s'agit d'intérêts pour les activités sportives ou de plein air.",
        u"Le goût pour les situations exigeant une dépense physique, l'effort, et pour les cadres naturels "
        u"(forêt, mer, montagne) caractérise cet intérêt.",
        1 },
    { u"SCI", u"SCI", u"SCIENTIFIQUE", u"SCIENTIFIQUE", u"SCIENTIFIQUES",
        u"Il s'agit de l'intérêt pour les sciences. C'est le plaisir de la découverte, de la mise en forme "
        u"mathématique et de la résolution de problèmes abstraits par un raisonnement rigoureux.",
        u"", 0 },
    { u"TE1", u"TEC1", u"TECHNIQUE-Pratique", u"TECHNIQUE - Pratique", u"TECHNIQUE Pratique",
        u"Il s'agit de l'intérêt pour la technique, pour les activités de manipulation concrète, de montage, de "
        u"fabrication. ",
        u"Cet intérêt correspond également aux goûts pour les activités manuelles.", 2 },
    { u"TE2", u"TEC2", u"TECHNIQUE-Conception", u"TECHNIQUE - Théorique", u"TECHNIQUE Théorique",
        u"Il s'agit de l'intérêt pour la technologie, et particulièrement pour la technologie industrielle : les "
        u"machines, les méthodes de fabrication, les instruments perfectionnés.",
        u"L'intérêt TECHNIQUE-Conception se réfère au goût pour la conception, la recherche dans le domaine "
        u"technologique.",
        2 },
    { u"AD1", u"ADM1", u"ADMINISTRATION-Exécution", u"ADMINISTRATIF - Exécution", u"ADMINISTRATIF Exécution",
        detail::AdministrationIntro,
        u"L'intérêt ADMINISTRATION Exécution se réfère à la préférence pour des activités où la responsabilité est "
        u"réduite, pour des tâches d'exécution.",
        2 },
    { u"AD2", u"ADM2", u"ADMINISTRATION-Encadrement", u"ADMINISTRATIF Encadrement", u"ADMINISTRATIF Encadrement",
        detail::AdministrationIntro,
        u"L'intérêt ADMINISTRATION Encadrement se réfère à la préférence pour des postes à responsabilité, en haute "
        u"position hiérarchique.",
        2 },
    { u"VOY", u"VOY", u"VOYAGE/AVENTURE", u"VOYAGE AVENTURE", u"VOYAGE AVENTURE",
        u"Cet intérêt est caractérisé par le goût du risque ou du dépaysement.",
        u"La personne ayant cet intérêt recherchera alors dans ses activités professionnelles des situations "
        u"variées, imprévues, insolites.",
        2 },
} };

/// A definition made of a first and a second piece joined by `sautsDeLigne` CR LF (the second
/// piece is left out when there are none). Derurud1 builds its own definitions with it, from the
/// pieces it shares with these and the ones of its own.
QString definition(QStringView premier, QStringView second, int sautsDeLigne);
/// The domain's whole definition: its two pieces joined by one or two CR LF.
QString definition(const DomaineInteret& domaine);

/// Index of the domain whose score code is exactly `code` (case-sensitive), -1 when none.
int indexParCodeScore(QStringView code);
/// Index of the domain whose database code is exactly `code` (case-sensitive), -1 when none.
int indexParCodeBase(QStringView code);

} // namespace orvik::interests
