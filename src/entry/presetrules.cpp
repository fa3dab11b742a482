#include "entry/presetrules.h"

#include "frame/rodrules.h"

#include <algorithm>
#include <array>

namespace tovrin::entry {

namespace {
constexpr int kPlus = 43;
constexpr int kEnter = 13;
constexpr int kBackspace = 8;
constexpr int kRods = frame::kRodCount;

// The zero of every run of ten decimal digits in Unicode 14, in order;
// each run holds the digits 0 to 9 one after the other.
constexpr std::array<char32_t, 66> kDigitZeros = {
    0x0030,  0x0660,  0x06F0,  0x07C0,  0x0966,  0x09E6,  0x0A66,  0x0AE6,  0x0B66,  0x0BE6,
    0x0C66,  0x0CE6,  0x0D66,  0x0DE6,  0x0E50,  0x0ED0,  0x0F20,  0x1040,  0x1090,  0x17E0,
    0x1810,  0x1946,  0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,
    0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066,
    0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0,
    0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2,
    0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E950, 0x1FBF0,
};

// Line ends and the other invisible characters that copying a number from
// a spreadsheet cell, a terminal or a web page brings along with it.
bool isAround(char32_t c) {
    return isBlank(c) || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029 ||
           c == 0xFEFF;
}

// Whether "." is free to stand for the decimal sign: the locale writes it
// with another character and does not group with it.
bool dotIsFree(NumberSigns signs) {
    return signs.point != u'.' && signs.group != u'.';
}

bool isPoint(char32_t c, NumberSigns signs) {
    return c == signs.point || (c == u'.' && dotIsFree(signs));
}

bool isGroup(char32_t c, NumberSigns signs) {
    return (signs.group != 0 && c == signs.group) || isBlank(c);
}

// The text's characters, with pairs of surrogates read as one.
std::vector<char32_t> codePoints(std::u16string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            out.push_back(0x10000 + ((char32_t(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

struct Token {
    enum Kind : std::uint8_t { Digit, Point, Group } kind;
    std::int16_t digit;
    char32_t c;
};

} // namespace

int decimalDigitValue(char32_t c) {
    const auto run = std::upper_bound(kDigitZeros.begin(), kDigitZeros.end(), c);
    if (run == kDigitZeros.begin())
        return -1;
    const char32_t zero = *(run - 1);
    return c - zero < 10 ? static_cast<int>(c - zero) : -1;
}

bool isBlank(char32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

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
    if (!point && !group && d.code != kBackspace && !digit)
        d.code = 0;
    return d;
}

char32_t typedChar(char32_t c, bool keypadDecimalKey, NumberSigns signs) {
    if (keypadDecimalKey || isPoint(c, signs))
        return signs.point;
    if (const int digit = decimalDigitValue(c); digit >= 0)
        return U'0' + static_cast<char32_t>(digit);
    if (isBlank(c) && isBlank(signs.group))
        return signs.group;
    return c;
}

PresetPlan planPreset(std::u16string_view text, NumberSigns signs) {
    PresetPlan plan;
    const std::vector<char32_t> all = codePoints(text);
    auto first = all.begin(), last = all.end();
    while (first != last && isAround(*first))
        ++first;
    while (last != first && isAround(*(last - 1)))
        --last;

    std::vector<Token> tokens;
    int points = 0, digitCount = 0;
    for (auto it = first; it != last; ++it) {
        const char32_t c = *it;
        if (const int digit = decimalDigitValue(c); digit >= 0) {
            tokens.push_back({Token::Digit, static_cast<std::int16_t>(digit), c});
            ++digitCount;
        } else if (isPoint(c, signs)) {
            tokens.push_back({Token::Point, 0, c});
            ++points;
        } else if (isGroup(c, signs)) {
            tokens.push_back({Token::Group, 0, c});
        } else {
            plan.fault = PresetPlan::Fault::NotADigit;
            plan.culprit = c;
            return plan;
        }
    }
    plan.hasPoint = points > 0;
    if (points > 1) {
        plan.fault = PresetPlan::Fault::TwoPoints;
        return plan;
    }
    if (digitCount > kRods) {
        plan.outcome = PresetPlan::Outcome::TooLarge;
        return plan;
    }

    // Group separators stand only within the whole part, each followed by
    // three digits, with one to three digits before the first.
    int run = 0;          // digits since the last separator
    bool grouped = false; // a separator has been seen
    bool afterPoint = false;
    const auto misplaced = [&plan](char32_t c) {
        plan.fault = PresetPlan::Fault::Grouping;
        plan.culprit = c;
        return plan;
    };
    char32_t lastGroup = 0;
    for (const Token& t : tokens) {
        switch (t.kind) {
        case Token::Digit:
            ++run;
            if (afterPoint)
                ++plan.decimals;
            break;
        case Token::Group:
            if (afterPoint || run == 0 || run > 3 || (grouped && run != 3))
                return misplaced(t.c);
            grouped = true;
            lastGroup = t.c;
            run = 0;
            break;
        case Token::Point:
            if (grouped && run != 3)
                return misplaced(lastGroup);
            afterPoint = true;
            run = 0;
            break;
        }
    }
    if (grouped && !afterPoint && run != 3)
        return misplaced(lastGroup);

    int i = 0;
    for (const Token& t : tokens)
        if (t.kind == Token::Digit)
            plan.digits.push_back({static_cast<std::int16_t>(kRods - digitCount + i++), t.digit});
    plan.outcome = PresetPlan::Outcome::Load;
    return plan;
}

} // namespace tovrin::entry
