#include "analysis/dynamics.h"

#include "analysis/preference_lists.h"
#include "engine/greedy_matching.h"
#include "engine/instance.h"

#include <array>
#include <limits>
#include <random>

namespace stablematch {

namespace {

constexpr std::array<DynamicsKind, 3> AllKinds{DynamicsKind::RandomSwap, DynamicsKind::RothVandeVate, DynamicsKind::BestResponse};

std::size_t toIndex(int value) { return static_cast<std::size_t>(value); }

// A set of small whole numbers below a bound, with insertion, removal and a uniform draw in
// constant time: the members in a vector and each one's place in it.
class IndexSet {
public:
    explicit IndexSet(std::size_t bound) : m_place(bound, -1) {}

    [[nodiscard]] bool contains(std::size_t value) const { return m_place[value] >= 0; }
    [[nodiscard]] std::size_t size() const { return m_members.size(); }
    [[nodiscard]] std::size_t at(std::size_t i) const { return m_members[i]; }
    void insert(std::size_t value)
    {
        if (contains(value))
            return;
        m_place[value] = static_cast<std::ptrdiff_t>(m_members.size());
        m_members.push_back(value);
    }
    void erase(std::size_t value)
    {
        if (!contains(value))
            return;
        const auto place = static_cast<std::size_t>(m_place[value]);
        m_members[place] = m_members.back();
        m_place[m_members[place]] = static_cast<std::ptrdiff_t>(place);
        m_members.pop_back();
        m_place[value] = -1;
    }

private:
    std::vector<std::ptrdiff_t> m_place;
    std::vector<std::size_t> m_members;
};

// The matching as the dynamics change it, with its blocking pairs kept up to date: a move
// changes the partners of at most four people, so only their rows and columns are looked at
// again (O(n) a move instead of O(n²)). Finding the first blocking pairs takes O(n²): a stop
// requested meanwhile leaves them incomplete, and the state is then not to be used.
class DynamicsState {
public:
    DynamicsState(const PreferenceLists& lists, const Matching& start, StopToken stop)
        : m_lists(lists), m_n(lists.size()), m_wifeOf(toIndex(m_n + 1), 0), m_husbandOf(toIndex(m_n + 1), 0),
          m_blocking(toIndex(m_n) * toIndex(m_n)), m_blockingMen(toIndex(m_n + 1)), m_pairsOfMan(toIndex(m_n + 1), 0)
    {
        for (int man = 1; man <= m_n; ++man) {
            const int woman = start[toIndex(man - 1)];
            m_wifeOf[toIndex(man)] = woman;
            if (woman != 0)
                m_husbandOf[toIndex(woman)] = man;
        }
        for (int man = 1; man <= m_n && !stop.requested(); ++man)
            refreshMan(man);
    }

    [[nodiscard]] bool blocks(int man, int woman) const
    {
        const int wife = m_wifeOf[toIndex(man)];
        const int husband = m_husbandOf[toIndex(woman)];
        if (wife == woman)
            return false;
        const bool heWants = wife == 0 || m_lists.manRank(man, woman) < m_lists.manRank(man, wife);
        const bool sheWants = husband == 0 || m_lists.womanRank(woman, man) < m_lists.womanRank(woman, husband);
        return heWants && sheWants;
    }

    [[nodiscard]] std::size_t blockingCount() const { return m_blocking.size(); }
    [[nodiscard]] std::array<int, 2> blockingPairAt(std::size_t i) const
    {
        const std::size_t id = m_blocking.at(i);
        return {static_cast<int>(id / toIndex(m_n)) + 1, static_cast<int>(id % toIndex(m_n)) + 1};
    }
    [[nodiscard]] std::size_t blockingManCount() const { return m_blockingMen.size(); }
    [[nodiscard]] int blockingManAt(std::size_t i) const { return static_cast<int>(m_blockingMen.at(i)); }

    // The first blocking pair by man and then woman; {0, 0} when stable.
    [[nodiscard]] std::array<int, 2> firstBlockingPair() const
    {
        for (int man = 1; man <= m_n; ++man) {
            if (m_pairsOfMan[toIndex(man)] == 0)
                continue;
            for (int woman = 1; woman <= m_n; ++woman) {
                if (blocks(man, woman))
                    return {man, woman};
            }
        }
        return {0, 0};
    }

    // The woman man likes best among those who would take him; expects one.
    [[nodiscard]] int bestResponse(int man) const
    {
        for (int rank = 1; rank <= m_n; ++rank) {
            const int woman = m_lists.womanAt(man, rank);
            if (blocks(man, woman))
                return woman;
        }
        return 0;
    }

    // man and woman marry. With exesMarry, his former wife and her former husband marry each
    // other (or the one of them there is becomes single); otherwise both become single.
    void marry(int man, int woman, bool exesMarry)
    {
        const int exWife = m_wifeOf[toIndex(man)];
        const int exHusband = m_husbandOf[toIndex(woman)];
        m_wifeOf[toIndex(man)] = woman;
        m_husbandOf[toIndex(woman)] = man;
        if (exHusband != 0)
            m_wifeOf[toIndex(exHusband)] = exesMarry ? exWife : 0;
        if (exWife != 0)
            m_husbandOf[toIndex(exWife)] = exesMarry ? exHusband : 0;
        refreshMan(man);
        refreshWoman(woman);
        if (exHusband != 0)
            refreshMan(exHusband);
        if (exWife != 0)
            refreshWoman(exWife);
    }

    [[nodiscard]] Matching matching() const { return {m_wifeOf.begin() + 1, m_wifeOf.end()}; }

private:
    void update(int man, int woman)
    {
        const std::size_t id = toIndex(man - 1) * toIndex(m_n) + toIndex(woman - 1);
        const bool isBlocking = blocks(man, woman);
        if (isBlocking == m_blocking.contains(id))
            return;
        int& count = m_pairsOfMan[toIndex(man)];
        if (isBlocking) {
            m_blocking.insert(id);
            if (count++ == 0)
                m_blockingMen.insert(toIndex(man));
        } else {
            m_blocking.erase(id);
            if (--count == 0)
                m_blockingMen.erase(toIndex(man));
        }
    }
    void refreshMan(int man)
    {
        for (int woman = 1; woman <= m_n; ++woman)
            update(man, woman);
    }
    void refreshWoman(int woman)
    {
        for (int man = 1; man <= m_n; ++man)
            update(man, woman);
    }

    const PreferenceLists& m_lists;
    int m_n;
    std::vector<int> m_wifeOf;    // 0 for single
    std::vector<int> m_husbandOf; // 0 for single
    IndexSet m_blocking;          // pairs as (man - 1) * n + (woman - 1)
    IndexSet m_blockingMen;       // men in at least one blocking pair
    std::vector<int> m_pairsOfMan;
};

// Uniform in 0..bound - 1 by rejection, so that a seed gives the same draws everywhere.
std::size_t below(std::mt19937_64& engine, std::size_t bound)
{
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % bound;
    std::uint64_t value = engine();
    while (value >= limit)
        value = engine();
    return static_cast<std::size_t>(value % bound);
}

// One move; false when the matching is stable and there is none.
bool step(DynamicsState& state, DynamicsKind kind, DynamicsOrder order, std::mt19937_64& engine)
{
    if (state.blockingCount() == 0)
        return false;
    if (kind == DynamicsKind::BestResponse) {
        const int man = order == DynamicsOrder::First ? state.firstBlockingPair()[0]
                                                      : state.blockingManAt(below(engine, state.blockingManCount()));
        state.marry(man, state.bestResponse(man), false);
        return true;
    }
    const std::array<int, 2> pair = order == DynamicsOrder::First ? state.firstBlockingPair()
                                                                  : state.blockingPairAt(below(engine, state.blockingCount()));
    state.marry(pair[0], pair[1], kind == DynamicsKind::RandomSwap);
    return true;
}

Matching greedyStart(const Instance& instance, StopToken stop)
{
    const auto tables = tablesFor(instance, stop);
    greedyInitialMatching(*tables, stop);
    return currentMatching(*tables);
}

// With the First order the next matching depends on the matching alone. Brent's method: the
// matching at each power of two is kept, and meeting it again gives the period; the first
// step of the cycle is then found by running two copies the period apart from the start.
// Nothing when stopped first.
std::optional<long long> cycleStartOf(const PreferenceLists& lists, const Matching& start, DynamicsKind kind, long long period,
                                      StopToken stop)
{
    std::mt19937_64 unused;
    DynamicsState ahead(lists, start, stop);
    DynamicsState behind(lists, start, stop);
    for (long long i = 0; i < period; ++i) {
        if (stop.requested())
            return std::nullopt;
        step(ahead, kind, DynamicsOrder::First, unused);
    }
    long long at = 0;
    while (ahead.matching() != behind.matching()) {
        if (stop.requested())
            return std::nullopt;
        step(ahead, kind, DynamicsOrder::First, unused);
        step(behind, kind, DynamicsOrder::First, unused);
        ++at;
    }
    return at;
}

} // namespace

std::string dynamicsName(DynamicsKind kind)
{
    switch (kind) {
    case DynamicsKind::RandomSwap:
        return "random-swap";
    case DynamicsKind::RothVandeVate:
        return "roth-vande-vate";
    case DynamicsKind::BestResponse:
        return "best-response";
    }
    return {};
}

Expected<std::vector<DynamicsKind>> readDynamicsList(std::string_view text)
{
    std::vector<DynamicsKind> kinds;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        const std::string_view name = text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
        bool known = false;
        for (const DynamicsKind kind : AllKinds) {
            if (name != dynamicsName(kind))
                continue;
            known = true;
            for (const DynamicsKind already : kinds) {
                if (already == kind)
                    return fail("--dynamics names " + std::string(name) + " twice.");
            }
            kinds.push_back(kind);
        }
        if (!known)
            return fail("--dynamics: unknown dynamics '" + std::string(name)
                        + "'; give one or more of random-swap, roth-vande-vate, best-response, separated by commas.");
        if (comma == std::string_view::npos)
            return kinds;
        from = comma + 1;
    }
}

std::string stopName(DynamicsStop stop)
{
    switch (stop) {
    case DynamicsStop::Stable:
        return "stable";
    case DynamicsStop::Limit:
        return "limit";
    case DynamicsStop::Cycle:
        return "cycle";
    case DynamicsStop::Stopped:
        return "interrupted";
    }
    return {};
}

DynamicsResult runDynamics(const Instance& instance, DynamicsKind kind, const DynamicsOptions& options)
{
    const StopToken stop = options.stop;
    DynamicsResult result;
    result.kind = kind;
    result.stoppedBy = DynamicsStop::Stopped;
    const PreferenceLists lists(instance, stop);
    const Matching start = options.start ? *options.start : greedyStart(instance, stop);
    if (stop.requested())
        return result;
    DynamicsState state(lists, start, stop);
    if (stop.requested())
        return result;
    // The instance's own seed may be given here too: the seed sequence, which the standard
    // fixes, gives each kind a stream of its own, unrelated to the draw of the instance.
    std::seed_seq sequence{static_cast<std::uint32_t>(options.seed), static_cast<std::uint32_t>(options.seed >> 32), 0x5eedu,
                           static_cast<std::uint32_t>(kind)};
    std::mt19937_64 engine(sequence);
    result.stoppedBy = DynamicsStop::Limit;

    const bool findCycle = options.order == DynamicsOrder::First;
    Matching kept = start; // Brent's: the matching at the last power of two
    long long keptAt = 0;
    long long nextPower = 1;
    for (;;) {
        if (state.blockingCount() == 0) {
            result.stoppedBy = DynamicsStop::Stable;
            break;
        }
        if (options.maxSteps > 0 && result.steps >= options.maxSteps)
            break;
        if (stop.requested()) {
            result.stoppedBy = DynamicsStop::Stopped;
            break;
        }
        step(state, kind, options.order, engine);
        ++result.steps;
        if (!findCycle)
            continue;
        const Matching now = state.matching();
        if (now == kept) {
            result.cyclePeriod = result.steps - keptAt;
            const std::optional<long long> cycleStart = cycleStartOf(lists, start, kind, result.cyclePeriod, stop);
            result.stoppedBy = cycleStart ? DynamicsStop::Cycle : DynamicsStop::Stopped;
            result.cycleStart = cycleStart.value_or(0);
            break;
        }
        if (result.steps == nextPower) {
            kept = now;
            keptAt = result.steps;
            nextPower *= 2;
        }
    }
    result.matching = state.matching();
    result.blockingPairs = static_cast<int>(state.blockingCount());
    result.stable = result.blockingPairs == 0;
    for (const int woman : result.matching)
        result.singles += woman == 0 ? 1 : 0;
    return result;
}

std::string placeName(StablePlace place)
{
    switch (place) {
    case StablePlace::Only:
        return "only";
    case StablePlace::MenOptimal:
        return "men-optimal";
    case StablePlace::WomenOptimal:
        return "women-optimal";
    case StablePlace::Other:
        return "other";
    case StablePlace::NotStable:
        return "not stable";
    }
    return {};
}

StablePlace stablePlace(const Matching& matching, bool stable, const Matching& menOptimal, const Matching& womenOptimal)
{
    if (!stable)
        return StablePlace::NotStable;
    const bool men = matching == menOptimal;
    const bool women = matching == womenOptimal;
    if (men && women)
        return StablePlace::Only;
    if (men)
        return StablePlace::MenOptimal;
    if (women)
        return StablePlace::WomenOptimal;
    return StablePlace::Other;
}

DynamicsOutcome dynamicsOutcome(const Instance& instance, DynamicsKind kind, const DynamicsOptions& options,
                                const Matching& menOptimal, const Matching& womenOptimal)
{
    DynamicsOutcome outcome;
    outcome.run = runDynamics(instance, kind, options);
    outcome.place = stablePlace(outcome.run.matching, outcome.run.stable, menOptimal, womenOptimal);
    if (outcome.run.singles == 0 && !outcome.run.matching.empty())
        outcome.costs = matchingCosts(instance, outcome.run.matching);
    return outcome;
}

} // namespace stablematch
