#pragma once

#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/color.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/pizza/data/pizza_names.hpp"

namespace Game::Scripts::Cooking::Controller {

// The cheese grater's look: the mozzarella or the parmesan grater with its
// falling cheese in the cheese's colour, grating (the animator's bool
// "Laugh") while a pour plate moves over the pizza.
class GreaseController : public engine::Script {
 public:
  static constexpr const char* Laugh = "Laugh";

  engine::Ref<engine::Animator> animator;
  engine::Color mozzarellaColor = engine::Color::white();
  engine::Color parmesanColor = engine::Color::white();
  engine::Ref<engine::SpriteRenderer> mozzarellaSpriteRenderer;
  engine::Ref<engine::SpriteRenderer> parmesanSpriteRenderer;
  std::vector<engine::Ref<engine::SpriteRenderer>> cheeseItems;

  bool IsGreasing() const { return _isGreasing; }

  // The animator on its own object when none is set.
  void awake() override;

  // Only Parmesan and Mozzarella are grated: any other fails with "The <name> is not allowed!".
  void PrepareGrease(IngredientType::IngredientName name);
  void PrepareMozzarella();
  void PrepareParmesan();
  void SetCheeseItemsColor(engine::Color color);
  void PlayGreasing() { SetGreaseActive(true); }
  void StopGreasing() { SetGreaseActive(false); }
  void SetGreaseActive(bool value);

 private:
  void ShowGrater(bool parmesan);

  IngredientType::IngredientName _ingredientName = IngredientType::IngredientName::Mozzarella;
  bool _isGreasing = false;
};

}  // namespace Game::Scripts::Cooking::Controller
