// The job-sheet pieces: pictogram rule, badges, level string, font-size thresholds, and the
// sheet widget with its kiosque popup, "OK" and "Index Diplômes".
#include "database.h"
#include "fichemetier.h"
#include "jobfixture.h"
#include "jobsheet.h"
#include "application.h"
#include "widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace orvik;
using namespace orvik::jobdata;
using namespace Qt::StringLiterals;

namespace {
/// A text of n characters with accents, so that its UTF-8 length is not its length.
QString texteAccentue(int n)
{
    QString t;
    while (t.size() < n)
        t += u"é";
    return t;
}
} // namespace

class TestJobSheet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    void pictogramme_data();
    void pictogramme();
    void badges_data();
    void badges();
    void tailles_data();
    void tailles();
    void chaineNiveauLitLesNullCommeVides();

    void ficheMontreEtCacheSesControles();
    void bulleKiosque();
    void bulleLitLeNumeroDuPictogramme_data();
    void bulleLitLeNumeroDuPictogramme();
    void bulleLaisseLesEtudesLisibles();
    void okPendantLaBulle();
    void pictogrammeAbsentNOuvrePasDeBulle();
    void badgesRepartentDeZero();
    void textesLongsSansCoupure();
    void indexDiplomesGriseOk();
};

void TestJobSheet::pictogramme_data()
{
    QTest::addColumn<QString>("kiosque");
    QTest::addColumn<QString>("image");
    QTest::newRow("1") << u"1"_s << u"kiosque/picto01"_s;
    QTest::newRow("18") << u"18"_s << u"kiosque/picto18"_s;
    QTest::newRow("blanc") << u" "_s << QString();
    QTest::newRow("19") << u"19"_s << QString();
    QTest::newRow("0") << u"0"_s << QString();
    QTest::newRow("blanc avant") << u" 5"_s << u"kiosque/picto05"_s;
    QTest::newRow("blanc apres") << u"12 "_s << u"kiosque/picto12"_s;
    QTest::newRow("texte") << u"5a"_s << QString();
    QTest::newRow("negatif") << u"-3"_s << QString();
    QTest::newRow("vide") << QString() << QString();
}

void TestJobSheet::pictogramme()
{
    QFETCH(QString, kiosque);
    QFETCH(QString, image);
    QCOMPARE(pictogrammeKiosque(kiosque), image);
}

void TestJobSheet::badges_data()
{
    QTest::addColumn<QString>("niveau");
    QTest::addColumn<QString>("allumes"); // one character per badge, 1 when lit
    QTest::newRow("BEP BAC") << u"BEP BAC"_s << u"01100000"_s;
    QTest::newRow("B2 B3") << u"B2 B3"_s << u"00011000"_s;
    QTest::newRow("blanc") << u" "_s << u"00000000"_s;
    QTest::newRow("BR dans un mot") << u"BREVET "_s << u"10000000"_s;
    QTest::newRow("minuscules") << u"bac b7"_s << u"00000000"_s;
    QTest::newRow("B7 seul") << u" B7"_s << u"00000001"_s;
}

void TestJobSheet::badges()
{
    QFETCH(QString, niveau);
    QFETCH(QString, allumes);
    CodesNiveau codes;
    ChargeNiv(codes);
    const auto lit = badgesAllumes(niveau, codes);
    QString obtenu;
    for (bool b : lit)
        obtenu += b ? u'1' : u'0';
    QCOMPARE(obtenu, allumes);
}

void TestJobSheet::tailles_data()
{
    QTest::addColumn<bool>("lettres"); // sheet of the letter index, else of the criterion list
    QTest::addColumn<int>("longueurTitre");
    QTest::addColumn<double>("tailleTitre");
    QTest::addColumn<int>("longueurDescription");
    QTest::addColumn<double>("tailleDescription");
    QTest::newRow("lettres 40 / 300") << true << 40 << 13.5 << 300 << 9.75;
    QTest::newRow("lettres 41 / 301") << true << 41 << 12.0 << 301 << 8.25;
    QTest::newRow("criteres 30") << false << 30 << 12.0 << 1 << 9.75;
    QTest::newRow("criteres 31") << false << 31 << 9.75 << 0 << 9.75;
}

void TestJobSheet::tailles()
{
    QFETCH(bool, lettres);
    QFETCH(int, longueurTitre);
    QFETCH(double, tailleTitre);
    QFETCH(int, longueurDescription);
    QFETCH(double, tailleDescription);
    QWidget ecran;
    JobSheet fiche(lettres ? StyleLettres : StyleCriteres, &ecran);
    fiche.ChargeNiv();
    const QString titre = texteAccentue(longueurTitre);
    QVERIFY(titre.toUtf8().size() > titre.size());
    fiche.montrerMetier(titre, { titre, texteAccentue(longueurDescription), u" "_s, u" "_s, u" "_s });
    QCOMPARE(fiche.EtiMetier->font().pointSizeF(), tailleTitre);
    QCOMPARE(fiche.EtiComm->font().pointSizeF(), tailleDescription);
    QCOMPARE(fiche.EtiTitrNiv->text(), lettres ? u"Etudes et Diplôme(s) :"_s : u"Etudes et Diplôme(s)  :"_s);
}

void TestJobSheet::chaineNiveauLitLesNullCommeVides()
{
    testing::BaseTemporaire base({ testing::tableMetiers({
        testing::metier(u"A"_s, { { u"Niveau1"_s, u" BEP "_s }, { u"Niveau2"_s, u"BAC"_s } }),
        testing::metier(u"B"_s, { { u"Niveau2"_s, u"B5 "_s } }),
        testing::metier(u"C"_s),
    }) });
    db::Connection connexion;
    db::Recordset rs(connexion, u"Metiers"_s);
    QStringList chaines;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        chaines << ChaineNiveau(rs);
    QCOMPARE(chaines, (QStringList { u"BEP BAC"_s, u" B5"_s, u" "_s }));
}

namespace {
/// A list screen stand-in: the list frame, "Retour" and its picture, and the sheet over them.
struct Ecran {
    QWidget fenetre;
    QWidget* cadList = new QWidget(&fenetre);
    QWidget* cmdQuit = new QWidget(&fenetre);
    QWidget* desQuit = new QWidget(&fenetre);
    JobSheet* fiche = new JobSheet(StyleLettres, &fenetre);
    Ecran()
    {
        fiche->setListControls(cadList, cmdQuit, desQuit);
        fiche->ChargeNiv();
        fenetre.show();
    }
    QList<QWidget*> controlesFiche() const
    {
        return { fiche->CadComm, fiche->CmdOK, fiche->DesOK, fiche->LabPlusLoin, fiche->CadComm2[1], fiche->CmdDpl };
    }
};

const FicheMetier Boulanger { u"BOULANGER"_s, u"Il fait le pain."_s, u"CAP boulanger"_s, u" 5"_s, u"BEP BAC"_s };

testing::BaseTemporaire* baseKiosques()
{
    return new testing::BaseTemporaire({ testing::tableCodeOnisep({
        { u"5"_s, u"Commerce et vente"_s },
        { u"2"_s, u"Alimentation, hôtellerie et restauration"_s },
    }) });
}
} // namespace

void TestJobSheet::ficheMontreEtCacheSesControles()
{
    Ecran e;
    for (QWidget* w : e.controlesFiche())
        QVERIFY(w->isHidden());
    QVERIFY(e.fiche->CadCommad[1]->isHidden());
    QVERIFY(!e.fiche->Minuterie1->isActive());
    QCOMPARE(e.fiche->Minuterie1->interval(), 3000);
    QCOMPARE(e.fiche->Minuterie1->timerType(), Qt::PreciseTimer);

    e.fiche->montrerMetier(Boulanger.titre, Boulanger);
    for (QWidget* w : e.controlesFiche())
        QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
    QVERIFY(e.cadList->isHidden() && e.cmdQuit->isHidden() && e.desQuit->isHidden());
    QCOMPARE(e.fiche->EtiMetier->text(), u"BOULANGER"_s);
    QCOMPARE(e.fiche->EtiComm->text(), u"Il fait le pain."_s);
    QCOMPARE(e.fiche->EtiComm2->text(), u"CAP boulanger"_s);
    QCOMPARE(e.fiche->ImaKiosque->pictureName(), u"kiosque/picto05"_s);
    QCOMPARE(e.fiche->KiosqueCourant, u" 5"_s);
    for (int j = 0; j < NombreNiveaux; ++j)
        QCOMPARE(e.fiche->EtiNiv[j]->isHidden(), j != 1 && j != 2);
    QCOMPARE(e.fiche->EtiNiv[1]->text(), u"CAP"_s);

    e.fiche->CmdOK_Click();
    for (QWidget* w : e.controlesFiche())
        QVERIFY(w->isHidden());
    for (QLabel* badge : e.fiche->EtiNiv)
        QVERIFY(badge->isHidden());
    QVERIFY(!e.cadList->isHidden() && !e.cmdQuit->isHidden() && !e.desQuit->isHidden());

    e.fiche->montrerMetier(Boulanger.titre, Boulanger);
    e.fiche->DesOK_Click();
    QVERIFY(e.fiche->CadComm->isHidden() && !e.cadList->isHidden());
}

void TestJobSheet::textesLongsSansCoupure()
{
    // What a school types into the database is shown whole: a title made of one long word and
    // a description or studies made of a web address wrap inside their labels.
    Ecran e;
    const QString titre = u"ADMINISTRATEURDESYSTEMESETRESEAUXINFORMATIQUESDELAFONCTIONPUBLIQUE"_s;
    const QString adresse = u"https://www.exemple-orientation.fr/metiers/administrateur-systemes-et-reseaux/"
                            u"fiche-complete-avec-toutes-les-informations?source=cdi&annee=2024"_s;
    e.fiche->montrerMetier(titre, { titre, adresse, adresse, u"7"_s, u"B2"_s });
    for (TextLabel* l : { e.fiche->EtiMetier, e.fiche->EtiComm, e.fiche->EtiComm2 }) {
        const QString montre = l->shownLines().join(QString());
        QVERIFY2(l->shownLines().size() > 1, qPrintable(l->objectName()));
        QCOMPARE(montre, l->text());
    }
}

void TestJobSheet::bulleKiosque()
{
    std::unique_ptr<testing::BaseTemporaire> base(baseKiosques());
    Ecran e;
    e.fiche->montrerMetier(Boulanger.titre, Boulanger);

    // A stored " 5" shows pictogram 5 and the title of kiosque 5.
    e.fiche->ImaKiosque_Click();
    QVERIFY(!e.fiche->CadCommad[1]->isHidden());
    QCOMPARE(e.fiche->EtiCommad[1]->text(), u"Commerce et vente"_s);
    QVERIFY(e.fiche->Minuterie1->isActive());
    QCOMPARE(db::Connection::openCount(), 0);

    e.fiche->Minuterie1_Timer();
    QVERIFY(e.fiche->CadCommad[1]->isHidden());
    QVERIFY(!e.fiche->Minuterie1->isActive());

    // The popup's own timer closes it (the sheets of Melvato and Derurud1 and Kastrel's diploma
    // sheet share it): let it fire once, its 3000 ms made short so that the test does not wait.
    e.fiche->Minuterie1->setInterval(20);
    e.fiche->ImaKiosque_Click();
    QVERIFY(!e.fiche->CadCommad[1]->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(e.fiche->CadCommad[1]->isHidden(), 2000);
    QVERIFY(!e.fiche->Minuterie1->isActive());

    // A click on the popup's text closes it as well.
    e.fiche->ImaKiosque_Click();
    QVERIFY(!e.fiche->CadCommad[1]->isHidden());
    e.fiche->EtiCommad_Click();
    QVERIFY(e.fiche->CadCommad[1]->isHidden());
    QVERIFY(!e.fiche->Minuterie1->isActive());

    // A kiosque without a title row: an open popup with an empty text.
    e.fiche->montrerMetier(u"X"_s, { u"X"_s, u" "_s, u" "_s, u"7"_s, u" "_s });
    e.fiche->ImaKiosque_Click();
    QVERIFY(!e.fiche->CadCommad[1]->isHidden());
    QCOMPARE(e.fiche->EtiCommad[1]->text(), QString());

    // Showing another job closes the popup.
    e.fiche->montrerMetier(Boulanger.titre, Boulanger);
    QVERIFY(e.fiche->CadCommad[1]->isHidden());
    QCOMPARE(db::Connection::openCount(), 0);
}

void TestJobSheet::bulleLitLeNumeroDuPictogramme_data()
{
    QTest::addColumn<QString>("kiosque");
    QTest::newRow("5") << u"5"_s;
    QTest::newRow("blanc devant") << u" 5"_s;
    QTest::newRow("zero devant") << u"05"_s;
    QTest::newRow("blancs et zero") << u" 05 "_s;
}

void TestJobSheet::bulleLitLeNumeroDuPictogramme()
{
    QFETCH(QString, kiosque);
    std::unique_ptr<testing::BaseTemporaire> base(baseKiosques());
    Ecran e;
    e.fiche->montrerMetier(u"X"_s, { u"X"_s, u" "_s, u" "_s, kiosque, u" "_s });
    QCOMPARE(e.fiche->ImaKiosque->pictureName(), u"kiosque/picto05"_s);
    e.fiche->ImaKiosque_Click();
    QCOMPARE(e.fiche->EtiCommad[1]->text(), u"Commerce et vente"_s);
}

void TestJobSheet::bulleLaisseLesEtudesLisibles()
{
    std::unique_ptr<testing::BaseTemporaire> base(baseKiosques());
    Ecran e;
    e.fiche->montrerMetier(Boulanger.titre, Boulanger);
    e.fiche->ImaKiosque_Click();
    auto dans = [&](QWidget* w) { return QRect(w->mapTo(e.fiche, QPoint(0, 0)), w->size()); };
    const QRect bulle = dans(e.fiche->CadCommad[1]);
    // Over the lower right corner of the sheet frame, clear of the description and the studies.
    QVERIFY(bulle.contains(dans(e.fiche->CadComm).bottomRight() - QPoint(4, 4)));
    QVERIFY(!bulle.intersects(dans(e.fiche->EtiComm)));
    QVERIFY(!bulle.intersects(dans(e.fiche->EtiComm2)));
    QVERIFY(QRect(QPoint(0, 0), e.fiche->size()).contains(bulle));
}

void TestJobSheet::okPendantLaBulle()
{
    std::unique_ptr<testing::BaseTemporaire> base(baseKiosques());
    Ecran e;
    e.fiche->montrerMetier(Boulanger.titre, Boulanger);
    e.fiche->ImaKiosque_Click();
    e.fiche->CmdOK_Click();
    QVERIFY(e.fiche->CadCommad[1]->isHidden());
    QVERIFY(!e.cadList->isHidden());
    // The pending tick changes nothing visible.
    e.fiche->Minuterie1_Timer();
    QVERIFY(e.fiche->CadCommad[1]->isHidden());
    QVERIFY(e.fiche->CadComm->isHidden());
    QVERIFY(!e.cadList->isHidden());
    QVERIFY(!e.fiche->Minuterie1->isActive());
}

void TestJobSheet::pictogrammeAbsentNOuvrePasDeBulle()
{
    Ecran e; // no database here: a lookup would fail
    for (const QString& kiosque : { u" "_s, u"19"_s }) {
        e.fiche->montrerMetier(u"X"_s, { u"X"_s, u" "_s, u" "_s, kiosque, u"BAC B2"_s });
        QVERIFY(e.fiche->ImaKiosque->pictureName().isEmpty());
        e.fiche->ImaKiosque_Click();
        QVERIFY(e.fiche->CadCommad[1]->isHidden());
        QVERIFY(!e.fiche->Minuterie1->isActive());
        QVERIFY(!e.fiche->EtiNiv[2]->isHidden() && !e.fiche->EtiNiv[3]->isHidden());
    }
}

void TestJobSheet::badgesRepartentDeZero()
{
    Ecran e;
    e.fiche->montrerMetier(u"X"_s, { u"X"_s, u" "_s, u" "_s, u" "_s, u"B5 B7"_s });
    QVERIFY(!e.fiche->EtiNiv[7]->isHidden());
    e.fiche->montrerMetier(u"Y"_s, { u"Y"_s, u" "_s, u" "_s, u" "_s, u" "_s });
    for (QLabel* badge : e.fiche->EtiNiv)
        QVERIFY(badge->isHidden());
}

void TestJobSheet::indexDiplomesGriseOk()
{
    Ecran e;
    e.fiche->montrerMetier(Boulanger.titre, Boulanger);
    bool griseePendant = false;
    bool imageActive = false;
    e.fiche->ouvrirIndexDiplomes = [&] {
        griseePendant = !e.fiche->CmdOK->isEnabled();
        imageActive = e.fiche->DesOK->isEnabled();
    };
    e.fiche->CmdDpl_Click();
    QVERIFY(griseePendant);
    QVERIFY(imageActive);
    QVERIFY(e.fiche->CmdOK->isEnabled());
    QVERIFY(!e.fiche->CadComm->isHidden());
}

QTEST_MAIN(TestJobSheet)
#include "test_jobsheet.moc"
