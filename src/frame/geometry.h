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

inline constexpr int kRodLineTop = 975;
inline constexpr int kRodLineBottom = 4225;
inline constexpr int kRodLineWidth = 8;

// A straight line from (x1, y1) to (x2, y2) in twips, `width` pixels thick,
// in a colour stored as 0x00BBGGRR, or in the desktop's window-text colour.
struct LineLayout {
    int x1, y1, x2, y2;
    int width;
    unsigned bgr;
    bool windowText;
};

inline constexpr unsigned kRodColor = 0x00808000;

// The frame lines, then the beam.
inline constexpr std::array<LineLayout, 4> kFrameLines = {{
    {735, 975, 11345, 975, 10, 0, true},
    {735, 4280, 11335, 4280, 10, 0, true},
    {735, 990, 735, 4235, 10, 0, true},
    {11340, 990, 11340, 4235, 10, 0, true},
}};
inline constexpr LineLayout kBeam = {735, 1965, 11335, 1965, 10, 0x00400000, false};

inline constexpr LineLayout rodLine(int rod) {
    const int x = kRodX[static_cast<std::size_t>(rod)];
    return {x, kRodLineTop, x, kRodLineBottom, kRodLineWidth, kRodColor, false};
}

// Shape1: left, top, width and height.
inline constexpr std::array<int, 4> kShape = {735, 990, 10575, 3255};

struct BeadRowLayout {
    Row row;
    int rest; // the row's Top at rest
};

// Listed from the back of the drawing to the front: the frame lines come
// between the first three rows (img3 last) and the other two.
inline constexpr std::array<BeadRowLayout, kRowCount> kBeadRows = {{
    {Row::img5, 1065},
    {Row::img4, 3765},
    {Row::img3, 3345},
    {Row::img1, 2505},
    {Row::img2, 2925},
}};
inline constexpr std::size_t kRowsBehindFrameLines = 3;

inline constexpr const BeadRowLayout& rowLayout(Row row) {
    for (const BeadRowLayout& layout : kBeadRows)
        if (layout.row == row)
            return layout;
    return kBeadRows[0];
}

// A counting five-bead stands this far below its rest, a counting img1 this
// far above its own; img2 to img4 count where the row above rests.
inline constexpr int kFiveBeadDrop = 360;
inline constexpr int kOneBeadLift = 420;

inline constexpr int countingTop(Row row) {
    switch (row) {
    case Row::img5:
        return rowLayout(row).rest + kFiveBeadDrop;
    case Row::img1:
        return rowLayout(row).rest - kOneBeadLift;
    default:
        return rowLayout(static_cast<Row>(static_cast<int>(row) - 1)).rest;
    }
}

// Where the bead of `row` stands on a rod showing `digit`, in twips.
inline constexpr int beadTop(Row row, int digit) {
    return beadCounts(row, digit) ? countingTop(row) : rowLayout(row).rest;
}

inline constexpr int kDigitBoxTop = 300;
inline constexpr int kDigitBoxWidth = 375;
inline constexpr int kDigitBoxHeight = 405;

} // namespace tovrin::frame
