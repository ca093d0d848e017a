/*
 * Checks the remote config facade and the service behind it, which fetches on a worker while the
 * test runs the main thread. A gate on the remote side holds the fetch back, so tests can look at
 * the state before, during and after an attempt. Ending the attempt and running the update
 * handlers are separate steps: the worker does the first, a later frame the second, and WaitForEnd
 * steps no frames to keep them apart.
 */
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "service/content/content_fixture.hpp"
#include "service/content/remote_config/remote_config.hpp"
#include "service/remote_config/config_service.hpp"
#include "service/core/scenes/scene_loader_base.hpp"

namespace KWO::testing {
namespace {

using engine::sdk::analytics::RemoteConfig;
using Facade = Services::RemoteConfig;
using Operation = RemoteConfig::Operation;
using Services::ConfigService;
using Services::RemoteDictionary;

// The Android profile with the implementation registered: the facade runs
// ConfigService over the stand-in's remote values.
class ConfigServiceTest : public ContentServiceTest {
 protected:
  ConfigServiceTest() { Boot(engine::Platform::Android); }

  RemoteConfig& Remote() { return RemoteConfig::default_instance(); }
  // Waits (without stepping frames) until the service's attempt has ended.
  static void WaitForEnd(const Services::IService& service) {
    // Polls once a millisecond, 5000 times at most, so a stuck attempt fails after some seconds
    // instead of hanging. The assertion leaves just this helper, not the calling test.
    for (int i = 0; i < 5000 && !service.isDone(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(service.isDone());
  }
};

TEST_F(ConfigServiceTest, GettersReadTheFetchedValuesOrGiveTheDefault) {
  Remote().set_server_values({{"name", "kitchen"},
                              {"flag", "on"},
                              {"small", 12},
                              {"huge", 3000000000LL},
                              {"ordered", R"({"b": 1, "a": 2.5})"},
                              {"array", "[1, 2]"},
                              {"broken", "{\"a\":"},
                              {"empty", ""},
                              {"blank", "  "},
                              {"null", "null"}});
  WaitForEnd(Facade::GetService());
  EXPECT_EQ(Facade::GetService().identifier(), "Remote Config update");
  EXPECT_EQ(Facade::GetString("name", ""), "kitchen");
  EXPECT_TRUE(Facade::GetBool("flag", false));
  EXPECT_EQ(Facade::GetInt("small", 0), 12);
  // 3000000000 is above the 32-bit limit of 2147483647, so the value counts as unreadable and
  // gives the default, or throws when the caller asks for that.
  EXPECT_EQ(Facade::GetInt("huge", 5), 5);
  EXPECT_THROW(Facade::GetInt("huge", 5, /*throwOnNotFound=*/true), engine::sdk::analytics::RemoteConfigError);

  const RemoteDictionary fallback{{"fallback", 1}};
  const std::optional<RemoteDictionary> ordered = Facade::GetDictionary("ordered", fallback);
  ASSERT_TRUE(ordered);
  ASSERT_EQ(ordered->size(), 2u);
  // The entries keep the order of the JSON text, b before a, and are not sorted by key.
  EXPECT_EQ((*ordered)[0].first, "b");
  EXPECT_EQ((*ordered)[1].first, "a");
  EXPECT_DOUBLE_EQ((*ordered)[1].second.get<double>(), 2.5);
  for (const char* failing : {"array", "broken"}) {
    EXPECT_EQ(Facade::GetDictionary(failing, fallback), fallback) << failing;
  }
  // No dictionary is an answer of its own, not a failure.
  for (const char* none : {"empty", "blank", "null"}) {
    EXPECT_EQ(Facade::GetDictionary(none, fallback), std::nullopt) << none;
  }
}

TEST_F(ConfigServiceTest, UpdateHandlersRunOnceEachAtTheFrameAfterTheEnd) {
  Remote().set_gate_open(false);
  EXPECT_FALSE(Facade::IsUpdated());
  int first = 0;
  int second = 0;
  Facade::Update([&] { ++first; });
  Facade::Update([&] { ++second; });
  Frames(2);
  EXPECT_FALSE(Facade::IsUpdated());
  EXPECT_FLOAT_EQ(Facade::GetService().progress(), 0.f);
  Remote().set_gate_open(true);
  WaitForEnd(Facade::GetService());
  // The attempt has ended but no frame has run, so the handlers are still waiting. One frame runs
  // both, and three more do not repeat them.
  EXPECT_EQ(first + second, 0);
  Frames(1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  Frames(3);
  EXPECT_EQ(first + second, 2);
  int late = 0;
  // After the end there is nothing to wait for: Update calls the handler before it returns, with
  // no frame in between.
  Facade::Update([&] { ++late; });
  EXPECT_EQ(late, 1);
  EXPECT_TRUE(Facade::IsUpdated());
}

// A failed fetch also counts as updated, so code waiting for the update goes on while offline.
TEST_F(ConfigServiceTest, AFailingFetchStillEndsTheAttempt) {
  Remote().set_failure(Operation::FetchAndActivate, "offline");
  int calls = 0;
  Facade::Update([&] { ++calls; });
  WaitForEnd(Facade::GetService());
  Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Facade::IsUpdated());
  EXPECT_EQ(Facade::GetInt("missing", 3), 0);  // the stand-in reads a missing key as 0
}

TEST_F(ConfigServiceTest, TheRoutineWaitsWhileTheAttemptRuns) {
  Remote().set_gate_open(false);
  engine::RoutinePtr routine = Facade::GetService().GetEnumerator();
  ASSERT_TRUE(routine);
  EXPECT_TRUE(routine->move_next());
  Remote().set_gate_open(true);
  WaitForEnd(Facade::GetService());
  EXPECT_FALSE(routine->move_next());
}

TEST_F(ConfigServiceTest, TheNextTransitionWaitsForTheUpdate) {
  Remote().set_gate_open(false);
  Facade::UpdateWhileSceneLoading();
  SceneLoaderBase::SwitchToScene("MainMenu", 0);
  // A hundred frames with the gate closed show that the transition is held by the update and not
  // just slow.
  Frames(100);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  Remote().set_gate_open(true);
  WaitForEnd(Facade::GetService());
  for (int i = 0; i < 300 && SceneLoaderBase::IsLoadingLevel(); ++i) Frames(1);
  EXPECT_EQ(engine_.scenes().active().name(), "MainMenu");
}

// The worker ends the attempt while the main thread keeps adding handlers:
// every handler runs exactly once, whether added in time or too late.
TEST_F(ConfigServiceTest, HandlersAddedDuringTheEndRunExactlyOnce) {
  // The overlap depends on thread timing, so many rounds with many handlers raise the chance that
  // the end falls between two additions.
  constexpr int kRounds = 40;
  constexpr int kHandlers = 200;
  for (int round = 0; round < kRounds; ++round) {
    Remote().set_gate_open(false);
    // Created after the gate is closed, so each round has a fresh attempt that cannot end before
    // the opener thread runs.
    auto service = std::make_shared<ConfigService>();
    std::vector<int> runs(kHandlers, 0);
    std::thread opener([&] { Remote().set_gate_open(true); });
    for (int i = 0; i < kHandlers; ++i) {
      Action handler = [&runs, i] { ++runs[i]; };
      // A false result means that the attempt has already ended and the handler was not stored, so
      // the caller must run it. Ignoring the result would lose that handler and leave its count at
      // 0.
      if (!service->AddOnUpdated(handler)) handler();
    }
    opener.join();
    WaitForEnd(*service);
    Frames(1);
    ASSERT_THAT(runs, ::testing::Each(1)) << "round " << round;
  }
}

}  // namespace
}  // namespace KWO::testing
