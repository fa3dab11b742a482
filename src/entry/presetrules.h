#pragma once
// The preset field's rules, free of widgets: which typed characters get
// into the field, and how a field text becomes digits on rods.

#include <cstdint>
#include <string_view>
#include <vector>

namespace tovrin::entry {

inline constexpr int kFieldMaxLength = 16;

// What the field's keystroke filter makes of one typed character code.
struct KeyDecision {
    int code = 0;           // 0: the field inserts nothing
    bool moveOn = false;    // "+": move on to the next control, after the handler
    bool runPreset = false; // Enter: run the Preset command now
};

// The four tests in order: "+", Enter, a second ".", then anything but
// digits, "." and Backspace is refused.
KeyDecision filterKey(int code, bool textHasPoint);

// The character code the filter is given for a typed one. The keypad's
// decimal key is the decimal point whatever its layout prints ("," on
// many); so is the decimal separator of the user's locale (`localePoint`,
// "," in de_DE or fr_FR). Every other code stands for itself.
int typedCode(int code, bool keypadDecimalKey, char16_t localePoint);

struct RodDigit {
    std::int16_t rod;
    std::int16_t digit;
};

struct PresetPlan {
    enum class Outcome { Load, TooLarge, BadInput };
    Outcome outcome = Outcome::BadInput;
    std::vector<RodDigit> digits; // left to right, the last on rod 14
    std::int16_t decimals = 0;    // digits after the point, 0 without one
};

// Plans a Preset of the field's text. The whole text is checked before any
// rod is planned, so bad input never loads part of a number.
PresetPlan planPreset(std::u16string_view text);

} // namespace tovrin::entry
