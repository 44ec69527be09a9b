/*
 * Turns the per-size summaries into one JSON object, and summaryJson writes it as text. Each
 * SizeSummary becomes an object of {value, low, high} estimates, plain figures and theory for the
 * uniform model. The helpers map an empty optional to JSON null, so a figure missing without
 * --lattice keeps its key with null.
 */
#include "experiment/summary_json.h"

#include "experiment/expected_stable_matchings.h"

namespace stablematch {

namespace {

nlohmann::json estimateJson(const Estimate& estimate)
{
    // A braced list of key and value pairs makes nlohmann build an object rather than an array.
    return {{"value", estimate.value}, {"low", estimate.low}, {"high", estimate.high}};
}

nlohmann::json optionalJson(const std::optional<Estimate>& estimate)
{
    // A default-constructed json is null, so a missing estimate still writes its key.
    return estimate ? estimateJson(*estimate) : nlohmann::json();
}

nlohmann::json optionalJson(const std::optional<double>& value) { return value ? nlohmann::json(*value) : nlohmann::json(); }

// The mean count of stable matchings, marked as a lower bound where any count stopped at the cap.
nlohmann::json stableMatchingsJson(const SizeSummary& s)
{
    nlohmann::json json = optionalJson(s.intervals.meanStableMatchings);
    // The flag is added only when a mean exists, and it is written as false when no count hit the
    // cap, so the key is present with every count.
    if (!json.is_null())
        json["lower_bound"] = s.cappedStableMatchings > 0;
    return json;
}

// The theory, for the uniform model only.
nlohmann::json theoryJson(const SizeSummary& s, std::optional<double> value)
{
    // Other models get null even when a value was computed, since the formulas hold for uniform
    // preferences.
    return optionalJson(hasUniformTheory(s) ? value : std::nullopt);
}

// The exact expectation as a fraction in lowest terms ("5027/3888"), where the number is given.
nlohmann::json exactFractionJson(const SizeSummary& s)
{
    // The fraction is looked up for every model, and null is written when the model is not uniform
    // or no fraction is given for this n.
    const std::optional<ExactFraction> fraction = exactExpectedStableMatchingsFraction(s.n);
    return hasUniformTheory(s) && fraction ? nlohmann::json(fraction->text()) : nlohmann::json();
}

nlohmann::json dynamicsJson(const std::vector<DynamicsSummary>& dynamics)
{
    nlohmann::json json = nlohmann::json::object();
    for (const DynamicsSummary& d : dynamics) {
        nlohmann::json places = nlohmann::json::object();
        // d.places is read by the same index as SummaryPlaces, so it must hold an entry for every
        // place listed there.
        for (std::size_t i = 0; i < SummaryPlaces.size(); ++i)
            places[placeName(SummaryPlaces[i])] = estimateJson(d.places[i]);
        // Entries are keyed by the dynamics' name, so a kind listed twice keeps only its last run.
        // cycled_runs is null in random order, where runs are not checked for repeats.
        json[dynamicsName(d.kind)] = {{"runs", d.runs},
                                      {"stable_runs", d.stableRuns},
                                      {"cycled_runs", d.deterministic ? nlohmann::json(d.cycledRuns) : nlohmann::json()},
                                      {"share_stable", estimateJson(d.shareStable)},
                                      {"mean_steps", optionalJson(d.meanSteps)},
                                      {"places", places}};
    }
    return json;
}

} // namespace

nlohmann::json summaryJsonValue(const std::vector<SizeSummary>& summaries, const std::string& command)
{
    nlohmann::json sizes = nlohmann::json::array();
    for (const SizeSummary& s : summaries) {
        const SizeSummary::Intervals& i = s.intervals;
        // lattice_trials and capped_stable_matchings follow meanStableMatchings, so both are null
        // without --lattice instead of a misleading 0.
        nlohmann::json size = {{"model", modelLabel(s.model)},
                               {"n", s.n},
                               {"trials", s.trials},
                               {"mean_swaps", estimateJson(i.meanSwaps)},
                               {"median_swaps", estimateJson(i.medianSwaps)},
                               {"p95_swaps", s.p95Swaps},
                               {"share_limit", estimateJson(i.shareLimit)},
                               {"share_cycles", estimateJson(i.shareCycles)},
                               {"median_cycle_start", optionalJson(s.medianCycleStart)},
                               {"median_cycle_period", optionalJson(s.medianCyclePeriod)},
                               {"share_unstable", estimateJson(i.shareUnstable)},
                               {"mean_blocking_pairs", estimateJson(i.meanBlockingPairs)},
                               {"share_same_as_gs", estimateJson(i.shareSameAsGaleShapley)},
                               {"mean_gs", estimateJson(i.meanGaleShapley)},
                               {"mean_gs_proposals", estimateJson(i.meanGaleShapleyProposals)},
                               {"mean_swap_egalitarian", estimateJson(i.meanSwapEgalitarian)},
                               {"mean_gs_egalitarian", estimateJson(i.meanGaleShapleyEgalitarian)},
                               {"mean_stable_matchings", stableMatchingsJson(s)},
                               {"lattice_trials", s.meanStableMatchings ? nlohmann::json(s.latticeTrials) : nlohmann::json()},
                               {"capped_stable_matchings",
                                s.meanStableMatchings ? nlohmann::json(s.cappedStableMatchings) : nlohmann::json()},
                               {"mean_optimum_egalitarian", optionalJson(i.meanOptimumEgalitarian)},
                               {"mean_milliseconds", s.meanMilliseconds},
                               {"n_h_n", theoryJson(s, proposalsBound(s.n))},
                               {"n_ln_n_over_e", theoryJson(s, stableMatchingsGrowth(s.n))},
                               {"exact_expected_stable_matchings", theoryJson(s, exactExpectedStableMatchings(s.n))},
                               {"exact_expected_stable_matchings_fraction", exactFractionJson(s)}};
        // Unlike the lattice figures, "dynamics" is left out entirely rather than set to null when
        // none ran.
        if (!s.dynamics.empty())
            size["dynamics"] = dynamicsJson(s.dynamics);
        sizes.push_back(size);
    }
    // The command arrives as a header line. One leading "# " and any trailing CR or LF are
    // removed, so "# stablematch --n 5\r\n" becomes "stablematch --n 5".
    std::string line = command;
    if (line.starts_with("# "))
        line.erase(0, 2);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return {{"command", line}, {"sizes", sizes}};
}

std::string summaryJson(const std::vector<SizeSummary>& summaries, const std::string& command)
{
    // dump(2) indents nested values by two spaces but adds no final line feed, so one is appended.
    return summaryJsonValue(summaries, command).dump(2) + "\n";
}

} // namespace stablematch
