#pragma once

#include <memory>
#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/data/template_asset.hpp"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

// The older menu scene: the mascot and the grandmother greet the child
// (differently after an eating), the four menu items pulse in turn, and a
// persistent corner button back to the main menu shows outside the scene.
class Menu : public engine::Script {
 public:
  static constexpr float kPulseEvery = 10;
  static constexpr float kPulseScale = 1.1F;
  static constexpr float kPulseTime = 0.3F;
  static constexpr int kPulseLoops = 4;

  // The one corner button of the run; reads as none once destroyed.
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<engine::SceneObject> go_to_main;
  };
  static State& Statics();

  engine::Ref<engine::SceneObject> menuBlin;
  engine::Ref<engine::SceneObject> menuTort;
  engine::Ref<engine::SceneObject> menuKeks;
  engine::Ref<engine::SceneObject> menuZnakVoprosa;
  engine::Ref<engine::Animator> vimsaAnim;
  engine::Ref<engine::Animator> vimsamom;
  std::shared_ptr<engine::Template> go_to_main_template;
  std::vector<engine::Ref<engine::SceneObject>> ListGm;
  bool IsHelp = false;

  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;

 private:
  void ShowCornerButton(bool shown);
  engine::Coroutine Dialogue();
  engine::Coroutine PulseItems();
};
