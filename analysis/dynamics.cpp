#include "analysis/dynamics.h"

#include "analysis/settings.h"
#include "engine/greedy_matching.h"
#include "engine/instance.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace stablematch {

namespace {

constexpr std::array<DynamicsKind, 3> AllKinds{DynamicsKind::RandomSwap, DynamicsKind::RothVandeVate, DynamicsKind::BestResponse};

std::size_t toIndex(int value) { return static_cast<std::size_t>(value); }

// Both sides' ranks laid out for the walks a move makes: along a man's row (his ranks of every
// woman, and every woman's rank of him) and along a woman's column (her ranks of every man, and
// every man's rank of her). The instance holds one direction of each; the other is a transposed
// copy (2 bytes a cell each), so that every walk reads memory in order. Read only, shared by
// the states of one run.
class DynamicsTables {
public:
    DynamicsTables(const Instance& instance, StopToken stop)
        : m_n(instance.n), m_manRanks(instance.male), m_womanRanks(instance.female),
          m_manRanksByWoman(transposed(instance.male, instance.n, stop)),
          m_womanRanksByMan(transposed(instance.female, instance.n, stop))
    {
    }

    [[nodiscard]] int size() const { return m_n; }
    [[nodiscard]] int manRank(int man, int woman) const { return m_manRanks[cell(man, woman)]; }
    [[nodiscard]] int womanRank(int woman, int man) const { return m_womanRanks[cell(woman, man)]; }
    // Entry w - 1: the rank man gives woman w.
    [[nodiscard]] const Rank* hisRanks(int man) const { return m_manRanks.data() + cell(man, 1); }
    // Entry w - 1: the rank woman w gives man.
    [[nodiscard]] const Rank* ranksOfHim(int man) const { return m_womanRanksByMan.data() + cell(man, 1); }
    // Entry m - 1: the rank woman gives man m.
    [[nodiscard]] const Rank* herRanks(int woman) const { return m_womanRanks.data() + cell(woman, 1); }
    // Entry m - 1: the rank man m gives woman.
    [[nodiscard]] const Rank* ranksOfHer(int woman) const { return m_manRanksByWoman.data() + cell(woman, 1); }

private:
    [[nodiscard]] std::size_t cell(int row, int column) const { return toIndex(row - 1) * toIndex(m_n) + toIndex(column - 1); }

    // Tile by tile, so that both the rows read and the rows written stay in the cache.
    static RankMatrix transposed(const RankMatrix& matrix, int n, StopToken stop)
    {
        constexpr std::size_t Tile = 64;
        const std::size_t side = toIndex(n);
        RankMatrix result(matrix.size());
        for (std::size_t top = 0; top < side && !stop.requested(); top += Tile) {
            for (std::size_t left = 0; left < side; left += Tile) {
                for (std::size_t row = top; row < std::min(side, top + Tile); ++row) {
                    for (std::size_t column = left; column < std::min(side, left + Tile); ++column)
                        result[column * side + row] = matrix[row * side + column];
                }
            }
        }
        return result;
    }

    int m_n;
    const RankMatrix& m_manRanks;   // the instance's: row man, column woman
    const RankMatrix& m_womanRanks; // the instance's: row woman, column man
    RankMatrix m_manRanksByWoman;   // row woman, column man: the rank the man gives her
    RankMatrix m_womanRanksByMan;   // row man, column woman: the rank the woman gives him
};

// The matching as the dynamics change it, with its blocking pairs counted man by man. A pair
// blocks when each ranks the other above their partner (anyone is above none: a single
// person's partner rank is n + 1), which the ranks of the partners tell at once, so no pair
// is stored: a move changes the partners of at most two men and two women, and walks
// - each such woman's column, adding to every man's count the change her new partner makes
//   to their pair (the other man's own partner is the same before and after),
// - each such man's row, counting his blocking pairs afresh,
// and a draw walks the counts and one man's row to find the k-th pair (by man, then woman):
// about 6n compares, each walk through memory in order and without a branch a pair. (Keeping
// the pairs in a set with its members in a vector, as this was first written, made a move
// cost a few cache misses for each pair whose blocking changed: about n / 3 of them a move
// from the greedy matching at n = 3000, and ten times the walks.)
// Counting the first blocking pairs takes O(n²): a stop requested meanwhile leaves them
// incomplete, and the state is then not to be used.
class DynamicsState {
public:
    DynamicsState(const DynamicsTables& tables, const Matching& start, StopToken stop)
        : m_tables(tables), m_n(tables.size()), m_wifeOf(toIndex(m_n + 1), 0), m_husbandOf(toIndex(m_n + 1), 0),
          m_wifeRank(toIndex(m_n + 1), single()), m_husbandRank(toIndex(m_n + 1), single()), m_pairsOfMan(toIndex(m_n + 1), 0)
    {
        for (int man = 1; man <= m_n; ++man) {
            const int woman = start[toIndex(man - 1)];
            if (woman != 0)
                wed(man, woman);
        }
        for (int man = 1; man <= m_n && !stop.requested(); ++man)
            recount(man);
    }

    [[nodiscard]] bool blocks(int man, int woman) const
    {
        return m_tables.manRank(man, woman) < m_wifeRank[toIndex(man)]
               && m_tables.womanRank(woman, man) < m_husbandRank[toIndex(woman)];
    }

    [[nodiscard]] std::size_t blockingCount() const { return static_cast<std::size_t>(m_blockingPairs); }
    // The i-th blocking pair by man and then woman, i < blockingCount().
    [[nodiscard]] std::array<int, 2> blockingPairAt(std::size_t i) const
    {
        int man = 1;
        while (i >= toIndex(m_pairsOfMan[toIndex(man)])) {
            i -= toIndex(m_pairsOfMan[toIndex(man)]);
            ++man;
        }
        const Rank* his = m_tables.hisRanks(man);
        const Rank* theirs = m_tables.ranksOfHim(man);
        const Rank wifeRank = m_wifeRank[toIndex(man)];
        int woman = 1;
        for (;; ++woman) {
            const auto w = toIndex(woman);
            if (his[w - 1] < wifeRank && theirs[w - 1] < m_husbandRank[w] && i-- == 0)
                return {man, woman};
        }
    }
    [[nodiscard]] std::size_t blockingManCount() const
    {
        return static_cast<std::size_t>(std::count_if(m_pairsOfMan.begin(), m_pairsOfMan.end(), [](int c) { return c != 0; }));
    }
    // The i-th man (in order) in a blocking pair, i < blockingManCount().
    [[nodiscard]] int blockingManAt(std::size_t i) const
    {
        int man = 1;
        for (;; ++man) {
            if (m_pairsOfMan[toIndex(man)] != 0 && i-- == 0)
                return man;
        }
    }

    // The first blocking pair by man and then woman; {0, 0} when stable.
    [[nodiscard]] std::array<int, 2> firstBlockingPair() const
    {
        return m_blockingPairs == 0 ? std::array<int, 2>{0, 0} : blockingPairAt(0);
    }

    // The woman man likes best among those who would take him; expects one.
    [[nodiscard]] int bestResponse(int man) const
    {
        const Rank* his = m_tables.hisRanks(man);
        const Rank* theirs = m_tables.ranksOfHim(man);
        const Rank* husbandRanks = m_husbandRank.data() + 1;
        // The rank he gives her is below his wife's exactly when it is below every other one
        // he would take: the least of them, over the women who would take him.
        Rank best = m_wifeRank[toIndex(man)];
        for (std::size_t w = 0; w < toIndex(m_n); ++w)
            best = theirs[w] < husbandRanks[w] ? std::min(best, his[w]) : best;
        for (int woman = 1;; ++woman) {
            if (his[woman - 1] == best)
                return woman;
        }
    }

    // man and woman marry. With exesMarry, his former wife and her former husband marry each
    // other (or the one of them there is becomes single); otherwise both become single.
    void marry(int man, int woman, bool exesMarry)
    {
        const int exWife = m_wifeOf[toIndex(man)];
        const int exHusband = m_husbandOf[toIndex(woman)];
        const Rank herFormer = m_husbandRank[toIndex(woman)];
        const Rank exWifesFormer = m_husbandRank[toIndex(exWife)];
        if (exHusband != 0)
            leave(exHusband, woman);
        if (exWife != 0)
            leave(man, exWife);
        wed(man, woman);
        if (exesMarry && exHusband != 0 && exWife != 0)
            wed(exHusband, exWife);
        recountColumn(woman, herFormer);
        if (exWife != 0)
            recountColumn(exWife, exWifesFormer);
        recount(man);
        if (exHusband != 0)
            recount(exHusband);
    }

    [[nodiscard]] Matching matching() const { return {m_wifeOf.begin() + 1, m_wifeOf.end()}; }

private:
    // The partner rank of a single person: below everyone's (n + 1 <= 30001 fits a Rank).
    [[nodiscard]] Rank single() const { return static_cast<Rank>(m_n + 1); }

    void wed(int man, int woman)
    {
        m_wifeOf[toIndex(man)] = woman;
        m_husbandOf[toIndex(woman)] = man;
        m_wifeRank[toIndex(man)] = static_cast<Rank>(m_tables.manRank(man, woman));
        m_husbandRank[toIndex(woman)] = static_cast<Rank>(m_tables.womanRank(woman, man));
    }
    void leave(int man, int woman)
    {
        m_wifeOf[toIndex(man)] = 0;
        m_husbandOf[toIndex(woman)] = 0;
        m_wifeRank[toIndex(man)] = single();
        m_husbandRank[toIndex(woman)] = single();
    }

    // Counts man's blocking pairs afresh, from the partners as they are.
    void recount(int man)
    {
        const Rank* his = m_tables.hisRanks(man);
        const Rank* theirs = m_tables.ranksOfHim(man);
        const Rank* husbandRanks = m_husbandRank.data() + 1;
        const Rank wifeRank = m_wifeRank[toIndex(man)];
        int count = 0;
        for (std::size_t w = 0; w < toIndex(m_n); ++w)
            count += ((his[w] < wifeRank) & (theirs[w] < husbandRanks[w])) ? 1 : 0;
        int& kept = m_pairsOfMan[toIndex(man)];
        m_blockingPairs += count - kept;
        kept = count;
    }
    // Adds to each man's count what woman's change of partner, from one she ranks former,
    // made to their pair. Right for every man whose own partner did not change; the others
    // are counted afresh after.
    void recountColumn(int woman, Rank former)
    {
        const Rank* hers = m_tables.herRanks(woman);
        const Rank* theirs = m_tables.ranksOfHer(woman);
        const Rank* wifeRanks = m_wifeRank.data() + 1;
        const Rank now = m_husbandRank[toIndex(woman)];
        int* counts = m_pairsOfMan.data() + 1;
        long long total = 0;
        for (std::size_t m = 0; m < toIndex(m_n); ++m) {
            const int he = theirs[m] < wifeRanks[m] ? 1 : 0;
            const int change = ((hers[m] < now ? 1 : 0) - (hers[m] < former ? 1 : 0)) * he;
            counts[m] += change;
            total += change;
        }
        m_blockingPairs += total;
    }

    const DynamicsTables& m_tables;
    int m_n;
    std::vector<int> m_wifeOf;       // 0 for single
    std::vector<int> m_husbandOf;    // 0 for single
    std::vector<Rank> m_wifeRank;    // the rank a man gives his wife, n + 1 for single
    std::vector<Rank> m_husbandRank; // the rank a woman gives her husband, n + 1 for single
    std::vector<int> m_pairsOfMan;   // entry man: his blocking pairs
    long long m_blockingPairs = 0;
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

// What a step came to.
enum class Move { Made, Stable, NotBlocking };

// One move, the step-th (from 0) of the run: for DynamicsOrder::Given, that of the pairs in
// turn.
Move step(DynamicsState& state, DynamicsKind kind, const DynamicsOptions& options, long long stepIndex, std::mt19937_64& engine)
{
    if (state.blockingCount() == 0)
        return Move::Stable;
    const DynamicsOrder order = options.order;
    if (kind == DynamicsKind::BestResponse) {
        const int man = order == DynamicsOrder::First ? state.firstBlockingPair()[0]
                                                      : state.blockingManAt(below(engine, state.blockingManCount()));
        state.marry(man, state.bestResponse(man), false);
        return Move::Made;
    }
    Couple pair{};
    if (order == DynamicsOrder::Given) {
        pair = options.pairs[static_cast<std::size_t>(stepIndex % static_cast<long long>(options.pairs.size()))];
        if (!state.blocks(pair[0], pair[1]))
            return Move::NotBlocking;
    } else {
        pair = order == DynamicsOrder::First ? state.firstBlockingPair()
                                             : state.blockingPairAt(below(engine, state.blockingCount()));
    }
    state.marry(pair[0], pair[1], kind == DynamicsKind::RandomSwap);
    return Move::Made;
}

Matching greedyStart(const Instance& instance, StopToken stop)
{
    const auto tables = workTablesFor(instance.n);
    greedyInitialMatching(*tables, instance, stop);
    return currentMatching(*tables);
}

// With a deterministic order the next matching depends on the matching (and, for Given, the
// place in the sequence of k pairs) alone, so the run looks for a cycle with Brent's method on
// rounds of k moves (k = 1 for First): the matching after each power of two rounds is kept,
// and meeting it again at the end of a round gives the period, a whole number of rounds (the
// place in the sequence comes back only then). The first step of the cycle is then found by
// running two copies the period apart from the start. Nothing when stopped first.
std::optional<long long> cycleStartOf(const DynamicsTables& tables, const Matching& start, DynamicsKind kind,
                                      const DynamicsOptions& options, long long period, StopToken stop)
{
    std::mt19937_64 unused;
    DynamicsState ahead(tables, start, stop);
    DynamicsState behind(tables, start, stop);
    for (long long i = 0; i < period; ++i) {
        if (stop.requested())
            return std::nullopt;
        static_cast<void>(step(ahead, kind, options, i, unused));
    }
    long long at = 0;
    while (ahead.matching() != behind.matching()) {
        if (stop.requested())
            return std::nullopt;
        static_cast<void>(step(ahead, kind, options, at + period, unused));
        static_cast<void>(step(behind, kind, options, at, unused));
        ++at;
    }
    return at;
}

bool isNumber(std::string_view text)
{
    return !text.empty() && text.size() <= 9 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string dynamicsName(DynamicsKind kind) { return dynamicsLabel(kind); }

const char* dynamicsLabel(DynamicsKind kind)
{
    switch (kind) {
    case DynamicsKind::RandomSwap:
        return "random-swap";
    case DynamicsKind::RothVandeVate:
        return "roth-vande-vate";
    case DynamicsKind::BestResponse:
        return "best-response";
    }
    return "";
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
    case DynamicsStop::NotBlocking:
        return "not blocking";
    }
    return {};
}

std::string orderText(DynamicsOrder order, const std::vector<Couple>& pairs)
{
    if (order == DynamicsOrder::Random)
        return "random";
    if (order == DynamicsOrder::First)
        return "lowest";
    std::string text;
    for (const Couple& pair : pairs)
        text += (text.empty() ? "" : ",") + std::to_string(pair[0]) + ":" + std::to_string(pair[1]);
    return text;
}

Expected<DynamicsOrderChoice> readDynamicsOrder(std::string_view text, Spelling spelling)
{
    DynamicsOrderChoice choice;
    if (text == "random")
        return choice;
    if (text == "lowest") {
        choice.order = DynamicsOrder::First;
        return choice;
    }
    choice.order = DynamicsOrder::Given;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        const std::string_view pair = text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
        const std::size_t colon = pair.find(':');
        const std::string_view man = pair.substr(0, colon);
        const std::string_view woman = colon == std::string_view::npos ? std::string_view{} : pair.substr(colon + 1);
        if (!isNumber(man) || !isNumber(woman) || std::stoi(std::string(man)) < 1 || std::stoi(std::string(woman)) < 1)
            return fail(spelling(DynamicsOrderSetting.name) + ": '" + std::string(pair)
                        + "' is not a pair MAN:WOMAN; give random, lowest, or the blocking pairs to resolve in turn, such "
                          "as 2:1,3:1 (man 2 and woman 1, then man 3 and woman 1).");
        choice.pairs.push_back({std::stoi(std::string(man)), std::stoi(std::string(woman))});
        if (comma == std::string_view::npos)
            return choice;
        from = comma + 1;
    }
}

Expected<void> checkDynamicsOrder(const DynamicsOrderChoice& choice, int n, const std::vector<DynamicsKind>& kinds,
                                  Spelling spelling)
{
    const std::string order = spelling(DynamicsOrderSetting.name);
    if (choice.order != DynamicsOrder::Given)
        return {};
    for (const Couple& pair : choice.pairs) {
        if (pair[0] > n || pair[1] > n)
            return fail(order + ": the pair " + std::to_string(pair[0]) + ":" + std::to_string(pair[1]) + " names "
                        + (pair[0] > n ? "man " + std::to_string(pair[0]) : "woman " + std::to_string(pair[1]))
                        + ", but the instance has " + std::to_string(n) + " people a side.");
    }
    if (std::ranges::find(kinds, DynamicsKind::BestResponse) != kinds.end())
        return fail(order + ": best-response chooses the woman itself, so it cannot follow given pairs; leave it out of "
                    + spelling("dynamics") + ", or give " + order + " lowest or random.");
    return {};
}

DynamicsStartKind dynamicsStartKind(std::string_view text)
{
    for (const DynamicsStartKind kind :
         {DynamicsStartKind::Greedy, DynamicsStartKind::MenOptimal, DynamicsStartKind::WomenOptimal}) {
        if (text == startName(kind))
            return kind;
    }
    return DynamicsStartKind::Given;
}

std::string startName(DynamicsStartKind kind)
{
    switch (kind) {
    case DynamicsStartKind::Greedy:
        return "greedy";
    case DynamicsStartKind::MenOptimal:
        return "men-optimal";
    case DynamicsStartKind::WomenOptimal:
        return "women-optimal";
    case DynamicsStartKind::Given:
        break;
    }
    return "given";
}

Expected<void> checkMatching(const Matching& matching, int n)
{
    if (matching.size() != static_cast<std::size_t>(n))
        return fail("The start matching has " + std::to_string(matching.size()) + " partners, but the instance has "
                    + std::to_string(n) + " men: give the woman of each man, 0 for single.");
    std::vector<int> husband(toIndex(n + 1), 0);
    for (int man = 1; man <= n; ++man) {
        const int woman = matching[toIndex(man - 1)];
        if (woman < 0 || woman > n)
            return fail("The start matching gives man " + std::to_string(man) + " woman " + std::to_string(woman)
                        + "; give a woman from 1 to " + std::to_string(n) + ", or 0 for single.");
        if (woman == 0)
            continue;
        if (husband[toIndex(woman)] != 0)
            return fail("The start matching gives woman " + std::to_string(woman) + " to man "
                        + std::to_string(husband[toIndex(woman)]) + " and to man " + std::to_string(man)
                        + "; each woman has one partner at most.");
        husband[toIndex(woman)] = man;
    }
    return {};
}

DynamicsResult runDynamics(const Instance& instance, DynamicsKind kind, const DynamicsOptions& options)
{
    const StopToken stop = options.stop;
    DynamicsResult result;
    result.kind = kind;
    result.stoppedBy = DynamicsStop::Stopped;
    const DynamicsTables tables(instance, stop);
    const Matching start = options.start ? *options.start : greedyStart(instance, stop);
    if (stop.requested())
        return result;
    DynamicsState state(tables, start, stop);
    if (stop.requested())
        return result;
    // The instance's own seed may be given here too: the seed sequence, which the standard
    // fixes, gives each kind a stream of its own, unrelated to the draw of the instance.
    std::seed_seq sequence{static_cast<std::uint32_t>(options.seed), static_cast<std::uint32_t>(options.seed >> 32), 0x5eedu,
                           static_cast<std::uint32_t>(kind)};
    std::mt19937_64 engine(sequence);
    result.stoppedBy = DynamicsStop::Limit;

    const bool findCycle = options.order != DynamicsOrder::Random;
    const long long round = options.order == DynamicsOrder::Given ? static_cast<long long>(options.pairs.size()) : 1;
    Matching kept = start; // Brent's: the matching after the last power of two rounds
    long long keptAt = 0;
    long long nextPower = round;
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
        if (step(state, kind, options, result.steps, engine) == Move::NotBlocking) {
            result.stoppedBy = DynamicsStop::NotBlocking;
            result.notBlocking = options.pairs[static_cast<std::size_t>(result.steps % round)];
            break;
        }
        ++result.steps;
        stop.count(result.steps);
        if (!findCycle || result.steps % round != 0)
            continue;
        const Matching now = state.matching();
        if (now == kept) {
            result.cyclePeriod = result.steps - keptAt;
            const std::optional<long long> cycleStart = cycleStartOf(tables, start, kind, options, result.cyclePeriod, stop);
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
