/*
 * Turns rod positions and digits into words and numerals by counting places from the right-hand
 * end. Both functions treat a negative count of decimal places as zero and keep no state; the
 * names come back in English, and the separators are whatever the caller passes.
 */
#include "common/places.h"

namespace tovrin {

const char* Places::placeName(int rod, int places) {
    // Indexed by power of ten. QT_TR_NOOP only marks the names for extraction; the translation is
    // looked up later.
    static const char* const whole[] = {
        QT_TR_NOOP("ones"),      QT_TR_NOOP("tens"),          QT_TR_NOOP("hundreds"),
        QT_TR_NOOP("thousands"), QT_TR_NOOP("ten thousands"), QT_TR_NOOP("hundred thousands"),
        QT_TR_NOOP("millions"),  QT_TR_NOOP("ten millions"),  QT_TR_NOOP("hundred millions"),
        QT_TR_NOOP("billions"),  QT_TR_NOOP("ten billions"),  QT_TR_NOOP("hundred billions"),
        QT_TR_NOOP("trillions"), QT_TR_NOOP("ten trillions"), QT_TR_NOOP("hundred trillions")};
    // Written without hyphens, which a screen reader would read out.
    static const char* const parts[] = {QT_TR_NOOP("tenths"),
                                        QT_TR_NOOP("hundredths"),
                                        QT_TR_NOOP("thousandths"),
                                        QT_TR_NOOP("ten thousandths"),
                                        QT_TR_NOOP("hundred thousandths"),
                                        QT_TR_NOOP("millionths"),
                                        QT_TR_NOOP("ten millionths"),
                                        QT_TR_NOOP("hundred millionths"),
                                        QT_TR_NOOP("billionths"),
                                        QT_TR_NOOP("ten billionths"),
                                        QT_TR_NOOP("hundred billionths"),
                                        QT_TR_NOOP("trillionths"),
                                        QT_TR_NOOP("ten trillionths"),
                                        QT_TR_NOOP("hundred trillionths"),
                                        QT_TR_NOOP("quadrillionths")};
    const int k = places < 0 ? 0 : places;
    // With 2 places, rod 12 gives 0, "ones", and rod 14 gives -2, "hundredths".
    const int power = 14 - rod - k; // of ten, at this rod
    if (power >= 0)
        return whole[power];
    // Power -1 is entry 0; 15 places at rod 14 reach the last entry, 14.
    return parts[-power - 1];
}

std::string shownNumber(const std::string& digits, int places, const std::string& group,
                        const std::string& point) {
    const int k = places < 0 ? 0 : places;
    // Unsigned, so `k` must not exceed the number of digits.
    const auto split = digits.size() - static_cast<std::size_t>(k);
    std::string wholePart = digits.substr(0, split);
    const auto first = wholePart.find_first_not_of('0');
    // An empty or all-zero whole part becomes a single "0".
    wholePart = first == std::string::npos ? "0" : wholePart.substr(first);
    std::string out;
    for (std::size_t i = 0; i < wholePart.size(); ++i) {
        // Counted from the right: "12345" gets its separator before the 3, with three digits left.
        if (i > 0 && (wholePart.size() - i) % 3 == 0)
            out += group;
        out += wholePart[i];
    }
    if (k > 0)
        out += point + digits.substr(split);
    return out;
}

} // namespace tovrin
