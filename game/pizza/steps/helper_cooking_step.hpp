#pragma once

#include "engine/core/event.hpp"
#include "game/pizza/cooking/a_cooking_step_controller.hpp"
#include "game/pizza/kit/i_helper_item.hpp"

namespace Game::Scripts::Cooking {

// What every kitchen step shares: the framework's start and finish events,
// the hint events the idle-tip kit listens to, and the plain hint answers
// (StopTip hides the finger, DoInsteadPlayer does nothing).
class HelperCookingStep : public ACookingStepController, public Vorlo::IHelperItem {
 public:
  void AddCookStepStart(StartHandler handler) override { _cookStepStart.add(std::move(handler)); }
  void RemoveCookStepStart(const StartHandler& handler) override { _cookStepStart.remove(handler); }
  void AddCookStepFinish(FinishHandler handler) override { _cookStepFinish.add(std::move(handler)); }
  void RemoveCookStepFinish(const FinishHandler& handler) override { _cookStepFinish.remove(handler); }
  void AddActiveHelper(Handler handler) override { _activeHelper.add(std::move(handler)); }
  void RemoveActiveHelper(const Handler& handler) override { _activeHelper.remove(handler); }
  void AddRestoreHelper(Handler handler) override { _restoreHelper.add(std::move(handler)); }
  void RemoveRestoreHelper(const Handler& handler) override { _restoreHelper.remove(handler); }
  void AddInactiveHelper(Handler handler) override { _inactiveHelper.add(std::move(handler)); }
  void RemoveInactiveHelper(const Handler& handler) override { _inactiveHelper.remove(handler); }

  void OnRestoreHelper() override { _restoreHelper.raise(); }
  void StopTip() override;
  void DoInsteadPlayer() override {}
  void ClearData() override;

 protected:
  // Makes this step the helper item that hears the child's activity.
  void BecomeCurrentHelper();
  void RaiseCookStepStart() { _cookStepStart.raise(); }
  void RaiseActiveHelper() { _activeHelper.raise(); }
  void RaiseInactiveHelper() { _inactiveHelper.raise(); }
  // Marks the step complete and reports its success.
  void FinishStep();
  // Reports a failure (the framework then stops).
  void FailStep() { _cookStepFinish.raise(*this, false); }

 private:
  engine::Event<> _cookStepStart;
  engine::Event<ACookingStepController&, bool> _cookStepFinish;
  engine::Event<> _activeHelper;
  engine::Event<> _restoreHelper;
  engine::Event<> _inactiveHelper;
};

}  // namespace Game::Scripts::Cooking
