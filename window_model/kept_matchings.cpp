/*
 * Finds the matching lines in a run's transcript and reads one back into a Matching. keptMatchings
 * skips to the matchings header, then either trusts the layout of a complete run or walks the
 * lines one by one. Each non-empty line becomes the greedy matching or a swap, and the line after
 * the Gale–Shapley header becomes Gale–Shapley's. When lines were dropped, the swaps after the gap
 * are renumbered so the last one is swapCount. readMatchingLine parses space-separated women's
 * numbers, checking each is in range and unused.
 */
#include "window_model/kept_matchings.h"

#include "run/transcript.h"

#include <charconv>

namespace stablematch {

namespace {

constexpr std::string_view MatchingsHeader = "Initial and subsequence matching: ";
constexpr std::string_view GaleShapleyHeader = "Final result of GS algorithm:";

} // namespace

std::vector<KeptMatching> keptMatchings(const Transcript& transcript, int swapCount)
{
    std::vector<KeptMatching> kept;
    const std::size_t lines = transcript.lineCount();
    // A rough capacity: in a full run, every second line is a matching.
    kept.reserve(lines / 2);
    std::size_t at = 0;
    while (at < lines && transcript.line(at) != MatchingsHeader)
        ++at;
    const bool hasGap = transcript.droppedLines() > 0;
    // A whole run with nothing let go of, as runOnce prints it: one matching every second
    // line. Taken as it stands without reading every line of a long run.
    const std::size_t galeShapley = at + 1 + 2 * (static_cast<std::size_t>(swapCount) + 1);
    // The shortcut needs the Gale–Shapley header exactly where expected. Example: header at 4 and
    // swapCount 2 put matchings at 5, 7 and 9, the Gale–Shapley header at 11 and its matching at
    // 12.
    if (!hasGap && swapCount >= 0 && galeShapley + 1 < lines && transcript.line(galeShapley) == GaleShapleyHeader) {
        for (int swap = 0; swap <= swapCount; ++swap)
            kept.push_back({swap == 0 ? KeptMatching::Kind::Greedy : KeptMatching::Kind::Swap,
                            at + 1 + 2 * static_cast<std::size_t>(swap), swap, swap > 0});
        kept.push_back({KeptMatching::Kind::GaleShapley, galeShapley + 1, swapCount, false});
        return kept;
    }
    std::size_t gapEntry = 0; // the first entry after the gap line
    bool afterGap = false;
    bool previousKept = false;
    for (++at; at < lines; ++at) {
        const std::string_view text = transcript.line(at);
        // The gap line is no matching; the entry after it starts the renumbered span and has no
        // kept predecessor.
        if (hasGap && at == transcript.gapIndex()) {
            afterGap = true;
            gapEntry = kept.size();
            previousKept = false;
            continue;
        }
        if (text == GaleShapleyHeader) {
            if (at + 1 < lines)
                kept.push_back({KeptMatching::Kind::GaleShapley, at + 1, swapCount, false});
            break;
        }
        if (text.empty())
            continue;
        // Only the first line before any gap is greedy; later lines are swaps, numbered for now by
        // their place.
        const KeptMatching::Kind kind = kept.empty() && !afterGap ? KeptMatching::Kind::Greedy : KeptMatching::Kind::Swap;
        kept.push_back({kind, at, static_cast<int>(kept.size()), previousKept});
        previousKept = true;
    }
    if (afterGap) {
        // Numbered back from the last swap's line.
        const std::size_t swaps = kept.size() - gapEntry
                                  - (!kept.empty() && kept.back().kind == KeptMatching::Kind::GaleShapley ? 1 : 0);
        // Example: swapCount 100 and three swaps after the gap number them 98, 99 and 100; a
        // trailing Gale–Shapley entry is not counted among them.
        for (std::size_t i = 0; i < swaps; ++i)
            kept[gapEntry + i].swap = swapCount - static_cast<int>(swaps - 1 - i);
    }
    return kept;
}

std::optional<Matching> readMatchingLine(std::string_view line, int n)
{
    Matching matching;
    std::vector<bool> taken(static_cast<std::size_t>(n) + 1, false);
    const char* next = line.data();
    const char* const end = line.data() + line.size();
    while (true) {
        // Only spaces separate numbers; any other character makes from_chars fail, and the line is
        // refused.
        while (next != end && *next == ' ')
            ++next;
        if (next == end)
            break;
        int woman = 0;
        const auto [stop, error] = std::from_chars(next, end, woman);
        // A repeated number, or one past the n-th, is refused too, so an accepted line is a
        // permutation of 1..n.
        if (error != std::errc() || woman < 1 || woman > n || taken[static_cast<std::size_t>(woman)]
            || static_cast<int>(matching.size()) == n)
            return std::nullopt;
        taken[static_cast<std::size_t>(woman)] = true;
        matching.push_back(woman);
        next = stop;
    }
    // Fewer than n numbers, an empty line included, gives nothing.
    if (static_cast<int>(matching.size()) != n)
        return std::nullopt;
    return matching;
}

} // namespace stablematch
