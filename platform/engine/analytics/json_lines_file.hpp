#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine::analytics {

// An append-only file of one compact JSON value per line, for recorded calls.
// The path is asked for at each append, so it follows the application's
// folders when they change; its folder is created on demand. A failed write
// logs a warning once per file and is otherwise ignored.
class JsonLinesFile {
 public:
  using PathSource = std::function<std::string()>;

  explicit JsonLinesFile(PathSource path) : path_(std::move(path)) {}

  void append(const nlohmann::ordered_json& value);
  std::string path() const { return path_(); }

 private:
  PathSource path_;
  bool warned_ = false;
};

}  // namespace engine::analytics
