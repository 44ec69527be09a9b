#pragma once

#include "datafile/instance_names.h"
#include "engine/instance.h"
#include "window_model/proposal_lists.h"

#include <QWidget>

#include <vector>

namespace stablematch {

// Gale–Shapley's preference lists as a teacher draws them: each proposer's list in order on
// the left, each receiver's on the right, names where the instance has them. A proposal made
// and rejected (or an engagement broken) is struck through, the engagement that holds is
// framed and bold, and whoever proposed in the step shown has an arrow and a green frame
// round the row. Meant for small instances; a large one scrolls, and only the rows in view
// are drawn. It paints the board it is given and computes nothing.
class ProposalListsView final : public QWidget {
    Q_OBJECT

public:
    explicit ProposalListsView(QWidget* parent = nullptr);

    // The instance (as the data file has it) and its names; shows the lists with nothing
    // marked until setBoard.
    void setInstance(const Instance& instance, const PeopleNames& names, ProposingSide side);
    void clear();
    void setBoard(const ProposalBoard& board);
    // The width it has (its scroll area's): the receivers' lists go beside the proposers'
    // when both fit, under them otherwise.
    void setAvailableWidth(int width);

    [[nodiscard]] const ProposalBoard& board() const { return m_board; }
    // Where the entry of person (from 1) at place (from 1) of her list is drawn: the
    // proposers' lists (receivers false) or the receivers'.
    [[nodiscard]] QRect entryRect(bool receivers, int person, int place) const;
    // The person at that entry, and how it is marked now.
    [[nodiscard]] int entryAt(bool receivers, int person, int place) const;
    [[nodiscard]] ListMark markAt(bool receivers, int person, int place) const;
    // What a screen reader is told: each proposer's list with its marks (small instances).
    [[nodiscard]] QString readerDescription() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Metrics {
        int line = 0;    // a row's height
        int label = 0;   // the width of the row's label column
        int entry = 0;   // the width of one entry
        int heading = 0; // a heading's height
        int width = 0;   // one side's lists: the labels and n entries
        // Where the receivers' heading starts: beside the proposers' lists or under them.
        int receiversLeft = 0;
        int receiversTop = 0;
    };
    [[nodiscard]] Metrics measure() const;
    [[nodiscard]] QString label(bool woman, int person) const;
    [[nodiscard]] QString entryText(bool woman, int person) const;
    [[nodiscard]] QPoint origin(bool receivers) const;
    void paintColumn(QPainter& painter, bool receivers, const QRect& dirty) const;
    void refresh();

    Instance m_proposing; // in the proposing side's terms
    PeopleNames m_names;
    ProposingSide m_side = ProposingSide::Men;
    std::vector<std::vector<int>> m_lists[2]; // the proposers' lists, the receivers'
    ProposalBoard m_board;
    Metrics m_metrics; // measured again when the instance, the font or the width changes
    int m_available = 0;
};

} // namespace stablematch
