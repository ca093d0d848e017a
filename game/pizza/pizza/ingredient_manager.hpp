#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/math/color.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/enum_table.hpp"
#include "game/pizza/brush/brush.hpp"
#include "game/pizza/data/pizza_names.hpp"

namespace Game::Scripts::Pizza {

// How the child puts an ingredient on the pizza: piece by piece, or spread
// with a brush.
enum class EIngredientControllerType : std::int32_t { ItemToPaste = 0, ItemToPour = 1 };
ENGINE_ENUM_TABLE(EIngredientControllerType, {EIngredientControllerType::ItemToPaste, "ItemToPaste"},
                  {EIngredientControllerType::ItemToPour, "ItemToPour"})

// One topping piece of a pizza template. Once placed for good it is blocked:
// fades, tints and order changes leave it alone until the pizza unblocks it.
class IngredientManager : public engine::Script {
 public:
  static constexpr float FadeDuration = 0.2F;
  static constexpr std::int32_t TopSortingOrder = 8;

  IngredientType::IngredientName ingredientName = IngredientType::IngredientName::TomatoSauce;
  engine::Ref<engine::SpriteRenderer> ingredientOnPizzaSprite;
  engine::Ref<engine::SpriteRenderer> ingredientSprite;
  engine::Ref<engine::SpriteRenderer> onPlateSprite;
  EIngredientControllerType ingredientControllerType = EIngredientControllerType::ItemToPaste;
  float onPizzaDefaultAlpha = 1.0F;
  std::int32_t _defaultSortingOrder = 0;

  // Records the on-pizza sprite's sorting order as the default.
  void awake() override;

  IngredientType::IngredientName IngredientName() const { return ingredientName; }
  const engine::Ref<engine::SpriteRenderer>& IngredientSprite() const { return ingredientSprite; }
  const engine::Ref<engine::SpriteRenderer>& IngredientOnPizzaSprite() const { return ingredientOnPizzaSprite; }
  const engine::Ref<engine::SpriteRenderer>& OnPlateSprite() const { return onPlateSprite; }
  EIngredientControllerType IngredientControllerType() const { return ingredientControllerType; }
  bool IsBlocked() const { return _isBlocked; }
  void SetIsBlocked(bool blocked) { _isBlocked = blocked; }

  // The sprite shown by the type picture, or none.
  std::shared_ptr<engine::Sprite> GetSprite() const;
  // The sprite shown on the pizza, or none.
  std::shared_ptr<engine::Sprite> GetOnPizzaSprite() const;

  // These four do nothing while blocked.
  void SetAlpha(float v);
  void SetColor(engine::Color color);
  void RestoreAlphaOnPizza();
  // The default order plus TopSortingOrder when `v`, else the default order.
  void SetTopOrder(bool v);

 private:
  bool _isBlocked = false;
};

// A poured ingredient (grated cheese): painted with `brush` in `layersToDraw` layers.
class IngredientManagerToPour : public IngredientManager {
 public:
  std::shared_ptr<Vorlo::Brush> brush;
  std::int32_t layersToDraw = 1;

  const std::shared_ptr<Vorlo::Brush>& IngredientBrush() const { return brush; }
  std::int32_t LayersToDraw() const { return layersToDraw; }
};

}  // namespace Game::Scripts::Pizza
