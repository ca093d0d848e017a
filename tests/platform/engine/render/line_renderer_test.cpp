/*
 * Checks the points a line renderer stores and the mesh it builds from them. Meshes are captured
 * and their vertices compared directly: each point gives two vertices, the one at +y before the
 * one at -y for a line along +x, and neighbouring segments share a pair. Width, colour and texture
 * coordinates are spread by distance along the line, not by point index.
 */
#include <gtest/gtest.h>

#include "engine/render/line_renderer.hpp"
#include "platform/engine/render/mesh_capture.hpp"
#include "platform/engine/render/render_fixture.hpp"

namespace engine::render::testing {
namespace {

LineRenderer& add_line(RenderFixture& f, const std::string& name = "line") {
  return f.engine.create_object(name).add_component<LineRenderer>();
}

TEST(LineRenderer, PositionCountShrinksDiscardingAndGrowsWithZeroPoints) {
  RenderFixture f;
  LineRenderer& line = add_line(f);
  const std::vector<Vector3> three{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  struct Row {
    std::vector<std::size_t> counts;
    std::vector<Vector3> expected;
  };
  // Each row starts again from three points. Counts 0 then 3 leave three zero points, since
  // shrinking discards; a count of 5 appends two zeros.
  const std::vector<Row> rows{
      {{0, 3}, {{}, {}, {}}},
      {{5}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {}, {}}},
      {{2}, {{1, 2, 3}, {4, 5, 6}}},
      {{3}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
  };
  for (const Row& row : rows) {
    line.set_positions(three);
    for (std::size_t count : row.counts) line.set_position_count(count);
    EXPECT_EQ(std::vector<Vector3>(line.positions().begin(), line.positions().end()), row.expected);
  }
  line.set_positions(three);
  // Index 3 is one past the end: the write is ignored and the count stays 3. Reading index 7
  // likewise gives a zero point.
  line.set_position(3, {9, 9, 9});
  line.set_position(1, {0, 1, 0});
  EXPECT_EQ(line.position_count(), 3u);
  EXPECT_EQ(line.get_position(1), (Vector3{0, 1, 0}));
  EXPECT_EQ(line.get_position(7), (Vector3{}));
}

TEST(LineRenderer, WidthAndColourRunFromStartToEndByLength) {
  RenderFixture f;
  LineRenderer& line = add_line(f);
  // Unequal segments: the middle point lies at a quarter of the length.
  line.set_positions(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
  line.start_width = 0.2f;
  line.end_width = 1.0f;
  line.start_color = {1, 1, 1, 1};
  line.end_color = {0, 0, 0, 0};
  const auto meshes = capture_meshes(line);
  ASSERT_EQ(meshes.size(), 1u);
  const auto& v = meshes[0].vertices;
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(meshes[0].indices.size(), 12u);  // two quads sharing the middle pair
  struct Row {
    std::size_t point;
    float x;
    float half_width;
    Color32 colour;
  };
  // At x 1 of 4 the fraction is 0.25: the width is 0.2 + 0.25 * 0.8 = 0.4, half of it 0.2, and
  // each channel is 0.75 * 255 = 191.25, stored as 191.
  for (const Row& row : std::vector<Row>{{0, 0, 0.1f, {255, 255, 255, 255}},
                                         {1, 1, 0.2f, {191, 191, 191, 191}},
                                         {2, 4, 0.5f, {0, 0, 0, 0}}}) {
    SCOPED_TRACE(row.point);
    EXPECT_NEAR(v[2 * row.point].position.x, row.x, 1e-6f);
    EXPECT_NEAR(v[2 * row.point].position.y, row.half_width, 1e-6f);
    EXPECT_NEAR(v[2 * row.point + 1].position.y, -row.half_width, 1e-6f);
    EXPECT_EQ(v[2 * row.point].color, row.colour);
    EXPECT_EQ(v[2 * row.point + 1].color, row.colour);
  }
  const Bounds box = line.bounds();
  // The y extent comes from the wider end, half of 1.0, while x stops exactly at the end points.
  EXPECT_EQ(box.min(), (Vector3{0, -0.5f, 0}));
  EXPECT_EQ(box.max(), (Vector3{4, 0.5f, 0}));
}

TEST(LineRenderer, TileModeRepeatsEveryWidthTimesTextureAspect) {
  RenderFixture f;
  LineRenderer& line = add_line(f);
  line.set_positions(std::vector<Vector3>{{0, 0, 0}, {1.5f, 0, 0}, {3, 0, 0}});
  line.start_width = line.end_width = 0.5f;
  line.material().set_texture(Texture::create(2, 1, "dots"));  // aspect 2: one repeat per unit
  // A repeat is 0.5 * 2 = 1 unit long, so 3 units of line end at u 3 in Tile mode, while Stretch
  // ends at 1 whatever the length.
  for (auto [mode, end_u] : {std::pair{LineRenderer::TextureMode::Stretch, 1.0f},
                             std::pair{LineRenderer::TextureMode::Tile, 3.0f}}) {
    line.texture_mode = mode;
    const auto v = capture_meshes(line).at(0).vertices;
    EXPECT_FLOAT_EQ(v[0].uv.x, 0.0f);
    EXPECT_FLOAT_EQ(v[2].uv.x, end_u / 2);
    EXPECT_FLOAT_EQ(v[4].uv.x, end_u);
    EXPECT_FLOAT_EQ(v[4].uv.y, 1.0f);
    EXPECT_FLOAT_EQ(v[5].uv.y, 0.0f);
  }
}

TEST(LineRenderer, LocalPointsFollowTheObjectAndShortLinesDrawNothing) {
  RenderFixture f;
  LineRenderer& short_line = add_line(f, "short");
  short_line.set_positions(std::vector<Vector3>{{0, 0, 0}});
  LineRenderer& local = add_line(f, "local");
  local.use_world_space = false;
  // Local points are shifted by the object's position: x 0 to 1 becomes 1 to 2, with the centre at
  // (1.5, 2).
  local.transform().set_position({1, 2, 0});
  local.set_positions(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}});
  local.sorting_order = 100;
  f.engine.step();
  // The one-point line has no segment, so it neither draws nor counts as visible.
  ASSERT_EQ(f.drawn(), (std::vector<std::string>{"local"}));
  EXPECT_EQ(f.backend->log().draws[0].kind, "line");
  EXPECT_EQ(f.backend->log().draws[0].vertex_count, 4);
  EXPECT_EQ(local.bounds().center, (Vector3{1.5f, 2, 0}));
  EXPECT_FALSE(short_line.is_visible());
}

}  // namespace
}  // namespace engine::render::testing
