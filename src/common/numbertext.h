#pragma once
// A number as a user types or pastes it: digits of any script, the
// locale's decimal sign, and its group separator or a blank between groups
// of three digits of the whole part, with blanks and line ends around it.
// The preset field and the lessons' own exercises read their numbers here,
// so that both take the same numbers and name the same fault in the ones
// they refuse. Plain C++: the parsers that take outside input are built
// without Qt.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

// How the user's locale writes a number: "." and "," in English, "," and
// "." in German and Brazilian Portuguese, "," and a narrow no-break space
// in French. A group separator of 0 stands for none of its own.
struct NumberSigns {
    char16_t point = u'.';
    char16_t group = u',';
};

// The value of a decimal digit of any script (ASCII, full-width, Arabic-
// Indic, Devanagari, ...), or -1 for any other character.
int decimalDigitValue(char32_t c);
// Whether `c` is a space of a line (not a line end): an ordinary, no-break,
// narrow, thin, figure or ideographic space.
bool isBlank(char32_t c);
// Whether `c` may stand around a number and is passed over there: a blank,
// a line end, or another invisible character that copying a number from a
// spreadsheet cell, a terminal or a web page brings along with it.
bool isAroundNumber(char32_t c);

// The text's characters, with pairs of surrogates read as one; a surrogate
// without its pair stays as it is.
std::u32string codePoints(std::u16string_view text);

// Which forms of the decimal sign and the group separator a reader takes:
// those the locale writes, or also their full-width forms, as an input
// method for Chinese or Japanese types them.
enum class SignWidths : std::uint8_t { Locale, AlsoFullWidth };

// Whether `c` stands for the decimal sign. "." does wherever the locale
// writes the decimal sign with another character and does not group with
// it (French).
bool isDecimalSign(char32_t c, NumberSigns signs, SignWidths widths = SignWidths::Locale);
// Whether `c` may separate groups of three digits: the locale's group
// separator or a blank.
bool isGroupSign(char32_t c, NumberSigns signs, SignWidths widths = SignWidths::Locale);

// What is wrong with a number text.
enum class NumberFault : std::uint8_t {
    None,
    NotADigit, // `culprit` is neither a digit nor a sign of a number
    TwoPoints, // more than one decimal sign
    Grouping,  // `culprit` stands where it cannot separate groups of three
};

struct NumberText {
    NumberFault fault = NumberFault::None;
    char32_t culprit = 0; // for NotADigit and Grouping
    // Unless the fault is NotADigit, where the reading stops at the culprit:
    bool hasPoint = false;            // the text has a decimal sign
    std::vector<std::uint8_t> digits; // all of them in order, leading zeros too
    int decimals = 0;                 // how many of `digits` follow the decimal sign

    // Nothing but what may stand around a number.
    bool blank() const { return fault == NumberFault::None && digits.empty() && !hasPoint; }
};

// Reads one number. Blanks and line ends around it are passed over; digits
// of any script count as their digits; the group separator, or a blank, is
// taken as grouping where it stands between groups of three digits of the
// whole part. The first character that is not a sign of a number is named
// before anything else, then a second decimal sign, then a misplaced group
// separator; all digits are counted even where the grouping is wrong. A
// number needs no digit before its decimal sign (".5") nor after it ("7.").
NumberText readNumber(std::u32string_view text, NumberSigns signs,
                      SignWidths widths = SignWidths::Locale);

} // namespace tovrin
