// Arbitrary command lines for the experiment command, one argument per NUL-separated piece.
// Beyond not crashing: a refused line gets a message that is one sentence or more; an
// accepted one gives a plan the runner can use (distinct sizes within range, at least one
// trial, a positive limit, 1 to 256 jobs); and "--name=value" reads as "--name value".
#include "cli/experiment_options.h"
#include "engine/preference_tables.h"
#include "fuzz/fuzz_check.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using stablematch::fuzzing::check;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back().push_back(static_cast<char>(data[i]));
    }
    const auto options = stablematch::readExperimentOptions(args);
    if (!options) {
        const std::string& message = options.error().message;
        check(!message.empty() && (message.back() == '.'), "a refusal without a whole sentence");
        return 0;
    }
    const stablematch::ExperimentPlan& plan = options->plan;
    check(!plan.sizes.empty(), "no sizes");
    for (const int n : plan.sizes)
        check(n >= 1 && n <= stablematch::MaxHeadlessPeople, "a size out of range accepted");
    std::vector<int> sorted = plan.sizes;
    std::sort(sorted.begin(), sorted.end());
    check(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end(), "a size accepted twice");
    check(plan.trials >= 1, "no trials accepted");
    check(plan.maxSwaps >= 1, "a limit that never stops a cycling instance accepted");
    check(plan.jobs >= 1 && plan.jobs <= 256, "jobs out of range accepted");

    // The same options written as --name=value read the same.
    std::vector<std::string> joined;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool flag = args[i] == "--help" || args[i] == "--lattice" || args[i] == "--every-swap";
        const bool valued = args[i].starts_with("--") && args[i].find('=') == std::string::npos && !flag && i + 1 < args.size();
        joined.push_back(valued ? args[i] + "=" + args[i + 1] : args[i]);
        if (valued)
            ++i;
    }
    const auto again = stablematch::readExperimentOptions(joined);
    check(again.has_value() && again->plan.sizes == plan.sizes && again->plan.trials == plan.trials
              && again->plan.maxSwaps == plan.maxSwaps && again->plan.seed == plan.seed && again->csv == options->csv,
          "--name=value reads differently from --name value");
    return 0;
}
