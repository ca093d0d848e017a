/*
 * Keeps the burrito's resume point in the engine's preferences and asks for a deferred save after
 * every change.
 */
#include "game/burrito/scene/burrito_progress.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace Cooking {

namespace {

engine::PreferenceStore& Prefs() { return engine::Engine::current().prefs(); }

}  // namespace

void StoreProgress(int state) {
  Prefs().set_int(kProgressKey, state);
  KWO::NextFrameCall::SavePrefs();
}

// Clamps negative numbers, so callers can treat 0 as the one value for nothing to resume.
int StoredProgress() { return std::max(0, Prefs().get_int(kProgressKey, 0)); }

void ClearProgress() {
  Prefs().delete_key(kProgressKey);
  Prefs().set_int(kCookedKey, 1);
  KWO::NextFrameCall::SavePrefs();
}

}  // namespace Cooking
