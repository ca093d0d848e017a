#pragma once

#include "game/pizza/brush/custom_brush_controller.hpp"

namespace Game::Scripts::Cooking::Controller {

// The grated topping poured over the pizza's outline.
class IngredientDrawController : public Helpers::CustomBrushController {};

}  // namespace Game::Scripts::Cooking::Controller
