#include "datafile/example_files.h"

#include "text/translatable.h"

#include <algorithm>
#include <system_error>

namespace stablematch {

const std::vector<ExampleFile>& exampleFiles()
{
    static const std::vector<ExampleFile> examples{
        {"rounds-and-rejections.txt", QT_TRANSLATE_NOOP("Examples", "Gale–Shapley with rejections"),
         QT_TRANSLATE_NOOP("Examples",
                           "Five men and five women with names, made for the Gale–Shapley page: with the men proposing "
                           "it takes six rounds, with offers turned down and engagements broken for a better offer, and "
                           "the instance has four stable matchings."),
         QT_TRANSLATE_NOOP("Examples",
                           "On the Gale–Shapley page step by round in the lists: Bea gets three offers in the first round "
                           "and keeps Dan; follow the struck-through names and the free men to the end, then let the "
                           "women propose."),
         100},
        {"swaps-cycle.txt", QT_TRANSLATE_NOOP("Examples", "Swaps that cycle"),
         QT_TRANSLATE_NOOP("Examples",
                           "The swap method on this 8 × 8 instance never settles: after a few swaps it brings back a matching "
                           "it has already made, and from there it goes round the same matchings for ever."),
         QT_TRANSLATE_NOOP("Examples",
                           "Run it with a limit of 40, then replay the Matching page one swap at a time and follow the cycle "
                           "by hand; the Analysis page names the swap where it starts and its length."),
         40},
        {"many-stable.txt", QT_TRANSLATE_NOOP("Examples", "Many stable matchings"),
         QT_TRANSLATE_NOOP("Examples",
                           "Four independent 2 × 2 blocks, each of which can be matched either way: 2 × 2 × 2 × 2 = 16 stable "
                           "matchings, a four-dimensional cube."),
         QT_TRANSLATE_NOOP("Examples", "Open the Lattice page: each edge flips one block; compare the men-optimal top with the "
                                       "women-optimal bottom."),
         100},
        {"unique-stable.txt", QT_TRANSLATE_NOOP("Examples", "A unique stable matching"),
         QT_TRANSLATE_NOOP("Examples",
                           "This 5 × 5 instance has exactly one stable matching: the best one for the men is also the best "
                           "one for the women, and the swap method finds it too."),
         QT_TRANSLATE_NOOP("Examples",
                           "Compare both sides proposing on the Gale–Shapley page: different proposals, the same matching; "
                           "the lattice is a single node."),
         100},
        {"swaps-end-unstable.txt", QT_TRANSLATE_NOOP("Examples", "The swap method ends unstable"),
         QT_TRANSLATE_NOOP("Examples",
                           "The swap method stops because no swap it would make is left, yet pairs still block its final "
                           "matching."),
         QT_TRANSLATE_NOOP("Examples",
                           "Look at the red frames on the Matching page, then at the node marked N on the Lattice page: the "
                           "stable matching nearest to where the swaps stopped."),
         100},
        {"swaps-end-other-stable.txt", QT_TRANSLATE_NOOP("Examples", "The swap method ends on another stable matching"),
         QT_TRANSLATE_NOOP("Examples", "The swap method ends on a stable matching, but not on Gale–Shapley's men-optimal one."),
         QT_TRANSLATE_NOOP("Examples",
                           "On the Lattice page the marks GS and SW sit on different nodes; compare their costs by hovering "
                           "over them."),
         100},
        {"knuth-4x4.txt", QT_TRANSLATE_NOOP("Examples", "Knuth's 4 × 4 instance"),
         QT_TRANSLATE_NOOP("Examples",
                           "The instance from Knuth's lectures on stable marriage, built on a Latin square, with ten stable "
                           "matchings, the most four men and four women can have."),
         QT_TRANSLATE_NOOP("Examples",
                           "Open the Lattice page and list the rotations; replay Gale–Shapley with each side proposing and "
                           "see how far apart the two ends are."),
         100},
        {"three-knuth-blocks.txt", QT_TRANSLATE_NOOP("Examples", "Over 200 stable matchings"),
         QT_TRANSLATE_NOOP("Examples",
                           "Three copies of Knuth's 4 × 4 instance side by side (12 × 12), everyone preferring their own "
                           "block: 10 × 10 × 10 = 1000 stable matchings, too many to draw as a lattice."),
         QT_TRANSLATE_NOOP("Examples",
                           "Open the Lattice page: it shows the rotation poset instead, three separate pieces, one for each "
                           "block; a stable matching is any choice of rotations closed downwards."),
         100},
    };
    return examples;
}

std::vector<std::filesystem::path> exampleFolderCandidates(const std::filesystem::path& programFolder)
{
    std::vector<std::filesystem::path> candidates;
    if (!programFolder.empty())
        candidates.push_back((programFolder / ".." / "share" / "stablematch" / "examples").lexically_normal());
#ifdef STABLEMATCH_INSTALLED_EXAMPLES
    candidates.emplace_back(STABLEMATCH_INSTALLED_EXAMPLES);
#endif
#ifdef STABLEMATCH_SOURCE_EXAMPLES
    candidates.emplace_back(STABLEMATCH_SOURCE_EXAMPLES);
#endif
    return candidates;
}

std::optional<std::filesystem::path> findExampleFolder(const std::vector<std::filesystem::path>& candidates)
{
    for (const std::filesystem::path& folder : candidates) {
        const bool complete = std::all_of(exampleFiles().begin(), exampleFiles().end(), [&](const ExampleFile& example) {
            std::error_code error;
            return std::filesystem::is_regular_file(folder / example.file, error);
        });
        if (complete)
            return folder;
    }
    return std::nullopt;
}

} // namespace stablematch
