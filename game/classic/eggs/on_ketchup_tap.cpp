/*
 * Turns each accepted tap on the bottle into one ketchup drop. awake collects the drop sprites and
 * start finds the bottle; OnTouchStarted then picks a random drop, sends the bottle there and
 * hands over to the Drop coroutine, which squeezes, shows the sprite and returns the bottle.
 * _isReady is the lock between them: the tap closes it and the end of Drop opens it, so two drops
 * are never in progress together.
 */
#include "game/classic/eggs/on_ketchup_tap.hpp"

#include <algorithm>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/shell/ads/banner_handler.hpp"
#include "game/shell/tutorials/list_finger_objects.hpp"
#include "gestures/gesture_recognizer.hpp"
#include "tween/tw.hpp"

namespace {

void HintsOff() {
  if (auto list = KWO::ListFingerObjects::inst()) list->TurnOff();
}

}  // namespace

void OnKetchupTap::awake() {
  if (!ketchupBottleHandler) {
    engine::Engine::current().destroy(*this);
    return;
  }
  for (auto* part : object().get_components_in_children<engine::SpriteRenderer>(true)) {
    _listKetchupParts.push_back(part->ref_as<engine::SpriteRenderer>());
  }
  const int drops = static_cast<int>(_listKetchupParts.size());
  // Each tap uses up one drop, so the limit cannot exceed their number: 5 taps with 3 drops
  // becomes 3. Drop relies on this to reach its final Park.
  if (MaxTapCount > drops) {
    engine::log_warning(object().name() + ": MaxTapCount " + std::to_string(MaxTapCount) + " is more than the " +
                        std::to_string(drops) + " drops; it is lowered to them");
    MaxTapCount = drops;
  }
}

void OnKetchupTap::start() {
  // awake asks for destruction when the handler is missing; this check covers start being run all
  // the same.
  if (!ketchupBottleHandler) return;
  _ketchupBottle = ketchupBottleHandler->object().ref();
  if (auto* holder = _ketchupBottle->transform().parent()) _ketchupBottleHolder = holder->object().ref();
  _isReady = true;
}

void OnKetchupTap::on_enable() {
  touch_handler_ = TouchDelegate::bind(
      life_token(), [this](const engine::gestures::TouchStart& touch) { OnTouchStarted(touch); }, this);
  engine::gestures::recognizer().touch_started.add(*touch_handler_);
}

void OnKetchupTap::on_disable() {
  if (touch_handler_) engine::gestures::recognizer().touch_started.remove(*touch_handler_);
}

void OnKetchupTap::OnTouchStarted(const engine::gestures::TouchStart& touch) {
  if (touch.over_ui || !touch.picked || !touch.picked->compare_tag("ketch") || !_isReady) return;
  _isReady = false;
  HintsOff();
  if (_tapCount < MaxTapCount) {
    ++_tapCount;
    if (_listKetchupParts.empty()) {
      Park();
    } else {
      // The upper bound is left out of the draw, so the result is a valid index; the list is not
      // empty in this branch.
      const int pick = engine::Engine::current().random().range(0, static_cast<int>(_listKetchupParts.size()));
      const auto drop = _listKetchupParts[static_cast<std::size_t>(pick)];
      if (ketchupBottleHandler && drop) {
        ketchupBottleHandler->Move(drop->transform().position(), MoveTime, kOverDropRotation);
      }
      start_routine(engine::routine(Drop(drop)));
    }
  }
  // The count rises as the tap is taken, so with a minimum of 3 the banner is requested on the
  // third tap, before that drop is visible.
  if (_tapCount >= MinTapCount) {
    if (auto banner = KWO::BannerHandler::instance()) banner->ShowBanner();
  }
}

// The reference is taken by value because the coroutine outlives the call that started it. Taps
// stay locked for two moves and two squeeze times: with 0.5 s moves and a 1 s squeeze, 0.5 + 1 + 1
// + 0.5 = 3 s.
engine::Coroutine OnKetchupTap::Drop(engine::Ref<engine::SpriteRenderer> drop) {
  const engine::Yield arrive = engine::wait_seconds(MoveTime);
  co_yield arrive;
  const float squeeze = ketchupBottleHandler ? ketchupBottleHandler->ChangeState(KetchupBottleHandler::State::Action) : 0;
  const engine::Yield squeezing = engine::wait_seconds(squeeze);
  co_yield squeezing;
  if (drop) drop->set_enabled(true);
  const engine::Yield shown = engine::wait_seconds(squeeze);
  co_yield shown;
  if (ketchupBottleHandler && StandBySPot) {
    ketchupBottleHandler->Move(StandBySPot->position(), MoveTime, StandBySPot->euler_angles());
  }
  const engine::Yield back = engine::wait_seconds(MoveTime);
  co_yield back;
  // The used drop leaves the list before the lock opens, so the next tap cannot pick it again.
  std::erase_if(_listKetchupParts, [&drop](const auto& part) { return part.get() == drop.get(); });
  _isReady = true;
  if (_tapCount == MaxTapCount) {
    Park();
  } else if (auto list = KWO::ListFingerObjects::inst()) {
    list->StartObject(KWO::ListFingerObjects::kConfiguredSeconds, true);
  }
}

void OnKetchupTap::Park() {
  // The tweens go straight to the bottle's transform, so the handler's state and last move time
  // are left as they were.
  if (!_ketchupBottle || !_spotStart) return;
  const auto bottle = _ketchupBottle->transform().ref_as<engine::Transform>();
  engine::tw::move(bottle, _spotStart->position(), MoveTime).ease(engine::tw::Ease::Linear);
  engine::tw::rotate(bottle, _spotStart->euler_angles(), MoveTime, engine::tw::RotateMode::Beyond360);
}
