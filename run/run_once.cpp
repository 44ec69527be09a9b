#include "run/run_once.h"

#include "analysis/swap_cycle_watch.h"
#include "datafile/instance_format.h"
#include "datafile/instance_names.h"
#include "engine/blocking_pairs.h"
#include "engine/gale_shapley.h"
#include "engine/greedy_matching.h"
#include "engine/random_instance.h"
#include "engine/swap_algorithm.h"
#include "run/box_reading.h"
#include "run/run_host.h"
#include "run/run_record.h"
#include "run/transcript.h"
#include "run/transcript_printing.h"
#include "text/number_text.h"

#include <expected>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>

namespace stablematch {

namespace {

// Prints each swap's matching, records it and, at the end of every step, shows the count,
// lets the window handle its events and asks the continue question when PAUSE was pressed.
class RunSwapObserver final : public SwapObserver {
public:
    RunSwapObserver(RunHost& host, RunRecord& record) : m_host(host), m_record(record), m_watch(record.greedy) {}

    void moved(const SwapMove& move) override { m_move = move; }

    void swapped(const PreferenceTables& tables, int swapCount) override
    {
        myprint(m_host.transcript(), tables, tables.n);
        record(tables, swapCount);
        m_host.matchingChanged(tables, swapCount);
    }

    Verdict stepEnded(int swapCount) override
    {
        ++m_record.steps;
        m_host.showCount(CountLabel::OurAlgorithm, swapCount);
        m_host.handlePendingEvents();
        if (m_host.isEnding())
            return Verdict::EndProgram;
        if (m_host.isPaused()) {
            if (m_host.askOkCancel("Do you want to Continue the Game?", "", Answer::Ok) != Answer::Ok) {
                m_host.endProgram();
                return Verdict::EndProgram;
            }
            m_host.clearPaused();
        }
        if (m_host.isStopRequested())
            return Verdict::Stop;
        return Verdict::Continue;
    }

private:
    // Once the cycle is known the record keeps only the current matching: every later one is
    // found in the cycle.
    void record(const PreferenceTables& tables, int swapCount)
    {
        RunRecord& r = m_record;
        std::swap(r.current[static_cast<std::size_t>(m_move.man - 1)], r.current[static_cast<std::size_t>(m_move.partner - 1)]);
        r.swapCount = swapCount;
        if (r.cycle)
            return;
        r.swaps.push_back({static_cast<std::uint8_t>(m_move.man), static_cast<std::uint8_t>(m_move.partner)});
        r.cycle = m_watch.swapped(tables, m_move.man, m_move.partner, swapCount, r.steps + 1,
                                  [&r](int count) { return r.matchingAt(count); });
    }

    RunHost& m_host;
    RunRecord& m_record;
    SwapCycleWatch m_watch;
    SwapMove m_move;
};

struct CheckedInput {
    int n = 0;
    int maxSwaps = 0;
    std::optional<Instance> file;
    PeopleNames names;
    std::optional<Problem> namesProblem;
};

// Why the input was refused, and the box it came from.
struct RefusedInput {
    Box box = Box::MatrixSize;
    Problem problem;
};

// Everything the run takes from outside, read and checked before anything changes.
std::expected<CheckedInput, RefusedInput> checkInput(const RunHost& host)
{
    const Expected<int> n = readMatrixSize(host.boxText(Box::MatrixSize));
    if (!n)
        return std::unexpected(RefusedInput{Box::MatrixSize, n.error()});
    const Expected<int> maxSwaps = readMaxSwaps(host.boxText(Box::MaxSwaps));
    if (!maxSwaps)
        return std::unexpected(RefusedInput{Box::MaxSwaps, maxSwaps.error()});
    CheckedInput input;
    input.n = *n;
    input.maxSwaps = *maxSwaps;
    const std::string name(trimmed(host.boxText(Box::FileName)));
    if (!name.empty()) {
        // The data file, or an instance in another format, told by its extension, read once
        // with the names it gives; names that cannot be used do not stop the run.
        Expected<InstanceFileWithNames> loaded = loadInstanceFileWithNames(name, MaxPeople);
        if (!loaded)
            return std::unexpected(RefusedInput{Box::FileName, loaded.error()});
        input.file = std::move(loaded->instance);
        if (loaded->names)
            input.names = std::move(*loaded->names);
        else
            input.namesProblem = std::move(loaded->names.error());
    }
    return input;
}

} // namespace

RunOutcome runOnce(PreferenceTables& tables, RandomGenerator& generator, RunHost& host)
{
    const std::expected<CheckedInput, RefusedInput> input = checkInput(host);
    if (!input) {
        host.reportBoxProblem(input.error().box, input.error().problem.message);
        return RunOutcome::Refused;
    }

    Transcript& transcript = host.transcript();
    transcript.clearTranscript();
    host.showStability(CountLabel::OurAlgorithm, std::nullopt);
    host.showStability(CountLabel::GaleShapley, std::nullopt);
    generateRandomInstance(tables, input->n, generator);
    if (input->file)
        applyInstance(tables, *input->file);
    const int n = tables.n;

    auto record = std::make_shared<RunRecord>();
    record->input.n = input->n;
    record->input.maxSwaps = input->maxSwaps;
    if (const std::string name(trimmed(host.boxText(Box::FileName))); !name.empty()) {
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(name, error);
        record->input.fileName = (error ? std::filesystem::path(name) : absolute).lexically_normal().string();
    }
    record->input.names = input->names;
    record->input.namesProblem = input->namesProblem;
    record->instance = instanceOf(tables);

    printMatrix(transcript, "Male preference matrix:", tables.malePref, n);
    printMatrix(transcript, "Female preference matrix:", tables.femalePref, n);

    greedyInitialMatching(tables);
    record->greedy = currentMatching(tables);
    record->current = record->greedy;
    transcript.printText("Initial and subsequence matching: ");
    myprint(transcript, tables, n);
    host.runStarted(record);
    host.matchingChanged(tables, 0);

    RunSwapObserver observer(host, *record);
    const SwapOutcome swapped = runSwapAlgorithm(tables, input->maxSwaps, observer);
    if (swapped.programEnded) {
        record->end = RunEnd::ProgramEnded;
        return RunOutcome::ProgramEnded;
    }
    record->ourBlockingPairs = countBlockingPairs(tables);
    if (swapped.stopped) {
        record->swapStop = SwapStop::Stopped;
        record->end = RunEnd::Stopped;
        return RunOutcome::Stopped;
    }
    // The loop ends on the limit or with nobody left to examine (see runSwapAlgorithm).
    const bool atLimit = swapped.swapCount == input->maxSwaps || swapped.swapCount == std::numeric_limits<int>::max();
    record->swapStop = atLimit ? SwapStop::Limit : SwapStop::NoSwapLeft;
    host.showStability(CountLabel::OurAlgorithm, record->ourBlockingPairs);

    record->galeShapleyCount = runGaleShapley(tables);
    host.showCount(CountLabel::GaleShapley, record->galeShapleyCount);
    record->galeShapleyBlockingPairs = countBlockingPairs(tables);
    record->galeShapley = currentMatching(tables);
    host.showStability(CountLabel::GaleShapley, record->galeShapleyBlockingPairs);
    transcript.printText("Final result of GS algorithm:");
    myprint(transcript, tables, n);
    record->end = RunEnd::Completed;
    return RunOutcome::Completed;
}

} // namespace stablematch
