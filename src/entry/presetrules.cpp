/*
 * Turns typed characters and whole field texts into decisions without touching a widget or a rod.
 * typedChar() maps a character to the one the field writes, filterKey() rules on a single code,
 * and planPreset() checks a finished text and assigns its digits to rods. No state is kept between
 * calls, so the caller says whether a decimal sign is already there.
 */
#include "entry/presetrules.h"

#include "frame/rodrules.h"

namespace tovrin::entry {

namespace {
constexpr int kPlus = 43;
constexpr int kEnter = 13;
constexpr int kBackspace = 8;
constexpr int kRods = frame::kRodCount;
} // namespace

KeyDecision filterKey(int code, bool textHasPoint, NumberSigns signs) {
    KeyDecision d;
    d.code = code;
    if (d.code == kPlus)
        d.moveOn = true;
    if (d.code == kEnter)
        d.runPreset = true;
    const bool point = d.code == signs.point;
    if (point && textHasPoint) {
        d.code = 0;
        d.pointRefused = true;
    }
    const bool digit = d.code >= '0' && d.code <= '9';
    const bool group = signs.group != 0 && d.code == signs.group;
    // "+" and Enter end up here too: their code becomes 0, so they act through their flags and
    // insert nothing.
    if (!point && !group && d.code != kBackspace && !digit)
        d.code = 0;
    return d;
}

char32_t typedChar(char32_t c, bool keypadDecimalKey, NumberSigns signs) {
    if (keypadDecimalKey || isDecimalSign(c, signs))
        return signs.point;
    if (const int digit = decimalDigitValue(c); digit >= 0)
        return U'0' + static_cast<char32_t>(digit);
    // Both must be blanks, so a typed space turns into the locale's own blank separator.
    if (isBlank(c) && isBlank(signs.group))
        return signs.group;
    return c;
}

PresetPlan planPreset(std::u16string_view text, NumberSigns signs) {
    PresetPlan plan;
    const NumberText number = readNumber(codePoints(text), signs);
    plan.fault = number.fault;
    plan.culprit = number.culprit;
    if (number.fault == NumberFault::NotADigit)
        return plan;
    plan.hasPoint = number.hasPoint;
    if (number.fault == NumberFault::TwoPoints)
        return plan;
    const int digitCount = static_cast<int>(number.digits.size());
    // Tested before the remaining faults, so a text with too many digits is TooLarge even if its
    // grouping is wrong.
    if (digitCount > kRods) {
        plan.fault = NumberFault::None;
        plan.culprit = 0;
        plan.outcome = PresetPlan::Outcome::TooLarge;
        return plan;
    }
    if (number.fault != NumberFault::None)
        return plan;

    // Right-aligned: "12.5" with point "." has three digits, which go to rods 12, 13 and 14, with
    // decimals 1.
    for (int i = 0; i < digitCount; ++i)
        plan.digits.push_back({static_cast<std::int16_t>(kRods - digitCount + i),
                               static_cast<std::int16_t>(number.digits[std::size_t(i)])});
    plan.decimals = static_cast<std::int16_t>(number.decimals);
    plan.outcome = PresetPlan::Outcome::Load;
    return plan;
}

} // namespace tovrin::entry
