#include "engine/android/fake_class.hpp"

#include <algorithm>

namespace engine::android {

FakeClass& FakeClass::static_method(std::string name, std::vector<NativeKind> params, NativeKind result,
                                    NativeBody body) {
  return add({std::move(name), std::move(params), result, true, std::move(body)});
}

FakeClass& FakeClass::method(std::string name, std::vector<NativeKind> params, NativeKind result, NativeBody body) {
  return add({std::move(name), std::move(params), result, false, std::move(body)});
}

FakeClass& FakeClass::constructor(std::vector<NativeKind> params, NativeBody body) {
  // A constructor is stored as a static method named kConstructorName with an Object result, so a
  // lookup must ask for exactly that.
  return static_method(std::string(kConstructorName), std::move(params), NativeKind::Object, std::move(body));
}

FakeClass& FakeClass::static_field(std::string name, NativeValue value) {
  // Setting the same name again replaces the value.
  static_fields_[std::move(name)] = std::move(value);
  return *this;
}

FakeClass& FakeClass::add(NativeMethod method) {
  // Growing the list can move its entries, so pointers from find are good only until the next add.
  methods_.push_back(std::move(method));
  return *this;
}

const NativeMethod* FakeClass::find(std::string_view name, std::span<const NativeKind> params, NativeKind result,
                                    bool is_static) const {
  const auto found = std::find_if(methods_.begin(), methods_.end(), [&](const NativeMethod& method) {
    // Kinds must match exactly, with no conversion. The four-iterator std::equal also compares
    // lengths, so one parameter never matches two. Of identical signatures, the first added wins.
    return method.name == name && method.result == result && method.is_static == is_static &&
           std::equal(method.params.begin(), method.params.end(), params.begin(), params.end());
  });
  return found == methods_.end() ? nullptr : &*found;
}

const NativeValue* FakeClass::find_static_field(std::string_view name) const {
  const auto found = static_fields_.find(name);
  return found == static_fields_.end() ? nullptr : &found->second;
}

ObjectPtr make_object(std::string_view class_name, std::any data) {
  auto object = std::make_shared<FakeObject>();
  // The same canonical form that FakeClass gives its own name, so the two can be compared.
  object->class_name = canonical_class_name(class_name);
  object->data = std::move(data);
  return object;
}

}  // namespace engine::android
