/*
 * Compares a typed PIN with the expected code and either passes control on through OnSuccess or
 * counts the miss. The miss count and the lock time sit in the engine's module state, not in the
 * window, so a gate that is closed and built again finds them unchanged. The buttons lead to
 * CheckValidPassword and CancelGate, and both can end in DestroyWindow.
 */
#include "service/content/hidden_menu/access_gate_window.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "service/core/settings/kwo_settings.hpp"

namespace KWO::Utility {

namespace {

// Checking the text and not a number keeps leading zeros: "0042" passes, "42" and "12a4" do not.
bool IsFourDigits(const std::string& code) {
  return code.size() == 4 && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

engine::ui::RectTransform& GateCanvas() {
  return CanvasConstructor::CreateCanvas("AccessGate", engine::ui::RenderMode::ScreenSpaceOverlay, 0);
}

}  // namespace

std::optional<std::string> ValidAccessCode(const std::string& code) {
  if (IsFourDigits(code)) return code;
  engine::log_warning("Hidden menu access code must be four digits: the gate accepts no code.");
  return std::nullopt;
}

std::optional<std::string> ConfiguredAccessCode() { return ValidAccessCode(KWOSettings::settings().hidden_menu_access_code); }

// The button lambdas keep `this`, so the window must outlive its buttons. In the body the
// parameter names hide the members, and the strings and the callback have already been moved from.
AccessGateWindow::AccessGateWindow(std::optional<std::string> targetValue, Callback<void(std::string)> OnSuccess,
                                   std::string returnToSceneOnCancel, bool destroyWindowOnSuccses)
    : CanvasConstructor("Panel", GateCanvas()),
      targetValue(std::move(targetValue)),
      OnSuccess(std::move(OnSuccess)),
      returnToSceneOnCancel(std::move(returnToSceneOnCancel)),
      destroyWindowOnSuccses(destroyWindowOnSuccses) {
  if (engine::Transform* canvas = baseObject->transform().parent()) canvas_ = canvas->object().ref();
  baseTran->set_anchor_min({0.2F, 0.25F});
  baseTran->set_anchor_max({0.8F, 0.65F});
  engine::ui::VerticalLayout& vertical = AddVertical(*baseTran);
  vertical.spacing = 10;
  engine::ui::RectTransform& column = *engine::ui::rect_of(vertical.object().transform());
  engine::ui::InputField& input = AddInputField(column);
  input.content_type = engine::ui::ContentType::Pin;
  input.character_validation = engine::ui::CharacterValidation::Integer;
  passwordInput = input.ref_as<engine::ui::InputField>();
  AddButton(column, "Enter", [this] { CheckValidPassword(); });
  AddButton(column, "Cancel", [this] { CancelGate(); });
}

void AccessGateWindow::CheckValidPassword() {
  engine::Engine& engine = engine::Engine::current();
  State& state = engine.module_state<State>();
  const double now = engine.time().unscaled_time_precise();
  // The lock is checked first, so tries made during it are not counted.
  if (now < state.lockedUntil) {
    engine::log_info("Hidden menu access gate: locked after wrong codes.");
    return;
  }
  if (!OnSuccess) return;
  // With no target code every entry counts as wrong.
  if (!passwordInput || !targetValue || passwordInput->text() != *targetValue) {
    CountWrongCode(state, now);
    return;
  }
  state.wrongCodesInRow = 0;
  // This removes the canvas object; the members stay and are read by the next line.
  if (destroyWindowOnSuccses) DestroyWindow();
  OnSuccess(returnToSceneOnCancel);
}

void AccessGateWindow::CountWrongCode(State& state, double now) {
  if (++state.wrongCodesInRow < kWrongCodesBeforeLockout) return;
  // A third miss at 100 s locks until 130 s; from 130 s on, entries are compared again.
  state.lockedUntil = now + kLockoutSeconds;
  engine::log_info("Hidden menu access gate: locked for 30 s after wrong codes.");
}

void AccessGateWindow::CancelGate() {
  if (returnToSceneOnCancel.empty()) {
    DestroyWindow();
    return;
  }
  engine::Engine::current().scenes().load_async(returnToSceneOnCancel, engine::LoadSceneMode::Single);
}

void AccessGateWindow::DestroyWindow() {
  if (canvas_) engine::Engine::current().destroy(*canvas_);
}

}  // namespace KWO::Utility
