/*
 * Advances RunPace's deadlines: each due check that passes resets its deadline an interval from
 * now.
 */
#include "window_model/run_pace.h"

#include <algorithm>

namespace stablematch {

void RunPace::restart() { *this = RunPace(); }

bool RunPace::eventsDue(Clock::time_point now)
{
    if (now < m_nextEvents)
        return false;
    m_nextEvents = now + EventInterval;
    return true;
}

void RunPace::frameShown(Clock::time_point start, Clock::time_point end)
{
    // A 1 ms draw waits 16 ms from start; a 4 ms draw waits 32.
    m_nextFrame = start + std::max(FrameInterval, (end - start) * FrameShare);
}

bool RunPace::analysisDue(Clock::time_point now)
{
    if (now < m_nextAnalysis)
        return false;
    m_nextAnalysis = now + AnalysisInterval;
    return true;
}

} // namespace stablematch
