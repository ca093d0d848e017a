#pragma once

#include <memory>

namespace engine {

// Shared liveness flag of an engine object. Handles and delegates keep the
// token, never the object, so "is it still alive?" is one pointer read.
struct LifeToken {
  bool alive = true;
};

using LifeTokenPtr = std::shared_ptr<LifeToken>;

inline bool is_alive(const LifeTokenPtr& token) noexcept { return token && token->alive; }

}  // namespace engine
