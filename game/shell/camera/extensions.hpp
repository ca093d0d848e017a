#pragma once

#include <string_view>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene_object.hpp"
#include "skeleton/animation_state.hpp"

namespace KWO {

// Small helpers the camera tools and scenes share.
struct Extensions {
  Extensions() = delete;

  // The engine's null test: a destroyed object counts as null.
  template <class T>
  static bool IsNull(const engine::Ref<T>& object) {
    return !object;
  }
  template <class T>
  static bool IsNotNull(const engine::Ref<T>& object) {
    return static_cast<bool>(object);
  }

  // Ends when the entry completes, or when it ends first (replaced or
  // emptied), so that a waiting routine never hangs; at once for no entry.
  static engine::Yield Wait(const engine::skeleton::TrackEntryPtr& entry);

  // "<scene> | <object> | <message>", read as a format text without
  // arguments (doubled braces become single); a malformed text is logged as
  // it stands.
  static void Log(const engine::SceneObject* object, std::string_view message);
};

}  // namespace KWO
