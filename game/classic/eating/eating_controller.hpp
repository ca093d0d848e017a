#pragma once

#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector3.hpp"
#include "game/shell/camera/camera_follow_clamp.hpp"
#include "skeleton/skeleton_animation.hpp"

namespace engine {
class Engine;
class SceneObject;
namespace skeleton {
class TrackEntry;
}
}  // namespace engine

// The eating scene: the mascot walks in, takes the dish the previous scene
// carried over on its hand bone and eats it in three bites, then the map
// follows. Jam ends on the scene's own jar with a closing line.
class EatingController : public engine::Script {
 public:
  enum class Choice { torts, keks, blin, egs, ekler, biscuit, iceCream, jam };

  // The statics: the dish flags carried from the dish scene, for the run.
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<EatingController> Instance;
    bool torts = false;
    bool keks = false;
    bool blin = false;
    bool egs = false;
    bool IsEating = false;
    bool ekler = false;
    bool biscuit = false;
    bool iceCream = false;
    bool jam = false;
  };
  static State& Statics();
  static void SetChoice(Choice newChoice);

  static constexpr const char* kNoDishWarning = "EatingController: no dish to eat";

  engine::Ref<engine::SceneObject> tort;
  engine::Ref<engine::SceneObject> DontDest;
  engine::Ref<engine::SceneObject> Instans;
  engine::Ref<engine::SceneObject> tortInTarelka;
  engine::Ref<engine::SceneObject> FullDontDest;
  engine::Ref<engine::SceneObject> _gubboSkeleton;
  engine::Ref<engine::skeleton::SkeletonAnimation> _skeletonAnimation;
  engine::Ref<engine::SceneObject> _innerJam;
  engine::Ref<Scene2::CameraFollowClamp> followClamp;
  engine::Vector3 _storedScale{1, 1, 1};

  void DestroyCake();
  void EndLevel();
  void GubboTakeFoodAndEat(const std::string& animationName);
  void DecreaseFood();
  // The named timer of the take: the plate copy gives way to the held dish.
  void ShowFoodInHand();

  void awake() override;
  void start() override;
  void update() override;
  void on_disable() override;

 private:
  void RequireMascot() const;
  bool TakeCarriedDish();
  void PlaceByFlag();
  void PlaceWholeDish(engine::Vector3 scale, engine::Vector3 position, float z_angle);
  void EndOfWalk();
  void StoreScaleByFlag();
  void EatJam();
  void PlayOnce(const char* animation);
  void FinishEating(bool destroy_carried);
  void DestroyCarried();

  bool created_ = false;
  bool ended_ = false;
  bool no_dish_ = false;
};
