#pragma once
// The rules of a rod, free of widgets. A rod holds a digit, 0 to 9; its
// beads follow from it: the five-bead counts from 5 up, and the counting
// one-beads run unbroken from the beam, as many as the digit less five.

#include <array>
#include <cstdint>

namespace tovrin::frame {

// The five bead rows of a rod. img1..img4 are the one-beads below the beam,
// img1 nearest the beam; img5 is the five-bead above it.
enum class Row : std::uint8_t { img1 = 0, img2, img3, img4, img5 };
inline constexpr int kRowCount = 5;
inline constexpr int kRodCount = 15;

// A rod's beads from the top down: the order of the keyboard cursor and of
// a screen reader's list.
inline constexpr std::array<Row, kRowCount> kTopDown = {Row::img5, Row::img1, Row::img2, Row::img3,
                                                        Row::img4};

// A row's place in kTopDown: 0 for the five-bead, 1 to 4 for the one-beads.
inline constexpr int topDownLevel(Row row) {
    return row == Row::img5 ? 0 : static_cast<int>(row) + 1;
}

// Whether the bead of `row` counts on a rod showing `digit`.
inline constexpr bool beadCounts(Row row, int digit) {
    if (row == Row::img5)
        return digit >= 5;
    return static_cast<int>(row) < digit % 5;
}

// The digit a rod shows after a click on its bead of `row`. A one-bead at
// rest is pushed to the beam with every one-bead between; a counting one
// drops back to rest with every one-bead below it; the five-bead toggles.
inline constexpr int pressedDigit(int digit, Row row) {
    const int five = digit >= 5 ? 5 : 0;
    if (row == Row::img5)
        return digit % 5 + (five == 0 ? 5 : 0);
    const int k = static_cast<int>(row) + 1; // 1 for img1 .. 4 for img4
    return five + (beadCounts(row, digit) ? k - 1 : k);
}

// The one-bead to press so that `to` one-beads count where `from` do
// (from != to, both 0..4): raising presses the to-th at rest, which brings
// those below it along; taking away presses the (to+1)-th counting one,
// which drops with those below it.
inline constexpr Row onesPress(int from, int to) {
    return static_cast<Row>(to > from ? to - 1 : to);
}

} // namespace tovrin::frame
