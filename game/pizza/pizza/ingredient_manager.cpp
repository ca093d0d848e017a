/*
 * Changes the look of one topping piece on the pizza: alpha by a short fade, colour and sorting
 * order at once. Each change first checks the block flag and the sprite, so callers need not.
 */
#include "game/pizza/pizza/ingredient_manager.hpp"

#include "tween/tw.hpp"

namespace Game::Scripts::Pizza {

// SetTopOrder computes from this stored value, not from the current one, so raising twice does not
// add up: a default of 5 gives 13 both times.
void IngredientManager::awake() {
  if (ingredientOnPizzaSprite) _defaultSortingOrder = ingredientOnPizzaSprite->sorting_order;
}

std::shared_ptr<engine::Sprite> IngredientManager::GetSprite() const {
  return ingredientSprite ? ingredientSprite->sprite : nullptr;
}

std::shared_ptr<engine::Sprite> IngredientManager::GetOnPizzaSprite() const {
  return ingredientOnPizzaSprite ? ingredientOnPizzaSprite->sprite : nullptr;
}

void IngredientManager::SetAlpha(float v) {
  if (_isBlocked || !ingredientOnPizzaSprite) return;
  engine::tw::fade(ingredientOnPizzaSprite, v, FadeDuration);
}

void IngredientManager::SetColor(engine::Color color) {
  if (_isBlocked || !ingredientOnPizzaSprite) return;
  ingredientOnPizzaSprite->color = color;
}

// The block check happens inside SetAlpha.
void IngredientManager::RestoreAlphaOnPizza() { SetAlpha(onPizzaDefaultAlpha); }

void IngredientManager::SetTopOrder(bool v) {
  if (_isBlocked || !ingredientOnPizzaSprite) return;
  ingredientOnPizzaSprite->sorting_order = v ? _defaultSortingOrder + TopSortingOrder : _defaultSortingOrder;
}

}  // namespace Game::Scripts::Pizza
