// Whole console runs, as a script would start them: the worst case is n = 119 with the
// limit 32767 on an instance whose swaps cycle (32767 printed matchings, 16 MB of text).
#include "cli/run_command.h"
#include "support/fixtures.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

void runConsole(benchmark::State& state, const std::vector<std::string>& args)
{
    std::ofstream devNull("/dev/null");
    for (auto _ : state) {
        const int status = stablematch::runCommand(args, devNull, devNull);
        if (status != 0)
            state.SkipWithError("the run failed");
    }
}

BENCHMARK_CAPTURE(runConsole, WorstCaseCycling119,
                  std::vector<std::string>{"--file", stablematch::testing::fixture("cycling_119.txt"), "--max-swaps", "32767"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runConsole, Random119Limit100, std::vector<std::string>{"--n", "119", "--max-swaps", "100", "--seed", "1"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(runConsole, DefaultRandom5, std::vector<std::string>{"--seed", "1"})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
