#pragma once
// Where the decimal point and the four separators go for a number of
// decimal places, in twips.

#include "common/places.h"
#include "common/rodpitch.h"

#include <array>
#include <cstdint>

namespace tovrin::markers {

// The range of decimal places, which the frame's model holds.
using tovrin::kDefaultDecimalPlaces;
using tovrin::kMaxDecimalPlaces;

// Neighbouring markers stand three rods apart.
inline constexpr float kMarkerGap = 3.0f * kRodPitch;
// The decimal point's left position before k pitches are taken off.
inline constexpr std::int16_t kPointBase = 11108;
// The separators (thousand, million, billion, trillion) with no decimals.
inline constexpr std::array<std::int16_t, 4> kSeparatorsWhole = {9038, 6968, 4898, 2828};

// Left of the decimal point for k = 1..15 decimal places, in 16-bit arithmetic.
std::int16_t decimalPointLeft(std::int16_t k);

// The strip left of rod 0 shows no marker: one placed left of here (over
// the strip, or beyond the window's left edge) is hidden.
inline constexpr int kDrawnFrom = 960;
inline bool markerSeen(float left) {
    return left >= static_cast<float>(kDrawnFrom);
}

} // namespace tovrin::markers
