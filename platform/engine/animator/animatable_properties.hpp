#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/data/asset.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

// How a clip's curve values reach a component.
enum class PropertyKind { Float, Bool, Asset, Text };

// One animatable property: typed writers bound to a component. Float
// properties have named parts ("x", "y", "z" or "r", "g", "b", "a"; none for a
// single value); curves key parts, and the parts no curve keys keep what the
// component reads back.
struct AnimatableProperty {
  PropertyKind kind = PropertyKind::Float;
  std::vector<std::string> parts;
  std::function<void(Component&, std::span<float>)> read;
  std::function<void(Component&, std::span<const float>)> write;
  std::function<void(Component&, bool)> write_bool;
  std::function<void(Component&, const std::shared_ptr<Asset>&)> write_asset;
  std::function<void(Component&, const std::string&)> write_text;
  // Asset keys: the asset a path names (clip loading calls it).
  std::function<std::shared_ptr<Asset>(AssetResolver&, std::string_view)> resolve_asset;

  // Index of the part, -1 when unknown; a property without parts has the part "".
  int part_index(std::string_view part) const;
};

// The animatable properties of one component type, by name, and how to find
// that component on an object.
struct AnimatableType {
  std::function<Component*(SceneObject&)> find;
  std::unordered_map<std::string, AnimatableProperty> properties;
};

// Process-wide table, filled by each module's registration function. Type
// names are those clips use ("Transform", "SpriteRenderer"); "Object" stands
// for the scene object itself. Every registered component type also has the
// bool "enabled".
class AnimatableProperties {
 public:
  static AnimatableProperties& instance();

  template <class T>
  AnimatableType& add_type(const std::string& type_name);
  void add(const std::string& type_name, std::string property_name, AnimatableProperty property);

  // Typed forms for the usual value types (float, Vector2, Vector3, Color).
  template <class T, class V>
  void add_value(const std::string& type_name, std::string property_name, std::function<V(const T&)> get,
                 std::function<void(T&, V)> set);
  template <class T>
  void add_bool(const std::string& type_name, std::string property_name, std::function<void(T&, bool)> set);
  template <class T>
  void add_text(const std::string& type_name, std::string property_name,
                std::function<void(T&, const std::string&)> set);
  template <class T, class A>
  void add_asset(const std::string& type_name, std::string property_name,
                 std::function<std::shared_ptr<A>(AssetResolver&, std::string_view)> resolve,
                 std::function<void(T&, std::shared_ptr<A>)> set);

  const AnimatableType* find_type(std::string_view type_name) const;
  const AnimatableProperty* find(std::string_view type_name, std::string_view property_name) const;

 private:
  AnimatableType& type_named(const std::string& type_name);
  std::unordered_map<std::string, AnimatableType> types_;
  AnimatableProperty enabled_;
};

// Adds "Transform" (localPosition, localEulerAngles, localScale) and "Object" (active).
void register_core_animatable_properties();

namespace animatable_detail {
inline constexpr std::array<const char*, 3> kXyz{"x", "y", "z"};
inline constexpr std::array<const char*, 4> kRgba{"r", "g", "b", "a"};

inline std::vector<std::string> parts_of(float) { return {}; }
inline std::vector<std::string> parts_of(Vector2) { return {"x", "y"}; }
inline std::vector<std::string> parts_of(Vector3) { return {kXyz.begin(), kXyz.end()}; }
inline std::vector<std::string> parts_of(Color) { return {kRgba.begin(), kRgba.end()}; }

inline void pack(float v, std::span<float> out) { out[0] = v; }
inline void pack(Vector2 v, std::span<float> out) { out[0] = v.x, out[1] = v.y; }
inline void pack(Vector3 v, std::span<float> out) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }
inline void pack(Color v, std::span<float> out) { out[0] = v.r, out[1] = v.g, out[2] = v.b, out[3] = v.a; }

template <class V>
V unpack(std::span<const float> in);
template <>
inline float unpack<float>(std::span<const float> in) { return in[0]; }
template <>
inline Vector2 unpack<Vector2>(std::span<const float> in) { return {in[0], in[1]}; }
template <>
inline Vector3 unpack<Vector3>(std::span<const float> in) { return {in[0], in[1], in[2]}; }
template <>
inline Color unpack<Color>(std::span<const float> in) { return {in[0], in[1], in[2], in[3]}; }
}  // namespace animatable_detail

template <class T>
AnimatableType& AnimatableProperties::add_type(const std::string& type_name) {
  AnimatableType& type = type_named(type_name);
  type.find = [](SceneObject& object) -> Component* { return object.get_component<T>(); };
  return type;
}

template <class T, class V>
void AnimatableProperties::add_value(const std::string& type_name, std::string property_name,
                                     std::function<V(const T&)> get, std::function<void(T&, V)> set) {
  AnimatableProperty property;
  property.parts = animatable_detail::parts_of(V{});
  property.read = [get](Component& c, std::span<float> out) { animatable_detail::pack(get(static_cast<T&>(c)), out); };
  property.write = [set](Component& c, std::span<const float> in) {
    set(static_cast<T&>(c), animatable_detail::unpack<V>(in));
  };
  add(type_name, std::move(property_name), std::move(property));
}

template <class T>
void AnimatableProperties::add_bool(const std::string& type_name, std::string property_name,
                                    std::function<void(T&, bool)> set) {
  AnimatableProperty property;
  property.kind = PropertyKind::Bool;
  property.write_bool = [set](Component& c, bool value) { set(static_cast<T&>(c), value); };
  add(type_name, std::move(property_name), std::move(property));
}

template <class T>
void AnimatableProperties::add_text(const std::string& type_name, std::string property_name,
                                    std::function<void(T&, const std::string&)> set) {
  AnimatableProperty property;
  property.kind = PropertyKind::Text;
  property.write_text = [set](Component& c, const std::string& value) { set(static_cast<T&>(c), value); };
  add(type_name, std::move(property_name), std::move(property));
}

template <class T, class A>
void AnimatableProperties::add_asset(const std::string& type_name, std::string property_name,
                                     std::function<std::shared_ptr<A>(AssetResolver&, std::string_view)> resolve,
                                     std::function<void(T&, std::shared_ptr<A>)> set) {
  AnimatableProperty property;
  property.kind = PropertyKind::Asset;
  property.resolve_asset = [resolve](AssetResolver& resolver, std::string_view path) -> std::shared_ptr<Asset> {
    return resolve(resolver, path);
  };
  property.write_asset = [set](Component& c, const std::shared_ptr<Asset>& asset) {
    set(static_cast<T&>(c), std::dynamic_pointer_cast<A>(asset));
  };
  add(type_name, std::move(property_name), std::move(property));
}

}  // namespace engine
