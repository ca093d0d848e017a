/*
 * Moves an object along the sampled points of a PathData, one step a frame. Follow and
 * FollowToPoint store the path and speed, stop a running routine, find the sample nearest to the
 * object and start the matching coroutine. Both coroutines work on _currentIndex: away from that
 * sample MoveTo turns and moves the object, and on it GetNextIndex chooses the next. The path must
 * not be null, since the nearest-sample search reads it before the coroutine starts.
 */
#include "game/rolls/path/path_follower.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform_axes.hpp"
#include "engine/log/log.hpp"
#include "engine/physics2d/collider_2d.hpp"

namespace Tq7 {

namespace {

constexpr float kSmallDirection = 1e-5F;
constexpr float kColliderOffTime = 1;

float FrameTime() { return engine::Engine::current().time().smooth_delta_time(); }

}  // namespace

engine::Event<>& PathFollower::OnFinished() { return engine::Engine::current().module_state<State>().OnFinished; }

PathFollower& PathFollower::Create(engine::Transform& transform) {
  auto* follower = transform.object().get_component<PathFollower>();
  if (follower == nullptr) follower = &transform.object().add_component<PathFollower>();
  return *follower;
}

void PathFollower::Stop(engine::Transform& transform) {
  auto* follower = transform.object().get_component<PathFollower>();
  if (follower == nullptr) return;
  follower->StopFollowing();
  transform.object().engine().destroy(*follower);
}

void PathFollower::StopFollowing() {
  // Both routines move the same transform and share _currentIndex, so neither may be left running
  // when a new one starts.
  stop_routine(followRoutine);
  stop_routine(toPointRoutine);
}

void PathFollower::SetFlip(bool on) {
  // The three turning modes exclude one another. Each setter clears the other two even when `on`
  // is false, so SetFlip(false) ends all turning.
  _flip = on;
  _lookForward = false;
  _smoothLookForward = false;
}

void PathFollower::SetLookForward(bool on) {
  _lookForward = on;
  _flip = false;
  _smoothLookForward = false;
}

void PathFollower::SetSmoothLookForward(bool on, float turnSpeed) {
  _smoothLookForward = on;
  _flip = false;
  _lookForward = false;
  rotateSpeed = turnSpeed;
}

int PathFollower::ClosestIndex(engine::Vector3 p) const {
  // Searches in two stages: the nearest control segment first, then samples from that segment's
  // start. Segment 3 begins at sample 60.
  return GetClosestPointIndex(GetClosestLineIndex(p) * PathData::kSamplesPerSegment, p);
}

void PathFollower::Follow(std::shared_ptr<PathData> path, float speed, FollowType type, FollowDirection direction) {
  pathData = std::move(path);
  moveSpeed = speed;
  followType = type;
  followDirection = direction;
  StopFollowing();
  // Following begins at the nearest sample, not at the path's start.
  _currentIndex = ClosestIndex(transform().position());
  followRoutine = start_routine(engine::routine(FollowPath()));
}

void PathFollower::FollowToPoint(std::shared_ptr<PathData> path, float speed, engine::Vector2 target) {
  pathData = std::move(path);
  moveSpeed = speed;
  followType = FollowType::Once;
  StopFollowing();
  _currentIndex = ClosestIndex(transform().position());
  const int targetIndex = ClosestIndex({target.x, target.y, 0});
  // From sample 45 to target 12 the object goes backward. Equal indices also choose backward.
  followDirection = _currentIndex >= targetIndex ? FollowDirection::Backward : FollowDirection::Forward;
  toPointRoutine = start_routine(engine::routine(FollowPathToPoint(targetIndex)));
}

// The inner max keeps the bounds in order for std::clamp when the path has no samples.
int PathFollower::Clamped(int index) const { return std::clamp(index, 0, std::max(LastIndex(), 0)); }

// An empty path gives nothing to follow, so the routines end at once.
engine::Coroutine PathFollower::FollowPath() {
  // Waiting first lets the caller still choose a turning mode after Follow returns and before the
  // first move.
  co_yield engine::next_frame();
  if (logMessage) {
    engine::log_info(fmt::format("[{0}] Follow() Path:{1}, Type:{2}, Speed:{3}", object().name(), pathData->name(),
                                 engine::enum_name(followType), moveSpeed));
  }
  isFinished = false;
  while (!pathData->linePoints.empty()) {
    // GetNextIndex can return -1, as PingPong does on a path of one sample, and at() would throw
    // on that.
    _currentIndex = Clamped(_currentIndex);
    if (IsOnPoint(_currentIndex)) {
      if (followType == FollowType::Once && _currentIndex == EndIndex()) {
        // Set before the event, so listeners already see the finished state.
        isFinished = true;
        OnFinished().raise();
        co_return;
      }
      // Only the index changes in this frame; the move towards the new sample starts in the next
      // one.
      _currentIndex = GetNextIndex(_currentIndex);
    } else {
      MoveTo(_currentIndex);
    }
    co_yield engine::next_frame();
  }
}

engine::Coroutine PathFollower::FollowPathToPoint(int target) {
  co_yield engine::next_frame();
  if (logMessage) {
    engine::log_info(
        fmt::format("[{0}] FollowToPoint() Path:{1}, Speed:{2}", object().name(), pathData->name(), moveSpeed));
  }
  if (pathData->linePoints.empty()) co_return;
  // IsOnPoint reads the sample with at(), so the target has to be in range before the loop tests
  // it.
  target = Clamped(target);
  // Arrival ends the routine quietly: unlike FollowPath it neither raises OnFinished nor sets
  // isFinished.
  while (!IsOnPoint(target)) {
    _currentIndex = Clamped(_currentIndex);
    if (IsOnPoint(_currentIndex)) {
      if (_currentIndex == EndIndex()) co_return;
      _currentIndex = GetNextIndex(_currentIndex);
    } else {
      MoveTo(_currentIndex);
    }
    co_yield engine::next_frame();
  }
}

engine::Coroutine PathFollower::OffObstacleCollider(engine::Ref<engine::Collider2D> collider) {
  collider->set_enabled(false);
  co_yield engine::wait_seconds(kColliderOffTime);
}

// Start and end swap with the direction: going backward, the last sample is the start and 0 the
// end.
int PathFollower::StartIndex() const { return followDirection == FollowDirection::Forward ? 0 : LastIndex(); }

int PathFollower::EndIndex() const { return followDirection == FollowDirection::Backward ? 0 : LastIndex(); }

bool PathFollower::IsEndPoint(int index) const { return followType == FollowType::Once && index == EndIndex(); }

bool PathFollower::IsOnPoint(int index) const {
  // Compares squared lengths, which avoids a square root. The index must already be clamped.
  return (pathData->linePoints.at(static_cast<std::size_t>(index)) - transform().position()).sqr_magnitude() <
         kOnPointSqrDistance;
}

int PathFollower::GetNextIndex(int n) {
  const bool forward = followDirection == FollowDirection::Forward;
  const bool backward = followDirection == FollowDirection::Backward;
  switch (followType) {
    case FollowType::Once:
      // -1 means that no sample follows.
      if (forward) return n < EndIndex() ? n + 1 : -1;
      if (backward) return n > 0 ? n - 1 : -1;
      return -1;
    case FollowType::Loop:
      if (forward) return n >= EndIndex() ? StartIndex() : n + 1;
      if (backward) return n <= 0 ? StartIndex() : n - 1;
      return -1;
    case FollowType::PingPong:
      if (forward) {
        if (n < EndIndex()) return n + 1;
        // PingPong changes the stored direction here. With last index 60, arriving forward at 60
        // turns to backward and returns 59.
        followDirection = FollowDirection::Backward;
        return n - 1;
      }
      if (backward) {
        if (n > 0) return n - 1;
        followDirection = FollowDirection::Forward;
        return n + 1;
      }
      return -1;
  }
  return -1;
}

engine::Vector3 PathFollower::ComputeClosestPointFromPointToLine(engine::Vector3 p, engine::Vector3 a,
                                                                 engine::Vector3 b) {
  const engine::Vector3 ab = b - a;
  // Two equal control points would otherwise lead to 0 / 0 below.
  if (ab.sqr_magnitude() == 0) return a;
  // t is the position of p's projection along the segment. For a = (0, 0), b = (10, 0) and p = (4,
  // 3) it is 40 / 100 = 0.4, which gives (4, 0).
  const float t = engine::Vector3::dot(p - a, ab) / ab.sqr_magnitude();
  if (t < 0) return a;
  if (t > 1) return b;
  return a + ab * t;
}

int PathFollower::GetClosestLineIndex(engine::Vector3 p) const {
  const std::vector<engine::Vector3>& points = pathData->points;
  int closest = 0;
  float best = 0;
  for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
    const auto at = static_cast<std::size_t>(i);
    const float distance = (ComputeClosestPointFromPointToLine(p, points[at], points[at + 1]) - p).sqr_magnitude();
    // The first segment sets the starting distance, and the strict comparison keeps the earlier
    // one on a tie. With fewer than two control points the result is 0.
    if (i == 0 || distance < best) {
      closest = i;
      best = distance;
    }
  }
  return closest;
}

int PathFollower::GetClosestPointIndex(int s, engine::Vector3 p) const {
  const std::vector<engine::Vector3>& samples = pathData->linePoints;
  // The search stops at the last sample. If s lies beyond it the loop does not run and s is
  // returned, which the coroutines clamp later.
  const int last = std::min(s + kClosestPointSpan, static_cast<int>(samples.size()) - 1);
  int closest = s;
  float best = 0;
  for (int i = s; i <= last; ++i) {
    const float distance = (samples.at(static_cast<std::size_t>(i)) - p).sqr_magnitude();
    if (i == s || distance < best) {
      closest = i;
      best = distance;
    }
  }
  return closest;
}

void PathFollower::Turn(engine::Vector3 to) {
  const engine::Vector3 p = transform().position();
  if (_flip) {
    // A target straight above or below counts as right.
    engine::set_right(transform(), to.x - p.x >= 0 ? engine::Vector3::right() : engine::Vector3::left());
  } else if (_lookForward) {
    engine::set_up(transform(), {to.x - p.x, to.y - p.y, 0});
  } else if (_smoothLookForward) {
    engine::Vector3 direction{to.x - p.x, to.y - p.y, 0};
    const float length = direction.magnitude();
    // A tiny vector becomes zero instead of being divided by a length near 0.
    direction = length <= kSmallDirection ? engine::Vector3::zero() : direction * (1 / length);
    // Speed 5 and a frame of 0.02 s turn a tenth of the way; the limit of 1 prevents turning past
    // the target.
    const float t = std::clamp(rotateSpeed * FrameTime(), 0.0F, 1.0F);
    const engine::Vector3 up = transform().up();
    engine::set_up(transform(), up + (direction - up) * t);
  }
}

void PathFollower::MoveTo(int index) {
  const engine::Vector3 q = pathData->linePoints.at(static_cast<std::size_t>(index));
  // Turning comes before the move, while the old position still gives the direction to the sample.
  Turn(q);
  const engine::Vector3 p = transform().position();
  const engine::Vector3 way = q - p;
  const float step = moveSpeed * FrameTime();
  const float distance = way.magnitude();
  // Within one step the object lands exactly on the sample, which avoids overshooting and a
  // division by 0. Otherwise speed 3 and 0.02 s give a step of 0.06, a fifth of a distance of 0.3.
  transform().set_position(distance <= step ? q : p + way * (step / distance));
}

}  // namespace Tq7
