#pragma once

#include <memory>
#include <optional>

#include "engine/animator/animator.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/script.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics3d/physics_world_3d.hpp"
#include "game/classic/cake_table/cake_snap.hpp"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

// The cake table's cream phase: white cream squeezed from one bag while the
// finger is held on the cake, then roses set with the other bag by taps;
// each blob or rose goes under the cake piece it landed on, or away. The
// next button ends the phase and brings out the decoration pieces.
class stoltort : public engine::Script {
 public:
  static constexpr float kFingerDelay = 5;
  static constexpr float kReach = 1.0F;
  static constexpr int kFirstSort = 100;
  static constexpr int kRoseHintAfter = 5;
  static constexpr float kBagsRest = 2;

  std::shared_ptr<engine::Template> kr;
  std::shared_ptr<engine::Template> roza;
  engine::Ref<engine::SceneObject> sp1;
  engine::Ref<engine::SceneObject> sp2;
  engine::Ref<engine::SceneObject> kusok1;
  engine::Ref<engine::SceneObject> kusok2;
  engine::Ref<engine::SceneObject> kusok3;
  engine::Ref<engine::SceneObject> kusok4;
  engine::Ref<engine::SceneObject> kusok5;
  engine::Ref<engine::Animator> KremAnimator;
  engine::Ref<engine::Animator> RozaAnimator;
  engine::Ref<engine::Animator> ryka;
  engine::Ref<engine::SceneObject> ingridient;
  engine::Ref<engine::SceneObject> tort;
  engine::Ref<engine::SceneObject> FingerWhiteCream;
  engine::Ref<engine::SceneObject> FingerRoseCream;
  float _showBannerTimer = 0;

  bool whiteKream = true;
  bool activkrem = false;
  bool activroza = false;
  bool onesp = false;
  bool twosp = false;
  bool activepena = true;
  bool activeing = false;
  int sort = kFirstSort;
  int _creamCounter = 0;
  engine::Vector3 starposroza;
  engine::Vector3 startposkrem;
  engine::Vector3 mouspositin;
  engine::Vector3 tortpos;
  float dist = 0;

  // The first next button: the bags go, the pieces come out.
  void nexting();
  // Hides both hints and slides the banner panel in.
  void ShowBanner();
  void TurnOnWhiteCreamFinger();

  void awake() override;
  void start() override;
  void update() override;

 private:
  void PressBags(const engine::SceneObject& hit);
  void SayOnBag();
  bool Squeezes() const;
  void SqueezeWhiteCream();
  void SetRose();
  // A copy of the template at this frame's hit point; then every copy of that tag is placed.
  void Pipe(const std::shared_ptr<engine::Template>& piece, const char* tag);
  void FollowFinger(const engine::Ref<engine::SceneObject>& bag) const;
  classic::cake::Pieces Pieces() const;
  engine::Coroutine wait();

  engine::SpriteRenderer* cream_sprite_ = nullptr;
  engine::SpriteRenderer* rose_sprite_ = nullptr;
  std::optional<engine::RaycastHit3D> hit_;
  engine::RoutineHandle white_finger_;
};
