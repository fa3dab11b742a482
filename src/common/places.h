#pragma once
// The decimal places and what they make of the rods' digits: each rod's
// place and the number the frame shows, as a screen reader says them. Pure
// but for the translation of the places' names.

#include "common/decimalplaces.h"

#include <QCoreApplication>
#include <cstdint>
#include <string>

namespace tovrin {

// The places' names under one translation context.
class Places {
    Q_DECLARE_TR_FUNCTIONS(Places)
public:
    // The name of the place of a rod (0..14, 0 the leftmost) with `places`
    // decimal places (-1 and 0: none), in English: "ones", "tens", ...,
    // "tenths", "hundredths", ...
    static const char* placeName(int rod, int places);
};

// The same, translated.
inline QString placeName(int rod, int places) {
    return Places::tr(Places::placeName(rod, places));
}

// The number that the digit boxes and the markers show together, as a
// screen reader reads it: `digits` holds the 15 boxes' digits, rod 0 first.
// Leading zeros of the whole part are left out (one stays before the
// point), the group separator stands where the separators do and every
// decimal place is read: "1,234.5", "0.00", "12,000" with "," and ".".
// The texts are UTF-8.
std::string shownNumber(const std::string& digits, int places, const std::string& group,
                        const std::string& point);

} // namespace tovrin
