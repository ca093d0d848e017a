#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class Engine;
}

namespace KWO {

// A run-wide table from text keys to values of any type. Main thread only.
struct BufferManager {
  struct State {
    explicit State(engine::Engine&) {}
    std::optional<std::unordered_map<std::string, std::any>> buffer;
  };

  static void SetVar(std::string_view key, std::any value);
  static void RemoveVar(std::string_view key);
  // The stored value when it is a T, else the default.
  template <class T>
  static T GetVar(std::string_view key, T defVar = T{}) {
    const std::any* found = Find(key);
    if (const T* value = found ? std::any_cast<T>(found) : nullptr) return *value;
    return defVar;
  }

 private:
  static const std::any* Find(std::string_view key);
};

}  // namespace KWO
