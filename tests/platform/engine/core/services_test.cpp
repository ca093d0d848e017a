/*
 * Checks that the free functions, such as facts() and random(), resolve to the innermost live
 * Engine, and that the services and hooks hanging on an engine follow its lifetime. The tests
 * build their engines on the stack, so construction makes an engine current and leaving the scope
 * hands the role back to the one around it.
 */
#include "engine/core/services.hpp"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/errors.hpp"

namespace engine {
namespace {

TEST(EngineServices, FreeAccessorsReachTheCurrentEngineAndFollowNesting) {
  // This has to run before outer is built: with no engine alive the accessor throws instead of
  // returning a reference.
  EXPECT_THROW(facts(), InvalidOperationError);
  Engine outer;
  outer.random().seed(7);
  {
    Engine inner;
    inner.random().seed(7);
    EXPECT_EQ(&facts(), &inner.facts());
    EXPECT_EQ(&random(), &inner.random());
    EXPECT_EQ(random().next_u32(), outer.random().next_u32());  // separate generators, same seed
  }
  EXPECT_EQ(&facts(), &outer.facts());
  EXPECT_EQ(&time_zone(), &outer.time_zone());
}

// A module state that notes whether it was still alive when a hook ran.
struct TeardownWitness {
  explicit TeardownWitness(Engine&) {}
  ~TeardownWitness() { *alive = false; }
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

TEST(EngineServices, TeardownHooksRunLatestFirstWhileModuleStatesAndScenesAreAlive) {
  std::vector<std::string> order;
  std::shared_ptr<bool> witness_alive;
  {
    Engine engine;
    // The copied shared_ptr keeps the flag alive after the engine has destroyed the witness, so it
    // can still be read at the end.
    witness_alive = engine.module_state<TeardownWitness>().alive;
    engine.create_object("kept");
    engine.add_teardown_hook([&] { order.push_back(*witness_alive ? "first, state alive" : "first, state gone"); });
    // Registered second, so it runs first and its entry leads the expected order.
    engine.add_teardown_hook([&] {
      order.push_back(engine.find("kept") ? "second, scene alive" : "second, scene gone");
    });
  }
  EXPECT_EQ(order, (std::vector<std::string>{"second, scene alive", "first, state alive"}));
  EXPECT_FALSE(*witness_alive);
}

TEST(EngineServices, WallClockAndTimeZoneAreReplaceable) {
  Engine engine;
  engine.set_wall_clock(std::make_unique<ManualWallClock>(1234));
  engine.set_time_zone(std::make_unique<FixedTimeZone>(3 * 3600 * 1000));
  EXPECT_EQ(wall_clock().now_unix_ms(), 1234);
  EXPECT_EQ(time_zone().offset_ms_at(0), 3 * 3600 * 1000);
  EXPECT_THROW(engine.set_wall_clock(nullptr), ArgumentNullError);
  EXPECT_THROW(engine.set_time_zone(nullptr), ArgumentNullError);
}

TEST(EngineServices, QuitRequestedThroughTheFactsEndsTheLoopAfterTheQuitHooks) {
  Engine engine;
  int hooks = 0;
  engine.add_quit_hook([&] { ++hooks; });
  EXPECT_TRUE(engine.step());
  facts().request_quit();
  EXPECT_TRUE(engine.quit_requested());
  // The step after the request returns false and runs the quit hook once.
  EXPECT_FALSE(engine.step());
  EXPECT_EQ(hooks, 1);
}

}  // namespace
}  // namespace engine
