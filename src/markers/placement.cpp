#include "markers/placement.h"

#include <QtGlobal>

namespace tovrin::markers {

std::int16_t decimalPointLeft(std::int16_t k) {
    const auto offset = static_cast<std::int16_t>(k * kRodPitch);
    return static_cast<std::int16_t>(kPointBase - offset);
}

const char* placeName(int rod, int places) {
    static const char* const whole[] = {QT_TRANSLATE_NOOP("Places", "ones"),
                                        QT_TRANSLATE_NOOP("Places", "tens"),
                                        QT_TRANSLATE_NOOP("Places", "hundreds"),
                                        QT_TRANSLATE_NOOP("Places", "thousands"),
                                        QT_TRANSLATE_NOOP("Places", "ten thousands"),
                                        QT_TRANSLATE_NOOP("Places", "hundred thousands"),
                                        QT_TRANSLATE_NOOP("Places", "millions"),
                                        QT_TRANSLATE_NOOP("Places", "ten millions"),
                                        QT_TRANSLATE_NOOP("Places", "hundred millions"),
                                        QT_TRANSLATE_NOOP("Places", "billions"),
                                        QT_TRANSLATE_NOOP("Places", "ten billions"),
                                        QT_TRANSLATE_NOOP("Places", "hundred billions"),
                                        QT_TRANSLATE_NOOP("Places", "trillions"),
                                        QT_TRANSLATE_NOOP("Places", "ten trillions"),
                                        QT_TRANSLATE_NOOP("Places", "hundred trillions")};
    // Written without hyphens, which a screen reader would read out.
    static const char* const parts[] = {QT_TRANSLATE_NOOP("Places", "tenths"),
                                        QT_TRANSLATE_NOOP("Places", "hundredths"),
                                        QT_TRANSLATE_NOOP("Places", "thousandths"),
                                        QT_TRANSLATE_NOOP("Places", "ten thousandths"),
                                        QT_TRANSLATE_NOOP("Places", "hundred thousandths"),
                                        QT_TRANSLATE_NOOP("Places", "millionths"),
                                        QT_TRANSLATE_NOOP("Places", "ten millionths"),
                                        QT_TRANSLATE_NOOP("Places", "hundred millionths"),
                                        QT_TRANSLATE_NOOP("Places", "billionths"),
                                        QT_TRANSLATE_NOOP("Places", "ten billionths"),
                                        QT_TRANSLATE_NOOP("Places", "hundred billionths"),
                                        QT_TRANSLATE_NOOP("Places", "trillionths"),
                                        QT_TRANSLATE_NOOP("Places", "ten trillionths"),
                                        QT_TRANSLATE_NOOP("Places", "hundred trillionths"),
                                        QT_TRANSLATE_NOOP("Places", "quadrillionths")};
    const int k = places < 0 ? 0 : places;
    const int power = 14 - rod - k; // of ten, at this rod
    if (power >= 0)
        return whole[power];
    return parts[-power - 1];
}

std::string shownNumber(const std::string& digits, int places, const std::string& group,
                        const std::string& point) {
    const int k = places < 0 ? 0 : places;
    const auto split = digits.size() - static_cast<std::size_t>(k);
    std::string wholePart = digits.substr(0, split);
    const auto first = wholePart.find_first_not_of('0');
    wholePart = first == std::string::npos ? "0" : wholePart.substr(first);
    std::string out;
    for (std::size_t i = 0; i < wholePart.size(); ++i) {
        if (i > 0 && (wholePart.size() - i) % 3 == 0)
            out += group;
        out += wholePart[i];
    }
    if (k > 0)
        out += point + digits.substr(split);
    return out;
}

} // namespace tovrin::markers
