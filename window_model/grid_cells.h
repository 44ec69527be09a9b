#pragma once

#include "analysis/matching_costs.h"
#include "engine/instance.h"

#include <cstdint>
#include <vector>

namespace stablematch {

// A colour of the matching grid, each channel from 0 to 255.
struct GridColour {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const GridColour&, const GridColour&) = default;
};

// The grid's colours: the men's ranks are shades of blue, the women's of orange.
namespace grid_colour {
inline constexpr GridColour Men{37, 99, 200};
inline constexpr GridColour Women{224, 112, 24};
inline constexpr GridColour Matched{20, 20, 20};
inline constexpr GridColour Blocking{215, 25, 32};
inline constexpr GridColour Swapped{0, 150, 70};
inline constexpr GridColour Pale{245, 245, 245}; // neither would rather have the other
} // namespace grid_colour

// How the cells are shaded, in the order of the matching page's shading chooser: by both
// ranks (his in the cell's upper-left half, hers in the lower-right one), by his rank alone,
// by hers alone, or by whether each would rather have the other than their partner.
enum class GridShading { BothRanks, MansRank, WomansRank, AbovePartner };

// A rank's shade of colour among n: a first choice is nearly the full colour, the last
// nearly white.
[[nodiscard]] GridColour rankShade(GridColour colour, int rank, int n);
// The shade that says "would rather have the other than the partner": a first choice of two.
[[nodiscard]] GridColour preferredShade(GridColour colour);
// Halfway between two colours, each channel rounded down.
[[nodiscard]] GridColour blend(GridColour a, GridColour b);
// Whether text on this colour reads better in white than in black.
[[nodiscard]] bool isDark(GridColour colour);

// The shades of a cell's two halves: his (upper left) and hers (lower right).
struct CellShades {
    GridColour his;
    GridColour hers;

    friend bool operator==(const CellShades&, const CellShades&) = default;
};

// A cell too small to be split in two halves is one colour: who prefers whom keeps its
// colour whole when one side alone does; otherwise the blend of the two halves.
[[nodiscard]] GridColour speckColour(CellShades shades, GridShading shading);

// What the cells of the matching grid show for an instance and a matching: the shades of
// each cell, which cells are matched and which blocking, and the men of the last swap. Men
// and women are numbered from 1; every query expects 1 ≤ man, woman ≤ n.
class GridCells {
public:
    // The instance whose ranks shade the cells, with no matching yet.
    void setInstance(const Instance& instance);
    // The matching to mark (woman of man 1 first, 0 for a man not matched), its blocking
    // pairs, and the men whose partners the last swap exchanged, if any.
    void setMatching(const Matching& matching, std::vector<BlockingPair> blocking, std::vector<int> swappedMen);

    [[nodiscard]] int n() const { return m_instance.n; }
    [[nodiscard]] const Instance& instance() const { return m_instance; }
    [[nodiscard]] const Matching& matching() const { return m_matching; }
    [[nodiscard]] const std::vector<BlockingPair>& blockingPairs() const { return m_blocking; }
    [[nodiscard]] const std::vector<int>& swappedMen() const { return m_swappedMen; }

    [[nodiscard]] bool isMatched(int man, int woman) const;
    [[nodiscard]] bool isBlocking(int man, int woman) const;
    // The cell's two shades under a shading. Before a matching is set, or for a person not
    // matched, who prefers whom is pale.
    [[nodiscard]] CellShades shades(int man, int woman, GridShading shading) const;

private:
    Instance m_instance;
    Matching m_matching;
    std::vector<int> m_husband; // [woman - 1]: her partner in the matching, 0 for none
    std::vector<BlockingPair> m_blocking;
    std::vector<int> m_swappedMen;
    std::vector<std::uint8_t> m_blockingMask; // [man - 1][woman - 1]
};

} // namespace stablematch
