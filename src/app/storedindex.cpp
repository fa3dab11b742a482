#include "app/storedindex.h"

#include "common/decimalplaces.h"
#include "lesson/lessonname.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace tovrin::app {

std::int16_t storedDecimalPlaces(std::u16string_view text) {
    // Leading blanks, an optional sign, digits and an optional fraction;
    // reading stops at the first character that does not fit. No number
    // at the start reads as 0.
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto at = [&](std::size_t k) { return k < n ? text[k] : char16_t(0); };
    auto isDigit = [&](std::size_t k) { return at(k) >= u'0' && at(k) <= u'9'; };
    while (at(i) == u' ' || at(i) == u'\t')
        ++i;
    const bool negative = at(i) == u'-';
    if (at(i) == u'+' || at(i) == u'-')
        ++i;
    // The number as plain ASCII "<digits>.<digits>" for the conversion.
    std::vector<char> number;
    number.reserve(n + 3);
    for (; isDigit(i); ++i)
        number.push_back(static_cast<char>(at(i)));
    if (number.empty())
        number.push_back('0');
    number.push_back('.');
    if (at(i) == u'.')
        for (++i; isDigit(i); ++i)
            number.push_back(static_cast<char>(at(i)));
    number.push_back('0');

    constexpr std::int16_t kDefault = kDefaultDecimalPlaces;
    // Converted exactly rounded, whatever the user's locale.
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::fixed);
    if (error != std::errc() || end != number.data() + number.size())
        return kDefault; // beyond what a double holds
    if (negative)
        value = -value;
    // Outside what the list can select: the default.
    if (!(value > -2.0 && value < kMaxDecimalPlaces + 1.0))
        return kDefault;
    // Halves to even, as the default rounding mode rounds.
    const auto index = static_cast<std::int16_t>(std::nearbyint(value));
    return (index >= -1 && index <= kMaxDecimalPlaces) ? index : kDefault;
}

std::string storedLesson(std::u16string_view text) {
    const std::optional<lesson::LessonKind> kind = lesson::lessonNamed(text);
    return kind ? std::string(lesson::lessonName(*kind)) : std::string();
}

} // namespace tovrin::app
