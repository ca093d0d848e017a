/*
 * Runs a kitchen timer from button taps to the end of its countdown, with the differences between
 * appliances read from the rules. Attach comes first, since the delayed calls need the owner, and
 * Open then lets taps through. Plus, minus and the countdown ticks all go through Change, which
 * updates the value, redraws it and may run the target check. Two separate chains of delayed calls
 * follow: the blink repeats through Check, the countdown through Tick. Both work on the same
 * minutes and hours.
 */
#include "game/classic/kitchen_tools/kitchen_timer.hpp"

#include <utility>

#include "engine/core/component.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/kit/later.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "tween/tw.hpp"

namespace classic {

namespace {

const engine::Color kOnTarget(0, 1, 0, 1);
const engine::Color kOffTarget(1, 0, 0, 1);

}  // namespace

void KitchenTimer::Attach(engine::Component& owner, KitchenTimerParts parts, KitchenTimerHooks hooks) {
  owner_ = &owner;
  parts_ = std::move(parts);
  hooks_ = std::move(hooks);
}

std::string KitchenTimer::MinuteText(int minutes) {
  switch (minutes) {
    case 0: return "00";
    case 5: return "05";
    case 10: return " 10";
    case 15: return " 15";
    default: return std::to_string(minutes);
  }
}

// 2 gives "02" and 12 gives " 12".
std::string KitchenTimer::HourText(int hours) { return (hours < 10 ? "0" : " ") + std::to_string(hours); }

std::string KitchenTimer::TwoDigitText(int minutes) {
  if (minutes >= 20) return std::to_string(minutes);
  return (minutes >= 10 ? " " : "0") + std::to_string(minutes);
}

void KitchenTimer::DrawDigitsOnTop() const {
  constexpr int kOnTop = 1000;
  for (const auto& digits : {parts_.value_digits, parts_.other_digits, parts_.colon}) {
    if (!digits) continue;
    digits->set_sorting_layer_name("layer0");
    digits->sorting_order = kOnTop;
  }
}

bool KitchenTimer::Tap(const engine::SceneObject& picked) {
  if (!live_) return false;
  switch (Recognise(picked)) {
    case Button::None: return false;
    case Button::Plus: Plus(); break;
    case Button::Minus: Minus(); break;
    case Button::Enter:
      // A timer that stays live while counting could be confirmed again at the target; the
      // counting_ test prevents a second countdown chain. The tap still reports a hit.
      if (AtTarget() && !counting_) Confirm();
      break;
  }
  return true;
}

KitchenTimer::Button KitchenTimer::Recognise(const engine::SceneObject& picked) const {
  // Matching by name never yields Enter, so such a copy needs plus_confirms to be confirmed at
  // all.
  if (rules_->buttons == TimerButtons::ByName) {
    if (picked.name() == "plus") return Button::Plus;
    return picked.name() == "minus" ? Button::Minus : Button::None;
  }
  if (parts_.plus.get() == &picked) return Button::Plus;
  if (parts_.minus.get() == &picked) return Button::Minus;
  return parts_.enter.get() == &picked ? Button::Enter : Button::None;
}

bool KitchenTimer::AtTarget() const {
  return minutes_ == rules_->target_minutes && hours_ == rules_->target_hours;
}

void KitchenTimer::Plus() {
  if (rules_->plus_confirms && AtTarget()) {
    if (!counting_) Confirm();
    return;
  }
  // With hours, plus is refused at the target hour whatever the minutes: the freezer stops at
  // 2:00. Without hours only the exact target refuses, so the fridge stops at 25.
  const bool refused = rules_->carries_hours ? hours_ == rules_->target_hours : AtTarget();
  if (refused) return;
  Beep("bip_01");
  Change(rules_->step);
  // The tap that reaches the target also confirms: on the eclair oven, 20 + 5 = 25 starts the
  // countdown at once.
  if (rules_->plus_confirms && AtTarget()) Confirm();
}

void KitchenTimer::Minus() {
  if (minutes_ == 0 && !rules_->minus_below_zero) return;
  Beep("bip_02");
  Change(-rules_->step);
}

// The display update: the new value, its carry into the hours, its digits and the target check.
void KitchenTimer::Change(int delta) {
  minutes_ += delta;
  if (rules_->carries_hours && minutes_ >= kMinutesPerHour) {
    // Setting 0 loses nothing while the step divides the hour: 0:45 plus 15 becomes 1:00. Past
    // hour 12 the hours wrap to 0.
    minutes_ = 0;
    hours_ = hours_ >= kLastHour ? 0 : hours_ + 1;
  } else if (rules_->carries_hours && minutes_ < 0) {
    // Borrowing assumes the minutes stood at 0 before the change: 2:00 minus 15 becomes 1:45, and
    // 0:00 becomes 12:45.
    minutes_ = kMinutesPerHour + delta;
    hours_ = hours_ <= 0 ? kLastHour : hours_ - 1;
  }
  Show();
  if (rules_->check == TimerCheck::EveryChange || AtTarget()) Check();
}

void KitchenTimer::Show() {
  if (parts_.value_digits) parts_.value_digits->text = MinuteText(minutes_);
  if (rules_->carries_hours && parts_.other_digits) parts_.other_digits->text = HourText(hours_);
}

void KitchenTimer::Check() {
  if (!AtTarget()) {
    Colour(kOffTarget);
    ShowEnter(false);
    return;
  }
  Colour(kOnTarget);
  // A value that leaves the target and returns within 0.3 s finds the old call still pending; the
  // flag keeps a second blink chain from starting beside it.
  if (!blinking_) Blink();
}

void KitchenTimer::Colour(engine::Color colour) const {
  for (const auto& digits : {parts_.value_digits, parts_.other_digits, parts_.colon}) {
    if (digits) digits->color = colour;
  }
}

void KitchenTimer::ShowEnter(bool shown) const {
  if (!parts_.enter) return;
  if (auto* sprite = parts_.enter->get_component<engine::SpriteRenderer>()) sprite->set_enabled(shown);
}

// One blink: the enter sprite toggles, and the check runs again in 0.3 s.
void KitchenTimer::Blink() {
  const auto* sprite = parts_.enter ? parts_.enter->get_component<engine::SpriteRenderer>() : nullptr;
  ShowEnter(!(sprite && sprite->enabled()));
  blinking_ = true;
  LaterUnscaled(*owner_, kBlinkInterval, [this] {
    // Must be cleared before Check, which otherwise would not start the next blink and the chain
    // would end here.
    blinking_ = false;
    Check();
  });
}

void KitchenTimer::Confirm() {
  Beep("timer");
  if (rules_->red_on_confirm) {
    Colour(kOffTarget);
    ShowEnter(false);
  }
  if (parts_.panel) {
    engine::tw::local_move(parts_.panel, rules_->panel_position, rules_->panel_time);
    engine::tw::scale(parts_.panel, rules_->panel_scale, rules_->panel_time);
  }
  if (hooks_.say) hooks_.say("qz-49");
  // The flags change before `confirmed` runs, so a hook that asks Counting() or Live() already
  // sees the countdown state.
  counting_ = true;
  if (!rules_->live_while_counting) live_ = false;
  if (hooks_.confirmed) hooks_.confirmed();
  CountDown();
}

void KitchenTimer::CountDown() {
  // Each call makes one tick, and Tick books the next. The fridge takes 25 / 5 = 5 ticks of 0.5 s,
  // so 2.5 s; the eclair oven takes 25 ticks of 0.3 s, so 7.5 s.
  LaterUnscaled(*owner_, rules_->tick_interval, [this] { Tick(); });
}

// A value the child lowered to 0 during the countdown ends it without going below.
void KitchenTimer::Tick() {
  if (minutes_ > 0 || hours_ > 0) Change(-rules_->tick);
  if (rules_->countdown_digits == CountdownDigits::TwoDigits && parts_.value_digits) {
    // Overwrites what Change has just drawn through the minute table: 7 goes from "7" to "07".
    parts_.value_digits->text = TwoDigitText(minutes_);
  }
  if (hooks_.tick) hooks_.tick();
  // The hours count too, or the freezer would stop at 1:00.
  if (minutes_ > 0 || hours_ > 0) {
    CountDown();
    return;
  }
  counting_ = false;
  // Taps are closed before `done` runs, so an Open() made inside that hook stays in force.
  live_ = false;
  if (hooks_.done) hooks_.done();
}

void KitchenTimer::Beep(const char* sound) const { KWO::AudioController::PlaySound(sound, KWO::StreamGroup::FX); }

}  // namespace classic
