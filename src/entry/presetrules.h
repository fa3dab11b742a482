#pragma once
// The preset field's rules, free of widgets: which typed characters get
// into the field, and how a field text becomes digits on rods. The field
// holds the number as the user's locale writes it: its decimal sign, and
// its group separator between groups of three digits.

#include <cstdint>
#include <string_view>
#include <vector>

namespace tovrin::entry {

// Room for 15 digits, a decimal sign and four group separators.
inline constexpr int kFieldMaxLength = 20;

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

// What the field's keystroke filter makes of one typed character code.
struct KeyDecision {
    int code = 0;              // 0: the field inserts nothing
    bool moveOn = false;       // "+": move on to the next control, after the handler
    bool runPreset = false;    // Enter: run the Preset command now
    bool pointRefused = false; // a second decimal sign: tell the user
};

// The tests in order: "+" moves on, Enter presets, a decimal sign where the
// text keeps one already is refused, then anything but digits, the decimal
// sign, the group separator and Backspace is refused. `textHasPoint` looks
// at the text that stays once the key is typed: a selection it replaces no
// longer counts.
KeyDecision filterKey(int code, bool textHasPoint, NumberSigns signs);

// The character a typed one stands for in the field: a digit of any script
// its ASCII digit; the keypad's decimal key (whatever its layout prints)
// the locale's decimal sign, and so is "." where the locale uses it for
// nothing else (French); a blank the group separator where the locale
// groups with a blank. Every other character stands for itself.
char32_t typedChar(char32_t c, bool keypadDecimalKey, NumberSigns signs);

struct RodDigit {
    std::int16_t rod;
    std::int16_t digit;
};

struct PresetPlan {
    enum class Outcome { Load, TooLarge, BadInput };
    // What is wrong with bad input.
    enum class Fault {
        None,
        NotADigit, // `culprit` is neither a digit nor a sign of a number
        TwoPoints, // more than one decimal sign
        Grouping,  // `culprit` stands where it cannot separate groups of three
    };
    Outcome outcome = Outcome::BadInput;
    Fault fault = Fault::None;
    char32_t culprit = 0;
    bool hasPoint = false;        // for TooLarge: the text has a decimal sign
    std::vector<RodDigit> digits; // left to right, the last on rod 14
    std::int16_t decimals = 0;    // digits after the point, 0 without one
};

// Plans a Preset of the field's text, typed or pasted. Blanks and line ends
// around the number are passed over; digits of any script count as their
// digits; the group separator, or a blank, is taken as grouping where it
// stands between groups of three digits of the whole part. The whole text
// is checked before any rod is planned, so bad input never loads part of a
// number, and a number loads only as the text writes it.
PresetPlan planPreset(std::u16string_view text, NumberSigns signs = {});

} // namespace tovrin::entry
