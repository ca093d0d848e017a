#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/ui/input_field.hpp"
#include "service/core/events/callback.hpp"
#include "service/core/ui/canvas_constructor.hpp"

namespace engine {
class Engine;
}

namespace KWO::Utility {

// The code when it is four ASCII digits; otherwise none, with a warning, so
// that no code opens the menu.
std::optional<std::string> ValidAccessCode(const std::string& code);
// The settings' code, checked so.
std::optional<std::string> ConfiguredAccessCode();

// The gate before the hidden menu: a PIN field with "Enter" and "Cancel".
// After three wrong codes in a row "Enter" is ignored for 30 s of unscaled
// time, and each wrong code after that starts another 30 s; a right code
// clears the count. The count lasts for the run. The player is told nothing.
class AccessGateWindow : public CanvasConstructor {
 public:
  static constexpr int kWrongCodesBeforeLockout = 3;
  static constexpr double kLockoutSeconds = 30;

  struct State {
    explicit State(engine::Engine&) {}
    int wrongCodesInRow = 0;
    double lockedUntil = -std::numeric_limits<double>::infinity();
  };

  AccessGateWindow(std::optional<std::string> targetValue, Callback<void(std::string)> OnSuccess,
                   std::string returnToSceneOnCancel, bool destroyWindowOnSuccses);

  void CheckValidPassword();
  // No scene to return to: the gate goes; else that scene loads directly.
  void CancelGate();
  void LoadFirstScene() { CancelGate(); }
  void DestroyWindow();

  engine::Ref<engine::ui::InputField> passwordInput;

 private:
  void CountWrongCode(State& state, double now);

  std::optional<std::string> targetValue;
  Callback<void(std::string)> OnSuccess;
  std::string returnToSceneOnCancel;
  bool destroyWindowOnSuccses;
  engine::Ref<engine::SceneObject> canvas_;
};

}  // namespace KWO::Utility
