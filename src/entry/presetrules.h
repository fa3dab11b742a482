#pragma once
// The preset field's rules, free of widgets: which typed characters get
// into the field, and how a field text becomes digits on rods. The field
// holds the number as the user's locale writes it: its decimal sign, and
// its group separator between groups of three digits.

#include "common/numbertext.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tovrin::entry {

// Room for 15 digits, a decimal sign and four group separators.
inline constexpr int kFieldMaxLength = 20;

// The reader of typed numbers, under the names the field has always used.
using tovrin::decimalDigitValue;
using tovrin::isBlank;
using tovrin::NumberSigns;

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
    // What is wrong with bad input, as the reader of numbers names it.
    using Fault = NumberFault;
    Outcome outcome = Outcome::BadInput;
    Fault fault = Fault::None;
    char32_t culprit = 0;
    bool hasPoint = false;        // for TooLarge: the text has a decimal sign
    std::vector<RodDigit> digits; // left to right, the last on rod 14
    std::int16_t decimals = 0;    // digits after the point, 0 without one
};

// Plans a Preset of the field's text, typed or pasted, read as readNumber()
// reads a number; more than 15 digits are too large, whatever the grouping.
// The whole text is checked before any rod is planned, so bad input never
// loads part of a number, and a number loads only as the text writes it.
PresetPlan planPreset(std::u16string_view text, NumberSigns signs = {});

} // namespace tovrin::entry
