/*
 * Holds a routine back step by step until the network may be used. Each step reads the
 * reachability, ends the wait when it is allowed or the caller's predicate gives up, and otherwise
 * keeps one panel that fits the current reachability. The panel's answers only write the shared
 * Wi-Fi-only switch, which the next step reads.
 */
#include "service/core/network/wait_allow_internet.hpp"

#include "engine/core/engine.hpp"
#include "service/core/settings/language.hpp"
#include "service/core/scenes/warning_panel.hpp"

namespace KWO {

namespace {

// Both values are compared with the engine's reachability after a cast, so they must match that
// enum's numbers.
constexpr std::uint8_t kViaCarrier = 1;
constexpr std::uint8_t kViaLocalArea = 2;

bool IsRussian() { return Languages::GetLanguage() == Languages::Language::Russian; }

}  // namespace

WaitAllowInternet::WaitAllowInternet(Predicate still_wait_reachable, Predicate display_dialog)
    : IsStillWaitReachable(std::move(still_wait_reachable)), isDisplayDialog(std::move(display_dialog)) {}

// A wait dropped halfway takes its panel down too.
WaitAllowInternet::~WaitAllowInternet() { CloseDialog(); }

bool& WaitAllowInternet::isUseWiFiOnly() { return engine::Engine::current().module_state<NetworkState>().isUseWiFiOnly; }

std::string WaitAllowInternet::LangTextWaitNetworcConnection() {
  return IsRussian() ? "Ожидание сетевого подключения" : "Waiting for network connection";
}

bool WaitAllowInternet::move_next() {
  const auto reachability = static_cast<std::uint8_t>(engine::Engine::current().facts().internet_reachability());
  if (reachability == kViaLocalArea || (reachability == kViaCarrier && !isUseWiFiOnly())) {
    CloseDialog();
    return false;
  }
  // An empty predicate means no early end.
  if (IsStillWaitReachable && !IsStillWaitReachable()) {
    CloseDialog();
    return false;
  }
  // The first step always lands here, because 255 differs from a real reading, so a dialog appears
  // on the second step at the earliest.
  if (reachability != currentReachability) {
    currentReachability = reachability;
    CloseDialog();
    return true;
  }
  if (isDisplayDialog && !isDisplayDialog()) {
    CloseDialog();
    return true;
  }
  if (!dialogVisible) ShowDialog(reachability);
  return true;
}

void WaitAllowInternet::ShowDialog(std::uint8_t reachability) {
  WarningPanel& shown = WarningPanel::Show(true, true);
  panel = shown.ref_as<WarningPanel>();
  dialogVisible = true;
  if (reachability != kViaCarrier) {
    shown.SetMessage(LangTextWaitNetworcConnection()).SetEndlessProgress(true);
    return;
  }
  const bool russian = IsRussian();
  // The user's own answer closes the panel but keeps dialogVisible, so no
  // new dialog shows until the reachability changes.
  shown.SetMessage(russian ? "Рекомендуется использовать только сеть WiFi" : "Recommended to use WiFi only")
      .SetToggle(russian ? "Использовать WiFi сеть" : "Using WiFi only", nullptr, true)
      .OnAccept(
          [panel = panel] {
            // Stays true if the panel is gone or yields no toggle value. Accepting with the toggle
            // off clears the switch, so mobile data then ends the wait.
            bool use_wifi_only = true;
            if (panel) panel->TryGetToggleValue(use_wifi_only);
            isUseWiFiOnly() = use_wifi_only;
          },
          true)
      .OnCancel([] { isUseWiFiOnly() = false; }, true);
}

void WaitAllowInternet::CloseDialog() {
  if (!dialogVisible) return;
  if (panel) panel->HideMessage();
  panel = nullptr;
  dialogVisible = false;
}

}  // namespace KWO
