#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/burrito/ingredients/ingredient_movement_handler.hpp"
#include "game/burrito/ingredients/piece_spread.hpp"
#include "game/burrito/scene/voice_line.hpp"
#include "game/shell/tutorials/help_finger_controller.hpp"
#include "game/burrito/scene/tutorial_events.hpp"
#include "tween/tw.hpp"

namespace Cooking {

// The bowl of fried meat: one tap (not while paused) spreads its pieces on
// the tortilla and hands on to the folding.
class CookMeatController : public engine::Script,
                           public engine::PointerHandler,
                           public TutorialEvents<CookMeatController>,
                           public PieceSpreader {
 public:
  CookMeatController() : PieceSpreader(0.1F) {}


  Skeleton _gubbo;
  std::vector<engine::Ref<engine::SpriteRenderer>> m_MeatParts;
  engine::Ref<KWO::HelpFingerController> fingerController;
  bool isActive = false;
  engine::tw::Tween _tweenSound;

  // Speaks, arms and gives every bowl part a random picture and angle.
  void Activate(const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
  // Only "qz" keys are spoken; returns the clip's length either way.
  float SayAndAnimate(std::string_view phrase);

  void on_pointer_down() override;
  void on_disable() override { _tweenSound.kill(); }
};

}  // namespace Cooking
