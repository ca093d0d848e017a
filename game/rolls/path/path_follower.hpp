#pragma once

#include <memory>

#include "engine/core/coroutine.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "game/rolls/path/path_data.hpp"

namespace engine {
class Collider2D;
class Engine;
}  // namespace engine

namespace Tq7 {

// Moves its object along a path's sampled points, once, in a loop or back
// and forth, in either direction, optionally turning it: flipped left or
// right, its up axis along the way, or that turn smoothed.
class PathFollower : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Event<> OnFinished;
  };

  static constexpr float kOnPointSqrDistance = 0.1F;
  static constexpr int kClosestPointSpan = PathData::kSamplesPerSegment;

  // Raised when a one-way follow reaches its end.
  static engine::Event<>& OnFinished();

  bool logMessage = false;
  std::shared_ptr<PathData> pathData;
  FollowType followType = FollowType::Once;
  FollowDirection followDirection = FollowDirection::Forward;
  float moveSpeed = 1;
  float rotateSpeed = 10;
  bool isFinished = false;

  // The transform's follower, added when it has none.
  static PathFollower& Create(engine::Transform& transform);
  // Stops and removes the transform's follower; nothing without one.
  static void Stop(engine::Transform& transform);

  void StopFollowing();
  void SetFlip(bool on);
  void SetLookForward(bool on);
  void SetSmoothLookForward(bool on, float turnSpeed);

  void Follow(std::shared_ptr<PathData> path, float speed, FollowType type, FollowDirection direction);
  // Along the path to its point closest to `target`, whichever way that is.
  void FollowToPoint(std::shared_ptr<PathData> path, float speed, engine::Vector2 target);
  // Turns the collider off for a second.
  engine::Coroutine OffObstacleCollider(engine::Ref<engine::Collider2D> collider);

  int CurrentIndex() const { return _currentIndex; }
  int StartIndex() const;
  int EndIndex() const;
  bool IsEndPoint(int index) const;
  bool IsOnPoint(int index) const;
  // The index after n for the type and direction; -1 when there is none.
  // A ping-pong turns the direction at the ends.
  int GetNextIndex(int n);
  // The control segment closest to p (a later one only when strictly closer).
  int GetClosestLineIndex(engine::Vector3 p) const;
  // The sample closest to p among s .. s + 20 (the earliest on ties).
  int GetClosestPointIndex(int s, engine::Vector3 p) const;
  static engine::Vector3 ComputeClosestPointFromPointToLine(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b);
  // One frame's step toward sample i, turning as the mode asks.
  void MoveTo(int index);

 private:
  bool _flip = false;
  bool _lookForward = false;
  bool _smoothLookForward = false;
  int _currentIndex = 0;
  engine::RoutineHandle followRoutine;
  engine::RoutineHandle toPointRoutine;

  int LastIndex() const { return static_cast<int>(pathData->linePoints.size()) - 1; }
  int Clamped(int index) const;
  int ClosestIndex(engine::Vector3 p) const;
  void Turn(engine::Vector3 to);
  engine::Coroutine FollowPath();
  engine::Coroutine FollowPathToPoint(int target);
};

}  // namespace Tq7
