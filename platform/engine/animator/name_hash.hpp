#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The animator's name hash for states and parameters: 32-bit FNV-1a of the UTF-8 bytes.
constexpr std::uint32_t animator_hash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace engine
