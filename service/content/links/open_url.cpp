/*
 * Opens an address that is chosen at the moment of the click, so a changed field counts from the
 * next click.
 */
#include "service/content/links/open_url.hpp"

#include "engine/core/engine.hpp"

namespace KWO {

std::string OpenURL::TargetURL() const {
  const bool iphone = engine::Engine::current().facts().platform() == engine::Platform::IPhonePlayer;
  return iphone && !overrideForIOS.empty() ? overrideForIOS : URL;
}

void OpenURL::Click(engine::ui::PointerEventData&) { engine::Engine::current().facts().open_url(TargetURL()); }

}  // namespace KWO
