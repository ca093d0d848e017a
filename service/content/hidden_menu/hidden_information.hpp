#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/routine.hpp"
#include "engine/core/script.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/ui/event_handlers.hpp"
#include "service/content/hidden_menu/access_gate_window.hpp"
#include "service/content/hidden_menu/hidden_menu_contribution.hpp"
#include "service/content/hidden_menu/hidden_window.hpp"
#include "service/core/events/safe_event.hpp"

namespace engine {
class Engine;
}

namespace KWO {

// The hidden spot that opens the tester menu: six taps (four in the editor)
// within 8 s of game time replace the current scene by an empty "HiddenMenu"
// scene with the access gate, then the menu. Taps while a transition runs
// are ignored.
class HiddenInformation : public engine::Script,
                          public engine::PointerHandler,
                          public engine::ui::PointerClickHandler {
 public:
  static constexpr float kResetSeconds = 8;
  static constexpr const char* kMenuSceneName = "HiddenMenu";

  // Per engine: whether a menu was opened in this run, the control-area
  // listeners, and the gate and window of the open menu.
  struct State {
    explicit State(engine::Engine&) {}
    bool isOpened = false;
    SafeEvent<void(engine::ui::RectTransform&)> onCreateGUI;
    std::unique_ptr<Utility::AccessGateWindow> gate;
    std::unique_ptr<HiddenWindow> window;
  };
  static State& state();

  bool active = true;
  int clicksInRow = 0;

  void on_pointer_click() override { CountTap(); }
  void on_pointer_click(engine::ui::PointerEventData&) override { CountTap(); }
  void CountTap();

  static void ShowAccessWindow();
  // Builds the menu from the rows (by default the whole table) without the gate.
  static void ShowWindow(std::string backToScene);
  static void ShowWindow(std::string backToScene, std::span<const Utility::HiddenMenuContribution> rows);

 private:
  int TapsToOpen() const;
  engine::RoutineHandle reset_;
};

}  // namespace KWO
