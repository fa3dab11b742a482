/*
 * Moves the decimal point left from kPointBase by one rod pitch per place.
 */
#include "markers/placement.h"

namespace tovrin::markers {

std::int16_t decimalPointLeft(std::int16_t k) {
    const auto offset = static_cast<std::int16_t>(k * kRodPitch);
    return static_cast<std::int16_t>(kPointBase - offset);
}

} // namespace tovrin::markers
