#include "calveno11.h"

#include "frmquizz.h"
#include "texts.h"
#include "verdict.h"

#include <climits>

namespace orvik::calveno {

using namespace CALVENO11;

namespace {

/// Statement lines are joined by CR LF.
QString lignes(const QStringList& morceaux)
{
    return joinPieces(morceaux, CRLF);
}

} // namespace

void ChargerEnonces()
{
    Enonces = {
        lignes({ QStringLiteral("Le Brevet des Collèges"), QStringLiteral("est nécessaire"),
            QStringLiteral("pour passer en Seconde Générale et Technologique") }),
        lignes({ QStringLiteral("Il existe des Baccalauréats"), QStringLiteral("avec des options artistiques") }),
        lignes({ QStringLiteral("Il y a autant"), QStringLiteral("de Bacs Technologiques"),
            QStringLiteral("que de Bacs Professionnels") }),
        lignes({ QStringLiteral("On peut travailler directement"), QStringLiteral("après un Bac Professionnel") }),
        lignes({ QStringLiteral("On peut préparer un baccalauréat"), QStringLiteral("professionnel après un CAP") }),
        QStringLiteral("Certains CAP ne peuvent être préparés que par des garçons"),
        lignes({ QStringLiteral("L'accès à certaines secondes professionnelles "), QStringLiteral("est aussi difficile que l'accès"),
            QStringLiteral("à la Seconde Générale et Technologique") }),
        lignes({ QStringLiteral("Il n'existe que"), QStringLiteral("trois baccalauréats généraux") }),
        lignes({ QStringLiteral("On peut préparer un bac professionnel "), QStringLiteral("en 3 ans après la 3ème") }),
        lignes({ QStringLiteral("L'enseignement d'exploration 'Sciences Economiques et Sociales' en Seconde est obligatoire "
                                "pour préparer"),
            QStringLiteral("un Bac Economique et Social") }),
        lignes({ QStringLiteral("Il existe"), QStringLiteral("un Bac d'Informatique"),
            QStringLiteral("(STI : Sciences et Techniques Informatiques)") }),
        QStringLiteral("Parfois, le Conseil de classe s’oppose au passage en Seconde générale et accepte un passage en "
                       "Seconde technologique"),
        lignes({ QStringLiteral("C'est l'élève (et ses parents) qui choisit les enseignements d'exploration en Seconde,"),
            QStringLiteral("même si le Conseil de Classe"), QStringLiteral("n'est pas du même avis") }),
        lignes({ QStringLiteral("On peut faire n'importe quel type"), QStringLiteral("de Première quels que soient"),
            QStringLiteral("les enseignements d'exploration préparés en Seconde") }),
        QStringLiteral("Il y a une limite d'âge pour entrer en Seconde Professionnelle"),
        lignes({ QStringLiteral("On peut préparer"), QStringLiteral("un bac professionnel par apprentissage"),
            QStringLiteral("(en alternance Entreprise et Ecole)") }),
        lignes({ QStringLiteral("On peut obtenir un BEP"), QStringLiteral("en préparant un Bac Professionnel"),
            QStringLiteral("en 3 ans") }),
        lignes({ QStringLiteral("C'est le Professeur Principal qui décide de l'orientation"), QStringLiteral("après la 3ème") }),
        lignes({ QStringLiteral("On peut demander"), QStringLiteral("une Seconde Générale et Technologique"),
            QStringLiteral("sans prendre d'enseignement d'exploration") }),
        QStringLiteral("Lorsque l’on prépare un CAP en alternance (école/entreprise), il n’y a que de l’enseignement "
                       "professionnel"),
    };
    Reponses = { Faux, Vrai, Faux, Vrai, Vrai, Faux, Vrai, Vrai, Vrai, Faux, Faux, Faux, Vrai, Vrai, Faux, Vrai, Vrai,
        Faux, Faux, Faux };
}

void ChargerExplications()
{
    const QString P = CRLF + CRLF; // between two paragraphs
    Explications = {
        // 1
        QStringLiteral("Le Brevet de Collège n'est pas obligatoire pour passer en Seconde.") + P
            + QStringLiteral("Le passage en Seconde Générale et Technologique est décidé par le Conseil de classe du "
                             "troisième trimestre, puis par le chef d'établissement.")
            + P
            + QStringLiteral("Cette décision est prise avant les épreuves du Brevet : l'élève sait donc où il ira "
                             "avant même de passer l'examen."),
        // 2
        QStringLiteral("Dans tous les Bacs Généraux, on peut prendre des options artistiques (arts plastiques, "
                       "musique, théâtre, cinéma...) lorsque le lycée les propose.")
            + P + QStringLiteral("Elles comptent surtout dans deux baccalauréats.") + CRLF + QStringLiteral("Il s'agit : ")
            + CRLF + QStringLiteral("- du Bac STI Arts Appliqués,") + CRLF
            + QStringLiteral("- du Bac L avec un profil artistique."),
        // 3
        QStringLiteral("Il y a beaucoup plus de Bacs Professionnels que de Bacs Technologiques.") + P
            + QStringLiteral("Un Bac Professionnel prépare à un métier précis, alors qu'un Bac Technologique couvre un "
                             "domaine plus large et prépare surtout à la poursuite d'études.")
            + P + QStringLiteral("On compte ainsi 9 Bacs Technologiques, contre près de 100 Bacs Professionnels."),
        // 4
        QStringLiteral("Lorsque l'on a obtenu un Bac Professionnel, on peut exercer un emploi de technicien.") + P
            + QStringLiteral(" C'est l'objectif de ce diplôme."),
        // 5
        QStringLiteral("Après un CAP, on peut préparer en 2 ans ") + CRLF
            + QStringLiteral("un Bac Professionnel en entrant en Première Professionnelle."),
        // 6
        QStringLiteral("Il n'y a aucun CAP qui ne soit réservé aux garçons (pas plus qu'aux filles d'ailleurs).") + P
            + QStringLiteral("Tous les CAP sont 'mixtes'."),
        // 7
        QStringLiteral("Certains bacs professionnels préparent à des professions qui attirent beaucoup d'élèves, "
                       "alors que les places en Seconde Professionnelle y sont peu nombreuses.")
            + P
            + QStringLiteral("La sélection des dossiers y est donc sévère, parfois plus qu'à l'entrée en Seconde "
                             "Générale et Technologique."),
        // 8
        QStringLiteral("Il existe trois baccalauréats généraux :") + CR + CR + QStringLiteral("- Le Bac  L  (Littéraire)")
            + CRLF + QStringLiteral("- Le Bac  ES  (Economique et Social)") + CRLF
            + QStringLiteral("- Le Bac S  (Scientifique)"),
        // 9
        QStringLiteral("Le Bac Professionnel se prépare désormais en 3 ans après la 3ème.") + P
            + QStringLiteral("Pour les élèves qui veulent poursuivre leurs études après un CAP, ")
            + QStringLiteral("ils peuvent le préparer en 2 ans, soit 4 années après la 3ème."),
        // 10
        QStringLiteral("Aucun enseignement d'exploration n'est obligatoire pour entrer en") + CRLF
            + QStringLiteral("Première Générale, quelle que soit la série.") + CR + CR
            + QStringLiteral("C'est pourquoi on parle de 'Seconde de Détermination'. L'enseignement 'Sciences "
                             "Economiques et Sociales' aide pourtant beaucoup l'élève qui vise le Bac Economique et "
                             "Social."),
        // 11
        QStringLiteral("Il n'existe pas de Bac Informatique en tant que tel. L'informatique est une matière "
                       "enseignée dans plusieurs baccalauréats :")
            + P + QStringLiteral("- surtout le Bac STMG (spécialité systèmes d'information de gestion),") + CRLF
            + QStringLiteral("- mais aussi les Bacs STI2D (informatique industrielle)."),
        // 12
        QStringLiteral("Le Conseil de classe de fin de 3ème se prononce sur le passage en") + CRLF
            + QStringLiteral("Seconde Générale et Technologique : c'est une seule et même classe.") + CR
            + QStringLiteral("La séparation entre voie générale et voie technologique ne se fait qu'en Première. En "
                             "Seconde, on peut d'ailleurs suivre des enseignements d'exploration qui préparent à un "
                             "Bac Technologique."),
        // 13
        QStringLiteral("Le Conseil de Classe de fin de 3ème ne se prononce que sur le type de Seconde (générale et "
                       "technologique, ou professionnelle).")
            + P
            + QStringLiteral("Il peut donner son avis sur les enseignements d'exploration demandés, mais c'est l'élève, "
                             "avec ses parents, qui les choisit."),
        // 14
        QStringLiteral("Aucune série de Première n'impose que soient pris des enseignements d'exploration "
                       "particuliers en Seconde.")
            + P
            + QStringLiteral("Certains sont toutefois souvent conseillés, parfois fortement, notamment pour accéder à "
                             "des Premières technologiques."),
        // 15
        QStringLiteral("Il n'y a aucune limite d'âge pour entrer en Seconde Professionnelle."),
        // 16
        QStringLiteral("Des Bacs Professionnels peuvent être préparés en alternance Ecole/Entreprise.") + P
            + QStringLiteral("La plupart des CFA (Centre de Formation d'Apprentis) préparent ces diplômes."),
        // 17
        QStringLiteral("On peut obtenir un BEP tout en préparant un Bac Professionnel en 3 ans.") + P
            + QStringLiteral("Avec des résultats satisfaisants, le BEP est obtenu comme diplôme intermédiaire, à la fin "
                             "de la deuxième des trois années de préparation du Bac Professionnel."),
        // 18
        QStringLiteral("Ce n'est pas le Professeur Principal qui décide de l'orientation de l'élève.") + P
            + QStringLiteral("C'est le Conseil de classe tout entier qui donne son avis sur le souhait de l'élève et de "
                             "sa famille ; le Professeur Principal en est le porte-parole, et c'est le chef "
                             "d'établissement qui prend la décision finale."),
        // 19
        QStringLiteral("La Seconde Générale et Technologique comprend un ensemble de matières communes à tous les "
                       "élèves.")
            + P
            + QStringLiteral("Elle comprend aussi au moins deux enseignements d'exploration, qui sont obligatoires : on "
                             "ne peut pas entrer en Seconde Générale et Technologique sans en choisir."),
        // 20
        QStringLiteral("Qu’elles aient été préparées en Lycée professionnel ou en CFA, les formations au CAP et au "
                       "Bac Professionnel mènent aux mêmes examens, qui comportent à la fois des matières "
                       "professionnelles et des matières générales (français, mathématiques, histoire...)."),
    };
}

void InitQuizz()
{
    ChargerEnonces();
    NbEnonces = NbQuestions;
    NbBonnes = 0;
    NumEnonce = 1;
}

QString ligneDeScore(int nbBonnes, int nbEnonces)
{
    return QStringLiteral("TON SCORE : ") + blankNumber(nbBonnes) + QStringLiteral(" / ") + blankNumber(nbEnonces);
}

QString verdict(int nbBonnes)
{
    static const VerdictBand Verdicts[] {
        { 8, QStringLiteral("Tes connaissances sont très insuffisantes. Tu ne peux, dans ces conditions, faire un "
                            "choix correct") },
        { 14, QStringLiteral("Tu as des connaissances mais aussi des lacunes. Tu risques de passer à côté d'éléments "
                             "importants pour ton choix.") },
        { INT_MAX, QStringLiteral("C'est bien. C'est en étant bien informé que l'on prend les bonnes décisions !") },
    };
    return verdictFor(nbBonnes, Verdicts);
}

ExerciseProgram programme()
{
    ExerciseProgram p;
    p.program = Program::Calveno;
    p.caption = QStringLiteral("Vrai ou faux ?");
    p.title = QStringLiteral("VRAI OU FAUX ?");
    p.titleColour = 0x00FFFF;
    p.titleBackColour = 0x008000;
    p.textPieces = { QStringLiteral("Cet exercice est destiné à vérifier que tes connaissances dans le domaine des "
                                    "formations et des diplômes sont satisfaisantes pour bien choisir ton orientation "
                                    "après la 3ème.") };
    p.textColour = 0x800080;
    p.textBold = true;
    p.picture = QStringLiteral("calveno/intro");
    p.titleName = QStringLiteral("Etiquette1");
    p.textName = QStringLiteral("EtiComm");
    p.firstScreen = [](Platform& platform, FrmIntro&) -> QDialog* {
        InitQuizz();
        return new FrmQuizz(platform);
    };
    return p;
}

} // namespace orvik::calveno
