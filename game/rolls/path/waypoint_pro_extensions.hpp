#pragma once

#include <string_view>

#include "engine/core/transform.hpp"
#include "engine/math/vector2.hpp"
#include "game/rolls/path/path_follower.hpp"

// Chainable shortcuts of the path kit: start, stop and tune an object's
// following of a path registered with the scene's waypoint manager.
class WaypointProExtensions {
 public:
  static Tq7::PathFollower& FollowPath(engine::Transform& transform, std::string_view pathName, float speed,
                                       Tq7::FollowType type, Tq7::FollowDirection direction);
  static Tq7::PathFollower& FollowPathToPoint(engine::Transform& transform, std::string_view pathName,
                                              engine::Vector2 target, float speed);
  static void StopFollowing(engine::Transform& transform) { Tq7::PathFollower::Stop(transform); }
  // Stops the following after that many seconds.
  static Tq7::PathFollower& Duration(Tq7::PathFollower& follower, float seconds);
  static Tq7::PathFollower& Flip(Tq7::PathFollower& follower, bool on);
  static Tq7::PathFollower& LookForward(Tq7::PathFollower& follower, bool on);
  static Tq7::PathFollower& SmoothLookForward(Tq7::PathFollower& follower, bool on, float turnSpeed);
  static Tq7::PathFollower& Log(Tq7::PathFollower& follower, bool on);
};
