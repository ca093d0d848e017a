#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/android/fake_class.hpp"

namespace engine {
class ApplicationFacts;
class Engine;
}  // namespace engine

namespace engine::android {

// One call across the bridge, a proxy callback included (its class is the
// proxy's interface name).
struct NativeCallRecord {
  std::string class_name;
  std::string method;
  std::vector<NativeValue> args;
  std::thread::id thread;
};

// The far side of the bridge for one engine: the fake classes by name, the
// current activity, the call log, failure injection and the handle counts.
// Classes answer only while the platform profile is Android. Calls may come
// from any thread; classes are added and removed on the main thread while no
// call runs.
class NativeRegistry {
 public:
  static constexpr std::string_view kActivityClass = "android.app.Activity";

  explicit NativeRegistry(Engine& engine);
  explicit NativeRegistry(const ApplicationFacts& facts);
  ~NativeRegistry();
  NativeRegistry(const NativeRegistry&) = delete;
  NativeRegistry& operator=(const NativeRegistry&) = delete;

  // Replaces a class of the same name.
  void add_class(FakeClass fake_class);
  bool remove_class(std::string_view name);
  // Null when unknown or when the profile is not Android.
  const FakeClass* find_class(std::string_view name) const;
  // Throws NativeError "class not found: <name>" instead of returning null.
  const FakeClass& require_class(std::string_view name) const;

  const ObjectPtr& current_activity() const { return activity_; }
  const ApplicationFacts& facts() const { return facts_; }

  // The bridge's entry points; each is recorded before it runs.
  NativeValue call(std::string_view class_name, FakeObject* self, std::string_view method, NativeArgs args,
                   NativeKind result);
  NativeValue get_static_field(std::string_view class_name, std::string_view field, NativeKind kind);
  NativeValue get_field(const FakeObject& object, std::string_view field, NativeKind kind);
  // Invokes a proxy's handler (plug-ins call this on their delivery thread).
  void invoke_proxy(const ProxyPtr& proxy, std::string_view method, std::vector<NativeValue> args = {});

  // The next calls of class.method throw NativeError with the message until cleared.
  void fail_method(std::string_view class_name, std::string_view method, std::string message);
  void clear_failures();

  std::vector<NativeCallRecord> calls() const;
  std::vector<NativeCallRecord> calls_of(std::string_view class_name, std::string_view method) const;
  void clear_calls();

  // Handles count themselves here.
  void handle_opened() { ++live_; }
  void handle_released();
  std::size_t live_handles() const { return live_.load(); }
  std::size_t released_handles() const { return released_.load(); }

 private:
  void record(std::string_view class_name, std::string_view method, NativeArgs args);
  static NativeValue checked_field(const FakeClass& fake_class, std::string_view field, const NativeValue* value,
                                   NativeKind kind);
  void throw_injected_failure(const std::string& class_name, std::string_view method) const;

  const ApplicationFacts& facts_;
  ObjectPtr activity_;
  mutable std::mutex mutex_;
  std::vector<NativeCallRecord> calls_;
  std::map<std::string, std::string, std::less<>> failures_;  // "class.method" -> message
  std::atomic<std::size_t> live_{0};
  std::atomic<std::size_t> released_{0};
  // Last: classes hold plug-in state with worker threads that record calls,
  // so they go first.
  std::map<std::string, FakeClass, std::less<>> classes_;
};

}  // namespace engine::android
