#include "plot/chart_parts.h"

#include "text/nice_step.h"

#include <QAreaSeries>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace stablematch {

namespace {

QFont sized(QFont font, int points, bool bold = false)
{
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

void styleAxis(QAbstractAxis& axis, const QString& title)
{
    axis.setTitleText(title);
    axis.setTitleFont(sized(axis.titleFont(), 11, true));
    axis.setLabelsFont(sized(axis.labelsFont(), 10));
}

} // namespace

QColor Palette::series(int index)
{
    static const std::array colours{QColor(0xc0, 0x39, 0x2b), QColor(0x27, 0x6f, 0xbf), QColor(0x1e, 0x8a, 0x4c),
                                    QColor(0x8e, 0x44, 0xad), QColor(0xd3, 0x54, 0x00), QColor(0x2c, 0x3e, 0x50),
                                    QColor(0x16, 0xa0, 0x85), QColor(0x7f, 0x8c, 0x8d)};
    return colours[static_cast<std::size_t>(index) % colours.size()];
}

void Curves::add(double x, double y, const std::string& name, Style style)
{
    auto line = std::find_if(m_lines.begin(), m_lines.end(), [&](const Line& l) { return l.name == name; });
    if (line == m_lines.end()) {
        m_lines.push_back({name, style, {}});
        line = m_lines.end() - 1;
    }
    line->points.emplace_back(x, y);
}

void Curves::addBand(double x, double low, double high, const std::string& name, const QColor& colour)
{
    auto band = std::find_if(m_bands.begin(), m_bands.end(), [&](const Band& b) { return b.name == name; });
    if (band == m_bands.end()) {
        m_bands.push_back({name, colour, {}});
        band = m_bands.end() - 1;
    }
    band->points.push_back({x, low, high});
}

void Curves::drawInto(QChart& chart, const QString& xTitle, Scale scale, const QString& yTitle) const
{
    double smallestX = std::numeric_limits<double>::max();
    double largestX = 0;
    double smallestY = std::numeric_limits<double>::max();
    double largestY = 0;
    std::vector<QAbstractSeries*> series;
    std::vector<QAreaSeries*> areas;
    for (const Band& band : m_bands) {
        // The area's two edges are not series of the chart, and the area does not own them:
        // they are its children, so that they go with it.
        auto* area = new QAreaSeries;
        area->setUpperSeries(new QLineSeries(area));
        area->setLowerSeries(new QLineSeries(area));
        for (const auto& [x, low, high] : band.points) {
            if (scale == Scale::Logarithmic && low <= 0)
                continue;
            area->upperSeries()->append(x, high);
            area->lowerSeries()->append(x, low);
            smallestX = std::min(smallestX, x);
            largestX = std::max(largestX, x);
            smallestY = std::min(smallestY, low);
            largestY = std::max(largestY, high);
        }
        QColor shade = band.colour;
        shade.setAlpha(48);
        area->setBrush(shade);
        area->setPen(Qt::NoPen);
        area->setName(QString::fromStdString(band.name));
        chart.addSeries(area);
        series.push_back(area);
        areas.push_back(area);
    }
    for (const Line& line : m_lines) {
        QXYSeries* s = nullptr;
        if (line.style.ringsOnly) {
            auto* rings = new QScatterSeries;
            rings->setMarkerShape(QScatterSeries::MarkerShapeCircle);
            rings->setMarkerSize(16);
            rings->setColor(Qt::transparent);
            rings->setBorderColor(line.style.colour);
            rings->setPen(QPen(line.style.colour, 2.0));
            s = rings;
        } else {
            s = new QLineSeries;
            s->setPen(QPen(line.style.colour, line.style.dash ? 2.0 : 2.5, line.style.dash ? Qt::DashLine : Qt::SolidLine));
            s->setPointsVisible(!line.style.dash);
        }
        s->setName(QString::fromStdString(line.name));
        for (const auto& [x, y] : line.points) {
            if (scale == Scale::Logarithmic && y <= 0)
                continue; // a logarithmic axis has no place for 0
            s->append(x, y);
            smallestX = std::min(smallestX, x);
            largestX = std::max(largestX, x);
            smallestY = std::min(smallestY, y);
            largestY = std::max(largestY, y);
        }
        chart.addSeries(s);
        series.push_back(s);
    }
    if (series.empty() || smallestX > largestX)
        smallestX = largestX = smallestY = largestY = 1;

    auto* xAxis = new QValueAxis;
    const double margin = std::max((largestX - smallestX) * 0.04, largestX * 0.02 + 1e-9);
    xAxis->setRange(std::max(0.0, smallestX - margin), largestX + margin);
    xAxis->setTickType(QValueAxis::TicksDynamic);
    xAxis->setTickAnchor(0);
    // About ten ticks over the axis.
    xAxis->setTickInterval(niceStep(std::max(largestX + margin - std::max(0.0, smallestX - margin), 1e-9) / 10));
    const bool whole = std::all_of(m_lines.begin(), m_lines.end(), [](const Line& l) {
        return std::all_of(l.points.begin(), l.points.end(), [](const auto& p) { return p.first == std::floor(p.first); });
    });
    xAxis->setLabelFormat(whole && largestX - smallestX >= 10 ? QStringLiteral("%d") : QStringLiteral("%.2f"));
    styleAxis(*xAxis, xTitle);

    QAbstractAxis* yAxis = nullptr;
    if (scale == Scale::Logarithmic) {
        auto* logarithmic = new QLogValueAxis;
        logarithmic->setBase(10);
        logarithmic->setLabelFormat(QStringLiteral("%g"));
        logarithmic->setRange(std::pow(10, std::floor(std::log10(smallestY))),
                              std::pow(10, std::ceil(std::log10(largestY * 1.1))));
        logarithmic->setMinorTickCount(8);
        yAxis = logarithmic;
    } else {
        auto* percent = new QValueAxis;
        percent->setRange(0, 100);
        percent->setTickCount(11);
        percent->setLabelFormat(QStringLiteral("%d"));
        yAxis = percent;
    }
    styleAxis(*yAxis, yTitle);
    chart.addAxis(xAxis, Qt::AlignBottom);
    chart.addAxis(yAxis, Qt::AlignLeft);
    for (QAbstractSeries* s : series) {
        s->attachAxis(xAxis);
        s->attachAxis(yAxis);
    }
    for (QAreaSeries* area : areas) {
        for (QLegendMarker* marker : chart.legend()->markers(area))
            marker->setVisible(false);
    }
    chart.legend()->setAlignment(Qt::AlignRight);
    chart.legend()->setFont(sized(chart.legend()->font(), 10));
}

} // namespace stablematch
