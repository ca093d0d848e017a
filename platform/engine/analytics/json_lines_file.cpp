/*
 * Appends one JSON value per line, opening and closing the file at each call.
 */
#include "engine/analytics/json_lines_file.hpp"

#include <fstream>

#include <fmt/format.h>

#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"

namespace engine::analytics {
namespace {

// "a/b.jsonl" gives "a"; a bare file name gives an empty string, and no folder is created.
std::string parent_folder(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

void JsonLinesFile::append(const nlohmann::ordered_json& value) {
  const std::string file = path_();
  const std::string folder = parent_folder(file);
  if (!folder.empty()) fs::create_folders(folder);
  std::ofstream out(file, std::ios::app | std::ios::binary);
  out << value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Flushed before the check, so a failed buffered write shows in the stream state.
  out.flush();
  if (!out && !warned_) {
    warned_ = true;
    log_warning(fmt::format("Could not append to {}", file));
  }
}

}  // namespace engine::analytics
