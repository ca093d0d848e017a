/*
 * Pulls records and application ids out of Android pages, iOS lookup JSON and developer pages. The
 * HTML parsers decode a window first and run one forward MarkerScan over it, so the order of the
 * steps has to follow the order of the fields on the page. In an Android details page a missing
 * detail marker leaves its field as it was, whereas a value that is cut off rejects the whole
 * page.
 */
#include "service/content/store/store_page_parser.hpp"

#include <nlohmann/json.hpp>

#include "engine/text/utf8.hpp"
#include "service/content/store/page_text.hpp"
#include "service/content/store/store_hosts.hpp"
#include "service/core/utils/utils.hpp"

namespace KWO::AppStore {

namespace {

constexpr std::string_view kIconMarker = "<img src=\"";
constexpr std::string_view kIconSize = "=w240";
constexpr std::string_view kNameMarker = "itemprop=\"name\">";
constexpr std::string_view kAccountMarker = "href=\"/store/apps/dev";
constexpr std::string_view kScreenshotMarker = "data-screenshot-item-index=";
constexpr std::string_view kScreenshotSource = "srcset=\"";
constexpr std::string_view kDescriptionMarker = "<meta itemprop=\"description\" ";
constexpr std::string_view kDescriptionContent = "content=\"";
constexpr std::string_view kDescriptionEnd = "\">";
constexpr std::string_view kVersionMarker = ">Current Version<";

std::string ShortDescription(std::string_view text) {
  // Counts code points, not bytes, so a multi-byte character stays whole.
  if (engine::text::code_point_count(text) <= kDescriptionLimit) return std::string(text);
  return std::string(engine::text::truncate_code_points(text, kDescriptionKept)) + "...";
}

// Step 1: the first icon address of the wanted size; false when the page breaks off.
bool ScanIcon(MarkerScan& scan, ApplicationInfo& info, bool& found) {
  // Images of other sizes are passed over: of "a=w48" and "b=w240" the second is taken. Running
  // out of images returns true with `found` still false, which the caller tells apart from a page
  // cut off inside an address.
  while (scan.Skip(kIconMarker)) {
    const auto value = scan.UpTo("\"");
    if (!value) return false;
    if (value->find(kIconSize) != std::string_view::npos) {
      info.artworkUrl100 = std::string(*value);
      found = true;
      return true;
    }
  }
  return true;
}

// Steps 2 to 6; false when the page breaks off after a marker.
bool ScanDetails(MarkerScan& scan, ApplicationInfo& info) {
  if (scan.Skip(kNameMarker)) {
    // The name sits inside a further tag, whose end this skips.
    if (!scan.Skip(">")) return false;
    const auto name = scan.UpTo("<");
    if (!name) return false;
    info.trackName = Utils::UnencodeHtml(*name);
  }
  if (scan.Skip(kAccountMarker)) {
    const auto account = scan.UpTo("\"");
    if (!account) return false;
    // The marker has consumed the start of the path, so the prefix puts it back:
    // href="/store/apps/dev?id=42" gives "store/apps/dev?id=42", the form AccountPageURL expects.
    info.artistId = std::string(ApplicationInfo::androidAccountIdPrefix) + std::string(*account);
  }
  if (scan.Skip(kScreenshotMarker) && scan.Skip(kScreenshotSource)) {
    // A srcset entry is an address, a space and a size, so "u 2x" gives "u".
    const auto screenshot = scan.UpToAnyOf(" \"");
    if (!screenshot) return false;
    info.set_imageURL(std::string(*screenshot));
  }
  if (scan.Skip(kDescriptionMarker) && scan.Skip(kDescriptionContent)) {
    const auto description = scan.UpTo(kDescriptionEnd);
    if (!description) return false;
    info.description = ShortDescription(*description);
  }
  if (!scan.Skip(kVersionMarker)) return true;
  if (!scan.UpTo(".")) return false;
  scan.set_position(scan.position() - 1);
  const auto version = scan.UpTo("<");
  if (!version) return false;
  info.version = std::string(*version);
  return true;
}

// The developer page's window: [start, length - tail_after_start).
std::string Window(std::string_view page, std::size_t start, std::size_t cut) {
  // The count must be signed: a page of 250000 bytes with start 190000 and cut 210000 gives 40000
  // bytes, up to 230000, while one of 200000 gives -10000, which DecodeWindow answers with empty
  // text.
  return DecodeWindow(page, start, static_cast<std::ptrdiff_t>(page.size()) - static_cast<std::ptrdiff_t>(cut));
}

}  // namespace

AndroidPageResult ParseAndroidPage(std::string_view page, ApplicationInfo info) {
  // kLongPageSkip must not exceed kLongPageBytes, or the size subtraction below could wrap.
  const std::size_t start = page.size() > kLongPageBytes ? kLongPageSkip : 0;
  const std::string text = DecodeWindow(page, start, static_cast<std::ptrdiff_t>(page.size() - start));
  MarkerScan scan(text);
  bool icon_found = false;
  if (!ScanIcon(scan, info, icon_found)) return {};
  // This outcome sets wrong_page, which makes ParseReply keep a dump of the page.
  if (!icon_found) return {.info = std::nullopt, .wrong_page = true};
  if (!ScanDetails(scan, info)) return {};
  return {.info = std::move(info)};
}

std::optional<ApplicationInfo> ParseiOSLookup(std::string_view reply) {
  const nlohmann::json json = nlohmann::json::parse(reply, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  const auto results = json.find("results");
  if (results == json.end() || !results->is_array() || results->empty()) return std::nullopt;
  return ApplicationInfo::FromJson(results->front());
}

std::optional<std::string> ParseAndroidAccountPage(std::string_view page) {
  const std::string text = Window(page, 190000, 210000);
  MarkerScan scan(text);
  if (!scan.Skip("<a href=\"/store/apps/details?id=")) return std::nullopt;
  const auto id = scan.UpTo("\"");
  return id ? std::optional<std::string>(*id) : std::nullopt;
}

std::optional<std::string> ParseiOSAccountPage(std::string_view page) {
  const std::string text = Window(page, 15000, 100000);
  MarkerScan scan(text);
  // The link has to match the "/us/" storefront that AccountPageURL requests; a targetId before
  // the link is ignored.
  if (!scan.Skip(std::string(kAppHost) + "/us/app/")) return std::nullopt;
  if (!scan.Skip("&quot;targetId&quot;:&quot;")) return std::nullopt;
  const auto id = scan.UpTo("&quot;");
  return id ? std::optional<std::string>(*id) : std::nullopt;
}

}  // namespace KWO::AppStore
