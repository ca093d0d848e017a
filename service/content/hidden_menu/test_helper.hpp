#pragma once

#include <string>

#include "engine/core/ref.hpp"
#include "engine/log/log.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/gui/gui_behaviour.hpp"
#include "engine/ui/gui/gui_style.hpp"

namespace KWO {

// The testers' overlay on the service container, switched by the hidden
// menu's "Test Helper" toggle: a draggable button with the frame rate;
// opened, the scene and its age, the fullscreen ads shown, the play time and
// a time-scale slider; once errors were logged, a scrollable error log and a
// button that copies it. Drawn with the engine's immediate-mode overlay.
class TestHelper : public engine::ui::gui::GuiBehaviour {
 public:
  static constexpr int kPortraitLineLength = 55;
  static constexpr int kLandscapeLineLength = 110;
  static constexpr int kKeptTraceLines = 3;
  static constexpr float kControlGap = 3;
  static constexpr float kSliderMax = 6;

  // The hidden menu's toggle: adds the overlay to the service container or
  // destroys the one there.
  static bool Exists();
  static void ToggleTestHelper(bool on);

  // "Scene: <b>…</b> : N sec\nInter count N\nTime: mm:ss[colour] FPS: N[</color>]".
  static std::string SystemInfoText(const std::string& scene, int sceneSeconds, int interShown, int playSeconds,
                                    int fps);

  void on_enable() override;
  void on_disable() override;
  void late_update() override;
  void on_gui(engine::ui::gui::Gui& gui) override;

  void HandleLog(const engine::LogRecord& record);
  // A slider value (0..6, twice the time scale): the time scale becomes half
  // its integer part; the first change couples the audio to the time scale.
  // Nothing changes while the game is paused.
  void OnSliderChanged(float value);

  engine::Rect mainBtnRect;
  engine::Rect systemInfoRect;
  engine::Rect errorContentRect;
  engine::Ref<engine::ui::EventSystem> eventSystem;
  engine::ui::gui::GuiStyle btnStyle;
  engine::ui::gui::GuiStyle labelStyle = engine::ui::gui::GuiStyle::label();
  int errorsCount = 0;
  int additionalLine = 0;
  int interShownCount = 0;
  int maxLogLineCount = kPortraitLineLength;
  int lastFPS = 0;
  float nextUpdateTime = 0;
  bool open = true;
  bool openErrorsLog = false;
  bool drag = false;
  bool firstChange = false;
  std::string totalSystemInfo;
  std::string errorsList;
  engine::Vector2 scrollPosition;
  engine::Vector2 startTouch;

 private:
  void OnFullscreenAdVisibilityChanged(bool visible);
  void DragMainButton();
  void UpdateInformation();
  void DrawMain(engine::ui::gui::Gui& gui);
  void DrawErrorsButtons(engine::ui::gui::Gui& gui);
  void DrawErrorView(engine::ui::gui::Gui& gui);
  void SetErrorViewOpen(bool opened);
  void AppendLine(std::string_view prefix, std::string_view line);
};

}  // namespace KWO
