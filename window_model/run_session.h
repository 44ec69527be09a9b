#pragma once

#include "analysis/instance_analysis.h"
#include "analysis/stable_lattice.h"
#include "datafile/instance_names.h"
#include "engine/preference_tables.h"
#include "engine/problem.h"
#include "run/run_record.h"
#include "run/transcript.h"
#include "window_model/gale_shapley_replay.h"
#include "window_model/gale_shapley_rounds.h"
#include "window_model/lattice_marks.h"
#include "window_model/stable_count.h"
#include "window_model/swap_trace.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <future>
#include <memory>
#include <optional>

namespace stablematch {

// What the window shows of a run once it is over, found from its record on a worker thread.
struct RunEndAnalysis {
    InstanceAnalysis analysis;
    // The stable matchings as a lattice when there are at most RunSession::LatticeNodes of them,
    // otherwise the rotation poset alone (lattice.complete says which); marks only with a lattice.
    StableLattice lattice;
    std::vector<MarkedNode> marks;
    // Without a lattice: how many stable matchings there are, counted from the rotation poset.
    StableCount stableCount;
    // Gale–Shapley proposal by proposal, index 0 the men proposing (the run's), 1 the women.
    std::array<GaleShapleyReplay, 2> galeShapley;
    // The same by rounds, as it is taught, in the same order.
    std::array<GaleShapleyRounds, 2> galeShapleyRounds;
};

// What the window keeps of one RUN, and everything it derives from it, without a widget: the
// transcript the run prints, the run's record, the swap method followed swap by swap (the
// trace the live views read), the names of the run's people (read by the run with the values),
// the stable matchings of the instance (found on a worker thread while the swap method runs)
// and, after the run, the analysis every page shows (on a worker too). A host hands it what
// the run hands the host: runStarted, each matchingChanged, then runEnded. Everything is read
// on the thread that feeds it; the workers read only the instance and the finished record.
class RunSession {
public:
    // Past this many stable matchings the lattice no longer reads as a diagram.
    static constexpr std::size_t LatticeNodes = 200;

    RunSession() = default;
    RunSession(const RunSession&) = delete;
    RunSession& operator=(const RunSession&) = delete;
    // Asks any work in progress to end and waits for it, which is soon (see StopToken).
    ~RunSession();

    // What the run prints, kept from one RUN to the next until the next one clears it.
    [[nodiscard]] Transcript& transcript() { return m_transcript; }
    [[nodiscard]] const Transcript& transcript() const { return m_transcript; }

    // A new run's input was accepted: what the last run left goes (work for it still in
    // progress is asked to end), and the stable matchings of the new instance are looked for.
    void runStarted(std::shared_ptr<const RunRecord> record);
    // The matching in the tables is the one after swap swapCount (0: the greedy one).
    void matchingChanged(const PreferenceTables& tables, int swapCount);
    // The run returned, completed or stopped: the analysis of its end is started. Expects the
    // record to be final; a run that ended the program needs nothing more, and a second call
    // for the same run does nothing.
    void runEnded();

    // The record of the last run that was accepted, or null before the first.
    [[nodiscard]] const RunRecord* record() const { return m_record.get(); }
    [[nodiscard]] const std::shared_ptr<const RunRecord>& sharedRecord() const { return m_record; }
    // True from runStarted until the record says how the run ended.
    [[nodiscard]] bool isRunning() const { return m_record != nullptr && m_record->end == RunEnd::InProgress; }
    // The swap method as the last run went, swap by swap.
    [[nodiscard]] const SwapTrace& trace() const { return m_trace; }
    // The names of the last run's people, as its data file gives them.
    [[nodiscard]] const PeopleNames& names() const;
    // Why the data file's names were not used, if they were not.
    [[nodiscard]] const std::optional<Problem>& namesProblem() const;

    // The stable matchings of the run's instance once found, waiting at most wait for them;
    // null until then and before the first run.
    [[nodiscard]] const StableAnalysis* stable(std::chrono::milliseconds wait = std::chrono::milliseconds(0)) const;
    // The analysis of the run's end once found, waiting at most wait for it; null until then,
    // while the run goes on, and after a run that ended the program.
    [[nodiscard]] const RunEndAnalysis* endAnalysis(std::chrono::milliseconds wait = std::chrono::milliseconds(0)) const;

private:
    // Asks the workers of the last run to end; their results are of no more use.
    void abandonWork();

    Transcript m_transcript;
    std::shared_ptr<const RunRecord> m_record;
    SwapTrace m_trace;
    // Set to let the last run's workers go; each run has a flag of its own, which its workers share.
    std::shared_ptr<std::atomic<bool>> m_abandon;
    std::shared_future<StableAnalysis> m_stable;
    std::shared_future<RunEndAnalysis> m_end;
};

} // namespace stablematch
