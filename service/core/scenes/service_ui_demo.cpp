/*
 * Demonstrates the service UI: a spinner that turns without end, and a warning panel that moves on
 * to its next form with each call of ShowNextWarning.
 */
#include "service/core/scenes/service_ui_demo.hpp"

#include "service/core/scenes/warning_panel.hpp"
#include "tween/tw.hpp"

namespace KWO {

namespace {

constexpr float kTurnSeconds = 2;

WarningPanel& ShowForm(int form) {
  switch (form) {
    case 0: return WarningPanel::ShowPleaseWait(false, false);
    case 1: return WarningPanel::ShowNoConnection(false, false);
    case 2: return WarningPanel::ShowUpdateApplication();
    default: return WarningPanel::ShowWarningTryLater(false, false);
  }
}

}  // namespace

void ServiceUiDemo::start() {
  if (!spinner) return;
  // One full turn every 2 s. Linear easing keeps the speed even where one loop meets the next.
  engine::tw::local_rotate(spinner, {0, 0, -360}, kTurnSeconds, engine::tw::RotateMode::Beyond360)
      .ease(engine::tw::Ease::Linear)
      .loops(-1)
      .link(ref_as<ServiceUiDemo>());
}

void ServiceUiDemo::ShowNextWarning() {
  WarningPanel::Hide();
  ShowForm(next_form).OnCancel(nullptr, true).OnFadeClick(nullptr, true);
  // Wraps to 0 after the last form.
  next_form = (next_form + 1) % kForms;
}

}  // namespace KWO
