/*
 * Splits a URL into its parts and refuses characters that do not belong in them. Url::parse takes
 * the scheme off the front, then the fragment and the query off the back, and divides what is left
 * at the first slash into authority and path. Escapes are checked but not decoded; scheme and host
 * are lower-cased. last_path_segment does no such checks, so it also accepts plain names.
 */
#include "engine/web/url.hpp"

#include <charconv>

#include "engine/text/utf8.hpp"

namespace engine::web {
namespace {

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool is_unreserved(char c) { return is_alpha(c) || is_digit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
bool is_sub_delim(char c) { return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos; }

// Checks that every byte is allowed by `allowed` or starts a "%HH" escape.
template <class Allowed>
bool is_escaped_text(std::string_view text, Allowed allowed) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%') {
      // "%41" passes and "%4" at the end of the text fails; i then moves to the last digit of the
      // escape.
      if (i + 2 >= text.size() || !is_hex(text[i + 1]) || !is_hex(text[i + 2])) return false;
      i += 2;
    } else if (!allowed(text[i])) {
      return false;
    }
  }
  return true;
}

bool is_path_char(char c) { return is_unreserved(c) || is_sub_delim(c) || c == ':' || c == '@' || c == '/'; }
bool is_query_char(char c) { return is_path_char(c) || c == '?'; }
bool is_host_char(char c) { return is_unreserved(c) || is_sub_delim(c); }

bool valid_scheme(std::string_view scheme) {
  if (scheme.empty() || !is_alpha(scheme.front())) return false;
  for (const char c : scheme) {
    if (!is_alpha(c) && !is_digit(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

bool valid_ip_literal(std::string_view host) {
  if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
  const std::string_view inner = host.substr(1, host.size() - 2);
  for (const char c : inner) {
    if (!is_hex(c) && c != ':' && c != '.') return false;
  }
  return inner.find(':') != std::string_view::npos;
}

std::optional<std::uint16_t> parse_port(std::string_view text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses "80a", where from_chars stops early; a number too large for the type
  // comes back as an error.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (value == 0 || value > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

// Host and optional port of an authority; false when malformed.
bool parse_authority(std::string_view authority, Url& url) {
  // User info before the host is not accepted.
  if (authority.find('@') != std::string_view::npos) return false;
  std::string_view host = authority;
  std::string_view port;
  const std::size_t colon = authority.rfind(':');
  const std::size_t bracket = authority.rfind(']');
  // Only a colon after the closing bracket starts a port: "[::1]" has none, "[::1]:8080" has 8080.
  // An empty port, as in "host:", is refused.
  if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
    url.port = parse_port(port);
    if (!url.port) return false;
  }
  if (host.empty()) return false;
  const bool ok = host.front() == '[' ? valid_ip_literal(host) : is_escaped_text(host, is_host_char);
  url.host = text::to_lower(host);
  return ok;
}

}  // namespace

std::optional<Url> Url::parse(std::string_view text) {
  const std::size_t scheme_end = text.find("://");
  if (scheme_end == std::string_view::npos || !valid_scheme(text.substr(0, scheme_end))) return std::nullopt;
  Url url;
  url.scheme = text::to_lower(text.substr(0, scheme_end));
  std::string_view rest = text.substr(scheme_end + 3);

  const std::size_t hash = rest.find('#');
  if (hash != std::string_view::npos) {
    url.fragment = rest.substr(hash + 1);
    rest = rest.substr(0, hash);
  }
  const std::size_t question = rest.find('?');
  if (question != std::string_view::npos) {
    url.query = rest.substr(question + 1);
    rest = rest.substr(0, question);
  }
  const std::size_t slash = rest.find('/');
  url.path = slash == std::string_view::npos ? "" : rest.substr(slash);
  // Without a slash the position is npos, and substr then passes all of the rest as the authority.
  if (!parse_authority(rest.substr(0, slash), url)) return std::nullopt;
  if (!is_escaped_text(url.path, is_path_char) || !is_escaped_text(url.query, is_query_char) ||
      !is_escaped_text(url.fragment, is_query_char)) {
    return std::nullopt;
  }
  return url;
}

bool is_https_url(std::string_view text) {
  const auto url = Url::parse(text);
  return url && url->scheme == "https";
}

std::string last_path_segment(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  const std::size_t slash = url.rfind('/');
  return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

}  // namespace engine::web
