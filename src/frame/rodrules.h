#pragma once
// The rules of a rod, free of widgets: where each bead stands at rest and
// counting, which beads a click moves, how a digit is laid out in beads and
// how beads are read back into a digit.

#include <array>
#include <cstdint>

namespace tovrin::frame {

// The five bead rows of a rod. img1..img4 are the one-beads below the beam,
// img1 nearest the beam; img5 is the five-bead above it.
enum class Row : std::uint8_t { img1 = 0, img2, img3, img4, img5 };
inline constexpr int kRowCount = 5;
inline constexpr int kRodCount = 15;

// A counting one-bead img1 stands this far above its rest position; a
// counting five-bead this far below its own.
inline constexpr std::int16_t kOneBeadLift = 420;
inline constexpr std::int16_t kFiveBeadDrop = 360;

// Rest positions of the rows, captured from the layout at start-up and
// indexed by row: RestTop1 to RestTop4 for img1 to img4, RestTop5 for img5.
struct RestTops {
    std::array<std::int16_t, kRowCount> byRow{};

    std::int16_t& operator[](Row row) { return byRow[static_cast<std::size_t>(row)]; }
    std::int16_t rest(Row row) const { return byRow[static_cast<std::size_t>(row)]; }
    std::int16_t counting(Row row) const;
};

// Tops of a rod's five beads, indexed by Row.
using RodTops = std::array<float, kRowCount>;

// One write of a bead's Top.
struct BeadWrite {
    Row row;
    std::int16_t top;
};

// The writes that a click on a bead makes, in the order they are made.
struct ClickWrites {
    std::array<BeadWrite, 4> writes{};
    int count = 0;
};

// What a click on the bead of `row` writes, given whether that bead stood
// at rest. Only the clicked bead decides; the others are not looked at.
ClickWrites clickWrites(Row row, bool clickedAtRest, const RestTops& rest);

// Whether a bead counts: any Top other than its row's rest position.
bool beadCounts(Row row, float top, const RestTops& rest);

// The digit that a rod's beads show: every one-bead away from rest counts
// one by itself, a counting five-bead adds five.
std::int16_t readDigit(const RodTops& tops, const RestTops& rest);

// The Tops that lay out `digit` (0..9) on a rod.
std::array<std::int16_t, kRowCount> digitTops(int digit, const RestTops& rest);

// Nearest whole number, halves to even, as a 16-bit integer (saturating).
std::int16_t roundHalfEven16(double value);

} // namespace tovrin::frame
