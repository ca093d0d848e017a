#include "game/pizza/drag/drag_n_drop_ui.hpp"

#include "tween/tw.hpp"

namespace Game::Scripts::Vorlo {

void DragNDropUI::awake() {
  DragNDrop3SSimple::awake();
  if (_movableObject) {
    // If the movable has no rect transform the reference stays empty, and OnPositionRestored keeps
    // the base tween.
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&Movable())) {
      _movableObjectRect = rect->ref_as<engine::ui::RectTransform>();
    }
  }
  if (_baseImage) InitMovableSprite();
}

void DragNDropUI::InitMovableSprite() {
  if (!_movableSpriteRenderer || !_baseImage) return;
  _movableSpriteRenderer->sprite = _baseImage->sprite();
  _movableSpriteRenderer->color = _baseImage->color();
  FadeMovable(false);
}

void DragNDropUI::FadeMovable(bool on) {
  engine::tw::fade(_movableSpriteRenderer, on ? 1.0F : 0.0F, on ? fade_duration : fade_duration_down);
}

void DragNDropUI::on_enable() {
  DragNDrop3SSimple::on_enable();
  DragStart.add(engine::Event<>::Handler::member(this, &DragNDropUI::ShowWhileDragged, life_token()));
  DragEnd.add(engine::Event<bool>::Handler::member(this, &DragNDropUI::HideAfterDrag, life_token()));
}

void DragNDropUI::on_disable() {
  DragNDrop3SSimple::on_disable();
  DragStart.remove(engine::Event<>::Handler::member(this, &DragNDropUI::ShowWhileDragged, life_token()));
  DragEnd.remove(engine::Event<bool>::Handler::member(this, &DragNDropUI::HideAfterDrag, life_token()));
}

void DragNDropUI::ShowWhileDragged() {
  FadeMovable(true);
  SetScrollEnabled(false);
}

void DragNDropUI::HideAfterDrag(bool /*success*/) {
  FadeMovable(false);
  SetScrollEnabled(true);
}

void DragNDropUI::SetScrollEnabled(bool enabled) {
  if (_scrollRect) _scrollRect->set_enabled(enabled);
}

engine::tw::Tween DragNDropUI::OnPositionRestored() {
  // The base call is still needed for its PositionRestored timer and the sorting order. With a
  // rect, the returned tween leads to local zero, the parent's origin, instead of the recorded
  // home.
  engine::tw::Tween restore = DragNDrop3SSimple::OnPositionRestored();
  if (!_movableObjectRect) return restore;
  return engine::tw::local_move(_movableObjectRect, {}, TweenSpeed);
}

}  // namespace Game::Scripts::Vorlo
