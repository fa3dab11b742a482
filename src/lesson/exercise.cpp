/*
 * Turns a typed line or a random draw into an exercise, and an exercise into digits on the rods
 * and a plan of steps. A typed line is split at its operator, read as two numbers and checked; a
 * drawn exercise is kept only if its plan suits the level asked for. place() is the common ground:
 * it fixes which rods hold which number, or refuses, and planFor() builds the plan from that
 * placement. regionsNow() then combines placement and plan to tell which number owns which rods at
 * a given stage. Numbers are unsigned integers, with a decimal fraction scaled up by the
 * exercise's decimals.
 */
#include "lesson/exercise.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>
#include <utility>
#include <vector>

namespace tovrin::lesson {

namespace {

// Index n holds ten to the n. The extra entry at kRods is needed for kBeyondRods and is one more
// than the rods have digits.
constexpr std::array<std::uint64_t, kRods + 1> kPowersOfTen = [] {
    std::array<std::uint64_t, kRods + 1> powers{};
    std::uint64_t p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();
// The first number the rods cannot show.
constexpr std::uint64_t kBeyondRods = kPowersOfTen[kRods];

// Right-aligns `value`, its last digit on the last rod: 282 leaves 2, 8, 2 on the last three rods
// and zeros before them. Digits that find no rod are dropped without notice, so callers check
// against kBeyondRods first.
Digits onRods(std::uint64_t value) {
    Digits digits{};
    for (int rod = kRods - 1; rod >= 0 && value > 0; --rod, value /= 10)
        digits[static_cast<std::size_t>(rod)] = static_cast<std::uint8_t>(value % 10);
    return digits;
}

// Counts zero as one digit, so a span built from the count is never empty.
int digitCount(std::uint64_t value) {
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

// `value` with its ones on `ones`.
void putOn(Digits& digits, std::uint64_t value, int ones) {
    // Stops at the number's leading digit and leaves the rods further left as they were; a value
    // of zero writes nothing. Where an older number may stand, the rods have to be cleared first,
    // as both placing functions do for their result.
    for (int rod = ones; rod >= 0 && value > 0; --rod, value /= 10)
        digits[static_cast<std::size_t>(rod)] = static_cast<std::uint8_t>(value % 10);
}

// Gives true for zero itself, since the loop then looks at no digit.
bool noZeroDigit(std::uint64_t value) {
    for (; value > 0; value /= 10)
        if (value % 10 == 0)
            return false;
    return true;
}

// The rods `digits` of a number take with its ones on `ones`.
Span endingOn(int ones, int digits) {
    // Both ends belong to the span: three digits with their ones on rod 14 take rods 12 to 14.
    return {ones - digits + 1, ones};
}

// See place(): the multiplier from rod 0, the product's ones on rod 14.
std::optional<Placement> placeMultiplication(const Exercise& exercise) {
    // Bounding both factors before digitCount() keeps the digit counts within the rods, and the
    // width check that follows then keeps the product from overflowing.
    if (exercise.decimals != 0 || exercise.a == 0 || exercise.b == 0 || exercise.a >= kBeyondRods ||
        exercise.b >= kBeyondRods)
        return std::nullopt;
    const int multiplierDigits = digitCount(exercise.b);
    const int multiplicandDigits = digitCount(exercise.a);
    // Two empty rods between them at the least.
    if (2 * multiplierDigits + multiplicandDigits > kRods - 3)
        return std::nullopt;
    const Span multiplier = endingOn(multiplierDigits - 1, multiplierDigits);
    // With m multiplier and n multiplicand digits, the multiplicand's ones stand on rod 13 - m,
    // which leaves m + 1 rods to its right. For 47 x 6 the 6 is on rod 0 and the 47 on rods 11 and
    // 12.
    const Span multiplicand = endingOn(kRods - 2 - multiplierDigits, multiplicandDigits);
    // This span is m + n rods wide, the most digits such a product can have. It overlaps the
    // multiplicand's span, because the product takes over those rods as the work proceeds; 47 x 6
    // gets rods 12 to 14.
    const Span product = {multiplicand.first + 1, kRods - 1};
    Placement placement;
    putOn(placement.start, exercise.b, multiplier.last);
    putOn(placement.start, exercise.a, multiplicand.last);
    placement.resultValue = exercise.a * exercise.b;
    placement.result = placement.start;
    // The multiplicand is gone from the finished frame, while the multiplier on the left stays.
    // Without clearing, its first digit would remain beside the product: for 47 x 6 rod 11 must go
    // back to zero before 282 is written.
    std::fill(placement.result.begin() + multiplicand.first, placement.result.end(), 0);
    putOn(placement.result, placement.resultValue, product.last);
    placement.regions.push_back({NumberRole::Multiplier, multiplier});
    placement.regions.push_back({NumberRole::Multiplicand, multiplicand});
    placement.regions.push_back({NumberRole::Product, product});
    return placement;
}

// See place(): the divisor from rod 0, the dividend's ones on rod 14.
std::optional<Placement> placeDivision(const Exercise& exercise) {
    // A dividend smaller than the divisor is refused, so the quotient is at least 1 and has a
    // digit to show.
    if (exercise.decimals != 0 || exercise.b == 0 || exercise.b > 99 || exercise.a < exercise.b ||
        exercise.a >= kBeyondRods)
        return std::nullopt;
    const int divisorDigits = digitCount(exercise.b);
    const int dividendDigits = digitCount(exercise.a);
    const Span divisor = endingOn(divisorDigits - 1, divisorDigits);
    const Span dividend = endingOn(kRods - 1, dividendDigits);
    // Four empty rods between them at the least, room for the quotient.
    if (dividend.first - divisor.last - 1 < 4)
        return std::nullopt;
    Placement placement;
    placement.resultValue = exercise.a / exercise.b;
    placement.remainder = exercise.a % exercise.b;
    // With d divisor digits the quotient's ones stand on rod 13 - d. In 97 / 4 the dividend is on
    // rods 13 and 14, and the quotient 24 goes on rods 11 and 12.
    const Span quotient = endingOn(kRods - 2 - divisorDigits, digitCount(placement.resultValue));
    // Starts two rods after the quotient's ones, so one empty rod parts them, and is d rods wide,
    // enough because a remainder is smaller than its divisor. For 97 / 4 rod 13 stays empty and
    // the remainder 1 stands on rod 14.
    const Span remainder = {quotient.last + 2, kRods - 1};
    putOn(placement.start, exercise.b, divisor.last);
    putOn(placement.start, exercise.a, dividend.last);
    placement.result = placement.start;
    // Clearing from the dividend's first rod is enough, since any quotient digit further left
    // falls on a rod that was empty at the start. It also makes a zero remainder come out right,
    // as putOn() writes nothing for it.
    std::fill(placement.result.begin() + dividend.first, placement.result.end(), 0);
    putOn(placement.result, placement.resultValue, quotient.last);
    putOn(placement.result, placement.remainder, remainder.last);
    placement.regions.push_back({NumberRole::Divisor, divisor});
    placement.regions.push_back({NumberRole::Dividend, dividend});
    placement.regions.push_back({NumberRole::Quotient, quotient});
    placement.regions.push_back({NumberRole::Remainder, remainder});
    return placement;
}

// The switch has no default, so a compiler that checks enum switches can point here when an
// operation is added. The return after it satisfies the function's return type.
bool takesAway(Operation operation) {
    switch (operation) {
    case Operation::Subtract:
        return true;
    case Operation::Add:
    case Operation::Multiply:
    case Operation::Divide:
        return false;
    }
    return false;
}

// Whether a division lowers a trial digit anywhere.
bool revises(const Plan& plan) {
    return std::any_of(plan.stages.begin(), plan.stages.end(),
                       [](const Stage& stage) { return stage.kind == StageKind::LowerTrial; });
}

// Relies on the Technique enumerators being declared from easiest to hardest, as std::max compares
// their order. A plan without steps gives Direct.
Technique hardest(const Plan& plan) {
    Technique worst = Technique::Direct;
    for (const Step& step : plan.steps)
        worst = std::max(worst, step.technique);
    return worst;
}

// Whether an exercise needs its level's technique and no harder one.
bool suits(const Exercise& exercise, Level level) {
    // An exercise that place() refuses has no plan, so this also rejects draws that don't fit the
    // rods or would go below zero.
    const std::optional<Plan> plan = planFor(exercise);
    if (!plan || plan->steps.empty())
        return false;
    const std::span<const Operation> operations = operationsOf(level);
    if (std::find(operations.begin(), operations.end(), exercise.operation) == operations.end())
        return false;
    const std::uint64_t a = exercise.a, b = exercise.b;
    const Technique worst = hardest(*plan);
    // The four technique levels want a plan of exactly one step, so that the technique is met
    // alone. The multiplication and division levels ignore both this and `worst` and go by the
    // size of the numbers.
    const bool oneDigit = plan->steps.size() == 1;
    switch (level) {
    case Level::Direct:
        return oneDigit && worst == Technique::Direct;
    case Level::FiveComplement:
        return oneDigit && worst == Technique::FiveComplement;
    case Level::TenComplement:
        return oneDigit && worst == Technique::TenComplement;
    case Level::BothComplements:
        return oneDigit && worst == Technique::BothComplements;
    // Any number of steps will do here, as long as at least one reaches TenComplement or a
    // technique ranked after it.
    case Level::Carries:
        return worst >= Technique::TenComplement;
    case Level::Decimals:
        // The last decimal place is worked, so the places shown are needed.
        return worst >= Technique::TenComplement && exercise.b % 10 != 0;
    case Level::MultiplyOneDigit:
        return a >= 10 && a <= 999 && b >= 2 && b <= 9;
    case Level::MultiplyTwoDigits:
        return a >= 10 && a <= 999 && b >= 10 && b <= 99 && noZeroDigit(b);
    case Level::DivideOneDigit:
        return b >= 2 && b <= 9 && a % b == 0 && a / b >= 10 && a / b <= 999;
    // No upper bound on b is needed, because place() has already refused divisors above 99.
    case Level::DivideTwoDigits:
        return b >= 10 && noZeroDigit(b) && a % b == 0 && a / b >= 2 && a / b <= 99;
    // The remainder must not be zero, which keeps these exercises apart from the two even division
    // levels.
    case Level::DivideRemainder:
        return b >= 2 && a % b != 0 && a / b >= 10 && a / b <= 999;
    }
    return false;
}

// What a character between the numbers of a typed exercise stands for.
// Multiplying and dividing are known, to be told from what is no number.
enum class Operator : std::uint8_t { None, Plus, Minus, Times, Divide };

// parseExercise() asks this only about characters it has not already taken for part of a number,
// so a sign that serves as a decimal or group sign under the reader's settings never arrives here.
Operator operatorOf(char32_t c) {
    switch (c) {
    case U'+':
    case U'\uFF0B': // full-width plus
        return Operator::Plus;
    case U'-':
    case U'\u2212': // the minus sign
    case U'\uFF0D': // full-width hyphen-minus
        return Operator::Minus;
    case U'\u00D7': // multiplication sign
    case U'x':
    case U'X':
    case U'\uFF58': // full-width x
    case U'\uFF38': // full-width X
    case U'*':
    case U'\uFF0A': // full-width asterisk
    case U'\u2217': // asterisk operator
    case U'\u00B7': // middle dot
    case U'\u22C5': // dot operator
        return Operator::Times;
    case U'\u00F7': // division sign
    case U'/':
    case U'\uFF0F': // full-width solidus
    case U'\u2215': // division slash
    case U':':
    case U'\uFF1A': // full-width colon
        return Operator::Divide;
    default:
        return Operator::None;
    }
}

// A number of a typed exercise: its whole part without leading zeros, and
// its decimals.
struct Number {
    // Empty for zero, which lets the callers test for zero and compare sizes without converting a
    // number that may be too long.
    std::string whole;
    std::string fraction;
};

// Zeros are skipped only while the whole part is still empty; zeros in the fraction are all kept.
// Digits 0, 0, 7, 5, 0 with two decimals become whole "7" and fraction "50". `decimals` must not
// exceed the number of digits, or the subtraction below would wrap.
Number numberOf(const NumberText& text) {
    Number number;
    const std::size_t wholeDigits = text.digits.size() - static_cast<std::size_t>(text.decimals);
    for (std::size_t i = 0; i < text.digits.size(); ++i) {
        std::string& part = i < wholeDigits ? number.whole : number.fraction;
        if (i >= wholeDigits || !part.empty() || text.digits[i] != 0)
            part.push_back(static_cast<char>('0' + text.digits[i]));
    }
    return number;
}

std::uint64_t scaled(const Number& number, int decimals) {
    std::uint64_t value = 0;
    for (const char c : number.whole)
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    for (int i = 0; i < decimals; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        value = value * 10 + (at < number.fraction.size()
                                  ? static_cast<std::uint64_t>(number.fraction[at] - '0')
                                  : 0);
    }
    return value;
}

// A typed addition or subtraction, its operation set: what is wrong with
// it, or None with its numbers and decimals set.
ParseError sumError(const Number& a, const Number& b, Exercise& exercise) {
    // Both numbers take the longer fraction's places so that their ones line up: 12.5 and 0.75
    // become 1250 and 75 with two decimals. Typed trailing zeros count as places too.
    const std::size_t decimals = std::max(a.fraction.size(), b.fraction.size());
    if (decimals > static_cast<std::size_t>(kMaxExerciseDecimals))
        return ParseError::TooManyDecimals;
    // Has to come before scaled(), which could overflow on a longer number.
    if (std::max(a.whole.size(), b.whole.size()) + decimals > static_cast<std::size_t>(kRods))
        return ParseError::TooLong;
    exercise.decimals = static_cast<int>(decimals);
    exercise.a = scaled(a, exercise.decimals);
    exercise.b = scaled(b, exercise.decimals);
    if (exercise.b == 0)
        return ParseError::ZeroSecond;
    switch (exercise.operation) {
    case Operation::Add:
        // Both terms are below kBeyondRods by now, so the addition itself cannot wrap.
        if (exercise.a + exercise.b >= kBeyondRods)
            return ParseError::TooLong;
        break;
    case Operation::Subtract:
        if (exercise.a < exercise.b)
            return ParseError::NegativeResult;
        break;
    case Operation::Multiply:
    case Operation::Divide:
        break;
    }
    return ParseError::None;
}

// A fraction made only of zeros passes, and so does an empty one: 3.00 counts as whole.
bool wholeNumber(const Number& number) {
    return std::all_of(number.fraction.begin(), number.fraction.end(),
                       [](char c) { return c == '0'; });
}

// A typed multiplication or division, its operation set: what is wrong with
// it, or None with its numbers set.
ParseError wholeNumbersError(const Number& a, const Number& b, Exercise& exercise) {
    if (!wholeNumber(a) || !wholeNumber(b))
        return ParseError::NotWhole;
    const std::size_t longest = std::max(a.whole.size(), b.whole.size());
    // Longer numbers stay unconverted, as they might not fit the integer. The checks in the switch
    // work on the digit strings, so they can still name a more precise error before the length is
    // reported.
    if (longest <= static_cast<std::size_t>(kRods)) {
        exercise.a = scaled(a, 0);
        exercise.b = scaled(b, 0);
    }
    switch (exercise.operation) {
    case Operation::Add:
    case Operation::Subtract:
        break;
    case Operation::Multiply:
        if (a.whole.empty() || b.whole.empty())
            return ParseError::ZeroFactor;
        break;
    case Operation::Divide:
        if (b.whole.empty())
            return ParseError::DivisionByZero;
        if (b.whole.size() > 2)
            return ParseError::DivisorTooLong;
        // Without leading zeros a shorter string is a smaller number, and strings of equal length
        // compare as their values do. A zero dividend has an empty string and is refused here as
        // well.
        if (a.whole.size() < b.whole.size() ||
            (a.whole.size() == b.whole.size() && a.whole < b.whole))
            return ParseError::DividendTooSmall;
        break;
    }
    // The length test comes first so that place() is never asked about numbers that were left
    // unconverted.
    if (longest > static_cast<std::size_t>(kRods) || !place(exercise))
        return ParseError::LayoutDoesNotFit;
    return ParseError::None;
}

} // namespace

// The single test of whether an exercise can be shown. A second number of zero is refused for
// every operation, and both numbers are bounded before they are added, so the sum cannot overflow.
std::optional<Placement> place(const Exercise& exercise) {
    if (exercise.decimals < 0 || exercise.decimals > kMaxExerciseDecimals ||
        exercise.a >= kBeyondRods || exercise.b >= kBeyondRods || exercise.b == 0)
        return std::nullopt;
    std::uint64_t result = 0;
    switch (exercise.operation) {
    case Operation::Add:
        result = exercise.a + exercise.b;
        if (result >= kBeyondRods)
            return std::nullopt;
        break;
    case Operation::Subtract:
        if (exercise.a < exercise.b)
            return std::nullopt;
        result = exercise.a - exercise.b;
        break;
    case Operation::Multiply:
        return placeMultiplication(exercise);
    case Operation::Divide:
        return placeDivision(exercise);
    }
    Placement placement;
    // An addition or subtraction starts with only the first number on the rods and keeps the
    // second in `operand`. It gets no regions, so regionOf() finds nothing in its placement.
    placement.start = onRods(exercise.a);
    placement.operand = onRods(exercise.b);
    placement.result = onRods(result);
    placement.resultValue = result;
    placement.decimals = exercise.decimals;
    return placement;
}

std::optional<Region> regionOf(const Placement& placement, NumberRole role) {
    for (const Region& region : placement.regions)
        if (region.role == role)
            return region;
    return std::nullopt;
}

// A stage below zero or past the plan's last one means the work is finished, and the regions of
// the result are given. Sums give an empty list; the others give at most three regions.
Few<Region, 4> regionsNow(const Placement& placement, const Plan& plan, int stage) {
    Few<Region, 4> now;
    const auto keep = [&placement, &now](NumberRole role) {
        if (const std::optional<Region> region = regionOf(placement, role))
            now.push_back(*region);
    };
    const bool done = stage < 0 || stage >= static_cast<int>(plan.stages.size());
    // The digit under way: what lies left of it and on it is still the
    // multiplicand (or the quotient), what lies right of it the product
    // (or what is left of the dividend).
    const int rod = done ? 0 : plan.stages[static_cast<std::size_t>(stage)].digitRod;
    switch (plan.operation) {
    case Operation::Add:
    case Operation::Subtract:
        break;
    case Operation::Multiply:
        keep(NumberRole::Multiplier);
        if (done) {
            keep(NumberRole::Product);
        } else if (const std::optional<Region> multiplicand =
                       regionOf(placement, NumberRole::Multiplicand)) {
            // The border moves with the digit being worked. For 47 x 6 with the digit on rod 12,
            // the multiplicand is rods 11 to 12 and the product 13 to 14; with the digit on rod 11
            // they are 11 alone and 12 to 14.
            now.push_back({NumberRole::Multiplicand, {multiplicand->rods.first, rod}});
            now.push_back({NumberRole::Product, {rod + 1, kRods - 1}});
        }
        break;
    case Operation::Divide:
        keep(NumberRole::Divisor);
        if (done) {
            keep(NumberRole::Quotient);
            keep(NumberRole::Remainder);
        } else if (const std::optional<Region> quotient =
                       regionOf(placement, NumberRole::Quotient)) {
            now.push_back({NumberRole::Quotient, {quotient->rods.first, rod}});
            now.push_back({NumberRole::Dividend, {rod + 1, kRods - 1}});
        }
        break;
    }
    return now;
}

// Zeros on the leading rods of the region don't change the value, so a region may be wider than
// its number.
std::uint64_t read(const Digits& digits, const Region& region) {
    std::uint64_t value = 0;
    for (int rod = region.rods.first; rod <= region.rods.last; ++rod)
        value = value * 10 + digits[static_cast<std::size_t>(rod)];
    return value;
}

int firstNumberRod(const Placement& placement) {
    const int ones = kRods - 1 - placement.decimals;
    for (int rod = 0; rod < ones; ++rod)
        if (placement.start[static_cast<std::size_t>(rod)] != 0)
            return rod;
    return ones;
}

std::optional<Plan> planFor(const Exercise& exercise) {
    const std::optional<Placement> placement = place(exercise);
    return placement ? planFor(*placement, exercise.operation) : std::nullopt;
}

// The placement must come from place() for this same operation. rodsOf() dereferences the region
// it looks up without a test, and a sum's placement has none.
std::optional<Plan> planFor(const Placement& placement, Operation operation) {
    const auto rodsOf = [&placement](NumberRole role) { return regionOf(placement, role)->rods; };
    switch (operation) {
    case Operation::Add:
    case Operation::Subtract:
        return makePlan(placement.start, placement.operand, operation);
    case Operation::Multiply:
        return makeMultiplicationPlan(placement.start, rodsOf(NumberRole::Multiplicand),
                                      rodsOf(NumberRole::Multiplier));
    case Operation::Divide:
        return makeDivisionPlan(placement.start, rodsOf(NumberRole::Dividend),
                                rodsOf(NumberRole::Divisor));
    }
    return std::nullopt;
}

// True where place() sets both numbers on the rods at the start, false where the second is worked
// in from `operand`.
bool laidOutByLesson(Operation operation) {
    switch (operation) {
    case Operation::Add:
    case Operation::Subtract:
        return false;
    case Operation::Multiply:
    case Operation::Divide:
        return true;
    }
    return false;
}

// The arrays are static, so the returned span stays valid after the call.
std::span<const Operation> operationsOf(Level level) {
    static constexpr std::array<Operation, 2> kAddSubtract = {Operation::Add, Operation::Subtract};
    static constexpr std::array<Operation, 1> kMultiply = {Operation::Multiply};
    static constexpr std::array<Operation, 1> kDivide = {Operation::Divide};
    switch (level) {
    case Level::Direct:
    case Level::FiveComplement:
    case Level::TenComplement:
    case Level::BothComplements:
    case Level::Carries:
    case Level::Decimals:
        return kAddSubtract;
    case Level::MultiplyOneDigit:
    case Level::MultiplyTwoDigits:
        return kMultiply;
    case Level::DivideOneDigit:
    case Level::DivideTwoDigits:
    case Level::DivideRemainder:
        return kDivide;
    }
    return {};
}

// `bound` must be above zero. Draws from `limit` up are thrown away because they would favour the
// low remainders: if the engine's highest value were 10 and the bound 3, the limit would be 9, and
// 0 to 8 would give each remainder three times.
std::uint64_t ExerciseGenerator::below(std::uint64_t bound) {
    // Rejection keeps every value equally likely, and unlike the standard
    // distributions it draws the same on every library.
    const std::uint64_t limit = engine_.max() - engine_.max() % bound;
    std::uint64_t x = engine_();
    while (x >= limit)
        x = engine_();
    return x % bound;
}

// Only proposes an exercise within rough ranges; next() throws away what suits() rejects. The
// ranges need to overlap what suits() accepts for the level, or next() would not end.
Exercise ExerciseGenerator::draw(Level level, Operation operation) {
    Exercise exercise;
    exercise.operation = operation;
    switch (level) {
    case Level::Direct:
    case Level::FiveComplement:
        exercise.a = between(0, 9);
        exercise.b = between(1, 9);
        break;
    case Level::TenComplement:
    case Level::BothComplements:
        // A number taken from has tens to borrow from.
        exercise.a = between(takesAway(operation) ? 10 : 1, 99);
        exercise.b = between(1, 9);
        break;
    case Level::Carries:
        exercise.a = between(10, 999);
        exercise.b = between(10, 999);
        break;
    case Level::Decimals:
        exercise.decimals = static_cast<int>(between(1, 2));
        // The bound grows with the decimals so that the whole part has at most two digits: 999
        // means 99.9 with one place, 9999 means 99.99 with two.
        exercise.a = between(1, kPowersOfTen[2 + exercise.decimals] - 1);
        exercise.b = between(1, kPowersOfTen[2 + exercise.decimals] - 1);
        break;
    case Level::MultiplyOneDigit:
        exercise.a = between(10, 999);
        exercise.b = between(2, 9);
        break;
    case Level::MultiplyTwoDigits:
        exercise.a = between(10, 999);
        exercise.b = withoutZeros(11, 99);
        break;
    case Level::DivideOneDigit:
        exercise.b = between(2, 9);
        // Multiplying the divisor by a chosen quotient makes the division come out even, where a
        // random dividend seldom would.
        exercise.a = exercise.b * between(10, 999);
        break;
    case Level::DivideTwoDigits:
        exercise.b = withoutZeros(11, 99);
        exercise.a = exercise.b * between(2, 99);
        break;
    case Level::DivideRemainder:
        exercise.b = between(2, 99);
        // The added part lies between 1 and b - 1, so it is exactly the remainder and leaves the
        // quotient as drawn: 12 * 34 + 5 = 413 gives 34 remainder 5.
        exercise.a = exercise.b * between(10, 999) + between(1, exercise.b - 1);
        break;
    }
    // Swapping saves a draw that would go below zero. At the other subtraction levels the two
    // ranges differ in purpose, and a negative draw is left for suits() to reject.
    if (takesAway(operation) && exercise.a < exercise.b &&
        (level == Level::Carries || level == Level::Decimals))
        std::swap(exercise.a, exercise.b);
    return exercise;
}

// The range must hold a number without a zero digit, or the loop would not end. From 11 to 99 only
// 20, 30 and so on to 90 are passed over.
std::uint64_t ExerciseGenerator::withoutZeros(std::uint64_t low, std::uint64_t high) {
    for (;;)
        if (const std::uint64_t value = between(low, high); noZeroDigit(value))
            return value;
}

Exercise ExerciseGenerator::next(Level level, Operation operation) {
    // An operation that does not belong to the level would be rejected by suits() on every draw,
    // and the loop below would run forever.
    assert(std::ranges::find(operationsOf(level), operation) != operationsOf(level).end());
    // About half the divisions by two digits need a revision, so that the
    // learner meets it often and also learns to trust a trial digit.
    const bool revised = level == Level::DivideTwoDigits && below(2) == 0;
    // Every level has many exercises among its draws (one in ten at the
    // fewest), so this ends after a few draws.
    for (;;) {
        const Exercise exercise = draw(level, operation);
        // suits() has to be asked first: it is true only when a plan exists, which is what allows
        // planFor()'s result to be dereferenced.
        if (suits(exercise, level) &&
            (level != Level::DivideTwoDigits || revises(*planFor(exercise)) == revised))
            return exercise;
    }
}

Parsed parseExercise(std::u16string_view line, NumberSigns signs) {
    const std::u32string chars = codePoints(line);
    constexpr SignWidths widths = SignWidths::AlsoFullWidth;
    // The operators, and the texts between them. A character that can
    // stand in a number (a digit, the decimal sign, a group separator, a
    // blank) is the number's, and never taken as an operator.
    std::vector<Operator> operators;
    // These are views into `chars`, which must stay alive and unchanged while they are used. There
    // is one more side than there are operators, so numbers[0] exists even for an empty line.
    std::vector<std::u32string_view> sides;
    std::size_t from = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (decimalDigitValue(c) >= 0 || isDecimalSign(c, signs, widths) ||
            isGroupSign(c, signs, widths))
            continue;
        const Operator op = operatorOf(c);
        // An unknown character stays within its side, where readNumber() can report it as the
        // culprit.
        if (op == Operator::None)
            continue;
        operators.push_back(op);
        sides.push_back(std::u32string_view(chars).substr(from, i - from));
        from = i + 1;
    }
    sides.push_back(std::u32string_view(chars).substr(from));

    Parsed parsed;
    // Also carries success, when the error passed in is None. It returns a copy of `parsed`, taken
    // after its argument has been worked out.
    const auto refuse = [&parsed](ParseError error) {
        parsed.error = error;
        return parsed;
    };
    std::vector<NumberText> numbers;
    for (const std::u32string_view side : sides)
        numbers.push_back(readNumber(side, signs, widths));
    if (operators.empty() && numbers[0].blank())
        return refuse(ParseError::Empty);
    // A character that is neither in a number nor an operator, wherever it
    // stands, before the shape of the line.
    for (const NumberText& number : numbers) {
        if (number.fault == NumberFault::NotADigit) {
            parsed.fault = number.fault;
            parsed.culprit = number.culprit;
            return refuse(ParseError::NotANumber);
        }
    }
    if (operators.empty())
        return refuse(ParseError::NoOperator);
    // A sign before a number counts as an operator, so -5+3 has two and is refused here.
    if (operators.size() > 1)
        return refuse(ParseError::TooManyOperators);
    if (numbers[0].blank() || numbers[1].blank())
        return refuse(ParseError::MissingNumber);
    // Takes up the faults other than NotADigit, which were held back until the line was known to
    // have one operator and two sides, and sides without any digit.
    for (const NumberText& number : numbers) {
        if (number.fault != NumberFault::None || number.digits.empty()) {
            parsed.fault = number.fault;
            parsed.culprit = number.culprit;
            return refuse(ParseError::NotANumber);
        }
    }

    const Number a = numberOf(numbers[0]), b = numberOf(numbers[1]);
    Exercise& exercise = parsed.exercise;
    switch (operators[0]) {
    case Operator::Plus:
    // Cannot occur, as only real operators are put in the list; it is named so that the switch
    // covers the enum.
    case Operator::None:
        exercise.operation = Operation::Add;
        break;
    case Operator::Minus:
        exercise.operation = Operation::Subtract;
        break;
    case Operator::Times:
        exercise.operation = Operation::Multiply;
        break;
    case Operator::Divide:
        exercise.operation = Operation::Divide;
        break;
    }
    switch (exercise.operation) {
    case Operation::Add:
    case Operation::Subtract:
        // sumError() writes through `exercise` into `parsed` before refuse() copies it, so the
        // returned copy holds the numbers. After some errors it holds them too, so callers must go
        // by `error`.
        return refuse(sumError(a, b, exercise));
    case Operation::Multiply:
    case Operation::Divide:
        return refuse(wholeNumbersError(a, b, exercise));
    }
    return parsed;
}

} // namespace tovrin::lesson
