/*
 * Switches the grater between its two cheeses and drives the grating animation. A prepare call
 * shows one grater, hides the other and tints the falling cheese; SetGreaseActive then keeps the
 * greasing flag and the animator's bool in step.
 */
#include "game/pizza/tools/grease_controller.hpp"

#include <fmt/format.h>

#include "engine/core/errors.hpp"
#include "engine/core/scene_object.hpp"

namespace Game::Scripts::Cooking::Controller {

void GreaseController::awake() {
  // An animator set beforehand wins. If the object has none either, the field stays empty and
  // SetGreaseActive changes only the flag.
  if (animator) return;
  if (auto* own = object().get_component<engine::Animator>()) animator = own->ref_as<engine::Animator>();
}

void GreaseController::PrepareGrease(IngredientType::IngredientName name) {
  _ingredientName = name;
  switch (name) {
    case IngredientType::IngredientName::Parmesan:
      PrepareParmesan();
      break;
    case IngredientType::IngredientName::Mozzarella:
      PrepareMozzarella();
      break;
    default:
      throw engine::ArgumentError(fmt::format("The {} is not allowed!", engine::enum_name(name)));
  }
}

void GreaseController::ShowGrater(bool parmesan) {
  // Either renderer may be unset; the other grater is still switched.
  if (mozzarellaSpriteRenderer) mozzarellaSpriteRenderer->object().set_active(!parmesan);
  if (parmesanSpriteRenderer) parmesanSpriteRenderer->object().set_active(parmesan);
}

void GreaseController::PrepareMozzarella() {
  ShowGrater(false);
  SetCheeseItemsColor(mozzarellaColor);
}

void GreaseController::PrepareParmesan() {
  ShowGrater(true);
  SetCheeseItemsColor(parmesanColor);
}

void GreaseController::SetCheeseItemsColor(engine::Color color) {
  for (const auto& item : cheeseItems) {
    if (item) item->color = color;
  }
}

void GreaseController::SetGreaseActive(bool value) {
  _isGreasing = value;
  if (animator) animator->set_bool(Laugh, value);
}

}  // namespace Game::Scripts::Cooking::Controller
