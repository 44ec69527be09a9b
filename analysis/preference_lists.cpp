#include "analysis/preference_lists.h"

namespace stablematch {

PreferenceLists::PreferenceLists(const Instance& instance)
    : m_n(instance.n), m_manRank(instance.male), m_womanRank(instance.female),
      m_womanAt(instance.male.size(), 0), m_manAt(instance.female.size(), 0)
{
    for (int person = 1; person <= m_n; ++person) {
        for (int other = 1; other <= m_n; ++other) {
            m_womanAt[at(person, manRank(person, other))] = other;
            m_manAt[at(person, womanRank(person, other))] = other;
        }
    }
}

} // namespace stablematch
