#pragma once

#include "analysis/matching_costs.h"
#include "run/run_record.h"
#include "window_model/replay.h"

#include <QElapsedTimer>
#include <QWidget>

#include <memory>
#include <optional>

class QBoxLayout;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTimer;

namespace stablematch {

class BlockingChart;
class ElidedLabel;
class MatchingGrid;
class PairsView;
class RunSession;
class SwapTrace;

// The "Matching" page beside the transcript: the grid of the current matching above the
// chart of blocking pairs. During a run both follow the swap method (the grid once a frame,
// the chart a few times a second) and the header says when its swaps are seen to cycle.
// After a run (completed or stopped) the slider, the keys on the slider or the grid (Right
// and Page Down forward, Left and Page Up back, Home and End) or Play replay every matching
// of the run's record, from the greedy one to Gale–Shapley's, each with why it came about.
// The chooser left of the slider puts the pairs view in the grid's place: the same matching
// as two columns of people, following the run and the replay as the grid does.
class MatchingPanel final : public QWidget {
    Q_OBJECT

public:
    explicit MatchingPanel(QWidget* parent = nullptr);

    // The session's run has begun: what the last one showed goes, the grid takes the run's
    // names, and the replay waits for its end.
    void runStarted(const RunSession& session);
    // Shows where the session's run stands now (its trace). Costs nothing while the page is
    // hidden.
    void follow(const RunSession& session);
    // The session's run is over (its record says how): the replay starts at the swap
    // method's final matching.
    void runEnded(const RunSession& session);

    [[nodiscard]] MatchingGrid& grid() const { return *m_grid; }
    [[nodiscard]] BlockingChart& chart() const { return *m_chart; }
    [[nodiscard]] QSlider& slider() const { return *m_slider; }
    [[nodiscard]] QPushButton& playButton() const { return *m_play; }
    [[nodiscard]] QComboBox& playSpeed() const { return *m_speed; }
    [[nodiscard]] QComboBox& shading() const { return *m_shading; }
    [[nodiscard]] PairsView& pairs() const { return *m_pairs; }
    // Grid (0) or pairs view (1) in the grid's place.
    [[nodiscard]] QComboBox& viewChooser() const { return *m_view; }
    // The line under the grid: which matching it shows and how many pairs block it.
    [[nodiscard]] QString caption() const;
    // Why the matching shown came about, or what the run is doing.
    [[nodiscard]] QString explanation() const;
    // The controls of the page in reading order, for the window's Tab order.
    [[nodiscard]] QList<QWidget*> focusChain() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFrame(int index);
    void fitHeaderLines(bool named);
    void chooseView(int index);
    // The matching to both views: the grid and the pairs view.
    void showMatching(const Matching& matching, std::vector<BlockingPair> blocking, std::vector<int> swappedMen = {});
    void chooseShading();
    // Draws the trace's counts in the chart now, or when the page is next shown.
    void updateChart();
    void togglePlay();
    void playStep();
    void stopPlaying();

    QComboBox* m_view;
    QComboBox* m_shading;
    QBoxLayout* m_top;
    ElidedLabel* m_caption;
    QLabel* m_reason;
    MatchingGrid* m_grid;
    PairsView* m_pairs;
    QStackedWidget* m_views;
    QFrame* m_gridFrame;
    QFrame* m_chartFrame;
    BlockingChart* m_chart;
    QSlider* m_slider;
    QPushButton* m_play;
    QComboBox* m_speed;
    QTimer* m_playTimer;
    std::shared_ptr<const RunRecord> m_record;
    std::optional<Replay> m_replay;
    bool m_newInstance = true;
    bool m_cycleShown = false;
    QElapsedTimer m_sinceChart;
    const SwapTrace* m_trace = nullptr;
    bool m_chartStale = false;
    bool m_shadingChosen = false;  // by the user: kept from run to run
    bool m_shadingPending = false; // to choose when the page is next shown
};

} // namespace stablematch
