#pragma once

#include "experiment/experiment_plotter.h"

namespace stablematch {

// The experiment plot, drawn with Qt Charts without a display, as PNG or SVG by the path's
// extension: two charts one above the other.
// - One model: against n, the mean counts per instance on a logarithmic axis (swaps of the
//   swap method, Gale–Shapley's accepted proposals and its proposals in all, and with the
//   lattice the stable matchings, ringed where any count stopped at the cap; for the
//   uniform model beside the asymptotic forms n·H(n) and n ln n / e), then the shares of
//   instances whose swaps cycle and that end unstable.
// - A sweep of models: the same shares and mean counts against the model's parameter, one
//   line per n.
// With --dynamics two more charts follow, against n (a sweep: against the parameter, a line per
// method and n): the share of runs of each dynamics reaching a stable matching (in a
// deterministic order also the share that cycled, dashed) beside the swap method's share of
// instances ending stable; then the mean steps of the runs that reached one beside the swap
// method's mean swaps. Each of these figures has its 95% interval shaded, as the summary
// gives it.
class QtExperimentPlotter final : public ExperimentPlotter {
public:
    [[nodiscard]] Expected<void> checkPath(const std::string& path) const override;
    [[nodiscard]] Expected<void> write(const std::vector<SizeSummary>& summaries, const std::string& path) const override;
};

} // namespace stablematch
