// Full scans of a generated Metiers of 1,000, 10,000 and 100,000 rows (written by the project's
// writer): through the access layer (the file opened and checked, the table opened, every field of
// every row read by name) against the floor, libmdb's own reading of the same rows (page walk and
// row cracking, no value converted), with the raw read of the file beside them. Each figure cold
// (the first scan in a fresh process) and warm (in one process, after warm-up runs), the two sides
// alternating, as min / median / max of the paired ratios with the number of pairs, with the peak
// resident memory a scan adds. Then the cost per row at each size, the resident memory after
// repeated scans, and the peak memory of two connections to one file against one. Prints each
// goal beside its figure; asserts nothing.
#include "database.h"
#include "jetwriter.h"
#include "mesure.h"
#include "metiersgeneres.h"
#include "scanlibmdb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <malloc.h>

using namespace orvik;

namespace {

constexpr double ObjectifScan = 2.0;     // a full scan, against the floor
constexpr double ObjectifMemoire = 1.5;  // memory a scan adds, against the table's size in the file
constexpr double ObjectifParLigne = 0.2; // cost per row, spread from 1,000 to 100,000 rows

const QStringList& champs()
{
    static const QStringList tous = bench::champsMetiers();
    return tous;
}

/// The access layer's full scan: every field of every row, by name, as text.
qint64 scanCouche()
{
    qint64 caracteres = 0;
    db::Connection c;
    db::Recordset rs(c, u"Metiers"_qs);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        for (const QString& f : champs())
            caracteres += rs.text(f).size();
    return caracteres;
}

void scanPlancher() { bench::scanLibmdb(QFile::encodeName(db::DatabaseFileName), "Metiers", champs()); }

/// The raw read of the file: its bytes into memory, nothing more.
qint64 lectureBrute()
{
    QFile f(db::DatabaseFileName);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    QByteArray octets(f.size(), Qt::Uninitialized);
    return f.read(octets.data(), octets.size());
}

/// A child run: one cold measure of `quoi` on BASEORVIK.MDB in the current folder.
int enfant(const QByteArray& quoi)
{
    if (quoi == "couche")
        return bench::mesurerEtImprimer(scanCouche);
    if (quoi == "plancher")
        return bench::mesurerEtImprimer(scanPlancher);
    if (quoi == "brut")
        return bench::mesurerEtImprimer(lectureBrute);
    return 2;
}

long residentKo() { return processStatusKilobytes("VmRSS"); }

// In a fresh process: opens `connections` connections to BASEORVIK.MDB in the current folder
// and prints how much the peak memory grew, in kB.
int picAvecConnexions(int connexions)
{
    const long avant = processStatusKilobytes("VmHWM");
    std::vector<std::unique_ptr<db::Connection>> ouvertes;
    for (int i = 0; i < connexions; ++i)
        ouvertes.push_back(std::make_unique<db::Connection>(i % 2 ? db::DataSource::WorkingDirectory : db::DataSource::Relative));
    std::printf("%ld\n", processStatusKilobytes("VmHWM") - avant);
    return 0;
}

long picDansUnEnfant(int connexions)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), { u"--pic"_qs, QString::number(connexions) });
    p.waitForFinished(-1);
    return p.readAllStandardOutput().trimmed().toLong();
}

bool ecrire(const QString& chemin, const jet::Table& table)
{
    QString erreur;
    if (!jet::writeDatabase(chemin, { table }, &erreur)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(chemin), qPrintable(erreur));
        return false;
    }
    return true;
}

const char* verdict(bool tenu) { return tenu ? "ok" : "OVER"; }

void mesurerTaille(const QTemporaryDir& dossier, int lignes)
{
    const QString ici = dossier.filePath(QString::number(lignes));
    QDir().mkpath(ici);
    const jet::Table table = bench::metiersGeneres(lignes);
    jet::Table vide = table;
    vide.rows.clear();
    ecrire(ici + u"/vide.mdb"_qs, vide);
    if (!ecrire(ici + u'/' + db::DatabaseFileName, table))
        return;
    QDir::setCurrent(ici);
    const double fichierMo = QFile(db::DatabaseFileName).size() / 1048576.0;
    // The table's size in the file: what its rows add to a file that holds it empty.
    const double tableMo = fichierMo - QFile(u"vide.mdb"_qs).size() / 1048576.0;
    std::printf("\nMetiers, %d rows, %lld fields: file %.1f MB, of which the table %.1f MB\n", lignes, champs().size(),
        fichierMo, tableMo);

    const int pairesFroides = lignes >= 100000 ? 7 : 11;
    std::vector<bench::Mesure> brut;
    const bench::PairesFroides froid
        = bench::froidEnPaires(1, pairesFroides, { u"--froid"_qs, u"couche"_qs }, { u"--froid"_qs, u"plancher"_qs },
            { u"--froid"_qs, u"brut"_qs }, &brut);
    const int pairesChaudes = lignes >= 100000 ? 11 : lignes >= 10000 ? 31 : 101;
    const bench::Paires chaud = bench::mesurerEnPaires(3, pairesChaudes, scanCouche, scanPlancher);
    // Memory the allocator keeps from earlier runs is handed back first: the figure is what one scan needs.
    malloc_trim(0);
    const long picChaudCouche = bench::picDUnTour(scanCouche);
    malloc_trim(0);
    const long picChaudPlancher = bench::picDUnTour(scanPlancher);

    const auto tempsCouche = bench::PairesFroides::temps(froid.a);
    const auto tempsPlancher = bench::PairesFroides::temps(froid.b);
    const auto picCouche = bench::PairesFroides::pics(froid.a);
    const auto picPlancher = bench::PairesFroides::pics(froid.b);
    const auto rf = froid.ratios();
    const auto rc = chaud.ratios();
    std::printf("  raw read of the file, fresh process: median %.2f ms (min %.2f, max %.2f, %zu runs)\n",
        bench::PairesFroides::temps(brut).mediane, bench::PairesFroides::temps(brut).min,
        bench::PairesFroides::temps(brut).max, brut.size());
    std::printf("  full scan, every field    layer (median)   floor (median)   layer/floor min / median / max (pairs)\n");
    std::printf("    cold, fresh process     %9.2f ms     %9.2f ms     %6.2f / %6.2f / %6.2f (%zu)   goal at most %.1f: %s\n",
        tempsCouche.mediane, tempsPlancher.mediane, rf.min, rf.mediane, rf.max, froid.a.size(), ObjectifScan,
        verdict(rf.mediane <= ObjectifScan));
    std::printf("    warm, same process      %9.2f ms     %9.2f ms     %6.2f / %6.2f / %6.2f (%zu)   goal at most %.1f: %s\n",
        chaud.medianeA(), chaud.medianeB(), rc.min, rc.mediane, rc.max, chaud.a.size(), ObjectifScan,
        verdict(rc.mediane <= ObjectifScan));
    const double picMo = picCouche.mediane / 1024.0;
    const double picChaudMo = picChaudCouche / 1024.0;
    std::printf("  peak memory a scan adds   layer            floor\n");
    std::printf("    cold (median)           %9.1f MB     %9.1f MB     %.2fx the table   goal at most %.1fx: %s\n", picMo,
        picPlancher.mediane / 1024.0, picMo / tableMo, ObjectifMemoire, verdict(picMo <= ObjectifMemoire * tableMo));
    std::printf("    warm (one run)          %9.1f MB     %9.1f MB     %.2fx the table   goal at most %.1fx: %s\n",
        picChaudMo, picChaudPlancher / 1024.0, picChaudMo / tableMo, ObjectifMemoire,
        verdict(picChaudMo <= ObjectifMemoire * tableMo));
    std::printf("  cost per row: layer %.3f µs cold, %.3f µs warm; floor %.3f µs cold, %.3f µs warm\n",
        tempsCouche.mediane * 1000.0 / lignes, chaud.medianeA() * 1000.0 / lignes, tempsPlancher.mediane * 1000.0 / lignes,
        chaud.medianeB() * 1000.0 / lignes);
}

// The cost per row of the layer's full scan at every size, the sizes taken in turn (in an order that
// rotates from round to round) so that every size sees the same load; in each round, how far the
// highest cost per row lies above the lowest.
void coutParLigne(const QTemporaryDir& dossier, const std::vector<int>& tailles, bool froid, int tours)
{
    std::vector<std::vector<double>> couts(tailles.size());
    std::vector<double> ecarts;
    const auto mesurer = [&](std::size_t k) {
        const QString ici = dossier.filePath(QString::number(tailles[k]));
        if (froid)
            return bench::dansUnProcessusNeuf({ u"--froid"_qs, u"couche"_qs }, ici).ms;
        QDir::setCurrent(ici);
        return bench::chrono(scanCouche);
    };
    for (std::size_t k = 0; k < tailles.size(); ++k)
        mesurer(k); // warm-up
    for (int tour = 0; tour < tours; ++tour) {
        std::vector<double> ceTour(tailles.size());
        for (std::size_t j = 0; j < tailles.size(); ++j) {
            const std::size_t k = (j + std::size_t(tour)) % tailles.size();
            ceTour[k] = mesurer(k) * 1000.0 / tailles[k];
            couts[k].push_back(ceTour[k]);
        }
        ecarts.push_back(*std::max_element(ceTour.begin(), ceTour.end()) / *std::min_element(ceTour.begin(), ceTour.end()) - 1);
    }
    std::printf("  %s:", froid ? "cold" : "warm");
    for (std::size_t k = 0; k < tailles.size(); ++k)
        std::printf("  %d rows %.3f µs", tailles[k], bench::etendue(couts[k]).mediane);
    const bench::Etendue e = bench::etendue(ecarts);
    std::printf("\n    highest above lowest, per round: min %.0f %%, median %.0f %%, max %.0f %% (%d rounds)   "
                "goal: within %.0f %%: %s\n",
        e.min * 100, e.mediane * 100, e.max * 100, tours, ObjectifParLigne * 100, verdict(e.mediane <= ObjectifParLigne));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--froid")
        return enfant(argv[2]);
    if (argc == 3 && QByteArray(argv[1]) == "--pic")
        return picAvecConnexions(QByteArray(argv[2]).toInt());
    QTemporaryDir dossier;
    std::printf("Full scans of Metiers: the access layer (open and check the file, open the table, read every field of\n"
                "every row by name) against libmdb's own row reading of the same table (page walk and row cracking,\n"
                "no value converted). Cold: each run in a fresh process, pairs alternating after one warm-up pair.\n"
                "Warm: in this process after 3 warm-up runs of each side, pairs alternating. The file is in the page\n"
                "cache throughout. Peak memory: the highest resident memory during a run above the memory before it.\n");
    const std::vector<int> tailles { 1000, 10000, 100000 };
    for (int lignes : tailles)
        mesurerTaille(dossier, lignes);
    std::printf("\nCost per row of the layer's full scan (medians), the three sizes in turn\n");
    coutParLigne(dossier, tailles, true, 9);
    coutParLigne(dossier, tailles, false, 15);

    // Freed memory that the allocator keeps for reuse is handed back before each reading, so
    // that what remains is what the scans still hold.
    QDir::setCurrent(dossier.filePath(u"10000"_qs));
    scanCouche();
    malloc_trim(0);
    const long apresUn = residentKo();
    for (int i = 0; i < 100; ++i)
        scanCouche();
    malloc_trim(0);
    const long apresCent = residentKo();
    for (int i = 0; i < 100; ++i)
        scanCouche();
    malloc_trim(0);
    const long apresDeuxCents = residentKo();
    std::printf("\nresident memory, 10000 rows: %ld kB after one scan, %ld kB after 100 more, %ld kB after 200 "
                "(growth %ld kB; goal: none)\n",
        apresUn, apresCent, apresDeuxCents, apresDeuxCents - apresUn);

    // The largest file, opened by one connection and by two (a screen's and a kiosque lookup's) in
    // fresh processes, in alternation.
    QDir::setCurrent(dossier.filePath(u"100000"_qs));
    const long fichierKo = long(QFile(db::DatabaseFileName).size() / 1024);
    std::vector<double> une, deux, ratios;
    for (int i = 0; i < 5; ++i) {
        const long a = i % 2 ? picDansUnEnfant(2) : picDansUnEnfant(1);
        const long b = i % 2 ? picDansUnEnfant(1) : picDansUnEnfant(2);
        une.push_back(double(i % 2 ? b : a));
        deux.push_back(double(i % 2 ? a : b));
        ratios.push_back(deux.back() / une.back());
    }
    const bench::Etendue e1 = bench::etendue(une), e2 = bench::etendue(deux), r = bench::etendue(ratios);
    std::printf("file of %ld kB: peak memory growth, median of 5: one connection %.0f kB (%.2fx the file), "
                "two connections %.0f kB (%.2fx the file; goal: one copy)\n",
        fichierKo, e1.mediane, e1.mediane / fichierKo, e2.mediane, e2.mediane / fichierKo);
    std::printf("two connections / one, 5 pairs: min %.2f, median %.2f, max %.2f\n", r.min, r.mediane, r.max);
    return 0;
}
