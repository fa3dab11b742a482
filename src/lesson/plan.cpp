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
    // Pressing the to-th one-bead at rest brings it to the beam with those
    // below it; pressing the (to+1)-th counting one drops it with those
    // below it, leaving `to` at the beam.
    if (to > from)
        actions.push_back(
            {ActionKind::RaiseOnes, to - from, {rod, static_cast<frame::Row>(to - 1)}});
    else if (to < from)
        actions.push_back({ActionKind::TakeOnes, from - to, {rod, static_cast<frame::Row>(to)}});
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
        // The borrow comes first, then 10 - amount goes on this rod.
        if (!take(rod - 1, 1, Role::Borrow))
            return false;
        const int back = 10 - amount;
        record(rod, role, amount, rule, back, addRule(state_[rod], back));
        return true;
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
// "both" when a complement of 10 has any of its rods worked by the
// complement of 5.
Technique stepTechnique(const Step& step) {
    const Technique rule = step.digitWork().technique;
    if (rule != Technique::TenComplement)
        return rule;
    const bool byFive = std::any_of(step.work.begin(), step.work.end(), [](const RodWork& w) {
        return w.changeBy == Technique::FiveComplement;
    });
    return byFive ? Technique::BothComplements : Technique::TenComplement;
}

Location at(Standing standing, int step) {
    Location location;
    location.standing = standing;
    location.step = step;
    return location;
}

// How a state stands against the states of one step, part by part (a
// rod's five-bead, a rod's one-beads).
struct Fit {
    int misses = 0;    // parts outside the step's states: 0 for its before, its after, any mix
    bool begun = true; // no part the step moves stands as before it
};

int part(int digit, bool five) {
    return five ? fivePart(digit) : onesPart(digit);
}

Fit fitOf(const Step& step, const Digits& state) {
    Fit fit;
    for (int rod = 0; rod < kRods; ++rod) {
        const std::size_t r = static_cast<std::size_t>(rod);
        for (const bool five : {true, false}) {
            const int x = part(state[r], five);
            const int b = part(step.before[r], five);
            const int a = step.works(rod) ? part(step.after[r], five) : b;
            if (a != b && x == b)
                fit.begun = false;
            fit.misses += x != a && x != b;
        }
    }
    return fit;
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

const RodWork& Step::digitWork() const {
    const auto it = std::find_if(work.begin(), work.end(),
                                 [](const RodWork& w) { return w.role == Role::Digit; });
    assert(it != work.end());
    return *it;
}

std::optional<Plan> makePlan(const Digits& start, const Digits& operand, Operation operation) {
    Plan plan;
    plan.operation = operation;
    plan.start = start;
    Digits state = start;
    plan.steps.reserve(static_cast<std::size_t>(
        std::count_if(operand.begin(), operand.end(), [](std::uint8_t d) { return d != 0; })));
    for (int rod = 0; rod < kRods; ++rod) {
        const int digit = operand[static_cast<std::size_t>(rod)];
        if (digit == 0)
            continue;
        Step& step = plan.steps.emplace_back();
        step.rod = rod;
        step.digit = digit;
        step.before = state;
        StepBuilder builder(state, step);
        const bool fits = operation == Operation::Add ? builder.add(rod, digit, Role::Digit)
                                                      : builder.take(rod, digit, Role::Digit);
        if (!fits)
            return std::nullopt;
        step.after = state;
        step.technique = stepTechnique(step);
    }
    plan.result = state;
    return plan;
}

Location locate(const Plan& plan, const Digits& state, int from) {
    const int count = static_cast<int>(plan.steps.size());
    if (state == plan.result)
        return at(Standing::Finished, count);
    // The learner's step and those after it in order, then those before it,
    // latest first. A state that ends a step is where the next one begins.
    from = std::clamp(from, 0, count);
    for (int i = 0; i < count; ++i) {
        const int index = from + i < count ? from + i : count - 1 - i;
        if (fitOf(plan.steps[static_cast<std::size_t>(index)], state).misses == 0)
            return onStep(plan, index, state);
    }
    // Off the plan: the step due is that of the nearest states, the
    // earliest of equally near ones. Nearest to a step's end is the next
    // step's due; a state one wrong press from the result is due nothing.
    Location off = at(Standing::OffPlan, count);
    std::pair best(kRods * 2 + 1, count);
    for (int index = 0; index < count; ++index) {
        const Fit fit = fitOf(plan.steps[static_cast<std::size_t>(index)], state);
        const std::pair here(fit.misses, fit.begun ? index + 1 : index);
        if (here < best)
            best = here;
    }
    off.step = best.second;
    return off;
}

Judgement judge(const Plan& plan, const Digits& lastOnPlan, Move move, int from) {
    const Location before = locate(plan, lastOnPlan, from);
    const Location after = locate(plan, pressed(lastOnPlan, move), before.step);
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

} // namespace tovrin::lesson
