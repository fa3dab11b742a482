#pragma once
// Where the decimal point and the four separators go for a number of
// decimal places, in twips.

#include <array>
#include <cstdint>
#include <string>

namespace tovrin::markers {

inline constexpr int kMaxDecimalPlaces = 15;
inline constexpr std::int16_t kPitch = 690;
// Neighbouring markers stand three rods apart.
inline constexpr float kMarkerGap = 2070.0f;
// The decimal point's left position before k pitches are taken off.
inline constexpr std::int16_t kPointBase = 11108;
// The separators (thousand, million, billion, trillion) with no decimals.
inline constexpr std::array<std::int16_t, 4> kSeparatorsWhole = {9038, 6968, 4898, 2828};

// Left of the decimal point for k = 1..15 decimal places, in 16-bit arithmetic.
std::int16_t decimalPointLeft(std::int16_t k);

// The list's text for item i: one space and the number, " 0" to " 15".
std::string decimalPlacesItem(int i);

} // namespace tovrin::markers
