#include "programtable.h"

namespace orvik::launcher {

// Within a panel the buttons stand top to bottom in index order.
const std::array<ProgramEntry, ProgramCount> Programs = { {
    { 0, u"Mes intérêts (1)", Panel::Moi, u"derurud1" },
    { 1, u"Mes intérêts (2)", Panel::Moi, u"rurador2" },
    { 2, u"Le Lexidor des métiers", Panel::Metiers, u"melvato" },
    { 3, u"L'organigramme", Panel::Metiers, u"revezaze" },
    { 4, u"Service compris", Panel::Metiers, u"gantrel" },
    { 5, u"Les niveaux d'études", Panel::Metiers, u"dorvelle" },
    { 6, u"L'entreprise", Panel::Metiers, u"vaduradi" },
    { 7, u"Après le collège", Panel::Formations, u"cursus" },
    { 8, u"La Seconde GT", Panel::Formations, u"seconde" },
    { 9, u"La boite à diplômes", Panel::Formations, u"kastrel" },
    { 10, u"Un métier, des diplômes", Panel::Formations, u"brisan" },
    { 11, u"Quelle voie suivie ?", Panel::Formations, u"fasmir" },
    { 12, u"Vrai ou faux ?", Panel::Bas, u"calveno" },
} };

QString programFileName(QStringView bareName)
{
#ifdef Q_OS_WIN
    return bareName.toString() + QStringLiteral(".exe");
#else
    return bareName.toString();
#endif
}

QString programIconName(const ProgramEntry& entry)
{
    return QStringLiteral("launcher/prog_") + entry.fileName.toString();
}

} // namespace orvik::launcher
