/*
 * Reads a file as raw bytes by streaming to its end, without asking for its size first.
 */
#include "engine/app/read_text_file.hpp"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> read_text_file(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream contents;
  contents << stream.rdbuf();
  return std::move(contents).str();
}

}  // namespace engine
