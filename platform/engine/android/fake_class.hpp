#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/native_value.hpp"

namespace engine::android {

class NativeRegistry;

// What a method body sees: the registry, the object (null for static methods
// and constructors) and the arguments, whose kinds match the declaration.
struct NativeCall {
  NativeRegistry& registry;
  FakeObject* self;
  NativeArgs args;

  template <class T>
  const T& arg(std::size_t index) const {
    return std::get<T>(args[index]);
  }
};

using NativeBody = std::function<NativeValue(const NativeCall&)>;

struct NativeMethod {
  std::string name;
  std::vector<NativeKind> params;
  NativeKind result = NativeKind::Void;
  bool is_static = false;
  NativeBody body;
};

// A C++ stand-in for a class on the far side of the bridge: static and
// instance methods (overloads differ by parameter kinds), constructors and
// static fields. Built once, then added to a registry.
class FakeClass {
 public:
  static constexpr std::string_view kConstructorName = "<init>";

  explicit FakeClass(std::string_view name) : name_(canonical_class_name(name)) {}

  const std::string& name() const { return name_; }

  FakeClass& static_method(std::string name, std::vector<NativeKind> params, NativeKind result, NativeBody body);
  FakeClass& method(std::string name, std::vector<NativeKind> params, NativeKind result, NativeBody body);
  // The body returns the new object (NativeCall::self is null).
  FakeClass& constructor(std::vector<NativeKind> params, NativeBody body);
  FakeClass& static_field(std::string name, NativeValue value);

  const NativeMethod* find(std::string_view name, std::span<const NativeKind> params, NativeKind result,
                           bool is_static) const;
  const NativeValue* find_static_field(std::string_view name) const;

 private:
  FakeClass& add(NativeMethod method);

  std::string name_;
  std::vector<NativeMethod> methods_;
  std::map<std::string, NativeValue, std::less<>> static_fields_;
};

// A new object of the class, with no fields.
ObjectPtr make_object(std::string_view class_name, std::any data = {});

}  // namespace engine::android
