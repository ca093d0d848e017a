/*
 * Loads one language's text table and hands it to a callback. GetInstruction picks the way: a
 * valid URL starts the Download routine, which tries the cache file, then the web, and then writes
 * the cache; any other identifier is read from resources at once, with no routine to wait for.
 * Parse leaves the table in `result`, from where Report passes it on.
 */
#include "service/core/localization/loadable_lang_text.hpp"

#include <cmath>
#include <exception>

#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/text_asset.hpp"
#include "engine/web/url.hpp"
#include "engine/web/web_services.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/logging/catched_exception.hpp"
#include "service/core/logging/kwo_debug.hpp"

namespace KWO {

namespace {

bool IsSupported(TextFormat format) { return format != TextFormat::none && format != TextFormat::Obsolete; }

// Releases a request however the routine that holds it ends.
class RequestGuard {
 public:
  explicit RequestGuard(std::shared_ptr<engine::web::WebRequest> request) : request_(std::move(request)) {}
  // Not copyable, since two guards on one request would dispose of it twice.
  RequestGuard(const RequestGuard&) = delete;
  RequestGuard& operator=(const RequestGuard&) = delete;
  ~RequestGuard() {
    if (request_) request_->dispose();
  }
  engine::web::WebRequest& operator*() const { return *request_; }
  engine::web::WebRequest* operator->() const { return request_.get(); }

 private:
  std::shared_ptr<engine::web::WebRequest> request_;
};

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang)
    : LoadableObject(path.PathResource(targetLang, true, false)) {
  // A refused format leaves onDone empty, by which GetInstruction later knows that there is
  // nothing to start.
  if (!IsSupported(format)) {
    KWODebugExtensions::Error(KWODebug::Localization,
                              "LoadableLangText are not supported text format " + engine::enum_name(format));
    return;
  }
  this->format = format;
  this->targetLang = targetLang;
  this->onDone = std::move(onDone);
}

float LoadableLangText::progress() const {
  const double time = engine::Engine::current().time().time();
  // At 12.75 seconds this gives 0.75. The subtraction is done in double, so the fraction stays
  // exact enough after a long run.
  return static_cast<float>(time - std::floor(time));
}

std::optional<std::string> LoadableLangText::GetCachePath(std::string_view address) {
  const engine::ApplicationFacts& facts = engine::Engine::current().facts();
  const std::string folder = facts.temporary_cache_path() + std::string(cacheFolder);
  std::string error;
  if (!engine::fs::create_folders(folder, &error)) {
    LogFailureAsException("LoadableLangText", error);
    return std::nullopt;
  }
  // With the version in the name, a new application version does not find the old files and
  // downloads its tables afresh.
  return folder + engine::web::last_path_segment(address) + facts.version_text() + ".t";
}

bool LoadableLangText::Parse(std::string_view content) {
  // Clears the table of an earlier attempt, so that a failed parse does not leave it behind.
  result = nullptr;
  return LocalizationText::TryParse(content, format, result, engine::enum_name(targetLang));
}

void LoadableLangText::Report(bool successfully) {
  if (onDone) onDone(successfully ? result : nullptr, successfully, targetLang);
}

bool LoadableLangText::LoadFromCache() {
  const std::optional<std::string> path = GetCachePath(identifier());
  if (!path || !engine::fs::file_exists(*path)) return false;
  std::string error;
  std::optional<std::string> content = engine::fs::read_text(*path, &error);
  if (!content) LogFailureAsException("LoadableLangText: Read cache error:", error);
  if (content && !content->empty() && Parse(*content)) {
    Report(true);
    return true;
  }
  // Reached when the file is unreadable, empty or no table. Deleting it keeps the next load from
  // stumbling over it, and the false result sends Download on to the web.
  if (!engine::fs::delete_file(*path, &error)) LogFailureAsException("LoadableLangText: Delete cache error:", error);
  return false;
}

bool LoadableLangText::LoadFromResources() {
  try {
    const auto asset = engine::Engine::current().resources().load<engine::TextAsset>(identifier());
    if (!asset || !Parse(asset->text())) return false;
    Report(true);
    return true;
  } catch (const std::exception& e) {
    // The exception ends here as a plain false, and GetInstruction then reports the failure to the
    // callback.
    CatchedException::Log("LoadableLangText: could not read resources " + identifier() + "\n", e);
    return false;
  }
}

engine::RoutinePtr LoadableLangText::GetInstruction() {
  if (!onDone) return nullptr;
  // The routine holds a shared pointer to the loader, which keeps it alive between frames even if
  // its owner lets go.
  auto self = std::static_pointer_cast<LoadableLangText>(shared_from_this());
  if (IsValidURL()) return engine::routine(Download(std::move(self)));
  if (!LoadFromResources()) Report(false);
  return nullptr;
}

engine::Coroutine LoadableLangText::Download(std::shared_ptr<LoadableLangText> self) {
  if (self->LoadFromCache()) co_return;
  // Only the request gets the file extension. The cache is read and written under the bare
  // identifier, so both steps reach the same file.
  const std::string address = self->identifier() + LocalizationManager::FileExtension(self->format);
  const RequestGuard request(
      engine::Engine::current().module_state<engine::web::WebServices>().web().get(address, {.body_cap = body_cap}));
  while (!request->is_done()) co_yield engine::next_frame();
  // A failed request becomes an empty body and so takes the same path as a body that does not
  // parse.
  const std::string body = request->result() == engine::web::WebResult::Success ? request->text() : std::string();
  const bool parsed = !body.empty() && self->Parse(body);
  // Reports before the wait and the file write, so the caller gets the table without waiting for
  // the disk.
  self->Report(parsed);
  co_yield engine::next_frame();
  // Only a body that parsed is stored, so a bad answer does not end up in the cache.
  if (!parsed) co_return;
  const std::optional<std::string> path = GetCachePath(self->identifier());
  std::string error;
  // A failed write is just logged: the table has already been delivered, and the next load can
  // download it again.
  if (path && !engine::fs::write_text(*path, body, &error)) {
    LogFailureAsException("LoadableLangText: Write cache error:", error);
  }
}

}  // namespace KWO
