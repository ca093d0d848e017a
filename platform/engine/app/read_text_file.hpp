#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The whole contents of a file, or nothing when it cannot be opened. Works for
// /proc files, whose size reads as 0.
std::optional<std::string> read_text_file(const std::filesystem::path& file);

}  // namespace engine
