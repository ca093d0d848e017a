#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/application_paths.hpp"
#include "engine/app/clipboard.hpp"
#include "engine/app/platform.hpp"
#include "engine/app/reachability.hpp"
#include "engine/app/screen.hpp"
#include "engine/app/system_info.hpp"
#include "engine/app/url_opener.hpp"

namespace engine {

// What the game may ask about the application, the device and the OS. One
// object, owned by the engine. Everything is settable, so tests (and the apps,
// from SDL and the OS) decide every fact. Defaults describe a headless device:
// profile Android, no internet, English, a recording URL opener, an in-memory
// clipboard, 1920x1080 at 160 dpi.
class ApplicationFacts {
 public:
  static constexpr std::array<std::string_view, 3> kQualityLevelNames{"Low", "Medium", "High"};

  explicit ApplicationFacts(Platform platform = Platform::Android);

  // Platform profile, switchable at any time.
  Platform platform() const { return platform_; }
  void set_platform(Platform platform) { platform_ = platform; }
  bool is_editor() const { return platform_ == Platform::Editor; }
  bool is_mobile() const { return is_mobile_platform(platform_); }
  bool is_standalone_player() const { return is_standalone_player_platform(platform_); }

  // Under Editor the chosen build target (Android unless set); otherwise the
  // profile itself. A target set under another profile takes effect once the
  // profile is Editor.
  Platform build_target() const { return is_editor() ? editor_build_target_ : platform_; }
  void set_build_target(Platform target) { editor_build_target_ = target; }

  bool is_development_build() const { return development_build_; }
  void set_development_build(bool development) { development_build_ = development; }

  const std::string& version_text() const { return version_text_; }
  void set_version_text(std::string version) { version_text_ = std::move(version); }
  const std::string& identifier() const { return identifier_; }
  void set_identifier(std::string identifier);

  // Folders; see ApplicationPaths for the rules.
  const ApplicationPaths& paths() const { return paths_; }
  ApplicationPaths& paths() { return paths_; }
  const std::string& persistent_data_path() const { return paths_.persistent_data_path(); }
  const std::string& temporary_cache_path() const { return paths_.temporary_cache_path(); }
  const std::string& asset_root() const { return paths_.asset_root(); }
  std::string streaming_assets_path() const { return paths_.streaming_assets_path(); }

  InternetReachability internet_reachability() const { return reachability_; }
  void set_internet_reachability(InternetReachability reachability) { reachability_ = reachability; }

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  // Quality level index into kQualityLevelNames; 2 at start. Setting clamps.
  int quality_level() const { return quality_level_; }
  void set_quality_level(int level);

  // System language in the platform numbering (see system_language.hpp).
  int system_language() const { return system_language_; }
  void set_system_language(int language) { system_language_ = language; }

  // Hands http, https and market URLs to the opener; anything else logs a
  // warning and opens nothing. Returns whether the URL was handed over.
  bool open_url(std::string_view url);
  void set_url_opener(std::unique_ptr<UrlOpener> opener);
  UrlOpener& url_opener() { return *url_opener_; }

  // A quit request; the engine's loop reads it and ends the run.
  void request_quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  void reset_quit_request() { quit_requested_ = false; }

  const SystemInfo& system_info() const { return system_info_; }
  void set_system_info(SystemInfo info) { system_info_ = std::move(info); }

  std::string clipboard_text() const { return clipboard_->text(); }
  void set_clipboard_text(const std::string& text) { clipboard_->set_text(text); }
  void set_clipboard(std::unique_ptr<Clipboard> clipboard);

 private:
  Platform platform_;
  Platform editor_build_target_ = Platform::Android;
  bool development_build_;
  std::string version_text_;
  std::string identifier_;
  ApplicationPaths paths_;
  InternetReachability reachability_ = InternetReachability::NotReachable;
  Screen screen_;
  int quality_level_ = 2;
  int system_language_;
  std::unique_ptr<UrlOpener> url_opener_;
  bool quit_requested_ = false;
  SystemInfo system_info_;
  std::unique_ptr<Clipboard> clipboard_;
};

}  // namespace engine
