#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/tween/tween_fixture.hpp"

// This binary counts its heap allocations through a replaced global operator
// new; the count has to be process-wide for that reason.
namespace {
std::atomic<std::size_t> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace engine::tw::testing {
namespace {

using AllocationTest = TweenTest;

// 1,000 running tweens; each frame 50 are killed and 50 made, with
// callbacks and ids.
TEST_F(AllocationTest, SteadyStateFramesDoNotAllocate) {
  constexpr int kTargets = 1000;
  std::vector<Ref<Transform>> targets;
  for (int i = 0; i < kTargets; ++i) targets.push_back(ref(object(fmt::format("T{}", i))));
  std::vector<Tween> running(kTargets);
  int updates = 0;
  const TweenId group("Group");
  std::size_t next = 0;
  const auto churn = [&] {
    for (int i = 0; i < 50; ++i) {
      const std::size_t k = next++ % kTargets;
      running[k].kill();
      running[k] = local_move_x(targets[k], 5, 0.5f)
                       .loops(-1, LoopType::Yoyo)
                       .id(k % 2 == 0 ? group : TweenId(static_cast<int>(k)))
                       .on_update([&updates] { ++updates; })
                       .on_complete([&updates] { --updates; });
    }
    if (next % 200 == 0) delayed_call(0.1f, [&updates] { ++updates; });
  };
  for (int frame = 0; frame < 60; ++frame) {
    churn();
    step(1, 1.0 / 60.0);
  }
  const std::size_t before = g_allocations.load();
  for (int frame = 0; frame < 300; ++frame) {
    churn();
    step(1, 1.0 / 60.0);
  }
  EXPECT_EQ(g_allocations.load() - before, 0u);
  EXPECT_GT(updates, 0);
}

}  // namespace
}  // namespace engine::tw::testing
