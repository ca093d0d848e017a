#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::android {

class ProxyState;
struct FakeObject;

using ObjectPtr = std::shared_ptr<FakeObject>;
using ProxyPtr = std::shared_ptr<ProxyState>;

// What crosses the bridge. The alternatives are in NativeKind order.
using NativeValue =
    std::variant<std::monostate, std::int32_t, std::int64_t, std::vector<std::int64_t>, std::string, ObjectPtr, ProxyPtr>;

using NativeArgs = std::span<const NativeValue>;

enum class NativeKind { Void, Int32, Int64, Int64Array, String, Object, Proxy };

// An object on the far side of the bridge: its class name (in "." spelling),
// its fields as the bridge reads them, and data of its own class.
struct FakeObject {
  std::string class_name;
  std::map<std::string, NativeValue, std::less<>> fields;
  std::any data;
};

inline NativeKind kind_of(const NativeValue& value) { return static_cast<NativeKind>(value.index()); }
std::string_view kind_name(NativeKind kind);
// "(int64,string): void", as error messages and the call log print signatures.
std::string signature_text(std::span<const NativeKind> params, NativeKind result);
std::vector<NativeKind> kinds_of(std::span<const NativeValue> values);
// A short text of a value for logs: numbers, quoted strings, "object <class>".
std::string value_text(const NativeValue& value);

// "/" and "." are the same separator in class names; the bridge keeps ".".
std::string canonical_class_name(std::string_view name);

}  // namespace engine::android
