#include "markers/placement.h"

namespace tovrin::markers {

std::int16_t decimalPointLeft(std::int16_t k) {
    const auto offset = static_cast<std::int16_t>(k * kRodPitch);
    return static_cast<std::int16_t>(kPointBase - offset);
}

std::string decimalPlacesItem(int i) {
    std::string item(1, ' ');
    item += std::to_string(i);
    return item;
}

std::string placeName(int rod, int places) {
    static const char* const whole[] = {"ones",      "tens",          "hundreds",
                                        "thousands", "ten thousands", "hundred thousands",
                                        "millions",  "ten millions",  "hundred millions",
                                        "billions",  "ten billions",  "hundred billions",
                                        "trillions", "ten trillions", "hundred trillions"};
    // Written without hyphens, which a screen reader would read out.
    static const char* const parts[] = {"tenths",          "hundredths",          "thousandths",
                                        "ten thousandths", "hundred thousandths", "millionths",
                                        "ten millionths",  "hundred millionths",  "billionths",
                                        "ten billionths",  "hundred billionths",  "trillionths",
                                        "ten trillionths", "hundred trillionths", "quadrillionths"};
    const int k = places < 0 ? 0 : places;
    const int power = 14 - rod - k; // of ten, at this rod
    if (power >= 0)
        return whole[power];
    return parts[-power - 1];
}

std::string shownNumber(const std::string& digits, int places) {
    const int k = places < 0 ? 0 : places;
    const auto split = digits.size() - static_cast<std::size_t>(k);
    std::string wholePart = digits.substr(0, split);
    const auto first = wholePart.find_first_not_of('0');
    wholePart = first == std::string::npos ? "0" : wholePart.substr(first);
    std::string out;
    for (std::size_t i = 0; i < wholePart.size(); ++i) {
        if (i > 0 && (wholePart.size() - i) % 3 == 0)
            out += ',';
        out += wholePart[i];
    }
    if (k > 0)
        out += '.' + digits.substr(split);
    return out;
}

} // namespace tovrin::markers
