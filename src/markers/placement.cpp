#include "markers/placement.h"

namespace tovrin::markers {

std::int16_t decimalPointLeft(std::int16_t k) {
    const auto offset = static_cast<std::int16_t>(k * kPitch);
    return static_cast<std::int16_t>(kPointBase - offset);
}

std::string decimalPlacesItem(int i) {
    std::string item(1, ' ');
    item += std::to_string(i);
    return item;
}

} // namespace tovrin::markers
