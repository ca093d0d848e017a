#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/platform.hpp"
#include "engine/text/enum_table.hpp"
#include "service/core/settings/language.hpp"

namespace engine::web {
class Hash128;
}

namespace KWO {

// How a scene switch fades; Default takes the settings' method.
enum class TransitionMethod : std::int32_t { Default = 0, Tween = 1, None = 2 };
ENGINE_ENUM_TABLE(TransitionMethod, {TransitionMethod::Default, "Default"}, {TransitionMethod::Tween, "Tween"},
                  {TransitionMethod::None, "None"})

// Format of the localized text tables; the two JSON forms read alike, and so
// do the two XML forms.
enum class TextFormat : std::uint8_t {
  none = 0, JsonSingleRoot = 1, XmlSingleRoot = 2, Obsolete = 3, JsonSeveralRoot = 4, XmlSeveralRoot = 5,
};
ENGINE_ENUM_TABLE(TextFormat, {TextFormat::none, "none"}, {TextFormat::JsonSingleRoot, "JsonSingleRoot"},
                  {TextFormat::XmlSingleRoot, "XmlSingleRoot"}, {TextFormat::Obsolete, "Obsolete"},
                  {TextFormat::JsonSeveralRoot, "JsonSeveralRoot"}, {TextFormat::XmlSeveralRoot, "XmlSeveralRoot"})

// Where a content file lives: a root ("main" is the project's global storage
// root, taken from the settings at every use; empty is none) and what follows
// the language name. Compared by the stored fields, not the resolved root.
struct PathInfo {
  using Language = Languages::Language;

  static constexpr std::string_view postfix_bundles = "Bundles";
  static constexpr std::string_view osx_standalone_unified = "StandaloneOSX";
  static constexpr std::string_view windows_standalone_unified = "StandaloneWindows";
  static constexpr std::string_view android_unified = "Android";
  static constexpr std::string_view ios_unified = "iOS";
  static constexpr std::string_view separator = "/";
  static constexpr const char* main_project_folder = "main";
  static constexpr int without_version_folder = -1;

  std::string prefix;
  std::string postfix;

  // A unique path has no root; any other one lives under the global root.
  static PathInfo FromPostfix(std::string postfix, bool unique);

  bool operator==(const PathInfo&) const = default;

  // The address for a language on the running platform, in the current
  // content version folder.
  std::string Path(Language lang) const;
  // Under the streaming-assets folder when the root is none; local
  // languages allowed.
  std::string Path(Language lang, std::string_view platform, std::string_view version,
                   bool allow_editor_redirect) const;
  std::string Path(Language lang, std::string_view local_root, std::string_view platform, std::string_view version,
                   bool allow_editor_redirect, bool allow_local_lang) const;
  // The name of the content in the resources folder.
  std::string PathResource(Language lang, bool allow_local_lang, bool force_local) const;

  // None for a language stored inside the application (when allowed) and
  // for an empty resolved root.
  std::optional<std::string> GetRoot(Language lang, bool allow_local_lang) const;
  // The root, cut to its last folder when the content is taken locally.
  std::optional<std::string> GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const;

  bool IsUnique() const { return prefix != main_project_folder; }
  void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }
  bool IsHttps(Language lang, bool allow_local_lang) const;
  bool IsLocal(Language lang, bool allow_local_lang) const { return !IsHttps(lang, allow_local_lang); }
  // The root (if any) followed by the postfix.
  std::string ToString() const;

  // The bundle folder of the running platform ("AndroidBundles").
  static std::string GetPlatformFolderName();
  static std::string GetPlatformFolderName(engine::Platform platform);
  // Drops every cached version of the file named by the bundle's last path
  // segment except `version_hash`.
  static void ClearOtherCachedVersions(std::string_view bundle, const engine::web::Hash128& version_hash);
};

// One audio stream group of the settings; its index in the list is the group.
struct AudioGroupSettings {
  static constexpr int FX = 0;
  static constexpr int VOICE = 1;
  static constexpr int MUSIC = 2;

  bool isMusicLike = false;
  bool isSoloGroup = false;
  float volume_multiplier = 1.0F;

  // FX, VOICE and MUSIC.
  static std::vector<AudioGroupSettings> DefaultGroups();
};

}  // namespace KWO

template <>
struct std::hash<KWO::PathInfo> {
  std::size_t operator()(const KWO::PathInfo& path) const noexcept {
    const std::size_t prefix = std::hash<std::string>()(path.prefix);
    return prefix ^ (std::hash<std::string>()(path.postfix) + 0x9E3779B97F4A7C15ull + (prefix << 6) + (prefix >> 2));
  }
};
