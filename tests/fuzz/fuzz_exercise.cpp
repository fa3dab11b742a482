// A typed exercise line, any text at all, in three ways of writing
// numbers: one taken fits the rods and its plan, pressed move by move as a
// click presses, ends at its result, which is where the plan says it is
// finished; one refused says why with a reason, and a number refused for a
// character names one of the line's.

#include "input.h"
#include "lesson/exercise.h"

#include <cstdlib>

using namespace tovrin::lesson;
using tovrin::NumberFault;
using tovrin::NumberSigns;

static void check(bool ok) {
    if (!ok)
        std::abort();
}

// English, German and French ways of writing a number.
static constexpr NumberSigns kSigns[] = {{u'.', u','}, {u',', u'.'}, {u',', u'\u202f'}};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = fuzzText(data, size);
    const Parsed parsed = parseExercise(text, kSigns[size % 3]);
    if (parsed.error != ParseError::NotANumber)
        check(parsed.fault == NumberFault::None);
    if (parsed.fault == NumberFault::NotADigit || parsed.fault == NumberFault::Grouping) {
        const std::u32string chars = tovrin::codePoints(text);
        check(chars.find(parsed.culprit) != chars.npos);
    }
    if (parsed.error != ParseError::None)
        return 0;
    const Exercise& e = parsed.exercise;
    check(e.decimals >= 0 && e.decimals <= kMaxExerciseDecimals);
    check(e.b > 0);
    switch (e.operation) {
    case Operation::Add:
        break;
    case Operation::Subtract:
        check(e.a >= e.b);
        break;
    case Operation::Multiply:
        check(e.decimals == 0 && e.a > 0);
        break;
    case Operation::Divide:
        check(e.decimals == 0 && e.a >= e.b && e.b <= 99);
        break;
    }
    const std::optional<Placement> placement = place(e);
    const std::optional<Plan> plan = planFor(e);
    check(placement && plan);
    Digits state = plan->start;
    check(state == placement->start);
    for (const Step& step : plan->steps) {
        check(step.before == state);
        for (const Move& move : step.moves)
            state = pressed(state, move);
        check(step.after == state);
    }
    check(state == placement->result && state == plan->result);
    // The result, reached along the last step, is where the exercise ends.
    check(locate(*plan, state, static_cast<int>(plan->steps.size())).standing ==
          Standing::Finished);
    return 0;
}
