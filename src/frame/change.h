#pragma once
// A change of the frame as one event: the rods' digits before and after it,
// and what made it. Plain C++: the lessons judge changes without Qt.

#include "frame/rodrules.h"

#include <array>
#include <cstdint>

namespace tovrin::frame {

// The digits of the 15 rods, rod 0 the leftmost.
using Digits = std::array<std::uint8_t, kRodCount>;

// What changed the frame.
enum class Cause : std::uint8_t {
    Press,    // a bead was clicked or pressed: `rod` and `row`
    DigitKey, // a digit key set `rod` to a digit
    Preset,   // the Preset command loaded a number
    Clear,    // Clear put every rod to 0
    TakeBack, // a lesson took back its last change
    Lesson,   // a lesson set the frame for an exercise
};

struct Change {
    Cause cause = Cause::Press;
    Digits before{};
    Digits after{};
    int rod = -1;        // Press and DigitKey: the rod pressed or set
    Row row = Row::img5; // Press: the bead pressed
    // Bit r set when rod r was set: the rods that moved, and those a Preset
    // or a digit key set to the digit they showed already.
    std::uint16_t set = 0;

    bool sets(int r) const { return (set >> r & 1u) != 0; }
    bool moved(int r) const {
        return before[static_cast<std::size_t>(r)] != after[static_cast<std::size_t>(r)];
    }
};

} // namespace tovrin::frame
