#pragma once
// Exercises for the lessons: drawn for a level, or typed by the teacher on
// one line, and placed on the rods.

#include "common/decimalplaces.h"
#include "common/numbertext.h"
#include "lesson/plan.h"

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string_view>

namespace tovrin::lesson {

// a + b or a - b. Both numbers count in units of their last decimal place:
// 2.5 + 0.75 is a = 250, b = 75 with two decimals. a x b multiplies the
// multiplicand a by the multiplier b, a : b divides the dividend a by the
// divisor b; both in whole numbers.
struct Exercise {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    int decimals = 0;
    Operation operation = Operation::Add;
    friend bool operator==(const Exercise&, const Exercise&) = default;
};

// What a number on the rods is to the exercise.
enum class NumberRole : std::uint8_t {
    Multiplier,
    Multiplicand,
    Product,
    Divisor,
    Dividend,
    Quotient,
    Remainder,
};

// Where a number of a multiplication or a division stands. The regions of
// one exercise may share rods: the product grows over the multiplicand's
// rods as its digits are cleared, the quotient over the dividend's.
struct Region {
    NumberRole role = NumberRole::Multiplier;
    Span rods;
    friend bool operator==(const Region&, const Region&) = default;
};

// The exercise on the rods. Adding and taking away: right-aligned on rod
// 14, a where the learner starts, b on the rods it is worked on, and the
// result. Multiplying and dividing: both numbers laid out at the start, as
// the method has them on 15 rods (see place()), and the frame at the end.
// `decimals` is the number of decimal places to show.
struct Placement {
    Digits start{};
    Digits operand{}; // adding and taking away
    Digits result{};
    // In units of the last decimal place: the sum, difference, product or
    // quotient.
    std::uint64_t resultValue = 0;
    std::uint64_t remainder = 0; // dividing
    int decimals = 0;
    // Multiplying: multiplier, multiplicand, product; dividing: divisor,
    // dividend, quotient, remainder; none for adding and taking away.
    Few<Region, 4> regions;
};

// The numbers a multiplication or a division shows while it is worked, each
// on its rods: the multiplier, the multiplicand's digits not yet done and
// the product so far; the divisor, the quotient so far and what is left of
// the dividend; once done, the multiplier and the product, or the divisor,
// the quotient and the remainder. `stage` the stage under way (its place
// in `plan.stages`), or -1 once done. None for adding and taking away.
Few<Region, 4> regionsNow(const Placement& placement, const Plan& plan, int stage);

// The region of a role; none where the exercise has no such number.
std::optional<Region> regionOf(const Placement& placement, NumberRole role);
// The number a region of the frame shows.
std::uint64_t read(const Digits& digits, const Region& region);

// The most decimal places an exercise may have: one fewer than the frame
// shows, since at 15 places its decimal point would stand left of the
// leftmost rod, where no marker is drawn, and the learner would see a whole
// number.
inline constexpr int kMaxExerciseDecimals = kMaxDecimalPlaces - 1;

// Refused (nullopt) when a number or the result does not fit the rods, the
// result would be negative, the second number is 0 (there is nothing to
// work) or the frame cannot show the decimal places.
//
// Multiplying: the multiplier from rod 0, the multiplicand so that the
// product's ones digit, which lies one rod more than the multiplier has
// digits right of the multiplicand's ones, is on rod 14, where the frame
// reads the product as a whole number. At least two empty rods between
// the multiplier and the multiplicand: twice the multiplier's digits and
// the multiplicand's are at most 12 (any multiplicand of up to 8 digits by
// a two-digit multiplier, of up to 10 by one digit). Refused for a 0, for
// decimals, or a layout that does not fit.
//
// Dividing: the divisor, one or two digits, from rod 0, the dividend's ones
// on rod 14, at least four empty rods between them: a dividend of up to 9
// digits by one of two digits, 10 by one of one. The quotient's ones lie on
// rod 13 less the divisor's digits, the remainder on the rods right of it
// (one rod between, empty at the end, then as many as the divisor has
// digits). Refused for a divisor of 0 or of more than two digits, a
// dividend less than the divisor (a quotient of 0 teaches no move),
// decimals, or a layout that does not fit.
std::optional<Placement> place(const Exercise& exercise);
// The rod of the first number's highest digit, or its ones rod where it is
// 0: where setting it begins.
int firstNumberRod(const Placement& placement);
std::optional<Plan> planFor(const Exercise& exercise);
// The same for an exercise placed already.
std::optional<Plan> planFor(const Placement& placement, Operation operation);
// Whether the lesson lays out the exercise's numbers on the frame itself,
// as it does for multiplying and dividing, where their places are part of
// the method; the learner sets the first number of an addition or a
// subtraction.
bool laidOutByLesson(Operation operation);

// The lessons, each needing its own work: levels 1 to 6 each with adding
// and taking away, each needing its own technique and no harder one; then
// multiplying and dividing.
enum class Level : std::uint8_t {
    Direct = 1,     // one digit on one rod, the beads free
    FiveComplement, // one digit, by the complement of 5
    TenComplement,  // one digit, by the complement of 10 (a carry or borrow)
    BothComplements,
    Carries,           // two- and three-digit numbers, at least one carry or borrow
    Decimals,          // one or two decimal places, at least one carry or borrow
    MultiplyOneDigit,  // two or three digits by one digit from 2 to 9
    MultiplyTwoDigits, // two or three digits by two digits, neither 0
    DivideOneDigit,    // by one digit from 2 to 9, an exact quotient of two or three digits
    DivideTwoDigits,   // by two digits, neither 0, a quotient up to 99; about half revise a trial
    DivideRemainder,   // by one or two digits, a quotient of two or three digits and a remainder
};
inline constexpr int kLevelCount = 11;

// The operations a level teaches: adding and taking away at levels 1 to 6,
// multiplying at 7 and 8, dividing from 9.
std::span<const Operation> operationsOf(Level level);

// Draws exercises from a seeded engine: the same seed gives the same
// exercises on every machine.
class ExerciseGenerator {
public:
    explicit ExerciseGenerator(std::uint64_t seed) : engine_(seed) {}
    // `operation` one of the level's (operationsOf).
    Exercise next(Level level, Operation operation);

private:
    std::uint64_t below(std::uint64_t bound); // evenly in 0 .. bound - 1
    std::uint64_t between(std::uint64_t low, std::uint64_t high) {
        return low + below(high - low + 1);
    }
    // A number between low and high with no digit 0.
    std::uint64_t withoutZeros(std::uint64_t low, std::uint64_t high);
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
    TooManyDecimals,  // more than kMaxExerciseDecimals
    TooLong,          // a number or the result needs more than the 15 rods
    NegativeResult,
    ZeroSecond, // nothing to add or take away: no move to teach
    NotWhole,   // multiplying or dividing a number with decimals
    ZeroFactor, // multiplying by 0 or multiplying 0: no move to teach
    DivisionByZero,
    DivisorTooLong,   // a divisor of more than two digits
    DividendTooSmall, // a dividend less than the divisor: a quotient of 0
    LayoutDoesNotFit, // the numbers and the room the method needs between them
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
// both count as theirs. "×", "x", "X", "*" (and the middle dot and the dot
// operator) multiply the first number by the second; "÷", "/" and ":" (as
// Brazil and Germany write it) divide it by the second; their full-width
// forms count too. A character the locale writes in a number is never
// taken as an operator.
Parsed parseExercise(std::u16string_view line, NumberSigns signs);

} // namespace tovrin::lesson
