/*
 * Ties a toggle to one language, setting its first state from the current language and passing the
 * player's choice on.
 */
#include "service/core/localization/lang_toggle.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/toggle.hpp"

namespace KWO {

void LangToggle::start() {
  if (!Languages::IsAvailable(lang)) {
    object().set_active(false);
    return;
  }
  engine::ui::Toggle* toggle = object().get_component<engine::ui::Toggle>();
  if (!toggle) return;
  // Set before the listener is added, so that the first state does not set the language again.
  toggle->set_is_on(lang == Languages::GetLanguage());
  toggle->on_value_changed().add_listener([self = ref_as<LangToggle>()](bool on) {
    if (self) self->OnValueChanged(on);
  });
}

void LangToggle::OnValueChanged(bool enabled) {
  if (enabled) Languages::SetLanguage(lang);
}

}  // namespace KWO
