#include "modentr.h"

#include "frmschema.h"
#include "texts.h"

namespace orvik::vaduradi {

namespace MODENTR {

namespace {

// A text made of sentences joined by a lone CR.
QString pieces(std::initializer_list<const char16_t*> phrases)
{
    QStringList list;
    for (const char16_t* p : phrases)
        list << QString::fromUtf16(p);
    return joinPieces(list, CR);
}

} // namespace

void ChargerFonctions()
{
    TitreFonction[0] = QStringLiteral("ADMINISTRER GERER");
    TexteFonction[0] = pieces({
        u"Toute entreprise a des services pour administrer son personnel et gérer ses finances : payer les "
        u"salaires, embaucher, suivre l'argent qui entre et qui sort.",
        u"Ces tâches sont confiées à des professionnels plus ou moins spécialisés selon la taille de l'entreprise.",
    });
    TitreFonction[1] = QStringLiteral("PRODUIRE");
    TexteFonction[1] = pieces({
        u"Le but d'une entreprise est de produire des choses utiles que l'on pourra vendre.",
        u"En vendant des biens (des objets) ou des services, elle gagne l'argent qui la fait vivre.",
        u"La fonction de production n'est pas la même dans une usine, une banque ou un hôpital : elle dépend de "
        u"ce que l'on produit.",
    });
    TitreFonction[2] = QStringLiteral("VENDRE");
    TexteFonction[2] = pieces({
        u"Une entreprise qui ne pourrait pas vendre ce qu'elle produit disparaîtrait vite : vendre est vital.",
        u"Etudes de marché, publicité, distribution : la fonction commerciale emploie des personnes de plus en "
        u"plus "
        u"qualifiées.",
    });
}

void ChargerServices()
{
    struct Ligne {
        const char16_t* titre;
        std::initializer_list<const char16_t*> texte;
    };
    const Ligne lignes[NbServices] = {
        { u"FORMATION DU PERSONNEL",
            { u"Les techniques évoluent très vite. On ne peut plus exercer toute sa vie un métier avec ce que l'on "
              u"a "
              u"appris à l'école.",
                u"Le service formation organise des stages pour que chacun mette à jour ses connaissances tout au "
                u"long de sa carrière." } },
        { u"RECRUTEMENT DU PERSONNEL",
            { u"Une entreprise qui grandit a besoin d'embaucher, et pour cela il faut trouver la bonne personne "
              u"pour "
              u"chaque poste.",
                u"Le service recrutement rédige les annonces, trie les candidatures et fait passer les "
                u"entretiens." } },
        { u"DIRECTION RESSOURCES HUMAINES",
            { u"Les ressources humaines d'une entreprise constituent sa richesse : ce sont les femmes et les "
              u"hommes "
              u"qui y travaillent. Le directeur veille à développer leurs compétences et leur motivation." } },
        { u"GESTION ADMINISTRATIVE",
            { u"Les services administratifs, au quotidien, c'est la gestion du courrier, du téléphone, des "
              u"dossiers et "
              u"des réunions : c'est le domaine de la secrétaire." } },
        { u"GESTION FINANCIERE",
            { u"Comment optimiser les moyens financiers pour développer l'entreprise ? Il faut prévoir les "
              u"dépenses, "
              u"obtenir des prêts, calculer les coûts.",
                u"Le service financier tient aussi les comptes : tout ce qui entre et tout ce qui sort est "
                u"enregistré." } },
        { u"SERVICES INFORMATIQUES",
            { u"Dans l'entreprise, l'ordinateur est partout : sur le bureau, dans les ateliers, dans les magasins.",
                u"Le service informatique organise le matériel et veille à ce que les informations circulent bien "
                u"entre tous." } },
        { u"ETUDES",
            { u"Avant de produire un objet, il faut en faire l'étude.",
                u"Au bureau d'études, on dessine les plans, on construit un prototype et on le teste avant de "
                u"lancer "
                u"la fabrication." } },
        { u"METHODES",
            { u"Quelles machines et quels outils va-t-on utiliser pour fabriquer le produit ?",
                u"Le bureau des méthodes prévoit l'ordre des opérations de fabrication et le temps de chacune." } },
        { u"FABRICATION",
            { u"Lorsque l'on visite une entreprise, c'est la fonction que l'on voit le plus.",
                u"Dans les ateliers et sur les chaînes de production, on transforme les matières premières en "
                u"produits finis.",
                u"Les chefs d'équipe organisent le travail et veillent au respect des délais." } },
        { u"LOGISTIQUE APPROVISIONNEMENT",
            { u"Comment et quand s'approvisionner ? Toute entreprise a besoin de matières premières, de pièces et "
              u"de "
              u"fournitures.",
                u"La logistique organise les achats, les transports et les stocks pour que rien ne manque au bon "
                u"moment." } },
        { u"HYGIENE SECURITE",
            { u"Travailler sur des machines, manier des produits dangereux : le travail comporte des risques.",
                u"Ce service cherche à réduire les accidents et les maladies du travail, et à protéger "
                u"l'environnement." } },
        { u"CONTROLE QUALITE",
            { u"Objectif : Zéro défaut ! Rebuts, retouches, réparations, tout cela coûte cher.",
                u"Le service qualité contrôle les produits à chaque étape et propose des améliorations." } },
        { u"DIRECTION COMMERCIALE",
            { u"La direction commerciale doit prévoir et coordonner toutes les actions de vente : objectifs, prix, "
              u"équipes de vendeurs, relations avec les clients." } },
        { u"SERVICE EXPORT",
            { u"Pour vendre plus, il faut aujourd'hui passer les frontières.",
                u"Le service export prospecte des clients à l'étranger et suit les marchandises exportées jusqu'à "
                u"leur livraison." } },
        { u"ETUDES MARKETING",
            { u"Avant de lancer son produit, l'entreprise demande à son service marketing d'étudier le marché.",
                u"Enquêtes et sondages font connaître les goûts et les besoins des clients." } },
        { u"PUBLICITE",
            { u"Donner envie aux clients potentiels d'acheter les produits de l'entreprise : c'est le rôle des "
              u"campagnes de publicité, dont on choisit le message, le support et le coût." } },
        { u"SERVICE APRES VENTE",
            { u"Vendre, c'est bien. Mais derrière, il 'faut assurer' ! Pour garder ses clients, l'entreprise les "
              u"conseille, installe, entretient et répare ce qu'elle a vendu." } },
    };
    for (int i = 0; i < NbServices; ++i) {
        TitreService[i] = QString::fromUtf16(lignes[i].titre);
        TexteService[i] = pieces(lignes[i].texte);
    }
}

void ChargerMetiers()
{
    struct Ligne {
        const char16_t* metier;
        short service;
        const char16_t* commentaire;
    };
    static constexpr Ligne lignes[NbMetiers] = {
        { u"Ingénieur système", 5,
            u"C'est l'ingénieur système informatique. C'est lui qui choisit les équipements les mieux adaptés, qui "
            u"les "
            u"suit..." },
        { u"Ingénieur de production", 8,
            u"C'est l'ingénieur de terrain, celui qui est dans les ateliers, à la fabrication. Il a un rôle "
            u"d'encadrement." },
        { u"Vendeur international", 13,
            u"C'est bien à l'export qu'on le trouve. C'est un vendeur spécialisé en commerce international." },
        { u"Chargé de recrutement", 1,
            u"C'est lui qui doit trouver pour le poste à pourvoir le meilleur candidat. Quand on ne fait pas appel "
            u"à un "
            u"cabinet de recrutement, c'est souvent le chef du personnel qui tient ce rôle." },
        { u"Qualiticien", 11,
            u"Cet homme doit avoir l'oeil. Son rôle est de veiller à la qualité des produits, et de trouver des "
            u"moyens "
            u"pour l'améliorer." },
        { u"Technicien de maintenance", 8,
            u"Ce technicien a pour rôle de maintenir en bon état de fonctionnement les machines et les équipements "
            u"servant à la fabrication des produits." },
        { u"Contrôleur de gestion", 4,
            u"C'est un poste important dans les services financiers puisqu'il doit élaborer les budgets, "
            u"participer à "
            u"leur mise en oeuvre et contrôler s'ils sont conformes aux prévisions." },
        { u"Chef de produit", 14,
            u"C'est l'homme orchestre du marketing. Il intervient du début à la fin du lancement d'un produit, "
            u"de la "
            u"conception à la vente." },
        { u"Chargé de communication", 2,
            u"Il peut être chargé de la communication externe (diffusion de l'image de l'entreprise à l'extérieur) "
            u"ou "
            u"interne (diffusion d'informations diverses pour les salariés)." },
        { u"Cariste", 9,
            u"Chaud devant ! C'est le magasinier au volant de son élévateur qui charge et décharge les "
            u"marchandises dès "
            u"qu'elles entrent ou sortent des stocks." },
    };
    for (int i = 0; i < NbMetiers; ++i) {
        MetierQuiz[i] = QString::fromUtf16(lignes[i].metier);
        ServiceMetier[i] = lignes[i].service;
        CommentMetier[i] = QString::fromUtf16(lignes[i].commentaire);
    }
}

} // namespace MODENTR

ExerciseProgram programme()
{
    ExerciseProgram p;
    p.program = Program::Vaduradi;
    p.caption = QStringLiteral("L'entreprise");
    p.title = QStringLiteral("L'ENTREPRISE ORGANISEE");
    p.titleColour = 0x0040C0;
    p.textPieces = {
        QStringLiteral("Pour bien comprendre le contenu des métiers dans une grande entreprise, il faut connaître "
                       "les fonctions dont elle a besoin pour exister"),
        QString(),
        QStringLiteral("Ce module te permet d'explorer ces fonctions et de découvrir les métiers qui s'y rattachent."),
    };
    p.firstScreen = [](Platform& platform, FrmIntro& intro) -> QDialog* { return new FrmSchema(platform, &intro); };
    return p;
}

} // namespace orvik::vaduradi
