/*
 * Answers bridge calls from registered fake classes and keeps a log of them. A call or field read
 * first resolves its class, then is logged, then checked for an injected failure, and only then
 * looked up, so failed attempts are in the log too, except those on an unknown class. One mutex
 * guards the log and the failure messages, and is not held while a method body or proxy handler
 * runs. Class lookups take no lock, which is why classes must not change during calls.
 */
#include "engine/android/native_registry.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/android/native_error.hpp"
#include "engine/android/proxy_state.hpp"
#include "engine/app/application_facts.hpp"
#include "engine/core/engine.hpp"

namespace engine::android {
namespace {

std::string qualified(std::string_view class_name, std::string_view member) {
  return fmt::format("{}.{}", class_name, member);
}

}  // namespace

NativeRegistry::NativeRegistry(Engine& engine) : NativeRegistry(engine.facts()) {}

NativeRegistry::NativeRegistry(const ApplicationFacts& facts)
    : facts_(facts), activity_(make_object(kActivityClass)) {}

// Ends the classes while the log, the mutex and the handle counts still exist, as plug-in threads
// may be recording until then.
NativeRegistry::~NativeRegistry() { classes_.clear(); }

void NativeRegistry::add_class(FakeClass fake_class) {
  // Copied before the move below, which may empty the name inside fake_class.
  const std::string name = fake_class.name();
  classes_.insert_or_assign(name, std::move(fake_class));
}

bool NativeRegistry::remove_class(std::string_view name) {
  const auto found = classes_.find(canonical_class_name(name));
  if (found == classes_.end()) return false;
  classes_.erase(found);
  return true;
}

const FakeClass* NativeRegistry::find_class(std::string_view name) const {
  // Checked here so that calls and field reads all fail as class not found under another profile;
  // remove_class() ignores the profile.
  if (facts_.platform() != Platform::Android) return nullptr;
  const auto found = classes_.find(canonical_class_name(name));
  return found == classes_.end() ? nullptr : &found->second;
}

const FakeClass& NativeRegistry::require_class(std::string_view name) const {
  const FakeClass* fake_class = find_class(name);
  if (!fake_class) throw NativeError(fmt::format("class not found: {}", name));
  return *fake_class;
}

NativeValue NativeRegistry::call(std::string_view class_name, FakeObject* self, std::string_view method,
                                 NativeArgs args, NativeKind result) {
  const FakeClass& fake_class = require_class(class_name);
  record(fake_class.name(), method, args);
  throw_injected_failure(fake_class.name(), method);
  const std::vector<NativeKind> kinds = kinds_of(args);
  const NativeMethod* target = fake_class.find(method, kinds, result, self == nullptr);
  if (!target) {
    throw NativeError(fmt::format("method not found: {}{}", qualified(fake_class.name(), method),
                                  signature_text(kinds, result)));
  }
  // No lock is held here, so the body can call back into this registry.
  return target->body(NativeCall{*this, self, args});
}

NativeValue NativeRegistry::get_static_field(std::string_view class_name, std::string_view field, NativeKind kind) {
  const FakeClass& fake_class = require_class(class_name);
  // A field read is logged like a call without arguments, and fail_method() with the field's name
  // makes it throw.
  record(fake_class.name(), field, {});
  throw_injected_failure(fake_class.name(), field);
  return checked_field(fake_class, field, fake_class.find_static_field(field), kind);
}

NativeValue NativeRegistry::get_field(const FakeObject& object, std::string_view field, NativeKind kind) {
  const FakeClass& fake_class = require_class(object.class_name);
  record(fake_class.name(), field, {});
  throw_injected_failure(fake_class.name(), field);
  const auto found = object.fields.find(field);
  return checked_field(fake_class, field, found == object.fields.end() ? nullptr : &found->second, kind);
}

NativeValue NativeRegistry::checked_field(const FakeClass& fake_class, std::string_view field,
                                          const NativeValue* value, NativeKind kind) {
  // A wrong kind reads as a missing field: an int32 asked for as int64 throws "field not found".
  if (!value || kind_of(*value) != kind) {
    throw NativeError(fmt::format("field not found: {}: {}", qualified(fake_class.name(), field), kind_name(kind)));
  }
  return *value;
}

// Logged even when the proxy is detached or lacks a handler; injected failures do not apply. The
// proxy must not be null.
void NativeRegistry::invoke_proxy(const ProxyPtr& proxy, std::string_view method, std::vector<NativeValue> args) {
  record(proxy->interface_name(), method, args);
  proxy->invoke(method, args);
}

void NativeRegistry::fail_method(std::string_view class_name, std::string_view method, std::string message) {
  const std::lock_guard lock(mutex_);
  // Class "a/B" and method "c" give the key "a.B.c"; a second message for it replaces the first.
  failures_[qualified(canonical_class_name(class_name), method)] = std::move(message);
}

void NativeRegistry::clear_failures() {
  const std::lock_guard lock(mutex_);
  failures_.clear();
}

void NativeRegistry::throw_injected_failure(const std::string& class_name, std::string_view method) const {
  const std::lock_guard lock(mutex_);
  const auto found = failures_.find(qualified(class_name, method));
  if (found != failures_.end()) throw NativeError(found->second);
}

// Copies the arguments, so the entry outlives the caller's span.
void NativeRegistry::record(std::string_view class_name, std::string_view method, NativeArgs args) {
  const std::lock_guard lock(mutex_);
  calls_.push_back({std::string(class_name), std::string(method), {args.begin(), args.end()},
                    std::this_thread::get_id()});
}

std::vector<NativeCallRecord> NativeRegistry::calls() const {
  const std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<NativeCallRecord> NativeRegistry::calls_of(std::string_view class_name, std::string_view method) const {
  const std::string name = canonical_class_name(class_name);
  std::vector<NativeCallRecord> found;
  // calls() returns a copy, so moving entries out leaves the log intact.
  for (NativeCallRecord& call : calls()) {
    if (call.class_name == name && call.method == method) found.push_back(std::move(call));
  }
  return found;
}

void NativeRegistry::clear_calls() {
  const std::lock_guard lock(mutex_);
  calls_.clear();
}

// Must match one earlier handle_opened(); the unsigned live count would wrap below zero.
void NativeRegistry::handle_released() {
  --live_;
  ++released_;
}

}  // namespace engine::android
