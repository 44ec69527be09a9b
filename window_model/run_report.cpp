#include "window_model/run_report.h"

#include "stablematch/version.h"
#include "window_model/wording.h"

namespace stablematch {

std::string verdictText(CountLabel method, int blockingPairs)
{
    const bool ours = method == CountLabel::OurAlgorithm;
    if (blockingPairs == 0)
        return ours ? wording("RunReport", "Our algorithm: stable") : wording("RunReport", "GS algorithm: stable");
    if (blockingPairs == 1)
        return ours ? wording("RunReport", "Our algorithm: 1 blocking pair")
                    : wording("RunReport", "GS algorithm: 1 blocking pair");
    return fill(ours ? wording("RunReport", "Our algorithm: %1 blocking pairs")
                     : wording("RunReport", "GS algorithm: %1 blocking pairs"),
                {std::to_string(blockingPairs)});
}

std::string resultsHeader(const RunRecord& record)
{
    const RunInput& input = record.input;
    std::string header = fill(wording("RunReport", "Results of stablematch %1"), {std::string(Version)}) + "\n";
    header += (input.fileName.empty() ? fill(wording("RunReport", "n = %1, max swaps = %2, random instance"),
                                             {std::to_string(record.instance.n), std::to_string(input.maxSwaps)})
                                      : fill(wording("RunReport", "n = %1, max swaps = %2, data file %3"),
                                             {std::to_string(record.instance.n), std::to_string(input.maxSwaps), input.fileName}))
              + "\n";
    header += fill(record.end == RunEnd::Stopped ? wording("RunReport", "Number of swaps for our algorithm: %1 (stopped there)")
                                                 : wording("RunReport", "Number of swaps for our algorithm: %1 (%2)"),
                   {std::to_string(record.swapCount), verdictText(CountLabel::OurAlgorithm, record.ourBlockingPairs.value_or(0))})
              + "\n";
    if (record.galeShapley)
        header += fill(wording("RunReport", "Number of swaps for GS algorithm: %1 (%2)"),
                       {std::to_string(record.galeShapleyCount),
                        verdictText(CountLabel::GaleShapley, record.galeShapleyBlockingPairs.value_or(0))})
                  + "\n";
    else
        header += wording("RunReport", "Number of swaps for GS algorithm: not run") + "\n";
    return header + "\n";
}

} // namespace stablematch
