#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::web {

// The longest name accepted from a URL, a server or a store.
inline constexpr std::size_t kMaxRemoteFileNameBytes = 128;

// A file name built from untrusted text (a URL segment, a server's answer):
// nothing for an empty text, ".", ".." or more than kMaxRemoteFileNameBytes
// bytes; otherwise fs::sanitize_file_name's result, which keeps
// [A-Za-z0-9._-] and turns every other character into "_" (a whole UTF-8
// sequence counts as one). Callers still check with fs::is_inside that the
// joined path stays in its folder.
std::optional<std::string> remote_file_name(std::string_view text);

}  // namespace engine::web
