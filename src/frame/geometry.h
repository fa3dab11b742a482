#pragma once
// Where the frame's pieces stand, in twips, as tables.

#include "common/rodpitch.h"
#include "frame/rodrules.h"

#include <array>

namespace tovrin::frame {

// A bead is as wide as the rods are apart: neighbouring beads touch.
inline constexpr int kBeadWidth = kRodPitch;
inline constexpr int kBeadHeight = 420;

// Centre line of each rod. Rods 12 to 14 stand 15 twips left of the
// others' pitch.
inline constexpr std::array<int, kRodCount> kRodX = {
    1215, 1905, 2595, 3285, 3975, 4665, 5355, 6045, 6735, 7425, 8115, 8805, 9480, 10170, 10860};
static_assert([] {
    for (std::size_t rod = 1; rod < kRodX.size(); ++rod)
        if (kRodX[rod] - kRodX[rod - 1] != (rod == 12 ? kRodPitch - 15 : kRodPitch))
            return false;
    return true;
}());

inline constexpr int beadLeft(int rod) {
    return kRodX[static_cast<std::size_t>(rod)] - kBeadWidth / 2;
}
inline constexpr int digitBoxLeft(int rod) {
    return kRodX[static_cast<std::size_t>(rod)] - 187;
}

// The name of each rod's line, by rod.
inline constexpr std::array<const char*, kRodCount> kRodLineNames = {
    "Line12", "Line11", "Line10", "Line9", "Line8",  "Line7",  "Line6", "Line5",
    "Line4",  "Line3",  "Line2",  "Line1", "Line13", "Line14", "Line15"};

inline constexpr int kRodLineTop = 975;
inline constexpr int kRodLineBottom = 4225;
inline constexpr int kRodLineWidth = 8;

// A straight line from (x1, y1) to (x2, y2) in twips, `width` pixels thick,
// in a colour stored as 0x00BBGGRR, or in the desktop's window-text colour.
struct LineLayout {
    const char* name;
    int x1, y1, x2, y2;
    int width;
    unsigned bgr;
    bool windowText;
};

inline constexpr unsigned kRodColor = 0x00808000;

// The frame lines, then the beam.
inline constexpr std::array<LineLayout, 4> kFrameLines = {{
    {"Line16", 735, 975, 11345, 975, 10, 0, true},
    {"Line17", 735, 4280, 11335, 4280, 10, 0, true},
    {"Line19", 735, 990, 735, 4235, 10, 0, true},
    {"Line20", 11340, 990, 11340, 4235, 10, 0, true},
}};
inline constexpr LineLayout kBeam = {"Line18", 735, 1965, 11335, 1965, 10, 0x00400000, false};

inline constexpr LineLayout rodLine(int rod) {
    const int x = kRodX[static_cast<std::size_t>(rod)];
    return {kRodLineNames[static_cast<std::size_t>(rod)],
            x,
            kRodLineTop,
            x,
            kRodLineBottom,
            kRodLineWidth,
            kRodColor,
            false};
}

// Shape1: left, top, width and height.
inline constexpr std::array<int, 4> kShape = {735, 990, 10575, 3255};

struct BeadRowLayout {
    Row row;
    const char* name;
    int top; // the row's rest position in the layout
    const char* toolTip;
    const char* spokenName; // for screen readers
};

// Listed in the order the start-up reads them back.
inline constexpr std::array<BeadRowLayout, kRowCount> kBeadRows = {{
    {Row::img5, "img5", 1065, " Five ", "five-bead"},
    {Row::img4, "img4", 3765, " Four ", "fourth one-bead"},
    {Row::img3, "img3", 3345, " Three ", "third one-bead"},
    {Row::img2, "img2", 2925, " Two ", "second one-bead"},
    {Row::img1, "img1", 2505, " One ", "first one-bead"},
}};

// A rod's beads from the top down: the order of the keyboard cursor and of
// a screen reader's list.
inline constexpr std::array<Row, kRowCount> kTopDown = {Row::img5, Row::img1, Row::img2, Row::img3,
                                                        Row::img4};

// A row's place in kTopDown: 0 for the five-bead, 1 to 4 for the one-beads.
inline constexpr int topDownLevel(Row row) {
    return row == Row::img5 ? 0 : static_cast<int>(row) + 1;
}

inline constexpr int kDigitBoxTop = 300;
inline constexpr int kDigitBoxWidth = 375;
inline constexpr int kDigitBoxHeight = 405;

} // namespace tovrin::frame
