/*
 * Keeps one shared life token, made on first use, until program exit.
 */
#include "service/core/events/callback.hpp"

#include <memory>

namespace KWO {

const engine::LifeTokenPtr& PermanentOwner() {
  static const engine::LifeTokenPtr owner = std::make_shared<engine::LifeToken>();
  return owner;
}

}  // namespace KWO
