/*
 * Runs one refresh: builds the store URL, sends the GET, parses the reply and passes the record to
 * the waiting callbacks. The object must be owned by a std::shared_ptr before Start; OnCompleted
 * later takes the reply through ParseReply to CallBack. Each branch of OnCompleted ends in
 * CallBack, with none for a failure, because on_done_ is what lets the owner release the loader.
 */
#include "service/content/store/application_info_loader.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"
#include "engine/web/web_request.hpp"
#include "engine/web/web_services.hpp"
#include "service/content/store/store_hosts.hpp"
#include "service/content/store/store_page_parser.hpp"
#include "service/core/logging/catched_exception.hpp"

namespace KWO::AppStore {

namespace {

using Language = Languages::Language;

struct LanguageCodes {
  Language language;
  const char* android;
  const char* ios;
};

// The two codes differ because Android takes a language and iOS a storefront country, as in "ja"
// and "jp" for Japanese. Keep the array size equal to the number of rows: with too few rows the
// remaining entries hold null codes.
constexpr std::array<LanguageCodes, 21> kLanguageCodes{{
    {Language::Arabic, "ar", "bh"},     {Language::Chinese, "zh", "hk"},   {Language::Czech, "cs", "cz"},
    {Language::Danish, "da", "dk"},     {Language::Dutch, "nl", "nl"},     {Language::Finnish, "fi", "fi"},
    {Language::French, "fr", "fr"},     {Language::German, "de", "de"},    {Language::Greek, "el", "gr"},
    {Language::Italian, "it", "it"},    {Language::Japanese, "ja", "jp"},  {Language::Korean, "ko", "kr"},
    {Language::Norwegian, "no", "no"},  {Language::Polish, "pl", "pl"},    {Language::Portuguese, "pt", "pt"},
    {Language::Romanian, "ro", "ro"},   {Language::Russian, "ru", "ru"},   {Language::Spanish, "es", "es"},
    {Language::Swedish, "sv", "se"},    {Language::Thai, "th", "th"},      {Language::Turkish, "tr", "tr"},
}};

// 1,048,576 bytes; substr in DumpPage cuts a longer page there and takes a shorter one whole.
constexpr std::size_t kDumpCap = std::size_t{1} << 20;

// Keeps a page that could not be read, for a later look; never fails the caller.
void DumpPage(std::string_view page) {
  const std::string path =
      engine::fs::join(engine::Engine::current().facts().temporary_cache_path(), "LastPageAdContent.data");
  std::string error;
  if (!engine::fs::write_text(path, page.substr(0, kDumpCap), &error)) {
    engine::log_warning("Could not keep the page: " + error);
  }
}

}  // namespace

ApplicationInfoLoader::ApplicationInfoLoader(engine::Platform platform, ApplicationInfo info,
                                             ApplicationInfo::Callback callback)
    : platform(platform), info(std::move(info)) {
  if (callback) onLoaded.push_back(std::move(callback));
}

std::string ApplicationInfoLoader::GetLanguageISO2(Language language, engine::Platform platform) {
  const bool ios = platform == engine::Platform::IPhonePlayer;
  const auto found = std::find_if(kLanguageCodes.begin(), kLanguageCodes.end(),
                                  [&](const LanguageCodes& codes) { return codes.language == language; });
  // A language without a row, English among them, gets the default, so Start asks for "us" or
  // "en".
  if (found == kLanguageCodes.end()) return ios ? "us" : "en";
  return ios ? found->ios : found->android;
}

std::string ApplicationInfoLoader::GetAndroidAppInfoURL(std::string_view package_id, Language language) {
  return std::string(kWebHost) + "/store/apps/details?id=" + std::string(package_id) + "&hl=" +
         GetLanguageISO2(language, engine::Platform::Android);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURL(std::string_view package_id, Language language) {
  return std::string(kLookupHost) + "/" + GetLanguageISO2(language, engine::Platform::IPhonePlayer) +
         "/lookup?bundleId=" + std::string(package_id);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLById(std::string_view store_id, Language language) {
  return std::string(kLookupHost) + "/" + GetLanguageISO2(language, engine::Platform::IPhonePlayer) +
         "/lookup?id=" + std::string(store_id);
}

void ApplicationInfoLoader::Start(ApplicationInfo::Callback on_done) {
  on_done_ = std::move(on_done);
  const std::string url = platform == engine::Platform::IPhonePlayer
                              ? GetiOSAppInfoURL(info.bundleId, Language::English)
                              : GetAndroidAppInfoURL(info.bundleId, Language::English);
  operation = engine::Engine::current().module_state<engine::web::WebServices>().web().get(url, StoreRequestOptions());
  // The loader holds the request and the request holds this callback, so a strong reference would
  // tie the two into a cycle. With a weak one the owner, ApplicationInfoState, must keep the
  // loader until the reply; if it is dropped earlier, no callback runs.
  operation->on_completed([weak = weak_from_this()](engine::AsyncOp&) {
    if (const auto self = weak.lock()) self->OnCompleted();
  });
}

std::optional<ApplicationInfo> ApplicationInfoLoader::ParseReply(std::string_view body) const {
  if (platform == engine::Platform::IPhonePlayer) {
    std::optional<ApplicationInfo> result = ParseiOSLookup(body);
    if (!result) engine::log_error("AppiOSLookup is empty");
    return result;
  }
  // The initial info goes in as the base, so the Android record keeps its bundleId; the iOS record
  // is built from the reply alone.
  AndroidPageResult result = ParseAndroidPage(body, info);
  if (result.wrong_page) {
    engine::log_warning("Parse wrong Applciation page");
    DumpPage(body);
  }
  return std::move(result.info);
}

void ApplicationInfoLoader::OnCompleted() {
  if (operation->result() != engine::web::WebResult::Success) {
    engine::log_warning("Load Application Page error:" + operation->error());
    CallBack(std::nullopt);
  } else if (operation->body().empty()) {
    engine::log_error("Application info loaded empty data");
    CallBack(std::nullopt);
  } else {
    CallBack(ParseReply(operation->text()));
  }
}

void ApplicationInfoLoader::CallBack(const std::optional<ApplicationInfo>& result) {
  const std::shared_ptr<ApplicationInfoLoader> keep = shared_from_this();
  // Callbacks that join meanwhile run too, in order; the module's completion last.
  for (std::size_t i = 0; i < onLoaded.size(); ++i) {
    try {
      // Copied because a callback may lead to AddCallback, which can reallocate the vector and
      // destroy the function while it runs; the loop uses an index for the same reason.
      const ApplicationInfo::Callback callback = onLoaded[i];
      if (callback) callback(result);
    } catch (const std::exception& e) {
      // A throwing callback is logged and the rest still get the result.
      Utils::LogException(e, "ApplicationInfoLoader");
    }
  }
  // Until OnRefreshed runs here, GetCurrent inside a callback still returns the earlier record, so
  // callbacks should use the result they are given.
  if (on_done_) on_done_(result);
}

}  // namespace KWO::AppStore
