#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class Engine;
}

namespace KWO {

class WarningPanel;

// A routine, one step per frame, that goes on until downloading is allowed:
// on Wi-Fi, or on mobile data unless Wi-Fi only is asked for. While it waits
// it shows the Wi-Fi dialog (mobile data) or the waiting panel (offline).
class WaitAllowInternet final : public engine::Routine {
 public:
  using Predicate = std::function<bool()>;
  // No reachability seen yet.
  static constexpr std::uint8_t kNoReachability = 255;

  explicit WaitAllowInternet(Predicate IsStillWaitReachable = nullptr, Predicate isDisplayDialog = nullptr);
  ~WaitAllowInternet() override;
  WaitAllowInternet(const WaitAllowInternet&) = delete;
  WaitAllowInternet& operator=(const WaitAllowInternet&) = delete;

  // Downloads over mobile data ask first; shared for the run of the engine.
  static bool& isUseWiFiOnly();
  // The waiting text in the current language.
  static std::string LangTextWaitNetworcConnection();

  bool move_next() override;
  const engine::Yield& current() const override { return current_; }
  void reset() override {}

  bool dialogVisible = false;
  std::uint8_t currentReachability = kNoReachability;

 private:
  void ShowDialog(std::uint8_t reachability);
  void CloseDialog();

  Predicate IsStillWaitReachable;
  Predicate isDisplayDialog;
  engine::Ref<WarningPanel> panel;
  engine::Yield current_ = engine::yield::NextFrame{};
};

// The per-engine state behind WaitAllowInternet's shared switch.
struct NetworkState {
  explicit NetworkState(engine::Engine&) {}
  bool isUseWiFiOnly = false;
};

}  // namespace KWO
