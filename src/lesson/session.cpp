/*
 * Carries one exercise from setting the first number to showing the result. start() must succeed
 * before follow() or takeBack() has a plan to work with. follow() then records each change, has
 * locate() place the new frame, and hands states on the plan to reach(), which calls finish() once
 * the result stands. takeBack() unwinds the same history and locates the frame again.
 */
#include "lesson/session.h"

namespace tovrin::lesson {

bool Session::start(const Exercise& exercise, const Digits& frame) {
    const std::optional<Placement> placement = place(exercise);
    std::optional<Plan> plan =
        placement ? planFor(*placement, exercise.operation) : std::optional<Plan>();
    // No member is written before this check, so a refused exercise leaves the one under way and
    // the score as they were.
    if (!plan || plan->steps.empty())
        return false;
    exercise_ = exercise;
    placement_ = *placement;
    plan_ = std::move(*plan);
    history_.clear();
    setAt_ = 0;
    slipped_ = false;
    counted_ = false;
    frame_ = laidOutByLesson(exercise.operation) ? placement_.start : frame;
    lastOnPlan_ = placement_.start;
    at_ = locate(plan_, lastOnPlan_, 0);
    phase_ = frame_ == placement_.start ? Phase::Working : Phase::Setting;
    return true;
}

void Session::reach(const Digits& frame, const Location& here) {
    lastOnPlan_ = frame;
    at_ = here;
    if (here.standing == Standing::Finished)
        finish();
}

void Session::finish() {
    phase_ = Phase::Done;
    // Taking back the last change and finishing again reaches this twice, but the exercise scores
    // once.
    if (counted_)
        return;
    counted_ = true;
    ++done_;
    if (!slipped_)
        ++right_;
}

Followed Session::follow(const frame::Change& change) {
    Followed out;
    if (phase_ == Phase::Done || change.cause == frame::Cause::TakeBack ||
        change.cause == frame::Cause::Lesson || change.after == frame_)
        return out; // Ignored
    history_.push_back(frame_);
    frame_ = change.after;
    if (phase_ == Phase::Setting) {
        if (frame_ != placement_.start) {
            out.kind = Followed::Setting;
            return out;
        }
        phase_ = Phase::Working;
        // The change that completed the number is already in history_: after three changes setAt_
        // is 3.
        setAt_ = history_.size();
        reach(frame_, locate(plan_, frame_, 0));
        out.kind = Followed::Set;
        out.judgement.expected = at_.step;
        return out;
    }
    const bool wasOnPlan = change.before == lastOnPlan_;
    // Copied because reach() overwrites at_ before judge() needs the old position.
    const Location before = at_;
    Location here = locate(plan_, frame_, at_.step);
    if (change.cause != frame::Cause::Press) {
        // Digits set by keys or a Preset are no work on the beads, but the
        // result they set ends the exercise.
        slipped_ = true;
        if (frame_ == placement_.result) {
            here.standing = Standing::Finished;
            here.step = static_cast<int>(plan_.steps.size());
            here.next.reset();
        }
    }
    const bool onPlan = here.standing != Standing::OffPlan;
    if (change.cause != frame::Cause::Press) {
        if (onPlan)
            reach(frame_, here);
        out.kind = phase_ == Phase::Done ? Followed::Finished : Followed::NotAMove;
    } else if (onPlan) {
        reach(frame_, here);
        if (phase_ == Phase::Done)
            out.kind = Followed::Finished;
        else if (!wasOnPlan)
            out.kind = Followed::BackOnPlan;
        else
            out.kind = Followed::Right;
        if (wasOnPlan)
            out.judgement = judge(plan_, before, {change.rod, change.row}, here);
    } else {
        slipped_ = true;
        if (wasOnPlan) {
            out.kind = Followed::OffPlan;
            out.judgement = judge(plan_, before, {change.rod, change.row}, here);
            return out;
        }
        out.kind = Followed::StillOff;
    }
    out.judgement.expected = at_.step;
    return out;
}

std::optional<Digits> Session::takeBack() {
    if (history_.empty())
        return std::nullopt;
    frame_ = history_.back();
    history_.pop_back();
    // With setAt_ at 3, taking back one press leaves 3 entries and the operation goes on; the next
    // leaves 2, so the number is no longer set. If start() went straight to the operation, setAt_
    // is 0 and the size test never holds.
    if (history_.size() < setAt_ || phase_ == Phase::Setting) {
        phase_ = Phase::Setting;
        setAt_ = 0;
        lastOnPlan_ = placement_.start;
        at_ = locate(plan_, lastOnPlan_, 0);
        return frame_;
    }
    phase_ = Phase::Working;
    const Location here = locate(plan_, frame_, at_.step);
    // While still off the plan, at_ and lastOnPlan_ keep their values, so the same step stays due.
    if (here.standing != Standing::OffPlan)
        reach(frame_, here);
    return frame_;
}

} // namespace tovrin::lesson
