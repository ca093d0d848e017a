/*
 * Tests how remote values are converted on reading, and how RemoteConfig moves them from a server
 * file through a worker thread to the active set and a stored copy. Both operations return a
 * ConfigTask at once; wait_until_idle is the point after which results may be checked. The tests
 * hold work back with a gate or a latency when they need a task that is surely unfinished. Two
 * scopes end early on purpose, one to imitate a restart and one to stop a config with work
 * pending.
 */
#include "sdk/analytics/remote_config.hpp"

#include <atomic>

#include <gtest/gtest.h>

#include "engine/io/file_system.hpp"
#include "engine/log/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace engine::sdk::analytics {
namespace {

using namespace std::chrono_literals;

TEST(ConfigValueTest, ConversionTable) {
  struct Case {
    const char* json;
    std::optional<std::string> text;
    std::optional<bool> flag;  // nullopt: throws
    std::optional<std::int64_t> number;
  };
  // Text is read as a flag or a number where it spells one, so the string "1" is both true and 1,
  // while the JSON number 12 is no flag. 3e9 is a floating value but whole, so it converts to an
  // integer; 2.5 does not. 18446744073709551615 is 2^64 - 1, beyond int64, and throws. Objects
  // come back compact with sorted keys, hence "a" before "b".
  const std::vector<Case> cases{
      {R"("hello")", "hello", std::nullopt, std::nullopt},
      {R"("YES")", "YES", true, std::nullopt},
      {R"("Off")", "Off", false, std::nullopt},
      {R"("1")", "1", true, 1},
      {R"("")", "", false, std::nullopt},
      {R"("-42")", "-42", std::nullopt, -42},
      {"true", "true", true, std::nullopt},
      {"12", "12", std::nullopt, 12},
      {"-1", "-1", std::nullopt, -1},
      {"3000000000", "3000000000", std::nullopt, 3000000000},
      {"3e9", "3000000000.0", std::nullopt, 3000000000},
      {"2.5", "2.5", std::nullopt, std::nullopt},
      {"18446744073709551615", "18446744073709551615", std::nullopt, std::nullopt},
      {R"({"b": [1, 2], "a": "x"})", R"({"a":"x","b":[1,2]})", std::nullopt, std::nullopt},
      {"[1,2]", "[1,2]", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const ConfigValue value(nlohmann::json::parse(c.json));
    EXPECT_EQ(value.as_string(), c.text);
    if (c.flag) {
      EXPECT_EQ(value.as_bool(), *c.flag);
    } else {
      EXPECT_THROW(value.as_bool(), RemoteConfigError);
    }
    if (c.number) {
      EXPECT_EQ(value.as_int64(), *c.number);
    } else {
      EXPECT_THROW(value.as_int64(), RemoteConfigError);
    }
  }
  // A value with no JSON behind it reads as empty, false and 0, whereas the empty string in the
  // table throws when read as a number.
  const ConfigValue missing;
  EXPECT_EQ(missing.as_string(), "");
  EXPECT_FALSE(missing.as_bool());
  EXPECT_EQ(missing.as_int64(), 0);
}

class RemoteConfigTest : public ::testing::Test {
 protected:
  RemoteConfigTest() { EXPECT_TRUE(fs::write_text(files.server, R"({"Level": {"a": 0.5}, "flag": "on"})")); }

  test_support::TempFolder folder;
  // Built from folder, so it must stay declared after it.
  RemoteConfig::Files files{folder / "remote_config.json", folder / "data/sdk/remote_config_fetched.json"};
  LogCapture log;
};

TEST_F(RemoteConfigTest, FetchActivatesAndStoresAndASecondInstanceActivatesTheStoredCopy) {
  {
    RemoteConfig config(files);
    auto stored = config.activate_stored();
    ASSERT_TRUE(config.wait_until_idle(5s));
    // Activating with nothing stored still succeeds, but "flag" does not exist afterwards.
    EXPECT_TRUE(stored->succeeded());
    EXPECT_FALSE(config.value("flag").exists());
    auto fetched = config.fetch_and_activate();
    ASSERT_TRUE(config.wait_until_idle(5s));
    EXPECT_TRUE(fetched->succeeded());
    EXPECT_EQ(config.value("Level").as_string(), R"({"a":0.5})");
    EXPECT_TRUE(config.value("flag").as_bool());
  }
  // With the server emptied, the second instance can get "flag" from the stored copy alone.
  ASSERT_TRUE(fs::write_text(files.server, "{}"));
  RemoteConfig restarted(files);
  restarted.activate_stored();
  ASSERT_TRUE(restarted.wait_until_idle(5s));
  EXPECT_TRUE(restarted.value("flag").as_bool());
}

TEST_F(RemoteConfigTest, ThenRunsOnTheWorkerOrAtOnceWhenDoneAndFailedTasksComplete) {
  RemoteConfig config(files);
  // The closed gate keeps the task unfinished until the continuation is attached; without it the
  // is_done check below would race with the worker.
  config.set_gate_open(false);
  config.set_failure(RemoteConfig::Operation::FetchAndActivate, "offline");
  auto task = config.fetch_and_activate();
  std::thread::id worker;
  std::atomic<int> runs = 0;
  task->then([&](const ConfigTask& done) {
    worker = std::this_thread::get_id();
    EXPECT_FALSE(done.succeeded());
    ++runs;
  });
  EXPECT_FALSE(task->is_done());
  config.set_gate_open(true);
  ASSERT_TRUE(config.wait_until_idle(5s));
  EXPECT_EQ(runs, 1);
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_EQ(task->error(), "offline");
  EXPECT_FALSE(config.value("flag").exists());

  // The task is finished by now, so the continuation runs inside then() on the calling thread, and
  // caller can be read without waiting.
  std::thread::id caller;
  task->then([&](const ConfigTask&) { caller = std::this_thread::get_id(); });
  EXPECT_EQ(caller, std::this_thread::get_id());
}

TEST_F(RemoteConfigTest, ServerValuesInCodeAndThrowingReads) {
  RemoteConfig config(files);
  config.set_server_values({{"KWOAdsDepth", 3000000000}});
  config.fail_reads_of("broken", "read failed");
  config.fetch_and_activate();
  ASSERT_TRUE(config.wait_until_idle(5s));
  EXPECT_EQ(config.value("KWOAdsDepth").as_int64(), 3000000000);
  EXPECT_THROW(config.value("broken"), RemoteConfigError);
}

TEST_F(RemoteConfigTest, ContinuationsAttachedWhileTheWorkerCompletesRunExactlyOnce) {
  RemoteConfig config(files);
  constexpr int kTasks = 200;
  // Atomics cannot be moved, so the vector gets its full size here and is never grown.
  std::vector<std::atomic<int>> runs(kTasks);
  for (int i = 0; i < kTasks; ++i) {
    auto task = config.activate_stored();
    task->then([&runs, i](const ConfigTask&) { ++runs[i]; });
  }
  ASSERT_TRUE(config.wait_until_idle(10s));
  for (int i = 0; i < kTasks; ++i) EXPECT_EQ(runs[i], 1) << i;
}

// The service chains its fetch from the stored copy's continuation: a stop
// that meets such a chain joins every worker and completes nothing more.
TEST_F(RemoteConfigTest, StoppingJoinsWorkersStartedByContinuationsAndLeavesPendingTasksOpen) {
  std::shared_ptr<ConfigTask> pending;
  std::atomic<int> chained_runs = 0;
  {
    RemoteConfig config(files);
    // Ten seconds far outlasts the block, so the fetch is still pending when config is destroyed.
    config.set_latency(RemoteConfig::Operation::FetchAndActivate, 10s);
    pending = config.fetch_and_activate();
    for (int i = 0; i < 8; ++i) {
      // The inner callback captures config by reference and may start a fetch while the block is
      // closing, which is why the destructor has to join the workers.
      config.activate_stored()->then([&](const ConfigTask&) {
        config.fetch_and_activate()->then([&](const ConfigTask&) { ++chained_runs; });
      });
    }
  }
  EXPECT_FALSE(pending->is_done());
  EXPECT_EQ(chained_runs, 0);
}

}  // namespace
}  // namespace engine::sdk::analytics
