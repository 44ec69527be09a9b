#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <string>
#include <vector>

class QChart;

namespace stablematch {

// The colours of the experiment plot: each figure keeps its colour in every chart, and the
// theoretical curve beside a figure takes the figure's colour, dashed.
namespace Palette {
inline const QColor Swap{0xc0, 0x39, 0x2b};
inline const QColor Accepted{0x27, 0x6f, 0xbf};
inline const QColor Proposals{0x1e, 0x8a, 0x4c};
inline const QColor Lattice{0x8e, 0x44, 0xad};
inline const QColor Cycles{0xd3, 0x54, 0x00};
inline const QColor Unstable{0x2c, 0x3e, 0x50};
inline const QColor Limit{0x7f, 0x8c, 0x8d};
// The dynamics beside the swap method: colours no figure of the swap method's charts has.
inline const QColor RandomSwap{0x16, 0xa0, 0x85};
inline const QColor RothVandeVate{0xb7, 0x95, 0x0b};
inline const QColor BestResponse{0xc2, 0x18, 0x5b};
// Distinct colours for the lines of one figure at several sizes.
[[nodiscard]] QColor series(int index);
} // namespace Palette

struct Style {
    QColor colour;
    bool dash = false;
    bool ringsOnly = false; // points marked by rings and no line: to single out some points of another line

    [[nodiscard]] static Style solid(QColor colour) { return {colour, false, false}; }
    [[nodiscard]] static Style dashed(QColor colour) { return {colour, true, false}; }
    [[nodiscard]] static Style rings(QColor colour) { return {colour, false, true}; }
};

enum class Scale {
    Logarithmic, // counts that span several powers of ten; points at 0 are left out
    Percent,     // 0 to 100
};

// The lines of one chart, gathered point by point and drawn at once with both axes.
class Curves {
public:
    // Adds the point (x, y) to the line called name, which starts with the given style.
    void add(double x, double y, const std::string& name, Style style);
    // Adds the interval from low to high at x to the band called name (a line's 95% interval),
    // shaded in a light tone of colour under the lines and left out of the legend.
    void addBand(double x, double low, double high, const std::string& name, const QColor& colour);
    // Gives the chart one shaded area per band and then one series per line, in the order they
    // were first named, a value axis for x below, a y axis of the given scale on the left, and
    // a legend on the right. The axes' ranges take in the bands.
    void drawInto(QChart& chart, const QString& xTitle, Scale scale, const QString& yTitle) const;

private:
    struct Line {
        std::string name;
        Style style;
        std::vector<std::pair<double, double>> points;
    };
    struct Band {
        std::string name;
        QColor colour;
        std::vector<std::array<double, 3>> points; // x, low, high
    };
    std::vector<Line> m_lines;
    std::vector<Band> m_bands;
};

} // namespace stablematch
