#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/rolls/scene/base_scene_controller.hpp"
#include "skeleton/skeleton_animation.hpp"
#include "tween/callbacks.hpp"
#include "tween/tween.hpp"

namespace engine {
class Engine;
}

namespace Dragon {

class ElementScript;
class TopPanelScript;

// The dragon-roll scene: the child drags the pieces from the top panel onto
// their places in the dragon's outline; once every place is filled the
// dragon comes alive, the mascot comments it and the map returns. The music
// of the rice-roll scene plays on. Every tween and delayed call of the scene
// carries the scene id and dies with this controller, so nothing of it
// reaches the next scene.
class DragonScript : public BaseSceneController {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<DragonScript> Instance;
  };

  static constexpr float kStartWait = 0.3F;
  static constexpr float kPanelSlide = 0.8F;
  static constexpr float kLineGap = 0.2F;
  static constexpr float kParticleZ = -5;
  static constexpr int kDragonTrack = 1;
  static constexpr int kStageStep = 2;

  static engine::Ref<DragonScript> Instance();

  engine::Ref<TopPanelScript> m_TopPanel;
  std::shared_ptr<engine::Material> m_SpriteDefault;
  std::shared_ptr<engine::Material> m_Splatter;
  engine::Ref<engine::SceneObject> m_Particle;
  engine::Ref<engine::skeleton::SkeletonAnimation> dragon;
  std::shared_ptr<engine::Material> defaultMaterial;
  std::vector<engine::Ref<engine::SceneObject>> dragonObjects;
  std::vector<engine::Ref<engine::SpriteRenderer>> m_DragonSpriteRenderer;
  std::vector<engine::Ref<ElementScript>> elementScripts;
  std::vector<engine::Ref<engine::SpriteRenderer>> whiteSprites;
  float range = 0.5F;
  int count = 0;

  void on_enable() override;

  // Whether the piece of that id, dropped at `position`, lands on its own
  // place; a landing fills the place, and the last one starts the finish.
  bool ChekPosition(int id, engine::Vector3 position);
  void ActivetingDragonElements(int id, bool on);
  // The finger shows the first piece going to its place.
  void Activate();
  void StopTutorial();

  // The tween as a tween of this scene: the scene id, and this controller as
  // its owner.
  engine::tw::Tween Scene(engine::tw::Tween tween);
  engine::tw::Tween SceneCall(float delay, engine::tw::Callback call);

 protected:
  void OnCreate() override;
  void OnSceneStart() override;
  void OnSceneDisable() override;

 private:
  engine::Coroutine StartRoutine();
  void NextScene();
  void DragonAnimation();
  void DragonIdle();
  void BackToMap();
};

}  // namespace Dragon
