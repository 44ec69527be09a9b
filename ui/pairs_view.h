#pragma once

#include "analysis/matching_costs.h"
#include "datafile/instance_names.h"
#include "engine/instance.h"
#include "engine/problem.h"
#include "window_model/pairs_layout.h"

#include <QWidget>

#include <vector>

namespace stablematch {

// The matching as two columns of people, men on the left and women on the right, each with
// their number and name, and a line per matched pair; blocking pairs are dashed red lines,
// and the two pairs the last swap made are drawn thicker with a diamond at each end (a shape,
// not only a colour). Up to PairsLargestN people a side (see pairs_layout.h); above that it
// says in a sentence that the grid is the view for this size. To a screen reader it reads its
// pairs as text; its context menu saves it as a PNG or SVG picture, as the grid's does.
//
// Where everything goes is PairsLayout and which line is which pairsLines (window_model/);
// the widget holds what it shows and paints it.
class PairsView final : public QWidget {
    Q_OBJECT

public:
    explicit PairsView(QWidget* parent = nullptr);

    // The size of the instance shown (0: none yet); forgets the matching.
    void setSize(int n);
    // The names of the people, kept from instance to instance until set again.
    void setNames(PeopleNames names);
    // The matching to draw (woman of man 1 first, 0 for a man not matched), its blocking pairs
    // and the men whose partners the last swap exchanged, if any.
    void setMatching(const Matching& matching, const std::vector<BlockingPair>& blocking,
                     const std::vector<int>& swappedMen = {});

    [[nodiscard]] int size() const { return m_n; }
    [[nodiscard]] const std::vector<PairsLine>& lines() const { return m_lines; }
    // Whether the pairs are drawn (a size from 1 to PairsLargestN) rather than the sentence.
    [[nodiscard]] bool drawsPairs() const { return pairsViewShows(m_n); }
    // The pairs in words, as a screen reader reads them and a saved SVG describes them.
    [[nodiscard]] QString readerDescription() const;
    // Where the drawing is laid out now.
    [[nodiscard]] PairsLayout layout() const;

    // Saves the view as it is drawn as a PNG (at twice its size) or an SVG picture, by the
    // name's ending, through the program's safe file writer.
    [[nodiscard]] Expected<void> saveImage(const QString& fileName);
    void saveImageWithDialog();

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] int labelWidth() const;
    void describe();

    int m_n = 0;
    PeopleNames m_names;
    Matching m_matching;
    std::vector<BlockingPair> m_blocking;
    std::vector<int> m_swappedMen;
    std::vector<PairsLine> m_lines;
};

} // namespace stablematch
