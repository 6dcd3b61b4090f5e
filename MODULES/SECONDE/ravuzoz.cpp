#include "ravuzoz.h"

#include "database.h"
#include "frmsde.h"
#include "texts.h"

#include <QLocale>
#include <cmath>

namespace orvik::ravuzoz {

namespace {

/// A decimal text ("1.5", "1,5", " 25 ") in ten-thousandths; nothing for anything else.
std::optional<qint64> dixMilliemesDuTexte(QStringView texte)
{
    texte = texte.trimmed();
    bool negatif = false;
    if (!texte.isEmpty() && (texte.front() == u'-' || texte.front() == u'+')) {
        negatif = texte.front() == u'-';
        texte = texte.mid(1);
    }
    qint64 entier = 0, fraction = 0;
    int chiffresFraction = 0, chiffres = 0;
    bool apresSeparateur = false, arrondiHaut = false;
    for (const QChar c : texte) {
        if ((c == u'.' || c == u',') && !apresSeparateur) {
            apresSeparateur = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int chiffre = c.unicode() - u'0';
        ++chiffres;
        if (!apresSeparateur) {
            if (entier > 100000000000LL)
                return std::nullopt;
            entier = entier * 10 + chiffre;
        } else if (chiffresFraction < 4) {
            fraction = fraction * 10 + chiffre;
            ++chiffresFraction;
        } else if (chiffresFraction == 4) {
            arrondiHaut = chiffre >= 5; // the fifth place rounds the fourth
            ++chiffresFraction;
        }
    }
    if (chiffres == 0)
        return std::nullopt;
    for (int i = std::min(chiffresFraction, 4); i < 4; ++i)
        fraction *= 10;
    const qint64 n = entier * 10000 + fraction + (arrondiHaut ? 1 : 0);
    return negatif ? -n : n;
}

QString texteOuBlanc(const db::Recordset& rs, const QString& champ)
{
    return rs.isNull(champ) ? QStringLiteral(" ") : rs.text(champ);
}

LigneOption lireLigne(const db::Recordset& rs)
{
    return { texteOuBlanc(rs, QStringLiteral("Intitulé")), texteOuBlanc(rs, QStringLiteral("Intitulé_court")),
        Heures::depuis(rs.value(QStringLiteral("Horaires"))), texteOuBlanc(rs, QStringLiteral("Abrégé")),
        texteOuBlanc(rs, QStringLiteral("Commentaires")), texteOuBlanc(rs, QStringLiteral("Profil")),
        texteOuBlanc(rs, QStringLiteral("Profil2")) };
}

template <typename Garder>
QList<LigneOption> charger(db::Recordset& rs, int maximum, Garder garder)
{
    QList<LigneOption> lignes;
    for (rs.moveFirst(); !rs.eof() && lignes.size() < maximum; rs.moveNext())
        if (garder())
            lignes << lireLigne(rs);
    return lignes;
}

} // namespace

Heures Heures::depuis(const QVariant& valeur)
{
    if (valeur.isNull())
        return {};
    switch (valeur.metaType().id()) {
    case QMetaType::QString:
        return dixMilliemes(dixMilliemesDuTexte(valeur.toString()).value_or(0));
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return entieres(valeur.toLongLong());
    case QMetaType::Bool:
        return {};
    default: {
        // A currency value comes as the nearest double to its ten-thousandths: rounding at the
        // fourth place gives them back exactly; the sums are then made on whole numbers.
        const double d = valeur.toDouble();
        if (!std::isfinite(d) || std::abs(d) > 1e12)
            return {};
        return dixMilliemes(std::llround(d * 10000.0));
    }
    }
}

QString separateurDecimal()
{
    return QLocale::system().decimalPoint();
}

QString FormaterHeures(Heures heures, const QString& separateur)
{
    qint64 n = heures.dixMilliemes();
    const bool negatif = n < 0;
    if (negatif)
        n = -n;
    const qint64 entier = n / 10000;
    const qint64 fraction = n % 10000;
    const QString avant = (negatif ? QStringLiteral("-") : QString()) + QString::number(entier);
    if (fraction == 0)
        return avant + u'h';
    if (fraction == 5000)
        return avant + QStringLiteral("h30");
    QString chiffres = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
    while (chiffres.endsWith(u'0'))
        chiffres.chop(1);
    return avant + separateur + chiffres + u'h';
}

QList<LigneOption> ChargerExploration1(db::Recordset& rs)
{
    return charger(rs, MaxExploration, [&] { return rs.boolean(QStringLiteral("Obligatoire1")); });
}

QList<LigneOption> ChargerExploration2(db::Recordset& rs)
{
    return charger(rs, MaxExploration, [&] { return rs.boolean(QStringLiteral("Obligatoire2")); });
}

QList<LigneOption> ChargerFacultatives(db::Recordset& rs, bool agricole)
{
    const QString Agricole = QStringLiteral("Agricole");
    return charger(rs, MaxFacultatives, [&] {
        if (!rs.boolean(QStringLiteral("Facultative")))
            return false;
        // Without the agricultural teaching, only the teachings marked not agricultural.
        return agricole || (!rs.isNull(Agricole) && !rs.boolean(Agricole));
    });
}

bool exclu(const LigneOption& ligne, const QString& exclusion)
{
    return exclusion.contains(ligne.Abrege, Qt::CaseSensitive);
}

QList<int> rangsOfferts(const QList<LigneOption>& lignes, int nombre, const QString& exclusion)
{
    QList<int> rangs;
    const int n = std::min(nombre, int(lignes.size()));
    for (int i = 0; i < n; ++i)
        if (!exclu(lignes[i], exclusion))
            rangs << i;
    return rangs;
}

QString ComposerProfilBac(const QStringList& profils)
{
    QStringList series;
    for (const QString& profil : profils) {
        const QString serie = profil.trimmed();
        if (!serie.isEmpty() && !series.contains(serie))
            series << serie;
    }
    QStringList parties;
    for (const QString& serie : series)
        parties << QStringLiteral("au Bac ") + serie;
    return parties.join(QStringLiteral(", "));
}

QString phraseProfil(const QStringList& profils)
{
    return QStringLiteral("Bien adapté à la découverte des domaines d’études qui font suite ")
        + ComposerProfilBac(profils);
}

QString texteAccompagnement()
{
    return joinPieces({ QStringLiteral("Durant 2 heures par semaine, tu pourras bénéficier d'une aide adaptée à tes "
                                       "besoins : un soutien dans certaines matières, une aide pour tes choix "
                                       "d'orientation, un approfondissement du programme et des conseils pour "
                                       "travailler avec méthode."),
                          QStringLiteral("Ce sera un moment privilégié pour t'aider à t'adapter au lycée et y "
                                         "réussir.") },
        CRLF);
}

QString textePlus()
{
    return joinPieces({ QStringLiteral("- Tutorat : si tu es volontaire, tu pourras bénéficier d'un tuteur, un "
                                       "adulte du lycée qui suit ta scolarité et te conseille là où tu as besoin "
                                       "d'aide."),
                          QStringLiteral("- Heures de vie de classe (10 heures dans l'année) : pour t'exprimer sur la "
                                         "vie de la classe, du lycée..."),
                          QStringLiteral("- Atelier d'expression artistique (72 heures dans l'année) : si tu le "
                                         "souhaites, pour développer ta culture et tes talents artistiques avec ce "
                                         "que propose ton lycée."),
                          QStringLiteral("- Pratiques sociales et culturelles (72 heures / année) : dans les lycées "
                                         "agricoles.") },
        CRLF);
}

QString texteProfesseur()
{
    return joinPieces({ QStringLiteral("Comme tu as pu le constater, beaucoup de couplages d'enseignements "
                                       "d'exploration sont possibles."),
                          QStringLiteral("Mais ATTENTION, tous ces enseignements ne sont pas dispensés dans chaque "
                                         "lycée et toutes les associations ne sont pas toujours possibles."),
                          QStringLiteral("Retiens surtout une chose : c'est en fin de Seconde que l'on choisit son "
                                         "bac, et les enseignements d'exploration t'y aident en te donnant des "
                                         "repères sur les études qui suivent chaque série.") },
        CRLF + CRLF);
}

ExerciseProgram programme()
{
    ExerciseProgram p;
    p.program = Program::Ravuzoz;
    p.caption = Titre;
    p.title = QStringLiteral("LA SECONDE GENERALE ET TECHNOLOGIQUE");
    p.textPieces = { QStringLiteral("L'exercice que je te propose a pour but de te faire comprendre l'organisation "
                                    "de la classe de Seconde Générale et Technologique."),
        QString(),
        QStringLiteral("Il va te permettre de découvrir les enseignements d'exploration, de faire des choix en "
                       "fonction de la 'coloration' que tu souhaites donner à ta première année au lycée.") };
    p.titleColour = 0x800000;
    p.textColour = 0x404000;
    p.textBold = true;
    p.firstScreen = [](Platform& platform, FrmIntro&) -> QDialog* { return new Frmsde(platform); };
    return p;
}

} // namespace orvik::ravuzoz
