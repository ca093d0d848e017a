/*
 * Slides a banner between its resting height and _coordShowY with a tween, keeping x unchanged.
 * awake publishes the instance, and start records the resting position that HideBanner returns to.
 */
#include "game/shell/ads/banner_handler.hpp"

#include "tween/tw.hpp"

namespace KWO {

engine::Ref<BannerHandler> BannerHandler::instance() {
  return engine::Engine::current().module_state<State>().instance;
}

void BannerHandler::awake() { object().engine().module_state<State>().instance = ref_as<BannerHandler>(); }

void BannerHandler::start() {
  _rect = transform().ref_as<engine::ui::RectTransform>();
  // Without a RectTransform, MoveTo does nothing.
  if (!_rect) return;
  const engine::Vector2 anchored = _rect->anchored_position();
  _basePosition = {anchored.x, anchored.y, 0};
}

void BannerHandler::ShowBanner() { MoveTo({_basePosition.x, _coordShowY}); }

void BannerHandler::HideBanner() { MoveTo({_basePosition.x, _basePosition.y}); }

// ShowBanner is invoked by name, so renaming it means changing this string too.
void BannerHandler::StartShowTimer(int seconds) { invoke("ShowBanner", static_cast<float>(seconds)); }

void BannerHandler::MoveTo(engine::Vector2 anchored) {
  if (_rect) engine::tw::anchor_move(_rect, anchored, _moveTime);
}

}  // namespace KWO
