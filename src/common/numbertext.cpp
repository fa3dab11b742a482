#include "common/numbertext.h"

#include <algorithm>
#include <array>

namespace tovrin {

namespace {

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

// The full-width form of a printable ASCII character; any other character
// has none and stands for itself.
char32_t fullWidth(char32_t c) {
    return c >= 0x21 && c <= 0x7E ? c + 0xFEE0 : c;
}

// Whether `c` is `sign`, or its full-width form where those are taken.
bool isSign(char32_t c, char16_t sign, SignWidths widths) {
    return c == sign || (widths == SignWidths::AlsoFullWidth && c == fullWidth(sign));
}

// Whether "." is free to stand for the decimal sign: the locale writes it
// with another character and does not group with it.
bool dotIsFree(NumberSigns signs) {
    return signs.point != u'.' && signs.group != u'.';
}

struct Token {
    enum Kind : std::uint8_t { Digit, Point, Group } kind;
    std::uint8_t digit;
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

bool isAroundNumber(char32_t c) {
    return isBlank(c) || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029 ||
           c == 0xFEFF;
}

std::u32string codePoints(std::u16string_view text) {
    std::u32string out;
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

bool isDecimalSign(char32_t c, NumberSigns signs, SignWidths widths) {
    return isSign(c, signs.point, widths) || (dotIsFree(signs) && isSign(c, u'.', widths));
}

bool isGroupSign(char32_t c, NumberSigns signs, SignWidths widths) {
    return (signs.group != 0 && isSign(c, signs.group, widths)) || isBlank(c);
}

NumberText readNumber(std::u32string_view text, NumberSigns signs, SignWidths widths) {
    NumberText number;
    while (!text.empty() && isAroundNumber(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isAroundNumber(text.back()))
        text.remove_suffix(1);

    std::vector<Token> tokens;
    tokens.reserve(text.size());
    int points = 0;
    for (const char32_t c : text) {
        if (const int digit = decimalDigitValue(c); digit >= 0) {
            tokens.push_back({Token::Digit, static_cast<std::uint8_t>(digit), c});
        } else if (isDecimalSign(c, signs, widths)) {
            tokens.push_back({Token::Point, 0, c});
            ++points;
        } else if (isGroupSign(c, signs, widths)) {
            tokens.push_back({Token::Group, 0, c});
        } else {
            number.fault = NumberFault::NotADigit;
            number.culprit = c;
            return number;
        }
    }
    number.hasPoint = points > 0;
    bool afterPoint = false;
    for (const Token& t : tokens) {
        if (t.kind == Token::Point)
            afterPoint = true;
        if (t.kind != Token::Digit)
            continue;
        number.digits.push_back(t.digit);
        number.decimals += afterPoint ? 1 : 0;
    }
    if (points > 1) {
        number.fault = NumberFault::TwoPoints;
        return number;
    }

    // Group separators stand only within the whole part, each followed by
    // three digits, with one to three digits before the first.
    const auto misplaced = [&number](char32_t c) {
        number.fault = NumberFault::Grouping;
        number.culprit = c;
        return number;
    };
    int run = 0;          // digits since the last separator
    bool grouped = false; // a separator has been seen
    char32_t lastGroup = 0;
    afterPoint = false;
    for (const Token& t : tokens) {
        switch (t.kind) {
        case Token::Digit:
            ++run;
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
    return number;
}

} // namespace tovrin
