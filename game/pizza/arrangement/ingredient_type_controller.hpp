#pragma once

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"
#include "engine/ui/image.hpp"
#include "game/pizza/pizza/ingredient_manager.hpp"

namespace Game::Scripts::Cooking::Controller {

// One icon of the ingredient panel: the picture of an ingredient of the
// pizza; a tap selects it while it is not yet complete, and completion ticks it.
class IngredientTypeController : public engine::Script {
 public:
  using TypeHandler = engine::Delegate<void(IngredientTypeController&)>;

  // Both live in the engine's module state: listeners subscribe while enabled.
  static engine::Event<IngredientTypeController&>& IngredientTypeSelected();
  static engine::Event<IngredientTypeController&>& IngredientTypeComplete();
  // Adds (or removes) a listener of each.
  static void SubscribeTypeEvents(bool subscribe, const TypeHandler& selected, const TypeHandler& complete);

  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::SceneObject> markAsCompleteImage;

  bool IsActive() const { return _isActive; }
  // The ingredient's first piece, or none.
  Pizza::IngredientManager* IngredientManager() const { return _ingredientManager.get(); }

  // The icon shows the piece's type picture and becomes active.
  void Prepare(Pizza::IngredientManager& piece);
  // Inactive, ticked, then IngredientTypeComplete.
  void MarkAsComplete();
  // The icon's button: an activity ping, then IngredientTypeSelected while active.
  void IngredientTypeSelect();

 private:
  bool _isActive = false;
  engine::Ref<Pizza::IngredientManager> _ingredientManager;
};

}  // namespace Game::Scripts::Cooking::Controller
