/*
 * Follows a straight sampled path and checks which sample comes next, where a follower stops, and
 * what it logs or removes. WaypointProExtensions looks a path up by name and sets a PathFollower
 * on the rider, which then moves from sample to sample as the tests step time by 0.1 s. Samples
 * lie one unit apart, so a position along x is also an index. Removing a component is checked one
 * or more steps after the request.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "game/rolls/path/cooltimer.hpp"
#include "game/rolls/path/path_follower.hpp"
#include "game/rolls/path/waypoint_manager.hpp"
#include "game/rolls/path/waypoint_pro_extensions.hpp"
#include "game/rolls/rolls_fixture.hpp"

namespace {

using Tq7::FollowDirection;
using Tq7::FollowType;
using Tq7::PathFollower;

// A straight path along x: 40 samples one unit apart, from three control
// points (two segments of 20 samples).
std::shared_ptr<Tq7::PathData> Line(int samples = 40) {
  auto path = std::make_shared<Tq7::PathData>();
  path->pathName = "line";
  // The last control point coincides with the last sample, at x = 39 by default, and the middle
  // one splits the path at x = 20.
  path->points = {{0, 0, 0}, {20, 0, 0}, {static_cast<float>(samples - 1), 0, 0}};
  for (int i = 0; i < samples; ++i) path->linePoints.push_back({static_cast<float>(i), 0, 0});
  return path;
}

// The rider belongs to the engine; the pointer is only borrowed for the length of a test.
class PathKitTest : public Rolls::testing::RollsTest {
 protected:
  PathKitTest() {
    Add<Tq7::WaypointManager>("Waypoints").pathList = {Line()};
    rider = &engine_.create_object("Rider").transform();
  }
  // Steps until the follower's index has taken `count` different values in a row.
  std::vector<int> Visits(PathFollower& follower, std::size_t count) {
    // The starting index counts as the first visit. The limit of 400 frames ends the loop when a
    // follower stalls, so the result may be shorter than asked and callers must check its size.
    std::vector<int> seen{follower.CurrentIndex()};
    for (int frame = 0; frame < 400 && seen.size() < count; ++frame) {
      Step();
      if (follower.CurrentIndex() != seen.back()) seen.push_back(follower.CurrentIndex());
    }
    return seen;
  }
  engine::Transform* rider = nullptr;
};

TEST_F(PathKitTest, TheNextIndexFollowsTheTypeAndTheDirectionAtTheEnds) {
  // next is the expected result, and after is the direction the follower should hold once the call
  // returns.
  struct Row {
    FollowType type;
    FollowDirection direction;
    int n;
    int next;
    FollowDirection after;
  };
  // Indices run from 0 to 39. At an end, Once gives -1, Loop wraps to the other end, and PingPong
  // turns round and gives the inner neighbour, so 39 leads to 38.
  const Row rows[] = {
      {FollowType::Once, FollowDirection::Forward, 38, 39, FollowDirection::Forward},
      {FollowType::Once, FollowDirection::Forward, 39, -1, FollowDirection::Forward},
      {FollowType::Once, FollowDirection::Backward, 1, 0, FollowDirection::Backward},
      {FollowType::Once, FollowDirection::Backward, 0, -1, FollowDirection::Backward},
      {FollowType::Loop, FollowDirection::Forward, 39, 0, FollowDirection::Forward},
      {FollowType::Loop, FollowDirection::Forward, 5, 6, FollowDirection::Forward},
      {FollowType::Loop, FollowDirection::Backward, 0, 39, FollowDirection::Backward},
      {FollowType::Loop, FollowDirection::Backward, 5, 4, FollowDirection::Backward},
      {FollowType::PingPong, FollowDirection::Forward, 39, 38, FollowDirection::Backward},
      {FollowType::PingPong, FollowDirection::Forward, 5, 6, FollowDirection::Forward},
      {FollowType::PingPong, FollowDirection::Backward, 0, 1, FollowDirection::Forward},
      {FollowType::PingPong, FollowDirection::Backward, 5, 4, FollowDirection::Backward},
  };
  PathFollower& follower = PathFollower::Create(*rider);
  follower.pathData = Line();
  for (const Row& row : rows) {
    follower.followType = row.type;
    // Set again for each row, because GetNextIndex itself changes the direction when a PingPong
    // turns.
    follower.followDirection = row.direction;
    EXPECT_EQ(follower.GetNextIndex(row.n), row.next) << static_cast<int>(row.type) << " from " << row.n;
    EXPECT_EQ(follower.followDirection, row.after);
  }
}

TEST_F(PathKitTest, ALoopStartsAgainAndAPingPongTurnsAtTheEnd) {
  struct Row {
    FollowType type;
    std::vector<int> tail;
  };
  // Starting at 36 the six visits are 36, 37, 38, 39 and then two more, so the last four show the
  // turn.
  const Row rows[] = {{FollowType::Loop, {38, 39, 0, 1}}, {FollowType::PingPong, {38, 39, 38, 37}}};
  for (const Row& row : rows) {
    rider->set_position({36, 0, 0});
    // Speed 100 would cover 10 units in a step, yet the visits expected below skip no sample.
    PathFollower& follower = WaypointProExtensions::FollowPath(*rider, "line", 100, row.type, FollowDirection::Forward);
    EXPECT_EQ(follower.CurrentIndex(), 36);
    const std::vector<int> seen = Visits(follower, 6);
    ASSERT_EQ(seen.size(), 6U);
    EXPECT_EQ(std::vector<int>(seen.end() - 4, seen.end()), row.tail);
    WaypointProExtensions::StopFollowing(*rider);
    // Lets the removal take effect before the next row asks for a follower on the same rider.
    Step();
  }
}

TEST_F(PathKitTest, AOnceFollowEndsWithTheEventAndATargetFollowGoesBackWithout) {
  int finished = 0;
  PathFollower::OnFinished().add([&] { ++finished; });
  // A start beside the path, nearest to sample 36.
  rider->set_position({36.4F, 0.2F, 0});
  PathFollower& follower = WaypointProExtensions::FollowPath(*rider, "line", 10, FollowType::Once,
                                                             FollowDirection::Forward);
  // At speed 10 the rider covers one unit a step, so 30 steps are ample for the three samples
  // left.
  Step(30);
  EXPECT_TRUE(follower.isFinished);
  EXPECT_EQ(finished, 1);
  // Arrival means being within the follower's own tolerance, so an exact comparison would be too
  // strict.
  EXPECT_LT((rider->position() - engine::Vector3{39, 0, 0}).sqr_magnitude(), PathFollower::kOnPointSqrDistance);

  // The nearest sample to x = 5.2 is 5, which lies behind the rider at 39, hence the backward
  // direction. The same follower component is reused, so the earlier reference stays valid.
  WaypointProExtensions::FollowPathToPoint(*rider, "line", {5.2F, 3}, 10);
  EXPECT_EQ(follower.followDirection, FollowDirection::Backward);
  // The 34 units back take about 34 steps, well within 100.
  Step(100);
  EXPECT_EQ(rider->position(), (engine::Vector3{5, 0, 0}));
  EXPECT_EQ(follower.CurrentIndex(), 5);
  // Still 1: reaching a target point does not raise the event.
  EXPECT_EQ(finished, 1);
}

TEST_F(PathKitTest, ClosestPointsAndSegmentsTakeTheEarliestOnTies) {
  PathFollower& follower = PathFollower::Create(*rider);
  follower.pathData = Line();
  // 2.5 is equally far from samples 2 and 3, and the lower index wins.
  EXPECT_EQ(follower.GetClosestPointIndex(0, {2.5F, 1, 0}), 2);
  // The search begins at index 30, so nearer samples before it are ignored.
  EXPECT_EQ(follower.GetClosestPointIndex(30, {0, 0, 0}), 30);
  EXPECT_EQ(follower.GetClosestPointIndex(30, {45, 0, 0}), 39);
  // x = 20 is shared by both segments, and the first is taken.
  EXPECT_EQ(follower.GetClosestLineIndex({20, 5, 0}), 0);
  EXPECT_EQ(follower.GetClosestLineIndex({25, 5, 0}), 1);
  // The projection falls before the segment, so the result is clamped to its start point.
  EXPECT_EQ(PathFollower::ComputeClosestPointFromPointToLine({-3, 2, 0}, {0, 0, 0}, {4, 0, 0}),
            (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(PathFollower::ComputeClosestPointFromPointToLine({2, 2, 0}, {0, 0, 0}, {4, 0, 0}),
            (engine::Vector3{2, 0, 0}));
}

TEST_F(PathKitTest, AMissingPathLogsItsNameAndLeavesTheFollowerIdle) {
  rider->set_position({3, 0, 0});
  PathFollower& follower = WaypointProExtensions::Log(
      WaypointProExtensions::FollowPath(*rider, "nowhere", 5, FollowType::Loop, FollowDirection::Forward), true);
  Step(5);
  EXPECT_TRUE(log_.contains("[WaypointManager] couldn't find path('nowhere')"));
  EXPECT_EQ(rider->position(), (engine::Vector3{3, 0, 0}));
  // A follower without a path is idle, which is not the same as finished.
  EXPECT_FALSE(follower.isFinished);

  // Logging was switched on for this follower above and stays on for the second call, which is why
  // its message is expected.
  WaypointProExtensions::FollowPath(*rider, "line", 5, FollowType::Loop, FollowDirection::Forward);
  Step(2);
  EXPECT_TRUE(log_.contains("[Rider] Follow() Path:, Type:Loop, Speed:5"));
}

TEST_F(PathKitTest, StoppingRemovesTheFollowerAndDoesNothingWithoutOne) {
  engine::Transform& idle = engine_.create_object("Idle").transform();
  // Stopping an object that never had a follower must neither fail nor add one.
  WaypointProExtensions::StopFollowing(idle);
  Step();
  EXPECT_EQ(idle.object().get_component<PathFollower>(), nullptr);

  WaypointProExtensions::FollowPath(*rider, "line", 1, FollowType::Loop, FollowDirection::Forward);
  WaypointProExtensions::StopFollowing(*rider);
  Step();
  EXPECT_EQ(rider->object().get_component<PathFollower>(), nullptr);
}

TEST_F(PathKitTest, ACooltimerRunsItsActionOnceAndRemovesItself) {
  PathFollower& follower = WaypointProExtensions::FollowPath(*rider, "line", 1, FollowType::Loop,
                                                             FollowDirection::Forward);
  // 0.35 s falls between steps, so the timer is still present after three steps and gone after
  // five.
  WaypointProExtensions::Duration(follower, 0.35F);
  Step(3);
  const engine::Vector3 moving = rider->position();
  EXPECT_NE(rider->object().get_component<Tq7::Cooltimer>(), nullptr);
  Step(2);
  EXPECT_EQ(rider->object().get_component<Tq7::Cooltimer>(), nullptr);
  const engine::Vector3 stopped = rider->position();
  Step(5);
  EXPECT_EQ(rider->position(), stopped);
  // The rider went on moving after 0.3 s, so it was the timer that stopped it and not an early
  // halt.
  EXPECT_NE(moving, stopped);
}

}  // namespace
