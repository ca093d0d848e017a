#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::web {

// A strict absolute URL: "scheme://host[:port][/path][?query][#fragment]".
// Parsing rejects empty text, spaces, control and non-ASCII bytes, malformed
// %-escapes, user information, an empty or missing host and ports outside
// 1..65535. Scheme and host are lower-cased; the rest is kept as written,
// escapes included. An IPv6 host keeps its brackets ("[::1]").
struct Url {
  std::string scheme;
  std::string host;
  std::optional<std::uint16_t> port;
  std::string path;      // "" or starting with "/"
  std::string query;     // without the "?"
  std::string fragment;  // without the "#"

  static std::optional<Url> parse(std::string_view text);
};

// Whether the text parses as a URL with the https scheme. Every other address
// is a local file path to the callers that ask this.
bool is_https_url(std::string_view text);

// The text after the last "/" of the path, without query or fragment:
// ".../b/english.locale?x=1" gives "english.locale", a trailing "/" gives "".
// Text without "/" is returned whole (minus query and fragment).
std::string last_path_segment(std::string_view url);

}  // namespace engine::web
