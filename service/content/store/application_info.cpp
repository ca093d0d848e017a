/*
 * Keeps the store record of this application and decides where it comes from. GetCurrent looks in
 * memory, then in the cache file, then in the resources, while UpdateCurrent asks the store
 * through an ApplicationInfoLoader unless the last refresh is recent enough. When that loader
 * finishes, OnRefreshed stores a successful result and frees the slot for the next refresh. ToJson
 * and FromJson are the two ends of the cache file, so a field added to one must be added to the
 * other.
 */
#include "service/content/store/application_info.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/text_asset.hpp"
#include "engine/web/web_request.hpp"
#include "service/content/store/application_info_loader.hpp"
#include "service/core/logging/catched_exception.hpp"
#include "service/core/utils/utils.hpp"

namespace KWO::AppStore {

namespace {

ApplicationInfoState& StateOf() { return engine::Engine::current().module_state<ApplicationInfoState>(); }

std::string CachePath() {
  return engine::fs::join(engine::Engine::current().facts().temporary_cache_path(),
                          std::string(ApplicationInfo::fileName) + ".json");
}

// Leaves `out` alone when the key is missing or holds another type, so {"version": 3} keeps the
// empty default.
void ReadText(const nlohmann::json& json, const char* key, std::string& out) {
  const auto found = json.find(key);
  if (found != json.end() && found->is_string()) out = found->get<std::string>();
}

// A record from text that must hold one; throws for anything else.
ApplicationInfo RequireRecord(std::string_view text) {
  std::optional<ApplicationInfo> info = ApplicationInfo::Parse(text);
  if (!info) throw std::runtime_error("The text is no store record.");
  return *std::move(info);
}

// A missing file gives none without a log entry; an unreadable or malformed one is logged. Either
// way GetCurrent can go on to the resources.
std::optional<ApplicationInfo> ReadCache() {
  const std::string path = CachePath();
  if (!engine::fs::file_exists(path)) return std::nullopt;
  try {
    std::string error;
    const std::optional<std::string> text = engine::fs::read_text(path, &error);
    if (!text) throw std::runtime_error(error);
    return RequireRecord(*text);
  } catch (const std::exception& e) {
    Utils::LogException(e, "Read AppStore Info from Cache");
    return std::nullopt;
  }
}

void Store(const ApplicationInfo& info) {
  // Memory comes first, so the record is in use even when the write below fails; in the editor
  // this is all that happens.
  StateOf().current = info;
  if (engine::Engine::current().facts().is_editor()) return;
  Utils::SetCurrentTimeToPref(ApplicationInfo::updateTimeStampPref);
  // dump throws on text that is not valid UTF-8, so building the JSON belongs inside the try as
  // well as the write.
  try {
    std::string error;
    if (!engine::fs::write_text(CachePath(), info.ToJson().dump(), &error)) throw std::runtime_error(error);
  } catch (const std::exception& e) {
    Utils::LogException(e, "Save Curren Application info to cache");
  }
}

void OnRefreshed(const std::optional<ApplicationInfo>& info) {
  // A failed refresh keeps the previous record, but the loader goes either way; left in place, it
  // would make later UpdateCurrent calls join a finished request.
  if (info) Store(*info);
  StateOf().loader.reset();
}

}  // namespace

nlohmann::json ApplicationInfo::ToJson() const {
  nlohmann::ordered_json json;
  json["artworkUrl100"] = artworkUrl100;
  json["ipadScreenshotUrls"] = ipadScreenshotUrls;
  json["trackName"] = trackName;
  json["description"] = description;
  json["trackId"] = trackId;
  json["artistId"] = artistId;
  json["version"] = version;
  json["bundleId"] = bundleId;
  json["updateDisabled"] = updateDisabled;
  return nlohmann::json::parse(json.dump());
}

std::optional<ApplicationInfo> ApplicationInfo::FromJson(const nlohmann::json& json) {
  if (!json.is_object()) return std::nullopt;
  ApplicationInfo info;
  ReadText(json, "artworkUrl100", info.artworkUrl100);
  if (const auto shots = json.find("ipadScreenshotUrls"); shots != json.end() && shots->is_array()) {
    for (const nlohmann::json& shot : *shots) {
      if (shot.is_string()) info.ipadScreenshotUrls.push_back(shot.get<std::string>());
    }
  }
  ReadText(json, "trackName", info.trackName);
  ReadText(json, "description", info.description);
  ReadText(json, "trackId", info.trackId);
  ReadText(json, "artistId", info.artistId);
  ReadText(json, "version", info.version);
  ReadText(json, "bundleId", info.bundleId);
  if (const auto disabled = json.find("updateDisabled"); disabled != json.end() && disabled->is_boolean()) {
    info.updateDisabled = disabled->get<bool>();
  }
  return info;
}

std::optional<ApplicationInfo> ApplicationInfo::Parse(std::string_view text) {
  // With exceptions off, bad text yields a discarded value, which is no object, so FromJson
  // returns none.
  return FromJson(nlohmann::json::parse(text, nullptr, false));
}

std::optional<ApplicationInfo> ApplicationInfo::GetCurrent() {
  ApplicationInfoState& state = StateOf();
  if (state.current) return state.current;
  if (std::optional<ApplicationInfo> cached = ReadCache()) {
    state.current = std::move(cached);
    return state.current;
  }
  state.current = GetCurrentFromResources(engine::Engine::current().facts().build_target());
  return state.current;
}

// A record found here also replaces the current one, even when called directly. Platforms other
// than Android and iPhone have no resource and give none.
std::optional<ApplicationInfo> ApplicationInfo::GetCurrentFromResources(engine::Platform platform) {
  const char* resource = platform == engine::Platform::Android        ? "AndroidAppStoreInfo"
                         : platform == engine::Platform::IPhonePlayer ? "iOSAppStoreInfo"
                                                                      : nullptr;
  if (!resource) return std::nullopt;
  try {
    const auto asset = engine::Engine::current().resources().load<engine::TextAsset>(resource);
    if (!asset || asset->text().empty()) return std::nullopt;
    StateOf().current = RequireRecord(asset->text());
    return StateOf().current;
  } catch (const std::exception& e) {
    Utils::LogException(e, "Read AppStore Info from Resources");
    return std::nullopt;
  }
}

std::shared_ptr<engine::web::WebRequest> ApplicationInfo::UpdateCurrent(Callback callback, bool force) {
  ApplicationInfoState& state = StateOf();
  if (!force && !state.loader && !Utils::HasTimePassed(updateTimeStampPref, kRefreshDays, true)) {
    if (callback) callback(GetCurrent());
    return nullptr;
  }
  // Even a forced call joins a refresh in progress, so a second request is not sent. This holds
  // inside a callback too, since the slot is freed only after the callbacks have run.
  if (state.loader) {
    state.loader->AddCallback(std::move(callback));
    return state.loader->Operation();
  }
  engine::Engine& engine = engine::Engine::current();
  const engine::Platform target = engine.facts().build_target() == engine::Platform::IPhonePlayer
                                      ? engine::Platform::IPhonePlayer
                                      : engine::Platform::Android;
  ApplicationInfo info;
  info.bundleId = engine.facts().identifier();
  state.loader = std::make_shared<ApplicationInfoLoader>(target, std::move(info), std::move(callback));
  // OnRefreshed resets state.loader; should it run during Start, this copy keeps the loader alive
  // for the return below.
  const std::shared_ptr<ApplicationInfoLoader> loader = state.loader;
  loader->Start(&OnRefreshed);
  return loader->Operation();
}

std::string ApplicationInfo::StoreIdOfThisApplication() {
  const std::optional<ApplicationInfo> info = GetCurrent();
  // The id counts only if the record belongs to the running application; otherwise the answer is
  // empty.
  if (!info || info->bundleId != engine::Engine::current().facts().identifier()) return {};
  return info->trackId;
}

}  // namespace KWO::AppStore
