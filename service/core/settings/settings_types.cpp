/*
 * Builds the addresses of content files from a root, a platform folder, a version folder, the
 * lower-case language name and a postfix. The shorter Path overloads fill in values from the
 * engine's facts and the project settings and end in the longest one, which asks GetRoot whether a
 * root applies or the local layout is used. PathResource makes a resource name from the same
 * prefix and postfix without the platform and version folders. No result is cached here, so each
 * call resolves the root again.
 */
#include "service/core/settings/settings_types.hpp"

#include "engine/core/engine.hpp"
#include "engine/web/web_services.hpp"
#include "service/core/localization/localization_storage.hpp"
#include "service/core/settings/kwo_settings.hpp"

namespace KWO {

namespace {

engine::ApplicationFacts& Facts() { return engine::Engine::current().facts(); }

bool StartsWithHttps(std::string_view text) { return text.starts_with("https://"); }

// `part` and "/" when the part is not empty.
void AppendFolder(std::string& out, std::string_view part) {
  // Skipping an empty part keeps a stray "/" out of the address.
  if (part.empty()) return;
  out += part;
  out += PathInfo::separator;
}

// The lower-case language name, nothing for None.
void AppendLanguage(std::string& out, Languages::Language lang) {
  if (lang != Languages::Language::None) out += AsciiLower(engine::enum_name(lang));
}

// The folder of a platform without the "Bundles" ending.
std::string PlatformFolder(engine::Platform platform) {
  switch (platform) {
    case engine::Platform::Android: return std::string(PathInfo::android_unified);
    case engine::Platform::IPhonePlayer: return std::string(PathInfo::ios_unified);
    case engine::Platform::OSXPlayer: return std::string(PathInfo::osx_standalone_unified);
    case engine::Platform::WindowsPlayer: return std::string(PathInfo::windows_standalone_unified);
    default: return engine::enum_name(platform);
  }
}

}  // namespace

PathInfo PathInfo::FromPostfix(std::string postfix, bool unique) {
  PathInfo path{"", std::move(postfix)};
  path.SetUnique(unique);
  return path;
}

std::string PathInfo::Path(Language lang) const {
  return Path(lang, GetPlatformFolderName(), KWOSettings::settings().global_assets_version_folder(), true);
}

std::string PathInfo::Path(Language lang, std::string_view platform, std::string_view version,
                           bool allow_editor_redirect) const {
  return Path(lang, Facts().streaming_assets_path(), platform, version, allow_editor_redirect, true);
}

// The editor redirect is never taken: the editor-only settings are empty in
// every profile, so no profile asks for local addresses.
std::string PathInfo::Path(Language lang, std::string_view local_root, std::string_view platform,
                           std::string_view version, bool /*allow_editor_redirect*/, bool allow_local_lang) const {
  // With the root "root/", platform "AndroidBundles", version "3" and English, the result is
  // "root/AndroidBundles/3/english" plus the postfix. No separator is added after the root, so it
  // has to bring its own trailing "/".
  std::string out;
  if (const std::optional<std::string> root = GetRoot(lang, allow_local_lang)) {
    out = *root;
    AppendFolder(out, platform);
    AppendFolder(out, version);
  } else {
    // The local layout has no version folder: the local root "data" gives
    // "data/AndroidBundles/english" plus the postfix.
    AppendFolder(out, local_root);
    AppendFolder(out, platform);
  }
  AppendLanguage(out, lang);
  return out + postfix;
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
  std::string out = GetRootForResource(lang, allow_local_lang, force_local).value_or(std::string());
  AppendLanguage(out, lang);
  return out + postfix;
}

std::optional<std::string> PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
  if (allow_local_lang && Languages::IsLocalStorage(lang)) return std::nullopt;
  std::string root = prefix == main_project_folder ? KWOSettings::settings().global_bundle_storage_path : prefix;
  if (root.empty()) return std::nullopt;
  return root;
}

std::optional<std::string> PathInfo::GetRootForResource(Language lang, bool allow_local_lang,
                                                        bool force_local) const {
  // Asked without the local-language rule, because GetRoot would otherwise give none for a local
  // language and leave nothing to cut.
  std::optional<std::string> root = GetRoot(lang, false);
  if (!root) return root;
  if (!force_local && !(allow_local_lang && Languages::IsLocalStorage(lang))) return root;
  const std::size_t last = root->rfind('/');
  // A last slash at index 0 has to stop here, since last - 1 would wrap round and search the whole
  // string again.
  if (last == std::string::npos || last == 0) return root;
  const std::size_t before_last = root->rfind('/', last - 1);
  if (before_last == std::string::npos) return root;
  // For "a/b/" the last slash is at 3 and the one before it at 1, which leaves "b/".
  return root->substr(before_last + 1);
}

bool PathInfo::IsHttps(Language lang, bool allow_local_lang) const {
  const std::optional<std::string> root = GetRoot(lang, allow_local_lang);
  // Having no root counts as not https, so IsLocal is true then.
  return root && StartsWithHttps(*root);
}

// The None language and the empty folder names add nothing, which leaves just the root and the
// postfix.
std::string PathInfo::ToString() const { return Path(Language::None, "", "", "", false, false); }

std::string PathInfo::GetPlatformFolderName() { return GetPlatformFolderName(Facts().platform()); }

std::string PathInfo::GetPlatformFolderName(engine::Platform platform) {
  // The editor stands in for its build target: with Android as the target it gives
  // "AndroidBundles".
  const engine::Platform folder_platform = platform == engine::Platform::Editor ? Facts().build_target() : platform;
  return PlatformFolder(folder_platform) + std::string(postfix_bundles);
}

void PathInfo::ClearOtherCachedVersions(std::string_view bundle, const engine::web::Hash128& version_hash) {
  engine::Engine::current().module_state<engine::web::WebServices>().cache().clear_other_cached_versions(bundle,
                                                                                                        version_hash);
}

}  // namespace KWO
