/*
 * Turns a byte window of a page into valid UTF-8 and walks text from marker to marker.
 * DecodeWindow returns a string of its own. A MarkerScan and the pieces it returns only point into
 * the scanned text, which must outlive them.
 */
#include "service/content/store/page_text.hpp"

#include "engine/text/utf8.hpp"

namespace KWO::AppStore {

std::string DecodeWindow(std::string_view page, std::size_t start, std::ptrdiff_t count) {
  if (count <= 0 || start >= page.size()) return {};
  // substr clips at the page's end: 10 bytes, start 4 and count 20 give bytes 4 to 9.
  const std::string_view window = page.substr(start, static_cast<std::size_t>(count));
  std::string out;
  out.reserve(window.size());
  for (std::size_t pos = 0; pos < window.size();) {
    const engine::text::DecodedCodePoint decoded = engine::text::decode_code_point(window, pos);
    engine::text::append_code_point(out, decoded.code_point);
    pos += decoded.length;
  }
  return out;
}

bool MarkerScan::Skip(std::string_view marker) {
  const std::size_t found = text_.find(marker, position_);
  if (found == std::string_view::npos) return false;
  position_ = found + marker.size();
  return true;
}

std::optional<std::string_view> MarkerScan::UpTo(std::string_view end) { return Take(text_.find(end, position_)); }

std::optional<std::string_view> MarkerScan::UpToAnyOf(std::string_view any) {
  return Take(text_.find_first_of(any, position_));
}

std::optional<std::string_view> MarkerScan::Take(std::size_t end) {
  // A miss leaves the position as it was; an empty piece means `end` came at once.
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view taken = text_.substr(position_, end - position_);
  position_ = end;
  return taken;
}

}  // namespace KWO::AppStore
