#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/burrito/scene/sprite_list.hpp"

namespace Cooking {

// A cut piece of meat waiting hidden for the frying scene's cut: while
// enabled it listens to CookingMeatController::ActivateMeatPart, which shows
// it with one of the sprites, turned and placed at its depth, and arms it.
class CutMeatPiece : public engine::Script, public engine::PointerHandler {
 public:
  bool isActive = false;
  engine::Ref<engine::SpriteRenderer> m_Renderer;

  void on_enable() override;
  void on_disable() override;

 protected:
  // Takes its own renderer, hidden, unless one is set; true when it took it.
  bool TakeHiddenRenderer();

 private:
  void Show(const Sprites& sprites);
};

}  // namespace Cooking
