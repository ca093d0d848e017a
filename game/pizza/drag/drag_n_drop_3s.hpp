#pragma once

#include <unordered_map>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/event_binding.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/camera.hpp"
#include "engine/text/enum_table.hpp"
#include "gestures/gesture_events.hpp"
#include "tween/tween.hpp"

namespace Game::Scripts::Vorlo {

// The one world axis a constrained drag moves along.
enum class Axis { X = 0, Y = 1 };
ENGINE_ENUM_TABLE(Axis, {Axis::X, "X"}, {Axis::Y, "Y"})

// A kitchen tool the child moves with a finger: the movable object follows
// the pointer, and on release it is either carried onto the target (a drop
// within DistanceToSuccessDrop on x and y) or sent back to where it started.
// Input comes from the collider of the component's own object, or, with
// useGestureLibrary, from the gesture library's global drags (every
// connected component hears every drag and filters by isActive and
// IsDragging). Subclasses shape it by overriding the virtual operations.
class DragNDrop3S : public engine::Script, public engine::PointerHandler {
 public:
  static constexpr float LerpSpeed = 0.2F;
  static constexpr float TweenSpeed = 0.6F;
  static constexpr float ScaleSizeDivision = 3.0F;
  static constexpr float ScaleDuration = 0.3F;

  engine::EventBinding<> DragSuccessComplete;
  engine::Event<> DragStart;
  engine::Event<engine::Vector2> Drag;
  engine::Event<bool> DragEnd;
  engine::Event<> ToTargetMoved;
  engine::Event<> PositionRestored;

  bool isActive = true;
  engine::Ref<engine::Camera> _camera;
  bool neverTargetActive = false;
  bool _targetAlwaysActive = false;
  bool _deactiveMovableInsteadTarget = false;
  bool _restorePositions = true;
  bool _restoreRotation = true;
  bool _useRotation = true;
  bool _inactiveAfterDrop = true;
  bool _moveToTargetAfterDrop = true;
  bool _inactiveTargetBefore = false;
  float _distanceToSuccessDrop = 1.0F;
  engine::Vector3 _dragOffset;
  engine::Ref<engine::SceneObject> _movableObject;
  engine::Ref<engine::SceneObject> _targetObject;
  bool _onlyByAxis = false;
  Axis _axis = Axis::X;
  bool useGestureLibrary = false;
  bool moveMomentarily = false;
  bool autoDrop = false;
  bool moveToTargetByTap = false;
  bool moveToTargetByTapDivideBy2N5 = false;

  bool IsDragging = false;

  const engine::Ref<engine::Camera>& Camera() const { return _camera; }
  void Camera(const engine::Ref<engine::Camera>& camera) { _camera = camera; }
  bool InactiveAfterDrop() const { return _inactiveAfterDrop; }
  void InactiveAfterDrop(bool value) { _inactiveAfterDrop = value; }
  bool MoveToTargetAfterDrop() const { return _moveToTargetAfterDrop; }
  void MoveToTargetAfterDrop(bool value) { _moveToTargetAfterDrop = value; }
  float DistanceToSuccessDrop() const { return _distanceToSuccessDrop; }
  void DistanceToSuccessDrop(float value) { _distanceToSuccessDrop = value; }
  const engine::Ref<engine::SceneObject>& MovableObject() const { return _movableObject; }
  void MovableObject(const engine::Ref<engine::SceneObject>& value) { _movableObject = value; }
  const engine::Ref<engine::SceneObject>& TargetObject() const { return _targetObject; }
  void TargetObject(const engine::Ref<engine::SceneObject>& value) { SetTargetObject(value); }
  engine::Vector3 DefaultPosition() const { return _defaultPosition; }
  void DefaultPosition(engine::Vector3 value) { _defaultPosition = value; }

  // The virtual operations, in slot order.
  void awake() override;
  void on_destroy() override;
  virtual void SubscribeDragComplete(const engine::Event<>::Handler& handler) = 0;
  virtual void UnsubscribeDragComplete(const engine::Event<>::Handler& handler) = 0;
  virtual void GestureOnDragStart(const engine::gestures::Drag& gesture);
  virtual void GestureOnDrag(const engine::gestures::Drag& gesture);
  virtual void GestureOnDragEnd(const engine::gestures::Drag& gesture);
  void on_pointer_down() override;
  void on_pointer_drag() override;
  void on_pointer_up() override;
  virtual void OnDragStart();
  virtual void OnDrag(engine::Vector2 point);
  virtual void OnDragEnd();
  virtual void DragEndCore(bool successful);
  virtual void ForceDragEnd(bool successful);
  virtual void SetTargetObject(const engine::Ref<engine::SceneObject>& target);
  virtual void SetTargetActive(bool active);
  virtual void SetMovableActive(bool active);
  virtual engine::tw::Tween OnPositionRestored();
  virtual void OnRestorePosition();
  virtual void ChangeOrderLayer(bool onDrag) = 0;

  void SetActive(bool active) { isActive = active; }
  void UpdateDefaults();
  void FindMainCamera();
  bool IsCorrectDrop() const;
  void MoveToTarget();
  void RestorePositions();
  engine::tw::Tween RestoreRotation();
  void MoveTransformTo(engine::Transform& target, engine::Vector2 point) const;
  engine::Vector2 GetTouchToWorldPoint(engine::Vector2 screenPoint) const;
  void ScaleEffect(const engine::Ref<engine::SceneObject>& target, int pulses);

 protected:
  engine::Transform& Movable() const { return _movableObject->transform(); }
  engine::Ref<engine::Transform> MovableRef() const;
  // The pointer's current world point (x and y).
  engine::Vector2 PointerWorldPoint() const;

 private:
  void ConnectGestureLibrary();
  void DisconnectGestureLibrary();
  // Raises PositionRestored.
  void RaisePositionRestored() { PositionRestored.raise(); }
  void OnMovedToTarget();
  void ShowTargetAfterRestore() { SetTargetActive(_targetAlwaysActive); }

  engine::Vector3 _defaultPosition;
  engine::Quaternion _defaultRotation = engine::Quaternion::identity();
  std::unordered_map<engine::Ref<engine::SceneObject>, engine::tw::Tween> _scaleTweeness;
  bool _gestureLibraryConnected = false;
};

}  // namespace Game::Scripts::Vorlo
