/*
 * Turns the application's identity into version numbers, store links and icon cache paths. The
 * running platform decides most results: it selects the alias, GetMarketURL builds the store page
 * from that alias, and GetUTMLink adds campaign data in the form that platform takes.
 * GetApplicationMarketURL chains these steps for the application itself. The store id provider is
 * the only state kept here, and it belongs to the current engine.
 */
#include "service/core/settings/const_settings.hpp"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"
#include "service/core/utils/utils.hpp"

namespace KWO {

namespace {

// State copies the registered provider when it is constructed, so a later RegisterStoreIdProvider
// does not change an engine that already has its State; SetStoreIdProvider does.
ConstSettings::State& StateOf() { return engine::Engine::current().module_state<ConstSettings::State>(); }

engine::Platform RunningPlatform() { return engine::Engine::current().facts().platform(); }

// Appends `key` and `value` when the value is given.
void AppendWhenGiven(std::string& out, std::string_view key, std::string_view value) {
  if (value.empty()) return;
  out += key;
  out += value;
}

// The Play store's referrer: source, then medium and campaign when given.
std::string AndroidReferrer(std::string_view source, std::string_view medium, std::string_view campaign) {
  // The inner "=" and "&" are percent-encoded as %3D and %26, which keeps the whole campaign text
  // one value of the referrer parameter. Unencoded, medium and campaign would split off as
  // parameters of the outer link.
  std::string out = "&referrer=utm_source%3D";
  out += source;
  AppendWhenGiven(out, "%26utm_medium%3D", medium);
  AppendWhenGiven(out, "%26utm_campaign%3D", campaign);
  return out;
}

// A dynamic link on the alias's host whose target is the app's store page.
std::string IPhoneDynamicLink(std::string_view alias, std::string_view source, std::string_view medium,
                              std::string_view campaign, std::string_view bundleName) {
  std::string out = fmt::format("https://{}.link.invalid/?link={}{}", alias, ConstSettings::appleStoreUrl, alias);
  // The alias doubles as host label, store id in the target and isi value, so it appears up to
  // three times in the link.
  if (!bundleName.empty()) out += fmt::format("&ibi={}&isi={}", bundleName, alias);
  out += "&utm_source=";
  out += source;
  AppendWhenGiven(out, "&utm_medium=", medium);
  AppendWhenGiven(out, "&utm_campaign=", campaign);
  return out + "&efr=1";
}

}  // namespace

void ConstSettings::SetStoreIdProvider(StoreIdProvider provider) { StateOf().storeIdProvider = std::move(provider); }

// Separators are skipped, not weighted, so different versions can share a number: "1.10.0" and
// "11.0.0" both give 1100. "0.0" has digits and gives 0, not the fallback 1.
std::uint32_t ConstSettings::GetVersionNumber(std::string_view version_str) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
  std::uint64_t number = 0;
  bool any_digit = false;
  for (const char c : version_str) {
    if (c < '0' || c > '9') continue;
    any_digit = true;
    number = number * 10 + static_cast<std::uint64_t>(c - '0');
    // Checked after each digit, so the 64-bit number never exceeds ten times the 32-bit maximum
    // plus 9 and cannot wrap. "4294967295" still fits; "4294967296" gives 1.
    if (number > kMax) return 1;
  }
  return any_digit ? static_cast<std::uint32_t>(number) : 1;
}

std::uint32_t ConstSettings::GetVersionNumber() {
  return GetVersionNumber(engine::Engine::current().facts().version_text());
}

std::string ConstSettings::GetApplicationAlias() { return GetApplicationAlias(RunningPlatform()); }

std::string ConstSettings::GetApplicationAlias(engine::Platform platform) {
  if (platform != engine::Platform::IPhonePlayer) return Utils::GetApplicationBundle(platform);
  const StoreIdProvider& provider = StateOf().storeIdProvider;
  // Calling an empty std::function throws, hence the test before the call.
  return provider ? provider() : std::string();
}

std::string ConstSettings::GetMarketURL(std::string_view app_alias) {
  if (app_alias.size() < 2) {
    engine::log_error("ConstSettings: GetMarketURL( app_alias ) is empty");
    return {};
  }
  switch (RunningPlatform()) {
    case engine::Platform::OSXPlayer:
    case engine::Platform::WindowsPlayer:
    case engine::Platform::LinuxPlayer: return {};
    case engine::Platform::IPhonePlayer: return std::string(appleStoreUrl) + std::string(app_alias);
    default: return "market://details?id=" + std::string(app_alias);
  }
}

std::string ConstSettings::GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                                      std::string_view utm_medium, std::string_view utm_campaign,
                                      std::string_view bundleName) {
  // Runs first on each platform because it also checks the alias: a rejected alias or a standalone
  // player yields an empty link, which ends the method before campaign data is added. On iPhone
  // the page itself is then replaced by the dynamic link.
  std::string url = GetMarketURL(app_alias);
  if (url.empty() || utm_source.empty()) return url;
  switch (RunningPlatform()) {
    case engine::Platform::Android: return url + AndroidReferrer(utm_source, utm_medium, utm_campaign);
    case engine::Platform::IPhonePlayer:
      return IPhoneDynamicLink(app_alias, utm_source, utm_medium, utm_campaign, bundleName);
    default: return url;
  }
}

std::string ConstSettings::GetApplicationMarketURL() {
  const std::string alias = GetApplicationAlias();
  // The empty campaign is left out by AppendWhenGiven, so on Android the link ends with the
  // medium.
  return GetUTMLink(alias, "OpenSelf", "kwo_referral", "", alias);
}

std::optional<std::string> ConstSettings::GetStorageIconPath(std::string_view alias) {
  if (alias.empty()) return std::nullopt;
  const std::string folder =
      engine::Engine::current().facts().persistent_data_path() + "/" + std::string(cacheIconsFolder) + "/";
  std::string error;
  if (!engine::fs::create_folders(folder, &error)) {
    Utils::LogException(std::runtime_error(error), "Create storage icon");
    return std::nullopt;
  }
  // Without a "/" find returns npos and substr keeps the whole alias; "game/extra" becomes
  // "game.png".
  return folder + std::string(alias.substr(0, alias.find('/'))) + ".png";
}

}  // namespace KWO
