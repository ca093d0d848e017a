/*
 * Exercises the native bridge against a fake Java-like class held in the engine's NativeRegistry.
 * NativeClass and NativeObject look members up by name and exact signature, and the registry
 * records the calls and counts the handles. Callbacks go the other way: the fake's tick hands a
 * task to CallbackDelivery, which runs it on a worker, at once, or when released, and the task
 * invokes the proxy through the registry.
 */
#include <gtest/gtest.h>

#include "engine/android/callback_delivery.hpp"
#include "engine/android/native_class.hpp"
#include "engine/android/native_error.hpp"
#include "engine/core/engine.hpp"

namespace engine::android {
namespace {

using K = NativeKind;

// A counter class: static add(int32,int64) -> int64, a constructor taking a
// string, instance name() and tick(proxy), and a static field.
FakeClass counter_class(CallbackDelivery& delivery) {
  // Registered with slashes, while most tests ask for it with dots; both spellings must reach the
  // same class.
  FakeClass fake("org/example/Counter");
  fake.static_method("add", {K::Int32, K::Int64}, K::Int64,
                     [](const NativeCall& call) {
                       return NativeValue(call.arg<std::int32_t>(0) + call.arg<std::int64_t>(1));
                     })
      .static_method("sum", {K::Int64Array}, K::Int32,
                     [](const NativeCall& call) {
                       std::int32_t total = 0;
                       for (auto v : call.arg<std::vector<std::int64_t>>(0)) total += static_cast<std::int32_t>(v);
                       return NativeValue(total);
                     })
      .static_field("LIMIT", std::int32_t{99})
      .constructor({K::String},
                   [](const NativeCall& call) {
                     // The constructor's string becomes the object's data, which name() reads back
                     // with any_cast, so the stored type must stay std::string.
                     auto object = make_object("org.example.Counter", call.arg<std::string>(0));
                     object->fields["count"] = std::int32_t{0};
                     return NativeValue(object);
                   })
      .method("name", {}, K::String,
              [](const NativeCall& call) { return NativeValue(std::any_cast<std::string>(call.self->data)); })
      .method("tick", {K::Proxy}, K::Void, [&delivery](const NativeCall& call) {
        // The task may run after this call has returned, so it copies the proxy pointer and the
        // registry's address and does not keep the call itself.
        auto proxy = call.arg<ProxyPtr>(0);
        NativeRegistry* registry = &call.registry;
        // The delivery is captured by reference and must outlive the registered class's use of it.
        delivery.deliver([registry, proxy] { registry->invoke_proxy(proxy, "onTick", {std::int64_t{5}}); });
        return NativeValue();
      });
  return fake;
}

class NativeBridgeTest : public ::testing::Test {
 protected:
  // Runs after the members are built, so both the registry and the delivery exist when the class
  // is added.
  NativeBridgeTest() { registry.add_class(counter_class(delivery)); }

  Engine engine;
  CallbackDelivery delivery;
  // Refers to state inside engine, so engine has to be declared first. The delivery is destroyed
  // before the engine that owns the registry its tasks point to.
  NativeRegistry& registry = engine.module_state<NativeRegistry>();
};

TEST_F(NativeBridgeTest, StaticsConstructorsFieldsAndMethodsByNameWithBothSpellings) {
  {
    NativeClass counter("org.example.Counter");
    EXPECT_EQ(counter.call_static<std::int64_t>("add", 2, std::int64_t{40}), 42);
    EXPECT_EQ(counter.call_static<std::int32_t>("sum", std::vector<std::int64_t>{1, 2, 3}), 6);
    EXPECT_EQ(counter.get_static<std::int32_t>("LIMIT"), 99);
    NativeObject object = NativeObject::create("org/example/Counter", "kitchen");
    EXPECT_EQ(object.call<std::string>("name"), "kitchen");
    EXPECT_EQ(object.get<std::int32_t>("count"), 0);
    // One handle for the class and one for the object; leaving the block gives both back.
    EXPECT_EQ(registry.live_handles(), 2u);
  }
  EXPECT_EQ(registry.live_handles(), 0u);
  const auto calls = registry.calls();
  // Field reads are recorded as well: add, sum, LIMIT, the constructor, name and count make six,
  // which puts the constructor at index 3.
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0].class_name, "org.example.Counter");
  EXPECT_EQ(calls[0].method, "add");
  EXPECT_EQ(calls[0].args, (std::vector<NativeValue>{std::int32_t{2}, std::int64_t{40}}));
  EXPECT_EQ(calls[3].method, FakeClass::kConstructorName);
  EXPECT_EQ(calls[3].class_name, "org.example.Counter");
}

TEST_F(NativeBridgeTest, WrongNamesArgumentListsAndResultsThrowNamingTheSignature) {
  NativeClass counter(registry, "org.example.Counter");
  struct Case {
    std::function<void()> call;
    std::string message;
  };
  const std::vector<Case> cases{
      {[&] { counter.call_static<std::int64_t>("add", 2, 40); },
       "method not found: org.example.Counter.add(int32,int32): int64"},
      {[&] { counter.call_static<std::string>("add", 2, std::int64_t{40}); },
       "method not found: org.example.Counter.add(int32,int64): string"},
      {[&] { counter.call_static("missing"); }, "method not found: org.example.Counter.missing(): void"},
      {[&] { counter.get_static<std::string>("LIMIT"); }, "field not found: org.example.Counter.LIMIT: string"},
      {[&] { NativeClass unknown(registry, "org/example/Nothing"); }, "class not found: org/example/Nothing"},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      // Reached when nothing was thrown; without it a call that wrongly succeeds would pass
      // unnoticed.
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const NativeError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
  // The failed construction of the unknown class leaves no handle behind, so counter's is the one
  // left.
  EXPECT_EQ(registry.live_handles(), 1u);
}

TEST_F(NativeBridgeTest, EveryClassIsMissingOutsideTheAndroidProfileAndAfterRemoval) {
  // The class stays registered here; the platform alone makes it unfindable.
  engine.facts().set_platform(Platform::LinuxPlayer);
  EXPECT_THROW(NativeClass("org.example.Counter"), NativeError);
  engine.facts().set_platform(Platform::Android);
  NativeClass counter("org.example.Counter");
  EXPECT_TRUE(registry.remove_class("org/example/Counter"));
  // A handle taken before the removal does not keep the class callable.
  EXPECT_THROW(counter.call_static<std::int64_t>("add", 1, std::int64_t{1}), NativeError);
}

TEST_F(NativeBridgeTest, InjectedFailuresThrowAndReleasedHandlesRefuseCalls) {
  NativeClass counter("org.example.Counter");
  // The failure stays in force until clear_failures, after which the same call works again.
  registry.fail_method("org/example/Counter", "add", "boom");
  EXPECT_THROW(counter.call_static<std::int64_t>("add", 1, std::int64_t{1}), NativeError);
  registry.clear_failures();
  EXPECT_EQ(counter.call_static<std::int64_t>("add", 1, std::int64_t{1}), 2);
  counter.release();
  // A second release does nothing: the released count stays at 1 and the live count does not drop
  // below 0.
  counter.release();
  EXPECT_EQ(registry.live_handles(), 0u);
  EXPECT_EQ(registry.released_handles(), 1u);
  EXPECT_THROW(counter.call_static<std::int64_t>("add", 1, std::int64_t{1}), NativeError);
}

TEST_F(NativeBridgeTest, ProxyCallbacksArriveOnTheWorkerOrSynchronouslyOrWhenReleased) {
  NativeObject object = NativeObject::create("org.example.Counter", "a");
  std::vector<std::pair<std::int64_t, std::thread::id>> ticks;
  std::mutex mutex;
  NativeProxy proxy("org/example/TickListener");
  proxy.on("onTick", [&](NativeArgs args) {
    // The first tick comes from the worker thread, so the list is guarded against the test thread.
    const std::lock_guard lock(mutex);
    ticks.emplace_back(std::get<std::int64_t>(args[0]), std::this_thread::get_id());
  });

  delivery.set_delay(std::chrono::milliseconds(0));
  object.call("tick", proxy);
  // The worker must be finished before the mode changes, otherwise the order of the three ticks
  // would not be fixed.
  ASSERT_TRUE(delivery.wait_until_idle(std::chrono::seconds(5)));
  delivery.set_mode(DeliveryMode::Synchronous);
  object.call("tick", proxy);
  delivery.set_mode(DeliveryMode::Held);
  object.call("tick", proxy);
  // The held tick has not arrived yet; it runs inside release_held, on the thread that calls it,
  // which is why ticks 1 and 2 carry this thread's id.
  EXPECT_EQ(ticks.size(), 2u);
  EXPECT_EQ(delivery.release_held(), 1u);

  ASSERT_EQ(ticks.size(), 3u);
  EXPECT_NE(ticks[0].second, std::this_thread::get_id());
  EXPECT_EQ(ticks[1].second, std::this_thread::get_id());
  EXPECT_EQ(ticks[2].second, std::this_thread::get_id());
  EXPECT_EQ(ticks[0].first, 5);
  // The proxy was named with slashes, but its callbacks are found under dots.
  const auto callbacks = registry.calls_of("org.example.TickListener", "onTick");
  ASSERT_EQ(callbacks.size(), 3u);
  EXPECT_NE(callbacks[0].thread, std::this_thread::get_id());
}

TEST_F(NativeBridgeTest, ADestroyedProxyHearsNothing) {
  NativeObject object = NativeObject::create("org.example.Counter", "a");
  delivery.set_mode(DeliveryMode::Held);
  int calls = 0;
  {
    NativeProxy proxy("org.example.TickListener");
    proxy.on("onTick", [&](NativeArgs) { ++calls; });
    // The task is queued while the proxy lives and released after its scope ends, so the handler
    // must not run even though the task still does.
    object.call("tick", proxy);
  }
  delivery.release_held();
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine::android
