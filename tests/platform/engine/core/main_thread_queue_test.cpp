/*
 * Checks the queue that carries actions from other threads to the thread that steps the engine.
 * Each test builds its own Engine, posts lambdas that write to locals captured by reference, and
 * then calls step(), which drains the queue. Results are read after the step that should have
 * produced them, so the number of steps between a post and its check is part of what is tested.
 */
#include "engine/core/main_thread_queue.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"

namespace engine {
namespace {

TEST(MainThreadQueue, PostsFromEightThreadsAllRunOnceInOrderPerThreadOnTheMainThread) {
  constexpr int kThreads = 8;
  constexpr int kPosts = 10'000;
  Engine engine;
  MainThreadQueue& queue = engine.main_thread_queue();
  const std::thread::id main = std::this_thread::get_id();
  std::vector<std::vector<int>> ran(kThreads);  // touched by the main thread only
  int off_main = 0;
  {
    std::vector<std::jthread> posters;
    for (int t = 0; t < kThreads; ++t) {
      posters.emplace_back([&, t] {
        for (int i = 0; i < kPosts; ++i) {
          // t and i are copied because the action runs in a later drain, when the posting loop has
          // moved on.
          queue.post([&, t, i] {
            if (std::this_thread::get_id() != main) ++off_main;
            ran[t].push_back(i);
          });
        }
      });
    }
    // Frames run while the threads post.
    for (int i = 0; i < 20; ++i) engine.step();
  }
  // The closing brace above joined the jthreads, so no post can arrive during these steps and
  // pending() can be expected to turn false.
  engine.step();
  engine.step();
  EXPECT_FALSE(queue.pending());
  EXPECT_EQ(off_main, 0);
  for (int t = 0; t < kThreads; ++t) {
    SCOPED_TRACE(t);
    ASSERT_EQ(ran[t].size(), static_cast<std::size_t>(kPosts));
    for (int i = 0; i < kPosts; ++i) ASSERT_EQ(ran[t][i], i);
  }
}

TEST(MainThreadQueue, AnActionRunsInTheFrameAfterItsPostAndAThrowingOneLeavesTheRest) {
  LogCapture log;
  Engine engine;
  MainThreadQueue& queue = engine.main_thread_queue();
  std::vector<std::string> ran;
  // The inner post happens while the drain is running, so it waits for the second step and is
  // missing from the first comparison.
  queue.post([&] {
    ran.push_back("first");
    queue.post([&] { ran.push_back("posted while draining"); });
  });
  queue.post([] { throw std::runtime_error("broken action"); });
  queue.post([&] { ran.push_back("after the throw"); });
  engine.step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "after the throw"}));
  EXPECT_TRUE(log.contains(LogLevel::Exception, "broken action"));
  engine.step();
  EXPECT_EQ(ran.back(), "posted while draining");
}

TEST(MainThreadQueue, PostUniqueAndContainsFindAnEqualActionUntilItsDrainTakesItOver) {
  Engine engine;
  MainThreadQueue& queue = engine.main_thread_queue();
  int saves = 0;
  const MainThreadQueue::Action save([&] { ++saves; });
  const MainThreadQueue::Action other([] {});
  const MainThreadQueue::Action same_body([&] { ++saves; });

  EXPECT_FALSE(queue.contains(save));
  EXPECT_TRUE(queue.post_unique(save));
  EXPECT_FALSE(queue.post_unique(save));
  EXPECT_TRUE(queue.contains(save));
  EXPECT_FALSE(queue.contains(other));
  EXPECT_FALSE(queue.contains(same_body)) << "a lambda is equal only to its copies";
  EXPECT_TRUE(queue.post_unique(same_body));

  // Past the frame boundary, before the drain: still queued, still one.
  bool seen_inside = true;
  // Queued behind save and same_body, so both have run by the time it looks: saves is 2.
  queue.post([&] { seen_inside = queue.contains(save); });
  engine.step();
  EXPECT_EQ(saves, 2);
  EXPECT_FALSE(seen_inside) << "the running drain has taken it over";
  EXPECT_FALSE(queue.contains(save));

  // Posted during the drain that runs it: a new entry for the next frame.
  queue.post([&] { EXPECT_TRUE(queue.post_unique(save)); });
  // This step only runs the outer lambda, which queues save again. The next step runs save, taking
  // saves from 2 to 3.
  engine.step();
  EXPECT_TRUE(queue.contains(save));
  engine.step();
  EXPECT_EQ(saves, 3);
  EXPECT_FALSE(queue.pending());
}

}  // namespace
}  // namespace engine
