// What the two questionnaires share: the bar widths, the result-screen model, the timed
// professor, and the printed report read back from a real PDF.
#include "application.h"
#include "domaines.h"
#include "fakeplatform.h"
#include "impressionfactice.h"
#include "professeur.h"
#include "rapport.h"
#include "resultat.h"
#include "timedbubble.h"
#include "units.h"
#include "widgets.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace orvik;
using namespace orvik::interests;
using namespace Qt::StringLiterals;

namespace {

/// A report with something in every part, its texts written out here.
Rapport rapportComplet()
{
    Rapport r;
    r.programme = u"Mes intérêts 2"_s;
    r.nom = u"<b>Léa</b> & Théo"_s;
    r.date = QDate(2026, 3, 9);
    const QStringList titres { u"ARTISTIQUE"_s, u"RELATIONNEL-Aide"_s, u"RELATIONNEL-Commerce"_s,
        u"RELATIONNEL-Communication"_s, u"LITTERAIRE"_s, u"PLEIN AIR-NATURE-SPORT"_s, u"SCIENTIFIQUE"_s,
        u"TECHNIQUE-Pratique"_s, u"TECHNIQUE-Conception"_s, u"ADMINISTRATION-Exécution"_s,
        u"ADMINISTRATION-Encadrement"_s, u"VOYAGE/AVENTURE"_s };
    for (int i = 0; i < NombreDomaines; ++i) {
        r.titres[i] = titres[i];
        r.scores[i] = i * 3;
        r.maxima[i] = 40;
    }
    r.dominants = QStringList { u"VOYAGE/AVENTURE"_s, u"ADMINISTRATION-Encadrement"_s, u"ADMINISTRATION-Exécution"_s };
    r.choix[4] = u"AVOCAT(1) - TRADUCTEUR(3)"_s;
    r.classement = QStringList { u"AVOCAT"_s, u"SAPEUR - POMPIER"_s, u"MEDECIN"_s, u"LIBRAIRE"_s, u"NOTAIRE"_s };
    r.preferes = r.classement.mid(0, 3);
    return r;
}

int pagesDuPdf(const QString& fichier)
{
    QProcess info;
    info.start(u"pdfinfo"_s, { fichier });
    info.waitForFinished(30000);
    for (const QString& ligne : QString::fromUtf8(info.readAllStandardOutput()).split(u'\n'))
        if (ligne.startsWith(u"Pages:"_s))
            return ligne.mid(6).trimmed().toInt();
    return -1;
}

/// The report's lines as pdftotext gives them, blanks squeezed.
QStringList lignesDuPdf(const QString& fichier)
{
    QStringList lignes;
    for (const QString& l : testing::texteDuPdf(fichier).split(u'\n'))
        if (!l.trimmed().isEmpty())
            lignes << l.simplified();
    return lignes;
}

/// A print into a PDF file of a temporary folder, through the fake dialog and platform.
struct ImpressionPdf {
    QTemporaryDir dossier;
    FakePlatform platform;
    testing::ImpressionFactice dialogue;
    ImpressionPdf() { dialogue.fichier = dossier.filePath(u"rapport.pdf"_s); }
    interests::Impression imprimer(const Rapport& r) { return imprimerRapport(platform, dialogue, nullptr, r); }
};

} // namespace

class TestInterests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void largeurs_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("largeur");
        QTest::newRow("0") << 0 << 30 << 0;
        QTest::newRow("9 of 18 (3127.5)") << 9 << 18 << 3127;
        QTest::newRow("14 of 14") << 14 << 14 << 6255;
        QTest::newRow("1 of 30") << 1 << 30 << 208;
        QTest::newRow("29 of 30") << 29 << 30 << 6046;
        QTest::newRow("35 of 40") << 35 << 40 << 5473;
        QTest::newRow("above the maximum stays in the area") << 31 << 30 << 6255;
        QTest::newRow("no maximum, no bar") << 5 << 0 << 0;
        QTest::newRow("below 0, no bar") << -2 << 30 << 0;
    }
    void largeurs()
    {
        QFETCH(int, score);
        QFETCH(int, maximum);
        QFETCH(int, largeur);
        QCOMPARE(largeurBarre(score, maximum), largeur);
    }

    void definitionsEnDeuxMorceaux()
    {
        QCOMPARE(definition(u"Un.", u"Deux.", 2), u"Un.\r\n\r\nDeux."_s);
        QCOMPARE(definition(u"Un.", u"Deux.", 1), u"Un.\r\nDeux."_s);
        QCOMPARE(definition(u"Seul.", u"", 0), u"Seul."_s);
        QVERIFY(definition(Domaines[6]).indexOf(u"\r\n"_s) < 0); // the sciences: one piece
    }

    // The model's rows: each program's captions, a click names its domain, bars at their widths.
    void modeleResultat_data()
    {
        QTest::addColumn<bool>("rurador2");
        QTest::addColumn<QString>("legende7");
        QTest::addColumn<QString>("legende9");
        QTest::addColumn<QColor>("couleur");
        QTest::newRow("Rurador2") << true << u"TECHNIQUE - Pratique"_s << u"ADMINISTRATIF - Exécution"_s
                                  << QColor(0, 0, 0xFF);
        QTest::newRow("Derurud1") << false << u"TECHNIQUE Pratique"_s << u"ADMINISTRATIF Exécution"_s
                                  << QColor(0xC0, 0, 0xC0);
    }
    void modeleResultat()
    {
        QFETCH(bool, rurador2);
        QFETCH(QString, legende7);
        QFETCH(QString, legende9);
        QFETCH(QColor, couleur);
        QWidget ecran;
        ecran.resize(px(9600), px(7500));
        const auto colonne = rurador2 ? &DomaineInteret::legendeRurador2 : &DomaineInteret::legendeDerurud1;
        ModeleResultat modele({ rurador2 ? 0xFF0000u : 0xC000C0u, legendes(colonne), u"frame/stop"_s }, &ecran);
        QCOMPARE(modele.Titre->text(), u"R E S U L T A T S"_s);
        QCOMPARE(modele.Etiquette2[7]->text(), legende7);
        QCOMPARE(modele.Etiquette2[9]->text(), legende9);
        QCOMPARE(modele.Etiquette2[11]->text(), u"VOYAGE AVENTURE"_s);
        QCOMPARE(modele.EtiConsi->text(), u"Clique sur l'intérêt pour voir sa définition "_s);
        QStringList echelle;
        for (QLabel* l : modele.EtiScore)
            echelle << l->text();
        QCOMPARE(echelle, (QStringList { u"Très faible"_s, u"Faible"_s, u"Moyen"_s, u"Fort"_s, u"Très fort"_s }));
        QCOMPARE(modele.Etiquette5[0]->palette().color(QPalette::Window), couleur);
        QCOMPARE(modele.Aire->geometry(), twipsRect(3000, 1080, 6255, 4455));
        QList<int> lignes;
        for (QFrame* l : modele.Ligne1)
            lignes << l->x();
        QCOMPARE(lignes, (QList<int> { px(3000), px(4320), px(5520), px(6720), px(7920) }));
        QCOMPARE(modele.Etiquette2[11]->geometry(), twipsRect(240, 1320 + 360 * 11, 2775, 255));

        std::array<int, NombreDomaines> largeurs {};
        largeurs[0] = 6255;
        largeurs[3] = 3127;
        modele.fixerLargeurs(largeurs);
        ecran.show();
        QCOMPARE(modele.Etiquette5[0]->geometry(), twipsRect(3000, 1320, 6255, 255));
        QCOMPARE(modele.Etiquette5[3]->width(), px(3127));
        QVERIFY(modele.Etiquette5[5]->isHidden()); // a score of 0: no bar at all
        QVERIFY(modele.Etiquette5[3]->geometry().right() <= modele.Aire->geometry().right());

        // A domain without a bar keeps its caption clickable.
        QSignalSpy clics(&modele, &ModeleResultat::legendeCliquee);
        QTest::mouseClick(modele.Etiquette2[5], Qt::LeftButton);
        QTest::mouseClick(modele.Etiquette2[11], Qt::LeftButton);
        QCOMPARE(clics.size(), 2);
        QCOMPARE(clics[0][0].toInt(), 5);
        QCOMPARE(clics[1][0].toInt(), 11);
    }

    // The professor's panel, hidden now, on a precise timer of the screen's interval: the rest of
    // his timing is the frame's timed bubble.
    void professeur()
    {
        QWidget ecran;
        PanneauProfesseur panneau(u"PicProf"_s, u"Clique sur le métier pour plus d'informations"_s, 0xFFFFFF, 0xC00000,
            240, 4560, 4440, 1680, &ecran);
        ecran.show();
        TimedBubble* minuterie = ApparitionProfesseur(&panneau, 2000, &ecran);
        QVERIFY(panneau.isHidden());
        QCOMPARE(minuterie->timer().interval(), 2000);
        QCOMPARE(minuterie->timer().timerType(), Qt::PreciseTimer);
        QVERIFY(minuterie->timer().isActive());
        minuterie->tick();
        QVERIFY(panneau.isVisible());
        QCOMPARE(panneau.Label3->text(), u"Clique sur le métier pour plus d'informations"_s);
        QVERIFY(panneau.Image1->showsPicture());
        QVERIFY(panneau.Image1->geometry().right() < panneau.Label3->geometry().left());
    }

    // A real print through Qt Print Support into a PDF file, read back with pdftotext.
    void rapportImprimeEnPdf()
    {
        ImpressionPdf impression;
        const auto& platform = impression.platform;
        const auto& dialogue = impression.dialogue;
        const Rapport r = rapportComplet();
        QCOMPARE(impression.imprimer(r), interests::Impression::Imprimee);
        QCOMPARE(dialogue.appels, 1);
        QCOMPARE(platform.log, (QStringList { u"pointer:hourglass"_s, u"pointer:default"_s }));
        QCOMPARE(pagesDuPdf(dialogue.fichier), 1);

        const QStringList lignes = lignesDuPdf(dialogue.fichier);
        const QString texte = lignes.join(u'\n');
        QVERIFY2(lignes.value(0).startsWith(u"Orvik2 Collège"_s), qPrintable(texte));
        QVERIFY2(lignes.value(0).endsWith(u"le 9 mars 2026"_s), qPrintable(texte));
        QVERIFY(texte.contains(u"Mes intérêts 2 : mes résultats"_s));
        // The name is printed as it was typed: no markup is read in it.
        QVERIFY(texte.contains(u"Nom et prénom : <b>Léa</b> & Théo"_s));
        // Each domain with its score, in order.
        int depuis = 0;
        for (int i = 0; i < NombreDomaines; ++i) {
            const int ligne = int(lignes.indexOf(u"%1 %2 / 40"_s.arg(r.titres[i]).arg(r.scores[i]), depuis));
            QVERIFY2(ligne >= 0, qPrintable(r.titres[i]));
            depuis = ligne + 1;
        }
        for (const QString& attendu : { u"1. VOYAGE/AVENTURE 1. AVOCAT"_s, u"2. ADMINISTRATION-Encadrement 2. SAPEUR - POMPIER"_s,
                 u"Mon classement des métiers"_s, u"5. NOTAIRE"_s, u"LITTERAIRE AVOCAT(1) - TRADUCTEUR(3)"_s,
                 u"ARTISTIQUE aucun"_s })
            QVERIFY2(lignes.contains(attendu), qPrintable(attendu + u"\n\n"_s + texte));
    }

    // The longest run there can be: thirty picks, all kept, on one page.
    void rapportLePlusLongSurUnePage()
    {
        ImpressionPdf impression;
        const auto& dialogue = impression.dialogue;
        Rapport r = rapportComplet();
        r.nom = u"Marie-Charlotte de La Tour-Dupont"_s;
        QStringList tous;
        for (int i = 0; i < NombreDomaines; ++i) {
            QStringList choix;
            for (int k = 0; k < (i < 6 ? 4 : 1); ++k) {
                choix << u"PROFESSEUR D'EDUCATION PHYSIQUE ET SPORTIVE %1-%2(%3)"_s.arg(i).arg(k).arg(k % 3 + 1);
                tous << choix.last();
            }
            r.choix[i] = choix.join(u" - "_s);
        }
        QCOMPARE(impression.imprimer(r), interests::Impression::Imprimee);
        QCOMPARE(pagesDuPdf(dialogue.fichier), 1);
        const QString texte = lignesDuPdf(dialogue.fichier).join(u' ');
        for (const QString& choix : tous)
            QVERIFY2(texte.contains(choix), qPrintable(choix));
        QVERIFY(texte.contains(u"5. NOTAIRE"_s));
    }

    // Texts longer than their column are wrapped, never cut: the pupil's name at its longest, a
    // preferred job over three lines beside the dominant interests, the same job in the ranking.
    void textesLongsEntiers()
    {
        ImpressionPdf impression;
        Rapport r = rapportComplet();
        r.nom = u"Marie-Charlotte Anne-Sophie de La Tour-Dupont d'Aubigny-Vallée"_s.left(60);
        const QString longue = u"TECHNICIEN(ne) SUPERIEUR(e) EN MAINTENANCE DES SYSTEMES DE PRODUCTION ET DES "
                               u"INSTALLATIONS FRIGORIFIQUES INDUSTRIELLES"_s;
        r.preferes = { longue, u"AVOCAT"_s, u"PROFESSEUR D'EDUCATION PHYSIQUE ET SPORTIVE"_s };
        r.classement = r.preferes + QStringList { u"NOTAIRE"_s, u"MEDECIN"_s };
        QCOMPARE(impression.imprimer(r), interests::Impression::Imprimee);
        QCOMPARE(pagesDuPdf(impression.dialogue.fichier), 1);
        const QString dessin = testing::texteDuPdf(impression.dialogue.fichier, true);
        QVERIFY2(!dessin.contains(QChar(0x2026)), qPrintable(dessin));
        // In the order it was drawn, each text's lines follow one another; a line may end after a
        // hyphen, so the blanks are left out of the comparison.
        const auto sansBlancs = [](QString t) { return t.remove(QRegularExpression(u"\\s"_s)); };
        const QString texte = sansBlancs(dessin);
        QVERIFY(texte.contains(sansBlancs(u"Nom et prénom : "_s + r.nom)));
        for (int k = 0; k < 3; ++k)
            QVERIFY2(texte.count(sansBlancs(u"%1. %2"_s.arg(k + 1).arg(r.preferes[k]))) == 2, qPrintable(r.preferes[k]));
        // The dominant interests keep their places beside the long job, the ranking comes below both.
        const QStringList lignes = lignesDuPdf(impression.dialogue.fichier);
        const int dominant = int(lignes.indexOf(QRegularExpression(u"^2\\. ADMINISTRATION-Encadrement.*"_s)));
        const int classement = int(lignes.indexOf(u"Mon classement des métiers"_s));
        QVERIFY(dominant > 0 && classement > dominant + 2);
    }

    // Parts without content are left out: Derurud1's report has neither picks nor ranking.
    void rapportSansParties()
    {
        ImpressionPdf impression;
        Rapport r = rapportComplet();
        r.programme = u"Mes intérêts 1"_s;
        r.nom.clear();
        r.choix = {};
        r.classement.clear();
        r.preferes.clear();
        QCOMPARE(impression.imprimer(r), interests::Impression::Imprimee);
        const QString texte = lignesDuPdf(impression.dialogue.fichier).join(u'\n');
        QVERIFY(texte.contains(u"Mes intérêts 1 : mes résultats"_s));
        QVERIFY(texte.contains(u"Mes 3 intérêts dominants"_s));
        for (const QString& absent : { u"Nom et prénom"_s, u"Mon classement"_s, u"préférés"_s, u"choisis"_s })
            QVERIFY2(!texte.contains(absent), qPrintable(absent));
    }

    void impressionAnnulee()
    {
        ImpressionPdf impression;
        impression.dialogue.annuler = true;
        QCOMPARE(impression.imprimer(rapportComplet()), interests::Impression::Annulee);
        QVERIFY(!QFile::exists(impression.dialogue.fichier));
        QVERIFY(impression.platform.log.isEmpty()); // nothing printed, nothing said
    }

    void impressionEchouee()
    {
        ImpressionPdf impression;
        auto& platform = impression.platform;
        impression.dialogue.fichier = impression.dossier.filePath(u"pas/de/dossier/rapport.pdf"_s);
        QCOMPARE(impression.imprimer(rapportComplet()), interests::Impression::Echouee);
        const QStringList erreurs = platform.logged(u"error:"_s);
        QCOMPARE(erreurs.size(), 1);
        QVERIFY(erreurs[0].startsWith(u"error:482:"_s));
        QCOMPARE(platform.pointer(), Pointer::Default);
        QVERIFY(platform.logged(u"end"_s).isEmpty()); // the program goes on
    }
};

QTEST_MAIN(TestInterests)
#include "test_interests.moc"
