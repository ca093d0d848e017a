#pragma once

#include "engine/core/delegate.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "game/pizza/cooking/e_cooking_steps.hpp"

namespace Game::Scripts::Cooking {

// The base of every cooking step: it arms its tool, gives hints, and reports
// through CookStepFinish (itself and a success flag) when the child is done.
class ACookingStepController : public engine::Script {
 public:
  using StartHandler = engine::Delegate<void()>;
  using FinishHandler = engine::Delegate<void(ACookingStepController&, bool)>;

  // Where the camera goes for this step (x and y).
  engine::Ref<engine::Transform> cameraPosition;
  ECookingSteps cookStep = ECookingSteps::None;
  bool isComplete = false;

  ECookingSteps CookStep() const { return cookStep; }
  const engine::Ref<engine::Transform>& CameraPosition() const { return cameraPosition; }

  virtual void AddCookStepStart(StartHandler handler) = 0;
  virtual void RemoveCookStepStart(const StartHandler& handler) = 0;
  virtual void AddCookStepFinish(FinishHandler handler) = 0;
  virtual void RemoveCookStepFinish(const FinishHandler& handler) = 0;
  virtual void Initiate() = 0;
  virtual void StartStep() = 0;

 protected:
  virtual void StepComplete() = 0;

 public:
  // Removes what the step left on the table.
  virtual void HideDetails() = 0;
  // Drops every handler of CookStepStart and CookStepFinish.
  virtual void ClearData() = 0;

  // A disabled step drops its data (ClearData).
  void on_disable() override;
};

}  // namespace Game::Scripts::Cooking
