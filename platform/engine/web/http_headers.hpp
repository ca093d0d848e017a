#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::web {

// Header fields in arrival order; names keep their spelling.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The value of the first field with this name, ignoring ASCII case.
std::optional<std::string> find_header(const HttpHeaders& headers, std::string_view name);

}  // namespace engine::web
