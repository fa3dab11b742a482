#include "lesson/session.h"

namespace tovrin::lesson {

std::optional<Move> pressBetween(int rod, int before, int after) {
    if (before == after)
        return std::nullopt;
    const bool fiveMoved = (before >= 5) != (after >= 5);
    const int from = before % 5, to = after % 5;
    if (fiveMoved)
        return from == to ? std::optional<Move>(Move{rod, frame::Row::img5}) : std::nullopt;
    // Raising to `to` presses the to-th one-bead; taking away down to `to`
    // presses the one above it, the (to+1)-th.
    const int row = to > from ? to - 1 : to;
    return Move{rod, static_cast<frame::Row>(row)};
}

bool Session::start(const Exercise& exercise, const Digits& frame) {
    const std::optional<Placement> placement = place(exercise);
    std::optional<Plan> plan = planFor(exercise);
    if (!placement || !plan)
        return false;
    exercise_ = exercise;
    placement_ = *placement;
    plan_ = std::move(*plan);
    history_.clear();
    setAt_ = 0;
    offPlan_ = false;
    counted_ = false;
    frame_ = frame;
    lastOnPlan_ = placement_.start;
    step_ = 0;
    phase_ = Phase::Setting;
    if (frame == placement_.start)
        phase_ = Phase::Working;
    return true;
}

Location Session::location() const {
    return locate(plan_, lastOnPlan_, step_);
}

Followed Session::follow(const Digits& frame) {
    Followed out;
    if (phase_ == Phase::Done || frame == frame_)
        return out; // Ignored
    history_.push_back(frame_);
    const Digits before = frame_;
    frame_ = frame;
    if (phase_ == Phase::Setting) {
        if (frame != placement_.start) {
            out.kind = Followed::Setting;
            return out;
        }
        phase_ = Phase::Working;
        setAt_ = history_.size();
        lastOnPlan_ = frame;
        step_ = 0;
        out.kind = Followed::Set;
        return out;
    }
    const Location here = locate(plan_, frame, step_);
    if (here.standing == Standing::Finished) {
        phase_ = Phase::Done;
        lastOnPlan_ = frame;
        step_ = here.step;
        if (!counted_) {
            counted_ = true;
            ++done_;
            if (!offPlan_)
                ++right_;
        }
        out.kind = Followed::Finished;
        return out;
    }
    // The press that made this change, where one press on one rod did.
    std::optional<Move> move;
    int changed = 0;
    for (int rod = 0; rod < kRods; ++rod)
        if (before[rod] != frame[rod]) {
            ++changed;
            move = pressBetween(rod, before[rod], frame[rod]);
        }
    if (changed != 1)
        move.reset();
    if (here.standing == Standing::OnPlan) {
        lastOnPlan_ = frame;
        step_ = here.step;
        out.kind = Followed::Right;
        return out;
    }
    offPlan_ = true;
    out.kind = Followed::OffPlan;
    if (move && before == lastOnPlan_) {
        out.judged = true;
        out.judgement = judge(plan_, lastOnPlan_, *move, step_);
    } else {
        // A move made while already off the plan, or a digit set by a key:
        // what is due is still the step of the last state on the plan.
        out.judgement.verdict = Verdict::WrongRod;
        out.judgement.expected = location().step;
    }
    return out;
}

std::optional<Digits> Session::takeBack() {
    if (history_.empty())
        return std::nullopt;
    frame_ = history_.back();
    history_.pop_back();
    if (phase_ != Phase::Setting && history_.size() < setAt_) {
        phase_ = Phase::Setting;
        return frame_;
    }
    if (phase_ == Phase::Setting)
        return frame_;
    phase_ = Phase::Working;
    const Location here = locate(plan_, frame_, step_);
    if (here.standing == Standing::OnPlan) {
        phase_ = Phase::Working;
        lastOnPlan_ = frame_;
        step_ = here.step;
    }
    return frame_;
}

} // namespace tovrin::lesson
