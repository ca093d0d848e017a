#pragma once

#include <memory>

#include "engine/core/event.hpp"
#include "engine/math/color.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/pizza/drag/drag_n_drop_3s.hpp"

namespace Game::Scripts::Vorlo {

// A dragged tool drawn by a sprite renderer: it flips and changes sorting
// order while dragged, may punch its scale at the start, shows an aim
// sprite on the target, and raises DragComplete on a successful drop.
class DragNDrop3SSimple : public DragNDrop3S {
 public:
  static constexpr float MinAimSize = 0.2F;

  engine::Event<> DragComplete;
  engine::Event<> StartDrag;
  engine::Event<> EndDrag;

  bool useScaleEffect = false;
  engine::Ref<engine::SpriteRenderer> _movableSpriteRenderer;
  bool flipSprite = false;
  bool keepFlipSpriteAfterDrop = false;
  bool flipX = false;
  bool flipY = false;
  bool otherSortingLayer = false;
  bool restoreOtherSortingOrder = false;
  int onDragOrderLayer = 0;
  bool showAim = false;
  std::shared_ptr<engine::Sprite> aimSprite;
  int aimSpriteSize = 4;
  engine::Color _aimColor{0.9F, 0.9F, 0.9F, 0.6F};

  const engine::Ref<engine::SpriteRenderer>& MovableSpriteRenderer() const { return _movableSpriteRenderer; }
  const engine::Ref<engine::SpriteRenderer>& AimSpriteRenderer() const { return _aimSpriteRenderer; }

  void awake() override;
  void SubscribeDragComplete(const engine::Event<>::Handler& handler) override { DragComplete.add(handler); }
  void UnsubscribeDragComplete(const engine::Event<>::Handler& handler) override {
    DragComplete.remove(handler);
  }
  void SetTargetObject(const engine::Ref<engine::SceneObject>& target) override;
  engine::tw::Tween OnPositionRestored() override;
  void ChangeOrderLayer(bool onDrag) override;
  // Appended operations, in slot order.
  void on_enable() override;
  void on_disable() override;
  virtual void OnDragComplete();
  virtual void CheckDragStart();
  virtual void CheckDragEnd(bool success);
  virtual void OnToTargetMoved();

  void SetMovableSprite(const std::shared_ptr<engine::Sprite>& sprite);
  void PrepareAimSprite(const std::shared_ptr<engine::Sprite>& sprite);
  void FlipMovableSprite(bool flip);

 private:
  void SetAimVisible(bool visible);

  engine::Ref<engine::SpriteRenderer> _aimSpriteRenderer;
  bool _flipXDefault = false;
  bool _flipYDefault = false;
  int _defaultOrderLayer = 0;
};

}  // namespace Game::Scripts::Vorlo
