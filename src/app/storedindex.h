#pragma once
// Reading the stored number of decimal places and the last lesson chosen.

#include <cstdint>
#include <string_view>

namespace tovrin::app {

// The number of decimal places a stored "Index" text asks for: the number
// read from the start of the text, rounded halves to even; -1 to 15 are
// taken as they are, anything else gives the default 2.
std::int16_t storedDecimalPlaces(std::u16string_view text);

// The lesson a stored "Level" text names: a level 1 to 6 followed by "+"
// (adding) or "-" (taking away), "3-". Anything else names none (level 0).
struct StoredLesson {
    std::uint8_t level = 0;
    bool subtracts = false;
};
StoredLesson storedLesson(std::u16string_view text);

} // namespace tovrin::app
