#include "revezaze1.h"

#include "frmchart.h"

namespace orvik::revezaze {

namespace {

using namespace chart;

constexpr bool yes = true;
constexpr bool no = false;

// The five screens share their window, their two panels and their looks (twips, BBGGRR).
// They fit a screen of 800 by 600 pixels, title bar and borders included.
constexpr int Largeur = 11850, Hauteur = 8460;
constexpr Box PlaceReserve { 120, 120, 9450, 1800 };
constexpr Box PlaceOrganigramme { 120, 2580, 11610, 5760 };

// The pool: three rows of five or of four labels, centred in the panel.
constexpr Grid Reserve5 { 90, 120, 1875, 540, 1770, 480 };
constexpr Grid Reserve4 { 1020, 120, 1875, 540, 1770, 480 };
// The chart: the head slots in rows 0 and 1, the service boxes in row 2, their slots below.
constexpr Grid Colonnes5 { 630, 300, 2160, 780, 1860, 480 };
constexpr Grid Colonnes4 { 1710, 300, 2160, 780, 1860, 480 };

constexpr Job metier(int famille, int k, QStringView intitule)
{
    return { famille, k, intitule, 0xFFFFFF, 0x000080 };
}

constexpr Slot caseVide(int famille, int k, Box place)
{
    return { famille, k, place, 0x0000C0, 0x80FFFF };
}

constexpr Settings reglages(bool positionControlee, bool ligneVideScore, bool masqueRecommencer, bool erreurDeService)
{
    return { positionControlee, ligneVideScore, masqueRecommencer, erreurDeService, false };
}

constexpr Look Bordee { 0x000000, NoBack, {}, true };
constexpr Look LookService { 0x00C0C0, 0x800080, {}, true };
constexpr Look LookServiceHotel { 0x00C0C0, 0x800080, { u"MS Sans Serif", 9.75, true }, true };
constexpr Look LookTitre { 0xC00000, 0x80C0FF, { u"Arial", 14.25, true }, true };

constexpr Caption service(int k, QStringView texte, Box place, const Look& look = LookService)
{
    return { u"Service", k, texte, place, look, false };
}

constexpr Caption titre(QStringView nom, QStringView texte, int largeur)
{
    return { nom, -1, texte, { 120, 120, largeur, 480 }, LookTitre, false };
}

constexpr Link ligne(QStringView de, int i, QStringView a, int j)
{
    return { { de, i }, { a, j }, LineStyle::Solid, 0 };
}

constexpr QStringView Consigne = u"A l'aide de la souris (en maintenant le bouton gauche appuyé), déplace et repose les "
                                 u"métiers dans l'organigramme dans l'ordre des responsabilités lorsque les rectangles "
                                 u"sont reliés";

constexpr Message consigne(QStringView texte, Font police = { u"MS Sans Serif", 8.25, true })
{
    return { u"Etiquette8", texte, { 120, 1980, 11610, 540 }, { 0xFFFFFF, NoBack, police, false }, Area::Window };
}

/// A chart screen of Revezaze: what differs from one chart to the next, the rest shared.
constexpr ChartData organigramme(QStringView ecran, QStringView reserve, QStringView panneau,
    std::span<const Family> familles, std::span<const Job> metiers, int parRangee, std::span<const Slot> cases,
    std::span<const Caption> legendes, std::span<const Link> lignes, const Message& instruction)
{
    ChartData d;
    d.name = ecran;
    d.caption = u"L'organigramme";
    d.width = Largeur;
    d.height = Hauteur;
    d.back = 0x808000;
    d.texture = u"revezaze/texture_fenetre";
    d.pool = { reserve, PlaceReserve, 0x406080, u"revezaze/texture_reserve" };
    d.chart = { panneau, PlaceOrganigramme, 0xE0F0F0, u"revezaze/texture_organigramme" };
    d.families = familles;
    d.jobs = metiers;
    d.poolGrid = parRangee == 5 ? Reserve5 : Reserve4;
    d.perRow = parRangee;
    d.jobLook = Bordee;
    d.cases = cases;
    d.slotLook = Bordee;
    d.captions = legendes;
    d.links = lignes;
    d.lineColour = 0x400000;
    d.lineWidth = 2;
    d.instruction = instruction;
    // Beside the pool, wide enough for "ERREUR de SERVICE" on one line.
    d.erreur = { u"EtiErreur", u"ERREUR", { 9630, 300, 2160, 540 }, { 0x00FFFF, 0x0000FF, { u"Arial", 9.75, true }, false },
        Area::Window };
    d.position = { u"EtiErr2", u"La position dans le service est inexacte", { 9630, 900, 2160, 720 },
        { 0xFFFFFF, NoBack, { u"MS Sans Serif", 8.25, true }, false }, Area::Window };
    d.score = { u"Aucune erreur !", u"1 seule erreur !", u"EXCELLENT", u"PAS MAL", u"PEUT MIEUX FAIRE !", true };
    return d;
}

// COLLEGE ----------------------------------------------------------------------------------

namespace clg {
enum { Chef, SEV, ST, SMS, SSL, SC };
constexpr Family Familles[] = {
    { u"Chef", u"EtiMChef", u"EtiChef", reglages(yes, no, yes, no) },
    { u"SEV", u"EtiMEV", u"EtiSEV", reglages(yes, yes, yes, no) },
    { u"ST", u"EtiMT", u"EtiST", reglages(yes, yes, yes, yes) },
    { u"SMS", u"EtiMMS", u"EtiSMS", reglages(yes, yes, yes, no) },
    { u"SSL", u"EtiMSL", u"EtiSSL", reglages(no, yes, yes, no) },
    { u"SC", u"EtiMC", u"EtiSC", reglages(no, yes, yes, no) },
};
constexpr Job Metiers[] = {
    metier(SEV, 0, u"Agent Chef"), metier(SC, 1, u"Assistante Sociale"), metier(SMS, 0, u"Conseiller d'Education"),
    metier(ST, 1, u"Secrétaire d'intendance"), metier(SEV, 2, u"Agent de service"),
    metier(SMS, 1, u"Surveillant"), metier(SSL, 1, u"Professeur"), metier(ST, 0, u"Attaché d'intendance"),
    metier(Chef, 1, u"Principal Adjoint"), metier(Chef, 2, u"Secrétaire d'Administration"),
    metier(SSL, 0, u"Documentaliste"), metier(SEV, 1, u"Cuisinier"), metier(Chef, 0, u"Principal"),
    metier(SC, 0, u"Infirmière"), metier(SC, 2, u"Conseiller d'Orientation"),
};
constexpr Grid G = Colonnes5;
constexpr Slot Cases[] = {
    caseVide(Chef, 0, G.at(2, 0)), caseVide(Chef, 1, G.at(2, 1)), caseVide(Chef, 2, G.at(3, 0)),
    caseVide(SEV, 0, G.at(0, 3)), caseVide(SEV, 1, G.at(0, 4)), caseVide(SEV, 2, G.at(0, 5)),
    caseVide(ST, 0, G.at(1, 3)), caseVide(ST, 1, G.at(1, 4)),
    caseVide(SMS, 0, G.at(2, 3)), caseVide(SMS, 1, G.at(2, 4)),
    caseVide(SSL, 0, G.at(3, 3)), caseVide(SSL, 1, G.at(3, 4)),
    caseVide(SC, 0, G.at(4, 3)), caseVide(SC, 1, G.at(4, 4)), caseVide(SC, 2, G.at(4, 5)),
};
constexpr Caption Legendes[] = {
    titre(u"Etiquette9", u"COLLEGE", 2400),
    service(0, u"   Entretien et services", G.at(0, 2)),
    service(1, u"INTENDANCE", G.at(1, 2)),
    service(2, u"VIE SCOLAIRE", G.at(2, 2)),
    service(3, u"ENSEIGNEMENT", G.at(3, 2)),
    service(4, u"Autres services", G.at(4, 2)),
    service(5, u"  Conseil d'Administration", G.at(1, 0)),
};
constexpr Link Lignes[] = {
    ligne(u"EtiChef", 0, u"EtiChef", 1), ligne(u"EtiChef", 0, u"EtiChef", 2), ligne(u"EtiChef", 0, u"Service", 5),
    ligne(u"Service", 0, u"Service", 1),
    ligne(u"Service", 0, u"EtiSEV", 0), ligne(u"Service", 1, u"EtiST", 0), ligne(u"Service", 2, u"EtiSMS", 0),
    ligne(u"Service", 3, u"EtiSSL", 0), ligne(u"Service", 4, u"EtiSC", 0),
    ligne(u"EtiSEV", 0, u"EtiSEV", 1), ligne(u"EtiST", 0, u"EtiST", 1), ligne(u"EtiSMS", 0, u"EtiSMS", 1),
};
} // namespace clg

// MAIRIE -----------------------------------------------------------------------------------

namespace mairie {
enum { Chef, SEV, ST, SSL, SMS, SC };
constexpr Family Familles[] = {
    { u"Chef", u"EtiMChef", u"EtiChef", reglages(yes, no, yes, no) },
    { u"SEV", u"EtiMEV", u"EtiSEV", reglages(yes, yes, yes, no) },
    { u"ST", u"EtiMT", u"EtiST", reglages(yes, yes, yes, no) },
    { u"SSL", u"EtiMSL", u"EtiSSL", reglages(no, yes, yes, no) },
    { u"SMS", u"EtiMMS", u"EtiSMS", reglages(yes, yes, yes, no) },
    { u"SC", u"EtiMC", u"EtiSC", reglages(yes, yes, yes, no) },
};
constexpr Job Metiers[] = {
    metier(SEV, 0, u"Jardinier paysagiste"), metier(SC, 1, u"Aide Comptable"), metier(SMS, 0, u"   Médecin chef"),
    metier(ST, 1, u"Géomètre"),
    metier(SMS, 1, u"Infirmière puéricultrice"), metier(SSL, 1, u"Animateur Socio-culturel"),
    metier(ST, 0, u"Ingénieur bureau études"), metier(Chef, 1, u"Secrétaire Général"),
    metier(SSL, 0, u"Moniteur de sport"), metier(SEV, 1, u"Jardinier"), metier(Chef, 0, u"Maire"),
    metier(SC, 0, u"Comptable"),
};
constexpr Grid G = Colonnes5;
constexpr Slot Cases[] = {
    caseVide(Chef, 0, G.at(2, 0)), caseVide(Chef, 1, G.at(2, 1)),
    caseVide(SEV, 0, G.at(0, 3)), caseVide(SEV, 1, G.at(0, 4)),
    caseVide(ST, 0, G.at(1, 3)), caseVide(ST, 1, G.at(1, 4)),
    caseVide(SSL, 0, G.at(2, 3)), caseVide(SSL, 1, G.at(2, 4)),
    caseVide(SMS, 0, G.at(3, 3)), caseVide(SMS, 1, G.at(3, 4)),
    caseVide(SC, 0, G.at(4, 3)), caseVide(SC, 1, G.at(4, 4)),
};
constexpr Caption Legendes[] = {
    titre(u"Etiquette9", u"MAIRIE", 2400),
    service(0, u"Service Espaces verts", G.at(0, 2)),
    service(1, u"Service Technique", G.at(1, 2)),
    service(2, u"Service Sports et Loisirs", G.at(2, 2)),
    service(3, u"Service Médico Social", G.at(3, 2)),
    service(4, u"Service Comptabilité", G.at(4, 2)),
    service(5, u"  Conseil Municipal", G.at(1, 0)),
};
constexpr Link Lignes[] = {
    ligne(u"EtiChef", 0, u"EtiChef", 1), ligne(u"EtiChef", 0, u"Service", 5),
    ligne(u"Service", 0, u"EtiSEV", 0), ligne(u"Service", 1, u"EtiST", 0), ligne(u"Service", 2, u"EtiSSL", 0),
    ligne(u"Service", 3, u"EtiSMS", 0), ligne(u"Service", 4, u"EtiSC", 0),
    ligne(u"EtiSEV", 0, u"EtiSEV", 1), ligne(u"EtiST", 0, u"EtiST", 1), ligne(u"EtiSMS", 0, u"EtiSMS", 1),
    ligne(u"EtiSC", 0, u"EtiSC", 1),
};
} // namespace mairie

// HOTEL RESTAURANT -------------------------------------------------------------------------

namespace hotel {
enum { Chef, CUI, HOT, RES };
constexpr Family Familles[] = {
    { u"Chef", u"EtiMChef", u"EtiSChef", reglages(yes, no, no, no) },
    { u"CUI", u"EtiMCUI", u"EtiSCUI", reglages(yes, yes, no, no) },
    { u"HOT", u"EtiMHOT", u"EtiSHOT", reglages(yes, yes, no, no) },
    { u"RES", u"EtiMRES", u"EtiSRES", reglages(yes, yes, no, no) },
};
constexpr Job Metiers[] = {
    metier(RES, 1, u"Chef de rang"), metier(CUI, 3, u"Apprenti Cuisinier"), metier(Chef, 1, u"Gestionnaire"),
    metier(RES, 0, u"Maître d'hôtel"),
    metier(CUI, 1, u"Cuisinier"), metier(HOT, 1, u"Groom Bagagiste"), metier(CUI, 2, u"Commis de cuisine"),
    metier(CUI, 0, u"Chef de cuisine"),
    metier(HOT, 2, u" Lingère"), metier(Chef, 0, u"Patron Hôtelier Restaurateur"),
    metier(RES, 2, u"Employé de restaurant"), metier(HOT, 0, u"Réceptionnaire"),
};
constexpr Grid G = Colonnes5;
constexpr Slot Cases[] = {
    caseVide(Chef, 0, G.at(2, 0)), caseVide(Chef, 1, G.at(3, 0)),
    caseVide(CUI, 0, G.at(1, 3)), caseVide(CUI, 1, G.at(1, 4)), caseVide(CUI, 2, G.at(1, 5)),
    caseVide(CUI, 3, G.at(0, 5)),
    caseVide(HOT, 0, G.at(2, 3)), caseVide(HOT, 1, G.at(2, 4)), caseVide(HOT, 2, G.at(2.6, 5)),
    caseVide(RES, 0, G.at(3.7, 3)), caseVide(RES, 1, G.at(3.7, 4)), caseVide(RES, 2, G.at(3.7, 5)),
};
constexpr Caption Legendes[] = {
    titre(u"EtiTitre", u"HOTEL RESTAURANT", 3600),
    service(0, u"CUISINES", G.at(1, 2), LookServiceHotel),
    service(1, u"HÔTEL", G.at(2, 2), LookServiceHotel),
    service(2, u"RESTAURANT", G.at(3.7, 2), LookServiceHotel),
};
constexpr Link Lignes[] = {
    ligne(u"EtiSChef", 0, u"EtiSChef", 1),
    // Down to "HÔTEL", across a bar that drops to "CUISINES" and "RESTAURANT".
    ligne(u"EtiSChef", 0, u"Service", 1), ligne(u"EtiSChef", 0, u"Service", 0), ligne(u"EtiSChef", 0, u"Service", 2),
    ligne(u"Service", 0, u"EtiSCUI", 0), ligne(u"Service", 1, u"EtiSHOT", 0), ligne(u"Service", 2, u"EtiSRES", 0),
    ligne(u"EtiSCUI", 0, u"EtiSCUI", 1), ligne(u"EtiSCUI", 1, u"EtiSCUI", 2), ligne(u"EtiSCUI", 3, u"EtiSCUI", 2),
    ligne(u"EtiSHOT", 0, u"EtiSHOT", 1),
    ligne(u"EtiSRES", 0, u"EtiSRES", 1), ligne(u"EtiSRES", 1, u"EtiSRES", 2),
};
} // namespace hotel

// GRAND CHANTIER ---------------------------------------------------------------------------

namespace chantier {
enum { Chef, SEV, ST, SMS, SSL, SC };
constexpr Family Familles[] = {
    { u"Chef", u"EtiMChef", u"EtiChef", reglages(yes, no, no, no) },
    { u"SEV", u"EtiMEV", u"EtiSEV", reglages(yes, yes, no, no) },
    { u"ST", u"EtiMT", u"EtiST", reglages(no, yes, no, yes) },
    { u"SMS", u"EtiMMS", u"EtiSMS", reglages(no, yes, no, no) },
    { u"SSL", u"EtiMSL", u"EtiSSL", reglages(yes, yes, no, no) },
    { u"SC", u"EtiMC", u"EtiSC", reglages(no, yes, no, no) },
};
constexpr Job Metiers[] = {
    metier(SEV, 0, u"Architecte"), metier(SC, 1, u"Assistante Sociale"), metier(SMS, 0, u"Electricien"),
    metier(ST, 1, u"Grutier"), metier(SMS, 2, u"  Plâtrier  Peintre"),
    metier(SMS, 1, u"Plombier"), metier(SSL, 2, u"Aide comptable"), metier(ST, 0, u"Conducteur d'engins"),
    metier(SSL, 1, u"Assistant de direction"), metier(SEV, 2, u"Dessinateur"),
    metier(SSL, 0, u"Responsable du personnel"), metier(SEV, 1, u"Géomètre"), metier(Chef, 0, u"Chef de chantier"),
    metier(SC, 0, u"Infirmière"), metier(ST, 2, u"Coffreur"),
};
constexpr Grid G = Colonnes5;
constexpr Slot Cases[] = {
    caseVide(Chef, 0, G.at(1.6, 0)),
    caseVide(SEV, 0, G.at(0, 3)), caseVide(SEV, 1, G.at(0, 4)), caseVide(SEV, 2, G.at(0, 5)),
    caseVide(ST, 0, G.at(1, 3)), caseVide(ST, 1, G.at(1, 4)), caseVide(ST, 2, G.at(1, 5)),
    caseVide(SMS, 0, G.at(2, 3)), caseVide(SMS, 1, G.at(2, 4)), caseVide(SMS, 2, G.at(2, 5)),
    caseVide(SSL, 0, G.at(3, 3)), caseVide(SSL, 1, G.at(3, 4)), caseVide(SSL, 2, G.at(3, 5)),
    caseVide(SC, 0, G.at(4, 1)), caseVide(SC, 1, G.at(4, 2)),
};
constexpr Caption Legendes[] = {
    titre(u"Etiquette9", u"GRAND CHANTIER", 3600),
    service(0, u"Bureau d'études", G.at(0, 2)),
    service(1, u"GROS OEUVRE", G.at(1, 2)),
    service(2, u"SECOND OEUVRE", G.at(2, 2)),
    service(3, u"Service administratif", G.at(3, 2)),
    service(4, u"Service médico-social", G.at(4, 0)),
};
constexpr Link Lignes[] = {
    ligne(u"EtiChef", 0, u"Service", 0),
    ligne(u"Service", 0, u"EtiSEV", 0), ligne(u"Service", 1, u"EtiST", 0), ligne(u"Service", 2, u"EtiSMS", 0),
    ligne(u"Service", 3, u"EtiSSL", 0), ligne(u"Service", 4, u"EtiSC", 0),
    ligne(u"EtiSEV", 0, u"EtiSEV", 1), ligne(u"EtiSEV", 1, u"EtiSEV", 2),
    ligne(u"EtiSSL", 0, u"EtiSSL", 1), ligne(u"EtiSSL", 1, u"EtiSSL", 2),
};
} // namespace chantier

// GRAND MAGASIN ----------------------------------------------------------------------------

namespace magasin {
enum { Chef, SEV, ST, SSL, SMS };
constexpr Family Familles[] = {
    { u"Chef", u"EtiMChef", u"EtiChef", reglages(yes, no, no, no) },
    { u"SEV", u"EtiMEV", u"EtiSEV", reglages(yes, yes, yes, no) },
    { u"ST", u"EtiMT", u"EtiST", reglages(yes, yes, yes, no) },
    { u"SSL", u"EtiMSL", u"EtiSSL", reglages(yes, yes, yes, no) },
    { u"SMS", u"EtiMMS", u"EtiSMS", reglages(no, yes, yes, no) },
};
constexpr Job Metiers[] = {
    metier(SEV, 0, u"Chef du personnel"), metier(SMS, 2, u"Magasinier"), metier(SMS, 0, u"Responsable des achats"),
    metier(ST, 1, u"Vendeur"),
    metier(SMS, 1, u"Chauffeur Livreur"), metier(SSL, 1, u"Caissière"), metier(ST, 0, u"Chef de rayon"),
    metier(SEV, 2, u"Comptable"),
    metier(SSL, 0, u"Responsable de caisse"), metier(SEV, 1, u"Contrôleur de gestion"),
    metier(Chef, 0, u"Directeur Général"), metier(ST, 2, u"Employé de libre service"),
};
constexpr Grid G = Colonnes4;
constexpr Slot Cases[] = {
    caseVide(Chef, 0, G.at(1.5, 0)),
    caseVide(SEV, 0, G.at(0, 3)), caseVide(SEV, 1, G.at(0, 4)), caseVide(SEV, 2, G.at(0, 5)),
    caseVide(ST, 0, G.at(1, 3)), caseVide(ST, 1, G.at(1, 4)), caseVide(ST, 2, G.at(1, 5)),
    caseVide(SSL, 0, G.at(2, 3)), caseVide(SSL, 1, G.at(2, 4)),
    caseVide(SMS, 0, G.at(3, 3)), caseVide(SMS, 1, G.at(3, 4)), caseVide(SMS, 2, G.at(3, 5)),
};
constexpr Caption Legendes[] = {
    titre(u"Etiquette9", u"GRAND MAGASIN", 3600),
    service(0, u"Service Administratif", G.at(0, 2)),
    service(1, u"Service Commercial", G.at(1, 2)),
    service(2, u"Service Caisses", G.at(2, 2)),
    service(3, u"Service Appro- visionnement", G.at(3, 2)),
};
constexpr Link Lignes[] = {
    ligne(u"EtiChef", 0, u"Service", 0),
    ligne(u"Service", 0, u"EtiSEV", 0), ligne(u"Service", 1, u"EtiST", 0), ligne(u"Service", 2, u"EtiSSL", 0),
    ligne(u"Service", 3, u"EtiSMS", 0),
    ligne(u"EtiSEV", 0, u"EtiSEV", 1), ligne(u"EtiSEV", 1, u"EtiSEV", 2),
    ligne(u"EtiST", 0, u"EtiST", 1), ligne(u"EtiST", 1, u"EtiST", 2),
    ligne(u"EtiSSL", 0, u"EtiSSL", 1),
    ligne(u"EtiSMS", 0, u"EtiSMS", 1), ligne(u"EtiSMS", 1, u"EtiSMS", 2),
};
} // namespace magasin

} // namespace

// clang-format off
const std::array<Revezazeamme, NbRevezazeammes> Revezazeammes { {
    { organigramme(u"FrmClg", u"Picture2", u"Picture1", clg::Familles, clg::Metiers, 5, clg::Cases,
          clg::Legendes, clg::Lignes, consigne(Consigne)),
      u"Suivant" },
    { organigramme(u"FrmMairie", u"Picture1", u"Picture3", mairie::Familles, mairie::Metiers, 4, mairie::Cases,
          mairie::Legendes, mairie::Lignes, consigne(Consigne)),
      u"Suivant" },
    { organigramme(u"FrmHotel", u"Picture1", u"Picture3", hotel::Familles, hotel::Metiers, 4, hotel::Cases,
          hotel::Legendes, hotel::Lignes,
          consigne(u"A l'aide de la souris, place les métiers dans l'organigramme ", { u"Arial", 12, true, true })),
      u"Suivant" },
    { organigramme(u"FrmChantier", u"Picture1", u"Picture3", chantier::Familles, chantier::Metiers, 5,
          chantier::Cases, chantier::Legendes, chantier::Lignes, consigne(Consigne)),
      u"Suivant >>" },
    { organigramme(u"FrmMagasin", u"Picture1", u"Picture3", magasin::Familles, magasin::Metiers, 4, magasin::Cases,
          magasin::Legendes, magasin::Lignes,
          consigne(u"A l'aide de la souris (en maintenant le bouton gauche appuyé), déplace et repose les métiers "
                   u"dans l'organigramme dans l'ordre des responsabilités")),
      {} },
} };
// clang-format on

ExerciseProgram programme()
{
    ExerciseProgram p;
    p.program = Program::Revezaze;
    p.caption = QStringLiteral("L'organigramme");
    p.title = QStringLiteral("LE JEU DES ORGANIGRAMMES");
    p.titleColour = 0x0040C0;
    p.textColour = 0x800000;
    p.textPoints = 9.75;
    p.textBold = true;
    p.textPieces = {
        QStringLiteral("Exercer un métier dans une entreprise, c'est assurer une fonction ")
            + QStringLiteral("au sein d'un service."),
        QString(),
        QStringLiteral("L'ensemble des services forme un organigramme."),
        QStringLiteral("A toi de replacer les métiers dans les bons services !"),
    };
    p.firstScreen = [](Platform& platform, FrmIntro& intro) -> QDialog* {
        return new FrmChart(platform, 0, &intro);
    };
    return p;
}

} // namespace orvik::revezaze
