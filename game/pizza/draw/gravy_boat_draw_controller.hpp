#pragma once

#include "game/pizza/draw/custom_draw_controller.hpp"

namespace Game::Scripts::Cooking::Controller {

// The sauce painted by the gravy boat; HideSauce takes the source picture away.
class GravyBoatDrawController : public Helpers::CustomDrawController {
 public:
  void HideSauce();
};

}  // namespace Game::Scripts::Cooking::Controller
