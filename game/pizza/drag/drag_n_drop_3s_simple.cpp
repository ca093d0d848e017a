/*
 * Adds the visible side of a drag: flipping, sorting order, a scale punch and an aim sprite on the
 * target. It listens to the base class's own events between on_enable and on_disable, so the base
 * decides when a drag starts or ends and these handlers only react. The resting flip and order are
 * read once in awake and are what the sprite later returns to. A changed target needs
 * SetTargetObject, which also moves the aim.
 */
#include "game/pizza/drag/drag_n_drop_3s_simple.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"

namespace Game::Scripts::Vorlo {

void DragNDrop3SSimple::awake() {
  // Must come first: it fills in _movableObject, which PrepareAimSprite needs.
  DragNDrop3S::awake();
  if (!_movableSpriteRenderer) {
    if (auto* renderer = object().get_component<engine::SpriteRenderer>()) {
      _movableSpriteRenderer = renderer->ref_as<engine::SpriteRenderer>();
    }
  }
  if (_movableSpriteRenderer) {
    _flipXDefault = _movableSpriteRenderer->flip_x;
    _flipYDefault = _movableSpriteRenderer->flip_y;
    _defaultOrderLayer = _movableSpriteRenderer->sorting_order;
  } else {
    engine::log_warning("Movable sprite renderer is null! Forgot?");
  }
  if (aimSprite) PrepareAimSprite(aimSprite);
}

void DragNDrop3SSimple::on_enable() {
  using Handler = engine::Event<>::Handler;
  DragStart.add(Handler::member(this, &DragNDrop3SSimple::CheckDragStart, life_token()));
  DragEnd.add(engine::Event<bool>::Handler::member(this, &DragNDrop3SSimple::CheckDragEnd, life_token()));
  ToTargetMoved.add(Handler::member(this, &DragNDrop3SSimple::OnToTargetMoved, life_token()));
}

void DragNDrop3SSimple::on_disable() {
  using Handler = engine::Event<>::Handler;
  DragStart.remove(Handler::member(this, &DragNDrop3SSimple::CheckDragStart, life_token()));
  DragEnd.remove(engine::Event<bool>::Handler::member(this, &DragNDrop3SSimple::CheckDragEnd, life_token()));
  ToTargetMoved.remove(Handler::member(this, &DragNDrop3SSimple::OnToTargetMoved, life_token()));
}

void DragNDrop3SSimple::SetTargetObject(const engine::Ref<engine::SceneObject>& target) {
  DragNDrop3S::SetTargetObject(target);
  if (aimSprite) PrepareAimSprite(aimSprite);
}

void DragNDrop3SSimple::SetMovableSprite(const std::shared_ptr<engine::Sprite>& sprite) {
  if (_movableSpriteRenderer) _movableSpriteRenderer->sprite = sprite;
}

// Does nothing until both objects are known, so an aim without a target in awake waits for
// SetTargetObject. The renderer is created once, disabled, and later calls only re-parent, restyle
// and resize it.
void DragNDrop3SSimple::PrepareAimSprite(const std::shared_ptr<engine::Sprite>& sprite) {
  if (!_targetObject || !_movableObject) return;
  if (!_aimSpriteRenderer) {
    engine::SceneObject& aim = object().engine().create_object("Drag and drop AIM", &Movable());
    auto& renderer = aim.add_component<engine::SpriteRenderer>();
    renderer.set_enabled(false);
    _aimSpriteRenderer = renderer.ref_as<engine::SpriteRenderer>();
  }
  engine::Transform& target = _targetObject->transform();
  engine::Transform& aim = _aimSpriteRenderer->transform();
  aim.set_parent(target.child_count() > 0 ? &target.child(target.child_count() - 1) : &target);
  _aimSpriteRenderer->sprite = sprite;
  _aimSpriteRenderer->color = _aimColor;
  float size = 0.0F;
  if (_movableSpriteRenderer) {
    _aimSpriteRenderer->sorting_layer_id = _movableSpriteRenderer->sorting_layer_id;
    // One below the order the dragged sprite will have, so the tool is drawn over the aim: with
    // onDragOrderLayer at 10 the aim gets 9.
    _aimSpriteRenderer->sorting_order =
        (otherSortingLayer ? onDragOrderLayer : _movableSpriteRenderer->sorting_order) - 1;
    if (_movableSpriteRenderer->sprite) {
      const engine::Vector3 bounds = _movableSpriteRenderer->sprite->local_bounds().size();
      // A 2 by 1 sprite with aimSpriteSize 4 gives 3 / 4 = 0.75. A target scaled to 0.6 then adds
      // 0.4, making 1.15, to make up for the shrinking it inherits. MinAimSize keeps the aim
      // visible when there is no sprite to measure.
      size = (bounds.x + bounds.y) / static_cast<float>(aimSpriteSize);
    }
  }
  const float targetScaleX = target.local_scale().x;
  if (targetScaleX < 1.0F) size += 1.0F - std::abs(targetScaleX);
  size = std::max(size, MinAimSize);
  aim.set_local_scale({size, size, 0.0F});
  aim.set_local_position({});
}

void DragNDrop3SSimple::SetAimVisible(bool visible) {
  if (_aimSpriteRenderer) _aimSpriteRenderer->set_enabled(visible);
}

void DragNDrop3SSimple::CheckDragStart() {
  StartDrag.raise();
  if (useScaleEffect) ScaleEffect(_movableObject, 1);
  FlipMovableSprite(flipSprite);
  ChangeOrderLayer(true);
  if (showAim) SetAimVisible(true);
}

// Runs when the drag ends, not when the object arrives. Without restoreOtherSortingOrder a
// successful drop keeps the raised order, while a failed one gets it back through
// OnPositionRestored if a return move starts.
void DragNDrop3SSimple::CheckDragEnd(bool success) {
  EndDrag.raise();
  if (success) {
    OnDragComplete();
    FlipMovableSprite(keepFlipSpriteAfterDrop);
  } else {
    FlipMovableSprite(false);
  }
  if (restoreOtherSortingOrder) ChangeOrderLayer(false);
  SetAimVisible(false);
}

void DragNDrop3SSimple::OnDragComplete() {
  DragComplete.raise();
  // With _inactiveAfterDrop a completion is reported once: the handlers are dropped after the call
  // and must subscribe again for another drop.
  if (_inactiveAfterDrop) DragComplete.clear();
}

void DragNDrop3SSimple::OnToTargetMoved() {
  FlipMovableSprite(keepFlipSpriteAfterDrop);
}

// Sets absolute states and toggles nothing: true applies flipX and flipY, false the values found
// in awake, which may themselves be flipped.
void DragNDrop3SSimple::FlipMovableSprite(bool flip) {
  if (!_movableSpriteRenderer) return;
  const bool x = flip ? flipX : _flipXDefault;
  const bool y = flip ? flipY : _flipYDefault;
  if (_movableSpriteRenderer->flip_x != x) _movableSpriteRenderer->flip_x = x;
  if (_movableSpriteRenderer->flip_y != y) _movableSpriteRenderer->flip_y = y;
}

void DragNDrop3SSimple::ChangeOrderLayer(bool onDrag) {
  if (!otherSortingLayer || !_movableSpriteRenderer) return;
  _movableSpriteRenderer->sorting_order = onDrag ? onDragOrderLayer : _defaultOrderLayer;
}

engine::tw::Tween DragNDrop3SSimple::OnPositionRestored() {
  engine::tw::Tween tween = DragNDrop3S::OnPositionRestored();
  // The base call returns as soon as the tween starts, so the order drops back at the beginning of
  // the way home.
  ChangeOrderLayer(false);
  return tween;
}

}  // namespace Game::Scripts::Vorlo
