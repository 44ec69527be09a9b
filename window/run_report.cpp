#include "window/run_report.h"

#include "stablematch/version.h"

namespace stablematch {

std::string verdictText(CountLabel method, int blockingPairs)
{
    std::string text = method == CountLabel::OurAlgorithm ? "Our algorithm: " : "GS algorithm: ";
    if (blockingPairs == 0)
        return text + "stable";
    if (blockingPairs == 1)
        return text + "1 blocking pair";
    return text + std::to_string(blockingPairs) + " blocking pairs";
}

std::string resultsHeader(const RunFacts& facts)
{
    std::string header = "Results of stablematch " + std::string(Version) + "\n";
    header += "n = " + std::to_string(facts.n) + ", max swaps = " + std::to_string(facts.maxSwaps) + ", "
              + (facts.fileName.empty() ? std::string("random instance") : "data file " + facts.fileName) + "\n";
    header += "Number of swaps for our algorithm: " + std::to_string(facts.swapCount) + " ("
              + verdictText(CountLabel::OurAlgorithm, facts.ourBlockingPairs) + ")\n";
    header += "Number of swaps for GS algorithm: " + std::to_string(facts.galeShapleyCount) + " ("
              + verdictText(CountLabel::GaleShapley, facts.galeShapleyBlockingPairs) + ")\n";
    return header + "\n";
}

} // namespace stablematch
