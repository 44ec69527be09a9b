#pragma once

#include "datafile/instance_names.h"
#include "engine/instance.h"
#include "window_model/gale_shapley_replay.h"
#include "window_model/gale_shapley_rounds.h"
#include "window_model/proposal_lists.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSlider;
class QStackedWidget;
class QTimer;

namespace stablematch {

class ColumnOutline;
class MatchingGrid;
class ProposalListsView;
class RunSession;

// The "Gale–Shapley" page: the last run's instance solved by Gale–Shapley one proposal at a
// time, or one round at a time as it is taught (every free proposer proposes, then every
// receiver keeps her best offer), with the men proposing (as the run does) or the women,
// played with a slider, the arrow keys (once the slider, the lists or the grid was clicked)
// and a Play button. Two views of each step, chosen on the page and kept for the session:
// the preference lists as a teacher draws them (rejected proposals struck through, the
// engagements framed, who just proposed marked, the free proposers listed), or the grid of
// the engagements held, the proposer of the step outlined (his row, or her column). Under the
// view, a legend of its marks, the step in words (room for three lines kept, so the page
// does not jump) and the counts so far; beside, the two final matchings with their costs.
class GaleShapleyPage final : public QWidget {
    Q_OBJECT

public:
    explicit GaleShapleyPage(QWidget* parent = nullptr);

    // Shows the session's run as Gale–Shapley solves its instance, both sides proposing as
    // the end of the run's analysis recorded them, the men's replay at its last proposal.
    // Expects that analysis to be ready.
    void showRunEnd(const RunSession& session);
    void clear();
    // Which side the replay shows.
    void setSide(ProposingSide side);
    // How the slider steps: one proposal, or one round.
    enum class Step { Proposal, Round };
    void setStep(Step step);
    [[nodiscard]] Step step() const;
    // Which view shows the step: the preference lists or the grid.
    enum class View { Lists, Grid };
    void setView(View view);
    [[nodiscard]] View view() const;

    [[nodiscard]] const GaleShapleyReplay& replay() const;
    [[nodiscard]] QSlider& slider() const { return *m_slider; }
    [[nodiscard]] QPushButton& playButton() const { return *m_play; }
    [[nodiscard]] QComboBox& sideChooser() const { return *m_side; }
    [[nodiscard]] MatchingGrid& grid() const { return *m_grid; }
    [[nodiscard]] QComboBox& stepChooser() const { return *m_stepBy; }
    [[nodiscard]] QComboBox& viewChooser() const { return *m_view; }
    [[nodiscard]] ProposalListsView& lists() const { return *m_lists; }
    [[nodiscard]] const GaleShapleyRounds& rounds() const;
    // The women outlined in the grid (their columns): the proposers of the step when the
    // women propose.
    [[nodiscard]] std::vector<int> outlinedWomen() const;
    [[nodiscard]] QString freeText() const;
    [[nodiscard]] QString legendText() const;
    [[nodiscard]] QString stepText() const;
    [[nodiscard]] QString countsText() const;
    [[nodiscard]] MatchingGrid& finalGrid(ProposingSide side) const;
    [[nodiscard]] QString finalCaption(ProposingSide side) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showFrame(int made);
    void showReplay();
    void showLegend();
    void togglePlay();
    void stopPlaying();
    void reserveStepLines();

    Instance m_instance;
    PeopleNames m_names;
    GaleShapleyReplay m_replays[2];
    GaleShapleyRounds m_rounds[2];
    QComboBox* m_side;
    QComboBox* m_stepBy;
    QComboBox* m_view;
    QStackedWidget* m_views;
    QLabel* m_free;
    QScrollArea* m_listsArea;
    ProposalListsView* m_lists;
    QLabel* m_legend;
    QLabel* m_step;
    QLabel* m_counts;
    MatchingGrid* m_grid;
    ColumnOutline* m_columns;
    QSlider* m_slider;
    QPushButton* m_play;
    QTimer* m_timer;
    MatchingGrid* m_finalGrids[2];
    QLabel* m_finalCaptions[2];
};

} // namespace stablematch
