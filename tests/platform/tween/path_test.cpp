/*
 * Checks path tweens on a transform, then the PathShape geometry on its own. The tween tests turn
 * time into distance along the path and compare the frame in which each waypoint is reported. The
 * path begins where the target stands, so waypoint 0 is that start and the first given point is
 * waypoint 1.
 */
#include "platform/tween/tween_fixture.hpp"

namespace engine::tw::testing {
namespace {

class PathTest : public TweenTest {
 protected:
  // Writes entries with the frame number first, the form record's entries have in these tests, so
  // waypoints and completion can be compared in one list.
  WaypointCallback waypoint_log() {
    return [this](int index) { log.push_back(fmt::format("{} waypoint {}", frame(), index)); };
  }
};

TEST_F(PathTest, LinearPathFiresEveryWaypointInOrderAndMovesAtConstantSpeed) {
  Transform& t = object("Knife");
  const Vector3 points[] = {{2, 0, 0}, {2, 1, 0}, {4, 1, 0}};  // 2 + 1 + 2 units after the start
  path(ref(t), points, 1).ease(Ease::Linear).on_waypoint(waypoint_log()).on_complete(record("path", "complete"));
  const int f = frame();
  step(2);
  EXPECT_NEAR(t.position().x, 2.0f, 1e-4f);  // half the time, half the length: 2.5 units
  EXPECT_NEAR(t.position().y, 0.5f, 1e-4f);
  step(2);
  // The path is 5 units, so 1.25 a frame. Waypoints 1, 2 and 3 lie at 2, 3 and 5 units, passed in
  // frames 2 (2.5), 3 (3.75) and 4 (5). The last waypoint comes before the completion.
  EXPECT_EQ(log, (std::vector<std::string>{
                     fmt::format("{} waypoint 0", f + 1), fmt::format("{} waypoint 1", f + 2),
                     fmt::format("{} waypoint 2", f + 3), fmt::format("{} waypoint 3", f + 4),
                     fmt::format("{} path.complete", f + 4)}));
  EXPECT_EQ(t.position(), Vector3(4, 1, 0));
}

TEST_F(PathTest, SpeedBasedPathTakesItsLengthOverTheSpeed) {
  Transform& t = object("T", {1, 0, 0});
  const Vector3 points[] = {{1, 3, 0}, {5, 3, 0}};
  const Tween tween = path(ref(t), points, 2).speed_based().ease(Ease::Linear);
  step();
  // 3 units up and 4 across at 2 per second make 3.5 seconds, read after the first frame because
  // the length depends on the start position.
  EXPECT_FLOAT_EQ(tween.duration(), 3.5f);
}

TEST_F(PathTest, AZeroLengthSegmentFiresItsWaypointInTheSameUpdate) {
  Transform& t = object("T");
  const Vector3 points[] = {{2, 0, 0}, {2, 0, 0}, {4, 0, 0}};
  path(ref(t), points, 1).ease(Ease::Linear).on_waypoint(waypoint_log());
  const int f = frame();
  step(2);
  // Waypoints 1 and 2 both lie at 2 units, exactly where the second frame ends. Reaching a
  // distance counts as passing it, and both fire in index order.
  EXPECT_EQ(log, (std::vector<std::string>{fmt::format("{} waypoint 0", f + 1),
                                           fmt::format("{} waypoint 1", f + 2),
                                           fmt::format("{} waypoint 2", f + 2)}));
}

TEST(PathShape, CatmullRomPassesThroughEveryWaypoint) {
  PathShape shape;
  shape.type = PathType::CatmullRom;
  shape.points() = {{0, 0, 0}, {1, 2, 0}, {3, -1, 1}, {4, 0, 0}, {6, 2, 0}};
  // Measured once type and points are set, and before any distance or length is read.
  shape.measure();
  for (int k = 0; k < 5; ++k) {
    const Vector3 at = shape.point_at(shape.waypoint_distance(k));
    const Vector3 expected = shape.points()[static_cast<std::size_t>(k)];
    EXPECT_NEAR((at - expected).magnitude(), 0.0f, 1e-4f) << "waypoint " << k;
  }
  // Curved: longer than the polyline through the same points.
  PathShape polyline;
  polyline.points() = shape.points();
  polyline.measure();
  EXPECT_GT(shape.length(), polyline.length());
}

}  // namespace
}  // namespace engine::tw::testing
