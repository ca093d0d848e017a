#pragma once

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/burrito/slicing/slicing_vegetables_controller.hpp"
#include "game/shell/tutorials/help_finger_controller.hpp"

namespace Cooking {

// A whole vegetable on the table: tappable while released, it flies to the
// board to be cut and, 5 s after it got there, points the finger at the
// vegetables still to cut.
class VegetableScript : public engine::Script, public engine::PointerHandler {
 public:
  Vegetables m_TypeVegetable = Vegetables::OrangePepper;
  Sprites m_SlicingParts;
  engine::Ref<KWO::HelpFingerController> fingerController;
  bool isActive = false;
  engine::Ref<engine::Collider2D> m_Collider;
  engine::Ref<engine::SpriteRenderer> m_Renderer;

  Vegetables GetTypeVegetable() const { return m_TypeVegetable; }
  const Sprites& GetAllSprite() const { return m_SlicingParts; }
  // Scales to nothing in 0.3 s.
  void Hide();

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_pointer_down() override;

 private:
  void Release() { isActive = true; }
  // A pending hint of this vegetable would point while another is cut.
  void Lock();
  void Arrived();
  engine::Coroutine ShowFinger();
};

}  // namespace Cooking
