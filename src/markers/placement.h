#pragma once
// Where the decimal point and the four separators go for a number of
// decimal places, in twips.

#include "common/rodpitch.h"

#include <array>
#include <cstdint>
#include <string>

namespace tovrin::markers {

inline constexpr int kMaxDecimalPlaces = 15;
// What the list selects when nothing else is asked for.
inline constexpr std::int16_t kDefaultDecimalPlaces = 2;
// Neighbouring markers stand three rods apart.
inline constexpr float kMarkerGap = 3.0f * kRodPitch;
// The decimal point's left position before k pitches are taken off.
inline constexpr std::int16_t kPointBase = 11108;
// The separators (thousand, million, billion, trillion) with no decimals.
inline constexpr std::array<std::int16_t, 4> kSeparatorsWhole = {9038, 6968, 4898, 2828};

// Left of the decimal point for k = 1..15 decimal places, in 16-bit arithmetic.
std::int16_t decimalPointLeft(std::int16_t k);

// Label2 covers the strip left of rod 0 up to here: a marker placed left of
// it is not seen.
inline constexpr int kCoveredUpTo = 960;
inline bool markerSeen(float left) {
    return left >= static_cast<float>(kCoveredUpTo);
}

// The name of the place of a rod (0..14, 0 the leftmost) with `places`
// decimal places (-1 and 0: none), in English, to be translated in the
// context "Places": "ones", "tens", ..., "tenths", "hundredths", ...
const char* placeName(int rod, int places);

// The number that the digit boxes and the markers show together, as a
// screen reader reads it: `digits` holds the 15 boxes' digits, rod 0 first.
// Leading zeros of the whole part are left out (one stays before the
// point), the group separator stands where the separators do and every
// decimal place is read: "1,234.5", "0.00", "12,000" with "," and ".".
// The texts are UTF-8.
std::string shownNumber(const std::string& digits, int places, const std::string& group,
                        const std::string& point);

} // namespace tovrin::markers
