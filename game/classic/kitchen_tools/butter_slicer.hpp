#pragma once

#include <functional>

#include "engine/animator/animator.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace classic {

// How one dessert scene slices its butter.
struct ButterSlicingRules {
  // The press is taken while the button is held and the cut made on the
  // first frame it is not (else taken on the down frame, cut on the up frame).
  bool press_while_held;
  // The effects group is released before the knife sound.
  bool release_fx_before_cut;
  // The pieces are counted every frame (else right after a cut).
  bool count_every_frame;
  // The named object whose parent takes the pieces when slicing is done.
  const char* catcher;
  // The butter animator's state (and clip) played when slicing is done.
  const char* butter_animation;
};

inline constexpr ButterSlicingRules kSpongeCakeSlicing{.press_while_held = true,
                                                       .release_fx_before_cut = true,
                                                       .count_every_frame = true,
                                                       .catcher = "миска",
                                                       .butter_animation = "butterRotateBiscuit"};
inline constexpr ButterSlicingRules kEclairSlicing{.press_while_held = false,
                                                   .release_fx_before_cut = false,
                                                   .count_every_frame = false,
                                                   .catcher = "кастрюля",
                                                   .butter_animation = "butterRotate"};

// The butter slicing of the sponge-cake and eclair scenes. Wherever the child
// presses, every cut follows the same diagonal from 1 left and 1.5 above the
// next cut's lower end down to it, and each cut moves that end along x by the
// scene's step. When the block is in six pieces they get a landing counter,
// go under the catcher's parent and fall; the butter animation plays and the
// knife goes to rest after it.
class ButterSlicer {
 public:
  static constexpr engine::Vector3 kPressOffset{-1, 1.5F, 0};
  static constexpr std::size_t kPieces = 6;
  static constexpr const char* kButterTag = "bootter";
  static constexpr const char* kFallingTag = "butterCol";

  ButterSlicer(const ButterSlicingRules& rules, engine::Vector3 first_cut)
      : _storedMousePosition(first_cut), rules_(&rules) {}

  bool IsSlicer = false;
  bool IsPressed = false;
  engine::Vector3 pressmouse;
  engine::Vector3 _storedMousePosition;

  // The butter's cut-out animation ended: the first cut ends at the lower
  // cutting point, the knife waits over the butter and slicing is live.
  void Begin(const engine::Transform& lower_cutting_point);

  // One frame of slicing (nothing while it is not live). `after` runs once
  // the butter animation has played, after the knife is sent to rest.
  void Slicer(engine::Component& owner, const engine::Ref<engine::Animator>& butter, float step,
              const std::function<void()>& after = {});

 private:
  bool PressNow() const;
  bool CutNow() const;
  void Cut(engine::Vector3 lower_end, float step);
  void CheckPieces(engine::Component& owner, const engine::Ref<engine::Animator>& butter,
                   const std::function<void()>& after);
  void DropPieces() const;

  const ButterSlicingRules* rules_;
};

}  // namespace classic
