#pragma once
// Exercises for the lessons: drawn for a level, or typed by the teacher on
// one line, and placed on the rods.

#include "common/decimalplaces.h"
#include "common/numbertext.h"
#include "lesson/plan.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

namespace tovrin::lesson {

// a + b or a - b. Both numbers count in units of their last decimal place:
// 2.5 + 0.75 is a = 250, b = 75 with two decimals.
struct Exercise {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    int decimals = 0;
    Operation operation = Operation::Add;
    friend bool operator==(const Exercise&, const Exercise&) = default;
};

// The exercise on the rods, right-aligned on rod 14: a where the learner
// starts, b on the rods it is worked on, and the result; `decimals` is the
// number of decimal places to show.
struct Placement {
    Digits start{};
    Digits operand{};
    Digits result{};
    std::uint64_t resultValue = 0; // in units of the last decimal place
    int decimals = 0;
};

// The most decimal places an exercise may have: one fewer than the frame
// shows, since at 15 places its decimal point would stand left of the
// leftmost rod, where no marker is drawn, and the learner would see a whole
// number.
inline constexpr int kMaxExerciseDecimals = kMaxDecimalPlaces - 1;

// Refused (nullopt) when a number or the result does not fit the rods, the
// result would be negative, the second number is 0 (there is nothing to
// work) or the frame cannot show the decimal places.
std::optional<Placement> place(const Exercise& exercise);
// The rod of the first number's highest digit, or its ones rod where it is
// 0: where setting it begins.
int firstNumberRod(const Placement& placement);
std::optional<Plan> planFor(const Exercise& exercise);

// The lessons, each with adding and taking away, each needing its own
// technique and no harder one.
enum class Level : std::uint8_t {
    Direct = 1,     // one digit on one rod, the beads free
    FiveComplement, // one digit, by the complement of 5
    TenComplement,  // one digit, by the complement of 10 (a carry or borrow)
    BothComplements,
    Carries,  // two- and three-digit numbers, at least one carry or borrow
    Decimals, // one or two decimal places, at least one carry or borrow
};
inline constexpr int kLevelCount = 6;

// Draws exercises from a seeded engine: the same seed gives the same
// exercises on every machine.
class ExerciseGenerator {
public:
    explicit ExerciseGenerator(std::uint64_t seed) : engine_(seed) {}
    Exercise next(Level level, Operation operation);

private:
    std::uint64_t below(std::uint64_t bound); // evenly in 0 .. bound - 1
    std::uint64_t between(std::uint64_t low, std::uint64_t high) {
        return low + below(high - low + 1);
    }
    Exercise draw(Level level, Operation operation);

    std::mt19937_64 engine_;
};

// Why a typed exercise cannot be taken.
enum class ParseError : std::uint8_t {
    None,
    Empty,
    NoOperator,
    TooManyOperators, // also a sign before a number: only whole numbers and decimals
    MissingNumber,    // nothing on one side of the operator
    NotANumber,       // the reader of numbers refuses one (see Parsed), or it has no digit
    NotTaughtYet,     // a sign of multiplication or division between the numbers
    TooManyDecimals,  // more than kMaxExerciseDecimals
    TooLong,          // a number or the result needs more than the 15 rods
    NegativeResult,
    ZeroSecond, // nothing to add or take away: no move to teach
};

struct Parsed {
    ParseError error = ParseError::None;
    Exercise exercise;
    // For NotANumber: what readNumber() finds wrong with the number, and
    // the character it names; None where the number has no digit at all.
    NumberFault fault = NumberFault::None;
    char32_t culprit = 0;
};

// Reads one line such as "358 + 467", "1,000 - 1" or "2,5 + 0,75" (as
// German writes numbers). Each number is read as readNumber() reads it, as
// `signs` write it, and so are the full-width forms of its signs; blanks and
// line ends around the line and around each number are passed over. "+"
// adds; "-" and the minus sign "−" take away, and the full-width forms of
// both count as theirs. The signs of multiplication and division ("×", "x",
// "*", "÷", "/", ":") are known, to be told apart from what is no number,
// but not taken. A character the locale writes in a number is never taken
// as an operator.
Parsed parseExercise(std::u16string_view line, NumberSigns signs);

} // namespace tovrin::lesson
