#include "lesson/exercise.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace tovrin::lesson {

namespace {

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

Digits onRods(std::uint64_t value) {
    Digits digits{};
    for (int rod = kRods - 1; rod >= 0 && value > 0; --rod, value /= 10)
        digits[static_cast<std::size_t>(rod)] = static_cast<std::uint8_t>(value % 10);
    return digits;
}

Technique hardest(const Plan& plan) {
    Technique worst = Technique::Direct;
    for (const Step& step : plan.steps)
        worst = std::max(worst, step.technique);
    return worst;
}

// Whether an exercise needs its level's technique and no harder one.
bool suits(const Exercise& exercise, Level level) {
    const std::optional<Plan> plan = planFor(exercise);
    if (!plan || plan->steps.empty())
        return false;
    const Technique worst = hardest(*plan);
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
    case Level::Carries:
        return worst >= Technique::TenComplement;
    case Level::Decimals:
        // The last decimal place is worked, so the places shown are needed.
        return worst >= Technique::TenComplement && exercise.b % 10 != 0;
    }
    return false;
}

// What a character between the numbers of a typed exercise stands for.
// Multiplying and dividing are known, to be told from what is no number.
enum class Operator : std::uint8_t { None, Plus, Minus, TimesOrDivide };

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
    case U'\u00F7': // division sign
    case U'/':
    case U'\uFF0F': // full-width solidus
    case U'\u2215': // division slash
    case U':':
    case U'\uFF1A': // full-width colon
        return Operator::TimesOrDivide;
    default:
        return Operator::None;
    }
}

// A number of a typed exercise: its whole part without leading zeros, and
// its decimals.
struct Number {
    std::string whole;
    std::string fraction;
};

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

} // namespace

std::optional<Placement> place(const Exercise& exercise) {
    if (exercise.decimals < 0 || exercise.decimals > kMaxExerciseDecimals ||
        exercise.a >= kBeyondRods || exercise.b >= kBeyondRods || exercise.b == 0)
        return std::nullopt;
    std::uint64_t result = 0;
    if (exercise.operation == Operation::Add) {
        result = exercise.a + exercise.b;
        if (result >= kBeyondRods)
            return std::nullopt;
    } else {
        if (exercise.a < exercise.b)
            return std::nullopt;
        result = exercise.a - exercise.b;
    }
    return Placement{onRods(exercise.a), onRods(exercise.b), onRods(result), result,
                     exercise.decimals};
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
    if (!placement)
        return std::nullopt;
    return makePlan(placement->start, placement->operand, exercise.operation);
}

std::uint64_t ExerciseGenerator::below(std::uint64_t bound) {
    // Rejection keeps every value equally likely, and unlike the standard
    // distributions it draws the same on every library.
    const std::uint64_t limit = engine_.max() - engine_.max() % bound;
    std::uint64_t x = engine_();
    while (x >= limit)
        x = engine_();
    return x % bound;
}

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
        exercise.a = operation == Operation::Add ? between(1, 99) : between(10, 99);
        exercise.b = between(1, 9);
        break;
    case Level::Carries:
        exercise.a = between(10, 999);
        exercise.b = between(10, 999);
        break;
    case Level::Decimals:
        exercise.decimals = static_cast<int>(between(1, 2));
        exercise.a = between(1, kPowersOfTen[2 + exercise.decimals] - 1);
        exercise.b = between(1, kPowersOfTen[2 + exercise.decimals] - 1);
        break;
    }
    if (operation == Operation::Subtract && exercise.a < exercise.b &&
        (level == Level::Carries || level == Level::Decimals))
        std::swap(exercise.a, exercise.b);
    return exercise;
}

Exercise ExerciseGenerator::next(Level level, Operation operation) {
    // Every level has many exercises among its draws (one in ten at the
    // fewest), so this ends after a few draws.
    for (;;) {
        const Exercise exercise = draw(level, operation);
        if (suits(exercise, level))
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
    std::vector<std::u32string_view> sides;
    std::size_t from = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (decimalDigitValue(c) >= 0 || isDecimalSign(c, signs, widths) ||
            isGroupSign(c, signs, widths))
            continue;
        const Operator op = operatorOf(c);
        if (op == Operator::None)
            continue;
        operators.push_back(op);
        sides.push_back(std::u32string_view(chars).substr(from, i - from));
        from = i + 1;
    }
    sides.push_back(std::u32string_view(chars).substr(from));

    Parsed parsed;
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
    if (operators.size() > 1)
        return refuse(ParseError::TooManyOperators);
    if (operators[0] == Operator::TimesOrDivide)
        return refuse(ParseError::NotTaughtYet);
    if (numbers[0].blank() || numbers[1].blank())
        return refuse(ParseError::MissingNumber);
    for (const NumberText& number : numbers) {
        if (number.fault != NumberFault::None || number.digits.empty()) {
            parsed.fault = number.fault;
            parsed.culprit = number.culprit;
            return refuse(ParseError::NotANumber);
        }
    }

    const Number a = numberOf(numbers[0]), b = numberOf(numbers[1]);
    const std::size_t decimals = std::max(a.fraction.size(), b.fraction.size());
    if (decimals > static_cast<std::size_t>(kMaxExerciseDecimals))
        return refuse(ParseError::TooManyDecimals);
    if (std::max(a.whole.size(), b.whole.size()) + decimals > static_cast<std::size_t>(kRods))
        return refuse(ParseError::TooLong);
    Exercise& exercise = parsed.exercise;
    exercise.decimals = static_cast<int>(decimals);
    exercise.a = scaled(a, exercise.decimals);
    exercise.b = scaled(b, exercise.decimals);
    exercise.operation = operators[0] == Operator::Plus ? Operation::Add : Operation::Subtract;
    if (exercise.b == 0)
        return refuse(ParseError::ZeroSecond);
    if (exercise.operation == Operation::Subtract && exercise.a < exercise.b)
        return refuse(ParseError::NegativeResult);
    if (exercise.operation == Operation::Add && exercise.a + exercise.b >= kBeyondRods)
        return refuse(ParseError::TooLong);
    return parsed;
}

} // namespace tovrin::lesson
