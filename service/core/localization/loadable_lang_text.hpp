#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "service/core/localization/localization_text.hpp"
#include "service/core/scenes/loadable.hpp"
#include "service/core/settings/settings_types.hpp"

namespace KWO {

// Loads the text table of one language: from the resources folder, or from a
// server with a cache file per application version. Every failure reports
// success false, except a refused format, which reports nothing. Made
// through std::make_shared. Main thread only.
class LoadableLangText final : public LoadableObject {
 public:
  using Language = Languages::Language;
  using LoadResult = std::function<void(std::shared_ptr<LocalizationText> table, bool successfully, Language lang)>;

  static constexpr std::string_view cacheFolder = "/CachedText/";
  // Downloaded tables larger than this fail.
  static constexpr std::size_t body_cap = std::size_t{4} << 20;

  // The identifier is the path's resource path for the language (a server
  // address for an https root). The CSV form and none are refused.
  LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang);

  // A sawtooth of game time: the real progress is unknown.
  float progress() const override;

  // The temporary-cache file of an address: "/CachedText/", the address's
  // last path segment, the application version and ".t". None when the
  // folder cannot be made.
  static std::optional<std::string> GetCachePath(std::string_view address);
  // Reports the cached table; a cached file that does not parse is deleted.
  bool LoadFromCache();
  // Reports the resource's table; missing or unparsable fails silently.
  bool LoadFromResources();

  TextFormat format = TextFormat::none;
  Language targetLang = Language::None;
  LoadResult onDone;
  std::shared_ptr<LocalizationText> result;

 protected:
  engine::RoutinePtr GetInstruction() override;

 private:
  static engine::Coroutine Download(std::shared_ptr<LoadableLangText> self);
  // Parses the content into `result`; false when it is no table of the format.
  bool Parse(std::string_view content);
  void Report(bool successfully);
};

}  // namespace KWO
