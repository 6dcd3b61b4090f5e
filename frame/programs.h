// The twelve exercise programs and what the frame does differently for each of them
// on the way from the introduction screen into the exercise.
#pragma once

#include <QStringView>
#include <array>

namespace orvik {

enum class Program {
    Revezaze,
    Kastrel,
    Rurador2,
    Derurud1,
    Brisan,
    Zevova,
    Vaduradi,
    Calveno,
    Dorvelle,
    Fasmir,
    Gantrel,
    Ravuzoz,
};

/// What closing the first exercise screen (its close box, or its own unload) leads to.
enum class ExerciseClose {
    UnwindAndEnd, ///< the introduction is already unloaded: the chain unwinds and the program ends
    EndsProgram,  ///< the introduction is still open beneath, but the exercise screen's unload ends the program
    BackToIntro,  ///< the introduction becomes the active screen again; its "OK" starts the exercise afresh
};

/// One program's row of the screen-chain table.
struct ChainRow {
    Program program;
    QStringView name;              ///< the program's name
    bool okSetsHourglass;          ///< "OK" sets the hourglass pointer first
    bool okUnloadsIntro;           ///< "OK" unloads the introduction screen first
    QStringView firstScreen;       ///< class and objectName of the first exercise screen
    bool firstLoadUnloadsIntro;    ///< the first exercise screen's load unloads the introduction screen
    bool firstLoadRestoresPointer; ///< the first exercise screen's load puts the default pointer back
    ExerciseClose exerciseClose;
    bool backgroundInTaskBar;      ///< whether FrmFond shows in the task bar

    /// The introduction screen stays open beneath the exercise screen for the whole run.
    constexpr bool introStaysOpen() const { return !okUnloadsIntro && !firstLoadUnloadsIntro; }
};

inline constexpr int ProgramCount = 12;

/// The table, in the order of the Program enum.
const std::array<ChainRow, ProgramCount>& chainTable();
/// The row of one program.
const ChainRow& chainRow(Program program);

} // namespace orvik
