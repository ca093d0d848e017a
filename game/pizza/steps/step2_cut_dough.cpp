/*
 * Runs the dough-cutting step around its cutting controller. Initiate prepares the controller and
 * subscribes StepComplete to its completion event, StartStep arms it and gives the first tip, and
 * the event leads to StepComplete, which disarms it and ends the step. Initiate has to run before
 * StartStep.
 */
#include "game/pizza/steps/step2_cut_dough.hpp"

#include <memory>
#include <string>

#include "engine/log/log.hpp"
#include "game/pizza/cooking/player_helper_manager.hpp"
#include "game/pizza/sound/audio_helper.hpp"
#include "game/shell/tutorials/tap_primitives.hpp"

namespace Game::Scripts::Cooking {

namespace {

constexpr int kEndless = -1;
constexpr float kNoDot = 1e-10F;

}  // namespace

engine::Delegate<void()> Step2CutDough::CompleteHandler() {
  return engine::Delegate<void()>::member(this, &Step2CutDough::StepComplete, life_token());
}

void Step2CutDough::Initiate() {
  if (cuttingController && cuttingController->Initiate()) {
    cuttingController->OnCuttingComplete.add(CompleteHandler());
  } else {
    engine::log_error("Step2_CutDough.Initiate: can't initiate!");
    FailStep();
  }
  BecomeCurrentHelper();
}

void Step2CutDough::StartStep() {
  cuttingController->StartCutting();
  cuttingController->IsActive(true);
  PlayerHelperManager::GetVoiceController().PlayVoice(std::string(AudioHelper::CutTheEdgesOfTheDough));
  RaiseCookStepStart();
  RaiseActiveHelper();
  ShowTip();
}

void Step2CutDough::ShowTip() {
  PlayerHelperManager::GetVoiceController().PlayVoice(std::string(AudioHelper::ConnectAllTheDotsInTheCorrectOrder));
  if (!cuttingController) return;
  const engine::Vector2 dot = cuttingController->GetActiveDotPosition();
  // A squared length below 1e-10 counts as no dot, so no finger appears: {0, 0} returns here,
  // while {0.01, 0} gives 0.0001 and goes on. The voice line has been requested either way.
  if (dot.x * dot.x + dot.y * dot.y < kNoDot) return;
  auto tap = std::make_shared<KWO_Tutorials::Tap>(engine::Vector3{dot.x, dot.y, 0}, true);
  tap->SetLoops(kEndless);
  PlayerHelperManager::ShowFinger({std::move(tap)}, kEndless);
}

void Step2CutDough::StepComplete() {
  RaiseInactiveHelper();
  if (cuttingController) {
    // The delegate is built anew here and has to equal the one Initiate added, so both calls go
    // through CompleteHandler.
    cuttingController->OnCuttingComplete.remove(CompleteHandler());
    cuttingController->IsActive(false);
  }
  FinishStep();
}

}  // namespace Game::Scripts::Cooking
