/*
 * Holds the window's glossary as one fixed list of term and definition pairs, and finds a
 * definition by its term. glossary() builds the list once, as a function-local static, and hands
 * out a reference to it, so the help page and every tooltip read the same entries. definitionOf
 * walks that list and returns a copy of the first definition whose term matches, ignoring case.
 * Each string passes through QT_TRANSLATE_NOOP, which only marks it for Qt's translation tools
 * under the "Glossary" context and leaves the English text in place, so translating is left to
 * whoever shows the text.
 */
#include "window_model/glossary.h"

#include "text/translatable.h"

#include <algorithm>
#include <cctype>

namespace stablematch {

// The examples use the sample file (Sample File writes it): man 1 ranks women 1, 2, 3 as
// 2, 3, 1, and so on; its only stable matching is " 3 1 2 ".
const std::vector<GlossaryEntry>& glossary()
{
    // Initialised on the first call only, which C++ keeps safe even if two threads call at once.
    // The vector then lives until the program ends, so the reference handed out below never
    // dangles. The entries keep the order written here.
    static const std::vector<GlossaryEntry> entries{
        {QT_TRANSLATE_NOOP("Glossary", "blocking pair"),
         QT_TRANSLATE_NOOP("Glossary",
                           "A man and a woman who are not partners but each rank the other above their own partner. In the "
                           "sample, the matching 1 2 3 has the blocking pair man 1 and woman 3: he ranks her first and his "
                           "partner second, she ranks him first and her partner third.")},
        {QT_TRANSLATE_NOOP("Glossary", "stable matching"),
         QT_TRANSLATE_NOOP("Glossary", "A matching without a blocking pair. The sample has exactly one: 3 1 2.")},
        {QT_TRANSLATE_NOOP("Glossary", "step"),
         QT_TRANSLATE_NOOP("Glossary",
                           "One examination of one man by the swap method: he looks, best first, at the women he ranks above "
                           "his partner, for one who ranks him above her own partner. A step makes one swap or none.")},
        {QT_TRANSLATE_NOOP("Glossary", "swap"),
         QT_TRANSLATE_NOOP("Glossary",
                           "What a successful step does: the man takes the woman who prefers him, and her partner takes his "
                           "former partner, so two men exchange partners.")},
        {QT_TRANSLATE_NOOP("Glossary", "cycle"),
         QT_TRANSLATE_NOOP("Glossary",
                           "The swap method comes back to a matching it has seen before and, being in the same state, makes "
                           "the same swaps again, for ever. \"From swap s every p swaps\" means that the matching after swap "
                           "s comes back after swap s + p, s + 2p, and so on; only the limit stops such a run.")},
        {QT_TRANSLATE_NOOP("Glossary", "accepted proposals"),
         QT_TRANSLATE_NOOP("Glossary",
                           "Gale–Shapley's count: each time a woman says yes to a man who proposes, whether she was free or "
                           "leaves her partner for him. In the sample there are 3, one for each man.")},
        {QT_TRANSLATE_NOOP("Glossary", "men-optimal"),
         QT_TRANSLATE_NOOP("Glossary",
                           "The stable matching in which every man has the best partner he has in any stable matching. "
                           "Gale–Shapley with the men proposing always finds it.")},
        {QT_TRANSLATE_NOOP("Glossary", "women-optimal"),
         QT_TRANSLATE_NOOP("Glossary",
                           "The stable matching in which every woman has the best partner she has in any stable matching; it "
                           "is at the same time the worst stable matching for every man. When there is only one stable "
                           "matching, as in the sample, men-optimal and women-optimal are the same.")},
        {QT_TRANSLATE_NOOP("Glossary", "rotation"),
         QT_TRANSLATE_NOOP("Glossary",
                           "A round of partner changes that leads from one stable matching to the next one down from the men's "
                           "side: some men each move to the next woman on their list who would have them, and every woman "
                           "concerned gets a man she prefers. Every stable matching is reached from the men-optimal one by "
                           "such rotations; how many it takes says how far it lies from Gale–Shapley's matching.")},
        {QT_TRANSLATE_NOOP("Glossary", "lattice"),
         QT_TRANSLATE_NOOP("Glossary",
                           "All stable matchings of an instance, ordered by how good they are for the men: one lies above "
                           "another when every man has a partner at least as good in it. The men-optimal matching is on top, "
                           "the women-optimal at the bottom, and each step down eliminates one rotation. The sample's lattice "
                           "is a single matching, 3 1 2.")},
        {QT_TRANSLATE_NOOP("Glossary", "rotation poset"),
         QT_TRANSLATE_NOOP("Glossary",
                           "The rotations of an instance, each drawn below the rotations that must be eliminated before it. "
                           "Every set of rotations that holds, with each rotation, all those before it gives one stable "
                           "matching, so a poset of a few rotations can stand for thousands of stable matchings.")},
        {QT_TRANSLATE_NOOP("Glossary", "Hasse diagram"),
         QT_TRANSLATE_NOOP("Glossary",
                           "A drawing of an order in which each item is a node and a line joins two items only when one "
                           "comes directly after the other, the later one lower down; what follows from following lines is "
                           "not drawn again. The Lattice page draws the lattice, or the rotation poset, this way.")},
        {QT_TRANSLATE_NOOP("Glossary", "nearest stable matching"),
         QT_TRANSLATE_NOOP("Glossary",
                           "For an unstable matching, the stable matching that keeps the most pairs of it. Its distance is the "
                           "number of men who have another partner there.")},
        {QT_TRANSLATE_NOOP("Glossary", "men's cost"),
         QT_TRANSLATE_NOOP("Glossary",
                           "The sum of the ranks the men give their partners; 1 is a first choice, so smaller is better for "
                           "the men. In the sample's 3 1 2 the men give ranks 1, 1 and 2: 4.")},
        {QT_TRANSLATE_NOOP("Glossary", "women's cost"),
         QT_TRANSLATE_NOOP("Glossary",
                           "The sum of the ranks the women give their partners; smaller is better for the women. In the "
                           "sample's 3 1 2 the women give ranks 3, 1 and 1: 5.")},
        {QT_TRANSLATE_NOOP("Glossary", "egalitarian"),
         QT_TRANSLATE_NOOP("Glossary",
                           "The men's and the women's cost together. The egalitarian stable matching has the smallest such "
                           "sum of all stable matchings (9 in the sample).")},
        {QT_TRANSLATE_NOOP("Glossary", "sex-equality"),
         QT_TRANSLATE_NOOP("Glossary",
                           "The difference between the men's and the women's cost (1 in the sample). The sex-equal stable "
                           "matching has the smallest difference: the fairest between the two sides.")},
        {QT_TRANSLATE_NOOP("Glossary", "regret"),
         QT_TRANSLATE_NOOP("Glossary",
                           "The worst rank anyone gives their partner (3 in the sample: woman 1 has her last choice). The "
                           "minimum-regret stable matching makes that worst rank as small as it can be.")},
        {QT_TRANSLATE_NOOP("Glossary", "minimum regret"),
         QT_TRANSLATE_NOOP("Glossary",
                           "The stable matching whose regret, the worst rank anyone gives their partner, is smallest.")},
        {QT_TRANSLATE_NOOP("Glossary", "greedy matching"),
         QT_TRANSLATE_NOOP("Glossary",
                           "The swap method's first matching: man 1, then man 2, and so on, each takes the woman he ranks best "
                           "among those still free.")},
    };
    // Returned by const reference, so every caller reads the one shared list without copying it.
    return entries;
}

// Compares the lowercased term with each entry's lowercased term in turn, so a lookup that finds
// nothing costs a pass over the whole list. That pass is redone on every call rather than cached.
std::string definitionOf(std::string_view term)
{
    // Returns a lowercased copy, leaving the caller's text and the glossary's entries untouched.
    // Taking a string_view lets the same lambda accept both the argument and each entry's
    // std::string.
    const auto lower = [](std::string_view text) {
        std::string result(text);
        // Each char is cast to unsigned char before std::tolower, because passing a negative value
        // other than EOF is undefined, and UTF-8 bytes such as those of the dash in Gale–Shapley
        // are negative where char is signed. Folding goes byte by byte under the current C locale,
        // so "Hasse Diagram" finds "Hasse diagram", but letters written in several bytes are not
        // folded as letters.
        std::transform(result.begin(), result.end(), result.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return result;
    };
    // Lowered once, outside the loop, since only the entries' terms change from one comparison to
    // the next.
    const std::string wanted = lower(term);
    for (const GlossaryEntry& entry : glossary()) {
        // Each entry's term is lowered afresh on every call. The first entry that matches wins, so
        // the list's order decides between terms that differ only in case.
        if (lower(entry.term) == wanted)
            return entry.definition;
    }
    // Falls through to an empty string when no term matches, so a caller that quotes a definition
    // can test it with empty() before showing it.
    return {};
}

} // namespace stablematch
