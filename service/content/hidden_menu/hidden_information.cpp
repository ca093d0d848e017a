/*
 * Counts taps on a hidden spot and, at the needed number, swaps the running scene for a menu
 * scene. CountTap leads to ShowAccessWindow, which remembers the old scene's name and hands it
 * through the gate to ShowWindow, so that the menu can go back there.
 */
#include "service/content/hidden_menu/hidden_information.hpp"

#include <utility>

#include "engine/app/application_facts.hpp"
#include "engine/audio/audio_listener.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "service/core/scenes/loadable.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/timing/delayed_call_handler.hpp"

namespace KWO {

HiddenInformation::State& HiddenInformation::state() {
  return engine::Engine::current().module_state<State>();
}

int HiddenInformation::TapsToOpen() const { return engine::Engine::current().facts().is_editor() ? 4 : 6; }

void HiddenInformation::CountTap() {
  if (!active || SceneLoaderBase::IsLoadingLevel()) return;
  // Only the first tap starts the timer, so the 8 s run from that tap and not from the latest one.
  if (clicksInRow == 0) {
    reset_ = DelayedCallHandler::Invoke(this, [this] { clicksInRow = 0; }, kResetSeconds);
  }
  if (++clicksInRow < TapsToOpen()) return;
  // Otherwise the old timer could clear the count of a later series.
  DelayedCallHandler::StopDelayedCall(reset_);
  clicksInRow = 0;
  ShowAccessWindow();
}

void HiddenInformation::ShowAccessWindow() {
  engine::Engine& engine = engine::Engine::current();
  // Read before set_active, after which active() would name the menu scene.
  const std::string remembered = engine.scenes().active().name();
  engine.scenes().set_active(engine.scenes().create_scene(kMenuSceneName));
  // The event system of the scene left goes with it; the menu needs its own.
  LoadableExtensions::OnComplete(engine.scenes().unload_async(remembered),
                                 [](engine::AsyncOp*) { CanvasConstructor::CreateEventSystemIfNotExist(); });
  engine::SceneObject& camera = engine.create_object("Camera");
  camera.add_component<engine::AudioListener>();
  auto& view = camera.add_component<engine::Camera>();
  view.clear_flags = engine::Camera::ClearMode::SolidColor;
  view.background_color = {0.54901963F, 0.22352941F, 0.22352941F, 1};
  if (engine.facts().is_editor()) {
    ShowWindow(remembered);
    return;
  }
  state().gate = std::make_unique<Utility::AccessGateWindow>(
      Utility::ConfiguredAccessCode(), [](std::string back) { ShowWindow(std::move(back)); }, remembered, true);
}

void HiddenInformation::ShowWindow(std::string backToScene) {
  ShowWindow(std::move(backToScene), Utility::HiddenMenuContributions::instance().items());
}

void HiddenInformation::ShowWindow(std::string backToScene, std::span<const Utility::HiddenMenuContribution> rows) {
  State& s = state();
  // The state owns the window before CreateGUI starts, because the building routine keeps a plain
  // pointer to it over several frames.
  s.window = std::make_unique<HiddenWindow>(std::move(backToScene), rows);
  s.isOpened = true;
  s.window->CreateGUI();
}

}  // namespace KWO
