#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_name.hpp"
#include "engine/data/field_context.hpp"
#include "engine/data/json_values.hpp"

namespace engine {

// {"ref": "<id>"} to an object entry or a component entry of the same file,
// resolved once the file is read. A reference to an object where a component
// is expected takes the object's first component of that type; one to a
// component where an object is expected takes its object.
template <class T>
struct ReferenceCodec {
  static std::string kind() {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return "object reference";
    } else {
      return "reference " + std::string(short_type_name<T>());
    }
  }

  static bool read(const nlohmann::json& json, Ref<T>& value, ReadContext& context) {
    if (json.is_null()) {
      value.reset();
      return true;
    }
    const auto id = reference_id(json);
    if (!id) {
      context.warn(wrong_type("{\"ref\": \"<id>\"}", json));
      return false;
    }
    context.defer_reference(std::string(*id), [&value, &context](const IdTarget& target) {
      value = from_target(target);
      if (!value) context.warn("the referenced entry is not a " + kind());
    });
    return true;
  }

  // The copy of a reference into a copied tree; others stay as they are.
  static Ref<T> remap(const Ref<T>& from, const CloneContext& context) {
    if (from.is_empty()) return {};
    const IdTarget* copy = context.find(from.token().get());
    return copy ? from_target(*copy) : from;
  }

  static Ref<T> from_target(const IdTarget& target) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      SceneObject* object = target.component ? &target.component->object() : target.object;
      return object ? object->ref() : Ref<SceneObject>();
    } else {
      T* component = target.component ? dynamic_cast<T*>(target.component)
                     : target.object  ? target.object->template get_component<T>()
                                      : nullptr;
      return component ? component->template ref_as<T>() : Ref<T>();
    }
  }
};

}  // namespace engine
