#include "engine/web/http_headers.hpp"

#include "engine/app/ascii_case.hpp"

namespace engine::web {

std::optional<std::string> find_header(const HttpHeaders& headers, std::string_view name) {
  for (const auto& [field, value] : headers) {
    if (ascii::equal_ignore_case(field, name)) return value;
  }
  return std::nullopt;
}

}  // namespace engine::web
