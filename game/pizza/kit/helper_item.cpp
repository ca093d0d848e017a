/*
 * Runs an idle countdown for one hint giver and calls back into it when the time is up. awake
 * finds the interface, on_enable subscribes three handlers that start, restart or stop the
 * countdown, update drains it, and OnTimeOut picks what happens next.
 */
#include "game/pizza/kit/helper_item.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/errors.hpp"
#include "tween/tw.hpp"

namespace Game::Scripts::Vorlo {

void HelperItem::awake() {
  // The raw pointer is another view of the component in helperItem and keeps nothing alive, so
  // on_enable and on_disable test the reference as well.
  _iHelperItem = helperItem ? dynamic_cast<IHelperItem*>(helperItem.get()) : nullptr;
  if (!_iHelperItem) {
    const std::string type = helperItem ? std::string(helperItem->type().full_name) : "null";
    throw engine::InvalidCastError("Invalid cast the " + type + " to IHelperItem.");
  }
}

// Adding and removing both build their delegate here from the same object, method and life token,
// so the two describe the same subscription.
IHelperItem::Handler HelperItem::Handler(void (HelperItem::*method)()) {
  return IHelperItem::Handler::member(this, method, life_token());
}

void HelperItem::on_enable() {
  if (!_iHelperItem || !helperItem) return;
  _iHelperItem->AddActiveHelper(Handler(&HelperItem::IHelperItemOnActiveHelper));
  _iHelperItem->AddRestoreHelper(Handler(&HelperItem::IHelperItemOnRestoreHelper));
  _iHelperItem->AddInactiveHelper(Handler(&HelperItem::IHelperItemOnInactiveHelper));
}

void HelperItem::on_disable() {
  if (!_iHelperItem || !helperItem) return;
  _iHelperItem->RemoveActiveHelper(Handler(&HelperItem::IHelperItemOnActiveHelper));
  _iHelperItem->RemoveRestoreHelper(Handler(&HelperItem::IHelperItemOnRestoreHelper));
  _iHelperItem->RemoveInactiveHelper(Handler(&HelperItem::IHelperItemOnInactiveHelper));
}

void HelperItem::IHelperItemOnActiveHelper() {
  isActive = true;
  _tipTimer = GetDelay();
}

void HelperItem::IHelperItemOnRestoreHelper() { RestoreTimer(); }

void HelperItem::IHelperItemOnInactiveHelper() { SetHelperActive(false); }

void HelperItem::SetHelperActive(bool active) {
  isActive = active;
  _tipTimer = GetDelay();
  if (!active) StopTipTween();
}

void HelperItem::RestoreTimer() {
  _tipTimer = GetDelay();
  StopTipTween();
}

void HelperItem::update() {
  if (!isActive) return;
  _tipTimer -= static_cast<float>(object().engine().time().delta_time());
  if (_tipTimer > 0.0F) return;
  OnTimeOut();
}

// With the defaults and no activity, timeouts come 6 s apart: the first three show tips
// (showTipsCount 3 to 0), the fourth acts for the child and the fifth clears isActive. The timer
// is refilled and the previous tip ended before a new choice is made.
void HelperItem::OnTimeOut() {
  _tipTimer = GetDelay();
  StopTipTween();
  TimeOut.raise();
  if (infinityTips || showTipsCount >= 1) {
    --showTipsCount;
    OnShowTip();
    ShowTip.raise();
  } else if (doInsteadPlayer) {
    doInsteadPlayer = false;
    _iHelperItem->DoInsteadPlayer();
    DoInsteadPlayer.raise();
  } else {
    isActive = false;
  }
}

void HelperItem::OnShowTip() {
  _isTip = true;
  _iHelperItem->ShowTip();
  // The repeat comes after 3 s by default, halfway to the next timeout at normal time scale.
  _showTipTween = engine::tw::delayed_call(
      delayBetweenTips,
      [self = ref_as<HelperItem>()] {
        if (self && self->_iHelperItem && self->helperItem) self->_iHelperItem->ShowTip();
      },
      /*ignore_time_scale=*/true);
}

// _isTip makes a repeated call do nothing. Killing without completing drops the pending repeat, so
// it can't show the tip again after StopTip.
void HelperItem::StopTipTween() {
  if (!_isTip) return;
  if (_showTipTween.is_active()) _showTipTween.kill(false);
  _iHelperItem->StopTip();
  _isTip = false;
}

}  // namespace Game::Scripts::Vorlo
