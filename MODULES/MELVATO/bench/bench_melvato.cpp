// Melvato on a generated Metiers of 100,000 rows (written by the project's writer; no letter and no
// searched code has more than 401 jobs, so that every list scans the whole table): opening the
// letter index, opening the filtered list in each of the four modes, and a letter click, each
// against the floor, libmdb's own reading of the same table's rows (page walk and row cracking, no
// value converted); the letter click also against the access layer's full scan (every field of
// every row read by name). Cold: the first run in a fresh process; warm: in this process after
// warm-up runs; the two sides alternate; min / median / max of the paired ratios with the number of
// pairs, and the peak resident memory. The screens are built and loaded, not shown; fonts are loaded
// before a cold run (their loading belongs to the start-up benchmark). Prints each goal beside its
// figure; asserts nothing.
#include "application.h"
#include "database.h"
#include "fakeplatform.h"
#include "frmchx.h"
#include "frmchx2.h"
#include "jetwriter.h"
#include "mesure.h"
#include "metiersgeneres.h"
#include "modedc.h"
#include "scanlibmdb.h"
#include "units.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include <malloc.h>

using namespace orvik;
using namespace orvik::melvato;

namespace {

constexpr int NombreMetiers = 100000;
constexpr int Echauffement = 3;
constexpr int PairesChaudes = 11;
constexpr int PairesFroides = 7;
constexpr double ObjectifEcran = 2.0; // opening a screen, against the floor scan
constexpr double ObjectifClic = 1.3;  // a letter click, against a full scan

const QStringList& champs()
{
    static const QStringList tous = bench::champsMetiers();
    return tous;
}

void plancher() { bench::scanLibmdb(QFile::encodeName(db::DatabaseFileName), "Metiers", champs()); }

/// The access layer's full scan: every field of every row, by name.
qint64 scanComplet()
{
    qint64 caracteres = 0;
    db::Connection c;
    db::Recordset rs(c, u"Metiers"_qs);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        for (const QString& f : champs())
            caracteres += rs.text(f).size();
    return caracteres;
}

/// The criterion of mode 1 to 4: the code searched, found in one row in 300.
void choisirMode(int mode)
{
    const QStringList codes { bench::CodesInteret[0], bench::CodesActivite[0], bench::CodesSecteur[0],
        bench::CodesNiveau[0] };
    MODEDC::TypeRecherche = short(mode);
    MODEDC::CodeRecherche = codes[mode - 1];
    MODEDC::TitreListe = codes[mode - 1];
}

/// Loads the font database and the screens' fonts, which the start-up benchmark measures: a cold run
/// here is the first reading of the file in a fresh process, not the first text drawn.
void chargerPolices()
{
    QGroupBox cadre(u"Clique sur le métier choisi"_qs);
    cadre.setFont(orvik::font(u"Arial"_qs, 9.75, true, true));
    cadre.sizeHint();
    QLabel etiquette(u"Retour"_qs);
    etiquette.setFont(orvik::font(u"MS Sans Serif"_qs, 8.25, true));
    etiquette.sizeHint();
}

/// A child run: one cold measure on BASEORVIK.MDB in the current folder.
int enfant(const QStringList& quoi)
{
    chargerPolices();
    FakePlatform platform;
    if (quoi[0] == u"plancher")
        return bench::mesurerEtImprimer(plancher);
    if (quoi[0] == u"scan")
        return bench::mesurerEtImprimer(scanComplet);
    if (quoi[0] == u"lettres")
        return bench::mesurerEtImprimer([&] { FrmChx ecran(platform); });
    if (quoi[0] == u"liste") {
        choisirMode(quoi.value(1).toInt());
        return bench::mesurerEtImprimer([&] { FrmChx2 liste(platform); });
    }
    if (quoi[0] == u"clic") {
        FrmChx ecran(platform);
        return bench::mesurerEtImprimer([&] { ecran.EtiLettre_Click(0); });
    }
    return 2;
}

const char* verdict(bool tenu) { return tenu ? "ok" : "OVER"; }

void ligne(const char* quoi, const bench::Etendue& operation, const bench::Etendue& etalon, const bench::Etendue& r,
    std::size_t paires, double objectif, double picMo = -1)
{
    std::printf("  %-24s %9.2f ms  %9.2f ms  %6.2f / %6.2f / %6.2f (%zu)  goal at most %.1f: %-4s", quoi,
        operation.mediane, etalon.mediane, r.min, r.mediane, r.max, paires, objectif, verdict(r.mediane <= objectif));
    if (picMo >= 0)
        std::printf("  peak +%.1f MB", picMo);
    std::printf("\n");
}

void froid(const char* quoi, const QStringList& operation, const QStringList& etalon, double objectif)
{
    const QStringList prefixe { u"--froid"_qs };
    const bench::PairesFroides p = bench::froidEnPaires(1, PairesFroides, prefixe + operation, prefixe + etalon);
    ligne(quoi, bench::PairesFroides::temps(p.a), bench::PairesFroides::temps(p.b), p.ratios(), p.a.size(), objectif,
        bench::PairesFroides::pics(p.a).mediane / 1024.0);
}

template <typename A, typename B>
void chaud(const char* quoi, A&& operation, B&& etalon, double objectif)
{
    const bench::Paires p = bench::mesurerEnPaires(Echauffement, PairesChaudes, operation, etalon);
    malloc_trim(0);
    const long pic = bench::picDUnTour(operation);
    ligne(quoi, bench::etendue(p.a), bench::etendue(p.b), p.ratios(), p.a.size(), objectif, pic / 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    initialiseSuite();
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() >= 2 && arguments[0] == u"--froid")
        return enfant(arguments.mid(1));

    QTemporaryDir dossier;
    QString erreur;
    if (!jet::writeDatabase(dossier.filePath(db::DatabaseFileName), { bench::metiersGeneres(NombreMetiers) }, &erreur)) {
        std::fprintf(stderr, "cannot write the database: %s\n", qPrintable(erreur));
        return 1;
    }
    QDir::setCurrent(dossier.path());
    std::printf("Melvato on Metiers of %d rows (file %.1f MB). Floor: libmdb's own reading of the table's rows.\n"
                "Cold: each run in a fresh process, %d pairs alternating after one warm-up pair. Warm: in this\n"
                "process, %d pairs alternating after %d warm-up runs of each side. Fonts are loaded before each\n"
                "cold run. Peak: the highest resident memory during the operation above the memory before it\n"
                "(cold: median; warm: one run).\n",
        NombreMetiers, QFile(db::DatabaseFileName).size() / 1048576.0, PairesFroides, PairesChaudes, Echauffement);
    std::printf("  %-24s %12s  %12s  %-28s\n", "", "operation", "yardstick", "ratio min / median / max (pairs)");

    std::printf("cold, against the floor\n");
    froid("open the letter index", { u"lettres"_qs }, { u"plancher"_qs }, ObjectifEcran);
    for (int mode = 1; mode <= 4; ++mode)
        froid(qPrintable(u"open the list, mode %1"_qs.arg(mode)), { u"liste"_qs, QString::number(mode) },
            { u"plancher"_qs }, ObjectifEcran);
    froid("first letter click", { u"clic"_qs }, { u"plancher"_qs }, ObjectifClic);

    FakePlatform platform;
    std::printf("warm, against the floor\n");
    chaud("open the letter index", [&] { FrmChx ecran(platform); }, plancher, ObjectifEcran);
    for (int mode = 1; mode <= 4; ++mode) {
        choisirMode(mode);
        int listes = 0;
        chaud(qPrintable(u"open the list, mode %1"_qs.arg(mode)),
            [&] {
                FrmChx2 liste(platform);
                listes = liste.ListMetier->count();
            },
            plancher, ObjectifEcran);
        std::printf("    (mode %d lists %d jobs)\n", mode, listes);
    }
    {
        FrmChx ecran(platform);
        int clics = 0;
        chaud("letter click", [&] { ecran.EtiLettre_Click(clics++ % 21); }, plancher, ObjectifClic);
        std::printf("    (letter %s lists %d jobs)\n", qPrintable(Lettres[(clics - 1) % 21].toString()),
            ecran.ListMetier->count());
        std::printf("warm, against the access layer's full scan (every field of every row)\n");
        chaud("letter click", [&] { ecran.EtiLettre_Click(clics++ % 21); }, scanComplet, ObjectifClic);
    }
    return 0;
}
