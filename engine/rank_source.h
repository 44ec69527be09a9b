#pragma once

#include "engine/instance.h"
#include "engine/preference_tables.h"

namespace stablematch {

// Where a method reads the ranks: the tables' own matrices (the window's run), or an
// instance's (the console's analysis, which keeps one copy of a large instance and builds
// only the working tables the method needs). Both answer the same questions.
struct TableRanks {
    const PreferenceTables& tables;
    [[nodiscard]] int male(int man, int woman) const { return cell(tables.malePref, man, woman); }
    [[nodiscard]] int female(int woman, int man) const { return cell(tables.femalePref, woman, man); }
};

struct InstanceRanks {
    const Instance& instance;
    [[nodiscard]] int male(int man, int woman) const { return instance.maleRank(man, woman); }
    [[nodiscard]] int female(int woman, int man) const { return instance.femaleRank(woman, man); }
};

} // namespace stablematch
