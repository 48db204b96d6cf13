// The rating with the conversion of the four fields, per call, as Rank Me runs it.

#include "fieldconversion.h"
#include "slayerrating.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

void rate(benchmark::State &state, SlayerFieldTexts texts)
{
    for (auto _ : state) {
        // Non-const, so that DoNotOptimize takes it by the form that keeps the compiler from
        // assuming the value unchanged; newer Google Benchmark deprecates the const one.
        auto converted = convertFields(texts);
        benchmark::DoNotOptimize(converted);
        if (const auto *scores = std::get_if<SlayerScores>(&converted)) {
            RankOutcome outcome = rateSlayer(*scores);
            benchmark::DoNotOptimize(outcome);
        }
    }
}

} // namespace

BENCHMARK_CAPTURE(rate, usual_match, SlayerFieldTexts {"20", "25", "22", "3"});
BENCHMARK_CAPTURE(rate, fractions_and_spaces, SlayerFieldTexts {" 12.5 ", "25", "13.5", "0"});
BENCHMARK_CAPTURE(rate, longest_title, SlayerFieldTexts {"25", "25", "28", "0"});
BENCHMARK_CAPTURE(rate, bad_field, SlayerFieldTexts {"20", "25", "abc", "3"});

namespace {

// The console's table, and then each case's median against the budget of 100 ns a call.
class BudgetReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_medians.emplace_back(run.run_name.str(), run.GetAdjustedRealTime());
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("Rating with the conversion of the four fields, per call (budget 100 ns):\n");
        for (const auto &[name, nanoseconds] : m_medians)
            std::printf("  %-30s median %6.1f ns: %s\n", name.c_str(), nanoseconds,
                nanoseconds < 100 ? "met" : "over");
    }

private:
    std::vector<std::pair<std::string, double>> m_medians;
};

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    BudgetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
