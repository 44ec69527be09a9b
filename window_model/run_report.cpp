/*
 * Builds the window's verdicts and the opening text of a saved results file from a run record.
 * verdictText picks a stable, singular or plural wording for each method; resultsHeader and
 * resultsNames assemble translated lines ending in line feeds, and pairsByName writes a matching
 * as numbered, named pairs for the names section.
 */
#include "window_model/run_report.h"

#include "stablematch/version.h"
#include "window_model/people_names.h"
#include "window_model/wording.h"

#include <cstddef>

namespace stablematch {

std::string verdictText(CountLabel method, int blockingPairs)
{
    const bool ours = method == CountLabel::OurAlgorithm;
    // Zero, one and more blocking pairs each have their own wording, so translations can phrase
    // them separately.
    if (blockingPairs == 0)
        return ours ? wording("RunReport", "Our algorithm: stable") : wording("RunReport", "GS algorithm: stable");
    if (blockingPairs == 1)
        return ours ? wording("RunReport", "Our algorithm: 1 blocking pair")
                    : wording("RunReport", "GS algorithm: 1 blocking pair");
    return fill(ours ? wording("RunReport", "Our algorithm: %1 blocking pairs")
                     : wording("RunReport", "GS algorithm: %1 blocking pairs"),
                {std::to_string(blockingPairs)});
}

namespace {

std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

// "1 Adam with 2 Bea, 2 Bob with 1 Ann, …"
std::string pairsByName(const Matching& matching, const PeopleNames& names)
{
    std::vector<std::string> pairs;
    // Index at is man at + 1; a woman of 0 (unmatched) is written as "0", since personHeading
    // finds no name for her.
    for (std::size_t at = 0; at < matching.size(); ++at)
        pairs.push_back(fill(wording("RunReport", "%1 with %2"),
                             {personHeading(names.men, static_cast<int>(at) + 1), personHeading(names.women, matching[at])}));
    return joined(pairs);
}

} // namespace

std::string resultsNames(const RunRecord& record, const PeopleNames& names)
{
    // Either side having names is enough; a side without names gets no line of its own.
    if (!anyNamed(names.men) && !anyNamed(names.women))
        return {};
    std::string text;
    if (anyNamed(names.men))
        text += fill(wording("RunReport", "Names of the men: %1"), {joined(namedPeople(names.men))}) + "\n";
    if (anyNamed(names.women))
        text += fill(wording("RunReport", "Names of the women: %1"), {joined(namedPeople(names.women))}) + "\n";
    // The swap method's matching is record.current, worded by whether the run was stopped.
    text += fill(record.end == RunEnd::Stopped ? wording("RunReport", "Our algorithm's matching when stopped: %1")
                                               : wording("RunReport", "Our algorithm's final matching: %1"),
                 {pairsByName(record.current, names)})
            + "\n";
    // The Gale–Shapley line appears only when the record holds its matching.
    if (record.galeShapley)
        text += fill(wording("RunReport", "GS algorithm's final matching: %1"), {pairsByName(*record.galeShapley, names)}) + "\n";
    return text + "\n";
}

std::string resultsHeader(const RunRecord& record)
{
    const RunInput& input = record.input;
    std::string header = fill(wording("RunReport", "Results of stablematch %1"), {std::string(Version)}) + "\n";
    // An empty file name means the instance was generated at random.
    header += (input.fileName.empty() ? fill(wording("RunReport", "n = %1, max swaps = %2, random instance"),
                                             {std::to_string(record.instance.n), std::to_string(input.maxSwaps)})
                                      : fill(wording("RunReport", "n = %1, max swaps = %2, data file %3"),
                                             {std::to_string(record.instance.n), std::to_string(input.maxSwaps), input.fileName}))
              + "\n";
    header += fill(record.end == RunEnd::Stopped ? wording("RunReport", "Number of swaps for our algorithm: %1 (stopped there)")
                                                 : wording("RunReport", "Number of swaps for our algorithm: %1 (%2)"),
                   {std::to_string(record.swapCount), verdictText(CountLabel::OurAlgorithm, record.ourBlockingPairs.value_or(0))})
              + "\n";
    // Without a Gale–Shapley matching its count line reads "not run".
    if (record.galeShapley)
        header += fill(wording("RunReport", "Number of swaps for GS algorithm: %1 (%2)"),
                       {std::to_string(record.galeShapleyCount),
                        verdictText(CountLabel::GaleShapley, record.galeShapleyBlockingPairs.value_or(0))})
                  + "\n";
    else
        header += wording("RunReport", "Number of swaps for GS algorithm: not run") + "\n";
    // The trailing line feed leaves the empty line that separates the header from what follows.
    return header + "\n";
}

} // namespace stablematch
