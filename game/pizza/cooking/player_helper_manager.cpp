/*
 * Drives the kitchen's hints from one State, which the functions here reach through StateOf.
 * ShowFinger swaps the finger on show for a new one, keeping both the tutorial and its primitives
 * so that HideFinger can end them later. ShowVoiceTimedHint queues a voice line first and takes
 * the finger's timing from what the voice handle then reports. Player activity comes in through
 * OnPlayerActive, which tells the current helper item and then hides the finger.
 */
#include "game/pizza/cooking/player_helper_manager.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "game/pizza/kit/i_helper_item.hpp"
#include "game/pizza/kit/player_activity.hpp"
#include "game/shell/tutorials/finger_manager.hpp"
#include "game/shell/tutorials/tap_primitives.hpp"
#include "game/shell/tutorials/tutorial_primitive_base.hpp"

namespace PlayerHelperManager {

namespace {

struct State {
  explicit State(engine::Engine&) {}
  std::shared_ptr<VoiceController> voiceController = std::make_shared<VoiceController>();
  std::shared_ptr<KWO_Tutorials::FingerTutorial> _fingerTutorial;
  Primitives _fingerPrimitives;
  engine::Ref<engine::Component> _currentHelperItem;
  bool subscribed = false;
};

void OnPlayerActive();

State& StateOf() {
  State& state = engine::Engine::current().module_state<State>();
  // The flag keeps the event at one handler however often StateOf runs; a second handler would
  // restore the helper twice for one activity.
  if (!state.subscribed) {
    state.subscribed = true;
    Game::Scripts::Vorlo::PlayerActivity::PlayerActive() += engine::Delegate<void()>(&OnPlayerActive);
  }
  return state;
}

void OnPlayerActive() {
  const engine::Ref<engine::Component>& item = StateOf()._currentHelperItem;
  if (item) {
    if (auto* helper = dynamic_cast<Game::Scripts::Vorlo::IHelperItem*>(item.get())) helper->OnRestoreHelper();
  }
  HideFinger();
}

}  // namespace

VoiceController& GetVoiceController() { return *StateOf().voiceController; }

std::shared_ptr<KWO_Tutorials::FingerTutorial> FingerTutorial() { return StateOf()._fingerTutorial; }

void ShowFinger(Primitives primitives, int loops) {
  if (!KWO::FingerManager::StateOf().fingerPrefab) KWO::FingerManager::Init();
  // Hiding has to come before the new primitives are stored, since HideFinger kills and clears
  // whatever _fingerPrimitives holds.
  HideFinger();
  State& state = StateOf();
  state._fingerPrimitives = std::move(primitives);
  state._fingerTutorial = std::make_shared<KWO_Tutorials::FingerTutorial>(state._fingerPrimitives);
  state._fingerTutorial->SetLoops(loops);
  state._fingerTutorial->Play();
}

void HideFinger() {
  State& state = StateOf();
  if (state._fingerTutorial) state._fingerTutorial->Stop();
  for (const auto& primitive : state._fingerPrimitives) {
    if (primitive) primitive->Kill();
  }
  state._fingerPrimitives.clear();
}

void ShowVoiceTimedHint(const std::string& key, const engine::Ref<engine::Transform>& tool,
                        KWO_Tutorials::FingerTutorial::PrimitivePtr secondGesture, bool wholeSecondsHold) {
  VoiceController& voice = GetVoiceController();
  voice.PlayVoice(key);
  const float timeLeft = static_cast<float>(voice.PlayingSound);
  // With 3.7 seconds left the pass count is 3, and the hold lasts 3.7 seconds, or 3 with
  // wholeSecondsHold.
  const float wholeSeconds = std::floor(timeLeft);
  auto hold = std::make_shared<KWO_Tutorials::TapNHold>(tool, wholeSecondsHold ? wholeSeconds : timeLeft);
  hold->SetParent(tool);
  ShowFinger({std::move(hold), std::move(secondGesture)}, static_cast<int>(wholeSeconds));
}

void SetCurrentHelperItem(engine::Ref<engine::Component> item) { StateOf()._currentHelperItem = std::move(item); }

}  // namespace PlayerHelperManager
