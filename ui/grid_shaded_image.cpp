#include "ui/grid_shaded_image.h"

#include <cstddef>
#include <vector>

namespace stablematch {

namespace {

constexpr double MostPixels = 4e6;

QRgb rgb(GridColour colour) { return qRgb(colour.red, colour.green, colour.blue); }

} // namespace

bool GridShadedImage::suits(const GridLayout& grid, qreal pixelRatio)
{
    return static_cast<double>(grid.width) * grid.height * pixelRatio * pixelRatio <= MostPixels;
}

void GridShadedImage::release()
{
    m_image = QImage();
    m_valid = false;
}

const QImage& GridShadedImage::image(const GridCells& cells, GridShading shading, const GridLayout& grid, qreal pixelRatio)
{
    if (m_valid && m_size == QSize(grid.width, grid.height) && m_ratio == pixelRatio)
        return m_image;
    const int n = cells.n();
    const auto count = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    std::vector<QRgb> his(count);
    std::vector<QRgb> hers(count);
    const bool split = grid.splitsCells(pixelRatio);
    for (int man = 1; man <= n; ++man) {
        for (int woman = 1; woman <= n; ++woman) {
            const auto at = static_cast<std::size_t>((man - 1) * n + woman - 1);
            const CellShades shades = cells.shades(man, woman, shading);
            if (split) {
                his[at] = rgb(shades.his);
                hers[at] = rgb(shades.hers);
            } else {
                his[at] = hers[at] = rgb(speckColour(shades, shading));
            }
        }
    }
    const std::vector<GridPixelSpan> columns = grid.columnSpans(pixelRatio);
    const std::vector<GridPixelSpan> rows = grid.rowSpans(pixelRatio);
    const int width = static_cast<int>(columns.size());
    const int height = static_cast<int>(rows.size());
    m_image = QImage(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const GridPixelSpan& row = rows[static_cast<std::size_t>(y)];
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const GridPixelSpan& column = columns[static_cast<std::size_t>(x)];
            const auto at = static_cast<std::size_t>(row.person * n + column.person);
            line[x] = inUpperHalf(column, row) ? his[at] : hers[at];
        }
    }
    m_image.setDevicePixelRatio(pixelRatio);
    m_size = QSize(grid.width, grid.height);
    m_ratio = pixelRatio;
    m_valid = true;
    return m_image;
}

} // namespace stablematch
