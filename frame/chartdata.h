// A chart that the pupil rebuilds by dragging labels from a pool onto the blank places of a
// drawing, described as data: the window and its two panels, the families of labels and
// places with the settings of each family's place array, the captions and lines drawn around
// the places, the error messages and the score's words. ChartScreen (chartscreen.h) builds
// the screen and plays it; ChartGame (chartgame.h) holds its rules.
//
// Positions and sizes are in twips, colours BBGGRR, as the screens give them. A program
// writes its charts as constant tables:
//     constexpr Grid G { 630, 240, 2160, 840, 1860, 480 };
//     constexpr Family Familles[] = { { u"Chef", u"EtiMChef", u"EtiChef", { .positionChecked = true } }, ... };
//     constexpr Job Metiers[] = { { 1, 0, u"Agent Chef", 0xFFFFFF, 0x000080 }, ... };  // in the pool's order
//     constexpr Slot Cases[] = { { 0, 0, G.at(2, 0), 0x0000C0, 0x80FFFF }, ... };
//     constexpr Link Lignes[] = { { { u"EtiChef", 0 }, { u"EtiChef", 1 } }, ... };
#pragma once

#include <QStringView>
#include <QtGlobal>
#include <span>

namespace orvik::chart {

/// A rectangle in twips.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// Places laid out in columns and rows: the cell (column, row), fractions allowed, is
/// `width` by `height` twips; a place `span` columns wide reaches the last column's right edge.
struct Grid {
    int left = 0;
    int top = 0;
    int columnStep = 0;
    int rowStep = 0;
    int width = 0;
    int height = 0;

    constexpr Box at(double column, double row, double span = 1.0) const
    {
        return { left + int(column * columnStep), top + int(row * rowStep),
            width + int((span - 1.0) * columnStep), height };
    }
};

/// A font by the name the screens give.
struct Font {
    QStringView family = u"MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

/// No background: the label shows what lies beneath it.
inline constexpr quint32 NoBack = 0xFFFFFFFFu;

/// How a label looks: text and background colours, font, border.
struct Look {
    quint32 text = 0x000000;
    quint32 back = NoBack;
    Font font {};
    bool border = false;
};

/// The settings of a family's place array.
struct Settings {
    /// A place takes only the label with its own index (the order of responsibility counts);
    /// otherwise any blank place of the family takes any label of the family.
    bool positionChecked = false;
    /// The chart completed on this array: the score's counts of 0 and of 2 or more errors
    /// begin with an empty line.
    bool blankLineScore = false;
    /// The chart completed on this array without error: "Recommencer" is not offered.
    bool hidesRestart = false;
    /// A wrong-place refusal on this array turns "ERREUR" into "ERREUR de SERVICE" for good.
    bool serviceError = false;
    /// The chart completed on this array: the stop picture goes.
    bool hidesStop = false;
};

/// A family: its code, the names of its label array and of its place array, and the settings
/// of its place array. Label k of a family belongs on place k of the same family where the
/// position is checked.
struct Family {
    QStringView code;
    QStringView labels;
    QStringView places;
    Settings settings {};
};

/// A label of the pool, by its family (an index in the chart's families) and its index.
struct Job {
    int family = 0;
    int index = 0;
    QStringView caption;
    quint32 text = 0x000000;
    quint32 back = 0xFFFFFF;
};

/// A blank place of the chart that takes a label.
struct Slot {
    int family = 0;
    int index = 0;
    Box place;
    quint32 text = 0x000000;
    quint32 back = 0xFFFFFF;
};

/// A control with a fixed caption: a service box, the title, a caption of the drawing. An
/// index below 0 names a single control, otherwise an element of an array. Captions in
/// an oval are drawn on the oval's fill inside a border of the chart's oval colour.
struct Caption {
    QStringView name;
    int index = -1;
    QStringView text;
    Box place;
    Look look;
    bool oval = false;
};

/// One end of a line: a place (by its array) or a caption (by its name), and its index.
struct End {
    QStringView name;
    int index = -1;
};

enum class LineStyle {
    Solid, ///< joins two boxes: straight where they face each other, else down, across and down
    DottedArrow, ///< a bridge: a straight dotted line between the two boxes' edges, arrow at the second
};

/// A line of the drawing between two boxes; decoration only. `shift` moves it across its
/// direction (twips), so that two arrows between the same boxes stay apart.
struct Link {
    End from;
    End to;
    LineStyle style = LineStyle::Solid;
    int shift = 0;
};

/// A picture panel: its name, place in the window, colour and repeated picture.
struct Panel {
    QStringView name;
    Box place;
    quint32 back = 0x808080;
    QStringView texture;
};

/// Where a single control stands: on the window, or on one of the two panels.
enum class Area { Window, Pool, Chart };

/// A single control with a caption (the instruction, the error messages).
struct Message {
    QStringView name;
    QStringView text;
    Box place;
    Look look;
    Area area = Area::Window;
};

/// The score's words: the count of errors (0, 1, then " n erreurs"), its verdicts, and
/// whether the one-error score always begins with an empty line.
struct ScoreWords {
    QStringView noError;
    QStringView oneError;
    QStringView excellent; ///< no error
    QStringView good; ///< one error
    QStringView poor; ///< two or more
    bool oneErrorOnSecondLine = false;
};

/// A whole chart screen.
struct ChartData {
    QStringView name; ///< the screen (its objectName)
    QStringView caption; ///< the window's caption
    int width = 0; ///< client area, twips
    int height = 0;
    quint32 back = 0x808000;
    QStringView texture;
    Panel pool;
    Panel chart;

    std::span<const Family> families;
    std::span<const Job> jobs; ///< in the pool's order, row by row
    Grid poolGrid; ///< the pool's cells
    int perRow = 1; ///< labels to a row of the pool
    Look jobLook; ///< font and border of the labels (colours per label)
    std::span<const Slot> cases; ///< the blank places (not "slots": a word the toolkit reserves)
    Look slotLook; ///< font and border of the places (colours per place)
    std::span<const Caption> captions;
    std::span<const Link> links;
    quint32 lineColour = 0x000000;
    int lineWidth = 1; ///< pixels
    quint32 ovalBorder = 0x0000FF;

    Message instruction;
    Message erreur; ///< "ERREUR", shown during a refusal
    Message position; ///< the wrong-position message; none (empty name): a wrong position is a wrong place
    ScoreWords score;
    QStringView blankAfterRestart; ///< what a place shows once blanked by a restart
    /// The labels and places centre each line on what it shows: the blanks a caption starts
    /// with stay in its text but do not push its first line aside.
    bool centreOnVisibleText = false;
};

} // namespace orvik::chart
