// corvane-bench measures drawing, rules and saving. Each figure is meant to be read against the floor of the same
// run, so the ratios are printed last. docs/performance.md has the targets.

#include "engine/system/log.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>

namespace {

// One limit: the time of `measured`, after `less` is taken off, may be at most `atMost` times that
// of `against`.
struct Target {
    const char* measured;
    const char* against;
    double atMost;
    /// Taken off the measured time first.
    const char* less = nullptr;
};

// The names must match the keys that RatioReporter builds, with arguments after a slash as in
// zombies:1000. A target whose names have no time, as when a filter left them out, is skipped
// without a word.
constexpr std::array TARGETS = {
    Target{"DrawFloorThroughEngine", "DrawFloor", 1.2},
    Target{"DrawLateNight/1080x1920", "LeastFrame/1080x1920", 2.0},
    Target{"DrawLateNight/1080x1920_panning", "LeastFrame/1080x1920", 2.5},
    Target{"DrawLateNight/clear", "LeastFrame/540x960", 2.5},
    Target{"DrawLateNight/rain", "DrawFloor", 1.5},
    Target{"DrawLateNight/rain", "DrawFloor", 0.2, "DrawLateNight/clear"},
    Target{"DrawLateNight/snow", "DrawFloor", 0.2, "DrawLateNight/clear"},
    Target{"RulesOnDay20", "DrawFloor", 0.01},
    Target{"RulesOfWorkingDay", "DrawFloor", 0.05},
    Target{"RulesOfLateNight/zombies:1000", "DrawFloor", 0.1},
    Target{"RulesOfLateNight/zombies:4000", "RulesOfLateNight/zombies:1000", 5},
    Target{"SaveLateNight", "BareCommit", 3},
    Target{"LoadBigTown/citizens:4000", "LoadBigTown/citizens:1000", 5},
};

/// Prints as usual, and keeps the median time of each benchmark.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colour codes go only to a terminal, so that output sent to a file stays plain.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the single runs come first and the median then overwrites them under
        // the same key; without them the one run stands. Failed runs leave no time.
        for (const Run& run : runs)
            if (!run.error_occurred && (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")) {
                const benchmark::BenchmarkName& name = run.run_name;
                times[name.args.empty() ? name.function_name : name.function_name + '/' + name.args] =
                    run.GetAdjustedRealTime();
            }
    }

    void PrintRatios() const
    {
        for (const auto& [measured, against, atMost, less] : TARGETS) {
            if (!times.contains(measured) || !times.contains(against) || (less && !times.contains(less)))
                continue;
            // With rain at 9 ms, clear at 7 and the floor at 12, the ratio is (9 - 7) / 12 =
            // 0.1667, which meets a limit of 0.2.
            const double ratio = (times.at(measured) - (less ? times.at(less) : 0)) / times.at(against);
            fmt::print("{}{}{} = {:.4f} x {} (at most {}): {}\n", measured, less ? " - " : "", less ? less : "", ratio,
                       against, atMost, ratio <= atMost ? "met" : "MISSED");
        }
    }

private:
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    using namespace corvane::engine;
    // Other log lines would break up the table, so only errors pass, and they go to the error
    // stream. The comparison relies on the order of the kinds.
    Log::Redirect([](Log::Kind kind, const std::string& line) {
        if (kind >= Log::Kind::Error)
            fmt::print(stderr, "{}\n", line);
    });
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    // A missed target is only printed, and does not change the exit status.
    return EXIT_SUCCESS;
}
