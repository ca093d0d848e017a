#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "game/pizza/cooking/voice_controller.hpp"
#include "game/shell/tutorials/finger_tutorial.hpp"

// The kitchen's shared voice queue and hint finger, and the step that hears
// the child's activity. Its state lives in the engine's module state; at first
// use it subscribes to PlayerActivity::PlayerActive for the engine's life:
// the current step's OnRestoreHelper, then HideFinger.
namespace PlayerHelperManager {

using Primitives = std::vector<KWO_Tutorials::FingerTutorial::PrimitivePtr>;

// Created at first use and never replaced.
VoiceController& GetVoiceController();
// The tutorial now or last shown, or none.
std::shared_ptr<KWO_Tutorials::FingerTutorial> FingerTutorial();

// Initialises the finger pool when it has no template yet, hides the current
// finger and plays a tutorial over `primitives` with that pass count.
void ShowFinger(Primitives primitives, int loops = -1);
// Stops the tutorial, kills every remembered primitive, forgets them.
void HideFinger();
// The voice-timed hint of the steps: queues the instruction's key, reads the
// time left of the voice line (the older line's when one was playing), shows a
// tap-and-hold on `tool` for that time, following it, then `secondGesture`,
// with the time cut to whole seconds as the pass count (and as the hold's
// length too with `wholeSecondsHold`).
void ShowVoiceTimedHint(const std::string& key, const engine::Ref<engine::Transform>& tool,
                        KWO_Tutorials::FingerTutorial::PrimitivePtr secondGesture, bool wholeSecondsHold = false);
// `item` must implement Game::Scripts::Vorlo::IHelperItem; set by each step when it is initiated.
void SetCurrentHelperItem(engine::Ref<engine::Component> item);

}  // namespace PlayerHelperManager
