#pragma once

#include "engine/instance.h"
#include "window_model/gale_shapley_replay.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace stablematch {

class MatchingGrid;
class RunSession;

// The "Gale–Shapley" page: the last run's instance solved by Gale–Shapley one proposal at a
// time, with the men proposing (as the run does) or the women, played with a slider, the
// arrow keys (once the slider or the grid was clicked) and a Play button. The grid shows the
// engagements held after each proposal, the line under it the proposal in words and the
// counts so far; below, the two final matchings side by side with their costs.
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

    [[nodiscard]] const GaleShapleyReplay& replay() const;
    [[nodiscard]] QSlider& slider() const { return *m_slider; }
    [[nodiscard]] QPushButton& playButton() const { return *m_play; }
    [[nodiscard]] QComboBox& sideChooser() const { return *m_side; }
    [[nodiscard]] MatchingGrid& grid() const { return *m_grid; }
    [[nodiscard]] QString stepText() const;
    [[nodiscard]] QString countsText() const;
    [[nodiscard]] MatchingGrid& finalGrid(ProposingSide side) const;
    [[nodiscard]] QString finalCaption(ProposingSide side) const;

private:
    void showFrame(int made);
    void togglePlay();
    void stopPlaying();

    Instance m_instance;
    GaleShapleyReplay m_replays[2];
    QComboBox* m_side;
    QLabel* m_step;
    QLabel* m_counts;
    MatchingGrid* m_grid;
    QSlider* m_slider;
    QPushButton* m_play;
    QTimer* m_timer;
    MatchingGrid* m_finalGrids[2];
    QLabel* m_finalCaptions[2];
};

} // namespace stablematch
