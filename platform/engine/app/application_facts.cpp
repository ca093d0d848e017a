/*
 * Sets the starting facts and holds the setters that must check a value or pass it on.
 */
#include "engine/app/application_facts.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/app/system_language.hpp"
#include "engine/core/build_info.hpp"
#include "engine/core/errors.hpp"
#include "engine/log/log.hpp"

namespace engine {

// Members are initialised in declaration order, so identifier_ is ready when paths_ copies it;
// keep it declared first.
ApplicationFacts::ApplicationFacts(Platform platform)
    : platform_(platform),
      development_build_(BuildInfo::kDevelopmentBuild),
      version_text_(BuildInfo::kVersionText),
      identifier_(BuildInfo::kIdentifier),
      paths_(identifier_, std::string(BuildInfo::kDefaultAssetRoot)),
      system_language_(kSystemLanguageEnglish),
      url_opener_(std::make_unique<RecordingUrlOpener>()),
      clipboard_(std::make_unique<MemoryClipboard>()) {}

// The identifier is held here and in paths_, so both change together and the remembered folders
// are dropped.
void ApplicationFacts::set_identifier(std::string identifier) {
  identifier_ = std::move(identifier);
  paths_.set_identifier(identifier_);
}

void ApplicationFacts::set_quality_level(int level) {
  // With three level names the range is 0 to 2: 7 becomes 2 and -1 becomes 0.
  quality_level_ = std::clamp(level, 0, static_cast<int>(kQualityLevelNames.size()) - 1);
}

bool ApplicationFacts::open_url(std::string_view url) {
  if (!is_openable_url(url)) {
    log_warning(fmt::format("Refusing to open URL '{}': only http, https and market links are opened", url));
    return false;
  }
  url_opener_->open(std::string(url));
  return true;
}

void ApplicationFacts::set_url_opener(std::unique_ptr<UrlOpener> opener) {
  // Null is refused before the old opener is replaced, because open_url() and url_opener()
  // dereference the pointer unchecked.
  if (!opener) throw ArgumentNullError("opener", "A URL opener is required.");
  url_opener_ = std::move(opener);
}

void ApplicationFacts::set_clipboard(std::unique_ptr<Clipboard> clipboard) {
  if (!clipboard) throw ArgumentNullError("clipboard", "A clipboard is required.");
  clipboard_ = std::move(clipboard);
}

}  // namespace engine
