#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/text/text_mesh.hpp"

namespace engine {
class Component;
class SceneObject;
class Transform;
}  // namespace engine

namespace classic {

// How a copy recognises its buttons: the picked object is the authored
// plus, minus or enter object, or it is named "plus" or "minus".
enum class TimerButtons { ByObject, ByName };
// When the display update runs the target check: only when the new value is
// the target (leaving it shows on the blink's next check), or after every change.
enum class TimerCheck { AtTarget, EveryChange };
// How the countdown shows its values: by the minute table, or as two digits
// with a leading "0" below 10 and a leading blank from 10 to 19.
enum class CountdownDigits { MinuteTable, TwoDigits };

// One copy of the kitchen timer.
struct KitchenTimerRules {
  int step;                      // minutes per plus or minus tap
  int target_minutes;            // the value to set
  int target_hours;              // the freezer's hours to set (0 elsewhere)
  bool carries_hours;            // minutes carry into hours (the freezer)
  bool minus_below_zero;         // minus is never refused (the freezer)
  TimerButtons buttons;
  TimerCheck check;
  bool plus_confirms;            // plus at the target confirms, also the tap that reaches it
  bool red_on_confirm;           // the confirming tap turns the digits red and hides enter
  bool live_while_counting;      // the buttons keep working during the countdown
  engine::Vector3 panel_position;  // local
  engine::Vector3 panel_scale;
  float panel_time;
  int tick;                      // minutes per countdown tick
  float tick_interval;           // unscaled seconds
  CountdownDigits countdown_digits;
};

inline constexpr KitchenTimerRules kFridgeTimer{.step = 5, .target_minutes = 25, .target_hours = 0,
                                                .carries_hours = false, .minus_below_zero = false,
                                                .buttons = TimerButtons::ByObject, .check = TimerCheck::AtTarget,
                                                .plus_confirms = false, .red_on_confirm = true,
                                                .live_while_counting = false,
                                                .panel_position = {0.01F, 0.592F, 0},
                                                .panel_scale = {0.0795F, 0.0747F, 0}, .panel_time = 2,
                                                .tick = 5, .tick_interval = 0.5F,
                                                .countdown_digits = CountdownDigits::MinuteTable};
inline constexpr KitchenTimerRules kOvenTimer{.step = 5, .target_minutes = 30, .target_hours = 0,
                                              .carries_hours = false, .minus_below_zero = false,
                                              .buttons = TimerButtons::ByObject, .check = TimerCheck::AtTarget,
                                              .plus_confirms = false, .red_on_confirm = true,
                                              .live_while_counting = true,
                                              .panel_position = {2.679F, -0.779F, 0},
                                              .panel_scale = {0.05904626F, 0.05547431F, 0}, .panel_time = 2,
                                              .tick = 5, .tick_interval = 0.5F,
                                              .countdown_digits = CountdownDigits::MinuteTable};
inline constexpr KitchenTimerRules kEclairOvenTimer{.step = 5, .target_minutes = 25, .target_hours = 0,
                                                    .carries_hours = false, .minus_below_zero = false,
                                                    .buttons = TimerButtons::ByName,
                                                    .check = TimerCheck::EveryChange, .plus_confirms = true,
                                                    .red_on_confirm = false, .live_while_counting = false,
                                                    .panel_position = {0.9453642F, 1.206558F, 0},
                                                    .panel_scale = {0.1242836F, 0.1242836F, 0}, .panel_time = 1,
                                                    .tick = 1, .tick_interval = 0.3F,
                                                    .countdown_digits = CountdownDigits::TwoDigits};
inline constexpr KitchenTimerRules kFreezerTimer{.step = 15, .target_minutes = 0, .target_hours = 2,
                                                 .carries_hours = true, .minus_below_zero = true,
                                                 .buttons = TimerButtons::ByObject, .check = TimerCheck::AtTarget,
                                                 .plus_confirms = false, .red_on_confirm = false,
                                                 .live_while_counting = true,
                                                 .panel_position = {0.01099968F, 0.592F, 0},
                                                 .panel_scale = {0.07959769F, 0.07478251F, 0}, .panel_time = 2,
                                                 .tick = 15, .tick_interval = 0.5F,
                                                 .countdown_digits = CountdownDigits::MinuteTable};

// The authored pieces of one timer panel.
struct KitchenTimerParts {
  engine::Ref<engine::TextMesh> value_digits;  // the minutes
  engine::Ref<engine::TextMesh> other_digits;  // the seconds, or the freezer's hours
  engine::Ref<engine::TextMesh> colon;
  engine::Ref<engine::SceneObject> plus;
  engine::Ref<engine::SceneObject> minus;
  engine::Ref<engine::SceneObject> enter;  // its sprite blinks at the target
  engine::Ref<engine::Transform> panel;
};

// What the scene does around its timer.
struct KitchenTimerHooks {
  std::function<void(std::string_view)> say;  // how "qz-49" is said
  std::function<void()> confirmed;            // the child confirmed (may be empty)
  std::function<void()> tick;                 // after each countdown value (may be empty)
  std::function<void()> done;                 // the countdown reached 0
};

// The kitchen timer shared by the fridge, the two ovens and the freezer: plus
// and minus set the value by the copy's step, at the target the digits turn
// green and the enter sprite blinks every 0.3 s for as long as the value stays
// there; confirming moves the panel onto the appliance, has "qz-49" said and
// counts down to 0. The blink and the countdown are chains of unscaled delayed
// calls bound to the owning controller.
class KitchenTimer {
 public:
  static constexpr float kBlinkInterval = 0.3F;
  static constexpr int kMinutesPerHour = 60;
  static constexpr int kLastHour = 12;

  explicit KitchenTimer(const KitchenTimerRules& rules) : rules_(&rules) {}

  // Binds the timer to its controller (which owns the delayed calls), its panel and the scene's hooks.
  void Attach(engine::Component& owner, KitchenTimerParts parts, KitchenTimerHooks hooks);

  // The digits go on sorting layer "layer0" at order 1000.
  void DrawDigitsOnTop() const;
  // The timer step begins: taps on the buttons are taken from now on.
  void Open() { live_ = true; }
  bool Live() const { return live_; }
  bool Counting() const { return counting_; }
  int Minutes() const { return minutes_; }
  int Hours() const { return hours_; }

  // A tap while the scene sits at its timer step; tells whether it hit one of the buttons.
  bool Tap(const engine::SceneObject& picked);

  // Shown minutes: 0 "00", 5 "05", 10 " 10", 15 " 15", else the number.
  static std::string MinuteText(int minutes);
  // Shown hours: "0" and the digit below 10, else a blank and the number.
  static std::string HourText(int hours);
  // The eclair oven's countdown: "0" and the digit below 10, a blank and the
  // number from 10 to 19, the number from 20, "00" at 0.
  static std::string TwoDigitText(int minutes);

 private:
  enum class Button { None, Plus, Minus, Enter };
  Button Recognise(const engine::SceneObject& picked) const;
  bool AtTarget() const;
  void Plus();
  void Minus();
  void Change(int delta);
  void Show();
  void Check();
  void Colour(engine::Color colour) const;
  void ShowEnter(bool shown) const;
  void Blink();
  void Confirm();
  void CountDown();
  void Tick();
  void Beep(const char* sound) const;

  const KitchenTimerRules* rules_;
  engine::Component* owner_ = nullptr;
  KitchenTimerParts parts_;
  KitchenTimerHooks hooks_;
  int minutes_ = 0;
  int hours_ = 0;
  bool live_ = false;
  bool counting_ = false;
  bool blinking_ = false;
};

}  // namespace classic
