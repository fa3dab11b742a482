// A typed exercise line, any text at all, with "." or "," as the decimal
// sign: one taken fits the rods and its plan, pressed move by move as a
// click presses, ends at its result, which is where the plan says it is
// finished; one refused says why with a reason.

#include "input.h"
#include "lesson/exercise.h"

#include <cstdlib>

using namespace tovrin::lesson;

static void check(bool ok) {
    if (!ok)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = fuzzText(data, size);
    const Parsed parsed = parseExercise(text, (size & 2) != 0 ? u',' : u'.');
    if (parsed.error != ParseError::None)
        return 0;
    const Exercise& e = parsed.exercise;
    check(e.decimals >= 0 && e.decimals <= kRods);
    check(e.operation == Operation::Add || e.a >= e.b);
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
    check(locate(*plan, state).standing == Standing::Finished);
    return 0;
}
