// Checks on the sample database the build writes beside the programs, read through the access
// layer: the jobs the second interest questionnaire looks up by title are all there, written
// exactly so; the job table is stored in French alphabetical order and every job is under a
// letter of the index; each job's levels match the bac + 3 diplomas its studies name; the acronym
// index shows diplomas in force only; the sample keeps the cases at the edges of the screens' rules.
#include "database.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace orvik;
using namespace Qt::StringLiterals;

namespace {

/// The ten series of twelve jobs of the second interest questionnaire, as it names them.
const QList<QStringList> QuestionnaireSeries = {
    { u"GEOPHYSICIEN"_s, u"ASSISTANT(e) SOCIAL(e)"_s, u"FLEURISTE"_s, u"COMPTABLE"_s, u"ARCHIVISTE"_s, u"LAD - JOCKEY"_s,
        u"COMEDIEN"_s, u"MENUISIER"_s, u"ANALYSTE-PROGRAMMEUR"_s, u"COMMISSAIRE DE POLICE"_s, u"AGENT IMMOBILIER"_s,
        u"ANIMATEUR SOCIO-CULTUREL"_s },
    { u"DECORATEUR SCENOGRAPHE"_s, u"PUERICULTRICE"_s, u"REPRESENTANT DE COMMERCE"_s, u"ATTACHE DE PRESSE"_s, u"AVOCAT"_s,
        u"GUIDE DE HAUTE MONTAGNE"_s, u"BOTANISTE"_s, u"CUISINIER"_s, u"CONCEPTEUR MULTIMEDIA"_s, u"AGENT DE COMPTOIR"_s,
        u"ANALYSTE FINANCIER"_s, u"OFFICIER DE MARINE"_s },
    { u"EDUCATEUR SPORTIF"_s, u"CONDUCTEUR ROUTIER"_s, u"VENDEUR"_s, u"JOURNALISTE"_s, u"BIBLIOTHECAIRE"_s,
        u"DESIGNER INDUSTRIEL"_s, u"INGENIEUR CHIMISTE"_s, u"CHEF DU PERSONNEL"_s, u"ARCHITECTE DE RESEAUX INFORMATIQUES"_s,
        u"COURTIER D'ASSURANCES"_s, u"REPARATEUR RADIO-TELE-HIFI"_s, u"EDUCATEUR SPECIALISE"_s },
    { u"TECHNICIEN EN INFORMATIQUE INDUSTRIELLE"_s, u"GREFFIER"_s, u"RECEPTIONNISTE D'HOTEL"_s, u"CONSEILLER JURIDIQUE"_s,
        u"CONCEPTEUR - REDACTEUR"_s, u"TECHNICIEN FORESTIER"_s, u"PHOTOGRAPHE"_s, u"INFIRMIER(e)"_s, u"METEOROLOGISTE"_s,
        u"ELECTRICIEN"_s, u"CONTROLEUR DE GESTION"_s, u"CONDUCTEUR DE TRAIN"_s },
    { u"INSPECTEUR DE BANQUE"_s, u"PROFESSEUR DES ECOLES"_s, u"ACHETEUR"_s, u"CONSEILLER D'ORIENTATION-PSYCHOLOGUE"_s,
        u"CONSERVATEUR DE MUSEE"_s, u"SAPEUR - POMPIER"_s, u"INGENIEUR AGRONOME"_s, u"IMPRIMEUR"_s, u"CHEF DE CHANTIER"_s,
        u"CLERC DE NOTAIRE"_s, u"INFOGRAPHISTE"_s, u"PILOTE D'HELICOPTERE"_s },
    { u"DESSINATEUR MAQUETTISTE"_s, u"JUGE POUR ENFANTS"_s, u"REPRESENTANT DE COMMERCE"_s, u"CONSEILLER AGRICOLE"_s,
        u"DOCUMENTALISTE"_s, u"HORTICULTEUR"_s, u"MEDECIN"_s, u"MECANICIEN REPARATEUR AUTOMOBILE"_s,
        u"INGENIEUR ELECTRONICIEN"_s, u"SECRETAIRE MEDICALE"_s, u"EXPERT COMPTABLE"_s, u"GUIDE - INTERPRETE"_s },
    { u"INGENIEUR EN MECANIQUE"_s, u"ASSISTANT(e) DE DIRECTION"_s, u"SERVEUR"_s, u"DELEGUE MEDICAL"_s, u"EDITEUR"_s,
        u"PROFESSEUR D'EDUCATION PHYSIQUE ET SPORTIVE"_s, u"BIOLOGISTE"_s, u"PLOMBIER"_s, u"MUSICIEN"_s,
        u"AIDE SOIGNANT(e)"_s, u"INSPECTEUR DES IMPOTS"_s, u"PILOTE D'AVION"_s },
    { u"INSPECTEUR DU TRAVAIL"_s, u"OFFICIER DE MARINE"_s, u"VENDEUR INTERNATIONAL"_s, u"JOURNALISTE"_s, u"TRADUCTEUR"_s,
        u"TECHNICIEN FORESTIER"_s, u"STATISTICIEN"_s, u"ELECTRICIEN AUTOMOBILE"_s, u"INGENIEUR INFORMATICIEN"_s,
        u"ARCHITECTE D'INTERIEUR"_s, u"PSYCHOLOGUE"_s, u"SECRETAIRE JURIDIQUE"_s },
    { u"NOTAIRE"_s, u"EDUCATEUR DE JEUNES ENFANTS"_s, u"PREPARATEUR EN PHARMACIE"_s, u"SECRETAIRE DE REDACTION"_s,
        u"LIBRAIRE"_s, u"VETERINAIRE"_s, u"ASTROPHYSICIEN"_s, u"CARTOGRAPHE"_s, u"ADMINISTRATEUR CIVIL"_s,
        u"STYLISTE DE MODE"_s, u"AGENT ADMINISTRATIF"_s, u"INSPECTEUR DE POLICE"_s },
    { u"MAGASINIER"_s, u"CHEF DU PERSONNEL"_s, u"CASCADEUR"_s, u"CHARGE DE RELATIONS PUBLIQUES"_s, u"SOCIOLOGUE"_s,
        u"PLONGEUR - SCAPHANDRIER"_s, u"VOLCANOLOGUE"_s, u"DOMOTICIEN"_s, u"EXPERT EN AUTOMOBILE"_s,
        u"ASSISTANT REALISATEUR"_s, u"AUXILIAIRE DE PUERICULTURE"_s, u"CHEF DES VENTES"_s },
};

/// The letters of the job dictionary's index.
const QString IndexLetters = u"ABCDEFGHIJLMNOPRSTUVZ"_s;

/// The level words of the study-length gauge.
const QStringList LevelWords = { u"Brevet"_s, u"BEP"_s, u"Bac"_s, u"Bac2"_s, u"Bac3"_s, u"Bac4"_s, u"Bac5"_s, u"Bac7"_s };

/// Every row of a table, each row as its fields read by name (Null fields left out).
QList<QVariantHash> rows(db::Connection& connection, const QString& table, const QStringList& fields)
{
    QList<QVariantHash> out;
    db::Recordset rs(connection, table);
    for (; !rs.eof(); rs.moveNext()) {
        QVariantHash row;
        for (const QString& f : fields) {
            if (!rs.isNull(f))
                row.insert(f, rs.value(f));
        }
        out << row;
    }
    return out;
}

QStringList column(const QList<QVariantHash>& table, const QString& field)
{
    QStringList out;
    for (const QVariantHash& row : table)
        out << row.value(field).toString();
    return out;
}

const QStringList JobFields = { u"Intitule"_s, u"Commentaires"_s, u"Etudes"_s, u"Numéro kiosque"_s, u"Kiosque"_s,
    u"CodTrevimo"_s, u"Niveau1"_s, u"Niveau2"_s, u"Niveau3"_s };

/// Rows of the acronym index's table that the index lists.
constexpr int ListedAcronyms = 31;

/// An old diploma of the acronym table is told by its explanation, which opens on "Un ancien"
/// or "L'ancien" (the table's header says so); a row without explanation is not an old one.
bool isOldDiploma(const QVariantHash& row)
{
    const QString explanation = row.value(u"Commentaires"_s).toString();
    return explanation.startsWith(u"Un ancien "_s) || explanation.startsWith(u"L'ancien "_s);
}

} // namespace

class TestSampleDatabase : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void questionnaireTitlesAreStoredExactly_data();
    void questionnaireTitlesAreStoredExactly();
    void jobsAreStoredInFrenchOrder();
    void everyJobIsUnderALetter();
    void edgeCasesStayInTheSample();
    void bacPlusThreeStudiesCarryB3();
    void acronymIndexListsDiplomasInForce();
    void quizTablesFollowTheirRules();

private:
    QString m_formerDirectory;
    QList<QVariantHash> m_jobs;
};

void TestSampleDatabase::initTestCase()
{
    const QString folder = qEnvironmentVariable("ORVIK_PROGRAMS_DIR");
    QVERIFY2(!folder.isEmpty(), "ORVIK_PROGRAMS_DIR names the programs' folder");
    QVERIFY2(QFileInfo::exists(folder + u'/' + db::DatabaseFileName), qPrintable(folder));
    m_formerDirectory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder));
    db::Connection connection;
    m_jobs = rows(connection, u"Metiers"_s, JobFields);
}

void TestSampleDatabase::cleanupTestCase()
{
    QDir::setCurrent(m_formerDirectory);
}

void TestSampleDatabase::questionnaireTitlesAreStoredExactly_data()
{
    QTest::addColumn<QStringList>("titres");
    for (int s = 0; s < QuestionnaireSeries.size(); ++s)
        QTest::addRow("série %d", s + 1) << QuestionnaireSeries.at(s);
}

void TestSampleDatabase::questionnaireTitlesAreStoredExactly()
{
    QFETCH(QStringList, titres);
    QCOMPARE(titres.size(), 12);
    // The questionnaire compares titles character for character, case included.
    const QStringList stored = column(m_jobs, u"Intitule"_s);
    const QSet<QString> exact(stored.cbegin(), stored.cend());
    for (const QString& titre : titres)
        QVERIFY2(exact.contains(titre), qPrintable(u"absent ou écrit autrement : "_s + titre));
}

void TestSampleDatabase::jobsAreStoredInFrenchOrder()
{
    db::Connection connection;
    const std::unique_ptr<db::Recordset> ordered = db::Recordset::ordered(connection, u"Metiers"_s, u"Intitule"_s);
    QStringList inOrder;
    for (; !ordered->eof(); ordered->moveNext())
        inOrder << ordered->text(u"Intitule"_s);
    QCOMPARE(column(m_jobs, u"Intitule"_s), inOrder);
}

void TestSampleDatabase::everyJobIsUnderALetter()
{
    for (const QString& titre : column(m_jobs, u"Intitule"_s))
        QVERIFY2(!titre.isEmpty() && IndexLetters.contains(titre.front()), qPrintable(titre));
}

void TestSampleDatabase::edgeCasesStayInTheSample()
{
    // Each case is a job the job sheets or the lists treat at the edge of one of their rules.
    using Check = std::function<bool(const QVariantHash&)>;
    const auto text = [](const QVariantHash& r, const QString& f) { return r.value(f).toString(); };
    const auto titleOf = [&](int n) { return Check([=](const QVariantHash& r) { return text(r, u"Intitule"_s).size() == n; }); };
    const auto descriptionOf = [&](int n) {
        return Check([=](const QVariantHash& r) { return text(r, u"Commentaires"_s).size() == n; });
    };
    const auto nullField = [](const QString& f) { return Check([f](const QVariantHash& r) { return !r.contains(f); }); };
    const QList<std::pair<const char*, Check>> cases = {
        { "titre de 30 caractères", titleOf(30) },
        { "titre de 31 caractères", titleOf(31) },
        { "titre de 40 caractères", titleOf(40) },
        { "titre de 41 caractères", titleOf(41) },
        { "description de 300 caractères", descriptionOf(300) },
        { "description de 301 caractères", descriptionOf(301) },
        { "études absentes", nullField(u"Etudes"_s) },
        { "numéro de kiosque absent", nullField(u"Numéro kiosque"_s) },
        { "kiosque absent", nullField(u"Kiosque"_s) },
        { "casier absent", nullField(u"CodTrevimo"_s) },
        { "aucun niveau", [](const QVariantHash& r) { return !r.contains(u"Niveau1"_s) && !r.contains(u"Niveau2"_s); } },
        { "niveau entouré de blancs", [=](const QVariantHash& r) {
             const QString n = text(r, u"Niveau1"_s);
             return !n.isEmpty() && n != n.trimmed();
         } },
    };
    for (const auto& [name, check] : cases)
        QVERIFY2(std::any_of(m_jobs.cbegin(), m_jobs.cend(), check), name);
}

void TestSampleDatabase::bacPlusThreeStudiesCarryB3()
{
    // A BUT and a DNMADE are prepared in three years after the bac: a job whose studies name one
    // is found by the level search at B3. A diploma named after "après" in the same part of the
    // studies (parts are separated by semicolons) is only the way into a longer course, as in
    // "diplôme d'ingénieur, après une classe préparatoire ou un BUT", and sets no level of the job.
    static const QRegularExpression bacPlusThree(u"\\b(BUT|DNMADE)\\b"_s);
    QStringList missing;
    for (const QVariantHash& job : std::as_const(m_jobs)) {
        bool named = false;
        for (const QString& part : job.value(u"Etudes"_s).toString().split(u';')) {
            const QRegularExpressionMatch m = bacPlusThree.match(part);
            named = named || (m.hasMatch() && !part.left(m.capturedStart()).contains(u"après"_s));
        }
        QStringList levels;
        for (const QString& field : { u"Niveau1"_s, u"Niveau2"_s, u"Niveau3"_s })
            levels << job.value(field).toString().trimmed();
        if (named && !levels.contains(u"B3"_s))
            missing << job.value(u"Intitule"_s).toString();
    }
    QVERIFY2(missing.isEmpty(), qPrintable(u"sans B3 : "_s + missing.join(u", "_s)));
}

void TestSampleDatabase::acronymIndexListsDiplomasInForce()
{
    // The index shows the first rows only: every diploma in force must be among them, and every
    // row after them must be an old diploma.
    db::Connection connection;
    const QList<QVariantHash> acronyms = rows(connection, u"N_TYPDPL"_s, { u"Abrege"_s, u"Commentaires"_s });
    QVERIFY(acronyms.size() > ListedAcronyms);
    for (int i = 0; i < acronyms.size(); ++i) {
        const QString acronym = acronyms.at(i).value(u"Abrege"_s).toString();
        if (i < ListedAcronyms)
            QVERIFY2(!isOldDiploma(acronyms.at(i)), qPrintable(u"ancien diplôme montré : "_s + acronym));
        else
            QVERIFY2(isOldDiploma(acronyms.at(i)), qPrintable(u"diplôme en vigueur caché : "_s + acronym));
    }
}

void TestSampleDatabase::quizTablesFollowTheirRules()
{
    db::Connection connection;

    // The acronym index lists 31 rows: an empty title and an empty explanation are among them,
    // and a further row lies beyond them.
    const QList<QVariantHash> acronyms = rows(connection, u"N_TYPDPL"_s, { u"Abrege"_s, u"Intitule"_s, u"Commentaires"_s });
    QVERIFY(acronyms.size() > ListedAcronyms);
    const QList<QVariantHash> listed = acronyms.mid(0, ListedAcronyms);
    QVERIFY(std::any_of(listed.cbegin(), listed.cend(), [](const QVariantHash& r) { return !r.contains(u"Intitule"_s); }));
    QVERIFY(std::any_of(listed.cbegin(), listed.cend(), [](const QVariantHash& r) { return !r.contains(u"Commentaires"_s); }));

    // The diplomas-for-a-job quiz asks its first ten rows: six titles each, and a key made of
    // box numbers 0 to 5 in ascending order.
    const QStringList boxes = { u"Dpl1"_s, u"Dpl2"_s, u"Dpl3"_s, u"Dpl4"_s, u"Dpl5"_s, u"Dpl6"_s };
    const QList<QVariantHash> quiz = rows(connection, u"PoBrisan"_s, QStringList { u"Métier"_s, u"BonneReponse"_s } + boxes);
    QVERIFY(quiz.size() >= 10);
    for (const QVariantHash& row : quiz) {
        const QString job = row.value(u"Métier"_s).toString();
        QVERIFY2(!job.isEmpty(), "un métier sans titre");
        for (const QString& box : boxes)
            QVERIFY2(!row.value(box).toString().isEmpty(), qPrintable(job + u' ' + box));
        const QString key = row.value(u"BonneReponse"_s).toString();
        QVERIFY2(!key.isEmpty(), qPrintable(job));
        for (int i = 0; i < key.size(); ++i) {
            QVERIFY2(key.at(i) >= u'0' && key.at(i) <= u'5', qPrintable(job + u' ' + key));
            QVERIFY2(i == 0 || key.at(i - 1) < key.at(i), qPrintable(job + u' ' + key));
        }
    }

    // The study-length gauge draws among its first 28 rows and reads a 29th; every band is made
    // of two of the gauge's level words, the lower one not above the higher one.
    const QList<QVariantHash> gauge = rows(connection, u"PoDorvelle"_s, { u"Métier"_s, u"Borne_Haut"_s, u"Borne_Bas"_s });
    QCOMPARE(gauge.size(), 29);
    for (const QVariantHash& row : gauge) {
        const QString job = row.value(u"Métier"_s).toString();
        const int high = LevelWords.indexOf(row.value(u"Borne_Haut"_s).toString());
        const int low = LevelWords.indexOf(row.value(u"Borne_Bas"_s).toString());
        QVERIFY2(high >= 0 && low >= 0 && low <= high, qPrintable(job));
    }
}

QTEST_MAIN(TestSampleDatabase)
#include "test_sample_database.moc"
