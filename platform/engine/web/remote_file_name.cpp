/*
 * Refuses text that would name a folder itself or its parent before sanitizing the rest.
 */
#include "engine/web/remote_file_name.hpp"

#include "engine/io/file_system.hpp"

namespace engine::web {

std::optional<std::string> remote_file_name(std::string_view text) {
  if (text.empty() || text == "." || text == ".." || text.size() > kMaxRemoteFileNameBytes) return std::nullopt;
  return fs::sanitize_file_name(text);
}

}  // namespace engine::web
