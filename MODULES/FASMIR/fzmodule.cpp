#include "fzmodule.h"

#include "fzform.h"

namespace orvik::fasmir {

namespace FZMODULE {

void ChargerAnnees()
{
    static constexpr const char16_t* Liste[NbAnnees] = {
        u"Seconde Générale et Technologique",
        u"Seconde Professionnelle",
        u"1ère année de CAP",
        u"Première Générale",
        u"Première Technologique",
        u"2ème année de CAP",
        u"Première Professionnelle",
        u"Terminale Générale",
        u"Terminale Technologique",
        u"Terminale Professionnelle",
        u"1ère année de Technicien Supérieur",
        u"1ère année de Licence (L1)",
        u"1ère année de Classe Prépa",
        u"1ère année d'Ecole Spécialisée",
        u"2ème année de Technicien Supérieur",
        u"2ème année de Licence (L2)",
        u"2ème année de Classe Prépa",
        u"2ème année d'Ecole Spécialisée",
        u"1ère année d'Ecole d'Ingénieurs",
        u"3ème année de Licence (L3)",
        u"2ème année d'Ecole d'Ingénieurs",
        u"3ème année d'Ecole d'Ingénieurs",
        u"3ème année d'Ecole Spécialisée",
        u"4ème année d'Ecole Spécialisée",
    };
    for (int i = 0; i < NbAnnees; ++i)
        Annees[i] = QString::fromUtf16(Liste[i]);
}

void ChargerPersonnages()
{
    struct Perso {
        const char16_t* metier;
        const char16_t* texte;
        const char16_t* parcours;
        short etapes;
    };
    static constexpr Perso Persos[NbPersos] = {
        { u"Je veux être INFIRMIERE",
            u"Je souhaite, après un bac ST2S, faire mes études en Institut de formation en soins infirmiers (IFSI)",
            u"1  5  9  14 18 23", 6 },
        { u"Je veux être TECHNICIEN EN ELECTRONIQUE",
            u"Je souhaite faire mes études en Lycée Professionnel après la 3ème, pour préparer un bac "
            u"professionnel "
            u"dans le domaine de l'électronique.",
            u"2  7  10", 3 },
        { u"Je veux être ASSISTANTE DE DIRECTION",
            u"Je souhaite faire un bac STG dans le domaine du secrétariat, puis un BTS.", u"1  5  9  11 15", 5 },
        { u"Je veux être VENDEUR SPECIALISE",
            u"Je souhaite avoir un bac professionnel en Commerce, mais en préparant d'abord un CAP.", u"3  6  7  10",
            4 },
        { u"Je veux être INGENIEUR EN TELECOMMUNICATIONS",
            u"Après un Bac Scientifique, je souhaite intégrer une classe préparatoire scientifique, puis une école "
            u"d'ingénieurs.",
            u"1  4  8  13 17 19 21 22", 8 },
    };
    for (int i = 0; i < NbPersos; ++i) {
        PersoMetier[i] = QString::fromUtf16(Persos[i].metier);
        PersoTexte[i] = QString::fromUtf16(Persos[i].texte);
        PersoParcours[i] = QString::fromUtf16(Persos[i].parcours);
        PersoEtapes[i] = Persos[i].etapes;
    }
}

} // namespace FZMODULE

ExerciseProgram programme()
{
    ExerciseProgram p;
    p.program = Program::Fasmir;
    p.caption = QStringLiteral("Quelle voie suivie ?");
    p.title = QStringLiteral("QUELLE EST LA VOIE A SUIVRE ?");
    p.textPieces = {
        QStringLiteral("Choisir un métier, c'est aussi choisir une voie de formation."),
        QString(),
        QStringLiteral("Pour quelques métiers, saurais-tu constituer le parcours de formation à suivre ?"),
    };
    p.lineBreak = CR;
    p.firstScreen = [](Platform& platform, FrmIntro&) -> QDialog* { return new Fzform(platform); };
    return p;
}

} // namespace orvik::fasmir
