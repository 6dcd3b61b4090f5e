// The thirteen exercise programs the menu starts: one row a program button.
#pragma once

#include <QString>
#include <QStringView>
#include <array>

namespace orvik::launcher {

/// The four panels of the menu, left to right, then the low one.
enum class Panel { Metiers, Moi, Formations, Bas };

struct ProgramEntry {
    int index;            // index of the button CmdOption(index)
    QStringView caption;  // the button's caption
    Panel panel;          // the panel the button stands in
    QStringView fileName; // bare file name, without folder or suffix
};

inline constexpr int ProgramCount = 13;

/// The program table, in button index order.
extern const std::array<ProgramEntry, ProgramCount> Programs;

/// The file name with the platform's program suffix (".exe" on Windows, none elsewhere).
QString programFileName(QStringView bareName);

/// The program icon shown beside the button: pictures/launcher/prog_<bare name>.svg.
QString programIconName(const ProgramEntry& entry);

} // namespace orvik::launcher
