#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/animator/animator.hpp"
#include "engine/core/routine.hpp"
#include "engine/data/event_binding.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "service/core/container/agent_object.hpp"
#include "service/core/events/safe_event.hpp"
#include "service/core/views/ordered_views_manager.hpp"

namespace KWO {

// The modal warning panel from the resource template "WarningPanel": title,
// message, toggle, picture, progress indicator, accept and cancel buttons and
// a clickable background. The agent slot holds the shared panel; opening a
// new one moves the slot and leaves the old panel on screen until it closes.
// Without the template a panel is an empty component on the service
// container on which every operation returns at once, so callers chain
// without checks. Main thread only.
class WarningPanel : public AgentObject<WarningPanel>,
                           public IOrderedView,
                           public engine::ui::PointerClickHandler {
 public:
  static constexpr const char* kTemplate = "WarningPanel";
  static constexpr const char* kNoConnectionSprite = "Nointernet";
  static constexpr const char* kAnimatorController = "Service/WarningPanel";
  static constexpr float kCloseDelayOff = -20;

  // Whether the shared panel exists.
  static bool IsShown();
  // A fresh panel, as the canvas's first child, or its last one (above the
  // fade) with `layer_above_fade`; below the fade it can be an ordered view.
  static WarningPanel& Show(bool layer_above_fade, bool isOrderedView);
  static WarningPanel& Show(const std::string& message, bool layer_above_fade, bool isOrderedView);
  static WarningPanel& ShowPleaseWait(bool layer_above_fade, bool externalLink);
  static WarningPanel& ShowNoConnection(bool layer_above_fade, bool isOrderedView);
  static WarningPanel& ShowUpdateApplication();
  // The shared panel unchanged when one shows.
  static WarningPanel& ShowWarningTryLater(bool layer_above_fade, bool isOrderedView);
  static void Hide();

  WarningPanel& SetMessage(const std::string& message);
  WarningPanel& SetTitle(const std::string& message);
  WarningPanel& OnAccept(Action on_accept, bool close_on_accept);
  WarningPanel& OnCancel(Action on_cancel, bool close_on_cancel);
  WarningPanel& OnFadeClick(Action on_fade_click, bool close_on_click);
  WarningPanel& SetToggle(const std::string& toggle_message, std::function<void(bool)> on_toggle, bool def_value);
  bool TryGetToggleValue(bool& value) const;
  // A click on the picture presses the accept button.
  WarningPanel& SetImage(std::shared_ptr<engine::Sprite> sprite, bool isBlinking);
  WarningPanel& SetEndlessProgress(bool with_rotation);
  WarningPanel& SetProgress(float percent);
  WarningPanel& HideProgressIndicator();
  // Closes after `delay` seconds of unscaled time.
  WarningPanel& HideMessage(float delay);
  void HideMessage();

  bool IsEmpty() const { return empty; }
  bool IsDisposed() const { return disposed; }

  void OnVisibilityChanged(bool visible) override;
  void update() override;
  void on_pointer_click(engine::ui::PointerEventData& data) override;

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SceneObject> panel;
  engine::Ref<engine::ui::Text> tigle_text;
  engine::Ref<engine::ui::Text> warning_text;
  engine::Ref<engine::ui::Toggle> toggle;
  engine::Ref<engine::ui::Text> toggle_text;
  engine::Ref<engine::ui::Image> image;
  engine::Ref<engine::ui::Image> process_indicator;
  engine::Ref<engine::ui::Button> accept_button;
  engine::Ref<engine::ui::Button> cancel_button;

  SafeEvent<void()> click_on_fade;
  bool endless_process_enabled = false;
  float close_delay = kCloseDelayOff;

 private:
  static void Trigger(WarningPanel& panel, const char* trigger);
  WarningPanel& SetText(const engine::Ref<engine::ui::Text>& field, const std::string& message);
  Action CloseAction();
  void StartFillAnimation();
  void StopEndlessProgress();
  engine::ui::Image& Indicator() const;
  void PressAccept(engine::ui::PointerEventData& data);

  bool empty = false;
  bool disposed = false;
  std::optional<engine::ListenerId> cancel_close_listener;
  engine::RoutineHandle fill_routine;
  engine::RoutineHandle blink_routine;
};

}  // namespace KWO
