// The Preset plan of any field text: rods 0..14, digits 0..9, decimals
// 0..15, and the plain reading of plain digit strings.

#include "entry/presetrules.h"
#include "frame/rodrules.h"
#include "input.h"
#include "markers/placement.h"

#include <cstdlib>

using tovrin::entry::PresetPlan;
using tovrin::frame::kRodCount;
constexpr std::size_t kRods = kRodCount;
using tovrin::markers::kMaxDecimalPlaces;

static void check(bool ok) {
    if (!ok)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = fuzzText(data, size);
    const PresetPlan plan = tovrin::entry::planPreset(text);

    const std::size_t point = text.find(u'.');
    bool onlyDigitsAndOnePoint = true;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] >= u'0' && text[i] <= u'9') && i != point)
            onlyDigitsAndOnePoint = false;
    const std::size_t digits = point == std::u16string::npos ? text.size() : text.size() - 1;

    switch (plan.outcome) {
    case PresetPlan::Outcome::TooLarge:
        check(point == std::u16string::npos && text.size() > kRods);
        break;
    case PresetPlan::Outcome::BadInput:
        check(!onlyDigitsAndOnePoint || digits > kRods);
        check(!(point == std::u16string::npos && text.size() > kRods));
        break;
    case PresetPlan::Outcome::Load: {
        check(onlyDigitsAndOnePoint && digits <= kRods);
        check(plan.digits.size() == digits);
        check(plan.decimals >= 0 && plan.decimals <= kMaxDecimalPlaces);
        check(plan.decimals ==
              (point == std::u16string::npos ? 0 : std::int16_t(text.size() - point - 1)));
        // The number ends on rod 14, one digit a rod, left to right.
        std::size_t k = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i == point)
                continue;
            const auto& rd = plan.digits[k];
            check(rd.rod >= 0 && rd.rod < kRodCount && rd.digit >= 0 && rd.digit <= 9);
            check(rd.rod == std::int16_t(kRods - digits + k));
            check(rd.digit == std::int16_t(text[i] - u'0'));
            ++k;
        }
        break;
    }
    }
    return 0;
}
