#pragma once
// A lesson under way: one exercise after another, followed on the frame
// move by move. The learner first sets the first number (any moves, digit
// keys too), then works the operation; each change of the frame is judged
// against the plan, the last moves can be taken back, and the score counts
// the exercises done without a move off the plan.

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
        Setting,  // a move while the first number is being set
        Set,      // the first number now stands: the operation comes next
        Right,    // a move on the plan (also one that takes back a move of the step)
        OffPlan,  // a move off the plan: `judgement` tells what was due
        Finished, // the frame shows the result
        Ignored,  // the exercise is done: nothing is judged
    } kind = Ignored;
    // OffPlan: whether the move was judged from a state on the plan; a move
    // made while already off it, or a digit set by a key, is not.
    bool judged = false;
    Judgement judgement;
};

// The press that changed one rod from `before` to `after`, where one press
// does it: the five-bead when only it moved, else the one-bead that a click
// moves to leave as many at the beam.
std::optional<Move> pressBetween(int rod, int before, int after);

class Session {
public:
    // Starts `exercise` on a frame that shows `frame`; refused (false) when
    // the exercise does not fit the rods. A frame that already shows the
    // first number starts at the operation.
    bool start(const Exercise& exercise, const Digits& frame);

    const Exercise& exercise() const { return exercise_; }
    const Placement& placement() const { return placement_; }
    const Plan& plan() const { return plan_; }
    Phase phase() const { return phase_; }
    // The step due and its next move, from the last state on the plan.
    Location location() const;
    // The last frame state that lay on the plan.
    const Digits& lastOnPlan() const { return lastOnPlan_; }

    // The frame now shows `frame`, after a press or a digit key.
    Followed follow(const Digits& frame);
    // The frame state before the last change, which the frame is to show
    // again; none when there is nothing to take back.
    std::optional<Digits> takeBack();

    // Exercises done, and of those done without a move off the plan, since
    // the score was last reset: a lesson's exercises count together.
    int done() const { return done_; }
    int right() const { return right_; }
    void resetScore() { done_ = right_ = 0; }

private:
    Exercise exercise_;
    Placement placement_;
    Plan plan_;
    Phase phase_ = Phase::Done;
    Digits frame_{};
    Digits lastOnPlan_{};
    int step_ = 0;
    bool offPlan_ = false;        // a move off the plan was made in this exercise
    bool counted_ = false;        // the exercise has been scored
    std::vector<Digits> history_; // the frame before each change
    std::size_t setAt_ = 0;       // changes made when the first number stood
    int done_ = 0;
    int right_ = 0;
};

} // namespace tovrin::lesson
