/*
 * Finds a header by linear scan and returns its value as a copy that outlives the list.
 */
#include "engine/web/http_headers.hpp"

#include "engine/text/utf8.hpp"

namespace engine::web {

std::optional<std::string> find_header(const HttpHeaders& headers, std::string_view name) {
  for (const auto& [field, value] : headers) {
    if (text::iequals(field, name)) return value;
  }
  return std::nullopt;
}

}  // namespace engine::web
