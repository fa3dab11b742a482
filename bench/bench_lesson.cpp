// What a lesson does after every click: find where the frame stands on the
// plan and the next move. Timed over every state of many plans (each step's
// states, a move of it made or not, and every press away from them, most
// of those off the plan), from one-digit exercises to fifteen-rod ones. Each
// state is timed a few times and its fastest kept, so that the worst is the
// slowest state and not a moment the machine was busy elsewhere; the
// median and the worst are printed, with the time to make a plan. The same
// again for multiplications of three digits by two and divisions of four
// digits by two, every state along each of them.

#include "lesson/exercise.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

using namespace tovrin::lesson;
using Clock = std::chrono::steady_clock;

namespace {

struct Probe {
    const Plan* plan;
    Digits state;
    int from;
};

// The states within a step, its moves made or not: all of them for a
// step of few moves, the teacher's order for a longer one.
void stepStates(const Step& step, int index, const Plan& plan, std::vector<Probe>& probes) {
    const std::size_t count = step.moves.size();
    if (count <= 8) {
        for (std::uint32_t made = 0; made < (1u << count); ++made) {
            Digits state = step.before;
            for (std::size_t m = 0; m < count; ++m)
                if (made >> m & 1u)
                    state = pressed(state, step.moves[m]);
            probes.push_back({&plan, state, index});
        }
        return;
    }
    Digits state = step.before;
    probes.push_back({&plan, state, index});
    for (const Move& move : step.moves) {
        state = pressed(state, move);
        probes.push_back({&plan, state, index});
    }
}

double micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The fastest of three locates of each probe, in microseconds.
std::vector<double> timeLocates(const std::vector<Probe>& probes, int& offPlan, int& moves) {
    std::vector<double> times;
    times.reserve(probes.size());
    for (const Probe& probe : probes) {
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            const Clock::time_point start = Clock::now();
            const Location at = locate(*probe.plan, probe.state, probe.from);
            const bool hasNext = at.next.has_value();
            best = std::min(best, micros(Clock::now() - start));
            if (run == 0) {
                offPlan += at.standing == Standing::OffPlan;
                moves += hasNext;
            }
        }
        times.push_back(best);
    }
    return times;
}

// Multiplications of three digits by two and divisions of four digits by
// two, among them the longest revisions: every state along each, the moves
// of each step made in the teacher's order, and every press away from
// those, most of them off the plan, which is searched down to its first
// step; and the time to make each plan.
void timeMultiplyingAndDividing() {
    const std::vector<Exercise> exercises = {
        {999, 99, 0, Operation::Multiply}, {857, 76, 0, Operation::Multiply},
        {123, 45, 0, Operation::Multiply}, {9801, 99, 0, Operation::Divide},
        {1000, 19, 0, Operation::Divide},  {8722, 89, 0, Operation::Divide},
        {4096, 64, 0, Operation::Divide},  {9999, 11, 0, Operation::Divide},
    };
    std::vector<Plan> plans;
    double planWorst = 0;
    for (const Exercise& exercise : exercises) {
        double best = 1e9;
        std::optional<Plan> plan;
        for (int run = 0; run < 3; ++run) {
            const Clock::time_point start = Clock::now();
            plan = planFor(exercise);
            best = std::min(best, micros(Clock::now() - start));
        }
        planWorst = std::max(planWorst, best);
        if (plan)
            plans.push_back(std::move(*plan));
    }
    std::vector<Probe> probes;
    for (const Plan& plan : plans)
        for (std::size_t s = 0; s < plan.steps.size(); ++s) {
            Digits state = plan.steps[s].before;
            probes.push_back({&plan, state, static_cast<int>(s)});
            for (const Move& move : plan.steps[s].moves) {
                state = pressed(state, move);
                probes.push_back({&plan, state, static_cast<int>(s)});
            }
        }
    const std::size_t along = probes.size();
    for (std::size_t p = 0; p < along; ++p)
        for (int rod = 0; rod < kRods; ++rod)
            for (int row = 0; row < tovrin::frame::kRowCount; ++row)
                probes.push_back(
                    {probes[p].plan,
                     pressed(probes[p].state, {rod, static_cast<tovrin::frame::Row>(row)}),
                     probes[p].from});
    int offPlan = 0, moves = 0;
    const std::vector<double> times = timeLocates(probes, offPlan, moves);
    std::printf("lesson_muldiv_plans %zu\n", plans.size());
    std::printf("lesson_muldiv_plan_worst_us %.2f\n", planWorst);
    std::printf("lesson_muldiv_states_along %zu\n", along);
    std::printf("lesson_muldiv_locate_states %zu\n", probes.size());
    std::printf("lesson_muldiv_locate_off_plan_states %d\n", offPlan);
    std::printf("lesson_muldiv_locate_median_us %.3f\n", median(times));
    std::printf("lesson_muldiv_locate_worst_us %.3f\n",
                *std::max_element(times.begin(), times.end()));
}

} // namespace

int main() {
    std::vector<Exercise> exercises;
    ExerciseGenerator generator(2024);
    for (int level = 1; level <= static_cast<int>(Level::Decimals); ++level)
        for (const Operation op : {Operation::Add, Operation::Subtract})
            for (int i = 0; i < 20; ++i)
                exercises.push_back(generator.next(static_cast<Level>(level), op));
    // Fifteen-rod numbers, with long carries and borrows among them.
    std::mt19937_64 engine(7);
    constexpr std::uint64_t kBeyond = 1'000'000'000'000'000;
    for (int i = 0; i < 20; ++i) {
        const std::uint64_t a = engine() % kBeyond;
        exercises.push_back({a, engine() % (kBeyond - a), 0, Operation::Add});
        exercises.push_back({a, engine() % (a + 1), 0, Operation::Subtract});
    }
    exercises.push_back({99'999'999'999'999, 1, 0, Operation::Add});
    exercises.push_back({100'000'000'000'000, 1, 0, Operation::Subtract});
    exercises.push_back({1, 999'999'999'999'998, 0, Operation::Add});

    std::vector<Plan> plans;
    plans.reserve(exercises.size());
    std::vector<double> planTimes;
    for (const Exercise& exercise : exercises) {
        double best = 1e9;
        std::optional<Plan> plan;
        for (int run = 0; run < 3; ++run) {
            const Clock::time_point start = Clock::now();
            plan = planFor(exercise);
            best = std::min(best, micros(Clock::now() - start));
        }
        planTimes.push_back(best);
        if (plan)
            plans.push_back(std::move(*plan));
    }

    std::vector<Probe> probes;
    for (const Plan& plan : plans) {
        const std::size_t first = probes.size();
        for (std::size_t s = 0; s < plan.steps.size(); ++s)
            stepStates(plan.steps[s], static_cast<int>(s), plan, probes);
        const std::size_t onPlan = probes.size();
        for (std::size_t p = first; p < onPlan; ++p)
            for (int rod = 0; rod < kRods; ++rod)
                for (int row = 0; row < tovrin::frame::kRowCount; ++row)
                    probes.push_back(
                        {&plan,
                         pressed(probes[p].state, {rod, static_cast<tovrin::frame::Row>(row)}),
                         probes[p].from});
    }

    int offPlan = 0;
    int moves = 0; // used, so that no call is left out
    const std::vector<double> times = timeLocates(probes, offPlan, moves);
    std::printf("lesson_plans %zu\n", plans.size());
    std::printf("lesson_plan_median_us %.2f\n", median(planTimes));
    std::printf("lesson_plan_worst_us %.2f\n",
                *std::max_element(planTimes.begin(), planTimes.end()));
    std::printf("lesson_locate_states %zu\n", probes.size());
    std::printf("lesson_locate_off_plan_states %d\n", offPlan);
    std::printf("lesson_locate_next_moves %d\n", moves);
    std::printf("lesson_locate_median_us %.3f\n", median(times));
    std::printf("lesson_locate_worst_us %.3f\n", *std::max_element(times.begin(), times.end()));
    timeMultiplyingAndDividing();
    return 0;
}
