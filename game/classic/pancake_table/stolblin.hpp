#pragma once

#include <string>
#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

// The pancake table: the pancake slides onto the plate, the child picks a
// filling, rolls the pancake, picks a topping and draws it, and two presses
// of the next button clear the table and hand the dish to the eating scene.
class stolblin : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    bool dest = false;
  };
  static bool& dest();

  static constexpr float kSlideSeconds = 3;
  static constexpr float kFillingShown = 2;
  static constexpr float kRolledCameraSize = 2.5F;

  engine::Ref<engine::Animator> skovoroda;
  engine::Ref<engine::Animator> blindobavka;
  engine::Ref<engine::Animator> ruka;
  engine::Ref<engine::SceneObject> blin;
  engine::Ref<engine::SceneObject> ing;
  engine::Ref<engine::SceneObject> blinnext;
  std::vector<engine::Ref<engine::SceneObject>> ingridient;
  std::vector<engine::Ref<engine::SceneObject>> sirop;

  bool activscovoroda = true;
  bool activeblin = false;
  float timerscv = 0;
  bool selectnachinka = true;
  bool activdobavka = false;
  std::string dobavka;
  bool nextskinblin = false;
  bool dobavkasirop = false;
  int clickarrow = 1;

  void nextbutton();
  void Say(const std::string& soundName);

  void start() override;
  void update() override;

 private:
  void HandlePress();
  void BringBottles();
  void SlideOntoPlate();
  void Roll(engine::SceneObject& pancake);
  void HandOver();
  engine::Coroutine Filling(std::string line);
  engine::Coroutine RollRoutine();
};

// Clears the table's hand-over flag when its scene starts.
class DragAndDropIngridient : public engine::Component {
 public:
  void start() override;
};

// The knife flag of the older tables; nothing sets it.
class lookat : public engine::Component {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    bool IsKnife = false;
  };
  static bool& IsKnife();
  void start() override;
};
