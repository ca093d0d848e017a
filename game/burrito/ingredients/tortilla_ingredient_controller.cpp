/*
 * Brings tortillas to the plate, animated on a tap and almost at once on a resume. A tap advances
 * currentIndex, stores progress 1 and opens the chilli part when the tortilla has shrunk to plate
 * size. The resume places the first tortilla without touching currentIndex or the hub, and reports
 * through its callback instead.
 */
#include "game/burrito/ingredients/tortilla_ingredient_controller.hpp"

#include <utility>

#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"
#include "game/burrito/ingredients/shared_callback.hpp"
#include "game/burrito/scene/burrito_progress.hpp"
#include "game/burrito/scene/cooking_controller.hpp"
#include "game/burrito/scene/tortilla_cooking.hpp"
#include "game/rolls/data/checked_at.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "tween/tw.hpp"

namespace Cooking {

namespace {

constexpr float kToPlateTime = 0.25F;
constexpr float kResumeTime = 0.05F;
constexpr float kOnPlateScale = 0.55F;

// Needs a live TortillaCooking with platePosition set; neither is checked here.
engine::Vector3 PlatePosition() { return TortillaCooking::Instance()->platePosition->position(); }

}  // namespace

void TortillaIngredientController::Execute() {
  // Starts from -1, so the first tap takes tortilla 0.
  ++currentIndex;
  if (currentIndex >= static_cast<int>(tortillias.size())) return;
  const engine::Ref<engine::SceneObject>& tortilla = Rolls::At(tortillias, currentIndex);
  engine::log_info(tortilla->name());
  if (fingerController) fingerController->HideFinger();
  KWO::AudioController::PlaySound("MoveTortila", KWO::StreamGroup::FX);
  StoreProgress(1);
  executable = false;
  const engine::Ref<engine::Transform> moved = tortilla->transform().ref_as<engine::Transform>();
  engine::tw::move(moved, PlatePosition(), kToPlateTime).link(ref_as<TortillaIngredientController>());
  // Lasts as long as the move, 0.25 s, so one completion is enough to announce the next part.
  engine::tw::scale(moved, kOnPlateScale, kToPlateTime).link(ref_as<TortillaIngredientController>()).on_complete([] {
    if (const engine::Ref<CookingController> hub = CookingController::Instance()) hub->ChiliPart();
  });
}

void TortillaIngredientController::ActiveTortilla(Callback callback) {
  executable = false;
  const engine::Ref<engine::Transform> moved = Rolls::At(tortillias, 0)->transform().ref_as<engine::Transform>();
  // The callback goes through Deferred, which also lets a caller pass an empty one.
  engine::tw::move(moved, PlatePosition(), kResumeTime)
      .link(ref_as<TortillaIngredientController>())
      .on_complete(Deferred(std::move(callback)));
  engine::tw::scale(moved, kOnPlateScale, kResumeTime).link(ref_as<TortillaIngredientController>());
}

void TortillaIngredientController::HideCurrentTortilla() {
  ++currentIndex;
  if (currentIndex < static_cast<int>(tortillias.size())) Rolls::At(tortillias, 0)->set_active(false);
}

}  // namespace Cooking
