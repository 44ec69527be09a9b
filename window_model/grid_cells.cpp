/*
 * Works out what each cell of the matching grid shows. The free functions turn ranks into colours:
 * rankShade fades a base colour towards white as the rank worsens, and speckColour reduces a
 * cell's two halves to one colour. GridCells keeps a copy of the instance, the matching with its
 * inverse from women to men, and an n × n byte mask of blocking pairs. setInstance must come
 * first, since it sizes that mask; then setMatching, then the queries.
 */
#include "window_model/grid_cells.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace stablematch {

// With n = 5, a first choice gets preference 1 and strength 0.90, and a last choice gets 0 and
// 0.12. The men's red of 37 then becomes 255 − 218 × 0.90 = 59 and 255 − 218 × 0.12 = 229. An n of
// 1 or less counts as a first choice, which avoids dividing by zero.
GridColour rankShade(GridColour colour, int rank, int n)
{
    const double preference = n <= 1 ? 1.0 : static_cast<double>(n - rank) / (n - 1);
    const double strength = 0.12 + 0.78 * preference;
    const auto mix = [strength](int channel) { return static_cast<int>(std::lround(255 - (255 - channel) * strength)); };
    return {mix(colour.red), mix(colour.green), mix(colour.blue)};
}

GridColour preferredShade(GridColour colour) { return rankShade(colour, 1, 2); }

GridColour blend(GridColour a, GridColour b) { return {(a.red + b.red) / 2, (a.green + b.green) / 2, (a.blue + b.blue) / 2}; }

// The weights of the grey that Qt's qGray takes, so that text keeps the colour it had.
bool isDark(GridColour colour) { return (colour.red * 11 + colour.green * 16 + colour.blue * 5) / 32 < 128; }

GridColour speckColour(CellShades shades, GridShading shading)
{
    // Pale means no preference. When only one half is strong, that half is kept whole rather than
    // washed out by blending it with pale; when both halves or neither are strong, the blend
    // stands.
    const bool hisPale = shades.his == grid_colour::Pale;
    if (shading == GridShading::AbovePartner && hisPale != (shades.hers == grid_colour::Pale))
        return hisPale ? shades.hers : shades.his;
    return blend(shades.his, shades.hers);
}

void GridCells::setInstance(const Instance& instance)
{
    m_instance = instance;
    m_matching.clear();
    m_husband.clear();
    m_blocking.clear();
    m_swappedMen.clear();
    // Multiplied in size_t so that n × n cannot overflow int; every cell starts as not blocking.
    m_blockingMask.assign(static_cast<std::size_t>(instance.n) * static_cast<std::size_t>(instance.n), 0);
}

void GridCells::setMatching(const Matching& matching, std::vector<BlockingPair> blocking, std::vector<int> swappedMen)
{
    const int n = m_instance.n;
    // Only the previous pairs' cells are reset, not the whole mask, so the cost follows the number
    // of pairs rather than n².
    for (const BlockingPair& pair : m_blocking)
        m_blockingMask[static_cast<std::size_t>((pair.man - 1) * n + pair.woman - 1)] = 0;
    m_matching = matching;
    m_husband.assign(static_cast<std::size_t>(n), 0);
    for (std::size_t man = 0; man < m_matching.size(); ++man) {
        // A woman named by no man, or named only by a value outside 1 to n such as 0, keeps 0.
        if (m_matching[man] >= 1 && m_matching[man] <= n)
            m_husband[static_cast<std::size_t>(m_matching[man] - 1)] = static_cast<int>(man) + 1;
    }
    m_blocking = std::move(blocking);
    m_swappedMen = std::move(swappedMen);
    for (const BlockingPair& pair : m_blocking)
        m_blockingMask[static_cast<std::size_t>((pair.man - 1) * n + pair.woman - 1)] = 1;
}

bool GridCells::isMatched(int man, int woman) const
{
    // Returns false while no matching is set, because the matching is then empty.
    return static_cast<int>(m_matching.size()) >= man && m_matching[static_cast<std::size_t>(man - 1)] == woman;
}

bool GridCells::isBlocking(int man, int woman) const
{
    return m_blockingMask[static_cast<std::size_t>((man - 1) * m_instance.n + woman - 1)] != 0;
}

CellShades GridCells::shades(int man, int woman, GridShading shading) const
{
    if (shading == GridShading::AbovePartner) {
        // Strong where one would rather have the other than their partner, pale elsewhere.
        CellShades cell{grid_colour::Pale, grid_colour::Pale};
        if (static_cast<int>(m_matching.size()) >= man) {
            const int partner = m_matching[static_cast<std::size_t>(man - 1)];
            // partner >= 1 skips an unmatched man; a smaller rank number is a better choice.
            if (partner >= 1 && partner != woman && m_instance.maleRank(man, woman) < m_instance.maleRank(man, partner))
                cell.his = preferredShade(grid_colour::Men);
            const int other = m_husband[static_cast<std::size_t>(woman - 1)];
            if (other != 0 && other != man && m_instance.femaleRank(woman, man) < m_instance.femaleRank(woman, other))
                cell.hers = preferredShade(grid_colour::Women);
        }
        return cell;
    }
    const int n = m_instance.n;
    const GridColour his = rankShade(grid_colour::Men, m_instance.maleRank(man, woman), n);
    const GridColour hers = rankShade(grid_colour::Women, m_instance.femaleRank(woman, man), n);
    if (shading == GridShading::WomansRank)
        return {hers, hers};
    if (shading == GridShading::MansRank)
        return {his, his};
    return {his, hers};
}

} // namespace stablematch
