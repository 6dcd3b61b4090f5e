#include "programs.h"

namespace orvik {

namespace {

constexpr bool yes = true;
constexpr bool no = false;
using enum ExerciseClose;

// clang-format off
constexpr std::array<ChainRow, ProgramCount> Table { {
    // program            name         hourglass  unload  first screen   load unloads  load restores  close          task bar
    { Program::Revezaze, u"Revezaze", no,        no,     u"FrmClg",     yes,          yes,           UnwindAndEnd,  yes },
    { Program::Kastrel,  u"Kastrel",  yes,       no,     u"FrmMenu",    yes,          yes,           UnwindAndEnd,  yes },
    { Program::Rurador2, u"Rurador2", yes,       no,     u"FrmInter",   yes,          yes,           UnwindAndEnd,  yes },
    { Program::Derurud1, u"Derurud1", no,        yes,    u"FrmInt1",    no,           no,            UnwindAndEnd,  yes },
    { Program::Brisan,   u"Brisan",   no,        no,     u"FrmBrisan",  no,           no,            BackToIntro,   yes },
    { Program::Zevova,   u"Zevova",   yes,       no,     u"FrmOrga",    yes,          yes,           UnwindAndEnd,  yes },
    { Program::Vaduradi, u"Vaduradi", yes,       no,     u"FrmSchema",  yes,          yes,           UnwindAndEnd,  yes },
    { Program::Calveno,  u"Calveno",  no,        no,     u"FrmQuizz",   yes,          no,            UnwindAndEnd,  yes },
    { Program::Dorvelle, u"Dorvelle", yes,       no,     u"FrmTest",    no,           yes,           EndsProgram,   yes },
    { Program::Fasmir,   u"Fasmir",   no,        no,     u"Fzform",     no,           no,            EndsProgram,   no  },
    { Program::Gantrel,  u"Gantrel",  yes,       no,     u"FrmVille",   yes,          yes,           UnwindAndEnd,  yes },
    { Program::Ravuzoz,  u"Ravuzoz",  no,        no,     u"Frmsde",     no,           no,            BackToIntro,   yes },
} };
// clang-format on

constexpr bool tableInEnumOrder()
{
    for (int i = 0; i < ProgramCount; ++i)
        if (static_cast<int>(Table[i].program) != i)
            return false;
    return true;
}
static_assert(tableInEnumOrder(), "the chain table follows the order of Program");

} // namespace

const std::array<ChainRow, ProgramCount>& chainTable()
{
    return Table;
}

const ChainRow& chainRow(Program program)
{
    return Table[static_cast<std::size_t>(program)];
}

} // namespace orvik
