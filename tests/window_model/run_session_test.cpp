#include "window_model/run_session.h"

#include "engine/blocking_pairs.h"
#include "run/run_once.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace stablematch {
namespace {

using testing::TestHost;

const std::string Fixtures = testing::fixturesFolder() + "/";
constexpr std::chrono::minutes Patience(2);

// A 3 x 3 instance in the ranks format; NamesBlock follows its values.
const std::string Ranks = "3\n1 2 3\n2 3 1\n3 1 2\n1 2 3\n2 3 1\n3 1 2\n";
const std::string NamesBlock = "names of the men:\nAl\nBo\nCy\nnames of the women:\nDi\nEd\nFlo\n";

// A window's part in a run, without the window: the host hands the session what the run
// hands it, and the session is told when the run has returned, as the window tells it.
class SessionRun {
public:
    RunSession session;
    TestHost host;

    SessionRun()
    {
        host.onRunStarted = [this](const std::shared_ptr<const RunRecord>& record) { session.runStarted(record); };
        host.onMatchingChanged = [this](const PreferenceTables& tables, int count) { session.matchingChanged(tables, count); };
    }

    // Runs the file with the limit; STOP or EXIT once the swap count reaches stopAt or endAt.
    RunOutcome run(const std::string& file, const std::string& maxSwaps, int stopAt = -1, int endAt = -1)
    {
        host.boxes[Box::FileName] = file;
        host.boxes[Box::MaxSwaps] = maxSwaps;
        host.stop = false;
        host.onEvents = [stopAt, endAt](TestHost& self) {
            const std::string count = self.labels[CountLabel::OurAlgorithm];
            if (stopAt >= 0 && count == std::to_string(stopAt))
                self.stop = true;
            if (endAt >= 0 && count == std::to_string(endAt))
                self.ending = true;
        };
        const RunOutcome outcome = runOnce(*m_tables, m_generator, host);
        if (outcome == RunOutcome::Completed || outcome == RunOutcome::Stopped)
            session.runEnded();
        return outcome;
    }

private:
    std::unique_ptr<PreferenceTables> m_tables = std::make_unique<PreferenceTables>();
    RandomGenerator m_generator = RandomGenerator::reproducible(7);
};

struct SessionCase {
    const char* name;
    const char* file;
    const char* maxSwaps;
    int stopAt;
    int endAt;
    RunEnd end;
    bool cycles;
};

class RunSessionTest : public ::testing::TestWithParam<SessionCase> {};

// The session holds the run as it went: the record, the trace at the run's last matching, the
// stable matchings of its instance and, for a run that came to an end the window shows, the
// analysis of that end, which agrees with the record.
TEST_P(RunSessionTest, HoldsTheRunAndWhatFollowsFromIt)
{
    const SessionCase& c = GetParam();
    SessionRun run;
    run.run(Fixtures + c.file, c.maxSwaps, c.stopAt, c.endAt);
    const RunSession& session = run.session;
    ASSERT_NE(session.record(), nullptr);
    const RunRecord& record = *session.record();
    EXPECT_EQ(session.record(), run.host.record.get());
    EXPECT_EQ(record.end, c.end);
    EXPECT_FALSE(session.isRunning());
    EXPECT_EQ(record.cycle.has_value(), c.cycles);

    const SwapTrace& trace = session.trace();
    EXPECT_EQ(trace.instance(), record.instance);
    EXPECT_EQ(trace.swapCount(), record.swapCount);
    EXPECT_EQ(trace.matching(), record.current);
    EXPECT_EQ(trace.matching(), record.matchingAt(record.swapCount));
    if (record.ourBlockingPairs) {
        EXPECT_EQ(trace.blockingCount(), *record.ourBlockingPairs);
    }

    const StableAnalysis* stable = session.stable(Patience);
    ASSERT_NE(stable, nullptr);
    EXPECT_FALSE(stable->interrupted.has_value());
    EXPECT_EQ(stable->galeShapley.matching, analyseStable(record.instance).galeShapley.matching);

    const RunEndAnalysis* end = session.endAnalysis(Patience);
    if (c.end == RunEnd::ProgramEnded) {
        EXPECT_EQ(end, nullptr);
        return;
    }
    ASSERT_NE(end, nullptr);
    const InstanceAnalysis& analysis = end->analysis;
    EXPECT_EQ(analysis.n, record.instance.n);
    EXPECT_EQ(analysis.swapMethod.run.swaps, record.swapCount);
    EXPECT_EQ(analysis.swapMethod.run.matching, record.current);
    EXPECT_EQ(analysis.swapMethod.run.cycle.has_value(), c.cycles);
    if (c.cycles) {
        EXPECT_EQ(analysis.swapMethod.run.cycle->start, record.cycle->start);
        EXPECT_EQ(analysis.swapMethod.run.cycle->period, record.cycle->period);
    }
    EXPECT_EQ(analysis.galeShapley.matching, stable->galeShapley.matching);
    EXPECT_EQ(end->galeShapley[0].final, stable->galeShapley.matching);
    EXPECT_EQ(end->galeShapley[1].final, stable->stableMatchings.womenOptimal.matching);
    if (record.galeShapley) {
        EXPECT_EQ(end->galeShapley[0].acceptedProposals, record.galeShapleyCount);
    }
    EXPECT_EQ(end->lattice.complete, stable->stableMatchings.count <= RunSession::LatticeNodes);
    if (end->lattice.complete) {
        EXPECT_EQ(end->lattice.nodes.size(), stable->stableMatchings.count);
        const std::vector<MarkedNode> marks = latticeMarks(end->lattice, analysis);
        ASSERT_EQ(end->marks.size(), marks.size());
        for (std::size_t i = 0; i < marks.size(); ++i)
            EXPECT_EQ(end->marks[i].node, marks[i].node) << markText(marks[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunSessionTest,
    ::testing::Values(SessionCase{"completed", "first_4x4.txt", "100", -1, -1, RunEnd::Completed, false},
                      SessionCase{"completed_at_the_limit_in_a_cycle", "cycling_8.txt", "60", -1, -1, RunEnd::Completed, true},
                      SessionCase{"stopped_before_the_cycle", "cycling_119.txt", "0", 40, -1, RunEnd::Stopped, false},
                      SessionCase{"never_ending_stopped_in_its_cycle", "cycling_8.txt", "0", 5000, -1, RunEnd::Stopped, true},
                      SessionCase{"program_ended_in_the_swap_loop", "cycling_8.txt", "0", -1, 300, RunEnd::ProgramEnded, true}),
    [](const ::testing::TestParamInfo<SessionCase>& row) { return std::string(row.param.name); });

// The names come with the values in the run's one read of the file; names that cannot be used
// are explained and the run goes on without them. A random instance has none.
TEST(RunSessionNames, AreThoseOfTheRunsFile)
{
    const testing::TempFolder folder;
    struct Case {
        const char* name;
        std::string file; // empty: a random instance
        PeopleNames names;
        bool problem;
    };
    const Case cases[] = {
        {"ranks_with_names", folder.write("named.txt", Ranks + NamesBlock), {{"Al", "Bo", "Cy"}, {"Di", "Ed", "Flo"}}, false},
        {"json_with_the_women_named",
         folder.write("named.json", R"({"n": 3, "men": [[1,2,3],[2,3,1],[3,1,2]], "women": [[1,2,3],[2,3,1],[3,1,2]],)"
                                    R"( "women_names": ["Di", "Ed", "Flo"]})"),
         {{}, {"Di", "Ed", "Flo"}},
         false},
        {"ranks_without_names", folder.write("plain.txt", Ranks), {}, false},
        {"names_cut_short", folder.write("cut.txt", Ranks + "names of the men:\nAl\n"), {}, true},
        {"random_instance", "", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRun run;
        ASSERT_EQ(run.run(c.file, "100"), RunOutcome::Completed);
        EXPECT_EQ(run.session.names(), c.names);
        EXPECT_EQ(run.session.namesProblem().has_value(), c.problem);
        if (c.problem) {
            // The message is the names reader's own.
            const Expected<NamedInstance> named = loadNamedInstanceFile(c.file, MaxPeople);
            ASSERT_FALSE(named.has_value());
            EXPECT_EQ(run.session.namesProblem()->message, named.error().message);
            EXPECT_EQ(run.session.record()->instance, loadInstanceFile(c.file, std::nullopt, MaxPeople).value());
        }
    }
}

// A second run replaces everything the first left, even while the first run's stable
// matchings may still be looked for; a refused input leaves the session as it was, and the
// window telling it twice that the run ended changes nothing.
TEST(RunSessionAgain, ASecondRunReplacesTheFirst)
{
    const testing::TempFolder folder;
    SessionRun run;
    run.run(Fixtures + "cycling_119.txt", "0", 30);
    const std::shared_ptr<const RunRecord> first = run.session.sharedRecord();
    ASSERT_EQ(first->instance.n, 119);

    const std::string named = folder.write("named.txt", Ranks + NamesBlock);
    ASSERT_EQ(run.run(named, "100"), RunOutcome::Completed);
    const RunSession& session = run.session;
    ASSERT_NE(session.record(), first.get());
    EXPECT_EQ(session.record()->instance.n, 3);
    EXPECT_EQ(session.trace().n(), 3);
    EXPECT_EQ(session.trace().matching(), session.record()->current);
    EXPECT_EQ(session.names().men, (std::vector<std::string>{"Al", "Bo", "Cy"}));
    const StableAnalysis* stable = session.stable(Patience);
    ASSERT_NE(stable, nullptr);
    EXPECT_EQ(stable->galeShapley.matching, *session.record()->galeShapley);
    const RunEndAnalysis* end = session.endAnalysis(Patience);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->analysis.n, 3);
    EXPECT_EQ(end->galeShapley[0].final, *session.record()->galeShapley);

    // Refused: nothing the session holds changes.
    const RunRecord* kept = session.record();
    EXPECT_EQ(run.run(folder.write("bad.txt", "3\n1 2\n"), "100"), RunOutcome::Refused);
    EXPECT_EQ(session.record(), kept);
    EXPECT_EQ(session.endAnalysis(), end);
    EXPECT_EQ(session.names().men.size(), 3U);
    run.session.runEnded();
    EXPECT_EQ(session.endAnalysis(), end);
}

// Before any run there is nothing to show, and nothing is waited for.
TEST(RunSessionAgain, HoldsNothingBeforeTheFirstRun)
{
    const RunSession session;
    EXPECT_EQ(session.record(), nullptr);
    EXPECT_FALSE(session.isRunning());
    EXPECT_TRUE(session.trace().isEmpty());
    EXPECT_TRUE(session.names().empty());
    EXPECT_FALSE(session.namesProblem().has_value());
    EXPECT_EQ(session.stable(Patience), nullptr);
    EXPECT_EQ(session.endAnalysis(Patience), nullptr);
}

} // namespace
} // namespace stablematch
