/*
 * Presents one side's ranks from an editor-owned NamedInstance as an editable table, held by
 * reference and changed in place. Column 0 holds the row person's name, columns 1 to n the rank
 * given to each person of the other side, and column n + 1 the preference list as text; ranks are
 * read row-major, n to a row. setData hands each edit to setName, setRank or setList, and these
 * leave checking and changing the data to editName, editRank and ranksFromList. They then announce
 * the result: dataChanged and header signals for views, and edited with a sentence for both
 * refusals and changes. A name change emits namesChanged, after which the other side's model is
 * expected to have otherNamesChanged called; reload follows replacement of the whole instance.
 */
#include "ui/rank_table_model.h"

#include "ui/plain_text.h"
#include "window_model/instance_edit.h"

#include <algorithm>
#include <span>
#include <string>

namespace stablematch {

namespace {

// A name as a heading shows it: ten characters at most, the rest cut off with "…".
QString headingName(const QString& name)
{
    // Counts code points, not UTF-16 units, so a character outside the basic plane counts once and
    // is never cut in half.
    const std::u32string characters = name.toStdU32String();
    if (characters.size() <= 10)
        return name;
    // Nine characters plus "…" keep the result at ten; "Alexandrina" becomes "Alexandri…".
    return QString::fromStdU32String(characters.substr(0, 9)) + QChar(0x2026);
}

} // namespace

RankTableModel::RankTableModel(NamedInstance& named, Side side, QObject* parent)
    : QAbstractTableModel(parent), m_named(named), m_side(side)
{
}

void RankTableModel::otherNamesChanged()
{
    // With no people there are no columns, and index(n − 1, …) would ask for row −1.
    if (m_named.instance.n == 0)
        return;
    // Sections 1 to n are the rank columns, which are headed with the other side's names.
    emit headerDataChanged(Qt::Horizontal, 1, m_named.instance.n);
    emit dataChanged(index(0, listColumn()), index(m_named.instance.n - 1, listColumn())); // the lists name them
}

void RankTableModel::reload()
{
    // Nothing is copied into the model, so an empty reset is enough for views to read counts and
    // cells again.
    beginResetModel();
    endResetModel();
}

// Returns a writable reference from a const method because the matrix belongs to the referenced
// instance, not to the model.
RankMatrix& RankTableModel::ranks() const { return m_side == Side::Men ? m_named.instance.male : m_named.instance.female; }

std::vector<std::string>& RankTableModel::names(Side side) const
{
    return side == Side::Men ? m_named.names.men : m_named.names.women;
}

QString RankTableModel::personName(Side side, int person) const
{
    const std::vector<std::string>& list = names(side);
    const auto at = static_cast<std::size_t>(person - 1);
    const QString who = side == Side::Men ? tr("man %1").arg(person) : tr("woman %1").arg(person);
    if (at < list.size() && !list[at].empty())
        return tr("%1 (%2)").arg(who, inSentence(QString::fromStdString(list[at])));
    return who;
}

int RankTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_named.instance.n; }

int RankTableModel::columnCount(const QModelIndex& parent) const
{
    // n + 2 columns: the name, n ranks and the list. An empty instance shows no columns at all.
    return parent.isValid() || m_named.instance.n == 0 ? 0 : m_named.instance.n + 2;
}

QVariant RankTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int person = index.row() + 1;
    if (index.column() == 0) {
        const std::vector<std::string>& list = names(m_side);
        const auto at = static_cast<std::size_t>(index.row());
        // A row beyond the stored names reads as having an empty name.
        const QString name = at < list.size() ? QString::fromStdString(list[at]) : QString();
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return name;
        if (role == Qt::ToolTipRole)
            return plainToolTip(
                tr("The name of %1; empty for none. Double-click or F2 to change it.").arg(personName(m_side, person)));
        return {};
    }
    if (index.column() == listColumn()) {
        const int n = m_named.instance.n;
        // Row-major: with n = 4, row index 2 starts at element 8 and takes four ranks.
        const std::span<const Rank> row(ranks().data() + static_cast<std::ptrdiff_t>(index.row()) * n,
                                        static_cast<std::size_t>(n));
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return QString::fromStdString(listFromRanks(row, names(otherSide())));
        if (role == Qt::ToolTipRole)
            return plainToolTip(
                tr("The preference list of %1, first choice first: %2. Double-click or F2 to type "
                   "another order, names or numbers separated by commas.")
                    .arg(personName(m_side, person), inSentence(QString::fromStdString(listFromRanks(row, names(otherSide()))))));
        return {};
    }
    const int other = index.column();
    // Column c holds the rank for person c of the other side. With n = 4, row index 1 and column
    // 3, that is element 4 + 2 = 6.
    const int rank = ranks()[static_cast<std::size_t>(index.row()) * static_cast<std::size_t>(m_named.instance.n)
                             + static_cast<std::size_t>(other - 1)];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QString::number(rank);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ToolTipRole:
        return plainToolTip(tr("%1 ranks %2 %3 of %4.")
                                .arg(personName(m_side, person), personName(otherSide(), other), QString::number(rank),
                                     QString::number(m_named.instance.n)));
    default:
        return {};
    }
}

QVariant RankTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Alignment, fonts and other roles are left to the base class.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical) {
        if (role == Qt::ToolTipRole)
            return plainToolTip(personName(m_side, section + 1));
        // The row's name stays in sight when the table is scrolled past the names column.
        const std::vector<std::string>& list = names(m_side);
        const auto at = static_cast<std::size_t>(section);
        if (at < list.size() && !list[at].empty())
            return QStringLiteral("%1 %2").arg(section + 1).arg(headingName(QString::fromStdString(list[at])));
        return QString::number(section + 1);
    }
    if (section == 0)
        return role == Qt::DisplayRole ? tr("Name") : tr("Each person's name, empty for none");
    if (section == listColumn())
        return role == Qt::DisplayRole ? tr("Preference list")
                                       : tr("Each person's list, first choice first: names or numbers separated by commas");
    if (role == Qt::ToolTipRole)
        return plainToolTip(personName(otherSide(), section));
    const std::vector<std::string>& list = names(otherSide());
    const auto at = static_cast<std::size_t>(section - 1);
    // A name shows in the heading only when there are few enough columns for it to be read.
    if (at < list.size() && !list[at].empty() && m_named.instance.n <= 12)
        return QStringLiteral("%1\n%2").arg(section).arg(headingName(QString::fromStdString(list[at])));
    return QString::number(section);
}

Qt::ItemFlags RankTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every cell is editable: names, single ranks and whole lists.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool RankTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only EditRole writes; display and other roles are refused.
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    if (index.column() == 0)
        return setName(index.row() + 1, value.toString());
    if (index.column() == listColumn())
        return setList(index.row() + 1, value.toString());
    // The column picks the edit. Row and column pass on counting from 1, so column c is person c
    // of the other side.
    return setRank(index.row() + 1, index.column(), value.toString());
}

// The sentences below take names and typed text, which may hold "%1" themselves: each is
// made with a single arg() call, which never looks into what it puts in.
bool RankTableModel::setRank(int row, int column, const QString& text)
{
    const int n = m_named.instance.n;
    // The span covers the stored row itself, so editRank writes straight into the instance.
    std::span<Rank> cells(ranks().data() + static_cast<std::ptrdiff_t>(row - 1) * n, static_cast<std::size_t>(n));
    const QString who = personName(m_side, row);
    const QString whom = personName(otherSide(), column);
    const RankEdit edit = editRank(cells, column, text.toStdString());
    switch (edit.outcome) {
    case RankEditOutcome::Unchanged:
        // Typing the same rank again is accepted without any signal or message.
        return true;
    case RankEditOutcome::NotAWholeNumber:
        emit edited(tr("Refused: '%1' is not a rank. A rank is a whole number from 1 to %2; the ranks of %3 are unchanged.")
                        .arg(inSentence(text.trimmed()), QString::number(n), who),
                    false);
        return false;
    case RankEditOutcome::OutOfRange:
        emit edited(tr("Refused: %1 is not a rank from 1 to %2; the ranks of %3 are unchanged.")
                        .arg(text.trimmed(), QString::number(n), who),
                    false);
        return false;
    case RankEditOutcome::Set:
        emit dataChanged(index(row - 1, column), index(row - 1, column));
        emit edited(tr("Changed: %1 gives %2 rank %3.").arg(who, whom, QString::number(edit.rank)), true);
        return true;
    case RankEditOutcome::Swapped:
        // A swap changes two cells in the row. For columns 5 and 2 the range 2 to 5 is refreshed,
        // lower first.
        emit dataChanged(index(row - 1, std::min(column, edit.swappedColumn)),
                         index(row - 1, std::max(column, edit.swappedColumn)));
        emit edited(tr("Swapped: %1 gives %2 rank %3; %4, who had that rank, takes rank %5, so that each rank is given once.")
                        .arg(who, whom, QString::number(edit.rank), personName(otherSide(), edit.swappedColumn),
                             QString::number(edit.swappedRank)),
                    true);
        return true;
    }
    return false;
}

bool RankTableModel::setList(int row, const QString& text)
{
    const int n = m_named.instance.n;
    std::span<Rank> cells(ranks().data() + static_cast<std::ptrdiff_t>(row - 1) * n, static_cast<std::size_t>(n));
    const QString who = personName(m_side, row);
    // The list is parsed apart from the row; cells are only written after a Read outcome.
    const ListEdit edit = ranksFromList(text.toStdString(), names(otherSide()), n);
    switch (edit.outcome) {
    case ListEditOutcome::Unknown:
        emit edited((m_side == Side::Men ? tr("Refused: '%1' is neither the name of a woman nor a number from 1 to %2; the "
                                              "ranks of %3 are unchanged.")
                                         : tr("Refused: '%1' is neither the name of a man nor a number from 1 to %2; the "
                                              "ranks of %3 are unchanged."))
                        .arg(inSentence(QString::fromStdString(edit.entry)), QString::number(n), who),
                    false);
        return false;
    case ListEditOutcome::Twice:
        emit edited(tr("Refused: %1 is in the list twice; each person goes in it once. The ranks of %2 are unchanged.")
                        .arg(personName(otherSide(), edit.person), who),
                    false);
        return false;
    case ListEditOutcome::Missing:
        // With exactly one person missing, that person is named; otherwise the first is named and
        // the rest counted. Three missing reads "leaves out woman 2 and 2 more".
        emit edited((edit.missing == 1
                         ? tr("Refused: the list leaves out %1; each of the %2 people goes in it once. The ranks of %3 "
                              "are unchanged.")
                               .arg(personName(otherSide(), edit.person), QString::number(n), who)
                         : tr("Refused: the list leaves out %1 and %2 more; each of the %3 people goes in it once. The "
                              "ranks of %4 are unchanged.")
                               .arg(personName(otherSide(), edit.person), QString::number(edit.missing - 1), QString::number(n),
                                    who)),
                    false);
        return false;
    case ListEditOutcome::Read:
        break;
    }
    // A list that gives the same ranks again is accepted quietly, with no signal or message.
    if (std::ranges::equal(cells, edit.ranks))
        return true;
    std::ranges::copy(edit.ranks, cells.begin());
    // A new list can change every rank in the row and the list text, so columns 1 through
    // listColumn are refreshed.
    emit dataChanged(index(row - 1, 1), index(row - 1, listColumn()));
    emit edited(tr("Changed: the preference list of %1 is now %2.")
                    .arg(who, inSentence(QString::fromStdString(listFromRanks(cells, names(otherSide()))))),
                true);
    return true;
}

bool RankTableModel::setName(int row, const QString& text)
{
    // Taken before the edit, so the message names the person as they were called beforehand.
    const QString before = personName(m_side, row);
    const NameEdit edit = editName(names(m_side), m_named.instance.n, row, text.toStdString());
    switch (edit.outcome) {
    case NameEditOutcome::Unchanged:
        return true;
    case NameEditOutcome::Control:
        emit edited(tr("Refused: a name is one line of text, without tabs or line breaks."), false);
        return false;
    case NameEditOutcome::Number:
        emit edited(tr("Refused: '%1' is a number, which would read as a person's number; give a name with a letter in it.")
                        .arg(inSentence(text.trimmed())),
                    false);
        return false;
    case NameEditOutcome::Taken:
        emit edited(
            tr("Refused: %1 already has that name; each person needs a name of their own.").arg(personName(m_side, edit.takenBy)),
            false);
        return false;
    case NameEditOutcome::Set:
        // A name shows in its cell, in the row heading and in the other side's table, so all three
        // are told.
        emit dataChanged(index(row - 1, 0), index(row - 1, 0));
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
        emit namesChanged();
        emit edited(edit.name.empty()
                        ? tr("Named: %1 has no name now.").arg(before)
                        : tr("Named: %1 is called %2 now.").arg(before, inSentence(QString::fromStdString(edit.name))),
                    true);
        return true;
    }
    return false;
}

} // namespace stablematch
