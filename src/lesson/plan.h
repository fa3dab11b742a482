#pragma once
// How a teacher adds or takes away one number on the frame, move by move,
// how a multiplication or a division is worked as a list of such additions
// and subtractions, and where a learner's frame stands against that plan.
// Free of widgets: a rod is its digit, a move is one press of one bead, with
// the effect frame::pressedDigit gives it.

#include "frame/change.h"
#include "frame/rodrules.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tovrin::lesson {

inline constexpr int kRods = frame::kRodCount;

// The digits of the 15 rods, rod 0 the leftmost, as the frame keeps them.
using Digits = frame::Digits;

// A list of at most N kept in place: a plan is made for every exercise
// drawn, and its steps come without a heap allocation each.
template <class T, std::size_t N> class Few {
public:
    void push_back(const T& item) {
        assert(size_ < N);
        items_[size_++] = item;
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + size_; }
    friend bool operator==(const Few& a, const Few& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    std::array<T, N> items_{};
    std::size_t size_ = 0;
};

enum class Operation : std::uint8_t { Add, Subtract, Multiply, Divide };

// The ways to work one digit on a rod, easiest first; a teacher uses the
// first that fits. BothComplements is the complement of 10 with part of
// its work done by the complement of 5.
enum class Technique : std::uint8_t { Direct, FiveComplement, TenComplement, BothComplements };

// One press of one bead. Beads that travel together (a one-bead pushed
// with those between it and where it goes) are one move.
struct Move {
    int rod = 0;
    frame::Row row = frame::Row::img1;
    friend bool operator==(const Move&, const Move&) = default;
};

// The frame after a press, as a click leaves it.
Digits pressed(Digits digits, Move move);

// What a move does, in a teacher's words: one-beads raised to the beam or
// taken away from it, the five-bead lowered to the beam or raised from it.
enum class ActionKind : std::uint8_t { RaiseOnes, TakeOnes, LowerFive, RaiseFive };

struct Action {
    ActionKind kind = ActionKind::RaiseOnes;
    int count = 0; // beads that travel: 1 for the five-bead, 1 to 4 one-beads
    Move move;
};

// The beads an action moves, the pressed one with those that travel with
// it, from the top down.
Few<frame::Row, 4> beadsMoved(const Action& action);

// Why a rod is worked within a step: it holds the digit's place, or it
// takes the 1 carried to it or borrowed from it by the rod on its right.
enum class Role : std::uint8_t { Digit, Carry, Borrow };

// One rod's part of a step.
struct RodWork {
    int rod = 0;
    Role role = Role::Digit;
    // What this rod is asked to add or take away: the digit, or the 1 of a
    // carry or borrow.
    int amount = 0;
    // The rule for `amount` on this rod: Direct, FiveComplement, or
    // TenComplement when this rod passes a carry or borrow on to its left.
    Technique technique = Technique::Direct;
    // The change this rod's digit takes: +amount or -amount, or under the
    // complement of 10 the 10 - amount taken away (adding) or added
    // (taking away).
    int change = 0;
    // How `change` is done on this rod's beads: Direct or FiveComplement.
    Technique changeBy = Technique::Direct;
    std::uint8_t before = 0;
    std::uint8_t after = 0;
    Few<Action, 2> actions; // the five-bead first
};

// One digit of the operand worked on its rod.
struct Step {
    int rod = 0;      // the digit's rod
    int digit = 0;    // 1 to 9
    bool adds = true; // the digit is added; false: taken away
    Technique technique = Technique::Direct;
    // In the teacher's order: the digit's rod, then each rod that a carry
    // or a borrow reaches, leftwards. (A teacher takes the other order
    // within a step too; the hints give this one.)
    Few<RodWork, kRods> work;
    Few<Move, 2 * kRods> moves; // every action's move, in the same order
    Digits before{};
    Digits after{};
    std::uint16_t rods = 0; // bit r set when the step works rod r

    bool works(int rod) const { return (rods >> rod & 1u) != 0; }
    const RodWork& digitWork() const;
    // The action a move of this step makes, with the rod's work it belongs
    // to; none for a move that is not the step's.
    const Action* actionOf(const Move& move, const RodWork** work = nullptr) const;
};

// What one stage of a multiplication or a division does. Each stage is an
// addition or a subtraction on the rods, worked by steps like any other.
enum class StageKind : std::uint8_t {
    Fact,             // a multiplicand digit times a multiplier digit, added as two digits
    ClearDigit,       // the multiplicand digit taken off once its facts are added
    SetQuotientDigit, // the trial digit of the quotient set on its rod
    TakeProduct,      // the trial digit times a divisor digit, taken away as two digits
    LowerTrial,       // a product could not be taken: the trial digit lowered by 1...
    AddBack,          // ...and what was taken for it so far added back
    RaiseTrial,       // what remains is still the divisor or more: the digit raised by 1...
    TakeDivisorAgain, // ...and the divisor taken away once more
};

struct Stage {
    StageKind kind = StageKind::Fact;
    // The multiplicand digit (Fact, ClearDigit), or the quotient digit as
    // the stage leaves it; and its rod.
    int digit = 0;
    int digitRod = 0;
    // Fact, TakeProduct: the multiplier or divisor digit, and its rod.
    int factor = 0;
    int factorRod = -1;
    // The number added or taken away: the two-digit product (42 for 7 x
    // 6; 6 for 3 x 2, worked as 06), the digit set, cleared, lowered or
    // raised (1), the divisor's leading digits added back, the divisor.
    std::uint64_t value = 0;
    // The rods `value` is worked on, its ones on `lastRod`: two for a fact
    // or a product, as it is said ("on the two rods right of the 7"), even
    // where its tens are 0.
    int firstRod = 0;
    int lastRod = 0;
    // The plan's steps that work it: steps[firstStep] up to, not including,
    // steps[endStep]. Never empty: a product of 0 is no stage.
    int firstStep = 0;
    int endStep = 0;
    friend bool operator==(const Stage&, const Stage&) = default;
};

struct Plan {
    Operation operation = Operation::Add;
    Digits start{};
    Digits result{};
    // Adding, taking away: the operand's highest place first. Multiplying,
    // dividing: every stage's steps, one stage after another.
    std::vector<Step> steps;
    std::vector<Stage> stages; // multiplying and dividing only
};

// The stage of a multiplication or a division that step `step` works;
// none for adding and taking away, or past the last step.
const Stage* stageOf(const Plan& plan, int step);
// The same as its place in `plan.stages`, or -1.
int stageIndexOf(const Plan& plan, int step);

// The plan for adding `operand` to, or taking it from, the number that
// `start` shows, both on the same rods. Refused (nullopt) when the result
// does not fit: a carry out of rod 0, or a number taken from a smaller one;
// and for Multiply and Divide, which take more than one number on the rods
// (see makeMultiplicationPlan, makeDivisionPlan).
std::optional<Plan> makePlan(const Digits& start, const Digits& operand, Operation operation);

// Rods first to last, rod 0 the leftmost.
struct Span {
    int first = 0;
    int last = -1;
    int size() const { return last - first + 1; }
    friend bool operator==(const Span&, const Span&) = default;
};

// Multiplying the multiplicand on its rods by the multiplier on its rods,
// both on `start`. The multiplicand's digits from its last: each times
// every multiplier digit from the first, the product added as two digits
// on the two rods right of the multiplicand digit for the first multiplier
// digit, one rod further right for each next one; then that multiplicand
// digit cleared. Refused when a product would run past rod 14 or reach the
// multiplicand digit being worked.
std::optional<Plan> makeMultiplicationPlan(const Digits& start, Span multiplicand, Span multiplier);

// Dividing the dividend on its rods by the divisor on its rods, both on
// `start`, the rods between them empty. The quotient's ones digit lands one
// rod further left than the divisor has digits, left of the dividend's ones
// (the last product of a quotient digit ends on the dividend's ones rod);
// what remains right of it is the remainder. Each quotient digit goes two
// rods left of what remains of the dividend when the divisor is at most as
// many of its leading digits, else one rod left. The trial digit is the two
// digits right of its rod divided by the divisor's first digit, at most 9:
// it is set, then each product of it and a divisor digit is taken away as
// two digits, the first on the two rods right of the quotient digit, each
// next one rod further right. A product that cannot be taken lowers the
// trial digit by 1 and adds back what was taken for it so far, then the
// products go on; what remains the divisor or more raises it by 1 and takes
// the divisor away again. (The trial from the leading digits is never too
// small, so a plan made here never raises; the stages for it are kept for
// another way of finding the trial digit.) Refused when the divisor's first
// digit is 0, or when a quotient digit would not leave an empty rod right
// of the divisor.
std::optional<Plan> makeDivisionPlan(const Digits& start, Span dividend, Span divisor);

// Where a frame state stands against a plan.
enum class Standing : std::uint8_t { OnPlan, Finished, OffPlan };

struct Location {
    Standing standing = Standing::OffPlan;
    // OnPlan: the step under way, or the next to start. Finished: the
    // number of steps. OffPlan: the step the learner was at, still due;
    // judge() tells what the press that left the plan was.
    int step = 0;
    int done = 0;             // OnPlan: moves of the step already made
    std::optional<Move> next; // OnPlan: the next move in the teacher's order
};

// Within a step its moves are taken in any order: the step's state before,
// with any of its moves made, is on the plan. A state that ends a step
// starts the next one. `upTo` is the step the learner was last located at:
// the state is on the plan when it lies within that step or an earlier one
// (a move of the step, or of a step done, taken back), never when it skips
// a step's moves. A state can lie within two steps: 358 + 467 with only the
// hundreds' five-bead lowered (858) is also the tens' step with its carry
// to the hundreds made first; the later step is tried first.
Location locate(const Plan& plan, const Digits& state, int upTo);

// A move judged from the last state that was on the plan.
enum class Verdict : std::uint8_t {
    Right,           // one of the current step's moves
    TakenBack,       // undoes one of the current step's moves: still on the plan
    WrongBead,       // the current step's rod, but no move of the step
    LaterDigitFirst, // a rod of a later step, before the current one is done
    WrongRod,        // a rod no step left works
};

struct Judgement {
    Verdict verdict = Verdict::WrongRod;
    int expected = 0; // the step the learner is at (its rod and digit tell what was due)
    int taken = -1;   // LaterDigitFirst: the later step whose rod was pressed
};

// `move` made where the frame stood at `before` (on the plan or finished),
// which left it at `after`, as locate() found it from `before.step`.
Judgement judge(const Plan& plan, const Location& before, Move move, const Location& after);
// The same from the last state on the plan, located from step `from`.
Judgement judge(const Plan& plan, const Digits& lastOnPlan, Move move, int from);

} // namespace tovrin::lesson
