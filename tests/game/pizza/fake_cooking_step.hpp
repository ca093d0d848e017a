#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "game/pizza/cooking/a_cooking_step_controller.hpp"

namespace pizza_testing {

// A cooking step driven by the test: it writes the framework's calls to
// `trace` as "<call> <step>" and starts or finishes when told.
class FakeCookingStep : public Game::Scripts::Cooking::ACookingStepController {
 public:
  std::vector<std::string>* trace = nullptr;

  void AddCookStepStart(StartHandler handler) override { start_.add(std::move(handler)); }
  void RemoveCookStepStart(const StartHandler& handler) override { start_.remove(handler); }
  void AddCookStepFinish(FinishHandler handler) override { finish_.add(std::move(handler)); }
  void RemoveCookStepFinish(const FinishHandler& handler) override { finish_.remove(handler); }
  void Initiate() override { Record("Initiate"); }
  void StartStep() override { Record("StartStep"); }
  void HideDetails() override { Record("HideDetails"); }
  void ClearData() override {
    Record("ClearData");
    start_.clear();
    finish_.clear();
  }

  void RaiseStart() { start_.raise(); }
  // Marks the step complete on success and reports it.
  void Finish(bool success) {
    isComplete = isComplete || success;
    finish_.raise(*this, success);
  }

 protected:
  void StepComplete() override { Finish(true); }

 private:
  void Record(const char* call) {
    if (trace) trace->push_back(std::string(call) + " " + std::string(engine::enum_name(cookStep)));
  }

  engine::Event<> start_;
  engine::Event<ACookingStepController&, bool> finish_;
};

}  // namespace pizza_testing
