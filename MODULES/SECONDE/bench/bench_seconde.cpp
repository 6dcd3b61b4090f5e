// Ravuzoz's composer on the sample database: its load (the database opened, Options2de read in
// Classement order, the screen built), one list opening (the second exploration list, the longest)
// and its unload, against the floor: libmdb's own reading of the same table's rows, the fields the
// composer uses, nothing converted (scanlibmdb.h); and, to tell the access layer's share from the
// screen's, against the bare scan of the same table through the access layer (the file opened, the
// table read in the same order, every field the composer uses read by name on every row). Then the
// same without the screen: the data work of the load and of the list opening alone (the file
// opened, the table read in order, the list loaded and its offered rows chosen) against the same
// two yardsticks. Each in alternation in the same run, cold and warm. Prints figures; asserts nothing.
#include "application.h"
#include "database.h"
#include "fakeplatform.h"
#include "frmsde.h"
#include "mesure.h"
#include "scanlibmdb.h"
#include "widgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

using namespace orvik;
using namespace orvik::ravuzoz;

namespace {

constexpr int Echauffement = 3;
constexpr int Paires = 31;
constexpr double Objectif = 1.3;

const QStringList Champs { QStringLiteral("Obligatoire1"), QStringLiteral("Obligatoire2"),
    QStringLiteral("Facultative"), QStringLiteral("Agricole"), QStringLiteral("Intitulé"),
    QStringLiteral("Intitulé_court"), QStringLiteral("Horaires"), QStringLiteral("Abrégé"),
    QStringLiteral("Commentaires"), QStringLiteral("Profil"), QStringLiteral("Profil2") };

int scanNu()
{
    db::Connection connexion(db::DataSource::Relative);
    auto rs = db::Recordset::ordered(connexion, QStringLiteral("Options2de"), QStringLiteral("Classement"));
    int lus = 0;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        for (const QString& champ : Champs)
            lus += rs->value(champ).isNull() ? 0 : 1;
    return lus;
}

void plancher()
{
    bench::scanLibmdb(QFile::encodeName(db::DatabaseFileName), "Options2de", Champs);
}

/// Measures `operation` against the floor, then against the access layer's bare scan.
template <typename F>
void mesurer(const char* quoi, F&& operation)
{
    bench::imprimer(quoi, "libmdb floor", bench::mesurerEnPaires(Echauffement, Paires, operation, plancher), Objectif);
    bench::imprimer(quoi, "bare scan through the access layer",
        bench::mesurerEnPaires(Echauffement, Paires, operation, [] { scanNu(); }), Objectif);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    initialiseSuite();
    const QString programmes = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../bin"));
    if (!QFileInfo::exists(programmes + QStringLiteral("/BASEORVIK.MDB"))) {
        std::fprintf(stderr, "no sample database in %s\n", qPrintable(programmes));
        return 1;
    }
    QDir::setCurrent(programmes);
    std::printf("Ravuzoz on the sample BASEORVIK.MDB (%lld bytes); %d warm-up runs, then %d alternating pairs\n",
        static_cast<long long>(QFileInfo(QStringLiteral("BASEORVIK.MDB")).size()), Echauffement, Paires);

    FakePlatform platform;
    int lignes = 0;
    mesurer("composer load, one list opening, unload", [&] {
        Frmsde composer(platform);
        composer.EtiOption_Click(1);
        lignes = 0;
        for (const ClickLabel* l : composer.EtiChxOpt2)
            lignes += l->isHidden() ? 0 : 1;
    });
    std::printf("the second list offers %d teachings\n", lignes);

    int offerts = 0;
    mesurer("data work of the load and the list opening, without the screen", [&] {
        db::Connection connexion(db::DataSource::Relative);
        auto rs = db::Recordset::ordered(connexion, QStringLiteral("Options2de"), QStringLiteral("Classement"));
        const QList<LigneOption> lignes = ChargerExploration2(*rs);
        offerts = int(rangsOfferts(lignes, OffertsExploration2, QStringLiteral(" ")).size());
    });
    std::printf("the data alone offer %d teachings\n", offerts);
    return 0;
}
