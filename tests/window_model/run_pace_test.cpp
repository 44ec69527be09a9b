#include "window_model/run_pace.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace stablematch {
namespace {

using namespace std::chrono_literals;
using Clock = RunPace::Clock;

// The clock is read on the first step of a run and then every StepsPerLook steps, so that a
// long run does not pay for a clock read on each of its millions of steps.
TEST(RunPace, LooksAtTheClockOnTheFirstStepAndThenEveryFewDozen)
{
    RunPace pace;
    std::vector<int> looks;
    for (int step = 0; step < 3 * RunPace::StepsPerLook + 1; ++step) {
        if (pace.look())
            looks.push_back(step);
    }
    EXPECT_EQ(looks, (std::vector<int>{0, RunPace::StepsPerLook, 2 * RunPace::StepsPerLook, 3 * RunPace::StepsPerLook}));
    pace.restart();
    EXPECT_TRUE(pace.look());
}

// A frame that is cheap to draw comes once a FrameInterval; a slow one waits FrameShare
// times its cost, so drawing never takes more than its share of the run.
TEST(RunPace, SpacesFramesByTheirCost)
{
    struct Case {
        const char* name;
        Clock::duration cost;
        Clock::duration next;
    };
    for (const Case& c : {Case{"cheap", 1ms, RunPace::FrameInterval}, Case{"at_the_interval", 2ms, RunPace::FrameInterval},
                          Case{"slow", 5ms, 5ms * RunPace::FrameShare}, Case{"very_slow", 40ms, 320ms}}) {
        SCOPED_TRACE(c.name);
        const Clock::time_point start{1s};
        RunPace pace;
        EXPECT_TRUE(pace.frameDue(start));
        pace.frameShown(start, start + c.cost);
        EXPECT_FALSE(pace.frameDue(start + c.next - 1us));
        EXPECT_TRUE(pace.frameDue(start + c.next));
    }
}

// Events once an EventInterval and the Analysis page once an AnalysisInterval, each due at
// once after a restart.
TEST(RunPace, HandsOutEventsAndTheAnalysisAtTheirIntervals)
{
    const Clock::time_point start{1s};
    RunPace pace;
    EXPECT_TRUE(pace.eventsDue(start));
    EXPECT_FALSE(pace.eventsDue(start + RunPace::EventInterval - 1us));
    EXPECT_TRUE(pace.eventsDue(start + RunPace::EventInterval));
    EXPECT_TRUE(pace.analysisDue(start));
    EXPECT_FALSE(pace.analysisDue(start + RunPace::AnalysisInterval / 2));
    EXPECT_TRUE(pace.analysisDue(start + RunPace::AnalysisInterval));
    pace.frameShown(start, start + 1s);
    pace.restart();
    EXPECT_TRUE(pace.eventsDue(start));
    EXPECT_TRUE(pace.frameDue(start));
    EXPECT_TRUE(pace.analysisDue(start));
}

} // namespace
} // namespace stablematch
