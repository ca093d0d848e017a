/*
 * Picks one of four configured addresses by platform and by openTermsOfUse, hides the button when
 * that address is empty, and opens it on a click.
 */
#include "service/content/links/open_policy_url.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "service/core/settings/kwo_settings.hpp"

namespace KWO {

std::string OpenPolicyURL::GetURL() const {
  const KWOSettingsData& settings = KWOSettings::settings();
  if (engine::Engine::current().facts().platform() == engine::Platform::IPhonePlayer) {
    return openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
  }
  // Every platform other than the iPhone falls through to the Android addresses.
  return openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

void OpenPolicyURL::start() {
  if (GetURL().empty()) object().set_active(false);
}

void OpenPolicyURL::Click(engine::ui::PointerEventData&) { engine::Engine::current().facts().open_url(GetURL()); }

}  // namespace KWO
