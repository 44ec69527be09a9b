#pragma once

#include "analysis/swap_cycle.h"

#include <QChartView>

#include <optional>
#include <vector>

class QLineSeries;
class QValueAxis;

namespace stablematch {

// The number of blocking pairs after each swap of the swap method, with Gale–Shapley's
// result (0: stable) as a reference line, the start of the swaps' cycle marked when they
// cycle, and the swap shown in the matching grid marked. Long runs are drawn from at most a
// few points per pixel: the least and the most of each stretch of swaps, so no peak is lost.
class BlockingChart final : public QChartView {
    Q_OBJECT

public:
    explicit BlockingChart(QWidget* parent = nullptr);

    void clear();
    // The counts after swaps 0, stride, 2·stride, … (see SwapTrace::series).
    void setSeries(const std::vector<int>& counts, int stride);
    // Marks where the swaps start to cycle, or removes the mark.
    void setCycle(std::optional<SwapCycle> cycle);
    // Marks one swap (the matching the grid shows), or none.
    void setCurrentSwap(std::optional<int> swap);

    [[nodiscard]] QLineSeries* countSeries() const { return m_counts; }
    [[nodiscard]] QLineSeries* galeShapleySeries() const { return m_galeShapley; }
    [[nodiscard]] QLineSeries* cycleSeries() const { return m_cycle; }

private:
    void updateRanges();
    // The cycle's start and the grid's swap, as vertical lines.
    void updateMarks();

    QLineSeries* m_counts;
    QLineSeries* m_galeShapley;
    QLineSeries* m_cycle;
    QLineSeries* m_current;
    QValueAxis* m_x;
    QValueAxis* m_y;
    int m_lastSwap = 0;
    int m_highest = 1;
    std::optional<int> m_currentSwap;
    std::optional<SwapCycle> m_cycleShown;
};

} // namespace stablematch
