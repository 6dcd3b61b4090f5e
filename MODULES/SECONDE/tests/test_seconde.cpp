// Ravuzoz on small Jet 4 files: hours in fixed point and as the screen writes them, the lists
// read from Options2de with their exclusions, the totals, the bac-series sentence, and the way
// between the introduction and the composer.
#include "application.h"
#include "cuttexts.h"
#include "database.h"
#include "fakeplatform.h"
#include "frmintro.h"
#include "frmpr.h"
#include "frmsde.h"
#include "jobfixture.h"
#include "ravuzoz.h"
#include "widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace orvik;
using namespace orvik::ravuzoz;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(orvik::ravuzoz::Heures)

namespace {

/// The separator the test's locale writes hours with (set by the test's environment).
QString separateur()
{
    return qEnvironmentVariable("ORVIK_SEPARATEUR", u"."_s);
}

struct Enseignement {
    int classement;
    bool obligatoire1, obligatoire2, facultative, agricole;
    QString court;
    QVariant heures; // a double, or Null
    QString abrege;
    QString profil = {};
    QString profil2 = {};
};

jet::Table tableOptions(const QList<Enseignement>& enseignements)
{
    using T = jet::ColumnType;
    QList<QList<QVariant>> rows;
    for (const Enseignement& e : enseignements)
        rows << QList<QVariant> { e.classement, e.obligatoire1, e.obligatoire2, e.facultative, e.agricole,
            u"Intitulé de "_s + e.court, e.court, e.heures, e.abrege, u"Description de "_s + e.court,
            e.profil.isNull() ? QVariant() : QVariant(e.profil), e.profil2.isNull() ? QVariant() : QVariant(e.profil2) };
    return { u"Options2de"_s,
        { { u"Classement"_s, T::Long }, { u"Obligatoire1"_s, T::Boolean }, { u"Obligatoire2"_s, T::Boolean },
            { u"Facultative"_s, T::Boolean }, { u"Agricole"_s, T::Boolean }, { u"Intitulé"_s, T::Text, 255 },
            { u"Intitulé_court"_s, T::Text, 100 }, { u"Horaires"_s, T::Currency }, { u"Abrégé"_s, T::Text, 20 },
            { u"Commentaires"_s, T::Memo }, { u"Profil"_s, T::Text, 50 }, { u"Profil2"_s, T::Text, 50 } },
        rows };
}

/// The teachings of the tests, stored out of their Classement order: two ordinary and three unique
/// first teachings (and a sixth never offered), second teachings with a quarter hour, a tenth, a
/// Null hour, the agricultural one, abbreviations contained in others, and optional teachings
/// with three agricultural ones.
QList<Enseignement> enseignements()
{
    return {
        { 22, true, false, false, false, u"Arts du cirque"_s, 6.0, u"CIRQUE"_s, u"L"_s, u"TMD"_s },
        { 1, true, true, false, false, u"Sciences économiques et sociales"_s, 1.5, u"SES"_s, u"ES"_s, u"STMG"_s },
        { 2, true, true, false, false, u"Principes de l'économie"_s, 1.5, u"PFEG"_s, u"STMG"_s, u"ES"_s },
        { 20, true, false, false, false, u"Éducation physique"_s, 5.0, u"EPS5"_s, u"S"_s, u"L"_s },
        { 21, true, false, false, false, u"Création design"_s, 6.0, u"CCD"_s, u"STD2A"_s, u"L"_s },
        { 23, true, false, false, false, u"Sixième première"_s, 1.5, u"SIX"_s, u"S"_s, u"S"_s },
        { 3, false, true, false, false, u"Méthodes scientifiques"_s, 1.5, u"MPS"_s, u"S"_s, u"STL"_s },
        { 4, false, true, false, false, u"Sciences de l'ingénieur"_s, 1.5, u"SI"_s, u"S"_s, u"STI2D"_s },
        { 5, false, true, false, false, u"Un quart d'heure de plus"_s, 1.25, u"QUART"_s, u"ST2S"_s, u"S"_s },
        { 6, false, true, false, false, u"Un dixième"_s, 0.1, u"DIXIEME"_s, u"S"_s, QString() },
        { 7, false, true, false, false, u"Sans horaire"_s, QVariant(), u"NULLH"_s, QString(), QString() },
        { 8, false, true, false, false, u"Écologie, agronomie, territoire et développement durable"_s, 3.0,
            u"EATDD"_s, u"STAV"_s, u"S"_s },
        { 9, false, true, true, false, u"Latin"_s, 3.0, u"LATIN"_s, u"L"_s, u"S"_s },
        { 10, false, true, false, false, u"Arts plastiques"_s, 3.0, u"ARTS"_s, u"L"_s, u"STD2A"_s },
        { 11, false, false, true, false, u"Langue vivante 3"_s, 3.0, u"LV3"_s },
        { 12, false, false, true, false, u"Art"_s, 3.0, u"ART"_s },
        { 13, false, false, true, false, u"Grec"_s, 3.0, u"GREC"_s },
        { 14, false, false, true, false, u"Chinois"_s, 3.0, u"CHINOIS"_s },
        { 15, false, false, true, true, u"Hippologie"_s, 3.0, u"HIPPO"_s },
        { 16, false, false, true, true, u"Pratiques professionnelles"_s, 3.0, u"PRAPRO"_s },
        { 17, false, false, true, true, u"Pratiques sportives"_s, 3.0, u"PPS"_s },
    };
}

/// The texts of the shown labels, in display order.
QStringList montrees(std::span<ClickLabel* const> etiquettes)
{
    QStringList out;
    for (const ClickLabel* e : etiquettes)
        if (!e->isHidden())
            out << e->text();
    return out;
}

/// The display position of a shown teaching; -1 when it is not offered.
int position(std::span<ClickLabel* const> etiquettes, const QString& court)
{
    for (int p = 0; p < int(etiquettes.size()); ++p)
        if (!etiquettes[p]->isHidden() && etiquettes[p]->text() == court)
            return p;
    return -1;
}

/// A composer on a small database, and the steps a pupil takes on it.
struct Composeur {
    testing::BaseTemporaire base;
    FakePlatform platform;
    Frmsde f { platform };

    explicit Composeur(const QList<Enseignement>& table = enseignements())
        : base({ tableOptions(table) })
    {
    }
    /// The teaching at position p of the first list.
    bool premier(int p)
    {
        f.EtiOption_Click(0);
        if (f.EtiChxOpt1[p]->isHidden())
            return false;
        f.EtiChxOpt1_Click(p);
        return true;
    }
    /// The teaching of that short title in the second list.
    bool second(const QString& court)
    {
        f.EtiOption_Click(1);
        const int p = position(f.EtiChxOpt2, court);
        if (p < 0)
            return false;
        f.EtiChxOpt2_Click(p);
        return true;
    }
    /// The optional teaching of that short title, or none ("Je ne prends pas...") for an empty title.
    bool facultatif(const QString& court)
    {
        f.EtiOptComp_Click();
        if (court.isEmpty()) {
            f.Commande1->click();
            return true;
        }
        const int p = position(f.EtiOptC, court);
        if (p < 0)
            return false;
        f.EtiOptC_Click(p);
        return true;
    }
};

/// Every teaching of the composer's lists walked into its slot: each list as it opens (its rows,
/// when `lignes`), then the composer once the teaching is chosen. Says which texts the pupil could
/// not read whole, each after the moment it was seen.
QStringList parcourir(Frmsde& f, bool lignes)
{
    QStringList fautes;
    const auto noter = [&](const QString& quand) {
        for (const QString& faute : cutTexts(&f) + hiddenTexts(&f))
            fautes << quand + u": "_s + faute;
    };
    const auto liste = [&](const QString& nom) {
        if (lignes)
            noter(nom);
    };
    f.show();
    for (int p = 0; p < int(f.EtiChxOpt1.size()); ++p) {
        f.EtiOption_Click(0);
        liste(u"first list"_s);
        if (f.EtiChxOpt1[p]->isHidden())
            continue;
        const QString titre = f.EtiChxOpt1[p]->text();
        f.EtiChxOpt1_Click(p);
        noter(titre);
    }
    f.EtiOption_Click(0);
    f.EtiChxOpt1_Click(0);
    int agricole = -1;
    for (int p = 0; p < int(f.EtiChxOpt2.size()); ++p) {
        f.EtiOption_Click(1);
        liste(u"second list"_s);
        if (f.EtiChxOpt2[p]->isHidden())
            continue;
        const QString titre = f.EtiChxOpt2[p]->text();
        if (f.LignesAffichees[p].Abrege == AbregeAgricole)
            agricole = p;
        f.EtiChxOpt2_Click(p);
        noter(titre);
    }
    // The optional list at its longest: the agricultural teaching in the second slot.
    f.EtiOption_Click(1);
    f.EtiChxOpt2_Click(agricole);
    for (int p = 0; p < int(f.EtiOptC.size()); ++p) {
        f.EtiOptComp_Click();
        liste(u"optional list"_s);
        if (f.EtiOptC[p]->isHidden())
            continue;
        const QString titre = f.EtiOptC[p]->text();
        f.EtiOptC_Click(p);
        noter(titre);
    }
    return fautes;
}

QString heures(const QString& ecrites)
{
    QString h = ecrites;
    return h.replace(u'#', separateur());
}

} // namespace

class TestSeconde : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }
    void cleanup() { QCOMPARE(db::Connection::openCount(), 0); }

    void formaterHeures_data();
    void formaterHeures();
    void separateurDuSysteme();
    void heuresDepuisLeChamp_data();
    void heuresDepuisLeChamp();
    void sommesExactes();
    void chargements();
    void etatInitial();
    void totaux_data();
    void totaux();
    void exclusions();
    void premiereListeSansLaSecondeCase();
    void premiereListeSansTrou();
    void facultatifRepris();
    void agricoles();
    void unique();
    void caseVideeNonReglee();
    void moinsDeLignes();
    void phraseDuBac_data();
    void phraseDuBac();
    void phraseSurLEcran();
    void taillesDeLaSecondeCase();
    void intitulesEntiersDeLExemple();
    void intitulesEntiersPlusLongs();
    void informations();
    void introductionEtComposer();
    void tablesAbsentes();
    void baseExemple();
};

void TestSeconde::formaterHeures_data()
{
    QTest::addColumn<qint64>("dixMilliemes");
    QTest::addColumn<QString>("separateur");
    QTest::addColumn<QString>("ecrit");
    QTest::newRow("4") << qint64(40000) << u","_s << u"4h"_s;
    QTest::newRow("1.5") << qint64(15000) << u","_s << u"1h30"_s;
    QTest::newRow("0.5") << qint64(5000) << u","_s << u"0h30"_s;
    QTest::newRow("25.5") << qint64(255000) << u"."_s << u"25h30"_s;
    QTest::newRow("quarter, comma") << qint64(2500) << u","_s << u"0,25h"_s;
    QTest::newRow("quarter, dot") << qint64(2500) << u"."_s << u"0.25h"_s;
    QTest::newRow("1.25") << qint64(12500) << u","_s << u"1,25h"_s;
    QTest::newRow("2.05 is not a half") << qint64(20500) << u","_s << u"2,05h"_s;
    QTest::newRow("four places") << qint64(10001) << u","_s << u"1,0001h"_s;
    QTest::newRow("0") << qint64(0) << u","_s << u"0h"_s;
    QTest::newRow("31.5") << qint64(315000) << u","_s << u"31h30"_s;
}

void TestSeconde::formaterHeures()
{
    QFETCH(qint64, dixMilliemes);
    QFETCH(QString, separateur);
    QFETCH(QString, ecrit);
    QCOMPARE(FormaterHeures(Heures::dixMilliemes(dixMilliemes), separateur), ecrit);
}

void TestSeconde::separateurDuSysteme()
{
    // Without a separator given, the system's: a comma under a French locale.
    QCOMPARE(FormaterHeures(Heures::dixMilliemes(12500)), u"1"_s + separateur() + u"25h"_s);
    QCOMPARE(FormaterHeures(Heures::dixMilliemes(15000)), u"1h30"_s);
}

void TestSeconde::heuresDepuisLeChamp_data()
{
    QTest::addColumn<QVariant>("valeur");
    QTest::addColumn<qint64>("dixMilliemes");
    QTest::newRow("currency 1.5") << QVariant(1.5) << qint64(15000);
    QTest::newRow("currency 0.1") << QVariant(0.1) << qint64(1000);
    QTest::newRow("currency 25.5") << QVariant(25.5) << qint64(255000);
    QTest::newRow("currency 1.2345") << QVariant(1.2345) << qint64(12345);
    // Doubles just under their ten-thousandths: 0.57 is 0.56999999..., 1.005 is 1.00499999...
    QTest::newRow("currency 0.57") << QVariant(0.57) << qint64(5700);
    QTest::newRow("currency 1.005") << QVariant(1.005) << qint64(10050);
    QTest::newRow("whole number") << QVariant(3) << qint64(30000);
    QTest::newRow("text with a comma") << QVariant(u"1,5"_s) << qint64(15000);
    QTest::newRow("text with a dot") << QVariant(u" 2.25 "_s) << qint64(22500);
    QTest::newRow("text, five places") << QVariant(u"0.00005"_s) << qint64(1);
    QTest::newRow("not a number") << QVariant(u"beaucoup"_s) << qint64(0);
    QTest::newRow("Null") << QVariant() << qint64(0);
}

void TestSeconde::heuresDepuisLeChamp()
{
    QFETCH(QVariant, valeur);
    QFETCH(qint64, dixMilliemes);
    QCOMPARE(Heures::depuis(valeur).dixMilliemes(), dixMilliemes);
}

void TestSeconde::sommesExactes()
{
    // Hours that binary floating point cannot hold exactly are counted to the ten-thousandth:
    // ten tenths make one hour, and 0.57 shows as written.
    Heures somme;
    for (int i = 0; i < 10; ++i)
        somme = somme + Heures::depuis(0.1);
    QCOMPARE(somme, Heures::entieres(1));
    QCOMPARE(FormaterHeures(HeuresCommunes + somme, u","_s), u"26h30"_s);
    QCOMPARE(FormaterHeures(Heures::depuis(0.1) + Heures::depuis(0.2), u","_s), u"0,3h"_s);
    QCOMPARE(FormaterHeures(Heures::depuis(0.57), u","_s), u"0,57h"_s);
    QCOMPARE(FormaterHeures(Heures::depuis(0.57) + Heures::depuis(1.005), u","_s), u"1,575h"_s);
}

void TestSeconde::chargements()
{
    testing::BaseTemporaire base({ tableOptions(enseignements()) });
    db::Connection connexion;
    auto rs = db::Recordset::ordered(connexion, u"Options2de"_s, u"Classement"_s);
    auto abreges = [](const QList<LigneOption>& lignes) {
        QStringList out;
        for (const LigneOption& l : lignes)
            out << l.Abrege;
        return out;
    };
    QCOMPARE(abreges(ChargerExploration1(*rs)),
        (QStringList { u"SES"_s, u"PFEG"_s, u"EPS5"_s, u"CCD"_s, u"CIRQUE"_s, u"SIX"_s }));
    QCOMPARE(abreges(ChargerExploration2(*rs)),
        (QStringList { u"SES"_s, u"PFEG"_s, u"MPS"_s, u"SI"_s, u"QUART"_s, u"DIXIEME"_s, u"NULLH"_s, u"EATDD"_s,
            u"LATIN"_s, u"ARTS"_s }));
    QCOMPARE(abreges(ChargerFacultatives(*rs, false)),
        (QStringList { u"LATIN"_s, u"LV3"_s, u"ART"_s, u"GREC"_s, u"CHINOIS"_s }));
    QCOMPARE(abreges(ChargerFacultatives(*rs, true)),
        (QStringList { u"LATIN"_s, u"LV3"_s, u"ART"_s, u"GREC"_s, u"CHINOIS"_s, u"HIPPO"_s, u"PRAPRO"_s, u"PPS"_s }));

    const QList<LigneOption> deux = ChargerExploration2(*rs);
    const LigneOption& quart = deux[4];
    QCOMPARE(quart.Intitule, u"Intitulé de Un quart d'heure de plus"_s);
    QCOMPARE(quart.Horaires, Heures::dixMilliemes(12500));
    QCOMPARE(quart.Commentaires, u"Description de Un quart d'heure de plus"_s);
    const LigneOption& sans = deux[6];
    QCOMPARE(sans.Horaires, Heures());
    QCOMPARE(sans.Profil, u" "_s);
    QCOMPARE(sans.Profil2, u" "_s);

    // A list keeps at most 18 rows.
    QList<Enseignement> beaucoup;
    for (int i = 0; i < 25; ++i)
        beaucoup.append({ i, false, true, true, false, u"E%1"_s.arg(i), 1.5, u"E%1"_s.arg(i) });
    testing::BaseTemporaire grande({ tableOptions(beaucoup) });
    db::Connection c2;
    auto rs2 = db::Recordset::ordered(c2, u"Options2de"_s, u"Classement"_s);
    QCOMPARE(ChargerExploration2(*rs2).size(), MaxExploration);
    QCOMPARE(ChargerFacultatives(*rs2, false).size(), MaxFacultatives);
}

void TestSeconde::etatInitial()
{
    Composeur c;
    Frmsde& f = c.f;
    QCOMPARE(db::Connection::openCount(), 1);
    QCOMPARE(f.windowTitle(), u"La Seconde GT"_s);
    for (QWidget* w : std::initializer_list<QWidget*> { f.CadInfo, f.CadOptObl1, f.CadOptObl2, f.CadChxOptC,
             f.CadOptComp, f.EtiTotHT, f.CmdProf, f.CadBac, f.cmdPlus })
        QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    QVERIFY(!f.CadOption->isHidden());
    QVERIFY(!f.CadConsi->isHidden());
    for (int s = 0; s < 2; ++s) {
        QCOMPARE(f.EtiOption[s]->text(), u"?"_s);
        QCOMPARE(f.EtiOption[s]->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(f.EtiOptHeure[s]->text(), QString());
        QVERIFY(!f.CaseExploration[s].regle);
    }
    QVERIFY(!f.ChoixFacultatif.regle);

    // The instruction goes at the first click on a slot and does not come back.
    f.EtiOption_Click(1);
    QVERIFY(f.CadConsi->isHidden());
    QVERIFY(!f.CadOptObl2->isHidden());
    f.EtiChxOpt2_Click(0);
    QVERIFY(f.CadConsi->isHidden());
    QCOMPARE(f.EtiOption[1]->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

void TestSeconde::totaux_data()
{
    QTest::addColumn<int>("premier");       // position in the first list
    QTest::addColumn<QString>("deuxieme");  // short title in the second list, or none
    QTest::addColumn<QString>("facultatif"); // short title in the optional list, or none to decline
    QTest::addColumn<QString>("total");      // '#' stands for the system's separator
    QTest::addColumn<QString>("heureFacultatif");

    QTest::newRow("1h30 + 1h30, declined") << 0 << u"Méthodes scientifiques"_s << QString() << u"28h30"_s << u"--"_s;
    QTest::newRow("1h30 + 1h30 + 3h") << 0 << u"Méthodes scientifiques"_s << u"Latin"_s << u"31h30"_s << u"3h"_s;
    QTest::newRow("a quarter hour") << 1 << u"Un quart d'heure de plus"_s << QString() << u"28#25h"_s << u"--"_s;
    QTest::newRow("a tenth and an option") << 0 << u"Un dixième"_s << u"Grec"_s << u"30#1h"_s << u"3h"_s;
    QTest::newRow("Null hours") << 0 << u"Sans horaire"_s << QString() << u"27h"_s << u"--"_s;
    QTest::newRow("unique 5h + 3h") << 2 << QString() << u"Langue vivante 3"_s << u"33h30"_s << u"3h"_s;
    QTest::newRow("unique 6h, declined") << 3 << QString() << QString() << u"31h30"_s << u"--"_s;
}

void TestSeconde::totaux()
{
    QFETCH(int, premier);
    QFETCH(QString, deuxieme);
    QFETCH(QString, facultatif);
    QFETCH(QString, total);
    QFETCH(QString, heureFacultatif);

    Composeur c;
    Frmsde& f = c.f;
    QVERIFY(c.premier(premier));
    if (!deuxieme.isEmpty()) {
        QVERIFY(f.EtiTotHT->isHidden());
        QVERIFY(c.second(deuxieme));
    }
    QVERIFY(!f.CadOptComp->isHidden());
    QVERIFY(f.EtiTotHT->isHidden());
    QVERIFY(c.facultatif(facultatif));
    QCOMPARE(f.EtiOptComp->text(), facultatif.isEmpty() ? u"(Aucun)"_s : facultatif);
    QCOMPARE(f.EtiOptCHeure->text(), heureFacultatif);
    QVERIFY(!f.EtiTotHT->isHidden());
    QCOMPARE(f.EtiTotHT->text(), u"Total Horaire : "_s + heures(total));
    QVERIFY(!f.CadBac->isHidden() && !f.CmdProf->isHidden() && !f.cmdPlus->isHidden());
    QVERIFY(f.CadChxOptC->isHidden());
}

void TestSeconde::exclusions()
{
    Composeur c;
    Frmsde& f = c.f;
    // The first slot's teaching is not offered for the second; fewer rows than 17: those there are.
    QVERIFY(c.premier(0));
    QCOMPARE(f.EtiOption[0]->text(), u"Sciences économiques et sociales"_s);
    QCOMPARE(f.EtiOptHeure[0]->text(), u"1h30"_s);
    f.EtiOption_Click(1);
    const QStringList seconde { u"Principes de l'économie"_s, u"Méthodes scientifiques"_s,
        u"Sciences de l'ingénieur"_s, u"Un quart d'heure de plus"_s, u"Un dixième"_s, u"Sans horaire"_s,
        u"Écologie, agronomie, territoire et développement durable"_s, u"Latin"_s, u"Arts plastiques"_s };
    QCOMPARE(montrees(f.EtiChxOpt2), seconde);
    // Each shown row has its Info label, which describes that row.
    for (int p = 0; p < seconde.size(); ++p) {
        QVERIFY(!f.EtiOpt2Info[p]->isHidden());
        f.EtiOpt2Info_Click(p);
        QVERIFY(!f.CadInfo->isHidden());
        QVERIFY(f.EtiInfoTitr->text().startsWith(u"Intitulé de "_s + seconde[p] + u" - "_s));
        QCOMPARE(f.EtiInfoTxt->text(), u"Description de "_s + seconde[p]);
    }
    QVERIFY(f.EtiOpt2Info[seconde.size()]->isHidden());
    f.EtiOpt2Info_Click(1);
    QCOMPARE(f.EtiInfoTitr->text(), u"Intitulé de Méthodes scientifiques - 1h30"_s);

    // Both slots' teachings are absent from the optional list, and so is one whose abbreviation
    // is part of a chosen one ("ART" in "ARTS").
    f.EtiChxOpt2_Click(position(f.EtiChxOpt2, u"Arts plastiques"_s));
    f.EtiOptComp_Click();
    QCOMPARE(montrees(f.EtiOptC), (QStringList { u"Latin"_s, u"Langue vivante 3"_s, u"Grec"_s }));
    QVERIFY(c.second(u"Latin"_s));
    f.EtiOptComp_Click();
    QCOMPARE(montrees(f.EtiOptC), (QStringList { u"Langue vivante 3"_s, u"Art"_s, u"Grec"_s }));
    QVERIFY(f.CadOptObl1->isHidden() && f.CadOptObl2->isHidden() && f.CadBac->isHidden() && f.CadInfo->isHidden());
}

void TestSeconde::premiereListeSansLaSecondeCase()
{
    Composeur c;
    Frmsde& f = c.f;
    // The second slot first: then the first list does not offer its teaching, and the unique
    // teachings keep their places under their heading.
    QVERIFY(c.second(u"Principes de l'économie"_s));
    f.EtiOption_Click(0);
    QVERIFY(!f.EtiChxOpt1[0]->isHidden());
    QCOMPARE(f.EtiChxOpt1[0]->text(), u"Sciences économiques et sociales"_s);
    QVERIFY(f.EtiChxOpt1[1]->isHidden() && f.EtiOpt1Info[1]->isHidden());
    for (int p = 2; p < 5; ++p)
        QVERIFY(!f.EtiChxOpt1[p]->isHidden());
    QCOMPARE(f.EtiChxOpt1[2]->text(), u"Éducation physique"_s);
    // The sixth row of the first list is never offered.
    QCOMPARE(montrees(f.EtiChxOpt1).size(), 4);
    f.EtiOpt1Info_Click(4);
    QCOMPARE(f.EtiInfoTitr->text(), u"Intitulé de Arts du cirque - 6h"_s);

    f.EtiChxOpt1_Click(0);
    QCOMPARE(f.CaseExploration[0].Abrege, u"SES"_s);
    QCOMPARE(f.CaseExploration[1].Abrege, u"PFEG"_s);
    // Choosing an ordinary teaching hides the optional frame, even with the second slot filled.
    QVERIFY(f.CadOptComp->isHidden());
    QVERIFY(!f.EtiOption[1]->isHidden());
}

// The first list without the teaching of its first row (held by the second slot): the other
// ordinary teaching moves up to the top, no empty row above it; the unique ones stay under their
// heading, and each row shown is the one a click chooses.
void TestSeconde::premiereListeSansTrou()
{
    Composeur c;
    Frmsde& f = c.f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    c.platform.elapsed += 1.0;
    QTest::mouseClick(f.EtiOption[1], Qt::LeftButton);
    QTest::mouseClick(f.EtiChxOpt2[0], Qt::LeftButton);
    QCOMPARE(f.CaseExploration[1].Abrege, u"SES"_s);

    QTest::mouseClick(f.EtiOption[0], Qt::LeftButton);
    QVERIFY(f.CadOptObl1->isVisible());
    QVERIFY(f.EtiChxOpt1[0]->isVisible() && f.EtiOpt1Info[0]->isVisible());
    QCOMPARE(f.EtiChxOpt1[0]->text(), u"Principes de l'économie"_s);
    QVERIFY(f.EtiChxOpt1[1]->isHidden() && f.EtiOpt1Info[1]->isHidden());
    QCOMPARE(montrees(f.EtiChxOpt1),
        (QStringList { u"Principes de l'économie"_s, u"Éducation physique"_s, u"Création design"_s, u"Arts du cirque"_s }));
    QVERIFY(!f.EtiChxOpt1[2]->isHidden());
    QCOMPARE(f.EtiChxOpt1[2]->text(), u"Éducation physique"_s);
    QTest::mouseClick(f.EtiOpt1Info[0], Qt::LeftButton);
    QCOMPARE(f.EtiInfoTitr->text(), u"Intitulé de Principes de l'économie - 1h30"_s);
    QTest::mouseClick(f.EtiChxOpt1[0], Qt::LeftButton);
    QCOMPARE(f.CaseExploration[0].Abrege, u"PFEG"_s);
    QCOMPARE(f.EtiOption[0]->text(), u"Principes de l'économie"_s);
    QVERIFY(!f.EtiOption[1]->isHidden());
}

void TestSeconde::facultatifRepris()
{
    Composeur c;
    Frmsde& f = c.f;
    QVERIFY(c.premier(0));
    QVERIFY(c.second(u"Méthodes scientifiques"_s));
    QVERIFY(c.facultatif(u"Latin"_s));
    QVERIFY(!f.EtiTotHT->isHidden());

    // The optional teaching chosen again for the second slot: the optional choice empties and
    // the total goes until it is settled again.
    f.EtiOption_Click(1);
    QVERIFY(f.CadBac->isHidden());
    f.EtiChxOpt2_Click(position(f.EtiChxOpt2, u"Latin"_s));
    QCOMPARE(f.EtiOptComp->text(), u"?"_s);
    QCOMPARE(f.EtiOptCHeure->text(), QString());
    QVERIFY(!f.ChoixFacultatif.regle);
    QVERIFY(f.EtiTotHT->isHidden() && f.CadBac->isHidden());
    QVERIFY(c.facultatif({}));
    QCOMPARE(f.EtiTotHT->text(), u"Total Horaire : 30h"_s);
}

void TestSeconde::agricoles()
{
    Composeur c;
    Frmsde& f = c.f;
    QVERIFY(c.premier(1));
    QVERIFY(c.second(u"Méthodes scientifiques"_s));
    f.EtiOptComp_Click();
    // Four teachings without the agricultural exploration teaching...
    QCOMPARE(montrees(f.EtiOptC), (QStringList { u"Latin"_s, u"Langue vivante 3"_s, u"Art"_s, u"Grec"_s }));
    // ... seven with it, the agricultural ones among them.
    QVERIFY(c.second(u"Écologie, agronomie, territoire et développement durable"_s));
    f.EtiOptComp_Click();
    const QStringList sept { u"Latin"_s, u"Langue vivante 3"_s, u"Art"_s, u"Grec"_s, u"Chinois"_s, u"Hippologie"_s,
        u"Pratiques professionnelles"_s };
    QCOMPARE(montrees(f.EtiOptC), sept);
    for (int p = 0; p < sept.size(); ++p) {
        QVERIFY(!f.EtiOptCInfo[p]->isHidden());
        f.EtiOptCInfo_Click(p);
        QCOMPARE(f.EtiInfoTitr->text(), u"Intitulé de "_s + sept[p] + u" - 3h"_s);
    }
    f.EtiOptC_Click(5);
    QCOMPARE(f.EtiTotHT->text(), u"Total Horaire : 33h"_s);
}

void TestSeconde::unique()
{
    Composeur c;
    Frmsde& f = c.f;
    QVERIFY(c.premier(0));
    QVERIFY(c.second(u"Latin"_s));
    // A unique teaching: the second slot disappears, holds nothing and is settled; the optional
    // frame shows at once; the total counts no second-slot hours.
    QVERIFY(c.premier(3));
    QVERIFY(f.EtiOption[1]->isHidden() && f.EtiOptHeure[1]->isHidden());
    QVERIFY(f.CaseExploration[1].regle && !f.CaseExploration[1].tient);
    QCOMPARE(f.CaseExploration[1].Horaires, Heures());
    QVERIFY(!f.CadOptComp->isHidden());
    QVERIFY(c.facultatif({}));
    QCOMPARE(f.EtiTotHT->text(), u"Total Horaire : 31h30"_s);
    QCOMPARE(f.EtiBac1->text(),
        u"Bien adapté à la découverte des domaines d’études qui font suite au Bac STD2A, au Bac L"_s);

    // An ordinary teaching afterwards brings the second slot back as "?".
    QVERIFY(c.premier(1));
    QVERIFY(!f.EtiOption[1]->isHidden());
    QCOMPARE(f.EtiOption[1]->text(), u"?"_s);
    QVERIFY(!f.CaseExploration[1].regle);
    QVERIFY(f.EtiTotHT->isHidden());
}

void TestSeconde::caseVideeNonReglee()
{
    Composeur c;
    Frmsde& f = c.f;
    QVERIFY(c.premier(2));
    QVERIFY(c.facultatif({}));
    QVERIFY(!f.EtiTotHT->isHidden());
    // Clicking a filled slot empties it at once; a new optional choice then leaves the total hidden.
    f.EtiOption_Click(0);
    QCOMPARE(f.EtiOption[0]->text(), u"?"_s);
    QCOMPARE(f.EtiOptHeure[0]->text(), QString());
    QVERIFY(!f.CaseExploration[0].regle);
    f.EtiOptComp_Click();
    f.EtiOptC_Click(0);
    QVERIFY(f.EtiTotHT->isHidden() && f.CadBac->isHidden());
    // "Avant de quitter...", once shown, stays.
    QVERIFY(!f.CmdProf->isHidden());
}

void TestSeconde::moinsDeLignes()
{
    // Two ordinary and one unique first teachings, two second ones, one optional: the lists offer
    // the rows there are.
    Composeur c({
        { 1, true, true, false, false, u"Économie"_s, 1.5, u"SES"_s, u"ES"_s, u"L"_s },
        { 2, true, false, false, false, u"Gestion"_s, 1.5, u"PFEG"_s, u"ES"_s, u"STMG"_s },
        { 3, false, true, false, false, u"Sciences"_s, 1.5, u"MPS"_s, u"S"_s, u"L"_s },
        { 4, true, false, false, false, u"Unique"_s, 6.0, u"UNI"_s, u"L"_s, u"ES"_s },
        { 5, false, false, true, false, u"Latin"_s, 3.0, u"LATIN"_s },
    });
    Frmsde& f = c.f;
    f.EtiOption_Click(0);
    QCOMPARE(montrees(f.EtiChxOpt1), (QStringList { u"Économie"_s, u"Gestion"_s, u"Unique"_s }));
    QVERIFY(f.EtiChxOpt1[3]->isHidden() && f.EtiOpt1Info[3]->isHidden() && f.EtiChxOpt1[4]->isHidden());
    f.EtiChxOpt1_Click(0);
    f.EtiOption_Click(1);
    QCOMPARE(montrees(f.EtiChxOpt2), (QStringList { u"Sciences"_s }));
    QVERIFY(f.EtiOpt2Info[1]->isHidden());
    f.EtiChxOpt2_Click(0);
    f.EtiOptComp_Click();
    QCOMPARE(montrees(f.EtiOptC), (QStringList { u"Latin"_s }));
    f.EtiOptC_Click(0);
    QCOMPARE(f.EtiTotHT->text(), u"Total Horaire : 31h30"_s);
    QCOMPARE(f.EtiBac1->text(),
        u"Bien adapté à la découverte des domaines d’études qui font suite au Bac ES, au Bac L, au Bac S"_s);

    // The unique teaching keeps its place and fills both slots.
    QVERIFY(c.premier(2));
    QVERIFY(f.EtiOption[1]->isHidden());
    QCOMPARE(f.EtiTotHT->text(), u"Total Horaire : 34h30"_s);
}

void TestSeconde::phraseDuBac_data()
{
    QTest::addColumn<QStringList>("profils");
    QTest::addColumn<QString>("series");
    QTest::newRow("four different") << QStringList { u"ES"_s, u"STMG"_s, u"S"_s, u"STL"_s }
                                    << u"au Bac ES, au Bac STMG, au Bac S, au Bac STL"_s;
    QTest::newRow("a name inside another") << QStringList { u"ES"_s, u"S"_s, u"STL"_s, u"L"_s }
                                           << u"au Bac ES, au Bac S, au Bac STL, au Bac L"_s;
    QTest::newRow("equal profiles once") << QStringList { u"L"_s, u"S"_s, u"L"_s, u"S"_s } << u"au Bac L, au Bac S"_s;
    QTest::newRow("first profile empty") << QStringList { QString(), u"L"_s, u"ES"_s, QString() }
                                         << u"au Bac L, au Bac ES"_s;
    QTest::newRow("Null profiles read as blanks") << QStringList { u" "_s, u" "_s, u"S"_s, u" "_s } << u"au Bac S"_s;
    QTest::newRow("blanks around a name") << QStringList { u"S "_s, u" S"_s, QString(), QString() } << u"au Bac S"_s;
    QTest::newRow("nothing") << QStringList { QString(), QString(), QString(), QString() } << QString();
}

void TestSeconde::phraseDuBac()
{
    QFETCH(QStringList, profils);
    QFETCH(QString, series);
    QCOMPARE(ComposerProfilBac(profils), series);
    QCOMPARE(phraseProfil(profils), u"Bien adapté à la découverte des domaines d’études qui font suite "_s + series);
}

void TestSeconde::phraseSurLEcran()
{
    Composeur c;
    Frmsde& f = c.f;
    QVERIFY(c.premier(0)); // ES, STMG
    QVERIFY(c.second(u"Un dixième"_s)); // S, Null
    QVERIFY(c.facultatif({}));
    QCOMPARE(f.EtiBac1->text(),
        u"Bien adapté à la découverte des domaines d’études qui font suite au Bac ES, au Bac STMG, au Bac S"_s);
    QCOMPARE(f.CadBac->title(), u"Un profil de Seconde générale et technologique :"_s);
}

void TestSeconde::taillesDeLaSecondeCase()
{
    const QString quarante(40, u'é');
    const QString quaranteEtUn(41, u'é');
    Composeur c({
        { 1, true, true, false, false, u"Économie"_s, 1.5, u"SES"_s },
        { 2, false, true, false, false, quarante, 1.5, u"A40"_s },
        { 3, false, true, false, false, quaranteEtUn, 1.5, u"A41"_s },
    });
    Frmsde& f = c.f;
    f.EtiOption_Click(1);
    f.EtiChxOpt2_Click(position(f.EtiChxOpt2, quarante));
    QCOMPARE(f.EtiOption[1]->font().pointSizeF(), 10.0);
    f.EtiOption_Click(1);
    f.EtiChxOpt2_Click(position(f.EtiChxOpt2, quaranteEtUn));
    QCOMPARE(f.EtiOption[1]->font().pointSizeF(), 8.0);
    QVERIFY(c.premier(0));
    QCOMPARE(f.EtiOption[0]->font().pointSizeF(), 9.75);
}

// Every teaching of the sample database shows whole, in its list and in its slot, with the total
// and the profile sentence that follow.
void TestSeconde::intitulesEntiersDeLExemple()
{
    testing::DossierCourant dossier(qEnvironmentVariable("ORVIK_PROGRAMS_DIR"));
    FakePlatform platform;
    Frmsde f(platform);
    const QStringList fautes = parcourir(f, true);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
}

// Short titles longer than the sample's, up to the field's hundred characters, show whole in their
// slots, the second slot's in its larger size up to 40 characters.
void TestSeconde::intitulesEntiersPlusLongs()
{
    const QString cent = u"Langues et cultures de l'Antiquité : latin et grec ancien, avec une initiation à l'archéologie"_s
                             .leftJustified(100, u'.');
    Composeur c({
        { 1, true, true, false, false, u"Principes fondamentaux de l'économie, du droit et de la gestion des organisations"_s,
            1.5, u"PFEG"_s, u"STMG"_s },
        { 2, true, true, false, false, u"Sciences économiques et sociales"_s, 1.5, u"SES"_s, u"ES"_s },
        { 3, true, false, false, false, cent, 6.0, u"CENT"_s, u"L"_s },
        { 4, true, false, false, false, u"Création et culture design, arts appliqués, métiers d'art et patrimoine vivant"_s,
            6.0, u"CCD"_s, u"STD2A"_s },
        { 5, true, false, false, false, u"Arts du cirque"_s, 6.0, u"CIRQUE"_s, u"L"_s },
        { 6, false, true, false, false, u"Informatique et création numérique (ICN)"_s, 1.5, u"ICN"_s, u"S"_s },
        { 7, false, true, false, false, u"Écologie, agronomie, territoire, développement durable et aménagement de l'espace rural"_s,
            3.0, u"EATDD"_s, u"STAV"_s },
        { 8, false, true, false, false, cent, 1.5, u"CENT2"_s, u"L"_s },
        { 9, false, false, true, false, u"Langues et cultures de l'Antiquité : latin et grec ancien"_s, 3.0, u"LCA"_s },
        { 10, false, false, true, false, cent, 3.0, u"CENT3"_s },
        { 11, false, false, true, true, u"Pratiques sociales et culturelles dans les lycées agricoles de la région"_s, 3.0,
            u"PSC"_s },
        { 12, false, false, true, true, u"Hippologie et équitation"_s, 3.0, u"HIPPO"_s },
    });
    QCOMPARE(QStringView(u"Informatique et création numérique (ICN)").size(), 40);
    const QStringList fautes = parcourir(c.f, false);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
}

void TestSeconde::informations()
{
    Composeur c;
    Frmsde& f = c.f;
    f.EtiModule_Click();
    QVERIFY(!f.CadInfo->isHidden());
    QCOMPARE(f.EtiInfoTitr->text(), u"L'ACCOMPAGNEMENT PERSONNALISE"_s);
    const QStringList module = texteAccompagnement().split(u"\r\n"_s);
    QCOMPARE(module.size(), 2);
    QVERIFY(module[0].startsWith(u"Durant 2 heures par semaine, tu pourras bénéficier d'une aide"_s));
    QCOMPARE(module[1], u"Ce sera un moment privilégié pour t'aider à t'adapter au lycée et y réussir."_s);
    f.CmOKInfo_Click();
    QVERIFY(f.CadInfo->isHidden());

    f.cmdPlus_Click();
    QCOMPARE(f.EtiInfoTitr->text(), u"QUELQUES ENSEIGNEMENTS ET AIDES QUE TU PEUX AVOIR EN PLUS..."_s);
    const QStringList plus = textePlus().split(u"\r\n"_s);
    QCOMPARE(plus.size(), 4);
    QVERIFY(plus[0].startsWith(u"- Tutorat : si tu es volontaire, tu pourras bénéficier "_s));
    QCOMPARE(plus[1],
        u"- Heures de vie de classe (10 heures dans l'année) : pour t'exprimer sur la vie de la classe, du lycée..."_s);
    QVERIFY(plus[2].startsWith(u"- Atelier d'expression artistique (72 heures dans l'année) : si tu "_s));
    QCOMPARE(plus[3], u"- Pratiques sociales et culturelles (72 heures / année) : dans les lycées agricoles."_s);

    // "Avant de quitter...": the professor's words, in Ravuzoz's look; the composer stays as it was.
    f.CmdProf_Click();
    auto* pr = qobject_cast<FrmPr*>(c.platform.modalScreens.last().data());
    QVERIFY(pr);
    const QStringList paragraphes = pr->texte().split(u"\r\n\r\n"_s);
    QCOMPARE(paragraphes.size(), 3);
    QCOMPARE(paragraphes[0],
        u"Comme tu as pu le constater, beaucoup de couplages d'enseignements d'exploration sont possibles."_s);
    QVERIFY(paragraphes[2].startsWith(u"Retiens surtout une chose : c'est en fin de Seconde que l'on choisit son bac, "_s));
    QCOMPARE(pr->Commande1->text(), u"OK"_s);
    pr->Commande1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f.CadInfo->isHidden());
}

void TestSeconde::introductionEtComposer()
{
    testing::BaseTemporaire base({ tableOptions(enseignements()) });
    FakePlatform platform;
    FrmIntro intro(platform, programme());
    QCOMPARE(intro.windowTitle(), u"La Seconde GT"_s);
    QCOMPARE(intro.Etiquette2->text(), u"LA SECONDE GENERALE ET TECHNOLOGIQUE"_s);
    QVERIFY(intro.texte().startsWith(u"L'exercice que je te propose a pour but de te faire comprendre l'organisation "
                                     "de la classe de Seconde Générale et Technologique.\r\n\r\nIl va te permettre"_s));
    intro.show();

    // "OK" opens the composer over the introduction, touching no pointer.
    intro.Commande1->click();
    auto* premier = qobject_cast<Frmsde*>(platform.modalScreens.last().data());
    QVERIFY(premier);
    QVERIFY(!intro.isHidden());
    QVERIFY(platform.logged(u"pointer"_s).isEmpty());
    QPointer<Frmsde> garde(premier);
    premier->EtiOption_Click(0);
    premier->EtiChxOpt1_Click(0);

    // Its close box brings the introduction back and releases the database; "OK" opens a fresh one.
    premier->close();
    QCOMPARE(db::Connection::openCount(), 0);
    QVERIFY(platform.logged(u"end"_s).isEmpty());
    intro.Commande1->click();
    auto* second = qobject_cast<Frmsde*>(platform.modalScreens.last().data());
    QVERIFY(second && second != premier);
    QCOMPARE(second->EtiOption[0]->text(), u"?"_s);
    QCOMPARE(db::Connection::openCount(), 1);

    // The stop picture ends the program at once, without a question.
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, QTest::mouseClick(second->DesStop, Qt::LeftButton));
    QVERIFY(platform.logged(u"ask"_s).isEmpty());
    delete second;
    delete garde.data();
}

void TestSeconde::tablesAbsentes()
{
    const auto echec = [](const QList<jet::Table>& tables, int numero) {
        testing::BaseTemporaire base(tables);
        FakePlatform platform;
        try {
            Frmsde f(platform);
        } catch (const Failure& f) {
            QCOMPARE(f.number, numero);
            return;
        }
        QFAIL("the composer opened");
    };
    echec({ testing::tableCodeOnisep({}) }, db::TableNotFound);
    jet::Table sansClassement = tableOptions(enseignements());
    sansClassement.columns[0].name = u"Rang"_s;
    echec({ sansClassement }, db::FieldNotFound);
}

void TestSeconde::baseExemple()
{
    // The sample database the build writes: the fixed counts of the lists hold for it.
    const QString dossier = qEnvironmentVariable("ORVIK_PROGRAMS_DIR");
    if (dossier.isEmpty() || !QFile::exists(dossier + u"/BASEORVIK.MDB"_s))
        QSKIP("no sample database built");
    const QString ancien = QDir::currentPath();
    QDir::setCurrent(dossier);
    {
        FakePlatform platform;
        Frmsde f(platform);
        f.EtiOption_Click(0);
        QCOMPARE(montrees(f.EtiChxOpt1).size(), 5);
        f.EtiChxOpt1_Click(0);
        f.EtiOption_Click(1);
        QCOMPARE(montrees(f.EtiChxOpt2).size(), 16); // 17 less the first slot's teaching
        f.EtiChxOpt2_Click(position(f.EtiChxOpt2, u"Écologie, agronomie, territoire et développement durable"_s));
        f.EtiOptComp_Click();
        QCOMPARE(montrees(f.EtiOptC).size(), 7);
        f.EtiOption_Click(1);
        f.EtiChxOpt2_Click(0);
        f.EtiOptComp_Click();
        QCOMPARE(montrees(f.EtiOptC).size(), 4);
    }
    QDir::setCurrent(ancien);
}

QTEST_MAIN(TestSeconde)
#include "test_seconde.moc"
