/*
 * Sets up the shared scene for tests of the last cooking steps and gives them helpers to drop the
 * pizza, count finish reports and listen for voice lines. A derived fixture passes its clips to
 * the constructor, builds its own tool and step, and calls CountFinishes once. Tests then drive
 * the drag by hand and read the outcome from finished_, Says, FingerShown and LinesHeard.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/generated_clips.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/resources/resources.hpp"
#include "game/pizza/cooking/player_helper_manager.hpp"
#include "game/pizza/drag/drag_fixture.hpp"
#include "game/pizza/pizza/pizzas_manager.hpp"
#include "game/pizza/steps/helper_cooking_step.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/tutorials/finger_fixture.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_resources.hpp"

namespace pizza_testing {

// The kitchen's last steps over the "DragPizza" template (a draggable pizza
// with a circle collider of radius 1.5) spawned at (-4, 0), the finger and
// the voice lines and effects as silent clips of the given lengths.
class LastStepsTest : public DragTest {
 protected:
  using Clips = std::initializer_list<std::pair<const char*, double>>;

  explicit LastStepsTest(Clips clips) {
    KWO::testing::AddTestFingerTemplate(engine_);
    // The localization manager is initialized before the loop below adds the test clips to it.
    KWO::LocalizationManager::Initialize(std::make_unique<KWO::LocalizationResources>(),
                                         KWO::Languages::Language::English);
    for (const auto& [name, seconds] : clips) {
      KWO::LocalizationManager::AddSound(engine::make_silence(name, seconds, 48000, 1), false);
    }
    engine::SceneObject& spawn = engine_.create_object("PizzaPlace");
    spawn.transform().set_position({-4, 0, 0});
    auto& pizzas = engine_.create_object("Pizzas").add_component<Game::Scripts::Pizza::PizzasManager>();
    pizzas.pizzas = {engine_.resources().load<engine::Template>("Pizza/Templates/DragPizza")};
    pizzas.respawnPosition = spawn.transform().ref_as<engine::Transform>();
    pizzas_ = pizzas.ref_as<Game::Scripts::Pizza::PizzasManager>();
  }

  // Needs a pizza in the manager: the result is dereferenced without a check, so a test that
  // empties the list must not call this.
  Game::Scripts::Pizza::PizzaManager& ThePizza() { return *pizzas_->GetPizzaToCook(); }
  Game::Scripts::Helpers::SimpleDragNDrop& PizzaDrag() {
    return *ThePizza().object().get_component<Game::Scripts::Helpers::SimpleDragNDrop>();
  }
  // Takes the pizza, puts it at `place` and lets go.
  void DropPizzaAt(engine::Vector3 place) {
    // No frame passes between taking and releasing, so the drop is judged at exactly the given
    // place.
    PizzaDrag().OnDragStart();
    ThePizza().transform().set_position(place);
    PizzaDrag().OnDragEnd();
  }
  engine::Transform& Place(const char* name, engine::Vector3 position) {
    engine::SceneObject& place = engine_.create_object(name);
    place.transform().set_position(position);
    return place.transform();
  }
  // Counts the step's finish reports (all successes).
  void CountFinishes(Game::Scripts::Cooking::HelperCookingStep& step) {
    // Each call adds one more listener, so calling this twice for a step would count its finishes
    // double.
    step.AddCookStepFinish([this](Game::Scripts::Cooking::ACookingStepController&, bool success) {
      EXPECT_TRUE(success);
      ++finished_;
    });
  }

  static bool Says(const std::string& line) {
    return KWO::AudioController::IsSoundPlaying(line, KWO::StreamGroup::VOICE);
  }
  static bool FingerShown() {
    const auto finger = PlayerHelperManager::FingerTutorial();
    // The handle can be empty when no finger is up, so it is tested before IsPlaying is called.
    return finger && finger->IsPlaying();
  }
  // Steps `frames` frames and gives the lines among `lines` in the order they started.
  std::vector<std::string> LinesHeard(int frames, std::initializer_list<const char*> lines) {
    std::vector<std::string> heard;
    std::vector<bool> playing(lines.size(), false);
    // Samples before it steps, so a line already playing at the call is heard too. The bound is
    // inclusive: 80 gives 81 samples with a step after each.
    for (int frame = 0; frame <= frames; ++frame) {
      std::size_t index = 0;
      for (const char* line : lines) {
        const bool now = Says(line);
        // Counts the change from silent to playing. A line that follows itself with no silent
        // sample between is heard once, and lines that start in the same frame come in the order
        // of `lines`.
        if (now && !playing[index]) heard.emplace_back(line);
        playing[index++] = now;
      }
      Step();
    }
    return heard;
  }

  engine::Ref<Game::Scripts::Pizza::PizzasManager> pizzas_;
  int finished_ = 0;
};

}  // namespace pizza_testing
