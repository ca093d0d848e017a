#pragma once

#include "engine/core/script.hpp"
#include "engine/pointer/pointer_handler.hpp"

namespace JamRecipe::Sorting {

// The cockroach that runs over the table from the second wave on, until it
// is tapped (a pointer press on its own collider) or the scene ends.
class Roach : public engine::Script, public engine::PointerHandler {
 public:
  static constexpr float kSecondsPerUnit = 0.5F;
  static constexpr const char* kRunSound = "spiderman";

  void StartMove();
  void RandomMove();
  void StopMove();
  void on_pointer_down() override { StopMove(); }
};

}  // namespace JamRecipe::Sorting
