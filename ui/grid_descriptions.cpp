/*
 * Turns the matching grid's state into sentences: the whole grid, a single cell, a heading, or a
 * person. Each takes the grid's cells for the instance and the matching, and the names for
 * people's labels. describedPerson adds the name when there is one, and describeGrid reports
 * stability only for a complete matching.
 */
#include "ui/grid_descriptions.h"

#include "ui/matching_grid.h"
#include "ui/plain_text.h"
#include "window_model/people_names.h"

#include <QStringList>

#include <cstddef>
#include <string>
#include <vector>

namespace stablematch {

namespace {

QString ordinalRank(int rank, int n) { return MatchingGrid::tr("%1 of %2").arg(rank).arg(n); }

} // namespace

QString describedPerson(const std::vector<std::string>& side, int person)
{
    const std::string& name = nameOf(side, person);
    // An unnamed person is written as the bare number.
    if (name.empty())
        return QString::number(person);
    return QStringLiteral("%1 (%2)").arg(person).arg(inSentence(QString::fromStdString(name)));
}

QString describeGrid(const GridCells& cells, const PeopleNames& names)
{
    const int n = cells.n();
    // An empty grid gets a line explaining what a run will fill in.
    if (n == 0)
        return MatchingGrid::tr("Empty until a run: then the matching, men in rows and women in columns.");
    QString text = n == 1 ? MatchingGrid::tr("1 man in a row, 1 woman in a column.")
                          : MatchingGrid::tr("%1 men in rows, %1 women in columns.").arg(n);
    const Matching& matching = cells.matching();
    if (!matching.empty()) {
        // Men without a partner (0) are not shown matched: only the pairs marked are named,
        // and a grid that marks only some pairs shows no matching whose stability to state.
        QStringList pairs;
        // The matching is indexed from 0 by man, but people are numbered from 1, so index 0 is man
        // 1.
        for (std::size_t man = 0; man < matching.size(); ++man) {
            if (matching[man] != 0)
                pairs += MatchingGrid::tr("man %1 with woman %2")
                             .arg(describedPerson(names.men, static_cast<int>(man) + 1),
                                  describedPerson(names.women, matching[man]));
        }
        // Some men are unpaired, for example in matching {2, 0, 1}, where three men have only two
        // pairs. The text then lists the pairs as "Marked", returns early and says nothing about
        // stability.
        if (pairs.size() < static_cast<qsizetype>(matching.size())) {
            text += QLatin1Char(' ') + MatchingGrid::tr("Marked: %1.").arg(pairs.join(QStringLiteral(", ")));
            return text;
        }
        text += QLatin1Char(' ') + MatchingGrid::tr("Matched: %1.").arg(pairs.join(QStringLiteral(", ")));
        const auto blocking = static_cast<int>(cells.blockingPairs().size());
        text += QLatin1Char(' ')
                + (blocking == 0
                       ? MatchingGrid::tr("Stable, no blocking pair.")
                       : countedText(blocking, MatchingGrid::tr("%1 blocking pair."), MatchingGrid::tr("%1 blocking pairs.")));
    }
    return text;
}

QString describeGridCell(const GridCells& cells, const PeopleNames& names, int man, int woman)
{
    const Instance& instance = cells.instance();
    // For example, if man 2 ranks woman 4 first and she ranks him third out of 5, the second line
    // reads "He ranks her 1 of 5; she ranks him 3 of 5."
    QString text = MatchingGrid::tr("Man %1 and woman %2\nHe ranks her %3; she ranks him %4.")
                       .arg(describedPerson(names.men, man), describedPerson(names.women, woman),
                            ordinalRank(instance.maleRank(man, woman), instance.n),
                            ordinalRank(instance.femaleRank(woman, man), instance.n));
    if (cells.isMatched(man, woman))
        text += MatchingGrid::tr("\nMatched to each other.");
    else if (!cells.matching().empty() && cells.isBlocking(man, woman))
        text += MatchingGrid::tr("\nA blocking pair: each prefers the other to their partner.");
    return text;
}

QString describeGridHeading(const PeopleNames& names, bool woman, int person)
{
    return woman ? MatchingGrid::tr("Woman %1").arg(describedPerson(names.women, person))
                 : MatchingGrid::tr("Man %1").arg(describedPerson(names.men, person));
}

} // namespace stablematch
