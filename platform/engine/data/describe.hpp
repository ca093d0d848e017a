#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/component.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/data/field_codec.hpp"
#include "engine/data/field_registry.hpp"

namespace engine {

namespace detail {

// What a Field's `self` is: the Component* of a component type, the T* of a plain type.
template <class T>
T& self_as(void* self) {
  if constexpr (std::is_base_of_v<Component, T>) {
    return static_cast<T&>(*static_cast<Component*>(self));
  } else {
    return *static_cast<T*>(self);
  }
}
template <class T>
const T& self_as(const void* self) {
  return self_as<T>(const_cast<void*>(self));
}

}  // namespace detail

// Describes the authored fields of a registered type, in order:
//
//   describe<Button>()
//       .field("_clickScene", &Button::click_scene_)
//       .field("m_Color", &Button::color_);
//
// The kind comes from the member's type (see FieldCodec). A registered base's
// fields come first automatically; describe each type's own members only.
template <class T>
class Describe {
 public:
  Describe() : type_(lookup()), sample_(make_sample()) {}

  template <class M, class Owner>
    requires std::is_base_of_v<Owner, T>
  Describe& field(std::string name, M Owner::*member) {
    using Codec = FieldCodec<M>;
    Field field;
    field.name = std::move(name);
    field.kind = Codec::kind();
    if (sample_) {
      WriteContext defaults;
      field.default_value = Codec::write(static_cast<const Owner&>(*sample_).*member, defaults);
    }
    field.read = [member](void* self, const nlohmann::json& value, ReadContext& context) {
      Codec::read(value, static_cast<Owner&>(detail::self_as<T>(self)).*member, context);
    };
    field.write = [member](const void* self, WriteContext& context) {
      return Codec::write(static_cast<const Owner&>(detail::self_as<T>(self)).*member, context);
    };
    field.copy = [member](const void* from, void* to, const CloneContext& context) {
      Codec::copy(static_cast<const Owner&>(detail::self_as<T>(from)).*member,
                  static_cast<Owner&>(detail::self_as<T>(to)).*member, context);
    };
    FieldRegistry::instance().add(type_, std::move(field));
    return *this;
  }

  // A field reached through accessors, for values kept in another form than
  // they are authored in (a sorting layer kept as an id, authored by name):
  //   .property<std::string>("sorting_layer", get_name, set_name)
  // `get(const T&)` returns something convertible to V; `set(T&, V)` stores it.
  // The accessors run on attached components only, so there is no default.
  template <class V, class Get, class Set>
  Describe& property(std::string name, Get get, Set set) {
    using Codec = FieldCodec<V>;
    Field field;
    field.name = std::move(name);
    field.kind = Codec::kind();
    field.read = [get, set](void* self, const nlohmann::json& value, ReadContext& context) {
      T& object = detail::self_as<T>(self);
      V authored = get(std::as_const(object));
      if (Codec::read(value, authored, context)) set(object, std::move(authored));
    };
    field.write = [get](const void* self, WriteContext& context) {
      return Codec::write(V(get(detail::self_as<T>(self))), context);
    };
    field.copy = [get, set](const void* from, void* to, const CloneContext& context) {
      V copied;
      Codec::copy(V(get(detail::self_as<T>(from))), copied, context);
      set(detail::self_as<T>(to), std::move(copied));
    };
    FieldRegistry::instance().add(type_, std::move(field));
    return *this;
  }

 private:
  static const TypeInfo& lookup() {
    const TypeInfo* info = TypeRegistry::instance().find(std::type_index(typeid(T)));
    if (!info) throw InvalidOperationError("Register a type before describing its fields.");
    return *info;
  }

  static std::unique_ptr<T> make_sample() {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      return std::make_unique<T>();
    } else {
      return nullptr;
    }
  }

  const TypeInfo& type_;
  std::unique_ptr<T> sample_;  // a fresh instance: the defaults (none for abstract types)
};

template <class T>
Describe<T> describe() {
  return Describe<T>();
}

}  // namespace engine
