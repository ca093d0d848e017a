/*
 * Gives bridge values their text, kinds and class-name spelling. Kinds come from the variant's
 * index, so a list of arguments becomes a list of kinds that a method lookup can match and
 * signature_text can print in an error.
 */
#include "engine/android/native_value.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/android/proxy_state.hpp"

namespace engine::android {
namespace {

// std::visit picks the overload by the held alternative, so a new NativeValue alternative needs
// one here.
struct ValueText {
  std::string operator()(std::monostate) const { return "void"; }
  std::string operator()(std::int32_t value) const { return std::to_string(value); }
  // The suffix tells the widths apart: an int32 5 prints as 5, an int64 5 as 5L.
  std::string operator()(std::int64_t value) const { return std::to_string(value) + "L"; }
  std::string operator()(const std::vector<std::int64_t>& values) const {
    return fmt::format("[{}]", fmt::join(values, ","));
  }
  std::string operator()(const std::string& text) const { return fmt::format("\"{}\"", text); }
  std::string operator()(const ObjectPtr& object) const {
    return object ? "object " + object->class_name : std::string("null");
  }
  std::string operator()(const ProxyPtr& proxy) const {
    return proxy ? "proxy " + proxy->interface_name() : std::string("null");
  }
};

}  // namespace

std::string_view kind_name(NativeKind kind) {
  switch (kind) {
    case NativeKind::Void: return "void";
    case NativeKind::Int32: return "int32";
    case NativeKind::Int64: return "int64";
    case NativeKind::Int64Array: return "int64[]";
    case NativeKind::String: return "string";
    case NativeKind::Object: return "object";
    case NativeKind::Proxy: return "proxy";
  }
  // Reached only by a value cast from outside the enum.
  return "?";
}

std::string signature_text(std::span<const NativeKind> params, NativeKind result) {
  std::vector<std::string_view> names;
  for (NativeKind kind : params) names.push_back(kind_name(kind));
  return fmt::format("({}): {}", fmt::join(names, ","), kind_name(result));
}

std::vector<NativeKind> kinds_of(std::span<const NativeValue> values) {
  std::vector<NativeKind> kinds;
  for (const NativeValue& value : values) kinds.push_back(kind_of(value));
  return kinds;
}

std::string value_text(const NativeValue& value) { return std::visit(ValueText{}, value); }

std::string canonical_class_name(std::string_view name) {
  std::string canonical(name);
  // "a/b/C" becomes "a.b.C"; a name already dotted is unchanged.
  std::replace(canonical.begin(), canonical.end(), '/', '.');
  return canonical;
}

}  // namespace engine::android
