/*
 * Animates one dish button and starts its scene. ShowBtn drives the transform's scale by tween,
 * while a press and a direct StartDish call both end in the same scene switch.
 */
#include "game/shell/map/dish_on_click_controller.hpp"

#include <array>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "tween/tw.hpp"

namespace KWO {

namespace {
constexpr const char* kShowSound = "ikonka";
}  // namespace

void DishOnClickController::ShowBtn(bool show, float time, engine::tw::Callback callback) {
  const auto target = object().transform().ref_as<engine::Transform>();
  if (!show) {
    // A show tween still running would go on pulling the scale towards 1 against the shrink, so it
    // goes first.
    engine::tw::kill_target(target);
    engine::tw::scale(target, 0.0F, time).ease(engine::tw::Ease::InBack);
    // The callback belongs to showing only; one passed with a hide is dropped uncalled.
    return;
  }
  const std::array<std::string, 1> names{kShowSound};
  Audio::AudioControllerBase::Play(names)
      .Pitch(object().engine().random().range(kMinPitch, kMaxPitch))
      .Volume(kShowVolume)
      .Start();
  auto tween = engine::tw::scale(target, 1.0F, time).ease(engine::tw::Ease::OutBack);
  if (callback) tween.on_complete(std::move(callback));
}

void DishOnClickController::StartDish() { SceneLoader::SwitchToScene(_clickScene); }

void DishOnClickController::on_pointer_down() { StartDish(); }

}  // namespace KWO
