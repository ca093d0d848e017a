/*
 * Runs a baking game as a row of steps held in Step(): two object taps, setting the timer, then
 * the countdown. update() polls the state every frame, and HandlePress turns presses into taps and
 * timer changes. Each accepted tap starts Wait, which lets the tapped object's animation play and
 * then hands over to the oven's AfterFirst or AfterSecond. The oven's hooks have to raise Step()
 * to 2 and 3 and set razrnashatie again, since after start() the shared code only clears that flag
 * and raises the step only in TimerBack.
 */
#include "game/classic/ovens/oven_core.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/pointer.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "tween/tw.hpp"

namespace {

constexpr engine::Color kRightDigits{0, 1, 0, 1};

void SetSorting(const std::vector<engine::Ref<engine::TextMesh>>& texts, int order) {
  for (const auto& mesh : texts) {
    if (mesh) mesh->sorting_order = order;
  }
}

void SetText(const engine::Ref<engine::TextMesh>& mesh, const std::string& shown) {
  if (mesh) mesh->text = shown;
}

// The timer's text while counting: whole numbers from 10, a leading "0" below.
std::string CountdownText(int value) {
  if (value >= 10) return std::to_string(value);
  if (value >= 2) return "0" + std::to_string(value);
  if (value == 1) return "0/t1";
  return "00";
}

}  // namespace

void OvenCore::start() {
  if (greenButton) greenButton->set_enabled(false);
  classic::KeepScreenAwake();
  IsTimer = true;
  classic::Play(miska, "idle");
  classic::Play(dverduhovka, "idle");
  classic::Play(indi, "idle");
  Step() = 1;
  razrnashatie = true;
  thour = 0;
  gotovkeks = false;
  SetText(minutes, "00");
  SetText(hour, "00");
  timernazad = false;
  SetSorting(text, kSortBefore);
  // Runs last, so an oven can replace any default set above.
  StartOven();
}

void OvenCore::fixed_update() {
  // Sampled repeatedly, because the length is only right once the tapped object's new state is the
  // current one; Wait reads it after its lead-in.
  if (active && nameanim) timeanim = nameanim->current_state_info(0).length;
}

void OvenCore::update() {
  // IsTimer is a latch: without it a new pulse chain would start on each frame of step 3.
  if (IsTimer && Step() == 3) {
    IsTimer = false;
    StartPlusHint();
  }
  BeforeDigits();
  // While counting down the digits keep their last colour, so they stay green although thour has
  // left the right value.
  if (!timernazad) ColourDigits();
  // gotovkeks stays set during Wait's lead-in of 0.1 s, so DoneReaction can run on several frames
  // and must bear repeats. The first Wait to wake clears the flag and the later ones then end, so
  // DoneSequence starts once.
  if (gotovkeks) {
    DoneReaction();
    start_routine(engine::routine(Wait()));
  }
  FixDisplay();
  if (timernazad) CountDown();
  HandlePress();
}

void OvenCore::StartPlusHint() {
  classic::LaterUnscaled(*this, 0, [this] { PulsePlus(); });
}

void OvenCore::PulsePlus() {
  if (thour == RightValue() || !plus) return;
  engine::log_info("www");
  auto alive = ref();
  // Two yoyo loops of 0.5 s take the button to 1.2 and back in one second. Completion schedules
  // the next pulse, and the chain ends when PulsePlus finds the right value set or the button
  // gone.
  engine::tw::scale(plus->transform().ref_as<engine::Transform>(), kHintScale, kHintSeconds)
      .loops(2, engine::tw::LoopType::Yoyo)
      .on_complete([alive, this] {
        if (alive) StartPlusHint();
      })
      .link(alive);
}

void OvenCore::ColourDigits() {
  const auto colour = thour == RightValue() ? kRightDigits : col;
  for (const auto& mesh : {hour, minutes}) {
    if (mesh) mesh->color = colour;
  }
  if (auto* third = engine::Engine::current().find("New Text (2)")) {
    if (auto* mesh = third->get_component<engine::TextMesh>()) mesh->color = colour;
  }
}

void OvenCore::FixDisplay() {
  if (thour == 0) ShowHour("00");
  if (thour == kTimerStep) ShowHour(" 10");
}

void OvenCore::CountDown() {
  thour -= 1;
  ShowHour(CountdownText(thour));
  if (thour > 0) return;
  // The check of gotovkeks came earlier in this update, so the reaction to it starts on the next
  // frame.
  timernazad = false;
  gotovkeks = true;
}

void OvenCore::ShowHour(const std::string& shown) { SetText(hour, shown); }

void OvenCore::HandlePress() {
  if (!classic::PointerWentDown()) return;
  auto* hit = classic::PointerHitObject();
  if (!hit) return;
  const auto& name = hit->name();
  if (name == FirstObject() && Step() == 1 && razrnashatie) {
    FirstTap();
    razrnashatie = false;
    active = true;
    nameanim = miska;
    start_routine(engine::routine(Wait()));
  } else if (name == SecondObject() && Step() == 2 && razrnashatie) {
    nameanim = SecondTap();
    razrnashatie = false;
    start_routine(engine::routine(Wait()));
  }
  if (Step() != 3) return;
  if (name == "plus") PressPlus();
  if (name == "minus") PressMinus();
  // thour is read after PressPlus has changed it, so the press that reaches the right value also
  // starts the countdown: with 30 as the right value, a press at 20 shows 30 and starts TimerBack.
  if (name == "plus" && thour == RightValue()) start_routine(engine::routine(TimerBack()));
}

void OvenCore::PressPlus() {
  // At the right value neither button changes the timer any more.
  if (thour == RightValue() || thour >= kTimerMax) return;
  thour += kTimerStep;
  ShowHour(std::to_string(thour));
  KWO::AudioController::PlaySound("bip_01", KWO::StreamGroup::FX);
}

void OvenCore::PressMinus() {
  if (thour == RightValue() || thour < kTimerStep) return;
  KWO::AudioController::PlaySound("bip_02", KWO::StreamGroup::FX);
  thour -= kTimerStep;
  ShowHour(std::to_string(thour));
}

engine::Coroutine OvenCore::TimerBack() {
  const engine::Yield wait = engine::wait_seconds(kTimerBackWait);
  co_yield wait;
  timernazad = true;
  ++Step();
}

engine::Coroutine OvenCore::Wait() {
  const engine::Yield lead_in = engine::wait_seconds(kWaitLeadIn);
  co_yield lead_in;
  // Kept in a local, so the reaction matches the step seen here even if Step() changes during the
  // measured wait.
  const int step = Step();
  if (step == 1 || step == 2) {
    const engine::Yield measured = engine::wait_seconds(timeanim);
    co_yield measured;
    const engine::Yield reaction = engine::routine(step == 1 ? AfterFirst() : AfterSecond());
    co_yield reaction;
    co_return;
  }
  if (!gotovkeks) co_return;
  gotovkeks = false;
  const engine::Yield done = engine::routine(DoneSequence());
  co_yield done;
}

void OvenCore::ShowTimerPanel(const char* indicator_state) {
  classic::Play(indi, indicator_state);
  if (indicator) indicator->sorting_order = kSortPanel;
  if (greenButton) greenButton->sorting_order = kSortPanel;
  SetSorting(text, kSortShown);
}

void OvenCore::StopFire() {
  for (const auto& effect : fire) {
    if (effect) effect->stop();
  }
}
