#include "window_model/layered_layout.h"

#include <gtest/gtest.h>

namespace stablematch {
namespace {

struct LayoutCase {
    const char* name;
    std::vector<int> layers;
    std::vector<std::array<int, 2>> edges;
    std::vector<LayeredPosition> expected;
};

class LayeredLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayeredLayouts, KeepLayersCentreRowsAndUncrossEdges)
{
    const std::vector<LayeredPosition> positions = layeredLayout(GetParam().layers, GetParam().edges);
    ASSERT_EQ(positions.size(), GetParam().expected.size());
    for (std::size_t node = 0; node < positions.size(); ++node) {
        EXPECT_EQ(positions[node].layer, GetParam().expected[node].layer) << "node " << node;
        EXPECT_DOUBLE_EQ(positions[node].x, GetParam().expected[node].x) << "node " << node;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, LayeredLayouts,
    ::testing::Values(
        LayoutCase{"Empty", {}, {}, {}}, LayoutCase{"Single", {0}, {}, {{0, 0.0}}},
        // A diamond: the two in the middle either side of the line through top and bottom.
        LayoutCase{"Diamond", {0, 1, 1, 2}, {{0, 1}, {0, 2}, {1, 3}, {2, 3}}, {{0, 0.0}, {1, -0.5}, {1, 0.5}, {2, 0.0}}},
        // Node 2 hangs under node 1 and node 3 under node 0: the lower row swaps so that the
        // two edges do not cross.
        LayoutCase{"Crossing", {0, 0, 1, 1}, {{1, 2}, {0, 3}}, {{0, -0.5}, {0, 0.5}, {1, 0.5}, {1, -0.5}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace stablematch
