#include "window_model/run_session.h"

#include <utility>

namespace stablematch {

namespace {

const PeopleNames NoNames;
const std::optional<Problem> NoProblem;

template <class T>
const T* readyResult(const std::shared_future<T>& future, std::chrono::milliseconds wait)
{
    if (!future.valid() || future.wait_for(wait) != std::future_status::ready)
        return nullptr;
    return &future.get();
}

RunEndAnalysis analyseRunEnd(const RunRecord& record, const StableAnalysis& stable)
{
    RunEndAnalysis end;
    end.analysis = analyseInstance(record.instance, stable, record.swapRun(), record.input.maxSwaps);
    end.lattice = stableLattice(record.instance, RunSession::LatticeNodes);
    if (end.lattice.complete)
        end.marks = latticeMarks(end.lattice, end.analysis);
    else
        end.stableCount = countStableMatchings(end.lattice.poset);
    end.galeShapley = {recordGaleShapley(record.instance, ProposingSide::Men),
                       recordGaleShapley(record.instance, ProposingSide::Women)};
    end.galeShapleyRounds = {galeShapleyRounds(record.instance, ProposingSide::Men),
                             galeShapleyRounds(record.instance, ProposingSide::Women)};
    return end;
}

} // namespace

RunSession::~RunSession() { abandonWork(); }

void RunSession::abandonWork()
{
    if (m_abandon)
        m_abandon->store(true, std::memory_order_relaxed);
    // The futures of std::async wait for their work when the last of them goes, here or in
    // the end worker, which holds the stable one.
    m_end = {};
    m_stable = {};
    m_abandon.reset();
}

void RunSession::runStarted(std::shared_ptr<const RunRecord> record)
{
    abandonWork();
    m_record = std::move(record);
    m_trace.clear();
    m_abandon = std::make_shared<std::atomic<bool>>(false);
    // The stable matchings do not depend on the swap method: they are found beside the run,
    // on the other core, and shown as soon as they are ready.
    m_stable = std::async(std::launch::async, [instance = m_record->instance, abandon = m_abandon] {
                   AnalysisOptions options;
                   options.stop = StopToken(*abandon);
                   return analyseStable(instance, options);
               }).share();
}

void RunSession::matchingChanged(const PreferenceTables& tables, int swapCount)
{
    if (swapCount == 0) {
        m_trace.start(tables);
        return;
    }
    m_trace.swapped(tables, swapCount);
}

void RunSession::runEnded()
{
    if (m_end.valid() || m_record == nullptr || m_record->end == RunEnd::InProgress || m_record->end == RunEnd::ProgramEnded)
        return;
    // The record no longer changes: the worker reads it as the window does.
    m_end = std::async(std::launch::async, [record = m_record, stable = m_stable, abandon = m_abandon] {
                // A lattice cut short by the request to let go is no basis for the rest.
                if (abandon->load(std::memory_order_relaxed) || stable.get().interrupted)
                    return RunEndAnalysis{};
                return analyseRunEnd(*record, stable.get());
            }).share();
}

const PeopleNames& RunSession::names() const { return m_record != nullptr ? m_record->input.names : NoNames; }

const std::optional<Problem>& RunSession::namesProblem() const
{
    return m_record != nullptr ? m_record->input.namesProblem : NoProblem;
}

const StableAnalysis* RunSession::stable(std::chrono::milliseconds wait) const { return readyResult(m_stable, wait); }

const RunEndAnalysis* RunSession::endAnalysis(std::chrono::milliseconds wait) const { return readyResult(m_end, wait); }

} // namespace stablematch
