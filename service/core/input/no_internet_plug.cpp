/*
 * Polls the engine's reachability through a repeating call and shows or hides the plug to match.
 * That call also serves as the sign that checking is on, which a press tests.
 */
#include "service/core/input/no_internet_plug.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/ui_system.hpp"
#include "service/core/settings/kwo_settings.hpp"

namespace KWO::Utility {

namespace {

bool Offline() {
  return engine::Engine::current().facts().internet_reachability() ==
         engine::InternetReachability::NotReachable;
}

}  // namespace

void NoInternetPlug::on_enable() {
  // Returning here starts no repeating call, so presses are ignored too.
  if (forAssetBundlesOnly && !KWOSettings::settings().asset_bundle_storage_enabled) return;
  // The first repeat comes a full interval later.
  Refresh();
  invoke_repeating(kRefreshMethod, kRefreshInterval, kRefreshInterval);
}

void NoInternetPlug::on_disable() {
  cancel_invoke(kRefreshMethod);
}

void NoInternetPlug::Refresh() {
  if (plug) plug->set_active(Offline());
}

void NoInternetPlug::on_pointer_down(engine::ui::PointerEventData& /*data*/) {
  if (is_invoking(kRefreshMethod) && Offline()) engine::ui::ui_system().set_selected(&object());
}

}  // namespace KWO::Utility
