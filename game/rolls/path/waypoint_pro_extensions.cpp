/*
 * Starts and tunes path following by path name. The two start calls look the path up through the
 * scene's manager, fetch the transform's follower and hand it the path. The tuning calls change a
 * follower they are given and return it, so they can be chained onto a start call.
 */
#include "game/rolls/path/waypoint_pro_extensions.hpp"

#include <fmt/format.h>

#include <memory>

#include "engine/log/log.hpp"
#include "game/rolls/path/cooltimer.hpp"
#include "game/rolls/path/waypoint_manager.hpp"

namespace {

// The registered path of that name; logs the error (and gives null) when the
// scene has no such path, or no waypoint manager at all.
std::shared_ptr<Tq7::PathData> FindPath(std::string_view pathName) {
  const engine::Ref<Tq7::WaypointManager> manager = Tq7::WaypointManager::instance();
  std::shared_ptr<Tq7::PathData> path = manager ? manager->GetPathData(pathName) : nullptr;
  if (!path) engine::log_error(fmt::format("[WaypointManager] couldn't find path('{0}')", pathName));
  return path;
}

}  // namespace

Tq7::PathFollower& WaypointProExtensions::FollowPath(engine::Transform& transform, std::string_view pathName,
                                                     float speed, Tq7::FollowType type,
                                                     Tq7::FollowDirection direction) {
  std::shared_ptr<Tq7::PathData> path = FindPath(pathName);
  Tq7::PathFollower& follower = Tq7::PathFollower::Create(transform);
  // The follower is returned even when the name is unknown, so a chain of tuning calls still has
  // an object to work on; it just gets no Follow order.
  if (path) follower.Follow(std::move(path), speed, type, direction);
  return follower;
}

Tq7::PathFollower& WaypointProExtensions::FollowPathToPoint(engine::Transform& transform, std::string_view pathName,
                                                            engine::Vector2 target, float speed) {
  std::shared_ptr<Tq7::PathData> path = FindPath(pathName);
  Tq7::PathFollower& follower = Tq7::PathFollower::Create(transform);
  // No direction or follow type is passed here: the follower works out the way from the target.
  if (path) follower.FollowToPoint(std::move(path), speed, target);
  return follower;
}

Tq7::PathFollower& WaypointProExtensions::Duration(Tq7::PathFollower& follower, float seconds) {
  // The timer may fire after the follower is gone, so the callback captures a reference and tests
  // it instead of holding the raw object.
  Tq7::Cooltimer::Set(follower, seconds, [self = follower.ref_as<Tq7::PathFollower>()] {
    if (self) self->StopFollowing();
  });
  return follower;
}

Tq7::PathFollower& WaypointProExtensions::Flip(Tq7::PathFollower& follower, bool on) {
  follower.SetFlip(on);
  return follower;
}

Tq7::PathFollower& WaypointProExtensions::LookForward(Tq7::PathFollower& follower, bool on) {
  follower.SetLookForward(on);
  return follower;
}

Tq7::PathFollower& WaypointProExtensions::SmoothLookForward(Tq7::PathFollower& follower, bool on, float turnSpeed) {
  follower.SetSmoothLookForward(on, turnSpeed);
  return follower;
}

Tq7::PathFollower& WaypointProExtensions::Log(Tq7::PathFollower& follower, bool on) {
  follower.logMessage = on;
  return follower;
}
