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

// A character of a typed exercise.
enum class Sign : std::uint8_t { Digit, Point, Plus, Minus, Space, Other };

// The full-width form of a printable ASCII character.
char16_t fullWidth(char16_t c) {
    return c >= 0x21 && c <= 0x7E ? static_cast<char16_t>(c + 0xFEE0) : c;
}

Sign signOf(char16_t c, char16_t point, int& digit) {
    if (c >= u'0' && c <= u'9') {
        digit = c - u'0';
        return Sign::Digit;
    }
    if (c >= u'\uFF10' && c <= u'\uFF19') {
        digit = c - u'\uFF10';
        return Sign::Digit;
    }
    if (c == point || c == fullWidth(point))
        return Sign::Point;
    switch (c) {
    case u'+':
    case u'\uFF0B': // full-width plus
        return Sign::Plus;
    case u'-':
    case u'\u2212': // the minus sign
    case u'\uFF0D': // full-width hyphen-minus
        return Sign::Minus;
    case u' ':
    case u'\t':
    case u'\u00A0': // no-break space
    case u'\u2009': // thin space
    case u'\u202F': // narrow no-break space
    case u'\u3000': // ideographic space
        return Sign::Space;
    default:
        return Sign::Other;
    }
}

struct TypedChar {
    Sign sign;
    int digit;
};

struct Number {
    std::string whole; // without leading zeros
    std::string fraction;
};

// Reads the characters of one side of the operator, spaces around it
// already taken off.
std::optional<Number> readNumber(const std::vector<TypedChar>& chars, std::size_t from,
                                 std::size_t to) {
    Number number;
    bool point = false;
    for (std::size_t i = from; i < to; ++i) {
        const TypedChar& c = chars[i];
        if (c.sign == Sign::Point) {
            if (point)
                return std::nullopt;
            point = true;
        } else if (c.sign == Sign::Digit) {
            std::string& part = point ? number.fraction : number.whole;
            if (point || !part.empty() || c.digit != 0)
                part.push_back(static_cast<char>('0' + c.digit));
        } else {
            return std::nullopt; // a space inside the number
        }
    }
    // Digits before the point or after it, and none of "." or "5.".
    const bool digitBefore = from < to && chars[from].sign == Sign::Digit;
    if (point && number.fraction.empty())
        return std::nullopt;
    if (!point && !digitBefore)
        return std::nullopt;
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

Parsed parseExercise(std::u16string_view line, char16_t decimalSign) {
    std::vector<TypedChar> chars;
    chars.reserve(line.size());
    std::size_t first = line.size();
    std::size_t last = 0; // one past the last character that is not a space
    std::size_t operatorAt = line.size();
    int operators = 0;
    bool other = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        int digit = 0;
        const Sign sign = signOf(line[i], decimalSign, digit);
        chars.push_back({sign, digit});
        if (sign == Sign::Space)
            continue;
        first = std::min(first, i);
        last = i + 1;
        if (sign == Sign::Plus || sign == Sign::Minus) {
            ++operators;
            operatorAt = i;
        }
        other = other || sign == Sign::Other;
    }
    Parsed parsed;
    if (first == line.size())
        parsed.error = ParseError::Empty;
    else if (other)
        parsed.error = ParseError::NotANumber;
    else if (operators == 0)
        parsed.error = ParseError::NoOperator;
    else if (operators > 1)
        parsed.error = ParseError::TooManyOperators;
    if (parsed.error != ParseError::None)
        return parsed;

    const auto trimmed = [&chars](std::size_t from, std::size_t to) {
        while (from < to && chars[from].sign == Sign::Space)
            ++from;
        while (to > from && chars[to - 1].sign == Sign::Space)
            --to;
        return std::pair(from, to);
    };
    const auto [aFrom, aTo] = trimmed(first, operatorAt);
    const auto [bFrom, bTo] = trimmed(operatorAt + 1, last);
    if (aFrom == aTo || bFrom == bTo) {
        parsed.error = ParseError::MissingNumber;
        return parsed;
    }
    const std::optional<Number> a = readNumber(chars, aFrom, aTo);
    const std::optional<Number> b = readNumber(chars, bFrom, bTo);
    if (!a || !b) {
        parsed.error = ParseError::NotANumber;
        return parsed;
    }
    const std::size_t decimals = std::max(a->fraction.size(), b->fraction.size());
    if (decimals > static_cast<std::size_t>(kRods)) {
        parsed.error = ParseError::TooManyDecimals;
        return parsed;
    }
    if (std::max(a->whole.size(), b->whole.size()) + decimals > static_cast<std::size_t>(kRods)) {
        parsed.error = ParseError::TooLong;
        return parsed;
    }
    Exercise& exercise = parsed.exercise;
    exercise.decimals = static_cast<int>(decimals);
    exercise.a = scaled(*a, exercise.decimals);
    exercise.b = scaled(*b, exercise.decimals);
    exercise.operation =
        chars[operatorAt].sign == Sign::Plus ? Operation::Add : Operation::Subtract;
    if (exercise.operation == Operation::Subtract && exercise.a < exercise.b)
        parsed.error = ParseError::NegativeResult;
    else if (exercise.operation == Operation::Add && exercise.a + exercise.b >= kBeyondRods)
        parsed.error = ParseError::TooLong;
    return parsed;
}

} // namespace tovrin::lesson
