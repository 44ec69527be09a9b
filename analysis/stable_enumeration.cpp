#include "analysis/stable_enumeration.h"

#include <algorithm>

namespace stablematch {

namespace {

class Enumeration {
public:
    Enumeration(const RotationPoset& poset, int menRankSum, int womenRankSum, std::size_t cap,
                const std::function<void(const EnumeratedMatching&)>& visit, StopToken stop)
        : m_poset(poset), m_visit(visit), m_cap(cap), m_stop(stop), m_matching(poset.menOptimal), m_men(menRankSum),
          m_women(womenRankSum)
    {
        for (const auto& before : poset.predecessors)
            m_missing.push_back(before.size());
        for (std::size_t r = 0; r < m_missing.size(); ++r) {
            if (m_missing[r] == 0)
                m_exposed.push_back(static_cast<int>(r));
        }
    }

    EnumerationCount run()
    {
        if (m_cap == 0)
            m_complete = false;
        else
            visitFrom(-1, 0);
        return {m_count, m_complete};
    }

private:
    // Visits the current closed set, then every larger one whose added rotations are all
    // numbered above last.
    void visitFrom(int last, int depth)
    {
        m_visit(EnumeratedMatching{m_matching, m_men, m_women, depth});
        ++m_count;
        m_stop.count(static_cast<std::int64_t>(m_count));
        std::vector<int> next;
        for (const int r : m_exposed) {
            if (r > last)
                next.push_back(r);
        }
        std::sort(next.begin(), next.end());
        for (const int r : next) {
            if (m_count >= m_cap || m_stop.requested()) {
                m_complete = false;
                return;
            }
            eliminate(r);
            visitFrom(r, depth + 1);
            restore(r);
        }
    }

    void eliminate(int r)
    {
        const Rotation& rotation = m_poset.rotations[static_cast<std::size_t>(r)];
        const std::size_t k = rotation.pairs.size();
        for (std::size_t i = 0; i < k; ++i)
            womanOf(rotation.pairs[i][0]) = rotation.pairs[(i + 1) % k][1];
        m_men += rotation.menChange;
        m_women += rotation.womenChange;
        m_exposed.erase(std::find(m_exposed.begin(), m_exposed.end(), r));
        for (const int after : m_poset.successors[static_cast<std::size_t>(r)]) {
            if (--m_missing[static_cast<std::size_t>(after)] == 0)
                m_exposed.push_back(after);
        }
    }

    void restore(int r)
    {
        const Rotation& rotation = m_poset.rotations[static_cast<std::size_t>(r)];
        for (const auto& [man, woman] : rotation.pairs)
            womanOf(man) = woman;
        m_men -= rotation.menChange;
        m_women -= rotation.womenChange;
        for (const int after : m_poset.successors[static_cast<std::size_t>(r)]) {
            if (m_missing[static_cast<std::size_t>(after)]++ == 0)
                m_exposed.erase(std::find(m_exposed.begin(), m_exposed.end(), after));
        }
        m_exposed.push_back(r);
    }

    [[nodiscard]] int& womanOf(int man) { return m_matching[static_cast<std::size_t>(man - 1)]; }

    const RotationPoset& m_poset;
    const std::function<void(const EnumeratedMatching&)>& m_visit;
    std::size_t m_cap;
    StopToken m_stop;
    Matching m_matching;
    int m_men;
    int m_women;
    std::vector<std::size_t> m_missing; // predecessors not yet eliminated, per rotation
    std::vector<int> m_exposed;         // rotations not eliminated whose predecessors all are
    std::size_t m_count = 0;
    bool m_complete = true;
};

} // namespace

EnumerationCount forEachStableMatching(const RotationPoset& poset, int menRankSum, int womenRankSum, std::size_t cap,
                                       const std::function<void(const EnumeratedMatching&)>& visit, StopToken stop)
{
    return Enumeration(poset, menRankSum, womenRankSum, cap, visit, stop).run();
}

} // namespace stablematch
