// The lesson engine, which needs no window: a teacher's plan for a + b and
// a - b, where a frame state stands against it, the exercises of each level
// and the line a teacher types.

#include "app/exercisetext.h"
#include "app/language.h"
#include "app/lessonwords.h"
#include "common/places.h"
#include "common/text.h"
#include "entry/presetentry.h"
#include "entry/presetrules.h"
#include "lesson/exercise.h"
#include "lesson/session.h"
#include "support/fakes.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>
#include <tuple>

using namespace tovrin;
using namespace tovrin::lesson;
using frame::Row;

Q_DECLARE_METATYPE(tovrin::lesson::Verdict)
Q_DECLARE_METATYPE(tovrin::lesson::ParseError)

namespace {

// The rods for a number written right-aligned on rod 14: "358" puts 3, 5
// and 8 on rods 12, 13 and 14.
Digits rods(QStringView number) {
    Digits digits{};
    const int from = kRods - static_cast<int>(number.size());
    for (int i = 0; i < number.size(); ++i)
        digits[static_cast<std::size_t>(from + i)] =
            static_cast<std::uint8_t>(number[i].digitValue());
    return digits;
}

Digits rods(std::uint64_t value) {
    Digits digits{};
    for (int rod = kRods - 1; rod >= 0; --rod, value /= 10)
        digits[static_cast<std::size_t>(rod)] = static_cast<std::uint8_t>(value % 10);
    return digits;
}

// The sign of an operation as the tables write it.
char sign(Operation operation) {
    switch (operation) {
    case Operation::Add:
        return '+';
    case Operation::Subtract:
        return '-';
    case Operation::Multiply:
        return 'x';
    case Operation::Divide:
        return ':';
    }
    return '?';
}

QString text(const Digits& digits) {
    QString s;
    for (const std::uint8_t d : digits)
        s += QChar(u'0' + d);
    return s;
}

// What a press does to its rod's digit, as its action says.
int actionChange(const Action& action) {
    switch (action.kind) {
    case ActionKind::RaiseOnes:
        return action.count;
    case ActionKind::TakeOnes:
        return -action.count;
    case ActionKind::LowerFive:
        return 5;
    case ActionKind::RaiseFive:
        return -5;
    }
    return 0;
}

// Whether every bead a rod's actions move goes the operation's way: toward
// the beam when adding, away from it when taking away.
bool oneWay(const RodWork& work) {
    const auto up = [](const Action& a) { return actionChange(a) > 0; };
    return std::all_of(work.actions.begin(), work.actions.end(), up) ||
           std::none_of(work.actions.begin(), work.actions.end(), up);
}

// A step in short: its technique, then each rod's actions, "+5" lowering
// the five-bead, "-5" raising it, "+n" and "-n" one-beads.
QString describe(const Step& step) {
    static const char* const names[] = {"direct", "five", "ten", "both"};
    QString s = QString::fromLatin1(names[static_cast<int>(step.technique)]);
    for (const RodWork& work : step.work) {
        s += QStringLiteral(" %1:").arg(work.rod);
        for (const Action& action : work.actions)
            s += QStringLiteral("%1%2")
                     .arg(actionChange(action) > 0 ? "+" : "-")
                     .arg(std::abs(actionChange(action)));
    }
    return s;
}

// A number's fault in short, as the reader of numbers names it: "not a
// digit a", "two points", "grouping ,", or "no digit" where none is found.
QString faultOf(NumberFault fault, char32_t culprit) {
    const QString c = QString::fromUcs4(&culprit, 1);
    switch (fault) {
    case NumberFault::NotADigit:
        return QStringLiteral("not a digit ") + c;
    case NumberFault::TwoPoints:
        return QStringLiteral("two points");
    case NumberFault::Grouping:
        return QStringLiteral("grouping ") + c;
    case NumberFault::None:
        break;
    }
    return QStringLiteral("no digit");
}

QString describe(const Plan& plan) {
    QStringList steps;
    for (const Step& step : plan.steps)
        steps << describe(step);
    return steps.join(QStringLiteral(" ; "));
}

Plan planOf(const Exercise& exercise) {
    const std::optional<Plan> plan = planFor(exercise);
    if (!plan)
        qFatal("no plan for an exercise that fits");
    return *plan;
}

// Every state within step `step` of a plan: its before with any of its
// moves made, found by pressing the beads.
void statesOfStep(const Step& step, std::set<Digits>& states) {
    const std::size_t count = step.moves.size();
    for (std::uint32_t made = 0; made < (1u << count); ++made) {
        Digits state = step.before;
        for (std::size_t m = 0; m < count; ++m)
            if (made >> m & 1u)
                state = pressed(state, step.moves[m]);
        states.insert(state);
    }
}

const std::array<Row, frame::kRowCount> kRows = {Row::img1, Row::img2, Row::img3, Row::img4,
                                                 Row::img5};

// Exercises whose steps hold few enough moves to try every order and every
// state: chained carries and borrows, both complements, decimals.
const std::array<Exercise, 9> kWalked = {{
    {358, 467, 0, Operation::Add},
    {1000, 1, 0, Operation::Subtract},
    {5, 7, 0, Operation::Add},
    {12, 7, 0, Operation::Subtract},
    {46, 5, 0, Operation::Add},
    {907, 98, 0, Operation::Subtract},
    {250, 75, 2, Operation::Add},
    {4999, 4501, 0, Operation::Add},
    {10500, 9876, 0, Operation::Subtract},
}};

} // namespace

class LessonTest : public QObject {
    Q_OBJECT
private slots:
    // Every a + b and a - b (a >= b) for a and b up to 999: the moves,
    // pressed one by one as a click presses them, end at the result; each
    // action says what its press does, on its own rod; the steps follow b's
    // digits from the highest place; the technique named is the one the
    // moves show, a complement only where the beads are not free.
    void everySumAndDifferenceUpTo999() {
        for (const Operation op : {Operation::Add, Operation::Subtract})
            for (std::uint64_t a = 0; a < 1000; ++a)
                for (std::uint64_t b = 0; b <= (op == Operation::Add ? 999 : a); ++b)
                    if (!checkPlan(a, b, op))
                        QFAIL(qPrintable(QStringLiteral("%1 %2 %3").arg(a).arg(sign(op)).arg(b)));
    }

    // The examples a teacher gives, each with its technique and moves, rods
    // 12, 13 and 14 the hundreds, tens and ones.
    void followsTheTeachersExamples_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("steps");
        QTest::newRow("2 + 2") << "2" << true << "2"
                               << "direct 14:+2";
        QTest::newRow("3 + 4") << "3" << true << "4"
                               << "five 14:+5-1";
        QTest::newRow("7 + 8") << "7" << true << "8"
                               << "ten 14:-2 13:+1";
        QTest::newRow("5 + 7") << "5" << true << "7"
                               << "both 14:-5+2 13:+1";
        QTest::newRow("13 - 9") << "13" << false << "9"
                                << "ten 14:+1 13:-1";
        QTest::newRow("12 - 7") << "12" << false << "7"
                                << "both 14:+5-2 13:-1";
        QTest::newRow("358 + 467") << "358" << true << "467"
                                   << "five 12:+5-1 ; both 13:-5+1 12:+1 ; ten 14:-3 13:+1";
        QTest::newRow("1000 - 1") << "1000" << false << "1"
                                  << "ten 14:+5+4 13:+5+4 12:+5+4 11:-1";
        // A carry taken by the complement of 5 on the rod to the left: the
        // left rod's own rule for its 1, not "both complements".
        QTest::newRow("46 + 5") << "46" << true << "5"
                                << "ten 14:-5 13:+5-4";
        QTest::newRow("50 - 4") << "50" << false << "4"
                                << "ten 14:+5+1 13:-5+4";
        QTest::newRow("9 - 3") << "9" << false << "3"
                               << "direct 14:-3";
        QTest::newRow("6 - 4") << "6" << false << "4"
                               << "five 14:-5+1";
        QTest::newRow("zeros skipped") << "0" << true << "503"
                                       << "direct 12:+5 ; direct 14:+3";
    }
    void followsTheTeachersExamples() {
        QFETCH(QString, a);
        QFETCH(bool, add);
        QFETCH(QString, b);
        QFETCH(QString, steps);
        const std::optional<Plan> plan =
            makePlan(rods(a), rods(b), add ? Operation::Add : Operation::Subtract);
        QVERIFY(plan);
        QCOMPARE(describe(*plan), steps);
    }

    // What each rod of a "both complements" step is asked and how it does
    // it, as the words for the learner will say it.
    void explainsBothComplements() {
        const Plan plan = planOf({358, 467, 0, Operation::Add});
        const Step& tens = plan.steps[1];
        QCOMPARE(tens.rod, 13);
        QCOMPARE(tens.digit, 6);
        QCOMPARE(tens.work.size(), std::size_t(2));
        const RodWork& own = tens.digitWork();
        QCOMPARE(own.role, Role::Digit);
        QCOMPARE(own.technique, Technique::TenComplement);
        QCOMPARE(own.change, -4);
        QCOMPARE(own.changeBy, Technique::FiveComplement);
        const RodWork& carry = tens.work[1];
        QCOMPARE(carry.rod, 12);
        QCOMPARE(carry.role, Role::Carry);
        QCOMPARE(carry.amount, 1);
        QCOMPARE(carry.technique, Technique::Direct);

        const Plan borrow = planOf({1000, 1, 0, Operation::Subtract});
        const Step& ones = borrow.steps[0];
        QCOMPARE(ones.digitWork().rod, 14);
        QCOMPARE(ones.digitWork().change, 9);
        QCOMPARE(ones.work[0].role, Role::Digit);
        for (std::size_t i = 1; i < ones.work.size(); ++i) {
            QCOMPARE(ones.work[i].role, Role::Borrow);
            // Rods 13 and 12 show 0 and pass the borrow on; rod 11 gives it.
            QCOMPARE(ones.work[i].technique,
                     i + 1 == ones.work.size() ? Technique::Direct : Technique::TenComplement);
        }
    }

    // Carries and borrows that run across all 15 rods, and results that do
    // not fit: a carry out of rod 0, more taken than there is.
    void carriesAcrossAllRods_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("result"); // empty: refused
        QTest::addColumn<int>("lastStepRods");
        QTest::addColumn<int>("lastTechnique");
        const int ten = int(Technique::TenComplement), both = int(Technique::BothComplements);
        QTest::newRow("chained carry to rod 0") << "99999999999999" << true << "1"
                                                << "100000000000000" << 15 << ten;
        // The last rod takes its 1 by the complement of 5: its own rule, not
        // the step's.
        QTest::newRow("chained carry ending by the complement of 5")
            << "499999999999999" << true << "1"
            << "500000000000000" << 15 << ten;
        QTest::newRow("chained borrow from rod 0") << "100000000000000" << false << "1"
                                                   << "099999999999999" << 15 << ten;
        QTest::newRow("chained borrow by the complement of 5") << "500000000000000" << false << "1"
                                                               << "499999999999999" << 15 << ten;
        QTest::newRow("the digit's own rod by the complement of 5")
            << "000000000000015" << true << "7"
            << "000000000000022" << 2 << both;
        QTest::newRow("fifteen fives") << "444444444444444" << true << "111111111111111"
                                       << "555555555555555" << 1 << int(Technique::FiveComplement);
        QTest::newRow("fifteen rods taken") << "999999999999999" << false << "123456789012345"
                                            << "876543210987654" << 1 << int(Technique::Direct);
        QTest::newRow("every rod carries") << "099999999999999" << true << "011111111111111"
                                           << "111111111111110" << 2 << ten;
        QTest::newRow("carry out of rod 0") << "999999999999999" << true << "1"
                                            << "" << 0 << 0;
        QTest::newRow("carry out of rod 0, from rod 0")
            << "500000000000000" << true << "500000000000000"
            << "" << 0 << 0;
        QTest::newRow("negative") << "0" << false << "1"
                                  << "" << 0 << 0;
        QTest::newRow("negative by one") << "099999999999999" << false << "100000000000000"
                                         << "" << 0 << 0;
    }
    void carriesAcrossAllRods() {
        QFETCH(QString, a);
        QFETCH(bool, add);
        QFETCH(QString, b);
        QFETCH(QString, result);
        QFETCH(int, lastStepRods);
        QFETCH(int, lastTechnique);
        const std::optional<Plan> plan =
            makePlan(rods(a), rods(b), add ? Operation::Add : Operation::Subtract);
        QCOMPARE(plan.has_value(), !result.isEmpty());
        if (!plan)
            return;
        Digits state = plan->start;
        for (const Step& step : plan->steps)
            for (const Move& move : step.moves)
                state = pressed(state, move);
        QCOMPARE(text(state), text(rods(result)));
        QCOMPARE(text(plan->result), text(rods(result)));
        QCOMPARE(int(plan->steps.back().work.size()), lastStepRods);
        QCOMPARE(int(plan->steps.back().technique), lastTechnique);
    }

    // An exercise on the rods: right-aligned on rod 14, decimals by the
    // longer of the two numbers, carries across the decimal point.
    void placesExercises_data() {
        QTest::addColumn<qulonglong>("a");
        QTest::addColumn<bool>("add");
        QTest::addColumn<qulonglong>("b");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("operand");
        QTest::addColumn<QString>("result"); // empty: refused
        QTest::newRow("2.5 + 0.75") << 250ull << true << 75ull << 2 << "250"
                                    << "75"
                                    << "325";
        QTest::newRow("0.5 + 0.5") << 5ull << true << 5ull << 1 << "5"
                                   << "5"
                                   << "10";
        QTest::newRow("1.00 - 0.01") << 100ull << false << 1ull << 2 << "100"
                                     << "1"
                                     << "99";
        QTest::newRow("fourteen places") << 1ull << true << 99999999999998ull << 14 << "1"
                                         << "99999999999998"
                                         << "99999999999999";
        // The frame draws no decimal point at fifteen places.
        QTest::newRow("fifteen places") << 1ull << true << 999999999999998ull << 15 << ""
                                        << ""
                                        << "";
        // Nothing to add or take away: no move to teach.
        QTest::newRow("a second number of 0") << 7ull << false << 0ull << 0 << ""
                                              << ""
                                              << "";
        QTest::newRow("sum beyond the rods") << 999999999999999ull << true << 1ull << 0 << ""
                                             << ""
                                             << "";
        QTest::newRow("a beyond the rods") << 1000000000000000ull << false << 1ull << 0 << ""
                                           << ""
                                           << "";
        QTest::newRow("negative") << 3ull << false << 5ull << 0 << ""
                                  << ""
                                  << "";
        QTest::newRow("sixteen places") << 1ull << true << 1ull << 16 << ""
                                        << ""
                                        << "";
    }
    void placesExercises() {
        QFETCH(qulonglong, a);
        QFETCH(bool, add);
        QFETCH(qulonglong, b);
        QFETCH(int, decimals);
        QFETCH(QString, start);
        QFETCH(QString, operand);
        QFETCH(QString, result);
        const Exercise exercise{a, b, decimals, add ? Operation::Add : Operation::Subtract};
        const std::optional<Placement> placement = place(exercise);
        QCOMPARE(placement.has_value(), !result.isEmpty());
        QCOMPARE(planFor(exercise).has_value(), !result.isEmpty());
        if (!placement)
            return;
        QCOMPARE(text(placement->start), text(rods(start)));
        QCOMPARE(text(placement->operand), text(rods(operand)));
        QCOMPARE(text(placement->result), text(rods(result)));
        QCOMPARE(placement->decimals, decimals);
    }

    // Along the plan, in the teacher's order and in others a teacher takes
    // (the moves of one step in any order), every state is on the plan at
    // its step, with the moves made counted and the next one still to make.
    void locatesStatesAlongThePlan() {
        for (const Exercise& exercise : kWalked) {
            const Plan plan = planOf(exercise);
            for (std::size_t s = 0; s < plan.steps.size(); ++s) {
                const Step& step = plan.steps[s];
                std::vector<std::size_t> order(step.moves.size());
                std::iota(order.begin(), order.end(), 0);
                do {
                    Digits state = step.before;
                    for (std::size_t made = 0; made < order.size(); ++made) {
                        const Location at = locate(plan, state, int(s));
                        QCOMPARE(at.standing, Standing::OnPlan);
                        QCOMPARE(at.step, int(s));
                        QCOMPARE(at.done, int(made));
                        // The next move: the first not made, in the teacher's order.
                        const std::size_t first = *std::min_element(
                            order.begin() + static_cast<std::ptrdiff_t>(made), order.end());
                        QVERIFY(at.next);
                        QCOMPARE(*at.next, step.moves[first]);
                        state = pressed(state, step.moves[order[made]]);
                    }
                    QCOMPARE(text(state), text(step.after));
                    const Location end = locate(plan, state, int(s));
                    if (s + 1 == plan.steps.size()) {
                        QCOMPARE(end.standing, Standing::Finished);
                    } else {
                        QCOMPARE(end.standing, Standing::OnPlan);
                        QCOMPARE(end.step, int(s) + 1);
                        QCOMPARE(end.done, 0);
                    }
                } while (std::next_permutation(order.begin(), order.end()));
            }
        }
    }

    // 858 on the way through 358 + 467 is the hundreds with only the
    // five-bead lowered, and also the tens' step with the carry to the
    // hundreds made first: the step the learner was at tells which, and
    // so which move comes next.
    void settlesAStateWithinTwoSteps() {
        const Plan plan = planOf({358, 467, 0, Operation::Add});
        const Digits state = rods(u"858");
        const Location hundreds = locate(plan, state, 0);
        QCOMPARE(hundreds.standing, Standing::OnPlan);
        QCOMPARE(hundreds.step, 0);
        QCOMPARE(hundreds.done, 1);
        QCOMPARE(*hundreds.next, (Move{12, Row::img3}));
        const Location tens = locate(plan, state, 1);
        QCOMPARE(tens.step, 1);
        QCOMPARE(tens.done, 1);
        QCOMPARE(*tens.next, (Move{13, Row::img5}));
        // Taking the carry back is, from the tens, a step back.
        QCOMPARE(judge(plan, state, {12, Row::img3}, 1).verdict, Verdict::TakenBack);
        QCOMPARE(judge(plan, state, {12, Row::img3}, 0).verdict, Verdict::Right);
    }

    // Following only the next move from the start reaches the result in as
    // many presses as the plan has moves, on plans of every size.
    void nextMovesLeadToTheResult() {
        std::vector<Exercise> exercises(kWalked.begin(), kWalked.end());
        exercises.push_back({99999999999999, 1, 0, Operation::Add});
        exercises.push_back({100000000000000, 1, 0, Operation::Subtract});
        exercises.push_back({123456789012345, 987654321, 3, Operation::Add});
        for (const Exercise& exercise : exercises) {
            const Plan plan = planOf(exercise);
            std::size_t moves = 0;
            for (const Step& step : plan.steps)
                moves += step.moves.size();
            Digits state = plan.start;
            std::size_t presses = 0;
            Location at = locate(plan, state, 0);
            for (; at.standing == Standing::OnPlan; at = locate(plan, state, at.step)) {
                QVERIFY(at.next);
                QVERIFY(presses < moves);
                state = pressed(state, *at.next);
                ++presses;
            }
            QCOMPARE(at.standing, Standing::Finished);
            QCOMPARE(presses, moves);
            QCOMPARE(text(state), text(plan.result));
        }
    }

    // From every state on the plan, located from its step, every press of
    // every bead: the state it leaves is on the plan exactly when it lies
    // within that step or an earlier one (a move taken back), never when it
    // skips a step's moves; a state off the plan offers no next move.
    void tellsOffPlanStatesApart() {
        for (const Exercise& exercise : kWalked) {
            const Plan plan = planOf(exercise);
            for (std::size_t s = 0; s < plan.steps.size(); ++s) {
                std::set<Digits> within;
                statesOfStep(plan.steps[s], within);
                for (const Digits& state : within) {
                    const Location here = locate(plan, state, int(s));
                    QVERIFY(here.standing != Standing::OffPlan);
                    std::set<Digits> reached;
                    for (int t = 0; t <= std::min(here.step, int(plan.steps.size()) - 1); ++t)
                        statesOfStep(plan.steps[std::size_t(t)], reached);
                    for (int rod = 0; rod < kRods; ++rod)
                        for (const Row row : kRows) {
                            const Digits after = pressed(state, {rod, row});
                            const Location at = locate(plan, after, here.step);
                            QVERIFY2(
                                (at.standing != Standing::OffPlan) == (reached.count(after) > 0),
                                qPrintable(text(state) + QStringLiteral(" -> ") + text(after)));
                            if (at.standing == Standing::OffPlan) {
                                QVERIFY(!at.next);
                                QCOMPARE(at.step, here.step);
                            }
                        }
                }
            }
        }
    }

    // A move judged from the last state on the plan, after the first `made`
    // moves in the teacher's order: right in either order within a step,
    // taken back, or off the plan as wrong bead, wrong rod, later digit.
    void judgesAMove_data() {
        QTest::addColumn<qulonglong>("a");
        QTest::addColumn<bool>("add");
        QTest::addColumn<qulonglong>("b");
        QTest::addColumn<int>("made");
        QTest::addColumn<int>("rod");
        QTest::addColumn<int>("row");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("taken");
        const int five = int(Row::img5);
        // 358 + 467: hundreds 12: five, ones 3 -> 2; tens 13: five, ones
        // 0 -> 1, hundreds ones 2 -> 3; ones 14: ones 3 -> 0, tens ones 1 -> 2.
        QTest::newRow("first move")
            << 358ull << true << 467ull << 0 << 12 << five << Verdict::Right << 0 << -1;
        QTest::newRow("other order in the step")
            << 358ull << true << 467ull << 0 << 12 << int(Row::img3) << Verdict::Right << 0 << -1;
        QTest::newRow("wrong bead") << 358ull << true << 467ull << 0 << 12 << int(Row::img1)
                                    << Verdict::WrongBead << 0 << -1;
        QTest::newRow("tens first")
            << 358ull << true << 467ull << 0 << 13 << five << Verdict::LaterDigitFirst << 0 << 1;
        QTest::newRow("ones first") << 358ull << true << 467ull << 0 << 14 << int(Row::img1)
                                    << Verdict::LaterDigitFirst << 0 << 2;
        QTest::newRow("wrong rod")
            << 358ull << true << 467ull << 0 << 5 << int(Row::img1) << Verdict::WrongRod << 0 << -1;
        QTest::newRow("taken back")
            << 358ull << true << 467ull << 1 << 12 << five << Verdict::TakenBack << 0 << -1;
        QTest::newRow("next step")
            << 358ull << true << 467ull << 2 << 13 << five << Verdict::Right << 1 << -1;
        QTest::newRow("carry before the rod's own work")
            << 358ull << true << 467ull << 2 << 12 << int(Row::img3) << Verdict::Right << 1 << -1;
        QTest::newRow("carry rod, wrong bead") << 358ull << true << 467ull << 2 << 12
                                               << int(Row::img1) << Verdict::WrongBead << 1 << -1;
        QTest::newRow("last step")
            << 358ull << true << 467ull << 5 << 13 << int(Row::img2) << Verdict::Right << 2 << -1;
        QTest::newRow("after the end") << 358ull << true << 467ull << 7 << 14 << int(Row::img1)
                                       << Verdict::WrongRod << 3 << -1;
        // 1000 - 1 is one step: the ones may come before the borrow.
        QTest::newRow("ones before the borrow")
            << 1000ull << false << 1ull << 0 << 14 << five << Verdict::Right << 0 << -1;
        QTest::newRow("borrow from the wrong rod")
            << 1000ull << false << 1ull << 0 << 10 << int(Row::img1) << Verdict::WrongRod << 0
            << -1;
        // 24.67 + 79.29: 6 + 2 on the tenths pressed as 6 + 3 leaves 9, a
        // state of the hundredths' step with its carry made: skipping a step.
        QTest::newRow("a state of a later step") << 2467ull << true << 7929ull << 6 << 13
                                                 << int(Row::img4) << Verdict::WrongBead << 2 << -1;
        // 110 - 11: the tens step first; the ones step borrows from the
        // hundreds, which is a later step's rod.
        QTest::newRow("later step's borrow first")
            << 110ull << false << 11ull << 0 << 12 << int(Row::img1) << Verdict::LaterDigitFirst
            << 0 << 1;
    }
    void judgesAMove() {
        QFETCH(qulonglong, a);
        QFETCH(bool, add);
        QFETCH(qulonglong, b);
        QFETCH(int, made);
        QFETCH(int, rod);
        QFETCH(int, row);
        QFETCH(Verdict, verdict);
        QFETCH(int, expected);
        QFETCH(int, taken);
        const Plan plan = planOf({a, b, 0, add ? Operation::Add : Operation::Subtract});
        // Located along the way, as a lesson follows the learner.
        Digits state = plan.start;
        Location before = locate(plan, state, 0);
        int left = made;
        for (const Step& step : plan.steps)
            for (const Move& move : step.moves)
                if (left-- > 0) {
                    state = pressed(state, move);
                    before = locate(plan, state, before.step);
                }
        QVERIFY(left <= 0); // the table makes no more moves than the plan has
        const Move move{rod, static_cast<Row>(row)};
        const Judgement judgement = judge(plan, state, move, before.step);
        QCOMPARE(judgement.verdict, verdict);
        QCOMPARE(judgement.expected, expected);
        QCOMPARE(judgement.taken, taken);
        const Location at = locate(plan, pressed(state, move), before.step);
        const bool off = verdict != Verdict::Right && verdict != Verdict::TakenBack;
        QCOMPARE(at.standing == Standing::OffPlan, off);
        if (off)
            QCOMPARE(at.step, expected);
    }

    // Many draws of each level and operation: each fits, takes a number no
    // larger than the one it is taken from, needs its level's technique and
    // no harder one, has its level's size; the draws vary, and a seed
    // gives the same ones again.
    void drawsExercisesForEachLevel() {
        for (int l = 1; l <= kLevelCount; ++l)
            for (const Operation op : operationsOf(static_cast<Level>(l))) {
                const Level level = static_cast<Level>(l);
                std::set<std::tuple<std::uint64_t, std::uint64_t, int>> seen;
                for (std::uint64_t seed = 0; seed < 100; ++seed) {
                    ExerciseGenerator generator(seed);
                    ExerciseGenerator again(seed);
                    for (int draw = 0; draw < 4; ++draw) {
                        const Exercise e = generator.next(level, op);
                        QCOMPARE(again.next(level, op), e);
                        const QString what = QStringLiteral("level %1: %2 %3 %4 /%5")
                                                 .arg(l)
                                                 .arg(e.a)
                                                 .arg(sign(op))
                                                 .arg(e.b)
                                                 .arg(e.decimals);
                        QVERIFY2(checkLevel(e, level, op), qPrintable(what));
                        seen.insert({e.a, e.b, e.decimals});
                    }
                }
                // The fewest a level has: three one-digit additions by the
                // complement of 5 for each first digit from 1 to 4.
                QVERIFY2(seen.size() >= 8, qPrintable(QStringLiteral("level %1").arg(l)));
            }
    }

    // A lesson followed change by change: "r:n" presses bead n of rod r (5
    // the five-bead, 1 to 4 the one-beads from the beam), "#r:d" sets rod r
    // to d by a digit key, "=N" presets N, "back" takes back the last
    // change. What each was: s setting, S set, R right, O off the plan
    // (with its verdict letter), X still off it, P back on it, K no bead
    // move, F finished, I ignored, B taken back, - nothing to take back.
    void followsALesson_data() {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("heard");
        QTest::addColumn<QString>("score"); // right of done, then the phase at the end
        const auto row = [](const char* name, const char* exercise, const char* script,
                            const char* heard, const char* score) {
            QTest::newRow(name) << exercise << script << heard << score;
        };
        row("7 + 8 set by a Preset", "7 + 8", "=7 14:1 13:1", "S R F", "1/1 done");
        row("3 + 4 set by beads", "3 + 4", "14:3 14:5 14:3", "S R F", "1/1 done");
        row("set in two presses", "8 - 3", "14:5 14:3 14:1", "s S F", "1/1 done");
        row("set by digit keys", "35 + 7", "#13:3 #14:5 14:5 14:2 13:4", "s S R R F", "1/1 done");
        row("358 + 467, tens first", "358 + 467",
            "=358 13:1 back 12:5 12:3 13:5 13:1 12:3 14:1 13:2", "S OL B R R R R R R F",
            "0/1 done");
        row("wrong bead, then put right by hand", "3 + 4", "=3 14:4 14:4 14:5 14:3", "S OB P R F",
            "0/1 done");
        row("other order within a step", "3 + 4", "=3 14:3 14:5", "S R F", "1/1 done");
        row("a rod no step works", "3 + 4", "=3 10:1", "S OW", "0/0 working");
        // Every press off the plan is told, until the frame is back on it;
        // none jumps ahead to a later step: 916 then 906 skips the hundreds.
        row("presses while off the plan", "966 - 469", "=966 13:5 13:1 13:1 13:5", "S OL X X P",
            "0/0 working");
        // 6 + 2 on the tenths pressed as 6 + 3 is no step of the plan, even
        // though the hundredths' carry would make it one.
        row("a later step's state", "24.67 + 79.29",
            "=24.67 11:5 11:4 12:4 11:5 11:1 10:1 13:4 13:4 14:2 13:4", "S R R R R R R OB P R F",
            "0/1 done");
        // A move of a finished step taken back by hand is on the plan.
        row("a finished step's move undone", "358 + 467", "=358 12:5 12:3 12:5 12:5", "S R R R R",
            "0/0 working");
        row("a wrong bead on a carry rod", "358 + 467", "=358 12:5 12:3 13:5 12:1", "S R R R OB",
            "0/0 working");
        // Digit keys and a Preset during the operation are no bead moves,
        // never scored right, even when they set the result.
        row("digit keys set the result", "904 - 387", "=904 #12:5 #13:1 #14:7", "S K K F",
            "0/1 done");
        row("a Preset sets the result", "358 + 467", "=358 =825", "S F", "0/1 done");
        row("a Preset taken back at once", "358 + 467", "=358 =825 back 12:5", "S F B R",
            "0/1 working");
        row("a digit key back onto the plan", "2 + 2", "=2 #14:3 #14:2 14:4", "S K K F",
            "0/1 done");
        row("taken back past the first number", "2 + 2", "=2 back back", "S B -", "0/0 setting");
        row("taken back from the result", "2 + 2", "=2 14:4 back 14:4", "S F B F", "1/1 done");
        row("nothing judged once done", "2 + 2", "=2 14:4 14:1", "S F I", "1/1 done");
        row("1000 - 1, chained borrow", "1000 - 1", "=1000 11:1 12:5 12:4 13:5 13:4 14:5 14:4",
            "S R R R R R R F", "1/1 done");
    }
    void followsALesson() {
        QFETCH(QString, exercise);
        QFETCH(QString, script);
        QFETCH(QString, heard);
        QFETCH(QString, score);
        const Parsed parsed = parseExercise(utf16View(exercise), NumberSigns{});
        QCOMPARE(parsed.error, ParseError::None);
        Session session;
        Digits frame{};
        QVERIFY(session.start(parsed.exercise, frame));
        QStringList said;
        for (const QString& token : script.split(QLatin1Char(' '))) {
            if (token == QLatin1String("back")) {
                const std::optional<Digits> back = session.takeBack();
                said << (back ? QStringLiteral("B") : QStringLiteral("-"));
                if (back)
                    frame = *back;
                continue;
            }
            frame::Change change;
            change.before = frame;
            if (token.startsWith(QLatin1Char('='))) {
                change.cause = frame::Cause::Preset;
                QString digits = token.mid(1);
                digits.remove(QLatin1Char('.'));
                frame = rods(digits.toULongLong());
            } else {
                const int rod = token.section(QLatin1Char(':'), 0, 0).remove(u'#').toInt();
                const int n = token.section(QLatin1Char(':'), 1).toInt();
                change.rod = rod;
                if (token.startsWith(QLatin1Char('#'))) {
                    change.cause = frame::Cause::DigitKey;
                    frame[std::size_t(rod)] = std::uint8_t(n);
                } else {
                    change.row = n == 5 ? Row::img5 : static_cast<Row>(n - 1);
                    frame = pressed(frame, {rod, change.row});
                }
            }
            change.after = frame;
            const Followed f = session.follow(change);
            static const char* const kinds[] = {"s", "S", "R", "O", "X", "P", "K", "F", "I"};
            static const char* const verdicts[] = {"R", "T", "B", "L", "W"};
            QString word = QString::fromLatin1(kinds[f.kind]);
            if (f.kind == Followed::OffPlan)
                word += QString::fromLatin1(verdicts[static_cast<int>(f.judgement.verdict)]);
            said << word;
        }
        QCOMPARE(said.join(QLatin1Char(' ')), heard);
        static const char* const phases[] = {"setting", "working", "done"};
        QCOMPARE(QStringLiteral("%1/%2 %3")
                     .arg(session.right())
                     .arg(session.done())
                     .arg(QLatin1String(phases[static_cast<int>(session.phase())])),
                 score);
    }

    // What a lesson says along a whole exercise, next move by next move:
    // each hint names the rod, the step with its technique where one
    // applies, the bead to press in the cursor's words and what the press
    // does, in at most 12 words. The digit's own rod comes first, then a
    // carry's or a borrow's rods, each with its own rule.
    void saysEachHint_data() {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QStringList>("hints");
        QTest::newRow("2 + 2") << "2 + 2"
                               << QStringList{"ones: plus 2: press the fourth bead: add 2"};
        QTest::newRow("3 + 4") << "3 + 4"
                               << QStringList{
                                      "ones: plus 4, 5's complement: press the upper bead: add 5",
                                      "ones: plus 4, 5's complement: press the third bead: take "
                                      "away 1",
                                  };
        QTest::newRow("7 + 8") << "7 + 8"
                               << QStringList{
                                      "ones: plus 8, 10's complement: press the first bead: take "
                                      "away 2",
                                      "tens: carry 1: press the first bead: add 1",
                                  };
        QTest::newRow("13 - 9")
            << "13 - 9"
            << QStringList{
                   "ones: minus 9, 10's complement: press the fourth bead: add 1",
                   "tens: borrow 1: press the first bead: take away 1",
               };
        // 50 - 4: the ones add 6 directly; the tens give their 1 by the
        // complement of 5, which is theirs, not the step's.
        QTest::newRow("50 - 4")
            << "50 - 4"
            << QStringList{
                   "ones: minus 4, 10's complement: press the upper bead: add 5",
                   "ones: minus 4, 10's complement: press the first bead: add 1",
                   "tens: borrow 1, 5's complement: press the upper bead: take "
                   "away 5",
                   "tens: borrow 1, 5's complement: press the fourth bead: add 4",
               };
        QTest::newRow("358 + 467")
            << "358 + 467"
            << QStringList{
                   "hundreds: plus 4, 5's complement: press the upper bead: add 5",
                   "hundreds: plus 4, 5's complement: press the third bead: take away 1",
                   "tens: plus 6, both complements: press the upper bead: take away 5",
                   "tens: plus 6, both complements: press the first bead: add 1",
                   "hundreds: carry 1: press the third bead: add 1",
                   "ones: plus 7, 10's complement: press the first bead: take away 3",
                   "tens: carry 1: press the second bead: add 1",
               };
        QTest::newRow("1000 - 1") << "1000 - 1"
                                  << QStringList{
                                         "ones: minus 1, 10's complement: press the upper bead: "
                                         "add 5",
                                         "ones: minus 1, 10's complement: press the fourth bead: "
                                         "add 4",
                                         "tens: borrow 1, 10's complement: press the upper bead: "
                                         "add 5",
                                         "tens: borrow 1, 10's complement: press the fourth bead: "
                                         "add 4",
                                         "hundreds: borrow 1, 10's complement: press the upper "
                                         "bead: add 5",
                                         "hundreds: borrow 1, 10's complement: press the fourth "
                                         "bead: add 4",
                                         "thousands: borrow 1: press the first bead: take away 1",
                                     };
    }
    void saysEachHint() {
        QFETCH(QString, exercise);
        QFETCH(QStringList, hints);
        const Parsed parsed = parseExercise(utf16View(exercise), NumberSigns{});
        const std::optional<Plan> plan = planFor(parsed.exercise);
        QVERIFY(plan);
        static const char* const places[] = {"ones", "tens", "hundreds", "thousands"};
        const app::LessonWords words(
            [](int rod) { return QString::fromLatin1(places[kRods - 1 - rod]); });
        app::useLocale(QLocale(QStringLiteral("en_US")));
        QStringList said;
        Digits state = plan->start;
        for (Location at = locate(*plan, state, 0); at.standing == Standing::OnPlan;
             at = locate(*plan, state, at.step)) {
            said << words.hint(*plan, at);
            state = pressed(state, *at.next);
        }
        QCOMPARE(said, hints);
    }

    // A learner who knows no technique presses exactly what each hint
    // names, on the rod it names, in every exercise of many draws of each
    // level: every press is right and the result comes in as many presses
    // as the plan has moves; a wrong bead on that rod instead is corrected
    // with the bead that was due. Each hint is at most 12 words, names a
    // complement only where its rod's rule is one, and names it on the
    // digit's rod in every hint of a complement's step.
    void hintsAloneReachTheResult() {
        app::useLocale(QLocale(QStringLiteral("en_US")));
        ExerciseGenerator generator(20261218);
        for (int l = 1; l <= kLevelCount; ++l)
            for (const Operation op : operationsOf(static_cast<Level>(l)))
                for (int draw = 0; draw < 150; ++draw) {
                    const Exercise exercise = generator.next(static_cast<Level>(l), op);
                    QVERIFY(followHints(exercise));
                }
        for (const Exercise& exercise : kWalked)
            QVERIFY(followHints(exercise));
    }

    // A typed line as the locale writes numbers. "outcome" is the exercise
    // taken, as "a+b/decimals" with a and b in units of the last decimal
    // place, or for NotANumber what the reader of numbers finds wrong.
    void parsesATypedExercise_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("line");
        QTest::addColumn<ParseError>("error");
        QTest::addColumn<QString>("outcome");
        const QString en = QStringLiteral("en_US"), de = QStringLiteral("de_DE"),
                      pt = QStringLiteral("pt_BR"), fr = QStringLiteral("fr_FR");
        const auto ok = ParseError::None;
        const auto bad = ParseError::NotANumber;
        QTest::newRow("358 + 467") << en << "358 + 467" << ok << "358+467/0";
        QTest::newRow("1000 - 1") << en << "1000 - 1" << ok << "1000-1/0";
        QTest::newRow("no spaces") << en << "7+8" << ok << "7+8/0";
        QTest::newRow("spaces around") << en << "\t 13 -9  " << ok << "13-9/0";
        QTest::newRow("minus sign") << en << QStringLiteral("13 \u2212 9") << ok << "13-9/0";
        QTest::newRow("decimals") << en << "2.5 + 0.75" << ok << "250+75/2";
        QTest::newRow("decimal comma") << de << "2,5 + 0,75" << ok << "250+75/2";
        QTest::newRow("point first") << en << ".5 + 1" << ok << "5+10/1";
        QTest::newRow("point last, as the preset field takes it")
            << en << "5. + 1" << ok << "5+1/0";
        QTest::newRow("leading zeros") << en << "007 + 0.10" << ok << "700+10/2";
        QTest::newRow("first number 0") << en << "0 + 5" << ok << "0+5/0";
        QTest::newRow("to the last rod")
            << en << "99999999999999 + 1" << ok << "99999999999999+1/0";
        // Full-width digits and signs, as an input method types them.
        QTest::newRow("full-width")
            << en << QStringLiteral("\uFF12\uFF0E\uFF15\u3000\uFF0B\u3000\uFF11") << ok
            << "25+10/1";
        QTest::newRow("full-width minus") << en << QStringLiteral("9\uFF0D3") << ok << "9-3/0";
        QTest::newRow("full-width group")
            << en << QStringLiteral("\uFF11\uFF0C\uFF10\uFF10\uFF10 - 1") << ok << "1000-1/0";
        QTest::newRow("full-width decimal comma")
            << de << QStringLiteral("\uFF12\uFF0C\uFF15 + 1") << ok << "25+10/1";
        // Grouping as the locale writes it, or with a blank.
        QTest::newRow("en 1,000 - 1") << en << "1,000 - 1" << ok << "1000-1/0";
        QTest::newRow("en groups and decimals")
            << en << "1,234,567.5 + 0.25" << ok << "123456750+25/2";
        QTest::newRow("pt_BR 1.000 - 1") << pt << "1.000 - 1" << ok << "1000-1/0";
        QTest::newRow("de 1.000,5 + 1") << de << "1.000,5 + 1" << ok << "10005+10/1";
        QTest::newRow("pt_BR comma is the decimal sign")
            << pt << "1,000 - 1" << ok << "1000-1000/3";
        QTest::newRow("blank grouping") << en << "1 000 - 1" << ok << "1000-1/0";
        QTest::newRow("figure space grouping")
            << fr << QStringLiteral("1\u2007000 - 1") << ok << "1000-1/0";
        QTest::newRow("fr narrow no-break space")
            << fr << QStringLiteral("12\u202F345,5 + 0,5") << ok << "123455+5/1";
        QTest::newRow("fr point is decimal") << fr << "2.5 + 1" << ok << "25+10/1";
        // Digits of any script, and line ends around a pasted line or number.
        QTest::newRow("arabic-indic digits")
            << en << QStringLiteral("\u0663\u0665\u0668 + \u0664\u0666\u0667") << ok << "358+467/0";
        QTest::newRow("devanagari and ASCII")
            << en << QStringLiteral("\u0967\u0966 - 3") << ok << "10-3/0";
        QTest::newRow("trailing line end") << en << "358 + 467\n" << ok << "358+467/0";
        QTest::newRow("CR LF and a byte order mark")
            << en << QStringLiteral("\uFEFF358 + 467\r\n") << ok << "358+467/0";
        QTest::newRow("line ends around a number") << en << "358\n+\n467" << ok << "358+467/0";

        QTest::newRow("empty") << en << "" << ParseError::Empty << "";
        QTest::newRow("blank") << en << QStringLiteral(" \u00A0\n ") << ParseError::Empty << "";
        QTest::newRow("one number") << en << "358" << ParseError::NoOperator << "";
        QTest::newRow("two numbers without a sign") << en << "35 8" << ParseError::NoOperator << "";
        QTest::newRow("three numbers") << en << "3 + 4 + 5" << ParseError::TooManyOperators << "";
        QTest::newRow("negative number") << en << "-3 + 4" << ParseError::TooManyOperators << "";
        QTest::newRow("times and plus")
            << en << QStringLiteral("2 \u00D7 3 + 4") << ParseError::TooManyOperators << "";
        QTest::newRow("nothing after") << en << "3 +" << ParseError::MissingNumber << "";
        QTest::newRow("nothing before") << en << " - 4" << ParseError::MissingNumber << "";
        QTest::newRow("only a line end after") << en << "3 +\n" << ParseError::MissingNumber << "";

        // Multiplying and dividing, in each of their signs, whole numbers
        // only; a character of a number in the locale is never a sign.
        QTest::newRow("times sign") << en << QStringLiteral("57 \u00D7 6") << ok << "57x6/0";
        QTest::newRow("x") << en << "57 x 6" << ok << "57x6/0";
        QTest::newRow("X") << en << "57X6" << ok << "57x6/0";
        QTest::newRow("asterisk") << en << "57*6" << ok << "57x6/0";
        QTest::newRow("full-width asterisk")
            << en << QStringLiteral("\uFF15\uFF17\u3000\uFF0A\u3000\uFF16") << ok << "57x6/0";
        QTest::newRow("division sign") << en << QStringLiteral("927 \u00F7 3") << ok << "927:3/0";
        QTest::newRow("slash") << en << "927 / 3" << ok << "927:3/0";
        QTest::newRow("colon") << en << "927 : 3" << ok << "927:3/0";
        QTest::newRow("colon in Brazil") << pt << "1.927 : 3" << ok << "1927:3/0";
        QTest::newRow("colon in German") << de << "84:28" << ok << "84:28/0";
        QTest::newRow("with a remainder") << en << "85 / 28" << ok << "85:28/0";
        QTest::newRow("decimal zeros are whole") << en << "57.0 x 6." << ok << "57x6/0";
        QTest::newRow("the largest layout by two digits")
            << en << "12345678 x 99" << ok << "12345678x99/0";
        QTest::newRow("the largest layout by one digit")
            << en << "1234567890 x 9" << ok << "1234567890x9/0";
        QTest::newRow("the longest dividend by two digits")
            << en << "123456789 : 99" << ok << "123456789:99/0";
        QTest::newRow("the longest dividend by one digit")
            << en << "1234567890 : 9" << ok << "1234567890:9/0";

        QTest::newRow("decimals times") << de << "92,7 x 3" << ParseError::NotWhole << "";
        QTest::newRow("decimals divided") << en << "927 / 0.3" << ParseError::NotWhole << "";
        QTest::newRow("times 0") << en << "57 x 0" << ParseError::ZeroFactor << "";
        QTest::newRow("0 times") << en << "0 * 6" << ParseError::ZeroFactor << "";
        QTest::newRow("divided by 0") << en << "927 / 0" << ParseError::DivisionByZero << "";
        QTest::newRow("divided by 0.0") << en << "927 / 0.0" << ParseError::DivisionByZero << "";
        QTest::newRow("three-digit divisor")
            << en << "9270 : 100" << ParseError::DivisorTooLong << "";
        QTest::newRow("leading zeros are no digits") << en << "927 : 003" << ok << "927:3/0";
        QTest::newRow("dividend below the divisor")
            << en << "27 : 28" << ParseError::DividendTooSmall << "";
        QTest::newRow("0 divided") << en << "0 : 3" << ParseError::DividendTooSmall << "";
        QTest::newRow("multiplicand too long")
            << en << "123456789 x 99" << ParseError::LayoutDoesNotFit << "";
        QTest::newRow("multiplicand too long for one digit")
            << en << "12345678901 x 9" << ParseError::LayoutDoesNotFit << "";
        QTest::newRow("dividend too long")
            << en << "1234567890 : 99" << ParseError::LayoutDoesNotFit << "";
        QTest::newRow("beyond the rods")
            << en << "1234567890123456789012 x 2" << ParseError::LayoutDoesNotFit << "";
        QTest::newRow("times and divided")
            << en << "6 x 4 : 2" << ParseError::TooManyOperators << "";
        QTest::newRow("nothing to multiply") << en << "x 6" << ParseError::MissingNumber << "";

        QTest::newRow("letter") << en << "3a + 4" << bad << "not a digit a";
        QTest::newRow("letters only") << en << "abc" << bad << "not a digit a";
        QTest::newRow("x in a word") << en << "box + 1" << bad << "not a digit b";
        QTest::newRow("letter before a second point")
            << en << "1.2.3 + 4a" << bad << "not a digit a";
        QTest::newRow("tab inside a number") << en << "1\t2 + 1" << bad << "not a digit \t";
        QTest::newRow("space inside") << en << "3 5 + 1" << bad << "grouping  ";
        QTest::newRow("two points") << en << "1.2.3 + 1" << bad << "two points";
        QTest::newRow("de two commas") << de << "1 + 1,2,3" << bad << "two points";
        QTest::newRow("de point is a group") << de << "2.5 + 1" << bad << "grouping .";
        QTest::newRow("en group of two") << en << "1,00 + 1" << bad << "grouping ,";
        QTest::newRow("en group in the second") << en << "1 + 12,34" << bad << "grouping ,";
        QTest::newRow("pt_BR group in decimals") << pt << "0,123.4 + 1" << bad << "grouping .";
        QTest::newRow("fr group of two")
            << fr << QStringLiteral("12\u202F34 + 1") << bad << "grouping \u202F";
        QTest::newRow("point alone") << en << ". + 1" << bad << "no digit";

        QTest::newRow("0 + 0") << en << "0 + 0" << ParseError::ZeroSecond << "";
        QTest::newRow("7 - 0") << en << "7 - 0" << ParseError::ZeroSecond << "";
        QTest::newRow("2.5 + 0") << en << "2.5 + 0" << ParseError::ZeroSecond << "";
        QTest::newRow("zero with places") << de << "5 - 0,00" << ParseError::ZeroSecond << "";

        QTest::newRow("negative result")
            << en << QStringLiteral("3 \u2212 5") << ParseError::NegativeResult << "";
        QTest::newRow("negative by a decimal")
            << en << "1 - 1.01" << ParseError::NegativeResult << "";
        QTest::newRow("sum too long") << en << "999999999999999 + 1" << ParseError::TooLong << "";
        QTest::newRow("number too long")
            << en << "1234567890123456 - 1" << ParseError::TooLong << "";
        QTest::newRow("digits and decimals too long")
            << en << "12.5 + 0.12345678901234" << ParseError::TooLong << "";
        QTest::newRow("very long") << en << QString(400, QLatin1Char('9')) + QStringLiteral("+1")
                                   << ParseError::TooLong << "";
        // The frame shows no decimal point at 15 places.
        QTest::newRow("fourteen places")
            << en << "0.00000000000001 + 0.1" << ok << "1+10000000000000/14";
        QTest::newRow("fifteen places")
            << en << "0.123456789012345 + 0.1" << ParseError::TooManyDecimals << "";
        QTest::newRow("fifteen places in the second")
            << en << "1 - 0.000000000000001" << ParseError::TooManyDecimals << "";
        QTest::newRow("sixteen places")
            << en << "0.1234567890123456 + 1" << ParseError::TooManyDecimals << "";
    }
    void parsesATypedExercise() {
        QFETCH(QString, locale);
        QFETCH(QString, line);
        QFETCH(ParseError, error);
        QFETCH(QString, outcome);
        const Parsed parsed = parseExercise(utf16View(line), entry::localeSigns(QLocale(locale)));
        QCOMPARE(parsed.error, error);
        if (error == ParseError::NotANumber) {
            QCOMPARE(faultOf(parsed.fault, parsed.culprit), outcome);
            return;
        }
        QCOMPARE(parsed.fault, NumberFault::None);
        if (error != ParseError::None)
            return;
        const Exercise& e = parsed.exercise;
        QCOMPARE(
            QStringLiteral("%1%2%3/%4").arg(e.a).arg(sign(e.operation)).arg(e.b).arg(e.decimals),
            outcome);
        QVERIFY(planFor(e)); // what is taken can be worked
    }

    // The preset field and a typed exercise read a number alike: each text
    // the field loads is taken as either number of an exercise with the
    // same digits and decimal places, and each it refuses is refused with
    // the same fault, naming the same character. Texts with no operator
    // sign in them ("-5" is two numbers to an exercise) and at most 15
    // digits.
    void readsNumbersAsThePresetFieldDoes_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("loads");
        const QString en = QStringLiteral("en_US"), de = QStringLiteral("de_DE"),
                      pt = QStringLiteral("pt_BR"), fr = QStringLiteral("fr_FR");
        QTest::newRow("358") << en << "358" << true;
        QTest::newRow("en 1,000") << en << "1,000" << true;
        QTest::newRow("en groups and decimals") << en << "1,234,567.5" << true;
        QTest::newRow(".5") << en << ".5" << true;
        QTest::newRow("7.") << en << "7." << true;
        QTest::newRow("leading zeros") << en << "000123" << true;
        QTest::newRow("15 digits") << en << "987654321098765" << true;
        QTest::newRow("arabic-indic") << en << QStringLiteral("\u0663\u0665\u0668") << true;
        QTest::newRow("full-width digits") << en << QStringLiteral("\uFF11\uFF12\uFF13") << true;
        QTest::newRow("surrogate digit") << en << QString::fromUtf16(u"1\U0001D7D9") << true;
        QTest::newRow("no-break space") << en << QStringLiteral("1\u00A0234") << true;
        QTest::newRow("figure space") << en << QStringLiteral("1\u2007234") << true;
        QTest::newRow("blanks around") << en << " 42 " << true;
        QTest::newRow("line end") << en << "42\n" << true;
        QTest::newRow("CR LF") << en << "3.14\r\n" << true;
        QTest::newRow("pt_BR 1.234,5") << pt << "1.234,5" << true;
        QTest::newRow("pt_BR 12.345") << pt << "12.345" << true;
        QTest::newRow("pt_BR 1,5") << pt << "1,5" << true;
        QTest::newRow("de 1.234.567") << de << "1.234.567" << true;
        QTest::newRow("fr narrow space") << fr << QStringLiteral("12\u202F345,67") << true;
        QTest::newRow("fr plain space") << fr << "12 345" << true;
        QTest::newRow("fr point is decimal") << fr << "2.5" << true;

        QTest::newRow("12a4") << en << "12a4" << false;
        QTest::newRow("emoji") << en << QString::fromUtf16(u"\U0001F600") << false;
        QTest::newRow("superscript two") << en << QStringLiteral("\u00B2") << false;
        QTest::newRow("tab inside") << en << "1\t2" << false;
        QTest::newRow("second point") << en << "1.2.3" << false;
        QTest::newRow("de two commas") << de << "1,2,3" << false;
        QTest::newRow("en 1,5") << en << "1,5" << false;
        QTest::newRow("en inner blank") << en << "12 3" << false;
        QTest::newRow("pt_BR 1.5") << pt << "1.5" << false;
        QTest::newRow("pt_BR 1.2345") << pt << "1.2345" << false;
        QTest::newRow("pt_BR 1234.567") << pt << "1234.567" << false;
        QTest::newRow("pt_BR 12.34,5") << pt << "12.34,5" << false;
        QTest::newRow("pt_BR leading group") << pt << ".123" << false;
        QTest::newRow("pt_BR group in decimals") << pt << "0,123.4" << false;
        QTest::newRow("de 1.234.56") << de << "1.234.56" << false;
        QTest::newRow("fr group of two") << fr << QStringLiteral("12\u202F34") << false;
    }
    void readsNumbersAsThePresetFieldDoes() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, loads);
        const entry::NumberSigns signs = entry::localeSigns(QLocale(locale));
        const entry::PresetPlan plan = entry::planPreset(utf16View(text), signs);
        QCOMPARE(plan.outcome == entry::PresetPlan::Outcome::Load, loads);
        QVERIFY(plan.outcome != entry::PresetPlan::Outcome::TooLarge);
        std::uint64_t loaded = 0;
        for (const entry::RodDigit& rd : plan.digits)
            loaded = loaded * 10 + static_cast<std::uint64_t>(rd.digit);
        for (const bool first : {true, false}) {
            const QString line =
                first ? text + QStringLiteral(" + 1") : QStringLiteral("1 + ") + text;
            const Parsed parsed = parseExercise(utf16View(line), signs);
            if (!loads) {
                QCOMPARE(parsed.error, ParseError::NotANumber);
                QCOMPARE(faultOf(parsed.fault, parsed.culprit), faultOf(plan.fault, plan.culprit));
                continue;
            }
            QCOMPARE(parsed.error, ParseError::None);
            const Exercise& e = parsed.exercise;
            QCOMPARE(e.decimals, int(plan.decimals));
            QCOMPARE(first ? e.a : e.b, loaded);
        }
    }

    // What the dialog for the teacher's own exercise says of a line it
    // cannot take: a number's fault as the preset field says it, with the
    // decimal sign of the locale.
    void saysWhyAnExerciseIsRefused_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("said");
        const QString wrong = QStringLiteral("There is something wrong with your input: ");
        QTest::newRow("taken") << "en_US"
                               << "1,000 - 1"
                               << "";
        QTest::newRow("letter") << "en_US"
                                << "3a + 4" << wrong + QString::fromUtf8("“a” is not a digit");
        QTest::newRow("two points") << "en_US"
                                    << "1.2.3 + 1" << wrong + "two decimal signs";
        QTest::newRow("pt_BR point")
            << "pt_BR"
            << "1.5 + 1"
            << wrong + QString::fromUtf8("“.” stands only between groups of three "
                                         "digits; the decimal sign is “,”");
        QTest::newRow("inner space")
            << "en_US"
            << "3 5 + 1"
            << wrong + QString::fromUtf8("a space stands only between groups of "
                                         "three digits; the decimal sign is “.”");
        QTest::newRow("no digit") << "de_DE"
                                  << ", + 1"
                                  << "Each number holds only digits and at most one decimal "
                                     "sign (,).";
        QTest::newRow("divided by 0") << "en_US"
                                      << "927 : 0"
                                      << "No number can be divided by 0.";
        QTest::newRow("three-digit divisor")
            << "en_US"
            << "9270 / 100"
            << "The lessons divide by numbers of one or two digits.";
        QTest::newRow("zero") << "en_US"
                              << "7 - 0"
                              << "Adding or taking away 0 moves no bead: the second number must "
                                 "not be 0.";
        QTest::newRow("fifteen places") << "en_US"
                                        << "0.123456789012345 + 0.1"
                                        << "At most 14 decimal places.";
        QTest::newRow("no operator") << "en_US"
                                     << "358"
                                     << "Put + or - between the two numbers.";
    }
    void saysWhyAnExerciseIsRefused() {
        QFETCH(QString, locale);
        QFETCH(QString, line);
        QFETCH(QString, said);
        app::useLocale(QLocale(QStringLiteral("en_US")));
        const entry::NumberSigns signs = entry::localeSigns(QLocale(locale));
        QCOMPARE(app::ExerciseText::problem(parseExercise(utf16View(line), signs), signs), said);
    }

private:
    // One plan of the exhaustive table; false with a QTest failure recorded.
    // Follows an exercise by its hints' words alone: the place before the
    // first colon names the rod, "press the ... bead" the bead.
    static bool followHints(const Exercise& exercise) {
        const std::optional<Placement> placement = place(exercise);
        if (!placement)
            return false;
        const auto placeOf = [&placement](int rod) {
            return tovrin::placeName(rod, placement->decimals);
        };
        const app::LessonWords words(placeOf);
        Session session;
        if (!session.start(exercise, placement->start))
            return false;
        const Plan& plan = session.plan();
        std::size_t moves = 0;
        for (const Step& step : plan.steps)
            moves += step.moves.size();
        static const QStringList beads = {"first", "second", "third", "fourth", "upper"};
        const QRegularExpression form(
            QStringLiteral("^([a-z ]+): (plus|minus|carry|borrow) ([^:]*): press the (\\w+) bead"
                           "(?:: (add|take away) [1-5])?$"));
        Digits frame = placement->start;
        std::size_t presses = 0;
        while (session.phase() == Phase::Working) {
            const Location& at = session.location();
            const QString hint = words.hint(plan, at);
            const QRegularExpressionMatch m = form.match(hint);
            if (!m.hasMatch() || hint.split(QLatin1Char(' ')).size() > 12 || presses >= moves) {
                qWarning() << "hint" << hint;
                return false;
            }
            int rod = -1;
            for (int r = 0; r < kRods; ++r)
                if (placeOf(r) == m.captured(1))
                    rod = r;
            const int bead = static_cast<int>(beads.indexOf(m.captured(4)));
            // The technique named is the rule of the rod pressed.
            const Step& step = plan.steps[std::size_t(at.step)];
            const RodWork* work = nullptr;
            step.actionOf(*at.next, &work);
            const Technique rule = work->role == Role::Digit ? step.technique : work->technique;
            static const char* const named[] = {"", "5's complement", "10's complement",
                                                "both complements"};
            const QString tail = m.captured(3);
            const bool namesRule = rule == Technique::Direct
                                       ? !tail.contains(QLatin1String("complement"))
                                       : tail.endsWith(QLatin1String(named[int(rule)]));
            if (rod < 0 || bead < 0 || !namesRule) {
                qWarning() << "hint" << hint;
                return false;
            }
            // Any other bead of that rod, pressed instead, is corrected in
            // at most 8 words, naming the bead that was due.
            for (const Row other : kRows) {
                const Move wrong{rod, other};
                if (other == static_cast<Row>(bead) ||
                    locate(plan, pressed(frame, wrong), at.step).standing != Standing::OffPlan)
                    continue;
                const Judgement judgement = judge(plan, frame, wrong, at.step);
                const QString correction = words.offPlan(plan, judgement, at, rod);
                if (correction.split(QLatin1Char(' ')).size() > 8 ||
                    !correction.endsWith(QStringLiteral("press the %1 bead").arg(m.captured(4)))) {
                    qWarning() << "correction" << correction << "for" << hint;
                    return false;
                }
            }
            frame::Change change;
            change.cause = frame::Cause::Press;
            change.rod = rod;
            change.row = static_cast<Row>(bead);
            change.before = frame;
            frame = pressed(frame, {rod, change.row});
            change.after = frame;
            const Followed f = session.follow(change);
            ++presses;
            if (f.kind != Followed::Right && f.kind != Followed::Finished) {
                qWarning() << "hint" << hint << "was not right";
                return false;
            }
        }
        return session.phase() == Phase::Done && presses == moves && session.right() == 1;
    }

    bool checkPlan(std::uint64_t a, std::uint64_t b, Operation op) {
        const std::optional<Plan> plan = makePlan(rods(a), rods(b), op);
        if (!plan)
            return false;
        const Digits operand = rods(b);
        Digits state = plan->start;
        int lastRod = -1;
        for (const Step& step : plan->steps) {
            // b's digits, the highest place first, zeros skipped.
            if (step.rod <= lastRod || step.digit != operand[std::size_t(step.rod)])
                return false;
            for (int rod = lastRod + 1; rod < step.rod; ++rod)
                if (operand[std::size_t(rod)] != 0)
                    return false;
            lastRod = step.rod;
            if (step.before != state)
                return false;
            const int d = state[std::size_t(step.rod)];
            const bool stays = op == Operation::Add ? d + step.digit <= 9 : d >= step.digit;
            bool byFive = false;
            std::size_t move = 0;
            int lastWorked = -1;
            for (const RodWork& work : step.work) {
                // From the digit's rod leftwards, a carry's or a borrow's
                // rods after it.
                const int expectedRod = lastWorked < 0 ? step.rod : lastWorked - 1;
                if (work.rod != expectedRod || work.before != state[std::size_t(work.rod)])
                    return false;
                lastWorked = work.rod;
                for (std::size_t i = 0; i < work.actions.size(); ++i) {
                    const Action& action = work.actions[i];
                    // The five-bead first, then the one-beads.
                    if (i > 0 && action.move.row == Row::img5)
                        return false;
                    if (action.move != step.moves[move++] || action.move.rod != work.rod)
                        return false;
                    const Digits next = pressed(state, action.move);
                    for (int rod = 0; rod < kRods; ++rod)
                        if (rod != work.rod && next[std::size_t(rod)] != state[std::size_t(rod)])
                            return false;
                    if (next[std::size_t(work.rod)] - state[std::size_t(work.rod)] !=
                        actionChange(action))
                        return false;
                    state = next;
                }
                if (state[std::size_t(work.rod)] != work.after ||
                    work.after - work.before != work.change)
                    return false;
                // The digit's own rod names the step: beads against its way
                // only under a complement of 5.
                if (work.role == Role::Digit)
                    byFive = !oneWay(work);
            }
            if (move != step.moves.size() || step.after != state)
                return false;
            // One rod when the digit fits on it.
            const Technique named =
                step.work.size() == 1
                    ? (byFive ? Technique::FiveComplement : Technique::Direct)
                    : (byFive ? Technique::BothComplements : Technique::TenComplement);
            if ((step.work.size() == 1) != stays || step.technique != named)
                return false;
        }
        for (int rod = lastRod + 1; rod < kRods; ++rod)
            if (operand[std::size_t(rod)] != 0)
                return false;
        const std::uint64_t result = op == Operation::Add ? a + b : a - b;
        return state == rods(result) && plan->result == state;
    }

    static bool checkLevel(const Exercise& e, Level level, Operation op) {
        if (e.operation != op || (op == Operation::Subtract && e.a < e.b))
            return false;
        const std::optional<Plan> plan = planFor(e);
        if (!plan || plan->steps.empty())
            return false;
        Technique hardest = Technique::Direct;
        for (const Step& step : plan->steps)
            hardest = std::max(hardest, step.technique);
        const bool oneDigit = e.decimals == 0 && e.b >= 1 && e.b <= 9;
        switch (level) {
        case Level::Direct:
            return oneDigit && e.a <= 9 && hardest == Technique::Direct &&
                   plan->steps[0].work.size() == 1;
        case Level::FiveComplement:
            return oneDigit && e.a <= 9 && hardest == Technique::FiveComplement;
        case Level::TenComplement:
            return oneDigit && e.a <= 99 && hardest == Technique::TenComplement;
        case Level::BothComplements:
            return oneDigit && e.a <= 99 && hardest == Technique::BothComplements;
        case Level::Carries:
            return e.decimals == 0 && e.a >= 10 && e.a <= 999 && e.b >= 10 && e.b <= 999 &&
                   hardest >= Technique::TenComplement;
        case Level::Decimals:
            return (e.decimals == 1 || e.decimals == 2) && e.b % 10 != 0 &&
                   hardest >= Technique::TenComplement;
        case Level::MultiplyOneDigit:
            return e.a >= 10 && e.a <= 999 && e.b >= 2 && e.b <= 9;
        case Level::MultiplyTwoDigits:
            // Both multiplier digits have facts to add.
            return e.a >= 10 && e.a <= 999 && e.b >= 10 && e.b <= 99 && usesFactorRods(*plan, 2);
        case Level::DivideOneDigit:
            return e.b >= 2 && e.b <= 9 && e.a % e.b == 0 && e.a / e.b >= 10 && e.a / e.b <= 999;
        case Level::DivideTwoDigits:
            // Both divisor digits have products to take away.
            return e.b >= 10 && e.b <= 99 && e.a % e.b == 0 && e.a / e.b >= 2 && e.a / e.b <= 99 &&
                   usesFactorRods(*plan, 2);
        case Level::DivideRemainder:
            return e.b >= 2 && e.b <= 99 && e.a % e.b != 0 && e.a / e.b >= 10 && e.a / e.b <= 999;
        }
        return false;
    }

    // Whether the plan's facts or products use the digits on rods 0 to
    // count - 1 each.
    static bool usesFactorRods(const Plan& plan, int count) {
        for (int rod = 0; rod < count; ++rod)
            if (std::none_of(plan.stages.begin(), plan.stages.end(),
                             [rod](const Stage& stage) { return stage.factorRod == rod; }))
                return false;
        return true;
    }
};

TOVRIN_TEST_MAIN(LessonTest)
#include "test_lesson.moc"
