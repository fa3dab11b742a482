#include "entry/presetrules.h"

#include "frame/rodrules.h"

#include <string>

namespace tovrin::entry {

namespace {
constexpr int kPlus = 43;
constexpr int kEnter = 13;
constexpr int kPoint = 46;
constexpr int kBackspace = 8;
constexpr int kRods = frame::kRodCount;
} // namespace

KeyDecision filterKey(int code, bool textHasPoint) {
    KeyDecision d;
    d.code = code;
    if (d.code == kPlus)
        d.moveOn = true;
    if (d.code == kEnter)
        d.runPreset = true;
    if (d.code == kPoint && textHasPoint)
        d.code = 0;
    const bool digit = d.code >= '0' && d.code <= '9';
    if (d.code != kPoint && d.code != kBackspace && !digit)
        d.code = 0;
    return d;
}

int typedCode(int code, bool keypadDecimalKey, char16_t localePoint) {
    if (keypadDecimalKey || (code == localePoint && code >= 0x20))
        return kPoint;
    return code;
}

PresetPlan planPreset(std::u16string_view text) {
    PresetPlan plan;
    const std::size_t point = text.find(u'.');
    std::u16string digits;
    if (point == std::u16string_view::npos) {
        if (text.size() >= static_cast<std::size_t>(kFieldMaxLength)) {
            plan.outcome = PresetPlan::Outcome::TooLarge;
            return plan;
        }
        digits = text;
        plan.decimals = 0;
    } else {
        digits = std::u16string(text.substr(0, point)) + std::u16string(text.substr(point + 1));
        plan.decimals = static_cast<std::int16_t>(text.size() - point - 1);
    }
    // Only the ASCII digits convert; a second point or anything else fails.
    if (digits.size() > static_cast<std::size_t>(kRods)) {
        plan.outcome = PresetPlan::Outcome::BadInput;
        return plan;
    }
    for (char16_t c : digits) {
        if (c < u'0' || c > u'9') {
            plan.outcome = PresetPlan::Outcome::BadInput;
            return plan;
        }
    }
    const int length = static_cast<int>(digits.size());
    for (int i = 0; i < length; ++i)
        plan.digits.push_back(
            {static_cast<std::int16_t>(kRods - length + i),
             static_cast<std::int16_t>(digits[static_cast<std::size_t>(i)] - u'0')});
    plan.outcome = PresetPlan::Outcome::Load;
    return plan;
}

} // namespace tovrin::entry
