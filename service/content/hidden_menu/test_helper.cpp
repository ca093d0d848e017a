/*
 * Draws a tester overlay: a draggable button with the frame rate, system text, a time scale slider
 * and a log of errors. late_update moves the button each frame and refreshes the figures once a
 * second, and on_gui draws from them and reacts to the controls. Log records arrive through a
 * listener held from on_enable to on_disable and build up errorsList. The error view, once open,
 * replaces the rest of the overlay.
 */
#include "service/content/hidden_menu/test_helper.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/application_facts.hpp"
#include "engine/app/screen.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/input/input_system.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "engine/text/number_text.hpp"
#include "engine/text/utf8.hpp"
#include "engine/ui/gui/gui.hpp"
#include "service/content/hidden_menu/audio_core_bridge.hpp"
#include "service/core/ads/ads_interop.hpp"
#include "service/core/container/service_container.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "service/core/utils/to_text.hpp"

namespace KWO {

namespace gui = engine::ui::gui;

namespace {

constexpr int kRedBelowFps = 15;
constexpr int kOrangeUpToFps = 49;

engine::Engine& Current() { return engine::Engine::current(); }

// on_enable and on_disable both build the delegate here, so the one removed names the same object
// and method as the one added.
engine::Delegate<void(const engine::LogRecord&)> LogHandler(TestHelper& helper) {
  return engine::Delegate<void(const engine::LogRecord&)>::member(&helper, &TestHelper::HandleLog,
                                                                   helper.life_token());
}

// Line lengths in code points, wrapped every `perLine` characters.
int WrappedLines(std::string_view text, int perLine) {
  // Counts the lines beyond the first: 250 characters at 100 a line give 2. The lower bound of 1
  // prevents a division by zero.
  return static_cast<int>(engine::text::code_point_count(text)) / std::max(perLine, 1);
}

}  // namespace

bool TestHelper::Exists() {
  return ServiceContainer::Exists() && ServiceContainer::gameObject().get_component<TestHelper>() != nullptr;
}

// The component's presence is the switch itself, so a repeated call with the same value changes
// nothing.
void TestHelper::ToggleTestHelper(bool on) {
  TestHelper* helper = ServiceContainer::Exists() ? ServiceContainer::gameObject().get_component<TestHelper>() : nullptr;
  if (on && !helper) ServiceContainer::AddComponent<TestHelper>();
  if (!on && helper) Current().destroy(*helper);
}

std::string TestHelper::SystemInfoText(const std::string& scene, int sceneSeconds, int interShown, int playSeconds,
                                       int fps) {
  std::string text = "Scene: <b>" + scene + "</b> : " + std::to_string(sceneSeconds) + " sec" + "\nInter count " +
                     std::to_string(interShown) + "\nTime: " + engine::text::format_min_digits(playSeconds / 60, 2) +
                     ":" + engine::text::format_min_digits(playSeconds % 60, 2);
  // 14 is red, 15 to 49 orange, and from 50 on no tag is opened; the closing tag below must keep
  // to the same limit.
  if (fps < kRedBelowFps) text += "<color=red>";
  else if (fps <= kOrangeUpToFps) text += "<color=orange>";
  text += " FPS: " + std::to_string(fps);
  if (fps <= kOrangeUpToFps) text += "</color>";
  return text;
}

void TestHelper::on_enable() {
  const engine::Screen& screen = Current().facts().screen();
  const auto width = static_cast<float>(screen.width());
  const auto height = static_cast<float>(screen.height());
  maxLogLineCount = height > width ? kPortraitLineLength : kLandscapeLineLength;
  // On 1000 x 2000 pixels this gives x 10, y 1000, width 130 and height 60. The longer and the
  // shorter side are used so that the size is the same in both orientations.
  mainBtnRect = {0.01F * width, 0.5F * height, 0.065F * std::max(width, height), 0.06F * std::min(width, height)};
  systemInfoRect = {5, 0, width / 2, height / 2};
  errorContentRect = {5, 0, width - 15, height};
  engine::Logger::instance().listeners().add(LogHandler(*this));
  AdsInterop::OnFullscreenAdVisibilityChanged() += Bind(this, &TestHelper::OnFullscreenAdVisibilityChanged);
}

void TestHelper::on_disable() {
  engine::Logger::instance().listeners().remove(LogHandler(*this));
  AdsInterop::OnFullscreenAdVisibilityChanged() -= Bind(this, &TestHelper::OnFullscreenAdVisibilityChanged);
}

void TestHelper::OnFullscreenAdVisibilityChanged(bool visible) {
  if (visible) ++interShownCount;
}

void TestHelper::late_update() {
  DragMainButton();
  // Unscaled time keeps the one second rhythm when the slider slows or stops the game's time.
  const float now = Current().time().unscaled_time();
  if (now < nextUpdateTime) return;
  nextUpdateTime = now + 1;
  UpdateInformation();
}

// GUI coordinates have their origin at the top left.
void TestHelper::DragMainButton() {
  const engine::InputState& input = engine::input_system(Current()).state();
  const engine::Vector2 at = input.pointer_position();
  const engine::Vector2 pointer{at.x, static_cast<float>(Current().facts().screen().height()) - at.y};
  if (input.button_down(engine::PointerButton::Primary) && mainBtnRect.contains(pointer)) {
    drag = true;
    // Where in the button the press landed. A press at (50, 520) on a button at (10, 500) stores
    // (40, 20); moving to (150, 600) then puts the button at (110, 580), without a jump.
    startTouch = {pointer.x - mainBtnRect.x, pointer.y - mainBtnRect.y};
  }
  if (drag && input.button_held(engine::PointerButton::Primary)) {
    mainBtnRect.x = pointer.x - startTouch.x;
    mainBtnRect.y = pointer.y - startTouch.y;
  }
  if (input.button_up(engine::PointerButton::Primary)) drag = false;
}

// The first frame has no duration: the frame rate keeps its last value.
void TestHelper::UpdateInformation() {
  const engine::Time& time = Current().time();
  const double dt = time.unscaled_delta_time_precise();
  // The rate of this single frame, not an average: 0.04 s gives 25. The cap is needed because
  // converting a double too large for int is undefined.
  if (dt > 0) lastFPS = static_cast<int>(std::min(1 / dt, static_cast<double>(std::numeric_limits<int>::max())));
  // lastFPS is set before this return, since the closed button shows it.
  if (!open) return;
  totalSystemInfo = SystemInfoText(Current().scenes().active().name(), static_cast<int>(time.time_since_level_load()),
                                   interShownCount, static_cast<int>(time.unscaled_time()), lastFPS);
}

void TestHelper::on_gui(gui::Gui& gui) {
  btnStyle.font_size = static_cast<int>(mainBtnRect.height / 2);
  labelStyle.font_size = btnStyle.font_size;
  if (openErrorsLog) {
    DrawErrorView(gui);
    return;
  }
  DrawMain(gui);
  if (errorsCount > 0) DrawErrorsButtons(gui);
}

void TestHelper::DrawMain(gui::Gui& gui) {
  open = gui.toggle(mainBtnRect, open, open ? "Hide" : std::to_string(lastFPS), btnStyle);
  if (!open) return;
  gui.label(systemInfoRect, totalSystemInfo, labelStyle);
  const float scale = Current().time().time_scale();
  const engine::Rect slider{mainBtnRect.x + 1.1F * mainBtnRect.width, mainBtnRect.y, 3 * mainBtnRect.width,
                            mainBtnRect.height};
  // The slider holds twice the scale, so whole steps mean halves: scale 1.5 stands at 3. An
  // unequal value coming back means that the user moved it.
  const float value = gui.horizontal_slider(slider, 2 * scale, 0, kSliderMax);
  if (value != 2 * scale) OnSliderChanged(value);
  gui.label({slider.x, slider.y - mainBtnRect.height, slider.width, mainBtnRect.height},
            "<b>Scale x" + Utils::ToText(Current().time().time_scale()) + "</b>", labelStyle);
}

void TestHelper::OnSliderChanged(float value) {
  if (PauseManager::pauseState()) return;
  // A slider value of 3.7 becomes 3 and sets 1.5; below 1 the time stops.
  Current().time().set_time_scale(std::floor(std::clamp(value, 0.0F, kSliderMax)) / 2);
  // firstChange turns true with the first change, so the audio coupling is asked for once per
  // helper.
  if (firstChange) return;
  firstChange = true;
  AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
}

void TestHelper::DrawErrorsButtons(gui::Gui& gui) {
  const engine::Rect errors{mainBtnRect.x, mainBtnRect.y + mainBtnRect.height + kControlGap, 2 * mainBtnRect.width,
                            mainBtnRect.height};
  if (gui.button(errors, "ERRORS: " + std::to_string(errorsCount), btnStyle)) SetErrorViewOpen(true);
  const engine::Rect copy{errors.x, errors.y + errors.height + kControlGap, errors.width, errors.height};
  if (gui.button(copy, "Click to copy", btnStyle)) gui.set_clipboard(errorsList);
}

void TestHelper::DrawErrorView(gui::Gui& gui) {
  // Newlines in the list plus the extra lines from wrapping; 10 and 2 at font size 30 give a
  // height of 360.
  const auto lines = static_cast<float>(std::count(errorsList.begin(), errorsList.end(), '\n') + additionalLine);
  const engine::Rect content{0, 0, 0.95F * static_cast<float>(Current().facts().screen().width()),
                             lines * static_cast<float>(labelStyle.font_size)};
  scrollPosition = gui.begin_scroll_view(errorContentRect, scrollPosition, content);
  gui.label(content, errorsList, labelStyle);
  gui::GuiStyle closer = btnStyle;
  closer.borderless = true;
  // An unlabelled button over the text closes the view at a click. The closing waits until after
  // end_scroll_view, so begin and end stay paired.
  const bool close = gui.button({content.x, content.y, content.width - 20, content.height}, "", closer);
  gui.end_scroll_view();
  if (close) SetErrorViewOpen(false);
}

// The UI event system is off while the error view covers the screen.
void TestHelper::SetErrorViewOpen(bool opened) {
  openErrorsLog = opened;
  if (opened) {
    scrollPosition = {0, std::numeric_limits<float>::max()};  // the end; the view clamps it
    engine::ui::EventSystem* current = engine::ui::EventSystem::current();
    // Remembers the very system it turns off, so that closing turns on that one without asking
    // current() again.
    eventSystem = current ? current->ref_as<engine::ui::EventSystem>() : engine::Ref<engine::ui::EventSystem>();
    if (eventSystem) eventSystem->set_enabled(false);
  } else if (eventSystem) {
    eventSystem->set_enabled(true);
  }
}

void TestHelper::HandleLog(const engine::LogRecord& record) {
  if (record.level == engine::LogLevel::Info || record.level == engine::LogLevel::Warning) return;
  ++errorsCount;
  AppendLine("-- ", record.message);
  int kept = 0;
  std::string_view trace = record.stack_trace;
  while (!trace.empty() && kept < kKeptTraceLines) {
    // Without a newline find gives npos, which min cuts to the length; the prefix is cut in the
    // same way, as remove_prefix beyond the end is undefined.
    const std::size_t end = std::min(trace.find('\n'), trace.size());
    const std::string_view line = trace.substr(0, end);
    trace.remove_prefix(std::min(end + 1, trace.size()));
    if (line.empty()) continue;
    AppendLine(" > ", line);
    ++kept;
  }
  errorsList += '\n';
}

// The text and additionalLine must grow together, because DrawErrorView works out its height from
// both.
void TestHelper::AppendLine(std::string_view prefix, std::string_view line) {
  errorsList.append(prefix).append(line).append("\n");
  additionalLine += WrappedLines(line, maxLogLineCount);
}

}  // namespace KWO
