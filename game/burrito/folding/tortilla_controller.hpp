#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/burrito/scene/voice_line.hpp"
#include "game/burrito/scene/tutorial_events.hpp"

namespace engine::skeleton {
class TrackEntry;
}

namespace Cooking {

// The folding tortilla: three taps fold the bottom, the left and the right
// flap, each an animation of its skeleton while the masks over the filling
// slide into place; the third fold's end finishes the burrito.
class TortillaController : public engine::Script,
                           public engine::PointerHandler,
                           public TutorialEvents<TortillaController> {
 public:

  engine::Ref<engine::SpriteRenderer> m_SplashEffects;
  std::vector<engine::Ref<engine::SpriteMask>> m_SplashMask;
  engine::Ref<engine::Transform> m_BottomIngradientMask;
  engine::Ref<engine::Transform> m_LeftIngradientMask;
  engine::Ref<engine::Transform> m_RightIngradientMask;
  bool isActive = false;
  engine::Ref<engine::BoxCollider2D> m_Collider;
  Skeleton skeletonAnimation;
  int stage = 0;
  float duration = 0.3F;
  float m_Duration2 = 0;
  float m_Duration3 = 0;
  float m_Duration4 = 0;
  float m_MaskPositionY = -3.71F;
  float m_MaskLeftPositionX = -2.55F;
  float m_MaskRightPositionX = 2.55F;

  // The whole preparation, self-hiding included, runs at creation: the
  // table's start may hide this object before any start of its own runs.
  void awake() override;
  void Activate();
  void on_pointer_down() override;

 private:
  void Blink(bool on);
  void ShowMarker(int index, bool shown);
  void OnComplete(engine::skeleton::TrackEntry& entry);
};

}  // namespace Cooking
