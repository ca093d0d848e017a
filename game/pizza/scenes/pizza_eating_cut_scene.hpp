#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/enum_table.hpp"
#include "game/pizza/data/pizzas_database.hpp"
#include "game/shell/camera/camera_move_controller.hpp"
#include "game/shell/kit/stages_for_gameobjects.hpp"
#include "skeleton/skeleton_animation.hpp"

// The animations of the second child's skeleton, named as in it.
enum class Tobbin_SkeletonData : std::int32_t {
  animation = 0, idle_01 = 1, idle_02 = 2, sit_eat_pizza = 3, sit_fin_pizza = 4, sit_happy = 5,
  sit_idle1 = 6, sit_reaction = 7, sit_take_pizza = 8, test_01 = 9, walk = 10,
};
ENGINE_ENUM_TABLE(Tobbin_SkeletonData, {Tobbin_SkeletonData::animation, "animation"},
                  {Tobbin_SkeletonData::idle_01, "idle_01"}, {Tobbin_SkeletonData::idle_02, "idle_02"},
                  {Tobbin_SkeletonData::sit_eat_pizza, "sit_eat_pizza"},
                  {Tobbin_SkeletonData::sit_fin_pizza, "sit_fin_pizza"}, {Tobbin_SkeletonData::sit_happy, "sit_happy"},
                  {Tobbin_SkeletonData::sit_idle1, "sit_idle1"}, {Tobbin_SkeletonData::sit_reaction, "sit_reaction"},
                  {Tobbin_SkeletonData::sit_take_pizza, "sit_take_pizza"}, {Tobbin_SkeletonData::test_01, "test_01"},
                  {Tobbin_SkeletonData::walk, "walk"})

// The animations of the mascot's skeleton, named as in it.
enum class Gubbo_SkeletonData : std::int32_t {
  sit_eat_pizza = 0, sit_fin_pizza = 1, sit_idle1 = 2, sit_reaction = 3, sit_take_pizza = 4,
};
ENGINE_ENUM_TABLE(Gubbo_SkeletonData, {Gubbo_SkeletonData::sit_eat_pizza, "sit_eat_pizza"},
                  {Gubbo_SkeletonData::sit_fin_pizza, "sit_fin_pizza"}, {Gubbo_SkeletonData::sit_idle1, "sit_idle1"},
                  {Gubbo_SkeletonData::sit_reaction, "sit_reaction"},
                  {Gubbo_SkeletonData::sit_take_pizza, "sit_take_pizza"})

// The end of the pizza dish: the cooked pizza is served and cut while the
// mother talks, the children react and eat a slice each in three bites,
// then the map returns. No input.
class PizzaEatingCutScene : public engine::Script {
 public:
  std::vector<engine::Ref<engine::SpriteRenderer>> _listPizzasSprites;
  std::shared_ptr<PizzasDatabase> _db;
  engine::Ref<engine::skeleton::SkeletonAnimation> _mom;
  engine::Ref<engine::skeleton::SkeletonAnimation> _gubbo;
  engine::Ref<engine::skeleton::SkeletonAnimation> _tobb;
  engine::Ref<KWO::CameraMoveController> _cameraMove;
  engine::Ref<Zemblo::StagesForGameobjects> _stages;
  engine::Ref<engine::Transform> _trowel;
  engine::Ref<engine::Transform> _pointTrowelEndMove;
  float _timeMove = 1;
  engine::Ref<engine::Animator> _animatorCheese;
  engine::Ref<engine::Transform> _tPizzaPiece;
  float _timePizzaPieceUp = 1;
  float _distancePizzaPieceUp = 1;
  std::vector<engine::Ref<engine::SceneObject>> _listGubboPizzaMasks;
  std::vector<engine::Ref<engine::SceneObject>> _listTobbinPizzaMasks;
  engine::Ref<engine::Transform> _handGubbo;
  engine::Ref<engine::Transform> _pizzaGubbo;
  engine::Ref<engine::Transform> _handTobbin;
  engine::Ref<engine::Transform> _pizzaTobbin;

  // Not authored.
  std::vector<std::string> arrMomStartSay{"pizza-qz-9", "pizza-qz-10"};
  std::vector<std::string> arrGubboStartSay{"uv-qz-4", "uv-qz-5", "uv-qz-11", "uv-qz-15", "uv-qz-20", "uv-qz-37"};
  std::vector<std::string> arrTobbinStartSay{"uv-vh-5", "uv-vh-9", "uv-vh-19"};
  std::string _momFinalSay = "pizza-qz-13";

  // The cheese animator's speed for a lift of that many seconds: its inverse
  // above 1 s, else the time itself.
  static float CheeseSpeed(float timePizzaPieceUp);

  // Every pizza renderer shows the finished picture of the pizza to cook.
  void awake() override;
  void start() override;

 private:
  // One child's part in the eating.
  struct Eater {
    engine::Ref<engine::skeleton::SkeletonAnimation> skeleton;
    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::Transform> slice;
    std::vector<engine::Ref<engine::SceneObject>> masks;
    const char* masksError;
    float startDelay;
    bool bitesSounding[3];
  };

  engine::Coroutine Routine();
  engine::Coroutine MomSay(std::string key);
  engine::Coroutine Wait(float seconds, std::function<void()> callback);
  engine::Coroutine GubboEating();
  engine::Coroutine TobbinEating();
  template <class Names>
  engine::Coroutine Eating(Eater eater);
  // The camera at the key's start values, ending any glide first.
  void PlaceCamera(int key);
  void TakeSlice(const Eater& eater);
  static const std::string& RandomLine(const std::vector<std::string>& lines);
};
