// Multiplying and dividing in the lesson engine: both numbers laid out on
// the 15 rods, the stages of the school method, every exercise of the
// tables worked move by move to its result, a press off the plan within a
// stage, a lesson followed from the laid-out frame, and what each level
// draws.

#include "lesson/exercise.h"
#include "lesson/session.h"

#include <QStringList>
#include <QTest>
#include <algorithm>
#include <set>

using namespace tovrin::lesson;
using tovrin::frame::Row;

Q_DECLARE_METATYPE(tovrin::lesson::Verdict)

namespace {

QString text(const Digits& digits) {
    QString s;
    for (const std::uint8_t d : digits)
        s += QChar(u'0' + d);
    return s;
}

// The frame's 15 digits as one number, rod 14 the ones.
std::uint64_t number(const Digits& digits) {
    std::uint64_t value = 0;
    for (const std::uint8_t d : digits)
        value = value * 10 + d;
    return value;
}

std::uint64_t tenTo(int n) {
    std::uint64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

QString roleName(NumberRole role) {
    switch (role) {
    case NumberRole::Multiplier:
        return QStringLiteral("multiplier");
    case NumberRole::Multiplicand:
        return QStringLiteral("multiplicand");
    case NumberRole::Product:
        return QStringLiteral("product");
    case NumberRole::Divisor:
        return QStringLiteral("divisor");
    case NumberRole::Dividend:
        return QStringLiteral("dividend");
    case NumberRole::Quotient:
        return QStringLiteral("quotient");
    case NumberRole::Remainder:
        return QStringLiteral("remainder");
    }
    return {};
}

// "57 x 6" or "927 : 3".
Exercise exerciseOf(const QString& line) {
    const QStringList parts = line.split(QLatin1Char(' '));
    Exercise e;
    e.a = parts[0].toULongLong();
    e.b = parts[2].toULongLong();
    e.operation = parts[1] == QLatin1String("x") ? Operation::Multiply : Operation::Divide;
    return e;
}

// A stage in short: "7x6=42@13-14" a fact, "clear 7@12", "set 3@10",
// "-3x3=9@11-12" a product taken away, "lower to 3@11", "back 2@12-13",
// "raise to 4@11", "again 28@12-14".
QString describe(const Stage& s) {
    const QString rods = s.firstRod == s.lastRod
                             ? QString::number(s.lastRod)
                             : QStringLiteral("%1-%2").arg(s.firstRod).arg(s.lastRod);
    switch (s.kind) {
    case StageKind::Fact:
        return QStringLiteral("%1x%2=%3@%4").arg(s.digit).arg(s.factor).arg(s.value).arg(rods);
    case StageKind::ClearDigit:
        return QStringLiteral("clear %1@%2").arg(s.digit).arg(rods);
    case StageKind::SetQuotientDigit:
        return QStringLiteral("set %1@%2").arg(s.digit).arg(rods);
    case StageKind::TakeProduct:
        return QStringLiteral("-%1x%2=%3@%4").arg(s.digit).arg(s.factor).arg(s.value).arg(rods);
    case StageKind::LowerTrial:
        return QStringLiteral("lower to %1@%2").arg(s.digit).arg(rods);
    case StageKind::AddBack:
        return QStringLiteral("back %1@%2").arg(s.value).arg(rods);
    case StageKind::RaiseTrial:
        return QStringLiteral("raise to %1@%2").arg(s.digit).arg(rods);
    case StageKind::TakeDivisorAgain:
        return QStringLiteral("again %1@%2").arg(s.value).arg(rods);
    }
    return {};
}

// Whether a stage adds its value to the frame; false: takes it away.
bool adds(StageKind kind) {
    switch (kind) {
    case StageKind::Fact:
    case StageKind::SetQuotientDigit:
    case StageKind::AddBack:
    case StageKind::RaiseTrial:
        return true;
    case StageKind::ClearDigit:
    case StageKind::TakeProduct:
    case StageKind::LowerTrial:
    case StageKind::TakeDivisorAgain:
        return false;
    }
    return true;
}

// Works a plan by pressing each step's moves in order. Before every press
// the state lies on the plan at that step, with that press as the next
// move; each step ends where the plan says; the stages cover the steps in
// order, each changing the frame by its value on its rods, as a fact or a
// product says; the end is the result, where the plan is finished. A
// message of what went wrong, or none.
QString walk(const Plan& plan, const Placement& placement) {
    if (plan.start != placement.start)
        return QStringLiteral("starts elsewhere");
    Digits state = plan.start;
    const int count = static_cast<int>(plan.steps.size());
    for (int i = 0; i < count; ++i) {
        const Step& step = plan.steps[static_cast<std::size_t>(i)];
        if (step.before != state)
            return QStringLiteral("step %1 starts elsewhere").arg(i);
        const Stage* stage = stageOf(plan, i);
        if (!stage || stage->firstStep > i || stage->endStep <= i)
            return QStringLiteral("step %1 is in no stage").arg(i);
        for (std::size_t m = 0; m < step.moves.size(); ++m) {
            const Location at = locate(plan, state, i);
            if (at.standing != Standing::OnPlan || at.step != i || at.done != static_cast<int>(m) ||
                at.next != step.moves[m])
                return QStringLiteral("step %1, move %2: not located at it").arg(i).arg(m);
            state = pressed(state, step.moves[m]);
        }
        if (step.after != state)
            return QStringLiteral("step %1 ends elsewhere").arg(i);
    }
    if (state != plan.result || state != placement.result)
        return QStringLiteral("ends at %1, not %2").arg(text(state), text(placement.result));
    if (locate(plan, state, count).standing != Standing::Finished)
        return QStringLiteral("not finished at the result");
    if (stageOf(plan, count))
        return QStringLiteral("a stage past the last step");

    int next = 0;
    for (const Stage& stage : plan.stages) {
        if (stage.firstStep != next || stage.endStep <= stage.firstStep)
            return QStringLiteral("stage %1 does not follow on").arg(describe(stage));
        next = stage.endStep;
        const std::uint64_t before =
            number(plan.steps[static_cast<std::size_t>(stage.firstStep)].before);
        const std::uint64_t after =
            number(plan.steps[static_cast<std::size_t>(stage.endStep - 1)].after);
        const std::uint64_t change = stage.value * tenTo(kRods - 1 - stage.lastRod);
        if (after != (adds(stage.kind) ? before + change : before - change))
            return QStringLiteral("stage %1 works another number").arg(describe(stage));
        const bool product = stage.kind == StageKind::Fact || stage.kind == StageKind::TakeProduct;
        if (product && (stage.value != static_cast<std::uint64_t>(stage.digit * stage.factor) ||
                        stage.lastRod != stage.firstRod + 1 ||
                        plan.start[static_cast<std::size_t>(stage.factorRod)] != stage.factor))
            return QStringLiteral("stage %1 is no fact of the digits").arg(describe(stage));
    }
    if (next != count)
        return QStringLiteral("steps left out of the stages");
    return {};
}

// Where a multiplication's or a division's regions stand: "multiplier
// 0-0, multiplicand 11-12, product 12-14".
QString regions(const Placement& placement) {
    QStringList parts;
    for (const Region& region : placement.regions)
        parts << QStringLiteral("%1 %2-%3")
                     .arg(roleName(region.role))
                     .arg(region.rods.first)
                     .arg(region.rods.last);
    return parts.join(QStringLiteral(", "));
}

// The numbers the regions read by role at the end, where the multiplicand
// and the dividend are worked away: "multiplier 6, product 342".
QString readAtTheEnd(const Placement& placement, const Digits& digits) {
    QStringList parts;
    for (const Region& region : placement.regions)
        if (region.role != NumberRole::Multiplicand && region.role != NumberRole::Dividend)
            parts << roleName(region.role) + QLatin1Char(' ') +
                         QString::number(read(digits, region));
    return parts.join(QStringLiteral(", "));
}

QString expectedEnd(const Exercise& e) {
    if (e.operation == Operation::Multiply)
        return QStringLiteral("multiplier %1, product %2").arg(e.b).arg(e.a * e.b);
    return QStringLiteral("divisor %1, quotient %2, remainder %3")
        .arg(e.b)
        .arg(e.a / e.b)
        .arg(e.a % e.b);
}

// Plans and works one exercise; a message of what went wrong, or none.
QString work(const Exercise& e) {
    const std::optional<Placement> placement = place(e);
    const std::optional<Plan> plan = planFor(e);
    if (!placement || !plan)
        return QStringLiteral("refused");
    QString wrong = walk(*plan, *placement);
    if (wrong.isEmpty() && readAtTheEnd(*placement, plan->result) != expectedEnd(e))
        wrong = readAtTheEnd(*placement, plan->result);
    return wrong;
}

Row rowOf(int bead) {
    return bead == 5 ? Row::img5 : static_cast<Row>(bead - 1);
}

} // namespace

class MulDivTest : public QObject {
    Q_OBJECT
private slots:
    // Both numbers on the rods as the method lays them out, their regions,
    // and the frame at the end; what does not fit, or teaches no move, is
    // refused.
    void laysOutBothNumbers_data() {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("start"); // empty: refused
        QTest::addColumn<QString>("regions");
        QTest::addColumn<QString>("result");
        const auto row = [](const char* e, const char* start, const char* regions,
                            const char* result) {
            QTest::newRow(e) << e << start << regions << result;
        };
        // The product's ones on rod 14, the multiplicand one rod more than
        // the multiplier has digits left of it.
        row("57 x 6", "600000000005700", "multiplier 0-0, multiplicand 11-12, product 12-14",
            "600000000000342");
        row("43 x 21", "210000000043000", "multiplier 0-1, multiplicand 10-11, product 11-14",
            "210000000000903");
        // Two empty rods between the numbers, the fewest.
        row("12345678 x 99", "990012345678000", "multiplier 0-1, multiplicand 4-11, product 5-14",
            "990001222222122");
        row("1234567890 x 9", "900123456789000", "multiplier 0-0, multiplicand 3-12, product 4-14",
            "900011111111010");
        // The dividend's ones on rod 14, the quotient's one rod more than
        // the divisor has digits left of it, the remainder right of that.
        row("927 : 3", "300000000000927",
            "divisor 0-0, dividend 12-14, quotient 10-12, remainder 14-14", "300000000030900");
        row("84 : 28", "280000000000084",
            "divisor 0-1, dividend 13-14, quotient 11-11, remainder 13-14", "280000000003000");
        row("85 : 28", "280000000000085",
            "divisor 0-1, dividend 13-14, quotient 11-11, remainder 13-14", "280000000003001");
        // Four empty rods between the numbers, the fewest.
        row("123456789 : 99", "990000123456789",
            "divisor 0-1, dividend 6-14, quotient 5-11, remainder 13-14", "990001247038027");
        row("1234567890 : 9", "900001234567890",
            "divisor 0-0, dividend 5-14, quotient 4-12, remainder 14-14", "900013717421000");

        row("123456789 x 99", "", "", "");
        row("12345678901 x 9", "", "", "");
        row("1234567890 : 99", "", "", "");
        row("12345678901 : 9", "", "", "");
        row("9270 : 100", "", "", "");
        row("927 : 0", "", "", "");
        row("27 : 28", "", "", "");
        row("0 x 6", "", "", "");
        row("57 x 0", "", "", "");
    }
    void laysOutBothNumbers() {
        QFETCH(QString, exercise);
        QFETCH(QString, start);
        QFETCH(QString, regions);
        QFETCH(QString, result);
        const Exercise e = exerciseOf(exercise);
        const std::optional<Placement> placement = place(e);
        QCOMPARE(placement.has_value(), !start.isEmpty());
        QCOMPARE(planFor(e).has_value(), !start.isEmpty());
        if (!placement)
            return;
        QCOMPARE(text(placement->start), start);
        QCOMPARE(::regions(*placement), regions);
        QCOMPARE(text(placement->result), result);
        QCOMPARE(placement->decimals, 0);
        QVERIFY(laidOutByLesson(e.operation));
        QCOMPARE(work(e), QString());
    }

    // The stages of the school method: facts from the multiplicand's last
    // digit, each on the two rods right of it, one rod further for each
    // next multiplier digit, then the digit cleared; quotient digits two
    // rods left of what remains where the divisor is no more than its
    // leading digits, else one, each product taken away as two digits, a
    // trial too big lowered with what was taken for it added back. Zero
    // digits have no facts and no products.
    void followsTheSchoolMethod_data() {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("stages");
        QTest::newRow("57 x 6") << "57 x 6"
                                << "7x6=42@13-14; clear 7@12; 5x6=30@12-13; clear 5@11";
        QTest::newRow("43 x 21") << "43 x 21"
                                 << "3x2=6@12-13; 3x1=3@13-14; clear 3@11; "
                                    "4x2=8@11-12; 4x1=4@12-13; clear 4@10";
        QTest::newRow("zeros in both") << "305 x 20"
                                       << "5x2=10@12-13; clear 5@11; 3x2=6@10-11; clear 3@9";
        QTest::newRow("927 : 3") << "927 : 3"
                                 << "set 3@10; -3x3=9@11-12; set 9@12; -9x3=27@13-14";
        QTest::newRow("84 : 28") << "84 : 28"
                                 << "set 4@11; -4x2=8@12-13; lower to 3@11; back 2@12-13; "
                                    "-3x8=24@13-14";
        QTest::newRow("a 0 in the quotient") << "816 : 8"
                                             << "set 1@10; -1x8=8@11-12; set 2@12; -2x8=16@13-14";
        QTest::newRow("a 0 in the divisor") << "60 : 20"
                                            << "set 3@11; -3x2=6@12-13";
        // 9, from 10 divided by 1, lowered four times.
        QTest::newRow("lowered again and again")
            << "100 : 19"
            << "set 9@11; -9x1=9@12-13; lower to 8@11; back 1@12-13; lower to 7@11; "
               "back 1@12-13; lower to 6@11; back 1@12-13; lower to 5@11; back 1@12-13; "
               "-5x9=45@13-14";
    }
    void followsTheSchoolMethod() {
        QFETCH(QString, exercise);
        QFETCH(QString, stages);
        const Exercise e = exerciseOf(exercise);
        const std::optional<Plan> plan = planFor(e);
        QVERIFY(plan);
        QStringList described;
        for (const Stage& stage : plan->stages)
            described << describe(stage);
        QCOMPARE(described.join(QStringLiteral("; ")), stages);
        QCOMPARE(work(e), QString());
    }

    // Every a x b with a up to 999 and b up to 99 (each fits), and every
    // a : b with b up to 99 and a quotient up to 999, exactly and with the
    // remainders 1, b - 1 and another: pressing each step's moves in order
    // finds every state on the plan with that press next, and ends with the
    // product, or the quotient and the remainder, on their rods.
    void everyExerciseOfTheTablesReachesItsResult() {
        for (std::uint64_t a = 1; a <= 999; ++a)
            for (std::uint64_t b = 1; b <= 99; ++b) {
                const Exercise e{a, b, 0, Operation::Multiply};
                if (const QString wrong = work(e); !wrong.isEmpty())
                    QFAIL(qPrintable(QStringLiteral("%1 x %2: %3").arg(a).arg(b).arg(wrong)));
            }
        for (std::uint64_t b = 1; b <= 99; ++b)
            for (std::uint64_t q = 1; q <= 999; ++q) {
                const std::set<std::uint64_t> remainders = {0, 1 % b, b - 1, q % b};
                for (const std::uint64_t r : remainders) {
                    const Exercise e{q * b + r, b, 0, Operation::Divide};
                    if (const QString wrong = work(e); !wrong.isEmpty())
                        QFAIL(qPrintable(QStringLiteral("%1 : %2: %3").arg(e.a).arg(b).arg(wrong)));
                }
            }
    }

    // Every state within a step (its before with any of its moves made),
    // located from that step, is on the plan; a press from it leaves the
    // plan exactly when the state it makes lies within no step up to that
    // one (a move of a done step taken back stays on the plan), though the
    // same rods are worked again and again by the stages.
    void tellsOffPlanStatesApart_data() {
        QTest::addColumn<QString>("exercise");
        for (const char* e : {"57 x 6", "43 x 21", "999 x 99", "305 x 20", "927 : 3", "84 : 28",
                              "100 : 19", "9801 : 99", "85 : 28"})
            QTest::newRow(e) << e;
    }
    void tellsOffPlanStatesApart() {
        QFETCH(QString, exercise);
        const std::optional<Plan> plan = planFor(exerciseOf(exercise));
        QVERIFY(plan);
        std::vector<std::set<Digits>> within(plan->steps.size());
        for (std::size_t s = 0; s < plan->steps.size(); ++s) {
            const Step& step = plan->steps[s];
            QVERIFY(step.moves.size() <= 12);
            for (std::uint32_t made = 0; made < (1u << step.moves.size()); ++made) {
                Digits state = step.before;
                for (std::size_t m = 0; m < step.moves.size(); ++m)
                    if (made >> m & 1u)
                        state = pressed(state, step.moves[m]);
                within[s].insert(state);
            }
        }
        std::set<Digits> reached;
        for (std::size_t s = 0; s < plan->steps.size(); ++s) {
            reached.insert(within[s].begin(), within[s].end());
            for (const Digits& state : within[s]) {
                const Location here = locate(*plan, state, int(s));
                QVERIFY(here.standing != Standing::OffPlan);
                if (here.step != int(s)) // the step's end, where the next one starts
                    continue;
                for (int rod = 0; rod < kRods; ++rod)
                    for (const int bead : {1, 2, 3, 4, 5}) {
                        const Digits after = pressed(state, {rod, rowOf(bead)});
                        const Location at = locate(*plan, after, here.step);
                        QVERIFY2((at.standing != Standing::OffPlan) == (reached.count(after) > 0),
                                 qPrintable(text(state) + QStringLiteral(" -> ") + text(after)));
                    }
            }
        }
    }

    // A press off the plan within a stage, after the first `made` moves in
    // the teacher's order: a wrong bead on the rod due, a rod of a later
    // step (the ones of a fact before its tens, the digit to clear before
    // its facts are added), or a rod no step works.
    void tellsAPressOffThePlan_data() {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<int>("made");
        QTest::addColumn<int>("rod");
        QTest::addColumn<int>("bead"); // 1 to 4 the one-beads from the beam, 5 the five-bead
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("taken");
        // 57 x 6: 4 on rod 13 (one press), 2 on rod 14, then 7 cleared on 12.
        QTest::newRow("5 for 4 in 42") << "57 x 6" << 0 << 13 << 5 << Verdict::WrongBead << 0 << -1;
        QTest::newRow("the ones of 42 first")
            << "57 x 6" << 0 << 14 << 2 << Verdict::LaterDigitFirst << 0 << 1;
        QTest::newRow("the 7 cleared before its fact")
            << "57 x 6" << 1 << 12 << 2 << Verdict::LaterDigitFirst << 1 << 2;
        QTest::newRow("the multiplier pressed")
            << "57 x 6" << 1 << 0 << 1 << Verdict::WrongRod << 1 << -1;
        // 84 : 28 after 4 set (one press) and 08 taken (two): the 4 is
        // lowered next, before anything is added back or taken from the
        // rods that show 04.
        QTest::newRow("32 begun in place of lowering")
            << "84 : 28" << 3 << 13 << 1 << Verdict::LaterDigitFirst << 2 << 3;
        QTest::newRow("the 4 raised in place of lowered")
            << "84 : 28" << 3 << 11 << 5 << Verdict::WrongBead << 2 << -1;
        QTest::newRow("the divisor pressed")
            << "84 : 28" << 3 << 1 << 1 << Verdict::WrongRod << 2 << -1;
    }
    void tellsAPressOffThePlan() {
        QFETCH(QString, exercise);
        QFETCH(int, made);
        QFETCH(int, rod);
        QFETCH(int, bead);
        QFETCH(Verdict, verdict);
        QFETCH(int, expected);
        QFETCH(int, taken);
        const std::optional<Plan> plan = planFor(exerciseOf(exercise));
        QVERIFY(plan);
        Digits state = plan->start;
        int step = 0;
        for (int m = 0; m < made; ++m) {
            const Location at = locate(*plan, state, step);
            QVERIFY(at.next);
            state = pressed(state, *at.next);
            step = at.step;
        }
        const Location before = locate(*plan, state, step);
        QCOMPARE(before.standing, Standing::OnPlan);
        const Move move{rod, rowOf(bead)};
        QVERIFY(before.next != move);
        const Location after = locate(*plan, pressed(state, move), before.step);
        QCOMPARE(after.standing, Standing::OffPlan);
        QCOMPARE(after.step, before.step);
        QVERIFY(!after.next);
        const Judgement judgement = judge(*plan, before, move, after);
        QCOMPARE(judgement.verdict, verdict);
        QCOMPARE(judgement.expected, expected);
        QCOMPARE(judgement.taken, taken);
    }

    // A lesson of multiplying or dividing starts on the frame the lesson
    // laid out, at the work; a slip is taken back and the learner goes on
    // to the result, done but not right.
    void followsALessonFromTheLaidOutFrame() {
        for (const QString& line : {QStringLiteral("57 x 6"), QStringLiteral("84 : 28")}) {
            const Exercise e = exerciseOf(line);
            Session session;
            QVERIFY(session.start(e, place(e)->start));
            QCOMPARE(session.phase(), Phase::Working);
            Digits frame = session.placement().start;
            const auto press = [&](Move move) {
                tovrin::frame::Change change;
                change.cause = tovrin::frame::Cause::Press;
                change.rod = move.rod;
                change.row = move.row;
                change.before = frame;
                frame = pressed(frame, move);
                change.after = frame;
                return session.follow(change).kind;
            };
            QCOMPARE(press({0, Row::img1}), Followed::OffPlan); // the multiplier or divisor
            QVERIFY(session.takeBack());
            frame = session.lastOnPlan();
            int presses = 0;
            while (session.phase() == Phase::Working && presses < 100) {
                const Followed::Kind kind = press(*session.location().next);
                QVERIFY(kind == Followed::Right || kind == Followed::Finished);
                ++presses;
            }
            QCOMPARE(session.phase(), Phase::Done);
            QCOMPARE(frame, session.placement().result);
            QCOMPARE(session.done(), 1);
            QCOMPARE(session.right(), 0);
        }
    }

    // Each level's draws need its own work: a one-digit multiplier, both
    // digits of a two-digit one; one-digit divisors, which never need a
    // trial revised, and two-digit ones, where a fair share of the draws
    // revise a trial digit and as many do not; a remainder only at level
    // 11, which the remainder's rods read at the end.
    void drawsNeedTheirLevelsWork() {
        for (int l = static_cast<int>(Level::MultiplyOneDigit); l <= kLevelCount; ++l) {
            const Level level = static_cast<Level>(l);
            QCOMPARE(operationsOf(level).size(), std::size_t(1));
            const Operation op = operationsOf(level)[0];
            int revised = 0, draws = 0;
            ExerciseGenerator generator(static_cast<std::uint64_t>(l));
            for (; draws < 400; ++draws) {
                const Exercise e = generator.next(level, op);
                const QString what = QStringLiteral("level %1: %2 %3").arg(l).arg(e.a).arg(e.b);
                const std::optional<Plan> plan = planFor(e);
                QVERIFY2(plan && work(e).isEmpty(), qPrintable(what));
                std::set<int> factorRods;
                bool revises = false;
                for (const Stage& stage : plan->stages) {
                    factorRods.insert(stage.factorRod);
                    revises = revises || stage.kind == StageKind::LowerTrial ||
                              stage.kind == StageKind::RaiseTrial;
                }
                factorRods.erase(-1);
                revised += revises;
                const bool twoDigits =
                    level == Level::MultiplyTwoDigits || level == Level::DivideTwoDigits;
                QVERIFY2(factorRods == (twoDigits ? std::set<int>{0, 1} : std::set<int>{0}) ||
                             level == Level::DivideRemainder,
                         qPrintable(what));
                const bool remainder = op == Operation::Divide && e.a % e.b != 0;
                QCOMPARE(remainder, level == Level::DivideRemainder);
                if (level == Level::DivideOneDigit)
                    QVERIFY2(!revises, qPrintable(what));
            }
            if (level == Level::DivideTwoDigits)
                QVERIFY2(revised >= draws / 3 && revised <= draws * 2 / 3,
                         qPrintable(QString::number(revised)));
        }
    }
};

QTEST_APPLESS_MAIN(MulDivTest)
#include "test_muldiv.moc"
