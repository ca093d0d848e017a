#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/scene_object.hpp"
#include "game/rolls/scene/roles_controller.hpp"
#include "game/shell/audio/stream_group.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "shipped_game.hpp"

namespace app_testing {

// The shipped rice-roll scene loaded straight from the map (no transition),
// with its placeholder voice lines: each "roles-qz-N" lasts 1.5 + 0.5 (N mod 6) s.
class RolesScene : public ShippedGame {
 protected:
  RolesScene() : ShippedGame("Map") {
    Step();
    engine_.scenes().load("Roles");
    Step();
  }
  RolesController& Controller() { return *RolesController::Instance(); }
  static bool Playing(std::string_view name, KWO::StreamGroup group = KWO::StreamGroup::FX) {
    return KWO::Audio::AudioControllerBase::GetGroup(static_cast<int>(group)).FindPlaying(name, false) != nullptr;
  }
  static double Line(std::string_view key) { return KWO::LocalizationManager::GetSound(key)->length(); }
  double Now() const { return engine_.time().time_precise(); }
  // Steps until the condition holds; false after `seconds` of game time.
  bool StepUntil(const std::function<bool()>& condition, double seconds = 20) {
    return engine_.step_until(condition, static_cast<int>(seconds / kDt));
  }
  // Turns on the table view as the mat step does.
  void ShowTable() {
    Controller().m_GameBasic->set_active(true);
    Step();
  }
};

}  // namespace app_testing
