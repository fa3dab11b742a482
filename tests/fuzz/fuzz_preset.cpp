// The Preset plan of any field text, typed or pasted, in three ways of
// writing numbers: a number loads only as the text writes it (its digits in
// order, as many decimals as digits after its one decimal sign, 15 digits at
// most, ending on rod 14), and a refusal names a character of the text.

#include "common/decimalplaces.h"
#include "entry/presetrules.h"
#include "frame/rodrules.h"
#include "input.h"

#include <cstdlib>
#include <vector>

using tovrin::kMaxDecimalPlaces;
using tovrin::entry::NumberSigns;
using tovrin::entry::PresetPlan;
using tovrin::frame::kRodCount;

static void check(bool ok) {
    if (!ok)
        std::abort();
}

// English, German and French ways of writing a number.
static constexpr NumberSigns kSigns[] = {{u'.', u','}, {u',', u'.'}, {u',', u'\u202f'}};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = fuzzText(data, size);
    const NumberSigns signs = kSigns[size % 3];
    const PresetPlan plan = tovrin::entry::planPreset(text, signs);

    // The text's digits in order, and how many follow a decimal sign.
    std::vector<int> digits;
    int afterPoint = 0, points = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        const int d = tovrin::entry::decimalDigitValue(c);
        if (d >= 0) {
            digits.push_back(d);
            afterPoint += points > 0;
        } else if (c == signs.point || (c == u'.' && signs.group != u'.')) {
            ++points;
        }
    }

    switch (plan.outcome) {
    case PresetPlan::Outcome::TooLarge:
        check(digits.size() > std::size_t(kRodCount));
        break;
    case PresetPlan::Outcome::BadInput:
        check(plan.fault != PresetPlan::Fault::None);
        if (plan.fault == PresetPlan::Fault::TwoPoints)
            check(points > 1);
        if (plan.fault == PresetPlan::Fault::NotADigit)
            check(plan.culprit > 0xFFFF || text.find(char16_t(plan.culprit)) != text.npos);
        break;
    case PresetPlan::Outcome::Load: {
        check(points <= 1 && digits.size() <= std::size_t(kRodCount));
        check(plan.digits.size() == digits.size());
        check(plan.decimals == afterPoint && plan.decimals <= kMaxDecimalPlaces);
        for (std::size_t k = 0; k < digits.size(); ++k) {
            const auto& rd = plan.digits[k];
            check(rd.rod == std::int16_t(kRodCount - digits.size() + k));
            check(rd.digit == digits[k]);
        }
        break;
    }
    }
    return 0;
}
