#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/generated_clips.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "game/pizza/data/pizzas_database.hpp"
#include "game/pizza/pizza_fixture.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "skeleton/skeleton_animation.hpp"
#include "skeleton/skeleton_data.hpp"
#include "support/code_scenes.hpp"

namespace pizza_testing {

inline engine::EngineConfig SceneConfig(const std::string& data_folder) {
  engine::EngineConfig config = PizzaConfig(data_folder);
  config.load_build_list = true;
  config.generated_asset_root = "";  // the clips are the tests' own
  return config;
}

inline std::shared_ptr<engine::Sprite> NewSprite() {
  return engine::Sprite::create(engine::Texture::create(2, 2), {0, 0, 2, 2}, {0.5F, 0.5F}, 100);
}

// Twelve pizzas with ids 0..11 (their finished pictures distinct), a
// catalogue of the ingredients the recipes name but Mayonnaise.
inline std::shared_ptr<PizzasDatabase> TestMenu() {
  auto menu = std::make_shared<PizzasDatabase>();
  using I = PizzaIngredient;
  for (int id = 0; id < 12; ++id) {
    Pizza pizza("Pizza " + std::to_string(id), 0, {{I::TomatoSauce, 1}, {I::Mozzarella, 1}, {I::Ham, 3}});
    pizza.id = id;
    pizza.sound = "qz-" + std::to_string(25 + id);
    pizza.menuIcon2 = NewSprite();
    menu->pizzas.push_back(std::move(pizza));
  }
  for (I type : {I::Mozzarella, I::Parmesan, I::Ham, I::Salami, I::TomatoRings, I::Basil, I::Oregano,
                 I::ZucchiniCourgettes, I::RedPaprika, I::Mushrooms, I::Olives, I::Pineapple}) {
    Ingredient entry;
    entry.ingredientType = type;
    entry.sprite = NewSprite();
    menu->ingredients.push_back(entry);
  }
  return menu;
}


// The pizza scenes in an engine over tests/data/pizza: its build list
// (boot, intro, kitchen, eating, map) with scenes built in code, the service
// core, the characters' test skeleton "Pizza/Actor" (every animation the
// scenes play, at the shipped lengths) and a menu built here. Frames of kDt.
class PizzaSceneTest : public ::testing::Test {
 protected:
  PizzaSceneTest() : engine_(SceneConfig(data_.path())) {
    engine_.facts().paths().set_data_dir(data_.path());
    engine_.scenes().set_content_loader(scenes_);
    KWO::InstallServiceCore(engine_, no_hooks_);
    Step();
    KWO::LocalizationManager::Initialize(std::make_unique<KWO::LocalizationResources>(),
                                         KWO::Languages::Language::English);
    engine_.random().seed(3);
  }

  void Step(int frames = 1) { engine_.step_frames(frames, kDt); }
  double Now() const { return engine_.time().time_precise(); }
  static void AddClip(const std::string& name, double seconds) {
    KWO::LocalizationManager::AddSound(engine::make_silence(name, seconds, 48000, 1), false);
  }
  // The scene a switch was asked for, empty while none runs.
  static std::string RequestedScene() {
    return KWO::SceneLoaderBase::IsLoadingLevel() ? KWO::SceneLoaderBase::GetTargetSceneName() : "";
  }

  engine::skeleton::SkeletonAnimation& Character(const std::string& name) {
    auto& skeleton = engine_.create_object(name).add_component<engine::skeleton::SkeletonAnimation>();
    skeleton.skeleton_data = engine_.resources().load<engine::skeleton::SkeletonData>("Pizza/Actor");
    return skeleton;
  }
  static std::string Playing(engine::skeleton::SkeletonAnimation& character) {
    character.initialize();
    const auto entry = character.state()->current(0);
    return entry ? std::string(entry->animation_name()) : "";
  }

  test_support::TempFolder data_;
  engine::LogCapture log_;
  engine::Engine engine_;
  std::shared_ptr<test_support::CodeScenes> scenes_ = std::make_shared<test_support::CodeScenes>();
  KWO::StartupHookTable no_hooks_;
};

}  // namespace pizza_testing
