#pragma once

#include <memory>

#include "engine/animator/animator.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/math/vector2.hpp"
#include "engine/ui/text.hpp"

namespace engine {
class SceneObject;
}

// The plating game: the pancakes fried so far are dragged one by one from
// the pan onto the plate; one that leaves the view or touches the table
// loses. The next button goes on to the table once all are plated; the lose
// panel's retry starts the game again.
class blinsl : public engine::Script {
 public:
  static constexpr float kPickReach = 0.5F;
  static constexpr float kPanBackAfter = 1;

  engine::Ref<engine::Animator> scovoroda;
  std::shared_ptr<engine::Template> blinPrefab;
  engine::Ref<engine::SceneObject> btnnext;
  engine::Ref<engine::SceneObject> losePanel;
  engine::Ref<engine::ui::Text> tblin;
  engine::Ref<engine::ui::Text> LosserText;

  bool draggingItem = false;
  engine::Ref<engine::SceneObject> draggedObject;
  engine::Vector2 touchOffset;
  int startblin = 0;

  void btn();
  // The lose panel's retry: the plating game again.
  void Retry();

  void start() override;
  void update() override;

 private:
  void DragOrPickUp();
  void DropItem();
  void SetPanCollider(bool enabled);
  void NewPancake();
  engine::Coroutine wait();
};

// Keeps the camera on a pancake's height.
class Cameras : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> camerass;
  engine::Ref<engine::SceneObject> blin;
  void update() override;
};

// A border's place number; no behaviour.
class BostderScript : public engine::Component {
 public:
  int me_position = 0;
};
