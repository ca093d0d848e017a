/*
 * Finds the hint child on waking, then shows or hides it on request.
 */
#include "game/shell/tutorials/finger_finder.hpp"

#include <string>

#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"

namespace KWO {

void FingerFinder::awake() {
  _isClicked = false;
  for (engine::Transform* child : transform().children()) {
    if (child->object().name() == kFingerChild) {
      _finger = child->object().ref();
      return;
    }
  }
  engine::log_warning(std::string("FingerFinder : No child by name Finger. ") + object().name());
}

void FingerFinder::Activate(bool isActive) {
  // The first deactivation latches: after Activate(true) and Activate(false), another
  // Activate(true) leaves the finger hidden.
  if (!isActive && !_isClicked) _isClicked = true;
  if (_finger) _finger->set_active(isActive && !_isClicked);
}

}  // namespace KWO
