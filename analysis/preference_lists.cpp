#include "analysis/preference_lists.h"

namespace stablematch {

PreferenceLists::PreferenceLists(int n, const RankMatrix& menRanks, const RankMatrix& womenRanks, StopToken stop)
    : m_n(n), m_manRank(&menRanks), m_womanRank(&womenRanks), m_womanAt(menRanks.size(), 0)
{
    for (int person = 1; person <= m_n && !stop.requested(); ++person) {
        for (int other = 1; other <= m_n; ++other)
            m_womanAt[at(person, manRank(person, other))] = static_cast<Rank>(other);
    }
}

} // namespace stablematch
