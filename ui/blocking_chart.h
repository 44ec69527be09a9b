#pragma once

#include "analysis/swap_cycle.h"
#include "engine/problem.h"

#include <QChartView>

#include <optional>
#include <vector>

class QAbstractAxis;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;

namespace stablematch {

// The number of blocking pairs after each swap of the swap method, with Gale–Shapley's
// result (0: stable) as a reference line, the start of the swaps' cycle marked when they
// cycle, and the swap shown in the matching grid marked. Long runs are drawn from at most a
// few points per pixel: the least and the most of each stretch of swaps, so no peak is lost.
// A run so long that the cycle's start would vanish against the left edge is drawn on a
// logarithmic swap axis. A tooltip gives the swap and its count under the mouse, and a click
// asks for that swap (swapClicked). Its colours follow the window's palette; its context
// menu saves it as a PNG or SVG picture.
class BlockingChart final : public QChartView {
    Q_OBJECT

public:
    explicit BlockingChart(QWidget* parent = nullptr);
    ~BlockingChart() override;

    void clear();
    // The counts after swaps 0, stride, 2·stride, … (see SwapTrace::series).
    void setSeries(const std::vector<int>& counts, int stride);
    // Marks where the swaps start to cycle, or removes the mark.
    void setCycle(std::optional<SwapCycle> cycle);
    // Shows Gale–Shapley's line and its legend entry, or hides both for a run that was
    // stopped before Gale–Shapley ran. clear() shows them again.
    void showGaleShapley(bool shown);
    // What the instance is called in a saved picture's title ("cycling_8.txt, n = 8"); none
    // until set.
    void setInstanceTitle(const QString& title);
    // Marks one swap (the matching the grid shows), or none.
    void setCurrentSwap(std::optional<int> swap);

    [[nodiscard]] QLineSeries* countSeries() const { return m_counts; }
    [[nodiscard]] QLineSeries* galeShapleySeries() const { return m_galeShapley; }
    [[nodiscard]] QLineSeries* cycleSeries() const { return m_cycle; }
    [[nodiscard]] QValueAxis& countAxis() const { return *m_y; }
    // The swap axis in use: linear, or logarithmic for a long run with an early cycle.
    [[nodiscard]] QAbstractAxis& swapAxis() const;
    [[nodiscard]] bool logarithmic() const { return m_logarithmic; }
    // The swap nearest a point of the view (0 to the last swap drawn), or nothing outside the plot.
    [[nodiscard]] std::optional<int> swapAt(QPoint point) const;
    // What the tooltip says at a swap: its number and its count, as the chart draws them.
    [[nodiscard]] QString describeSwap(int swap) const;
    // What a screen reader hears of the swap the grid shows ("Swap 12: 3 blocking pairs"), or
    // nothing when none is shown (see reader_accessible.h).
    [[nodiscard]] QString readerValue() const;
    // How a number is written on the axes and in the tooltip: with the locale's separators.
    [[nodiscard]] QString number(double value) const;

    // Saves the chart as a PNG or SVG picture of its own, at least 800 × 450 so that its titles
    // fit whole, with a title naming the instance; the chart on screen stays as it is.
    [[nodiscard]] Expected<void> saveImage(const QString& fileName);

signals:
    // The user clicked the plot at this swap: the replay may show its matching.
    void swapClicked(int swap);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateRanges();
    // The cycle's start and the grid's swap, as vertical lines.
    void updateMarks();
    void applyPalette();
    void relayOut();
    // Where a swap goes on the swap axis: the log axis has no 0.
    [[nodiscard]] double xOf(double swap) const;

    QLineSeries* m_counts;
    QLineSeries* m_galeShapley;
    QLineSeries* m_cycle;
    QLineSeries* m_current;
    QValueAxis* m_x;
    QLogValueAxis* m_logX;
    QValueAxis* m_y;
    bool m_logarithmic = false;
    // The counts as drawn: the least and the most of each stretch, (swap, count).
    std::vector<std::pair<int, int>> m_drawn;
    int m_lastSwap = 0;
    int m_highest = 1;
    std::optional<int> m_currentSwap;
    std::optional<SwapCycle> m_cycleShown;
    QPoint m_pressedAt;
    QString m_instanceTitle;
};

} // namespace stablematch
