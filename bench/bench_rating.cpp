// The rating with the conversion of the four fields, per call, as Rank Me runs it.

#include "fieldconversion.h"
#include "slayerrating.h"

#include <benchmark/benchmark.h>

namespace {

void rate(benchmark::State &state, SlayerFieldTexts texts)
{
    for (auto _ : state) {
        const auto converted = convertFields(texts);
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

BENCHMARK_MAIN();
