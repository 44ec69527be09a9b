#include "analysis/rotation_search.h"

namespace stablematch {

namespace {

std::size_t personSlot(int person) { return static_cast<std::size_t>(person - 1); }

class Walk {
public:
    Walk(PreferenceLists& lists, const Matching& start, StopToken stop)
        : m_lists(lists), m_stop(stop), m_n(lists.size()), m_partner(start), m_manOf(personSlot(m_n + 1), 0),
          m_holderRank(personSlot(m_n + 1), 0), m_cursor(personSlot(m_n + 1), 0), m_stuck(personSlot(m_n + 1), false),
          m_onPath(personSlot(m_n + 1), false)
    {
        m_result.rotationsOfMan.resize(personSlot(m_n + 1));
        m_result.partnersOfMan.resize(personSlot(m_n + 1));
        for (int man = 1; man <= m_n; ++man) {
            m_manOf[personSlot(partner(man))] = man;
            m_holderRank[personSlot(partner(man))] = m_lists.womanRank(partner(man), man);
            m_cursor[personSlot(man)] = m_lists.manRank(man, partner(man)) + 1;
            m_result.partnersOfMan[personSlot(man)].push_back(partner(man));
        }
    }

    RotationSearch run()
    {
        for (int first = 1; first <= m_n; ++first) {
            while (!m_stuck[personSlot(first)]) {
                if (m_stop.requested())
                    return std::move(m_result);
                if (m_path.empty())
                    push(first);
                const int woman = nextWoman(m_path.back());
                const int holder = woman == 0 ? 0 : m_manOf[personSlot(woman)];
                if (holder == 0 || m_stuck[personSlot(holder)])
                    abandonPath();
                else if (m_onPath[personSlot(holder)])
                    eliminateFrom(holder);
                else
                    push(holder);
            }
        }
        m_result.womenOptimal = m_partner;
        return std::move(m_result);
    }

private:
    [[nodiscard]] int partner(int man) const { return m_partner[personSlot(man)]; }

    // The first woman below man's partner who ranks him above her own partner, or 0. Women
    // only move up their lists, so one who turns him down always will: the cursor only
    // moves on, and the searches of a man add up to his list's length. Each entry carries
    // her rank of him, and the rank she gives the man she holds is kept per woman: the loop
    // reads his list in order and one array of n.
    int nextWoman(int man)
    {
        int& rank = m_cursor[personSlot(man)];
        while (rank <= m_n) {
            for (const PreferenceLists::Entry entry : m_lists.entriesFrom(man, rank)) {
                if (entry.herRank < m_holderRank[personSlot(entry.woman)])
                    return entry.woman;
                ++rank;
            }
        }
        return 0;
    }

    void push(int man)
    {
        m_path.push_back(man);
        m_onPath[personSlot(man)] = true;
    }

    // The walk reached a man who can never move again: he keeps his partner, so every man
    // whose walk leads to him keeps his own too.
    void abandonPath()
    {
        for (const int man : m_path) {
            m_stuck[personSlot(man)] = true;
            m_onPath[personSlot(man)] = false;
        }
        m_path.clear();
    }

    // The men from holder to the top of the path form an exposed rotation. The rest of the
    // path stays valid: those men's next women keep the partners they had.
    void eliminateFrom(int holder)
    {
        std::size_t from = m_path.size() - 1;
        while (m_path[from] != holder)
            --from;
        Rotation rotation;
        const int number = static_cast<int>(m_result.rotations.size());
        for (std::size_t i = from; i < m_path.size(); ++i)
            rotation.pairs.push_back({m_path[i], partner(m_path[i])});
        const std::size_t k = rotation.pairs.size();
        for (std::size_t i = 0; i < k; ++i) {
            const int man = rotation.pairs[i][0];
            const int before = rotation.pairs[i][1];
            const int after = rotation.pairs[(i + 1) % k][1];
            rotation.menChange += m_lists.manRank(man, after) - m_lists.manRank(man, before);
            rotation.womenChange += m_lists.womanRank(after, man) - m_lists.womanRank(after, rotation.pairs[(i + 1) % k][0]);
            m_partner[personSlot(man)] = after;
            m_manOf[personSlot(after)] = man;
            m_holderRank[personSlot(after)] = m_lists.womanRank(after, man);
            m_cursor[personSlot(man)] = m_lists.manRank(man, after) + 1;
            m_onPath[personSlot(man)] = false;
            m_result.rotationsOfMan[personSlot(man)].push_back(number);
            m_result.partnersOfMan[personSlot(man)].push_back(after);
        }
        m_path.resize(from);
        m_result.rotations.push_back(std::move(rotation));
    }

    PreferenceLists& m_lists;
    StopToken m_stop;
    int m_n;
    Matching m_partner;
    std::vector<int> m_manOf;
    std::vector<int> m_holderRank; // for each woman, the rank she gives m_manOf
    std::vector<int> m_cursor;
    std::vector<bool> m_stuck;
    std::vector<bool> m_onPath;
    std::vector<int> m_path;
    RotationSearch m_result;
};

} // namespace

RotationSearch searchRotations(PreferenceLists& lists, const Matching& start, StopToken stop)
{
    return Walk(lists, start, stop).run();
}

} // namespace stablematch
