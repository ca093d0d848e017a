#pragma once

#include <string>
#include <utility>

namespace engine {

// Decoders report failures through an optional out-parameter: this stores
// the reason when the caller asked for it.
inline void report_decode_error(std::string* error, std::string reason) {
  if (error != nullptr) *error = std::move(reason);
}

}  // namespace engine
