// Revezaze: the five organisation charts as the pupil plays them, written out here as the
// charts give them (captions, families, pool, boxes, order), completed with 0, 1 and many
// errors, restarted, left by "Suivant", "Continuer", the stop sign and the door.
#include "application.h"
#include "cuttexts.h"
#include "dragdriver.h"
#include "fakeplatform.h"
#include "frmchart.h"
#include "frmintro.h"
#include "introdriver.h"
#include "pictures.h"
#include "revezaze1.h"
#include "units.h"
#include "widgets.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace orvik;
using namespace orvik::revezaze;

namespace {

struct Famille {
    QString labels; // the job label array
    QString places; // its slot array
    QStringList metiers; // by index
    bool ordre; // the order of responsibility counts
};

struct Tableau {
    QString ecran;
    QString titreNom;
    QString titre;
    QList<Famille> familles; // the head family first, then the services
    QStringList reserve; // row by row from the left
    QStringList services; // the service boxes by index
    QString suivant; // empty: no "Suivant"
};

const QString Consigne = u"A l'aide de la souris (en maintenant le bouton gauche appuyé), déplace et repose les métiers "
                         u"dans l'organigramme dans l'ordre des responsabilités lorsque les rectangles sont reliés"_qs;

QList<Tableau> tableaux()
{
    return {
        { u"FrmClg"_qs, u"Etiquette9"_qs, u"COLLEGE"_qs,
            { { u"EtiMChef"_qs, u"EtiChef"_qs,
                  { u"Principal"_qs, u"Principal Adjoint"_qs, u"Secrétaire d'Administration"_qs }, true },
                { u"EtiMEV"_qs, u"EtiSEV"_qs, { u"Agent Chef"_qs, u"Cuisinier"_qs, u"Agent de service"_qs }, true },
                { u"EtiMT"_qs, u"EtiST"_qs, { u"Attaché d'intendance"_qs, u"Secrétaire d'intendance"_qs }, true },
                { u"EtiMMS"_qs, u"EtiSMS"_qs, { u"Conseiller d'Education"_qs, u"Surveillant"_qs }, true },
                { u"EtiMSL"_qs, u"EtiSSL"_qs, { u"Documentaliste"_qs, u"Professeur"_qs }, false },
                { u"EtiMC"_qs, u"EtiSC"_qs,
                    { u"Infirmière"_qs, u"Assistante Sociale"_qs, u"Conseiller d'Orientation"_qs }, false } },
            { u"Agent Chef"_qs, u"Assistante Sociale"_qs, u"Conseiller d'Education"_qs, u"Secrétaire d'intendance"_qs,
                u"Agent de service"_qs, u"Surveillant"_qs, u"Professeur"_qs, u"Attaché d'intendance"_qs,
                u"Principal Adjoint"_qs, u"Secrétaire d'Administration"_qs, u"Documentaliste"_qs, u"Cuisinier"_qs,
                u"Principal"_qs, u"Infirmière"_qs, u"Conseiller d'Orientation"_qs },
            { u"   Entretien et services"_qs, u"INTENDANCE"_qs, u"VIE SCOLAIRE"_qs, u"ENSEIGNEMENT"_qs,
                u"Autres services"_qs, u"  Conseil d'Administration"_qs },
            u"Suivant"_qs },
        { u"FrmMairie"_qs, u"Etiquette9"_qs, u"MAIRIE"_qs,
            { { u"EtiMChef"_qs, u"EtiChef"_qs, { u"Maire"_qs, u"Secrétaire Général"_qs }, true },
                { u"EtiMEV"_qs, u"EtiSEV"_qs, { u"Jardinier paysagiste"_qs, u"Jardinier"_qs }, true },
                { u"EtiMT"_qs, u"EtiST"_qs, { u"Ingénieur bureau études"_qs, u"Géomètre"_qs }, true },
                { u"EtiMSL"_qs, u"EtiSSL"_qs, { u"Moniteur de sport"_qs, u"Animateur Socio-culturel"_qs }, false },
                { u"EtiMMS"_qs, u"EtiSMS"_qs, { u"   Médecin chef"_qs, u"Infirmière puéricultrice"_qs }, true },
                { u"EtiMC"_qs, u"EtiSC"_qs, { u"Comptable"_qs, u"Aide Comptable"_qs }, true } },
            { u"Jardinier paysagiste"_qs, u"Aide Comptable"_qs, u"   Médecin chef"_qs, u"Géomètre"_qs,
                u"Infirmière puéricultrice"_qs, u"Animateur Socio-culturel"_qs, u"Ingénieur bureau études"_qs,
                u"Secrétaire Général"_qs, u"Moniteur de sport"_qs, u"Jardinier"_qs, u"Maire"_qs, u"Comptable"_qs },
            { u"Service Espaces verts"_qs, u"Service Technique"_qs, u"Service Sports et Loisirs"_qs,
                u"Service Médico Social"_qs, u"Service Comptabilité"_qs, u"  Conseil Municipal"_qs },
            u"Suivant"_qs },
        { u"FrmHotel"_qs, u"EtiTitre"_qs, u"HOTEL RESTAURANT"_qs,
            { { u"EtiMChef"_qs, u"EtiSChef"_qs, { u"Patron Hôtelier Restaurateur"_qs, u"Gestionnaire"_qs }, true },
                { u"EtiMCUI"_qs, u"EtiSCUI"_qs,
                    { u"Chef de cuisine"_qs, u"Cuisinier"_qs, u"Commis de cuisine"_qs, u"Apprenti Cuisinier"_qs }, true },
                { u"EtiMHOT"_qs, u"EtiSHOT"_qs, { u"Réceptionnaire"_qs, u"Groom Bagagiste"_qs, u" Lingère"_qs }, true },
                { u"EtiMRES"_qs, u"EtiSRES"_qs,
                    { u"Maître d'hôtel"_qs, u"Chef de rang"_qs, u"Employé de restaurant"_qs }, true } },
            { u"Chef de rang"_qs, u"Apprenti Cuisinier"_qs, u"Gestionnaire"_qs, u"Maître d'hôtel"_qs, u"Cuisinier"_qs,
                u"Groom Bagagiste"_qs, u"Commis de cuisine"_qs, u"Chef de cuisine"_qs, u" Lingère"_qs,
                u"Patron Hôtelier Restaurateur"_qs, u"Employé de restaurant"_qs, u"Réceptionnaire"_qs },
            { u"CUISINES"_qs, u"HÔTEL"_qs, u"RESTAURANT"_qs }, u"Suivant"_qs },
        { u"FrmChantier"_qs, u"Etiquette9"_qs, u"GRAND CHANTIER"_qs,
            { { u"EtiMChef"_qs, u"EtiChef"_qs, { u"Chef de chantier"_qs }, true },
                { u"EtiMEV"_qs, u"EtiSEV"_qs, { u"Architecte"_qs, u"Géomètre"_qs, u"Dessinateur"_qs }, true },
                { u"EtiMT"_qs, u"EtiST"_qs, { u"Conducteur d'engins"_qs, u"Grutier"_qs, u"Coffreur"_qs }, false },
                { u"EtiMMS"_qs, u"EtiSMS"_qs, { u"Electricien"_qs, u"Plombier"_qs, u"  Plâtrier  Peintre"_qs }, false },
                { u"EtiMSL"_qs, u"EtiSSL"_qs,
                    { u"Responsable du personnel"_qs, u"Assistant de direction"_qs, u"Aide comptable"_qs }, true },
                { u"EtiMC"_qs, u"EtiSC"_qs, { u"Infirmière"_qs, u"Assistante Sociale"_qs }, false } },
            { u"Architecte"_qs, u"Assistante Sociale"_qs, u"Electricien"_qs, u"Grutier"_qs, u"  Plâtrier  Peintre"_qs,
                u"Plombier"_qs, u"Aide comptable"_qs, u"Conducteur d'engins"_qs, u"Assistant de direction"_qs,
                u"Dessinateur"_qs, u"Responsable du personnel"_qs, u"Géomètre"_qs, u"Chef de chantier"_qs,
                u"Infirmière"_qs, u"Coffreur"_qs },
            { u"Bureau d'études"_qs, u"GROS OEUVRE"_qs, u"SECOND OEUVRE"_qs, u"Service administratif"_qs,
                u"Service médico-social"_qs },
            u"Suivant >>"_qs },
        { u"FrmMagasin"_qs, u"Etiquette9"_qs, u"GRAND MAGASIN"_qs,
            { { u"EtiMChef"_qs, u"EtiChef"_qs, { u"Directeur Général"_qs }, true },
                { u"EtiMEV"_qs, u"EtiSEV"_qs, { u"Chef du personnel"_qs, u"Contrôleur de gestion"_qs, u"Comptable"_qs },
                    true },
                { u"EtiMT"_qs, u"EtiST"_qs, { u"Chef de rayon"_qs, u"Vendeur"_qs, u"Employé de libre service"_qs }, true },
                { u"EtiMSL"_qs, u"EtiSSL"_qs, { u"Responsable de caisse"_qs, u"Caissière"_qs }, true },
                { u"EtiMMS"_qs, u"EtiSMS"_qs,
                    { u"Responsable des achats"_qs, u"Chauffeur Livreur"_qs, u"Magasinier"_qs }, false } },
            { u"Chef du personnel"_qs, u"Magasinier"_qs, u"Responsable des achats"_qs, u"Vendeur"_qs,
                u"Chauffeur Livreur"_qs, u"Caissière"_qs, u"Chef de rayon"_qs, u"Comptable"_qs,
                u"Responsable de caisse"_qs, u"Contrôleur de gestion"_qs, u"Directeur Général"_qs,
                u"Employé de libre service"_qs },
            { u"Service Administratif"_qs, u"Service Commercial"_qs, u"Service Caisses"_qs,
                u"Service Appro- visionnement"_qs },
            QString() },
    };
}

int numeroDe(const QString& ecran)
{
    const QList<Tableau> t = tableaux();
    for (int i = 0; i < t.size(); ++i)
        if (t[i].ecran == ecran)
            return i;
    return -1;
}

QRgb textOf(const QWidget* w) { return w->palette().color(QPalette::WindowText).rgb(); }
QRgb backOf(const QWidget* w) { return w->palette().color(QPalette::Window).rgb(); }

/// One chart on the fake platform, played by drags without a mouse.
struct Partie {
    FakePlatform fake;
    Tableau t;
    QPointer<FrmChart> ecran; // unloaded by "Suivant" and "Continuer"
    std::unique_ptr<DragDriver> driver;

    explicit Partie(const QString& nom)
        : t(tableaux().at(numeroDe(nom)))
        , ecran(new FrmChart(fake, numeroDe(nom)))
        , driver(std::make_unique<DragDriver>(ecran->dragLayer()))
    {
        ecran->show();
        fake.elapsed += 1.0; // the pupil starts after the double-click interval of the opening click
        fake.watch(ecran->EtiErreur);
        fake.watch(ecran->EtiErr2);
    }
    ~Partie()
    {
        driver.reset();
        delete ecran.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QLabel* metier(const QString& intitule) const
    {
        for (QLabel* l : ecran->PoolPanel->findChildren<QLabel*>())
            if (l->text() == intitule)
                return l;
        return nullptr;
    }
    QWidget* vers(const QString& nom) const { return ecran->findChild<QWidget*>(nom); }
    /// Drags a job, by its caption, onto a control, by its name; returns the pause it caused.
    double poser(const QString& intitule, const QString& nom)
    {
        QLabel* l = metier(intitule);
        QWidget* w = vers(nom);
        if (!l || !w)
            qFatal("no label %s or no place %s", qPrintable(intitule), qPrintable(nom));
        const double before = fake.elapsed;
        driver->drag(l, w);
        return fake.elapsed - before;
    }
    /// Every job on its own slot, the family `derniere` last.
    void completer(int derniere)
    {
        QList<int> ordre;
        for (int f = 0; f < t.familles.size(); ++f)
            if (f != derniere)
                ordre << f;
        ordre << derniere;
        for (int f : ordre)
            for (int k = 0; k < t.familles[f].metiers.size(); ++k)
                poser(t.familles[f].metiers[k], QStringLiteral("%1(%2)").arg(t.familles[f].places).arg(k));
    }
    /// A refused drop: the head job on the last service's first slot.
    void erreur() { poser(t.familles[0].metiers[0], t.familles.last().places + QStringLiteral("(0)")); }
    int derniereFamille() const { return int(t.familles.size()) - 1; }
};

/// A click waiting in the queue, as it waits while the program is frozen.
void postClick(QWidget* w)
{
    const QPointF at = w->rect().center();
    for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease })
        QCoreApplication::postEvent(w, new QMouseEvent(type, at, at, w->mapToGlobal(at), Qt::LeftButton,
                                           type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                           Qt::NoModifier));
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

QString affiche(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

class TestRevezaze : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseSuite(); }

    // The introduction, then COLLEGE without the hourglass, the introduction unloaded.
    void introduction()
    {
        FakePlatform fake;
        auto* intro = new FrmIntro(fake, programme());
        QCOMPARE(intro->windowTitle(), u"L'organigramme"_qs);
        QCOMPARE(intro->Etiquette2->text(), u"LE JEU DES ORGANIGRAMMES"_qs);
        QCOMPARE(intro->texte(),
            u"Exercer un métier dans une entreprise, c'est assurer une fonction au sein d'un service.\r\n\r\n"
            u"L'ensemble des services forme un organigramme.\r\nA toi de replacer les métiers dans les bons services !"_qs);
        QCOMPARE(textOf(intro->Etiquette2), bgrToRgb(0x0040C0));
        QCOMPARE(textOf(intro->Etiquette1), bgrToRgb(0x800000));
        QVERIFY(intro->Etiquette1->font().bold());
        const IntoTheExercise into = pressOk(fake, intro);
        QCOMPARE(into.modal, QStringList({ u"modal:FrmClg"_qs }));
        QVERIFY(!into.introOpenMeanwhile);
        QVERIFY(into.introDestroyed);
        QCOMPARE(into.pointers, QStringList({ u"pointer:default"_qs })); // no hourglass on the way
    }

    // Each chart as the pupil first sees it: window, title, pool in its order, boxes, blank
    // slots, instruction, "Suivant", hidden messages and score.
    void chartsAsLoaded_data()
    {
        QTest::addColumn<QString>("ecran");
        for (const Tableau& t : tableaux())
            QTest::newRow(qPrintable(t.ecran)) << t.ecran;
    }
    void chartsAsLoaded()
    {
        QFETCH(QString, ecran);
        Partie p(ecran);
        FrmChart& e = *p.ecran;
        QCOMPARE(e.objectName(), ecran);
        QCOMPARE(e.windowTitle(), u"L'organigramme"_qs);
        QCOMPARE(p.vers(p.t.titreNom)->property("text").toString(), p.t.titre);
        int total = 0;
        for (const Famille& f : std::as_const(p.t.familles)) {
            for (int k = 0; k < f.metiers.size(); ++k) {
                QLabel* job = e.job(f.labels, k);
                QVERIFY2(job, qPrintable(f.labels));
                QCOMPARE(job->text(), f.metiers[k]);
                QCOMPARE(textOf(job), bgrToRgb(0xFFFFFF));
                QCOMPARE(backOf(job), bgrToRgb(0x000080));
                QLabel* slot = e.slot(f.places, k);
                QVERIFY2(slot, qPrintable(f.places));
                QVERIFY(slot->text().isEmpty());
                QCOMPARE(backOf(slot), bgrToRgb(0x80FFFF));
                QCOMPARE(textOf(slot), bgrToRgb(0x0000C0));
            }
            QVERIFY(!e.job(f.labels, int(f.metiers.size())));
            total += int(f.metiers.size());
        }
        QCOMPARE(e.NbMetiers(), total);
        QCOMPARE(total, p.t.reserve.size());

        QList<QLabel*> pool = e.PoolPanel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        std::sort(pool.begin(), pool.end(), [](QLabel* a, QLabel* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        QStringList reserve;
        QList<int> rows;
        for (QLabel* l : std::as_const(pool)) {
            reserve << l->text();
            if (rows.isEmpty() || rows.last() != l->y())
                rows << l->y();
        }
        QCOMPARE(reserve, p.t.reserve);
        QCOMPARE(rows.size(), 3); // three rows of four or five

        for (int k = 0; k < p.t.services.size(); ++k) {
            QLabel* box = e.caption(u"Service", k);
            QVERIFY(box);
            QCOMPARE(box->text(), p.t.services[k]);
            QCOMPARE(backOf(box), bgrToRgb(0x800080));
        }
        QVERIFY(!e.caption(u"Service", int(p.t.services.size())));

        QCOMPARE(e.ComSuivant ? e.ComSuivant->text() : QString(), p.t.suivant);
        QCOMPARE(e.CmdSuite->text(), p.t.suivant.isEmpty() ? u"Quitter"_qs : u"Continuer"_qs);
        QCOMPARE(e.Dessin1->pictureName(), p.t.suivant.isEmpty() ? u"revezaze/fin"_qs : u"frame/stop"_qs);
        QVERIFY(e.EtiErreur->isHidden());
        QCOMPARE(e.EtiErreur->text(), u"ERREUR"_qs);
        QVERIFY(e.EtiErr2->isHidden());
        QCOMPARE(e.EtiErr2->text(), u"La position dans le service est inexacte"_qs);
        QVERIFY(e.CadScore->isHidden());
        if (ecran == u"FrmHotel"_qs)
            QCOMPARE(e.Instruction->text(), u"A l'aide de la souris, place les métiers dans l'organigramme "_qs);
        else if (ecran == u"FrmMagasin"_qs)
            QCOMPARE(e.Instruction->text(), Consigne.left(Consigne.indexOf(u" lorsque"_qs)));
        else
            QCOMPARE(e.Instruction->text(), Consigne);
    }

    // Completed with 0, 1 and many errors, the last job on a head slot or on a service slot:
    // the score's lines and the buttons offered.
    void completed_data()
    {
        QTest::addColumn<QString>("ecran");
        QTest::addColumn<int>("errors");
        QTest::addColumn<bool>("lastOnHead");
        QTest::addColumn<QString>("score");
        QTest::addColumn<bool>("recommencer");

        const char* const zeroHead = "Aucune erreur !\n\nEXCELLENT";
        const char* const zeroService = "\nAucune erreur !\n\nEXCELLENT";
        const char* const one = "\n1 seule erreur !\n\nPAS MAL";
        const char* const manyHead = " 12 erreurs\n\nPEUT MIEUX FAIRE !";
        const char* const manyService = "\n 12 erreurs\n\nPEUT MIEUX FAIRE !";
        // Whether the head array and the service arrays hide "Recommencer" after a chart
        // completed without error.
        struct Masque {
            const char* ecran;
            bool head;
            bool service;
        };
        for (const Masque m : { Masque { "FrmClg", true, true }, Masque { "FrmMairie", true, true },
                 Masque { "FrmHotel", false, false }, Masque { "FrmChantier", false, false },
                 Masque { "FrmMagasin", false, true } }) {
            const QString e = QString::fromLatin1(m.ecran);
            QTest::addRow("%s, 0, head", m.ecran) << e << 0 << true << affiche(zeroHead) << !m.head;
            QTest::addRow("%s, 0, service", m.ecran) << e << 0 << false << affiche(zeroService) << !m.service;
            QTest::addRow("%s, 1, head", m.ecran) << e << 1 << true << affiche(one) << true;
            QTest::addRow("%s, 1, service", m.ecran) << e << 1 << false << affiche(one) << true;
            QTest::addRow("%s, 12, head", m.ecran) << e << 12 << true << affiche(manyHead) << true;
            QTest::addRow("%s, 12, service", m.ecran) << e << 12 << false << affiche(manyService) << true;
        }
    }
    void completed()
    {
        QFETCH(QString, ecran);
        QFETCH(int, errors);
        QFETCH(bool, lastOnHead);
        QFETCH(QString, score);
        QFETCH(bool, recommencer);
        Partie p(ecran);
        for (int i = 0; i < errors; ++i)
            p.erreur();
        QVERIFY(p.ecran->CadScore->isHidden());
        p.completer(lastOnHead ? 0 : p.derniereFamille());
        QCOMPARE(p.ecran->NbErreurs(), errors);
        QVERIFY(p.ecran->CadScore->isVisible());
        QCOMPARE(p.ecran->EtiScore->text(), score);
        QCOMPARE(p.ecran->CmdRecom->isVisible(), recommencer);
        QVERIFY(p.ecran->CmdSuite->isVisible());
        for (QLabel* l : p.ecran->PoolPanel->findChildren<QLabel*>())
            QVERIFY(l->isHidden());
    }

    // HOTEL RESTAURANT offers "Recommencer" after a chart without error before any restart,
    // and not after one.
    void restartHidesRecommencerForGood()
    {
        Partie p(u"FrmHotel"_qs);
        p.completer(1);
        QVERIFY(p.ecran->CmdRecom->isVisible());
        p.ecran->CmdRecom->click();
        QVERIFY(p.ecran->CadScore->isHidden());
        p.completer(1);
        QCOMPARE(p.ecran->EtiScore->text(), affiche("\nAucune erreur !\n\nEXCELLENT"));
        QVERIFY(!p.ecran->CmdRecom->isVisible());
        QVERIFY(p.ecran->CmdSuite->isVisible());
    }

    // "Recommencer" on GRAND CHANTIER: all fifteen labels back in their colours, all fifteen
    // slots blank, both counts at 0; the next completion shows the score again.
    void restartChantier()
    {
        Partie p(u"FrmChantier"_qs);
        p.erreur();
        p.completer(0);
        QVERIFY(p.ecran->CadScore->isVisible());
        p.ecran->CmdRecom_Click();
        QVERIFY(p.ecran->CadScore->isHidden());
        QCOMPARE(p.ecran->NbPlaces(), 0);
        QCOMPARE(p.ecran->NbErreurs(), 0);
        int labels = 0;
        for (const Famille& f : std::as_const(p.t.familles))
            for (int k = 0; k < f.metiers.size(); ++k, ++labels) {
                QLabel* job = p.ecran->job(f.labels, k);
                QVERIFY(job->isVisible());
                QCOMPARE(textOf(job), bgrToRgb(0xFFFFFF));
                QCOMPARE(backOf(job), bgrToRgb(0x000080));
                QVERIFY(p.ecran->slot(f.places, k)->text().isEmpty());
            }
        QCOMPARE(labels, 15);
        p.completer(0);
        QVERIFY(p.ecran->CadScore->isVisible());
        QCOMPARE(p.ecran->EtiScore->text(), affiche("Aucune erreur !\n\nEXCELLENT"));
    }

    // Single drops on a chart, some after a first drop: taken, refused with "ERREUR" (one to
    // two seconds), refused with the position message too (two to three), or cancelled.
    void drops_data()
    {
        QTest::addColumn<QString>("ecran");
        QTest::addColumn<QString>("avant"); // "caption>place" dropped first, or empty
        QTest::addColumn<QString>("metier");
        QTest::addColumn<QString>("vers");
        QTest::addColumn<QString>("issue"); // pris, erreur, position, annule
        auto row = [](const char* name, const char* e, const char* avant, const char* m, const char* v, const char* i) {
            QTest::newRow(name) << QString::fromLatin1(e) << QString::fromUtf8(avant) << QString::fromUtf8(m)
                                << QString::fromLatin1(v) << QString::fromLatin1(i);
        };
        row("Principal Adjoint on the first head slot", "FrmClg", "", "Principal Adjoint", "EtiChef(0)", "position");
        row("Principal Adjoint on the second head slot", "FrmClg", "", "Principal Adjoint", "EtiChef(1)", "pris");
        row("Professeur on the first ENSEIGNEMENT slot", "FrmClg", "", "Professeur", "EtiSSL(0)", "pris");
        row("Professeur on the second ENSEIGNEMENT slot", "FrmClg", "", "Professeur", "EtiSSL(1)", "pris");
        row("Professeur on Documentaliste", "FrmClg", "Documentaliste>EtiSSL(1)", "Professeur", "EtiSSL(1)", "erreur");
        row("another service's slot with the label's own index", "FrmClg", "", "Surveillant", "EtiST(1)", "erreur");
        row("Agent de service on the first slot", "FrmClg", "", "Agent de service", "EtiSEV(0)", "position");
        row("Agent de service on the second slot", "FrmClg", "", "Agent de service", "EtiSEV(1)", "position");
        row("Agent de service on the unlinked third slot", "FrmClg", "", "Agent de service", "EtiSEV(2)", "pris");
        row("Conseil d'Administration takes no job", "FrmClg", "", "Principal", "Service(5)", "annule");
        row("a service box takes no job", "FrmClg", "", "Infirmière", "Service(4)", "annule");
        row("the title takes no job", "FrmClg", "", "Principal", "Etiquette9", "annule");
        row("Suivant takes no job", "FrmClg", "", "Principal", "ComSuivant", "annule");
        row("another job label", "FrmClg", "", "Principal", "EtiMChef(1)", "annule");
        row("Conseil Municipal takes no job", "FrmMairie", "", "Maire", "Service(5)", "annule");
        row("Lingère on the first linked slot", "FrmHotel", "", " Lingère", "EtiSHOT(0)", "position");
        row("Lingère on the second linked slot", "FrmHotel", "", " Lingère", "EtiSHOT(1)", "position");
        row("Lingère on the lowest slot", "FrmHotel", "", " Lingère", "EtiSHOT(2)", "pris");
        row("Cuisinier of the hotel is a CUISINES job", "FrmHotel", "", "Cuisinier", "EtiSCUI(1)", "pris");
        row("Coffreur first in GROS OEUVRE", "FrmChantier", "", "Coffreur", "EtiST(0)", "pris");
        row("Plâtrier Peintre keeps its blanks", "FrmChantier", "", "  Plâtrier  Peintre", "EtiSMS(0)", "pris");
        row("Géomètre of the site is a Bureau d'études job", "FrmChantier", "", "Géomètre", "EtiSEV(1)", "pris");
        row("Magasinier first in Appro-visionnement", "FrmMagasin", "", "Magasinier", "EtiSMS(0)", "pris");
        row("Chauffeur Livreur last in Appro-visionnement", "FrmMagasin", "", "Chauffeur Livreur", "EtiSMS(2)",
            "pris");
        row("Médecin chef keeps its blanks", "FrmMairie", "", "   Médecin chef", "EtiSMS(0)", "pris");
        row("the door takes no job", "FrmMagasin", "", "Vendeur", "Dessin1", "annule");
    }
    void drops()
    {
        QFETCH(QString, ecran);
        QFETCH(QString, avant);
        QFETCH(QString, metier);
        QFETCH(QString, vers);
        QFETCH(QString, issue);
        Partie p(ecran);
        if (!avant.isEmpty())
            p.poser(avant.section(u'>', 0, 0), avant.section(u'>', 1));
        const int places = p.ecran->NbPlaces();
        auto* cible = qobject_cast<QLabel*>(p.vers(vers));
        const QString avantTexte = cible ? cible->text() : QString();
        QLabel* label = p.metier(metier);
        p.fake.log.clear();
        const double pause = p.poser(metier, vers);

        if (issue == u"pris"_qs) {
            QVERIFY(label->isHidden());
            QCOMPARE(cible->text(), metier); // leading blanks included
            QCOMPARE(p.ecran->NbPlaces(), places + 1);
            QCOMPARE(p.ecran->NbErreurs(), 0);
            QVERIFY(p.fake.logged(u"beep"_qs).isEmpty());
            return;
        }
        QVERIFY(label->isVisible());
        QCOMPARE(textOf(label), bgrToRgb(0xFFFFFF));
        QCOMPARE(backOf(label), bgrToRgb(0x000080));
        QCOMPARE(p.fake.logged(u"beep"_qs).size(), 1);
        QCOMPARE(p.ecran->NbPlaces(), places);
        if (cible)
            QCOMPARE(cible->text(), avantTexte);
        const bool refuse = issue != u"annule"_qs;
        const bool position = issue == u"position"_qs;
        QCOMPARE(p.ecran->NbErreurs(), refuse ? 1 : 0);
        QCOMPARE(p.fake.logged(u"show:EtiErreur"_qs).size(), refuse ? 1 : 0);
        QCOMPARE(p.fake.logged(u"show:EtiErr2"_qs).size(), position ? 1 : 0);
        const double from = position ? 2 : refuse ? 1 : 0;
        QVERIFY2(pause >= from && pause < (refuse ? from + 1 : 0.001), qPrintable(QString::number(pause)));
        QVERIFY(p.ecran->EtiErreur->isHidden());
        QVERIFY(p.ecran->EtiErr2->isHidden());
    }

    // On COLLEGE after a wrong-place refusal on an INTENDANCE slot, and on GRAND CHANTIER on a
    // GROS OEUVRE slot, every later refusal shows "ERREUR de SERVICE", after "Recommencer" too.
    void serviceError_data()
    {
        QTest::addColumn<QString>("ecran");
        QTest::addColumn<QString>("metier"); // refused on the service's slot
        QTest::addColumn<QString>("service"); // that slot
        QTest::addColumn<QString>("ailleurs"); // a later wrong-place refusal elsewhere
        QTest::addColumn<QString>("ailleursVers");
        QTest::addColumn<QString>("position"); // a later wrong-position refusal
        QTest::addColumn<QString>("positionVers");
        QTest::newRow("COLLEGE, INTENDANCE") << u"FrmClg"_qs << u"Surveillant"_qs << u"EtiST(1)"_qs
                                             << u"Professeur"_qs << u"EtiSC(0)"_qs << u"Principal Adjoint"_qs
                                             << u"EtiChef(0)"_qs;
        QTest::newRow("GRAND CHANTIER, GROS OEUVRE") << u"FrmChantier"_qs << u"Plombier"_qs << u"EtiST(2)"_qs
                                                     << u"Architecte"_qs << u"EtiSSL(0)"_qs << u"Géomètre"_qs
                                                     << u"EtiSEV(0)"_qs;
    }
    void serviceError()
    {
        QFETCH(QString, ecran);
        QFETCH(QString, metier);
        QFETCH(QString, service);
        QFETCH(QString, ailleurs);
        QFETCH(QString, ailleursVers);
        QFETCH(QString, position);
        QFETCH(QString, positionVers);
        Partie p(ecran);
        p.poser(ailleurs, ailleursVers);
        QCOMPARE(p.ecran->EtiErreur->text(), u"ERREUR"_qs);
        p.poser(metier, service);
        QCOMPARE(p.ecran->EtiErreur->text(), u"ERREUR de SERVICE"_qs);
        // A wrong position shows it with the position message.
        p.fake.log.clear();
        QVERIFY(p.poser(position, positionVers) >= 2);
        QCOMPARE(p.fake.logged(u"show:EtiErr2"_qs).size(), 1);
        QCOMPARE(p.ecran->EtiErreur->text(), u"ERREUR de SERVICE"_qs);
        p.ecran->CmdRecom_Click();
        QCOMPARE(p.ecran->EtiErreur->text(), u"ERREUR de SERVICE"_qs);
        QCOMPARE(p.ecran->NbErreurs(), 0);
    }

    // "Suivant" (labels still in the pool) and "Continuer" unload the chart and open the next one.
    void nextChart_data()
    {
        QTest::addColumn<QString>("ecran");
        QTest::addColumn<QString>("suivant");
        QTest::addColumn<bool>("continuer");
        const QStringList ordre { u"FrmClg"_qs, u"FrmMairie"_qs, u"FrmHotel"_qs, u"FrmChantier"_qs, u"FrmMagasin"_qs };
        for (int i = 0; i + 1 < ordre.size(); ++i) {
            QTest::addRow("Suivant on %s", qPrintable(ordre[i])) << ordre[i] << ordre[i + 1] << false;
            QTest::addRow("Continuer on %s", qPrintable(ordre[i])) << ordre[i] << ordre[i + 1] << true;
        }
    }
    void nextChart()
    {
        QFETCH(QString, ecran);
        QFETCH(QString, suivant);
        QFETCH(bool, continuer);
        Partie p(ecran);
        QPointer<FrmChart> guard(p.ecran);
        bool ancienVisible = true;
        int placesDuSuivant = -1;
        p.fake.onModal = [&](QDialog* s) {
            ancienVisible = guard && guard->isVisible();
            placesDuSuivant = static_cast<FrmChart*>(s)->NbPlaces();
            s->close();
            return 0;
        };
        if (continuer) {
            p.completer(0);
            p.ecran->CmdSuite->click();
        } else {
            p.poser(p.t.familles[0].metiers[0], p.t.familles[0].places + u"(0)"_qs);
            p.ecran->ComSuivant->click();
        }
        QCOMPARE(p.fake.logged(u"modal:"_qs), QStringList({ u"modal:"_qs + suivant }));
        QVERIFY(!ancienVisible);
        QCOMPARE(placesDuSuivant, 0); // no score passes from one chart to the next
        QVERIFY(p.fake.logged(u"end"_qs).isEmpty());
    }

    // Clicks made on "Suivant" and on the stop sign while "ERREUR" freezes the chart are thrown
    // away when the pause ends; made after it, they act.
    void clicksDuringARefusalAreDiscarded()
    {
        Partie p(u"FrmClg"_qs);
        QVERIFY(QTest::qWaitForWindowExposed(p.ecran));
        settle();
        p.fake.duringSleep = [&] {
            postClick(p.ecran->ComSuivant);
            postClick(p.ecran->Dessin1);
        };
        QVERIFY(p.poser(u"Principal Adjoint"_qs, u"EtiChef(0)"_qs) >= 2);
        settle();
        QVERIFY(p.fake.logged(u"modal:"_qs).isEmpty());
        QVERIFY(p.fake.logged(u"ask:"_qs).isEmpty());
        QVERIFY(p.ecran->isVisible());

        p.fake.yesNoAnswer = false;
        postClick(p.ecran->Dessin1);
        settle();
        QCOMPARE(p.fake.logged(u"ask:"_qs).size(), 1);
    }

    // On every chart the captions are whole and off their labels' borders, in the pool and once
    // placed; "ERREUR de SERVICE" holds on one line; the stop sign or the door stands whole in
    // the chart panel, clear of its foot.
    void everythingInSight_data() { chartsAsLoaded_data(); }
    void everythingInSight()
    {
        QFETCH(QString, ecran);
        Partie p(ecran);
        FrmChart& e = *p.ecran;
        QCOMPARE(cutTexts(&e), QStringList());
        QCOMPARE(textsAgainstBorders(&e, 3), QStringList());
        p.completer(0);
        QCOMPARE(e.NbPlaces(), e.NbMetiers());
        QCOMPARE(cutTexts(&e), QStringList());
        QCOMPARE(textsAgainstBorders(&e, 3), QStringList());

        e.EtiErreur->setText(u"ERREUR de SERVICE"_qs);
        QCOMPARE(static_cast<TextLabel*>(e.EtiErreur)->shownLines(), QStringList { u"ERREUR de SERVICE"_qs });
        QCOMPARE(static_cast<TextLabel*>(e.EtiErr2)->shownLines().size(), 2);
        QCOMPARE(static_cast<TextLabel*>(e.EtiErr2)->shownLines().join(u' '), e.EtiErr2->text());

        const QImage drawn = picture(e.Dessin1->pictureName(), e.Dessin1->size()).toImage();
        int lowest = -1;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (qAlpha(drawn.pixel(x, y)) > 0)
                    lowest = y;
        QVERIFY(lowest >= 0);
        QVERIFY(e.ChartPanel->rect().contains(e.Dessin1->geometry()));
        QVERIFY2(e.Dessin1->y() + lowest <= e.ChartPanel->height() - 4,
            qPrintable(QStringLiteral("%1 of %2").arg(e.Dessin1->y() + lowest).arg(e.ChartPanel->height())));
    }

    // The stop sign asks first on the four first charts (No changes nothing, Yes ends); on the
    // last chart the door and "Quitter" end the program without a question.
    void waysOut_data()
    {
        QTest::addColumn<QString>("ecran");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("asks");
        for (const char* e : { "FrmClg", "FrmMairie", "FrmHotel", "FrmChantier" })
            QTest::addRow("stop sign on %s", e) << QString::fromLatin1(e) << u"Dessin1"_qs << true;
        QTest::newRow("door on FrmMagasin") << u"FrmMagasin"_qs << u"Dessin1"_qs << false;
        QTest::newRow("Quitter on FrmMagasin") << u"FrmMagasin"_qs << u"CmdSuite"_qs << false;
    }
    void waysOut()
    {
        QFETCH(QString, ecran);
        QFETCH(QString, control);
        QFETCH(bool, asks);
        Partie p(ecran);
        p.erreur();
        p.poser(p.t.familles[0].metiers[0], p.t.familles[0].places + u"(0)"_qs);
        auto click = [&] {
            if (control == u"CmdSuite"_qs)
                p.ecran->CmdSuite_Click();
            else
                p.ecran->Dessin1_Click();
        };
        if (asks) {
            p.fake.yesNoAnswer = false;
            click();
            QCOMPARE(p.fake.logged(u"ask:"_qs), QStringList({ u"ask:Abandon|Veux-tu vraiment quitter avant la fin ?"_qs }));
            QVERIFY(p.ecran->isVisible());
            QCOMPARE(p.ecran->NbErreurs(), 1);
            QCOMPARE(p.ecran->NbPlaces(), 1);
            p.fake.yesNoAnswer = true;
        }
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, click());
        QCOMPARE(p.fake.logged(u"ask:"_qs).size(), asks ? 2 : 0);
    }
};

QTEST_MAIN(TestRevezaze)
#include "test_revezaze.moc"
