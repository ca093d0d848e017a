#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/particle_system.hpp"
#include "game/burrito/ingredients/ingredient_controller_base.hpp"
#include "game/shell/tutorials/help_finger_controller.hpp"

namespace Cooking {

// The chilli bottle: opens, leans over the tortilla, pours the sauce and
// goes back to its place (about 7.25 s from the tap to the beans).
class ChilliSauceIngredient : public IngredientControllerBase {
 public:
  engine::Ref<engine::SceneObject> cap;
  engine::Ref<engine::Transform> capOffPosition;
  engine::Ref<engine::Transform> bottleTortPos;
  engine::Ref<engine::ParticleSystem> sauceEffect;
  engine::Ref<engine::SceneObject> sauce;
  engine::Ref<KWO::HelpFingerController> fingerController;
  engine::Vector3 defaultPosition{};

  void start() override { defaultPosition = transform().position(); }
  void ActiveChiliSouce(Callback callback) override;

 protected:
  void Execute() override;

 private:
  void TakePosition();
  void Pour();
  void Return();
};

}  // namespace Cooking
