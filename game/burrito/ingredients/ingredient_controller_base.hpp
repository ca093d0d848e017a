#pragma once

#include <functional>

#include "engine/core/engine.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector3.hpp"
#include "game/burrito/scene/tutorial_events.hpp"

namespace Cooking {

// A tappable ingredient of the hub's table: idle until the hub activates it,
// then runs its action once on the next delivered tap. Each action clears
// `executable` itself.
class IngredientControllerBase : public engine::Script, public TutorialEvents<IngredientControllerBase> {
 public:
  using Callback = std::function<void()>;


  bool executable = false;

  // Raises OnStopTutorial, then runs the action only when executable.
  void ExecuteMe();
  void Activate() { executable = true; }

  // Put the step's result in place at once on a resume; the callback goes on.
  virtual void ActiveTortilla(Callback /*callback*/) {}
  virtual void ActiveChiliSouce(Callback /*callback*/) {}

 protected:
  virtual void Execute() = 0;
};

}  // namespace Cooking
