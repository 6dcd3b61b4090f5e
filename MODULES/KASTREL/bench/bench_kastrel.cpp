// Kastrel's box list built from a table of 201 diplomas (a click on a box: the recordset reopened
// on the box's table, the scan, the list sorted in French order), in both modes, against the floor:
// libmdb's own reading of the same table's rows, the same fields, nothing converted (scanlibmdb.h).
// Then, to tell the access layer's share from the screen's, against the bare scan of the same table
// through the access layer (the table opened on a kept connection, the same fields of every row read
// by name). Each in alternation in the same run, cold and warm. Prints figures; asserts nothing.
#include "application.h"
#include "basebench.h"
#include "database.h"
#include "fakeplatform.h"
#include "frmlistdpl.h"
#include "jetwriter.h"
#include "kastrel.h"
#include "mesure.h"
#include "scanlibmdb.h"
#include "sortedlist.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace orvik;
using namespace orvik::kastrel;

namespace {

constexpr int NombreDiplomes = MaxDiplomes;
constexpr int Echauffement = 5;
constexpr int Paires = 101;
constexpr double Objectif = 1.3;

const QStringList Secteurs16 { QStringLiteral("AGRI"), QStringLiteral("ART"), QStringLiteral("BATI"),
    QStringLiteral("BOIS"), QStringLiteral("CHIMI"), QStringLiteral("ELEC"), QStringLiteral("HABI"),
    QStringLiteral("HOTE"), QStringLiteral("IMPR"), QStringLiteral("MECA"), QStringLiteral("META"),
    QStringLiteral("SANI"), QStringLiteral("SOIN"), QStringLiteral("TERT"), QStringLiteral("TRAN"),
    QStringLiteral("GENE") };
const QStringList Champs { QStringLiteral("Intitule"), QStringLiteral("secteur"), QStringLiteral("Commentaires"),
    QStringLiteral("Matières"), QStringLiteral("SuiteEtudes"), QStringLiteral("Kiosque") };

/// A box of diplomas with texts of the sample's lengths; titles begin with accented and plain
/// letters in no order; every row is filed under TERT, so that mode 1 lists them all as well.
jet::Table boite(const QString& nom)
{
    using T = jet::ColumnType;
    jet::Table t { nom,
        { { QStringLiteral("Intitule"), T::Text, 255 }, { QStringLiteral("Commentaires"), T::Memo },
            { QStringLiteral("Matières"), T::Memo }, { QStringLiteral("SuiteEtudes"), T::Memo },
            { QStringLiteral("Kiosque"), T::Text, 10 }, { QStringLiteral("secteur"), T::Text, 50 } },
        {} };
    const QStringList debuts { QStringLiteral("ébéniste"), QStringLiteral("maçon"), QStringLiteral("électricien"),
        QStringLiteral("cuisine"), QStringLiteral("Équipier"), QStringLiteral("agent"), QStringLiteral("opérateur") };
    for (int i = 0; i < NombreDiplomes; ++i) {
        const QString titre = QStringLiteral("Bac pro %1 option %2").arg(debuts[(i * 5) % debuts.size()]).arg(i * 37 % 1000);
        t.rows.append({ titre,
            QStringLiteral("Ce diplôme forme des professionnels capables de préparer, réaliser et contrôler un travail "
                           "soigné, seuls ou en équipe, dans le respect des règles de sécurité. ")
                .repeated(3),
            QStringLiteral("- Enseignement professionnel\n- Français, histoire-géographie\n- Mathématiques\n"
                           "- Langue vivante\n- Éducation physique et sportive\n- Arts appliqués"),
            QStringLiteral("BTS du domaine, ou la vie active ; mention complémentaire en un an."),
            QString::number(i % 18 + 1),
            Secteurs16[i % Secteurs16.size()] + QStringLiteral(" TERT") });
    }
    return t;
}

/// The bare scan: every row of the table, the fields a box reads, by name.
int scanNu(db::Connection& connexion, const QString& table)
{
    db::Recordset rs(connexion, table);
    int lus = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        for (const QString& champ : Champs)
            lus += rs.value(champ).isNull() ? 0 : 1;
    return lus;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    initialiseSuite();
    QTemporaryDir dossier;
    if (!bench::installerBase(dossier, { boite(QStringLiteral("DPL_CAP")), boite(QStringLiteral("DPL_BPRO")) }))
        return 1;
    std::printf("Kastrel: a box of %d diplomas; %d warm-up runs, then %d alternating pairs\n", NombreDiplomes,
        Echauffement, Paires);

    FakePlatform platform;
    db::Connection connexion(db::DataSource::WorkingDirectory);
    for (const short mode : { short(2), short(1) }) {
        KASTREL::ModeExploration = mode;
        KASTREL::SecteurChoisi = QStringLiteral("TERT");
        KASTREL::TitreListe = TitreBoiteADiplomes.toString();
        FrmListDpl ecran(platform);
        const bench::Paires plancher = bench::mesurerEnPaires(
            Echauffement, Paires, [&] { ecran.EtiDpl_Click(2); },
            [&] { bench::scanLibmdb(QFile::encodeName(db::DatabaseFileName), "DPL_BPRO", Champs); });
        bench::imprimer(qPrintable(QStringLiteral("box list, mode %1").arg(mode)), "libmdb floor", plancher, Objectif);
        const bench::Paires p = bench::mesurerEnPaires(
            Echauffement, Paires, [&] { ecran.EtiDpl_Click(2); },
            [&] { scanNu(connexion, QStringLiteral("DPL_BPRO")); });
        std::printf("mode %d lists %d diplomas\n", mode, ecran.Liste1->count());
        bench::imprimer(qPrintable(QStringLiteral("box list, mode %1").arg(mode)), "bare scan through the access layer", p,
            Objectif);
    }
    return 0;
}
