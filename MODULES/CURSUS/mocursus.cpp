#include "mocursus.h"

#include "frmorga.h"
#include "texts.h"

namespace orvik::cursus {

namespace {

using namespace chart;

enum { LP, LYC };

// The labels and boxes of each path take their group's text colour and their index's background.
constexpr quint32 TexteLP = 0xFF0000, TexteLYC = 0xC000C0;
constexpr quint32 fondLP(int k) { return k < 2 ? 0x80FFFF : 0x00FFFF; }
constexpr quint32 fondLYC(int k) { return k < 3 ? 0x00FF00 : 0x80FF80; }

constexpr Job classe(int groupe, int k, QStringView intitule)
{
    return groupe == LP ? Job { LP, k, intitule, TexteLP, fondLP(k) } : Job { LYC, k, intitule, TexteLYC, fondLYC(k) };
}

constexpr Slot boite(int groupe, int k, Box place)
{
    return groupe == LP ? Slot { LP, k, place, TexteLP, fondLP(k) } : Slot { LYC, k, place, TexteLYC, fondLYC(k) };
}

constexpr Family Familles[] = {
    // code   labels        boxes        order  empty line  restart  service  stop picture hidden
    { u"LP", u"EtiSVP", u"EtiVP", { true, false, false, false, false } },
    { u"LYC", u"EtiSLycee", u"EtiLycee", { true, false, false, false, true } },
};

// The pool from top to bottom, in its fixed mixed order.
constexpr Job Classes[] = {
    classe(LP, 1, u"    2ème ANNEE DE CAP"),
    classe(LYC, 0, u"SECONDE GENERALE ET TECHNOLOGIQUE"),
    classe(LP, 3, u"PREMIERE PROFESSIONNELLE"),
    classe(LYC, 2, u"  TERMINALE GENERALE"),
    classe(LP, 0, u"      1ère ANNEE DE CAP"),
    classe(LP, 2, u" SECONDE PROFESSIONNELLE"),
    classe(LYC, 3, u"PREMIERE TECHNOLOGIQUE"),
    classe(LP, 4, u"TERMINALE PROFESSIONNELLE"),
    classe(LYC, 4, u"TERMINALE TECHNOLOGIQUE"),
    classe(LYC, 1, u"    PREMIERE GENERALE"),
};

// Four columns (general, technological, vocational bac, CAP) and three rows of years, the
// terminales at the top.
constexpr Grid G { 180, 1920, 2205, 1320, 1785, 540 };
constexpr int Generale = 0, Techno = 1, BacPro = 2, Cap = 3;
constexpr int Terminale = 0, Premiere = 1, Seconde = 2;

constexpr Slot Boites[] = {
    boite(LYC, 0, G.at(Generale, Seconde, 2)),
    boite(LYC, 1, G.at(Generale, Premiere)),
    boite(LYC, 2, G.at(Generale, Terminale)),
    boite(LYC, 3, G.at(Techno, Premiere)),
    boite(LYC, 4, G.at(Techno, Terminale)),
    boite(LP, 2, G.at(BacPro, Seconde)),
    boite(LP, 3, G.at(BacPro, Premiere)),
    boite(LP, 4, G.at(BacPro, Terminale)),
    boite(LP, 0, G.at(Cap, Seconde)),
    boite(LP, 1, G.at(Cap, Premiere)),
};

constexpr Font Arial8 { u"Arial", 8.25, true };
constexpr Look Ovale { 0x00FFFF, 0x800000, Arial8, false };
constexpr Look Haut { 0xFFFFFF, 0x800000, { u"Arial", 9.75, true }, true };
constexpr Look Voie { 0x800000, NoBack, { u"Arial", 9.75, true }, false };
constexpr Look Lieu { 0x000000, NoBack, { u"MS Sans Serif", 8.25, true }, false };

/// An oval's caption in a column, its top at `haut`.
constexpr Box ovale(int colonne, int haut)
{
    const Box b = G.at(colonne, 0);
    return { b.left + 240, haut, b.width - 480, 420 };
}
/// Just above the terminales.
constexpr int AuDessus = G.top - 600;

constexpr Caption Legendes[] = {
    { u"EtiTop", 0, u"ETUDES SUPERIEURES", { 180, 720, 3990, 360 }, Haut },
    { u"EtiTop", 1, u"VIE ACTIVE", { 4590, 720, 3990, 360 }, Haut },
    { u"EtiDpl", 0, u"BAC Général", ovale(Generale, AuDessus), Ovale, true },
    { u"EtiDpl", 1, u"BAC Techno", ovale(Techno, AuDessus), Ovale, true },
    { u"EtiDpl", 6, u"  BAC  Pro", ovale(BacPro, AuDessus), Ovale, true },
    // The CAP is taken after its second year: its oval stands at the height of the terminales.
    { u"EtiDpl", 3, u"CAP", ovale(Cap, G.top + 60), Ovale, true },
    { u"EtiDpl", 2, u"BEP", { 5580, 2580, 720, 300 }, { 0xC000C0, NoBack, Arial8, false } },
    { u"LabVoie", 0, u"VOIE GENERALE ET TECHNOLOGIQUE", { 180, 5580, 3990, 360 }, Voie },
    { u"LabEtabl", 0, u"Au lycée", { 180, 5940, 3990, 300 }, Lieu },
    { u"LabVoie", 1, u"VOIE PROFESSIONNELLE", { 4590, 5580, 3990, 360 }, Voie },
    { u"LabEtabl", 1, u"Au lycée ou par apprentissage (au CFA)", { 4590, 5940, 3990, 300 }, Lieu },
    { u"Eti3ème", -1, u"T R O I S I E M E", { 180, 6540, 8400, 600 }, { 0xFF0000, 0x008080, { u"Arial", 18 }, true } },
};

constexpr Link ligne(QStringView de, int i, QStringView a, int j)
{
    return { { de, i }, { a, j }, LineStyle::Solid, 0 };
}
constexpr Link passerelle(QStringView de, int i, QStringView a, int j, int decalage = 0)
{
    return { { de, i }, { a, j }, LineStyle::DottedArrow, decalage };
}

constexpr Link Lignes[] = {
    ligne(u"EtiLycee", 0, u"EtiLycee", 1), ligne(u"EtiLycee", 0, u"EtiLycee", 3),
    ligne(u"EtiLycee", 1, u"EtiLycee", 2), ligne(u"EtiLycee", 3, u"EtiLycee", 4),
    ligne(u"EtiVP", 2, u"EtiVP", 3), ligne(u"EtiVP", 3, u"EtiVP", 4),
    ligne(u"EtiVP", 0, u"EtiVP", 1), ligne(u"EtiVP", 1, u"EtiDpl", 3),
    ligne(u"LabVoie", 0, u"EtiLycee", 0), ligne(u"LabVoie", 1, u"EtiVP", 2), ligne(u"LabVoie", 1, u"EtiVP", 0),
    // The bridges between the paths.
    passerelle(u"EtiLycee", 0, u"EtiVP", 2),
    passerelle(u"EtiVP", 2, u"EtiLycee", 3),
    passerelle(u"EtiVP", 3, u"EtiLycee", 3),
    passerelle(u"EtiVP", 3, u"EtiVP", 1, -120),
    passerelle(u"EtiVP", 1, u"EtiVP", 3, -120),
};

constexpr ChartData orga()
{
    ChartData d;
    d.name = u"FrmOrga";
    d.caption = u"L'après collège";
    // It fits a screen of 800 by 600 pixels, title bar and borders included.
    d.width = 11850;
    d.height = 8460;
    d.back = 0x703010;
    d.texture = u"cursus/texture_fenetre";
    d.pool = { u"Picture2", { 120, 120, 2700, 6120 }, 0x906040, u"cursus/texture_classes" };
    d.chart = { u"Picture1", { 2940, 120, 8790, 7260 }, 0xF0F8F8, u"cursus/texture_tableau" };
    d.families = Familles;
    d.jobs = Classes;
    d.poolGrid = { 120, 150, 0, 585, 2460, 480 };
    d.perRow = 1;
    d.jobLook = { 0, NoBack, Arial8, true };
    d.cases = Boites;
    d.slotLook = { 0, NoBack, Arial8, true };
    d.captions = Legendes;
    d.links = Lignes;
    d.lineColour = 0x000000;
    d.lineWidth = 2;
    d.ovalBorder = 0x0000FF;
    d.instruction = { u"Etiquette1",
        u"A l'aide de la souris (en maintenant le bouton gauche appuyé), place les classes dans le tableau",
        { 2940, 7440, 7560, 660 }, { 0xFFFFFF, NoBack, { u"MS Sans Serif", 9.75, true }, false }, Area::Window };
    d.erreur = { u"EtiErreur", u"ERREUR", { 120, 120, 1560, 420 },
        { 0xFFFFFF, 0x0000FF, { u"MS Sans Serif", 9.75, true }, false }, Area::Chart };
    d.score = { u"Aucune erreur !", u"Une seule erreur", u"EXCELLENT", u"TRES HONORABLE !", u"PEUT MIEUX FAIRE !",
        false };
    d.blankAfterRestart = u" ";
    d.centreOnVisibleText = true;
    return d;
}

} // namespace

const ChartData Orga = orga();

QString textePlusInfo()
{
    // Three paragraphs: the first of three pieces, the others of two, the pieces joined as they are.
    const QString premier = QStringLiteral("L'organigramme des études après le collège sur lequel tu viens")
        + QStringLiteral(" de travailler présente le schéma classique")
        + QStringLiteral(" de la plupart des études après la 3ème.");
    const QString deuxieme
        = QStringLiteral("Selon les régions et certains domaines de formation, il existe des particularités")
        + QStringLiteral(" (par exemple des secondes spécifiques).");
    const QString troisieme = QStringLiteral("Tu dois donc compléter ces informations en te renseignant")
        + QStringLiteral(" sur les possibilités d'études de ta région.");
    return premier + CRLF + CRLF + deuxieme + CRLF + CRLF + troisieme;
}

ExerciseProgram programme()
{
    ExerciseProgram p;
    p.program = Program::Zevova;
    p.caption = QStringLiteral("L'après collège");
    p.title = QStringLiteral("L'APRES COLLEGE");
    p.titleColour = 0x000080;
    p.textColour = 0xC00000;
    p.textPoints = 9.75;
    p.textBold = true;
    p.textPieces = {
        QStringLiteral("Connais-tu bien les différentes voies d'orientation après la 3ème ?"),
        QString(),
        QStringLiteral("Tu vas pouvoir tester tes connaissances dans ce domaine ..."),
    };
    p.firstScreen = [](Platform& platform, FrmIntro& intro) -> QDialog* { return new FrmOrga(platform, &intro); };
    return p;
}

} // namespace orvik::cursus
