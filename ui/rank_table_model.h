#pragma once

#include "datafile/instance_names.h"

#include <QAbstractTableModel>

namespace stablematch {

// One side's rank matrix of the instance being edited, as a table: a row per person of the
// side, a first column with their names, then a column per person of the other side,
// holding the rank given to them, and last their preference list, the other side's people
// first choice first, by name (or number) as a text that can be typed (see ranksFromList in
// window_model/instance_edit.h). Edits keep every row a permutation of 1..n (see
// window_model/instance_edit.h) and every name on a side its own; each edit, done or refused, is
// told in words through edited. The instance lives in the editor; the model reads and
// writes it in place.
class RankTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class Side { Men, Women };

    RankTableModel(NamedInstance& named, Side side, QObject* parent = nullptr);

    // The instance was replaced: everything is read again.
    void reload();
    // The other side's names changed: the column headings and the lists are read again.
    void otherNamesChanged();

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // "man 3", or "man 3 (Al)" when he has a name.
    [[nodiscard]] QString personName(Side side, int person) const;
    // The column of the preference lists: after the ranks.
    [[nodiscard]] int listColumn() const { return m_named.instance.n + 1; }

signals:
    // An edit was made (accepted) or refused; message says what happened, for the status line.
    void edited(const QString& message, bool accepted);
    // A name on this side was given, changed or removed: the other side's table names them.
    void namesChanged();

private:
    [[nodiscard]] RankMatrix& ranks() const;
    [[nodiscard]] std::vector<std::string>& names(Side side) const;
    [[nodiscard]] Side otherSide() const { return m_side == Side::Men ? Side::Women : Side::Men; }
    bool setRank(int row, int column, const QString& text);
    bool setName(int row, const QString& text);
    bool setList(int row, const QString& text);

    NamedInstance& m_named;
    Side m_side;
};

} // namespace stablematch
