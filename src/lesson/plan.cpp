#include "lesson/plan.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace tovrin::lesson {

namespace {

// A digit d = 5·u + k: u whether the five-bead is down, k the one-beads up.
int fivePart(int digit) {
    return digit >= 5 ? 1 : 0;
}
int onesPart(int digit) {
    return digit % 5;
}

// The rule a teacher uses to add n (1..9) to a rod showing d.
Technique addRule(int d, int n) {
    const int u = fivePart(d);
    const int k = onesPart(d);
    if ((n <= 4 && k + n <= 4) || (n == 5 && u == 0) || (n >= 6 && u == 0 && k + n - 5 <= 4))
        return Technique::Direct;
    if (n <= 4 && u == 0 && k + n >= 5)
        return Technique::FiveComplement;
    return Technique::TenComplement; // d + n >= 10
}

// The rule a teacher uses to take n (1..9) from a rod showing d.
Technique takeRule(int d, int n) {
    const int u = fivePart(d);
    const int k = onesPart(d);
    if ((n <= 4 && k >= n) || (n == 5 && u == 1) || (n >= 6 && u == 1 && k >= n - 5))
        return Technique::Direct;
    if (n <= 4 && u == 1 && k < n)
        return Technique::FiveComplement;
    return Technique::TenComplement; // d < n
}

// The presses that take a rod from `before` to `after`: the five-bead
// first, then the one-beads, each one press.
void pressesBetween(int rod, int before, int after, Few<Action, 2>& actions) {
    if (fivePart(before) != fivePart(after))
        actions.push_back({fivePart(after) == 1 ? ActionKind::LowerFive : ActionKind::RaiseFive,
                           1,
                           {rod, frame::Row::img5}});
    const int from = onesPart(before);
    const int to = onesPart(after);
    if (to != from)
        actions.push_back({to > from ? ActionKind::RaiseOnes : ActionKind::TakeOnes,
                           to > from ? to - from : from - to,
                           {rod, frame::onesPress(from, to)}});
}

class StepBuilder {
public:
    StepBuilder(Digits& state, Step& step) : state_(state), step_(step) {}

    // Adds `amount` on `rod`; false when a carry would leave rod 0.
    bool add(int rod, int amount, Role role) {
        if (rod < 0)
            return false;
        const Technique rule = addRule(state_[rod], amount);
        if (rule != Technique::TenComplement) {
            record(rod, role, amount, rule, amount, rule);
            return true;
        }
        const int away = 10 - amount;
        record(rod, role, amount, rule, -away, takeRule(state_[rod], away));
        return add(rod - 1, 1, Role::Carry);
    }

    // Takes `amount` from `rod`; false when a borrow would leave rod 0.
    bool take(int rod, int amount, Role role) {
        if (rod < 0)
            return false;
        const Technique rule = takeRule(state_[rod], amount);
        if (rule != Technique::TenComplement) {
            record(rod, role, amount, rule, -amount, rule);
            return true;
        }
        // 10 - amount goes on this rod, then the borrow: the same order as
        // a carry's, this rod's own work first.
        const int back = 10 - amount;
        record(rod, role, amount, rule, back, addRule(state_[rod], back));
        return take(rod - 1, 1, Role::Borrow);
    }

private:
    void record(int rod, Role role, int amount, Technique rule, int change, Technique changeBy) {
        assert(changeBy == Technique::Direct || changeBy == Technique::FiveComplement);
        RodWork work;
        work.rod = rod;
        work.role = role;
        work.amount = amount;
        work.technique = rule;
        work.change = change;
        work.changeBy = changeBy;
        work.before = state_[rod];
        work.after = static_cast<std::uint8_t>(state_[rod] + change);
        pressesBetween(rod, work.before, work.after, work.actions);
        for (const Action& action : work.actions)
            step_.moves.push_back(action.move);
        step_.rods |= static_cast<std::uint16_t>(1u << rod);
        state_[rod] = work.after;
        step_.work.push_back(work);
    }

    Digits& state_;
    Step& step_;
};

// The step's name as a teacher gives it: the rule of the digit's rod, and
// "both" when a complement of 10 takes away or adds its 10 - n on that rod
// by the complement of 5. A carry or borrow that the rod to the left takes
// by the complement of 5 does not make it "both": that is the left rod's
// own rule for its 1.
Technique stepTechnique(const Step& step) {
    const RodWork& own = step.digitWork();
    if (own.technique != Technique::TenComplement)
        return own.technique;
    return own.changeBy == Technique::FiveComplement ? Technique::BothComplements
                                                     : Technique::TenComplement;
}

Location at(Standing standing, int step) {
    Location location;
    location.standing = standing;
    location.step = step;
    return location;
}

int part(int digit, bool five) {
    return five ? fivePart(digit) : onesPart(digit);
}

// The parts (a rod's five-bead, a rod's one-beads) of a state that stand
// neither as before a step nor as after it: 0 for its before, its after or
// any mix of them.
int misses(const Step& step, const Digits& state) {
    int count = 0;
    for (int rod = 0; rod < kRods; ++rod) {
        const std::size_t r = static_cast<std::size_t>(rod);
        for (const bool five : {true, false}) {
            const int x = part(state[r], five);
            const int b = part(step.before[r], five);
            const int a = step.works(rod) ? part(step.after[r], five) : b;
            count += x != a && x != b;
        }
    }
    return count;
}

// Whether the part of the rod that `move` presses stands as after the step.
bool moveMade(const Step& step, const Digits& state, const Move& move) {
    const int x = state[move.rod];
    const int a = step.after[move.rod];
    return move.row == frame::Row::img5 ? fivePart(x) == fivePart(a) : onesPart(x) == onesPart(a);
}

Location onStep(const Plan& plan, int index, const Digits& state) {
    const Step& step = plan.steps[static_cast<std::size_t>(index)];
    Location location = at(Standing::OnPlan, index);
    for (const Move& move : step.moves) {
        if (moveMade(step, state, move))
            ++location.done;
        else if (!location.next)
            location.next = move;
    }
    if (!location.next) // the step is done: the next one starts
        return index + 1 < static_cast<int>(plan.steps.size()) ? onStep(plan, index + 1, state)
                                                               : at(Standing::Finished, index + 1);
    return location;
}

} // namespace

Digits pressed(Digits digits, Move move) {
    auto& d = digits[static_cast<std::size_t>(move.rod)];
    d = static_cast<std::uint8_t>(frame::pressedDigit(d, move.row));
    return digits;
}

Few<frame::Row, 4> beadsMoved(const Action& action) {
    Few<frame::Row, 4> rows;
    const int pressed = static_cast<int>(action.move.row);
    switch (action.kind) {
    case ActionKind::LowerFive:
    case ActionKind::RaiseFive:
        rows.push_back(frame::Row::img5);
        break;
    case ActionKind::RaiseOnes: // the pressed bead and those at rest between it and the beam
        for (int row = pressed - action.count + 1; row <= pressed; ++row)
            rows.push_back(static_cast<frame::Row>(row));
        break;
    case ActionKind::TakeOnes: // the pressed bead and the counting ones below it
        for (int row = pressed; row < pressed + action.count; ++row)
            rows.push_back(static_cast<frame::Row>(row));
        break;
    }
    return rows;
}

const Action* Step::actionOf(const Move& move, const RodWork** work) const {
    for (const RodWork& w : this->work)
        for (const Action& action : w.actions)
            if (action.move == move) {
                if (work)
                    *work = &w;
                return &action;
            }
    return nullptr;
}

const RodWork& Step::digitWork() const {
    const auto it = std::find_if(work.begin(), work.end(),
                                 [](const RodWork& w) { return w.role == Role::Digit; });
    assert(it != work.end());
    return *it;
}

namespace {

// Appends the steps of adding `operand` to the number `state` shows, or of
// taking it away, and leaves `state` at the end; false when the result
// does not fit.
bool appendSteps(std::vector<Step>& steps, Digits& state, const Digits& operand, bool adds) {
    for (int rod = 0; rod < kRods; ++rod) {
        const int digit = operand[static_cast<std::size_t>(rod)];
        if (digit == 0)
            continue;
        Step& step = steps.emplace_back();
        step.rod = rod;
        step.digit = digit;
        step.adds = adds;
        step.before = state;
        StepBuilder builder(state, step);
        const bool fits =
            adds ? builder.add(rod, digit, Role::Digit) : builder.take(rod, digit, Role::Digit);
        if (!fits)
            return false;
        step.after = state;
        step.technique = stepTechnique(step);
    }
    return true;
}

} // namespace

std::optional<Plan> makePlan(const Digits& start, const Digits& operand, Operation operation) {
    bool adds = true;
    switch (operation) {
    case Operation::Add:
        break;
    case Operation::Subtract:
        adds = false;
        break;
    case Operation::Multiply:
    case Operation::Divide:
        return std::nullopt;
    }
    Plan plan;
    plan.operation = operation;
    plan.start = start;
    Digits state = start;
    plan.steps.reserve(static_cast<std::size_t>(
        std::count_if(operand.begin(), operand.end(), [](std::uint8_t d) { return d != 0; })));
    if (!appendSteps(plan.steps, state, operand, adds))
        return std::nullopt;
    plan.result = state;
    return plan;
}

namespace {

bool valid(Span span) {
    return span.first >= 0 && span.first <= span.last && span.last < kRods;
}

// The number the rods first to last show.
std::uint64_t valueOn(const Digits& digits, int first, int last) {
    std::uint64_t value = 0;
    for (int rod = first; rod <= last; ++rod)
        value = value * 10 + digits[static_cast<std::size_t>(rod)];
    return value;
}

// Works `stage.value`, its ones on `stage.lastRod`, by adding it (`adds`)
// or taking it away on the whole frame, and appends the stage with its
// steps. False when it does not fit, or when a step would reach a rod left
// of `lowest` (a carry into the multiplicand digit being worked, a borrow
// from the quotient digit).
bool work(Plan& plan, Digits& state, Stage stage, bool adds, int lowest) {
    Digits operand{};
    std::uint64_t value = stage.value;
    for (int rod = stage.lastRod; value > 0; --rod, value /= 10) {
        if (rod < lowest || rod >= kRods)
            return false;
        operand[static_cast<std::size_t>(rod)] = static_cast<std::uint8_t>(value % 10);
    }
    const std::size_t first = plan.steps.size();
    if (!appendSteps(plan.steps, state, operand, adds) || plan.steps.size() == first)
        return false;
    const auto leftOfLowest = static_cast<std::uint16_t>((1u << lowest) - 1u);
    for (std::size_t i = first; i < plan.steps.size(); ++i)
        if ((plan.steps[i].rods & leftOfLowest) != 0)
            return false;
    stage.firstStep = static_cast<int>(first);
    stage.endStep = static_cast<int>(plan.steps.size());
    plan.stages.push_back(stage);
    return true;
}

constexpr bool kAdd = true;
constexpr bool kTake = false;

} // namespace

const Stage* stageOf(const Plan& plan, int step) {
    const auto it = std::upper_bound(plan.stages.begin(), plan.stages.end(), step,
                                     [](int s, const Stage& stage) { return s < stage.endStep; });
    return it != plan.stages.end() && it->firstStep <= step ? &*it : nullptr;
}

int stageIndexOf(const Plan& plan, int step) {
    const Stage* stage = stageOf(plan, step);
    return stage ? static_cast<int>(stage - plan.stages.data()) : -1;
}

std::optional<Plan> makeMultiplicationPlan(const Digits& start, Span multiplicand,
                                           Span multiplier) {
    if (!valid(multiplicand) || !valid(multiplier) || multiplier.last >= multiplicand.first ||
        multiplicand.last + multiplier.size() + 1 >= kRods)
        return std::nullopt;
    Plan plan;
    plan.operation = Operation::Multiply;
    plan.start = start;
    Digits state = start;
    // The multiplicand's last digit first; each of its facts with the
    // multiplier's digits from the first, one rod further right each.
    for (int rod = multiplicand.last; rod >= multiplicand.first; --rod) {
        const int digit = start[static_cast<std::size_t>(rod)];
        if (digit == 0)
            continue;
        for (int j = 0; j < multiplier.size(); ++j) {
            const int factorRod = multiplier.first + j;
            const int factor = start[static_cast<std::size_t>(factorRod)];
            if (factor == 0)
                continue;
            const Stage fact{
                StageKind::Fact, digit,      rod,
                factor,          factorRod,  static_cast<std::uint64_t>(digit * factor),
                rod + 1 + j,     rod + 2 + j};
            if (!work(plan, state, fact, kAdd, rod + 1))
                return std::nullopt;
        }
        const Stage clear{StageKind::ClearDigit, digit, rod, 0, -1, std::uint64_t(digit), rod, rod};
        if (!work(plan, state, clear, kTake, rod))
            return std::nullopt;
    }
    plan.result = state;
    return plan;
}

std::optional<Plan> makeDivisionPlan(const Digits& start, Span dividend, Span divisor) {
    const int size = divisor.size();
    if (!valid(dividend) || !valid(divisor) || divisor.last >= dividend.first ||
        start[static_cast<std::size_t>(divisor.first)] == 0)
        return std::nullopt;
    const std::uint64_t whole = valueOn(start, divisor.first, divisor.last);
    const int first = start[static_cast<std::size_t>(divisor.first)];
    const int quotientOnes = dividend.last - size - 1;
    Plan plan;
    plan.operation = Operation::Divide;
    plan.start = start;
    Digits state = start;
    int previous = -1; // the last quotient digit's rod
    for (int from = dividend.first;;) {
        // What remains begins at its first digit that is not 0.
        int lead = from;
        while (lead <= dividend.last && state[static_cast<std::size_t>(lead)] == 0)
            ++lead;
        if (lead > dividend.last)
            break;
        const bool fits =
            lead + size - 1 <= dividend.last && whole <= valueOn(state, lead, lead + size - 1);
        const int rod = fits ? lead - 2 : lead - 1;
        if (rod > quotientOnes)
            break; // what remains is less than the divisor: the remainder
        if (rod <= divisor.last + 1 || rod <= previous)
            return std::nullopt;
        const std::size_t r = static_cast<std::size_t>(rod);
        int digit = std::min(9, (10 * state[r + 1] + state[r + 2]) / first);
        if (digit == 0)
            return std::nullopt;
        if (!work(plan, state,
                  {StageKind::SetQuotientDigit, digit, rod, 0, -1, std::uint64_t(digit), rod, rod},
                  kAdd, rod))
            return std::nullopt;
        for (int j = 0; j < size;) {
            const int factorRod = divisor.first + j;
            const int factor = start[static_cast<std::size_t>(factorRod)];
            const int ones = rod + 2 + j;
            const int product = digit * factor;
            if (product == 0) {
                ++j;
                continue;
            }
            if (valueOn(state, rod + 1, ones) < static_cast<std::uint64_t>(product)) {
                // Too big: one less, and what was taken for it so far back.
                if (--digit == 0 ||
                    !work(plan, state, {StageKind::LowerTrial, digit, rod, 0, -1, 1, rod, rod},
                          kTake, rod))
                    return std::nullopt;
                const std::uint64_t taken = valueOn(start, divisor.first, factorRod - 1);
                if (taken > 0 &&
                    !work(plan, state,
                          {StageKind::AddBack, digit, rod, 0, -1, taken, rod + 1, rod + 1 + j},
                          kAdd, rod + 1))
                    return std::nullopt;
                continue;
            }
            if (!work(plan, state,
                      {StageKind::TakeProduct, digit, rod, factor, factorRod,
                       std::uint64_t(product), ones - 1, ones},
                      kTake, rod + 1))
                return std::nullopt;
            ++j;
        }
        // Too small: one more, and the divisor taken once more.
        while (valueOn(state, rod + 1, rod + size + 1) >= whole) {
            if (++digit > 9 ||
                !work(plan, state, {StageKind::RaiseTrial, digit, rod, 0, -1, 1, rod, rod}, kAdd,
                      rod) ||
                !work(plan, state,
                      {StageKind::TakeDivisorAgain, digit, rod, 0, -1, whole, rod + 1,
                       rod + size + 1},
                      kTake, rod + 1))
                return std::nullopt;
        }
        previous = rod;
        from = rod + 1;
    }
    plan.result = state;
    return plan;
}

Location locate(const Plan& plan, const Digits& state, int upTo) {
    const int count = static_cast<int>(plan.steps.size());
    // The learner's step, then those before it, latest first. A state that
    // ends a step is where the next one begins; the end of the last step is
    // the result, which a skip does not reach.
    for (int index = std::min(upTo, count - 1); index >= 0; --index)
        if (misses(plan.steps[static_cast<std::size_t>(index)], state) == 0)
            return onStep(plan, index, state);
    // Off the plan, what is due is still the learner's step.
    return at(Standing::OffPlan, std::clamp(upTo, 0, count));
}

Judgement judge(const Plan& plan, const Location& before, Move move, const Location& after) {
    Judgement judgement;
    judgement.expected = before.step;
    if (after.standing != Standing::OffPlan) {
        const bool forward =
            std::pair(after.step, after.done) > std::pair(before.step, before.done);
        judgement.verdict = forward ? Verdict::Right : Verdict::TakenBack;
        return judgement;
    }
    const int count = static_cast<int>(plan.steps.size());
    if (before.step < count && plan.steps[static_cast<std::size_t>(before.step)].works(move.rod)) {
        judgement.verdict = Verdict::WrongBead;
        return judgement;
    }
    // A later digit's own rod before any rod its carries or borrows reach.
    for (const bool ownRod : {true, false})
        for (int index = before.step + 1; index < count; ++index) {
            const Step& step = plan.steps[static_cast<std::size_t>(index)];
            if (ownRod ? step.rod == move.rod : step.works(move.rod)) {
                judgement.verdict = Verdict::LaterDigitFirst;
                judgement.taken = index;
                return judgement;
            }
        }
    judgement.verdict = Verdict::WrongRod;
    return judgement;
}

Judgement judge(const Plan& plan, const Digits& lastOnPlan, Move move, int from) {
    const Location before = locate(plan, lastOnPlan, from);
    return judge(plan, before, move, locate(plan, pressed(lastOnPlan, move), before.step));
}

} // namespace tovrin::lesson
