#pragma once

// Every benchmark that has a goal says it beside what it measured, and whether it met it:
//
//   goal  first edit, 1,000 generated pages (end to end)      63.2 ms   <= 100 ms     MET
//
// Each benchmark reports its figure once (a median, a peak, a ratio of paired runs) with
// reportGoal(); the program prints the table of all of them when it ends, after the benchmark's
// own table. The figure also goes into the benchmark's counters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace tolva::bench {

// Whether a figure meets its goal from below (time, memory, a ratio to a peer's time) or from above
// (pages per minute).
enum class Meets { atMost, atLeast };

struct GoalLine {
    std::string what;
    double measured = 0;
    double goal = 0;
    std::string unit;
    Meets meets = Meets::atMost;

    bool isMet() const { return meets == Meets::atMost ? measured <= goal : measured >= goal; }
};

class GoalTable {
public:
    static GoalTable& shared()
    {
        static GoalTable table;
        return table;
    }
    // A benchmark that runs again (to find its number of iterations) replaces its line.
    void add(GoalLine line)
    {
        for (GoalLine& l : lines_) {
            if (l.what == line.what) {
                l = std::move(line);
                return;
            }
        }
        lines_.push_back(std::move(line));
    }
    ~GoalTable() { print(); }

    void print()
    {
        if (lines_.empty())
            return;
        std::printf("\n%-64s %12s %14s  %s\n", "goal", "measured", "goal", "");
        for (const GoalLine& l : lines_) {
            const std::string measured = format(l.measured) + " " + l.unit;
            const std::string goal = (l.meets == Meets::atMost ? "<= " : ">= ") + format(l.goal) + " " + l.unit;
            std::printf("%-64s %12s %14s  %s\n", l.what.c_str(), measured.c_str(), goal.c_str(),
                        l.isMet() ? "MET" : "NOT MET");
        }
        std::fflush(stdout);
        lines_.clear();
    }

private:
    static std::string format(double value)
    {
        char text[32];
        std::snprintf(text, sizeof text, value >= 100 ? "%.0f" : value >= 10 ? "%.1f" : "%.2f", value);
        return text;
    }
    std::vector<GoalLine> lines_;
};

// Records the figure of one benchmark against its goal; `counter` names it among the counters.
inline void reportGoal(benchmark::State& state, const std::string& what, double measured, double goal,
                       const std::string& unit, Meets meets = Meets::atMost, const std::string& counter = "measured")
{
    state.counters[counter] = measured;
    GoalTable::shared().add({what, measured, goal, unit, meets});
}

// The median of the figures of the iterations.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace tolva::bench
