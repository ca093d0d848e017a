#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "game/pizza/kit/i_helper_item.hpp"
#include "tween/tween.hpp"

namespace Game::Scripts::Vorlo {

// Watches one hint giver: after GetDelay() seconds of scaled time without the
// child acting it shows a tip (at most showTipsCount in its life, each shown
// again delayBetweenTips later on unscaled time), then acts once in the
// child's place, then stops at the next timeout.
class HelperItem : public engine::Script {
 public:
  engine::Event<> TimeOut;
  engine::Event<> ShowTip;
  engine::Event<> DoInsteadPlayer;

  bool isActive = false;
  bool infinityTips = false;
  int showTipsCount = 3;
  float delayBetweenTips = 3.0F;
  bool doInsteadPlayer = true;
  // The component that implements IHelperItem.
  engine::Ref<engine::Component> helperItem;

  // Throws InvalidCastError when helperItem is not an IHelperItem.
  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

  void SetHelperActive(bool active);
  void RestoreTimer();
  float GetDelay() const { return 3.0F + delayBetweenTips; }
  void OnShowTip();
  void StopTipTween();

  void IHelperItemOnActiveHelper();
  void IHelperItemOnRestoreHelper();
  void IHelperItemOnInactiveHelper();

 private:
  IHelperItem::Handler Handler(void (HelperItem::*method)());
  void OnTimeOut();

  bool _isTip = false;
  IHelperItem* _iHelperItem = nullptr;
  engine::tw::Tween _showTipTween;
  float _tipTimer = 0.0F;
};

}  // namespace Game::Scripts::Vorlo
