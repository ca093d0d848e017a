/*
 * Opens, fills and closes the shared warning panel. Show replaces the registered panel with a new
 * one, or returns an inert placeholder when none can be made, so chained calls work either way.
 * The content setters do nothing on a placeholder or when their part is missing. Buttons, fade
 * clicks and the countdown in update lead to one closing method, which acts once, frees the shared
 * slot at once and destroys the panel a little later.
 */
#include "service/core/scenes/warning_panel.hpp"

#include <exception>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/errors.hpp"
#include "engine/math/mathf.hpp"
#include "service/core/logging/catched_exception.hpp"
#include "service/core/scenes/endless_rotation.hpp"
#include "service/core/settings/const_settings.hpp"
#include "service/core/settings/language.hpp"
#include "service/core/timing/delayed_call_handler.hpp"
#include "service/core/ui/pointer_click_handler.hpp"
#include "service/core/utils/do_smooth_instruction.hpp"
#include "service/core/utils/resource_sprite.hpp"

namespace KWO {

namespace {

using Language = Languages::Language;

// Time in seconds between the "Hide" trigger and the destruction, in which the animator can play.
constexpr float kDestroyDelay = 0.5F;
constexpr float kCountdownEnd = -10;
constexpr float kMirrorBelow = 0.01F;
constexpr float kMirrorAbove = 0.99F;
constexpr float kBlinkLow = 0.25F;

const char* PleaseWaitText(Language language) {
  switch (language) {
    case Language::Arabic: return "ارجوك انتظر";
    case Language::Chinese: return "请耐心等待";
    case Language::French: return "S'il vous plaît, attendez";
    case Language::German: return "Warten Sie mal";
    case Language::Italian: return "Attendere prego";
    case Language::Polish: return "Proszę czekać";
    case Language::Portuguese: return "Por favor aguarde";
    case Language::Russian: return "Пожалуйста, подождите";
    case Language::Spanish: return "Por favor espera";
    default: return "Please wait";
  }
}

// The texts chosen with this have a Russian and an English form, so other languages get the
// English one.
bool IsRussian() { return Languages::GetLanguage() == Language::Russian; }

engine::Engine& Current() { return engine::Engine::current(); }

void Activate(const engine::Component& part) { part.object().set_active(true); }

}  // namespace

bool WarningPanel::IsShown() { return static_cast<bool>(agent()); }

WarningPanel& WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
  ForgetAgent();
  if (!CheckUIAgent(kTemplate, !layer_above_fade)) {
    WarningPanel& placeholder = ServiceContainer::AddComponent<WarningPanel>();
    placeholder.empty = true;
    return placeholder;
  }
  WarningPanel& panel = *agent();
  // A panel above the fade is not put in the ordered views, whatever isOrderedView says.
  if (!layer_above_fade && isOrderedView) OrderedViewsManager::AddView(&panel, 0);
  Trigger(panel, "Show");
  return panel;
}

WarningPanel& WarningPanel::Show(const std::string& message, bool layer_above_fade, bool isOrderedView) {
  return Show(layer_above_fade, isOrderedView).SetMessage(message);
}

WarningPanel& WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
  // externalLink is passed on as isOrderedView, so it has an effect only when layer_above_fade is
  // false.
  return Show(PleaseWaitText(Languages::GetLanguage()), layer_above_fade, externalLink)
      .SetEndlessProgress(true)
      .OnFadeClick(nullptr, true);
}

WarningPanel& WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
  return Show(layer_above_fade, isOrderedView)
      .SetImage(Utils::LoadResourceSprite(Current(), kNoConnectionSprite), true);
}

WarningPanel& WarningPanel::ShowUpdateApplication() {
  WarningPanel& panel = Show(true, false)
                            .SetTitle(IsRussian() ? "Вышло важное обновление!" : "Update is available!")
                            .SetMessage(IsRussian() ? "Пожалуйста, обновите игру!" : "Please update!");
  // Off Android the button only closes the panel. On Android it opens the market page and the
  // panel stays up.
  if (Current().facts().platform() != engine::Platform::Android) return panel.OnAccept(nullptr, true);
  return panel.OnAccept(Function(+[] { Current().facts().open_url(ConstSettings::GetApplicationMarketURL()); }),
                        false);
}

WarningPanel& WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
  // A panel already on screen is returned unchanged, so its present text stays and this message is
  // not set.
  if (const engine::Ref<WarningPanel> shown = agent()) return *shown;
  return Show(IsRussian() ? "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."
                          : "Oh, something broken. Please try again later.",
              layer_above_fade, isOrderedView);
}

void WarningPanel::Hide() {
  if (const engine::Ref<WarningPanel> shown = agent()) shown->HideMessage();
}

WarningPanel& WarningPanel::SetMessage(const std::string& message) { return SetText(warning_text, message); }

WarningPanel& WarningPanel::SetTitle(const std::string& message) { return SetText(tigle_text, message); }

WarningPanel& WarningPanel::SetText(const engine::Ref<engine::ui::Text>& field, const std::string& message) {
  if (empty || !field) return *this;
  Activate(*field);
  field->set_text(message);
  return *this;
}

WarningPanel& WarningPanel::OnAccept(Action on_accept, bool close_on_accept) {
  if (empty || !accept_button) return *this;
  Activate(*accept_button);
  // Listeners add up over repeated calls. The action is added before the close, and a repeated
  // close is harmless because HideMessage returns once disposed.
  if (on_accept) accept_button->on_click().add_listener([on_accept] { on_accept(); });
  if (close_on_accept) accept_button->on_click().add_listener([close = CloseAction()] { close(); });
  return *this;
}

WarningPanel& WarningPanel::OnCancel(Action on_cancel, bool close_on_cancel) {
  if (empty || !cancel_button) return *this;
  Activate(*cancel_button);
  if (on_cancel) cancel_button->on_click().add_listener([on_cancel] { on_cancel(); });
  if (close_on_cancel) {
    // The old close listener is taken out and added again at the end: after OnCancel(a, true) and
    // OnCancel(b, true) the list holds a, b and one close.
    if (cancel_close_listener) cancel_button->on_click().remove_listener(*cancel_close_listener);
    cancel_close_listener = cancel_button->on_click().add_listener([close = CloseAction()] { close(); });
  }
  return *this;
}

WarningPanel& WarningPanel::OnFadeClick(Action on_fade_click, bool close_on_click) {
  if (empty) return *this;
  click_on_fade += std::move(on_fade_click);
  if (close_on_click) {
    // Removed and added again so that the close stays behind the newest action.
    click_on_fade -= CloseAction();
    click_on_fade += CloseAction();
  }
  return *this;
}

WarningPanel& WarningPanel::SetToggle(const std::string& toggle_message, std::function<void(bool)> on_toggle,
                                      bool def_value) {
  if (empty || !toggle) return *this;
  if (toggle_message.empty()) {
    toggle->object().set_active(false);
    return *this;
  }
  Activate(*toggle);
  if (toggle_text) toggle_text->set_text(toggle_message);
  // Old listeners go before the default is set and the new one is added after it, so neither is
  // told of the default as if the player had switched it.
  toggle->on_value_changed().remove_all_listeners();
  toggle->set_is_on(def_value);
  if (on_toggle) toggle->on_value_changed().add_listener(std::move(on_toggle));
  return *this;
}

bool WarningPanel::TryGetToggleValue(bool& value) const {
  if (empty || !toggle) return false;
  // Written only on success; on false the caller's value is left as it was.
  value = toggle->is_on();
  return true;
}

WarningPanel& WarningPanel::SetImage(std::shared_ptr<engine::Sprite> sprite, bool isBlinking) {
  if (empty || !image) return *this;
  Activate(*image);
  image->set_sprite(std::move(sprite));
  auto* clicks = image->object().get_component<KWO::PointerClickHandler>();
  if (!clicks) clicks = &image->object().add_component<KWO::PointerClickHandler>();
  // A click on the picture runs the accept button's listeners. The click component is reused when
  // an image is set again.
  clicks->OnClick(Bind(this, &WarningPanel::PressAccept));
  if (!isBlinking) return *this;
  const float alpha = image->color().a;
  // A fully opaque image sweeps from 1 down to 0.25; any other starting alpha, such as 0.6, sweeps
  // up to 1.
  const float target = alpha == 1 ? kBlinkLow : 1.F;
  // One second per sweep: speed |target - alpha| per second.
  auto blink = std::make_shared<DoSmoothInstruction>(alpha, target, 1.F, [picture = image](float a) {
    // The picture can be gone while the routine still holds its reference.
    if (!picture) return;
    engine::Color color = picture->color();
    color.a = a;
    picture->set_color(color);
  });
  blink->SetUnscaleTime(true).SetLoop(-1, true);
  // An earlier blink is stopped first, otherwise two routines would write the same alpha.
  stop_routine(blink_routine);
  blink_routine = start_routine(DoSmoothInstruction::AsRoutine(std::move(blink)));
  return *this;
}

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
  // The enabled flag keeps a second call from adding another rotation component.
  if (empty || endless_process_enabled || !process_indicator) return *this;
  Activate(*process_indicator);
  if (with_rotation) process_indicator->object().add_component<EndlessRotation>();
  StartFillAnimation();
  endless_process_enabled = true;
  return *this;
}

WarningPanel& WarningPanel::SetProgress(float percent) {
  if (empty) return *this;
  try {
    // The endless fill must stop first, or its routine would overwrite the amount set here on the
    // next frame.
    StopEndlessProgress();
    engine::ui::Image& indicator = Indicator();
    Activate(indicator);
    indicator.set_fill_amount(percent);
  } catch (const std::exception& e) {
    Utils::LogException(e, "Warning Panel progress");
  }
  return *this;
}

WarningPanel& WarningPanel::HideProgressIndicator() {
  if (empty) return *this;
  StopEndlessProgress();
  if (process_indicator) process_indicator->object().set_active(false);
  return *this;
}

WarningPanel& WarningPanel::HideMessage(float delay) {
  close_delay = delay;
  return *this;
}

void WarningPanel::HideMessage() {
  // Several ways of closing can fire for one panel; only the first takes effect.
  if (disposed) return;
  if (empty) {
    OrderedViewsManager::RemoveView(this);
    // The placeholder was added through the service container, so only the component is destroyed.
    // A real panel is destroyed with its whole object.
    object().engine().destroy(*this);
  } else {
    Trigger(*this, "Hide");
    // Unscaled and undestroyable: the panel goes also while paused and across scene changes.
    DelayedCallHandler::DelayedCall(
        [self = ref_as<WarningPanel>()] {
          if (!self) return;
          OrderedViewsManager::RemoveView(self.get());
          self->object().engine().destroy(self->object());
        },
        kDestroyDelay, true);
  }
  disposed = true;
  // The slot is freed now and not after the delay, so a Show during the hide animation gets a
  // fresh panel. The check keeps an old panel from clearing the slot of a newer one.
  if (IsRegisteredAgent()) ForgetAgent();
}

void WarningPanel::OnVisibilityChanged(bool visible) {
  if (empty) return;
  const bool was_active = object().active_self();
  object().set_active(visible);
  if (!visible) return;
  BecomeAgent();
  // A panel that was active all along does not replay its opening.
  if (was_active) return;
  Trigger(*this, "Show");
  if (endless_process_enabled) StartFillAnimation();
}

void WarningPanel::update() {
  // After HideMessage(2) the value falls from 2 to below 0, which closes the panel. It then keeps
  // falling to -10, where the countdown rests, and the closing calls in between are stopped by
  // `disposed`.
  if (close_delay <= kCountdownEnd) return;
  if (close_delay < 0) HideMessage();
  close_delay -= object().engine().time().unscaled_delta_time();
}

void WarningPanel::on_pointer_click(engine::ui::PointerEventData& /*data*/) { click_on_fade.Invoke(); }

void WarningPanel::Trigger(WarningPanel& panel, const char* trigger) {
  if (panel.animator) panel.animator->set_trigger(trigger);
}

Action WarningPanel::CloseAction() {
  // The cast picks the overload without arguments, which closes at once, over the one that sets a
  // delay.
  return Bind(this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage));
}

void WarningPanel::StartFillAnimation() {
  stop_routine(fill_routine);
  const double start = object().engine().time().unscaled_time_precise();
  fill_routine = start_routine(engine::make_step_routine([indicator = process_indicator, start]()
                                                             -> std::optional<engine::Yield> {
    if (!indicator) return std::nullopt;
    const auto elapsed = static_cast<float>(Current().time().unscaled_time_precise() - start);
    // The fill rises for a second and falls for a second: 0.3 s gives 0.3 and 1.3 s gives 0.7. On
    // frames close to either end the x scale changes sign, which mirrors the picture.
    const float fill = engine::mathf::ping_pong(elapsed, 1.F);
    indicator->set_fill_amount(fill);
    if (fill < kMirrorBelow || fill > kMirrorAbove) {
      const engine::Vector3 scale = indicator->transform().local_scale();
      indicator->transform().set_local_scale({-scale.x, 1, 1});
    }
    return engine::next_frame();
  }));
}

void WarningPanel::StopEndlessProgress() {
  stop_routine(fill_routine);
  fill_routine = {};
  // Cleared so that SetEndlessProgress can start again later, even when there is no indicator.
  endless_process_enabled = false;
  if (!process_indicator) return;
  if (auto* rotation = process_indicator->object().get_component<EndlessRotation>()) {
    object().engine().destroy(*rotation);
  }
}

engine::ui::Image& WarningPanel::Indicator() const {
  // Thrown because a reference cannot stand for a missing part; SetProgress catches and logs it.
  if (!process_indicator) throw engine::NullReferenceError("The warning panel has no progress indicator.");
  return *process_indicator;
}

void WarningPanel::PressAccept(engine::ui::PointerEventData& /*data*/) {
  if (accept_button) accept_button->on_click().invoke();
}

}  // namespace KWO
