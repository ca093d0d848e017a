#include "service/content/hidden_menu/audio_core_bridge.hpp"

#include <exception>
#include <utility>

#include "engine/core/engine.hpp"

namespace KWO {

namespace {

AudioCoreBridge::State& BridgeState() { return engine::Engine::current().module_state<AudioCoreBridge::State>(); }

}  // namespace

void AudioCoreBridge::RegisterHandleTimeScale(std::function<void(bool)> hook) {
  BridgeState().handleTimeScale = std::move(hook);
}

void AudioCoreBridge::ChangeHandleTimeScaleForAudio(bool handle) {
  const std::function<void(bool)>& hook = BridgeState().handleTimeScale;
  if (!hook) return;
  try {
    hook(handle);
  } catch (const std::exception&) {
    // The overlay's coupling is a convenience; the audio stays as it was.
  }
}

}  // namespace KWO
