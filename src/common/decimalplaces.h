#pragma once
// How many decimal places the frame can show, and how many it shows when
// nothing else is asked for. Plain C++: the parsers that take outside input
// use these and are built without Qt.

#include <cstdint>

namespace tovrin {

inline constexpr int kMaxDecimalPlaces = 15;
// What the list selects when nothing else is asked for.
inline constexpr std::int16_t kDefaultDecimalPlaces = 2;

} // namespace tovrin
