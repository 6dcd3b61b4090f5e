#include "derurud1.h"

#include "frmint1.h"
#include "resultat.h"
#include "texts.h"

#include <QDate>

namespace orvik::derurud1 {

// clang-format off
const std::array<Item, NombreSouhaits> Souhaits { {
    { u"Avoir une activité artistique (dessin, musique ou expression théâtrale...)", u"ART" },
    { u"Avoir un métier où l'on doit discuter, convaincre, avoir une influence sur des gens.", u"RE3 RE2" },
    { u"Avoir des activités où l'on bouge, où l'on se dépense physiquement.", u"SPO" },
    { u"Avoir des responsabilités importantes.", u"AD2" },
    { u"Avoir une activité manuelle.", u"TE1" },
    { u"Avoir une profession qui me permette d'enrichir sans cesse mes connaissances.", u"SCI LIT" },
    { u"Exercer mon métier dans un bureau.", u"AD1 AD2" },
    { u"Utiliser des technologies modernes (informatique, laser...)", u"TE1 TE2" },
    { u"Avoir un métier à risques (secourir, défendre...)", u"VOY" },
    { u"Avoir un métier où l'on voyage beaucoup.", u"VOY" },
    { u"Avoir une activité qui nécessite des appareils complexes.", u"TE2" },
    { u"Avoir un métier où l'on aide à résoudre les difficultés d'autres personnes.", u"RE1" },
    { u"Exercer mon métier dehors, en plein air", u"SPO" },
    { u"Avoir une activité commerciale", u"RE2" },
    { u"Avoir une activité où l'on conseille les autres, où on les informe", u"RE3" },
    { u"Pouvoir créer, inventer quelque chose", u"ART" },
    { u"Utiliser souvent des livres", u"LIT" },
    { u"Avoir une vie professionnelle organisée et régulière", u"AD1" },
    { u"Avoir un haut niveau de connaissance dans un domaine technologique", u"TE2 SCI" },
    { u"Avoir l'occasion de me dévouer pour aider les autres", u"RE1" },
} };

const std::array<std::array<Item, ColonnesActivite>, NombrePages> Activites { {
    { { { u"Réparer du matériel audio-visuel", u"TE1" }, { u"Organiser un rallye à l'étranger", u"VOY" },
        { u"Gérer une bibliothèque", u"LIT" }, { u"Organiser une conférence", u"RE3" },
        { u"Créer des décorations d'intérieur", u"ART" } } },
    { { { u"Faire des expéditions risquées", u"VOY SPO" }, { u"Rééduquer le langage d'enfants en difficulté", u"RE1" },
        { u"Dépouiller la presse et classer les articles", u"AD1" }, { u"Ecrire un roman", u"LIT" },
        { u"Faire de la recherche médicale", u"SCI" } } },
    { { { u"Diriger une équipe", u"AD2" }, { u"Etudier les phénomènes météorologiques", u"SCI" },
        { u"Inventer des logiciels", u"SCI" }, { u"Mettre au point des vaccins", u"SCI" },
        { u"Conduire un car de tourisme", u"VOY" } } },
    { { { u"Créer des messages publicitaires", u"RE3" }, { u"Défendre une personne au tribunal", u"RE1 RE3" },
        { u"Animer des activités dans un centre de loisirs", u"RE1 RE3" },
        { u"Piloter une machine automatisée", u"TE2" }, { u"Assister le dirigeant d'une entreprise", u"AD1" } } },
    { { { u"Encadrer un stage sportif", u"SPO" }, { u"Illustrer des livres pour enfants", u"ART" },
        { u"Promouvoir un produit ou une marque", u"RE2 RE3" },
        { u"Rédiger des rapports et des comptes rendus de réunions", u"AD1" },
        { u"Enseigner à des enfants de maternelle", u"RE1" } } },
    { { { u"Conseiller des placements financiers dans une banque", u"RE2 RE3" },
        { u"Ecrire des scénarios de film", u"LIT ART" }, { u"Persuader d'acheter un contrat d'assurance", u"RE2" },
        { u"Faire de la recherche scientifique", u"SCI" }, { u"Photographier des animaux en liberté", u"SPO" } } },
    { { { u"Former des adultes à un nouveau métier", u"RE1" }, { u"S'occuper de la forêt", u"SPO" },
        { u"Composer des musiques", u"ART" }, { u"S'occuper d'adolescents en difficulté", u"RE1" },
        { u"Ecrire un article dans un journal", u"LIT RE3" } } },
    { { { u"Etablir des états financiers, comptables", u"AD1" }, { u"Dépanner des machines sophistiquées", u"TE2" },
        { u"Organiser une exposition d'art", u"ART" }, { u"Négocier la vente d'un produit", u"RE2" },
        { u"Conduire un engin de chantier", u"TE1" } } },
    { { { u"Déchiffrer et traduire un texte ancien", u"LIT" }, { u"Faire un travail manuel de précision", u"TE1" },
        { u"Conseiller les jeunes pour leur avenir", u"RE1 RE3" },
        { u"Diriger un grand service dans une entreprise", u"AD2" }, { u"Ecrire des livres pour enfants", u"LIT" } } },
    { { { u"Prospecter de nouveaux clients pour une entreprise", u"RE2" },
        { u"Assurer l'organisation d'un service", u"AD2" }, { u"Restaurer un château en ruine", u"TE1" },
        { u"Expérimenter de nouvelles technologies", u"TE2" }, { u"Organiser des voyages", u"VOY" } } },
} };

const std::array<Item, NombreSecteurs> Secteurs { {
    { u"Commerce - Vente", u"RE2" },
    { u"Tourisme - Loisirs", u"VOY" },
    { u"Hôtellerie - Restauration", u"TE1 RE2" },
    { u"Coiffure - Esthétique", u"TE1" },
    { u"Santé", u"RE1" },
    { u"Carrières sociales", u"RE1" },
    { u"Banque - Assurance", u"AD1 AD2" },
    { u"Gestion-Comptabilité", u"AD1 AD2" },
    { u"Secrétariat-Bureautique", u"AD1" },
    { u"Publicité", u"ART AD2 RE3" },
    { u"Droit - Carrières juridiques", u"AD2 LIT" },
    { u"Enseignement", u"RE1 RE3 LIT" },
    { u"Carrières artistiques", u"ART" },
    { u"Informatique", u"TE2" },
    { u"Sports", u"SPO" },
    { u"Bâtiment-Travaux Publics", u"TE1 SPO" },
    { u"Agriculture-Forêt-Elevage", u"SPO" },
    { u"Productique-Mécanique", u"TE1 TE2" },
    { u"Electrotechnique-Electronique", u"TE1 TE2" },
    { u"Armée", u"VOY" },
    { u"Recherche", u"SCI" },
    { u"Physique-Optique", u"SCI" },
    { u"Chimie-Biologie", u"SCI" },
    { u"Arts graphiques", u"ART" },
    { u"Textile et habillement", u"TE1" },
    { u"Sciences et technologie", u"SCI TE2" },
    { u"Transport", u"VOY" },
    { u"Edition", u"LIT" },
    { u"Communication - Information", u"RE3 LIT" },
    { u"Commerce international", u"RE2" },
} };
// clang-format on

namespace {

/// Where Derurud1's title or second piece of a definition differs from the shared one (an empty
/// text keeps the shared one).
struct Propre {
    QStringView titre;
    QStringView second;
};

constexpr std::array<Propre, NombreDomaines> Propres { {
    { u"",
        u"Les personnes qui ont un intérêt artistique fort aiment créer des choses et s'exprimer à travers leurs "
        u"œuvres. Elles aiment travailler de façon personnelle, souvent originale, et font preuve d'intuition et de "
        u"créativité." },
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    { u"",
        u"L'intérêt TECHNIQUE-Conception se réfère au goût pour la conception, la recherche dans le domaine "
        u"technologique." },
    { u"",
        u"L'intérêt ADMINISTRATION-Exécution se réfère à la préférence pour des activités où la responsabilité est "
        u"réduite, pour des tâches d'exécution." },
    { u"",
        u"L'intérêt ADMINISTRATION-Encadrement se réfère à la préférence pour des postes à responsabilité, en haute "
        u"position hiérarchique." },
    { u"VOYAGE/AVENTURE/SPORT",
        u"La personne ayant cet intérêt recherchera alors dans ses activités professionnelles des situations "
        u"imprévues, insolites." },
} };

/// The domains an item feeds: each score code that occurs in its codes.
std::array<bool, NombreDomaines> domainesDe(QStringView codes)
{
    std::array<bool, NombreDomaines> nourris {};
    for (int i = 0; i < NombreDomaines; ++i)
        nourris[i] = codes.contains(interests::Domaines[i].codeScore, Qt::CaseSensitive);
    return nourris;
}

} // namespace

void ChargerSouhaits()
{
    for (int n = 0; n < NombreSouhaits; ++n) {
        DERURUD1::Souhait[n] = Souhaits[n].texte.toString();
        DERURUD1::CodeSouhait[n] = Souhaits[n].codes.toString();
    }
    DERURUD1::Souhait[NombreSouhaits].clear();
    DERURUD1::CodeSouhait[NombreSouhaits].clear();
}

void ChargerActivites()
{
    for (int p = 0; p < NombrePages; ++p) {
        for (int k = 0; k < ColonnesActivite; ++k) {
            DERURUD1::Activite[p][k] = Activites[p][k].texte.toString();
            DERURUD1::CodeActivite[p][k] = Activites[p][k].codes.toString();
        }
    }
    DERURUD1::Activite[NombrePages] = {};
    DERURUD1::CodeActivite[NombrePages] = {};
}

void ChargerSecteurs()
{
    for (int n = 0; n < NombreSecteurs; ++n) {
        DERURUD1::NomSecteur[n] = Secteurs[n].texte.toString();
        DERURUD1::CodeSecteur[n] = Secteurs[n].codes.toString();
    }
    DERURUD1::NomSecteur[NombreSecteurs].clear();
    DERURUD1::CodeSecteur[NombreSecteurs].clear();
}

void crediter(const QString& codes, int points)
{
    const auto nourris = domainesDe(codes);
    for (int i = 0; i < NombreDomaines; ++i)
        if (nourris[i])
            DERURUD1::ScoreInteret[i] = short(DERURUD1::ScoreInteret[i] + points);
}

Scores maxima()
{
    Scores m {};
    const auto ajouter = [&m](QStringView codes) {
        const auto nourris = domainesDe(codes);
        for (int i = 0; i < NombreDomaines; ++i)
            if (nourris[i])
                m[i] = short(m[i] + 2);
    };
    for (const Item& souhait : Souhaits)
        ajouter(souhait.codes);
    for (const auto& page : Activites)
        for (int k = 0; k < CasesParPage; ++k)
            ajouter(page[k].codes);
    for (const Item& secteur : Secteurs)
        ajouter(secteur.codes);
    return m;
}

std::array<int, NombreDomaines> largeursBarres(const Scores& scores)
{
    static const Scores maximum = maxima();
    std::array<int, NombreDomaines> largeurs {};
    for (int i = 0; i < NombreDomaines; ++i)
        largeurs[i] = interests::largeurBarre(scores[i], maximum[i]);
    return largeurs;
}

void ChargerInterets(std::array<QString, NombreDomaines + 2>& DefInteret)
{
    for (int i = 0; i < NombreDomaines; ++i) {
        const interests::DomaineInteret& d = interests::Domaines[i];
        const Propre& propre = Propres[i];
        DERURUD1::TitreInteret[i] = (propre.titre.isEmpty() ? d.titre : propre.titre).toString();
        DefInteret[i]
            = interests::definition(d.definition1, propre.second.isEmpty() ? d.definition2 : propre.second, d.sautsDeLigne);
    }
}

QStringList texteIntroduction()
{
    return {
        QStringLiteral("Ce module est un petit questionnaire qui a pour but de te faire réfléchir ")
            + QStringLiteral("à tes goûts, tes intérêts en matière de profession."),
        QStringLiteral("A partir d'une série d'activités variées ou de secteurs professionnels, ")
            + QStringLiteral("tu vas indiquer où vont tes préférences. Tes réponses seront ensuite classées ")
            + QStringLiteral("par grand type d'intérêt."),
        QString(),
        QStringLiteral("Ce sera une première clé pour explorer des métiers correspondant aux intérêts ")
            + QStringLiteral("les plus forts pour toi."),
    };
}

QString texteProfesseur()
{
    return CR
        + joinPieces(
            {
                QStringLiteral("Voilà une 'photographie' de tes goûts. Mais il n'y a rien de magique dans ces "
                               "résultats : je n'ai fait que mettre un peu d'ordre dans tes réponses. Prends-les "
                               "comme une base de réflexion, et comme un point de départ pour explorer des métiers."),
                QString(),
                QStringLiteral("Si tu veux aller plus loin, il existe des tests d'intérêts plus perfectionnés. ")
                    + QStringLiteral("Demande au conseiller d'orientation."),
                QString(),
                QStringLiteral("En attendant, ce serait sûrement intéressant que tu compares ces résultats à ceux que ")
                    + QStringLiteral("tu as obtenus au deuxième questionnaire d'intérêt, basé sur des choix de métiers."),
            },
            CR);
}

interests::Rapport rapport(const QString& nom)
{
    interests::Rapport r;
    r.programme = Legende;
    r.nom = nom;
    r.date = QDate::currentDate();
    std::array<QString, NombreDomaines + 2> definitions;
    ChargerInterets(definitions);
    const Scores maximum = maxima();
    for (int i = 0; i < NombreDomaines; ++i) {
        r.titres[i] = DERURUD1::TitreInteret[i];
        r.scores[i] = DERURUD1::ScoreInteret[i];
        r.maxima[i] = maximum[i];
    }
    r.couleurBarres = 0xC000C0;
    return r;
}

ExerciseProgram programme(interests::DialogueImpression& impression)
{
    ExerciseProgram p;
    p.program = Program::Derurud1;
    p.caption = Legende;
    p.title = QStringLiteral("MES INTERETS PROFESSIONNELS");
    p.textPieces = texteIntroduction();
    p.lineBreak = CRLF;
    p.titleColour = 0x800080;
    p.textColour = 0xC00000;
    p.textPoints = 9.75;
    p.textBold = false;
    p.picture = QStringLiteral("derurud1/intro");
    p.firstScreen = [&impression](Platform& platform, FrmIntro&) -> QDialog* {
        return new FrmInt1(platform, impression);
    };
    return p;
}

} // namespace orvik::derurud1
