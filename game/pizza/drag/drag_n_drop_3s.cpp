/*
 * Turns pointer or gesture input into a drag with a start, moves and an end, then carries the
 * object onto its target or home again. Both input routes meet in OnDragStart, OnDrag and
 * OnDragEnd; the end measures the distance to the target and hands the verdict to DragEndCore,
 * which starts the tweens and raises the events. IsDragging ties the three steps together, so
 * moves and ends without a start are ignored. The home pose must be recorded by UpdateDefaults
 * before a return can use it.
 */
#include "game/pizza/drag/drag_n_drop_3s.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input_system.hpp"
#include "game/pizza/kit/q_virtual.hpp"
#include "gestures/gesture_recognizer.hpp"
#include "tween/tw.hpp"

namespace Game::Scripts::Vorlo {

namespace {

// Compared with squared lengths, so 1e-10 stands for a distance of 0.00001 units.
constexpr float kSamePlace = 1e-10F;
// Compared with the dot product of two unit quaternions, the cosine of half the angle between
// them: 0.999999 is a difference of about 0.16 degrees.
constexpr float kSameRotation = 0.999999F;

float SqrDistance(engine::Vector3 a, engine::Vector3 b) {
  return (a - b).sqr_magnitude();
}

}  // namespace

void DragNDrop3S::awake() {
  _scaleTweeness.clear();
  if (!_movableObject) _movableObject = object().ref();
  FindMainCamera();
  if (useGestureLibrary) ConnectGestureLibrary();
  if (moveToTargetByTapDivideBy2N5) moveToTargetByTap = false;
}

void DragNDrop3S::on_destroy() {
  if (useGestureLibrary) DisconnectGestureLibrary();
}

void DragNDrop3S::ConnectGestureLibrary() {
  auto& gestures = engine::gestures::recognizer(object().engine());
  using Handler = engine::Event<const engine::gestures::Drag&>::Handler;
  gestures.drag_began.add(Handler::member(this, &DragNDrop3S::GestureOnDragStart, life_token()));
  gestures.dragged.add(Handler::member(this, &DragNDrop3S::GestureOnDrag, life_token()));
  gestures.drag_ended.add(Handler::member(this, &DragNDrop3S::GestureOnDragEnd, life_token()));
  _gestureLibraryConnected = true;
}

void DragNDrop3S::DisconnectGestureLibrary() {
  // The flag records a connection really made, so nothing is removed if useGestureLibrary was
  // switched on only after awake.
  if (!_gestureLibraryConnected) return;
  auto& gestures = engine::gestures::recognizer(object().engine());
  using Handler = engine::Event<const engine::gestures::Drag&>::Handler;
  gestures.drag_began.remove(Handler::member(this, &DragNDrop3S::GestureOnDragStart, life_token()));
  gestures.dragged.remove(Handler::member(this, &DragNDrop3S::GestureOnDrag, life_token()));
  gestures.drag_ended.remove(Handler::member(this, &DragNDrop3S::GestureOnDragEnd, life_token()));
  _gestureLibraryConnected = false;
}

void DragNDrop3S::GestureOnDragStart(const engine::gestures::Drag& /*gesture*/) {
  OnDragStart();
}
void DragNDrop3S::GestureOnDrag(const engine::gestures::Drag& /*gesture*/) {
  OnDrag(PointerWorldPoint());
}
void DragNDrop3S::GestureOnDragEnd(const engine::gestures::Drag& /*gesture*/) {
  OnDragEnd();
}

void DragNDrop3S::on_pointer_down() {
  // While the gesture library drives the drag, the collider's own callbacks are ignored; otherwise
  // one touch would be handled twice.
  if (!useGestureLibrary) OnDragStart();
}

void DragNDrop3S::on_pointer_drag() {
  if (!useGestureLibrary) OnDrag(PointerWorldPoint());
}

void DragNDrop3S::on_pointer_up() {
  if (!useGestureLibrary) OnDragEnd();
}

engine::Vector2 DragNDrop3S::PointerWorldPoint() const {
  return GetTouchToWorldPoint(engine::input_system(object().engine()).state().pointer_position());
}

engine::Vector2 DragNDrop3S::GetTouchToWorldPoint(engine::Vector2 screenPoint) const {
  // With no camera the object's own position stands in for the pointer, so the drag has nowhere to
  // pull it.
  if (!_camera)
    return _movableObject ? static_cast<engine::Vector2>(Movable().position()) : engine::Vector2{};
  const engine::Vector3 world =
      _camera->screen_to_world({screenPoint.x, screenPoint.y, _camera->transform().position().z});
  return {world.x, world.y};
}

engine::Ref<engine::Transform> DragNDrop3S::MovableRef() const {
  return Movable().ref_as<engine::Transform>();
}

// An object made while the scene is still waking (before the camera is
// enabled) finds no main camera yet: it looks again when a drag starts.
void DragNDrop3S::FindMainCamera() {
  if (_camera) return;
  if (engine::Camera* main = engine::Camera::main_camera()) _camera = main->ref_as<engine::Camera>();
}

void DragNDrop3S::OnDragStart() {
  if (!isActive || !_movableObject) return;
  FindMainCamera();
  // In tap mode the touch itself counts as a successful drop. DragStart is not raised, and
  // IsDragging stays false, so the moves and the release that follow do nothing. The rotation and
  // restore flags stay off afterwards. The order layer is raised last because DragEnd handlers may
  // have just reset it.
  if (moveToTargetByTap) {
    IsDragging = false;
    _useRotation = false;
    _restorePositions = false;
    _restoreRotation = false;
    ForceDragEnd(true);
    ChangeOrderLayer(true);
    return;
  }
  IsDragging = true;
  // A home position at the origin is taken as not yet recorded, so the pose at this first drag
  // becomes home. One set earlier, by SetTargetObject for example, is kept.
  if (_defaultPosition.sqr_magnitude() < kSamePlace) UpdateDefaults();
  DragStart.raise();
  SetTargetActive(true);
  if (_useRotation && _targetObject) {
    engine::tw::local_rotate(MovableRef(), _targetObject->transform().euler_angles(), TweenSpeed);
  }
}

void DragNDrop3S::OnDrag(engine::Vector2 point) {
  if (!isActive || !IsDragging || !_movableObject) return;
  MoveTransformTo(Movable(), point);
  Drag.raise(point);
  // OnDragEnd clears IsDragging, so after an automatic drop the rest of the same touch is ignored.
  if (autoDrop && IsCorrectDrop()) OnDragEnd();
}

void DragNDrop3S::MoveTransformTo(engine::Transform& target, engine::Vector2 point) const {
  const engine::Vector3 current = target.position();
  engine::Vector3 aim{point.x, point.y, current.z};
  if (_onlyByAxis) {
    if (_axis == Axis::X) {
      aim.y = current.y;
    } else {
      aim.x = current.x;
    }
  }
  // Jumps straight to the pointer. Otherwise each call covers a fifth of the way: with no offset
  // and an aim of x = 10, the object goes from 0 to 2, then to 3.6. The step is per call, not per
  // second.
  if (moveMomentarily) {
    target.set_position(aim + _dragOffset);
    return;
  }
  const engine::Vector3 start = current + _dragOffset;
  target.set_position({start.x + (aim.x - start.x) * LerpSpeed, start.y + (aim.y - start.y) * LerpSpeed,
                       start.z + (current.z - start.z) * LerpSpeed});
}

void DragNDrop3S::OnDragEnd() {
  if (!isActive || !IsDragging) return;
  // Cleared before the events go out, so a handler that calls OnDragEnd again returns at once.
  IsDragging = false;
  DragEndCore(IsCorrectDrop());
}

bool DragNDrop3S::IsCorrectDrop() const {
  if (!_movableObject || !_targetObject) return false;
  const engine::Vector3 movable = Movable().position();
  const engine::Vector3 target = _targetObject->transform().position();
  // Depth is left out, so objects on different z planes can still match. The limit is inclusive:
  // at the default 1.0, a distance of exactly 1 succeeds.
  return engine::Vector2::distance({movable.x, movable.y}, {target.x, target.y}) <= _distanceToSuccessDrop;
}

// Settles a drag either way. The tweens are only started here, so DragEnd and DragSuccessComplete
// are raised while the object is still travelling; ToTargetMoved marks the arrival. isActive is
// cleared before any event, so with _inactiveAfterDrop the handlers already find the component
// inactive. A successful drop without the carry sends the object home and at once hides either it
// or the target.
void DragNDrop3S::DragEndCore(bool successful) {
  if (successful) {
    if (_inactiveAfterDrop) isActive = false;
    if (_inactiveTargetBefore && !_deactiveMovableInsteadTarget) SetTargetActive(false);
    if (_moveToTargetAfterDrop) {
      MoveToTarget();
    } else {
      RestorePositions();
      if (_deactiveMovableInsteadTarget) {
        SetMovableActive(false);
      } else {
        SetTargetActive(false);
      }
    }
  } else {
    RestorePositions();
  }
  DragEnd.raise(successful);
  if (successful) DragSuccessComplete.invoke();
}

void DragNDrop3S::ForceDragEnd(bool successful) {
  // A forced end finishes the drag too, so a later resume from a pause does
  // not send the object back.
  IsDragging = false;
  DragEndCore(successful);
}

void DragNDrop3S::SetTargetObject(const engine::Ref<engine::SceneObject>& target) {
  _targetObject = target;
  // Wherever the object stands when it gets a new target becomes its home.
  UpdateDefaults();
}

void DragNDrop3S::SetTargetActive(bool active) {
  // neverTargetActive blocks hiding as well as showing: the target's state is then left entirely
  // alone.
  if (!neverTargetActive && _targetObject) _targetObject->set_active(active);
}

void DragNDrop3S::SetMovableActive(bool active) {
  if (_movableObject) _movableObject->set_active(active);
}

void DragNDrop3S::UpdateDefaults() {
  if (!_movableObject) return;
  // Recorded in local space because the return tweens are local, so home follows a parent that
  // moves.
  _defaultPosition = Movable().local_position();
  _defaultRotation = Movable().local_rotation();
}

void DragNDrop3S::MoveToTarget() {
  if (!_movableObject || !_targetObject) return;
  const engine::Transform& target = _targetObject->transform();
  engine::tw::local_rotate(MovableRef(), target.euler_angles(), TweenSpeed);
  QVirtual::DoMove(MovableRef(), target.position(), TweenSpeed, false)
      .on_complete([self = ref_as<DragNDrop3S>()] {
        if (self) self->OnMovedToTarget();
      });
}

void DragNDrop3S::OnMovedToTarget() {
  if (_deactiveMovableInsteadTarget) {
    SetMovableActive(false);
  } else {
    SetTargetActive(false);
  }
  ToTargetMoved.raise();
}

// Position and rotation return independently, each under its own flag. The target's visibility is
// settled at once if no move is needed, otherwise when the tween from OnPositionRestored
// completes; an override that returns another tween therefore also decides that moment.
void DragNDrop3S::RestorePositions() {
  if (!_movableObject) return;
  if (_restorePositions) {
    if (SqrDistance(Movable().position(), _defaultPosition) < kSamePlace) {
      ShowTargetAfterRestore();
    } else {
      OnPositionRestored().on_complete([self = ref_as<DragNDrop3S>()] {
        if (self) self->ShowTargetAfterRestore();
      });
    }
  }
  if (_restoreRotation && engine::Quaternion::dot(Movable().rotation(), _defaultRotation) <= kSameRotation) {
    RestoreRotation();
  }
}

engine::tw::Tween DragNDrop3S::RestoreRotation() {
  return engine::tw::local_rotate(MovableRef(), _defaultRotation.euler_angles(), TweenSpeed);
}

// Starts the move home and, beside it, a timer of the same length that raises PositionRestored,
// leaving the returned tween's completion to the caller. The timer ignores the time scale, so
// slowed or paused game time does not hold it back.
engine::tw::Tween DragNDrop3S::OnPositionRestored() {
  engine::tw::delayed_call(
      TweenSpeed,
      [self = ref_as<DragNDrop3S>()] {
        if (self) self->RaisePositionRestored();
      },
      /*ignore_time_scale=*/true);
  return engine::tw::local_move(MovableRef(), _defaultPosition, TweenSpeed);
}

// Unlike RestorePositions, this leaves the target's visibility and the rotation alone and raises
// PositionRestored from the tween's own completion.
void DragNDrop3S::OnRestorePosition() {
  if (!_movableObject) return;
  engine::tw::local_move(MovableRef(), _defaultPosition, TweenSpeed)
      .on_complete([self = ref_as<DragNDrop3S>()] {
        if (self) self->RaisePositionRestored();
      });
}

void DragNDrop3S::ScaleEffect(const engine::Ref<engine::SceneObject>& target, int pulses) {
  if (!target) return;
  // A target that is still pulsing is left to finish, since a new punch would take its distorted
  // scale as the base. At scale 1.5 the punch is 0.5.
  if (const auto running = _scaleTweeness.find(target);
      running != _scaleTweeness.end() && running->second.is_active()) {
    return;
  }
  engine::Transform& transform = target->transform();
  _scaleTweeness[target] =
      engine::tw::punch_scale(transform.ref_as<engine::Transform>(),
                              transform.local_scale() / ScaleSizeDivision, ScaleDuration, 0, 0)
          .loops(pulses);
}

}  // namespace Game::Scripts::Vorlo
