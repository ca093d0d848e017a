#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/platform.hpp"

namespace engine {
class Engine;
}

namespace KWO {

// The application's constants and the store links built from them.
struct ConstSettings {
  // The version of the service layer.
  static constexpr std::string_view version = "7.10.0";
  // The folder of cached promo icons under the persistent data path.
  static constexpr std::string_view cacheIconsFolder = "KWOPromo";

  // The maker's content servers and the iOS store's app page prefix; on the
  // reserved ".invalid" domain, so the desktop application reaches no real host.
  static constexpr std::string_view kwoDataURL = "https://data.kwo.invalid/";
  static constexpr std::string_view kwoDataAlternativeURL = "https://data-alt.kwo.invalid/";
  static constexpr std::string_view kwoDataFolderURL = "https://data.kwo.invalid/data/";
  static constexpr std::string_view appleStoreUrl = "https://apps.store.invalid/app/id";

  // Answers the numeric store id of this application on iPhone; empty when unknown.
  using StoreIdProvider = std::function<std::string()>;
  struct State {
    explicit State(engine::Engine&) : storeIdProvider(RegisteredStoreIdProvider()) {}
    StoreIdProvider storeIdProvider;
  };
  static void SetStoreIdProvider(StoreIdProvider provider);
  // The provider every engine starts with; set while types are registered,
  // before any engine runs.
  static void RegisterStoreIdProvider(StoreIdProvider provider) { RegisteredStoreIdProvider() = std::move(provider); }
  static StoreIdProvider& RegisteredStoreIdProvider() {
    static StoreIdProvider provider;
    return provider;
  }

  // All digits of the text in order as one unsigned 32-bit number ("1.2.3"
  // gives 123); 1 for a text without digits or a number that does not fit.
  static std::uint32_t GetVersionNumber(std::string_view version_str);
  // Of the application's version text.
  static std::uint32_t GetVersionNumber();

  // The application identifier; on iPhone the store id (empty when none).
  static std::string GetApplicationAlias();
  static std::string GetApplicationAlias(engine::Platform platform);
  // The store page of the alias: empty on the standalone players and for an
  // alias shorter than 2 (with an error).
  static std::string GetMarketURL(std::string_view app_alias);
  // The store page with campaign parameters, appended unescaped; the bare
  // page without a source.
  static std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source, std::string_view utm_medium,
                                std::string_view utm_campaign, std::string_view bundleName);
  // The store link of this application that the update panel opens.
  static std::string GetApplicationMarketURL();
  // Where the promo icon of an app is cached: the persistent data path,
  // "/KWOPromo/" (created when missing), the alias up to its first "/" and
  // ".png". None for an empty alias or when the folder cannot be made.
  static std::optional<std::string> GetStorageIconPath(std::string_view alias);
};

}  // namespace KWO
