/*
 * Converts C++ field values to and from authored JSON and clones them, with the conversion chosen
 * at compile time from the field's type. Codecs for optionals and lists call the codec of their
 * element type, and the primary template hands a nested struct to read_fields, write_fields and
 * copy_fields, which walk its described fields. Self-contained values are cloned by assignment,
 * while structs, optionals, lists, object references and events pass the CloneContext on so that
 * references into the cloned tree can be remapped.
 */
#pragma once

#include <concepts>
#include <cstring>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/data/asset.hpp"
#include "engine/data/event_binding_codec.hpp"
#include "engine/data/field_context.hpp"
#include "engine/data/field_io.hpp"
#include "engine/data/flag_enum.hpp"
#include "engine/data/json_values.hpp"
#include "engine/data/reference_codec.hpp"
#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/math/vector4.hpp"
#include "engine/text/enum_table.hpp"

namespace engine {

// How one C++ field type is authored. Every codec has
//   static std::string kind();
//   static bool read(const json&, T&, ReadContext&);   // false (and one warning): value unchanged
//   static json write(const T&, WriteContext&);
//   static void copy(const T& from, T& to, const CloneContext&);
// Later modules add kinds by specialising it for their types. The primary
// template is a nested plain struct described with describe<T>().
template <class T>
struct FieldCodec {
  // Looks T up on the first call and keeps the pointer in a static, so later calls skip the
  // search. If T is not registered, the lambda throws before the static is initialised, and the
  // next call searches again.
  static const TypeInfo& type() {
    static const TypeInfo* const info = [] {
      const TypeInfo* found = TypeRegistry::instance().find(std::type_index(typeid(T)));
      if (!found) throw InvalidOperationError("A nested field type must be registered before it is used.");
      return found;
    }();
    return *info;
  }
  static std::string kind() { return "struct " + type().short_name; }
  // True means only that the JSON was an object. An unknown or misshapen member warns inside
  // read_fields and the others still apply, so an optional or list around the struct keeps it.
  static bool read(const nlohmann::json& json, T& value, ReadContext& context) {
    if (!json.is_object()) {
      context.warn(wrong_type("an object", json));
      return false;
    }
    read_fields(type(), &value, json, context);
    return true;
  }
  static nlohmann::json write(const T& value, WriteContext& context) { return write_fields(type(), &value, context); }
  // Goes field by field rather than by assignment, because a field may refer into the cloned tree
  // and has to be pointed at the copy.
  static void copy(const T& from, T& to, const CloneContext& context) { copy_fields(type(), &from, &to, context); }
};

// Kinds whose copy is plain assignment.
template <class T>
struct CopiedByValue {
  // The context goes unused, so this base suits only types without references into the cloned
  // tree; such a reference would go on naming the original.
  static void copy(const T& from, T& to, const CloneContext&) { to = from; }
};

template <>
struct FieldCodec<bool> : CopiedByValue<bool> {
  static std::string kind() { return "bool"; }
  static bool read(const nlohmann::json& json, bool& value, ReadContext& context) {
    // Nothing is converted: 0, 1 and "true" are refused.
    if (!json.is_boolean()) {
      context.warn(wrong_type("a bool", json));
      return false;
    }
    value = json.get<bool>();
    return true;
  }
  static nlohmann::json write(bool value, WriteContext&) { return value; }
};

// Integers: JSON integers within the type's range.
template <std::integral I, const char* Kind, const char* Expected>
struct IntegerCodec : CopiedByValue<I> {
  static std::string kind() { return Kind; }
  static bool read(const nlohmann::json& json, I& value, ReadContext& context) {
    // is_number_integer is true for unsigned values as well, so the unsigned case is tested first.
    // Read as int64, 18446744073709551615 would turn into -1 and seem to fit an int. std::in_range
    // then compares by value: 3000000000 passes for uint32 and fails for int32. A number stored as
    // floating point, such as 1.0, is refused.
    const bool fits = json.is_number_unsigned() ? std::in_range<I>(json.get<std::uint64_t>())
                      : json.is_number_integer() ? std::in_range<I>(json.get<std::int64_t>())
                                                 : false;
    if (!fits) {
      context.warn(wrong_type(Expected, json));
      return false;
    }
    value = json.get<I>();
    return true;
  }
  static nlohmann::json write(I value, WriteContext&) { return value; }
};

// Named arrays are needed because a string literal cannot be a template argument. Being inline,
// each has one address in the whole program, so a codec instantiated with it is the same type in
// every translation unit.
inline constexpr char kIntKind[] = "int";
inline constexpr char kIntExpected[] = "a 32-bit integer";
inline constexpr char kUint32Kind[] = "uint32";
inline constexpr char kUint32Expected[] = "a 32-bit unsigned integer";
inline constexpr char kUint64Kind[] = "uint64";
inline constexpr char kUint64Expected[] = "a 64-bit unsigned integer";
inline constexpr char kInt64Kind[] = "int64";
inline constexpr char kInt64Expected[] = "a 64-bit integer";
template <>
struct FieldCodec<std::int32_t> : IntegerCodec<std::int32_t, kIntKind, kIntExpected> {};
template <>
struct FieldCodec<std::uint32_t> : IntegerCodec<std::uint32_t, kUint32Kind, kUint32Expected> {};
template <>
struct FieldCodec<std::uint64_t> : IntegerCodec<std::uint64_t, kUint64Kind, kUint64Expected> {};
template <>
struct FieldCodec<std::int64_t> : IntegerCodec<std::int64_t, kInt64Kind, kInt64Expected> {};

template <>
struct FieldCodec<float> : CopiedByValue<float> {
  static std::string kind() { return "float"; }
  static bool read(const nlohmann::json& json, float& value, ReadContext& context) {
    // Integers count as numbers too, so 3 is read as 3.0f.
    if (!json.is_number()) {
      context.warn(wrong_type("a number", json));
      return false;
    }
    value = json.get<float>();
    return true;
  }
  static nlohmann::json write(float value, WriteContext&) { return json_float(value); }
};

template <>
struct FieldCodec<std::string> : CopiedByValue<std::string> {
  static std::string kind() { return "string"; }
  static bool read(const nlohmann::json& json, std::string& value, ReadContext& context) {
    if (!json.is_string()) {
      context.warn(wrong_type("a string", json));
      return false;
    }
    value = json.get<std::string>();
    return true;
  }
  static nlohmann::json write(const std::string& value, WriteContext&) { return value; }
};

// Vectors and colours: fixed-size arrays of numbers.
template <class T, std::size_t N, const char* Kind>
struct FloatArrayCodec : CopiedByValue<T> {
  // The memcpy calls below rely on this layout: Vector3 must be 12 bytes, three floats with no
  // padding or further member. The assert cannot see member order, so the authored order is
  // whatever the order in memory is.
  static_assert(sizeof(T) == N * sizeof(float) && std::is_trivially_copyable_v<T>);
  static std::string kind() { return Kind; }
  static bool read(const nlohmann::json& json, T& value, ReadContext& context) {
    // Filled first and copied over only on success, so a bad last element cannot leave value half
    // changed.
    float floats[N];
    if (!read_floats(json, floats)) {
      context.warn(wrong_type("an array of " + std::to_string(N) + " numbers", json));
      return false;
    }
    std::memcpy(&value, floats, sizeof floats);
    return true;
  }
  static nlohmann::json write(const T& value, WriteContext&) {
    float floats[N];
    std::memcpy(floats, &value, sizeof floats);
    return write_floats(floats);
  }
};

inline constexpr char kVector2Kind[] = "vector2";
inline constexpr char kVector3Kind[] = "vector3";
inline constexpr char kVector4Kind[] = "vector4";
inline constexpr char kRectKind[] = "rect";  // [x, y, width, height]
template <>
struct FieldCodec<Vector2> : FloatArrayCodec<Vector2, 2, kVector2Kind> {};
template <>
struct FieldCodec<Vector3> : FloatArrayCodec<Vector3, 3, kVector3Kind> {};
template <>
struct FieldCodec<Vector4> : FloatArrayCodec<Vector4, 4, kVector4Kind> {};
template <>
struct FieldCodec<Rect> : FloatArrayCodec<Rect, 4, kRectKind> {};

template <>
struct FieldCodec<Color> : CopiedByValue<Color> {
  static std::string kind() { return "colour"; }
  static bool read(const nlohmann::json& json, Color& value, ReadContext& context) {
    const auto color = read_color(json);
    if (!color) {
      context.warn(wrong_type("[r, g, b, a] or \"#RRGGBB[AA]\"", json));
      return false;
    }
    value = *color;
    return true;
  }
  static nlohmann::json write(const Color& value, WriteContext&) {
    // Channels are listed by name, so this does not depend on Color's layout. A colour authored as
    // "#RRGGBB" is written back as numbers too.
    const float channels[] = {value.r, value.g, value.b, value.a};
    return write_floats(channels);
  }
};

// Enumerations by name; flag enumerations as names joined by "|".
template <HasEnumTable E>
struct FieldCodec<E> : CopiedByValue<E> {
  using Bits = std::underlying_type_t<E>;
  static std::string kind() { return FlagEnum<E> ? "flags" : "enum"; }
  static bool read(const nlohmann::json& json, E& value, ReadContext& context) {
    if (!json.is_string()) {
      context.warn(wrong_type("an enumeration name", json));
      return false;
    }
    const std::string_view text = json.get_ref<const std::string&>();
    // An ordinary conditional, so parse_flags is compiled for plain enumerations as well and has
    // to stay valid for them.
    const auto parsed = FlagEnum<E> ? parse_flags(text) : enum_parse<E>(text);
    if (!parsed) {
      context.warn("unknown enumeration name '" + std::string(text) + "'");
      return false;
    }
    value = *parsed;
    return true;
  }
  static nlohmann::json write(E value, WriteContext&) {
    if constexpr (FlagEnum<E>) {
      return flags_text(value);
    } else {
      return enum_name(value);
    }
  }

 private:
  // Cuts the text at each bar and ORs the values together: with A = 1 and C = 4, "A|C" gives 1,
  // then 5. One unknown name rejects the whole text, so no partial set reaches the field. Empty
  // text skips the loop and gives 0. Spaces beside a bar are passed to enum_parse as part of the
  // name.
  static std::optional<E> parse_flags(std::string_view text) {
    Bits bits{};
    while (!text.empty()) {
      const auto bar = text.find('|');
      const auto value = enum_parse<E>(text.substr(0, bar));
      if (!value) return std::nullopt;
      bits = static_cast<Bits>(bits | static_cast<Bits>(*value));
      text = bar == std::string_view::npos ? std::string_view{} : text.substr(bar + 1);
    }
    return static_cast<E>(bits);
  }
  // Walks the table in order and adds an entry when all its bits are set in value and at least one
  // is not yet covered. With A = 1, B = 2 and AB = 3 in that order, 3 gives "A|B", since AB adds
  // nothing new; with AB listed first it gives "AB". Reordering the table can therefore change the
  // written text.
  static std::string flags_text(E value) {
    const auto bits = static_cast<Bits>(value);
    std::string out;
    Bits covered{};
    for (const auto& entry : kEnumEntries<E>) {
      const auto entry_bits = static_cast<Bits>(entry.value);
      if ((entry_bits == 0 && bits != 0) || (entry_bits & bits) != entry_bits || (covered & entry_bits) == entry_bits) {
        continue;
      }
      if (entry_bits == 0 && !out.empty()) continue;
      covered = static_cast<Bits>(covered | entry_bits);
      out += (out.empty() ? "" : "|") + std::string(entry.name);
    }
    return out;
  }
};

// Nullable: null or absent is no value.
template <class T>
struct FieldCodec<std::optional<T>> {
  static std::string kind() { return "nullable<" + FieldCodec<T>::kind() + ">"; }
  static bool read(const nlohmann::json& json, std::optional<T>& value, ReadContext& context) {
    if (json.is_null()) {
      value.reset();
      return true;
    }
    // The old value is set aside and the inner codec starts from a fresh T, so a struct's absent
    // members get T's defaults, not leftovers. On failure the old value, or its absence, comes
    // back.
    std::optional<T> saved = std::move(value);
    value.emplace();
    // Reads straight into the optional's own storage: a reference deferred during the read must
    // point at the final place, not at a temporary.
    if (FieldCodec<T>::read(json, *value, context)) return true;
    value = std::move(saved);
    return false;
  }
  static nlohmann::json write(const std::optional<T>& value, WriteContext& context) {
    return value ? FieldCodec<T>::write(*value, context) : nlohmann::json(nullptr);
  }
  static void copy(const std::optional<T>& from, std::optional<T>& to, const CloneContext& context) {
    if (!from) {
      to.reset();
      return;
    }
    to.emplace();
    FieldCodec<T>::copy(*from, *to, context);
  }
};

// Lists; an element of the wrong shape warns and keeps its default.
template <class T>
struct FieldCodec<std::vector<T>> {
  // std::vector<bool> hands out proxies for its packed elements, so value[i] could not bind to the
  // bool& that the codec's read takes.
  static_assert(!std::is_same_v<T, bool>, "use std::vector<std::uint8_t> or a struct for lists of flags");
  static std::string kind() { return "list<" + FieldCodec<T>::kind() + ">"; }
  static bool read(const nlohmann::json& json, std::vector<T>& value, ReadContext& context) {
    if (!json.is_array()) {
      context.warn(wrong_type("an array", json));
      return false;
    }
    // Sized once: deferred references keep pointing at the elements.
    value.clear();
    value.resize(json.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      // Must be a named object that lives through the element's read, so that a warning about the
      // third element of items names items[2]. Its destructor restores the outer field.
      auto scope = context.field_suffix_scope("[" + std::to_string(i) + "]");
      // The result is dropped, so a bad element neither fails the list nor shifts its neighbours:
      // [1, "x", 3] read as ints gives 1, 0, 3 and one warning.
      FieldCodec<T>::read(json[i], value[i], context);
    }
    return true;
  }
  static nlohmann::json write(const std::vector<T>& value, WriteContext& context) {
    nlohmann::json out = nlohmann::json::array();
    for (const T& element : value) out.push_back(FieldCodec<T>::write(element, context));
    return out;
  }
  static void copy(const std::vector<T>& from, std::vector<T>& to, const CloneContext& context) {
    // The two lists must be different objects, as clearing the target would otherwise empty the
    // source.
    to.clear();
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<T>::copy(from[i], to[i], context);
  }
};

// Object and component references to entries of the same file.
template <class T>
  requires std::same_as<T, SceneObject> || std::derived_from<T, Component>
struct FieldCodec<Ref<T>> {
  static std::string kind() { return ReferenceCodec<T>::kind(); }
  static bool read(const nlohmann::json& json, Ref<T>& value, ReadContext& context) {
    return ReferenceCodec<T>::read(json, value, context);
  }
  static nlohmann::json write(const Ref<T>& value, WriteContext& context) {
    // use_id also marks the target's entry as used, which keeps its id in the output. Ids for the
    // whole tree must be assigned before fields are written, since a target without one is written
    // like an empty Ref.
    return write_reference(value ? context.use_id(value.token().get()) : nullptr);
  }
  static void copy(const Ref<T>& from, Ref<T>& to, const CloneContext& context) {
    to = ReferenceCodec<T>::remap(from, context);
  }
};

// Finds an authored asset reference through the file's resolver.
template <class A>
struct ResolvedAsset {
  static std::shared_ptr<A> find(ReadContext& context, std::string_view path) {
    // The cast gives null for an asset of another type, so AssetCodec reports it as missing, just
    // like a path that resolves to nothing.
    return std::dynamic_pointer_cast<A>(context.resolver().resolve(path, typeid(A)));
  }
};

// Typed asset references by path ({"asset": "<path>"}), shared (never copied).
// `Find` turns a path into the asset (ResolvedAsset unless a module has its own way).
template <class A, class Find = ResolvedAsset<A>>
struct AssetCodec : CopiedByValue<std::shared_ptr<A>> {
  static std::string kind() { return "asset " + std::string(short_type_name<A>()); }
  static bool read(const nlohmann::json& json, std::shared_ptr<A>& value, ReadContext& context) {
    if (json.is_null()) {
      value.reset();
      return true;
    }
    // Requires exactly one member, so an object with another key beside "asset" is refused. A
    // value that is not an object ends up at end() as well.
    const auto it = json.is_object() && json.size() == 1 ? json.find("asset") : json.end();
    if (it == json.end() || !it->is_string()) {
      context.warn(wrong_type("{\"asset\": \"<path>\"}", json));
      return false;
    }
    const std::string& path = it->template get_ref<const std::string&>();
    auto asset = Find::find(context, path);
    if (!asset) {
      context.warn("missing asset '" + path + "'");
      return false;
    }
    value = std::move(asset);
    return true;
  }
  static nlohmann::json write(const std::shared_ptr<A>& value, WriteContext&) {
    if (!value) return nullptr;
    return nlohmann::json{{"asset", value->path()}};
  }
};

// Any other shared_ptr falls to the primary template, which needs a registered type, unless it has
// a codec of its own.
template <class A>
  requires std::derived_from<A, Asset>
struct FieldCodec<std::shared_ptr<A>> : AssetCodec<A> {};

// The functions called here take EventBindingBase, so all argument lists share one implementation
// and one kind.
template <class... Arg>
struct FieldCodec<EventBinding<Arg...>> {
  static std::string kind() { return "event"; }
  static bool read(const nlohmann::json& json, EventBinding<Arg...>& value, ReadContext& context) {
    return read_event_binding(json, value, context);
  }
  static nlohmann::json write(const EventBinding<Arg...>& value, WriteContext& context) {
    return write_event_binding(value, context);
  }
  static void copy(const EventBinding<Arg...>& from, EventBinding<Arg...>& to, const CloneContext& context) {
    copy_event_binding(from, to, context);
  }
};

}  // namespace engine
