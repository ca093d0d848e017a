/*
 * Drives a simulated finger over one surface and checks what Drawline and drawtort record from it.
 * The fixture places a camera, a test hangs a line component on a collider, and Press, MoveTo and
 * Release each feed one input and run one step. The results are read from isMousePressed,
 * pointsList and the strokes. Drawline also depends on the static flag
 * GetColor::razreshitnalivat(), which has to be set before the press. The crossing test uses no
 * finger and fills pointsList directly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "classic_fixture.hpp"
#include "engine/physics3d/collider_3d.hpp"
#include "game/classic/lines/drawline.hpp"
#include "game/classic/lines/get_color.hpp"

namespace classic_testing {
namespace {

using engine::Vector3;

// A camera at z -10 and the object the finger draws on, at the origin.
class LinesTest : public ClassicTest {
 protected:
  LinesTest() {
    auto& camera_object = engine_.create_object("Main Camera");
    camera_object.transform().set_position({0, 0, -10});
    auto& camera = camera_object.add_component<engine::Camera>();
    camera.orthographic_size = 5;
    camera.main = true;
    Step();
  }
  template <class Line>
  Line& Surface(const char* name) {
    auto& surface = engine_.create_object(name);
    // The box reaches 2 units to each side of the centre, so every point the tests touch lands on
    // it and a refused stroke is not a missed collider.
    surface.add_component<engine::BoxCollider3D>().size = {4, 4, 1};
    auto& line = surface.add_component<Line>();
    // Each line class has its own surface field, so a plain if would not compile for either of
    // them.
    if constexpr (std::is_same_v<Line, Drawline>) {
      line.blin2 = surface.ref();
    } else {
      line.tort = surface.ref();
    }
    return line;
  }
  void Press(Vector3 at) {
    // The step lets the line handle this input before the next one arrives.
    input_.press(Screen(at));
    Step();
  }
  void MoveTo(Vector3 at) {
    input_.move(Screen(at));
    Step();
  }
  void Release(Vector3 at) {
    input_.release(Screen(at));
    Step();
  }
};

struct Reach {
  const char* surface;
  float distance;
  float limit;
  // Absent at the limit itself, where the pointer's float round trip decides.
  std::optional<bool> draws;
};

class LineReach : public LinesTest, public ::testing::WithParamInterface<Reach> {};

// A stroke starts only with a press within reach of the surface's centre,
// ends once the finger goes out of reach and does not resume on return.
TEST_P(LineReach, AStrokeStartsWithinReachAndEndsBeyondIt) {
  const Reach& row = GetParam();
  FingerLine* line = nullptr;
  if (std::string(row.surface) == "блин2") {
    GetColor::razreshitnalivat() = true;
    line = &Surface<Drawline>("блин2");
  } else {
    line = &Surface<drawtort>("verh");
  }
  Press({0, row.distance, 0});
  EXPECT_NEAR(line->dist, row.distance, 1e-4);
  // A row at the limit takes its answer from the distance the line itself measured, with a strict
  // comparison: 0.5999 draws, 0.6 does not.
  const bool draws = row.draws.value_or(line->dist < row.limit);
  EXPECT_EQ(line->isMousePressed, draws);
  if (!draws) return;
  MoveTo({0.1F, 0.1F, 0});
  // About 0.81 from the centre, beyond both limits; the points before and after it, at about 0.14
  // and 0.28, are inside both.
  MoveTo({0.8F, 0.1F, 0});
  EXPECT_FALSE(line->isMousePressed);
  const auto points = line->pointsList.size();
  MoveTo({0.2F, 0.2F, 0});
  EXPECT_FALSE(line->isMousePressed);
  EXPECT_EQ(line->pointsList.size(), points);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, LineReach,
                         ::testing::Values(Reach{"блин2", 0.59F, 0.6F, true}, Reach{"блин2", 0.6F, 0.6F, std::nullopt},
                                           Reach{"блин2", 0.61F, 0.6F, false}, Reach{"verh", 0.69F, 0.7F, true},
                                           Reach{"verh", 0.7F, 0.7F, std::nullopt},
                                           Reach{"verh", 0.71F, 0.7F, false}));

// The pancake line draws only once a topping is chosen; a still finger adds
// no point; each stroke is its own polyline, with no vertex at the origin.
TEST_F(LinesTest, StrokesAreTheirOwnPolylinesAndAStillFingerAddsNothing) {
  auto& line = Surface<Drawline>("блин2");
  Press({0.1F, 0.1F, 0});
  EXPECT_FALSE(line.isMousePressed) << "no topping chosen yet";
  Release({0.1F, 0.1F, 0});
  GetColor::razreshitnalivat() = true;
  Drawline::colorsirop() = {255, 215, 0, 255};
  Press({-0.3F, 0.2F, 0});
  Step(5);
  EXPECT_EQ(line.pointsList.size(), 1u);
  MoveTo({-0.1F, 0.2F, 0});
  MoveTo({0.1F, 0.25F, 0});
  Release({0.1F, 0.25F, 0});
  Press({-0.2F, -0.3F, 0});
  MoveTo({0.2F, -0.3F, 0});
  Release({0.2F, -0.3F, 0});
  ASSERT_EQ(line.Strokes().size(), 2u);
  EXPECT_EQ(line.Strokes()[0]->position_count(), 3u);
  EXPECT_EQ(line.Strokes()[1]->position_count(), 2u);
  // The list runs on over both strokes, 3 points and then 2; the releases repeat the last position
  // and add none.
  EXPECT_EQ(line.pointsList.size(), 5u);
  for (const auto& stroke : line.Strokes()) {
    for (std::size_t i = 0; i < stroke->position_count(); ++i) {
      const auto p = stroke->get_position(i);
      EXPECT_FALSE(p.x == 0 && p.y == 0) << "vertex " << i;
    }
    EXPECT_FLOAT_EQ(stroke->start_color.g, 215.0F / 255.0F);
  }
  GetColor::razreshitnalivat() = false;
  // Only 0.1 from the centre, so the cleared flag is what holds the stroke back.
  Press({0, 0.1F, 0});
  MoveTo({0.1F, 0.1F, 0});
  EXPECT_EQ(line.pointsList.size(), 5u) << "no lines after the table is cleared";
}

struct Crossing {
  const char* what;
  std::vector<Vector3> points;
  bool crosses;
};

TEST_F(LinesTest, TheCrossingQueryComparesTheNewestSegmentWithTheEarlierOnes) {
  auto& line = Surface<Drawline>("блин2");
  // In the fourth row the newest segment, (2,0) to (0,2), meets the first at (1,1). Rows two and
  // three touch the earlier segment at a shared end, which does not count.
  const Crossing rows[] = {
      {"two points", {{0, 0, 0}, {1, 1, 0}}, false},
      {"straight back over a shared end", {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, false},
      {"a turn sharing the end point", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, false},
      {"across the first segment", {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}, true},
      {"far from the others", {{0, 0, 0}, {1, 0, 0}, {5, 5, 0}, {6, 6, 0}}, false},
  };
  for (const auto& row : rows) {
    line.pointsList = row.points;
    EXPECT_EQ(line.isLineCollide(), row.crosses) << row.what;
  }
}

}  // namespace
}  // namespace classic_testing
