#pragma once
// A lesson under way: one exercise after another, followed on the frame
// change by change. The learner first sets the first number (beads, digit
// keys or Preset), or for a multiplication or a division finds both laid
// out by the lesson, then works the operation bead by bead; every press is
// judged against the plan, a digit key or a Preset during the operation is
// told as no bead move, any change can be taken back, and the score counts
// the exercises done without a slip.

#include "frame/change.h"
#include "lesson/exercise.h"
#include "lesson/plan.h"

#include <optional>
#include <vector>

namespace tovrin::lesson {

enum class Phase : std::uint8_t {
    Setting, // the first number is being set
    Working, // the operation is being worked
    Done,    // the frame shows the result
};

// What a change of the frame was, for what is said of it.
struct Followed {
    enum Kind : std::uint8_t {
        Setting,    // a change while the first number is being set
        Set,        // the first number now stands: the operation comes next
        Right,      // a press on the plan (also one that takes back a move of the step)
        OffPlan,    // a press off the plan: `judgement` tells what was due
        StillOff,   // a press made while off the plan, which stays off it
        BackOnPlan, // a press that brings the frame back onto the plan
        NotAMove,   // a digit key or a Preset during the operation
        Finished,   // the frame shows the result
        Ignored,    // the exercise is done, or the change was the lesson's own
    } kind = Ignored;
    // OffPlan: the verdict; every kind: `expected`, the step due now.
    Judgement judgement;
};

class Session {
public:
    // Starts `exercise` on a frame that shows `frame`; refused (false) when
    // the exercise does not fit the rods. A frame that already shows the
    // first number starts at the operation; so does a multiplication or a
    // division, whose numbers the lesson lays out (laidOutByLesson) on the
    // frame, whatever `frame` shows: the frame is to show placement().start.
    bool start(const Exercise& exercise, const Digits& frame);

    const Exercise& exercise() const { return exercise_; }
    const Placement& placement() const { return placement_; }
    const Plan& plan() const { return plan_; }
    Phase phase() const { return phase_; }
    // Where the last state on the plan stands: the step due and its next
    // move.
    const Location& location() const { return at_; }
    // The last frame state that lay on the plan.
    const Digits& lastOnPlan() const { return lastOnPlan_; }
    // Whether the frame stands on the plan now.
    bool onPlan() const { return frame_ == lastOnPlan_; }
    // Whether this exercise has had a slip: a press off the plan, a digit
    // key or a Preset during the operation.
    bool slipped() const { return slipped_; }

    // The frame changed. Changes the lesson made itself (Cause::TakeBack,
    // Cause::Lesson) are its own and not judged.
    Followed follow(const frame::Change& change);
    // The frame state before the last change, which the frame is to show
    // again; none when there is nothing to take back.
    std::optional<Digits> takeBack();

    // Exercises done, and of those done without a slip, since the score was
    // last reset: a lesson's exercises count together.
    int done() const { return done_; }
    int right() const { return right_; }
    void resetScore() { done_ = right_ = 0; }

private:
    // The frame now shows `frame`, on the plan at `here`.
    void reach(const Digits& frame, const Location& here);
    void finish();

    Exercise exercise_;
    Placement placement_;
    Plan plan_;
    Phase phase_ = Phase::Done;
    Digits frame_{};
    Digits lastOnPlan_{};
    Location at_;
    bool slipped_ = false;
    bool counted_ = false;        // the exercise has been scored
    std::vector<Digits> history_; // the frame before each change
    std::size_t setAt_ = 0;       // changes made when the first number stood
    int done_ = 0;
    int right_ = 0;
};

} // namespace tovrin::lesson
