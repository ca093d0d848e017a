/*
 * Runs the bundle loader against a fake server on simulated time and checks how often it asks,
 * what it reports and what it hands over. The fixture counts completions and keeps the last
 * result, the reports and the time of each request, while Run lets the given number of seconds
 * pass. A test starts the engine with a platform and server roots, sets the replies, calls
 * LoadAsync and then reads those fields. Where several loads share a test, the counters are reset
 * by hand between them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bundles_fixture.hpp"
#include "engine/app/reachability.hpp"
#include "engine/bundle/bundle.hpp"
#include "engine/web/fake_transport.hpp"
#include "engine/web/web_services.hpp"
#include "service/content/bundles/load_asset_bundle.hpp"
#include "service/core/analytics/analytics_manager.hpp"
#include "service/core/events/callback.hpp"
#include "service/core/scenes/warning_panel.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "support/bundle_fixtures.hpp"

namespace KWO::AssetBundles {
namespace {

using engine::web::FakeResponse;
using namespace KWO::testing;

using LoadAssetBundleTest = KWO::testing::BundlesEngineTest;

TEST_F(LoadAssetBundleTest, AFailingServerIsTriedByProfileWaitingAndAttempts) {
  // "attempts" is the number of restarts the caller allows, and "tries" is the number of requests
  // the server should see. A waiting device with 3 attempts makes 1 + 3 = 4 requests.
  struct Case {
    const char* what;
    engine::Platform platform;
    bool waiting;
    int attempts;
    int tries;
    double spacing;
  };
  // The full number of restarts is used only on a device that waits for the network. Without
  // waiting, in the editor and on a desktop player, 3 allowed restarts shrink to one, giving 2
  // requests, and the editor repeats after 0.5 s instead of 3 s. With 0 attempts the first failure
  // is final.
  for (const auto& c : {Case{"device, waiting", engine::Platform::Android, true, 3, 4, 3.0},
                        Case{"device, no waiting", engine::Platform::Android, false, 3, 2, 3.0},
                        Case{"editor", engine::Platform::Editor, true, 3, 2, 0.5},
                        Case{"desktop player", engine::Platform::LinuxPlayer, true, 3, 2, 3.0},
                        Case{"no attempts", engine::Platform::Android, true, 0, 1, 0}}) {
    SCOPED_TRACE(c.what);
    completions_ = 0;
    request_times_.clear();
    engine_.reset();
    Start(c.platform);
    transport_->respond(kAddress, FakeResponse{.status = 500, .body = "broken"});
    auto loader = Loader();
    loader->SetWaitNetworkReachable(c.waiting).AllowRestartAfterError(c.attempts).LoadAsync();
    // The slowest case needs three pauses of 3 s, so 30 s leaves ample time for an unwanted extra
    // request to show up.
    Run(30);
    // Failed tries in between are not announced: the receiver hears once, at the end, with a null
    // bundle.
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(result_, nullptr);
    ASSERT_EQ(static_cast<int>(request_times_.size()), c.tries);
    // Begins at the second request, so a case with a single try has no gap to compare. The 0.25 s
    // of tolerance covers the length of a frame.
    for (std::size_t i = 1; i < request_times_.size(); ++i) {
      EXPECT_NEAR(request_times_[i] - request_times_[i - 1], c.spacing, 0.25);
    }
  }
}

TEST_F(LoadAssetBundleTest, ADownloadReportsStartAndDoneAndTheCachedOneLoadsWithoutNetworkOrReports) {
  Start();
  transport_->respond(kAddress, FakeResponse{.body = BundleBody()});
  Loader()->LoadAsync();
  Run(5);
  ASSERT_NE(result_, nullptr);
  EXPECT_EQ(reports_, (std::vector<std::string>{"Started", "Done"}));
  // The loaded bundle is let go before the second load, which then has to take it from the cache.
  result_->unload(false);

  completions_ = 0;
  result_ = nullptr;
  reports_.clear();
  // Being offline proves that the cached load does not need the network: it neither waits nor
  // warns, and the server's count stays at 1.
  engine_->facts().set_internet_reachability(engine::InternetReachability::NotReachable);
  auto cached = Loader();
  EXPECT_TRUE(cached->SetGlobalVersion().IsCached());
  cached->LoadAsync();
  Run(5);
  EXPECT_NE(result_, nullptr);
  EXPECT_TRUE(reports_.empty());
  EXPECT_EQ(transport_->request_count(kAddress), 1);
  EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(LoadAssetBundleTest, TheFirstErrorWithAnAlternativeRootSwitchesEveryLaterDownloadAtNoCost) {
  Start(engine::Platform::Android, kRoot, kMirror);
  transport_->respond(kAddress, FakeResponse{.connection_error = "refused"});
  transport_->respond(kMirrorAddress, FakeResponse{.body = BundleBody()});
  // Restarts are forbidden and the load still succeeds, so moving to the alternative server is not
  // counted as a restart.
  Loader()->AllowRestartAfterError(false).LoadAsync();
  Run(5);
  EXPECT_NE(result_, nullptr);
  EXPECT_EQ(reports_, (std::vector<std::string>{"Started", "Change server", "Done"}));
  EXPECT_TRUE(LoadAssetBundle::isUsingAlternativeServer());

  // Another bundle goes to the alternative root at once.
  const std::string other = std::string(kRoot) + "AndroidBundles/nonlanguage.locale";
  const std::string other_mirror = std::string(kMirror) + "AndroidBundles/nonlanguage.locale";
  const auto body = test_support::sample_bundle("nonlanguage.locale");
  transport_->respond(other_mirror, FakeResponse{.body = std::string(body.begin(), body.end())});
  completions_ = 0;
  Loader(other)->LoadAsync();
  Run(5);
  EXPECT_NE(result_, nullptr);
  // The switch outlives the loader that caused it. A new loader given an address under the first
  // root goes straight to the mirror, and the first root gets no further request.
  EXPECT_EQ(transport_->request_count(other), 0);
  EXPECT_EQ(transport_->request_count(kAddress), 1);
}

TEST_F(LoadAssetBundleTest, WithoutAStorageRootThereIsNoAlternative) {
  // The alternative address is made by replacing the storage root. With that root empty nothing
  // can be replaced, so the configured mirror stays unused and the first error ends the load.
  Start(engine::Platform::Android, "", kMirror);
  transport_->respond(kAddress, FakeResponse{.connection_error = "refused"});
  Loader()->AllowRestartAfterError(false).LoadAsync();
  Run(5);
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(result_, nullptr);
  EXPECT_FALSE(LoadAssetBundle::isUsingAlternativeServer());
  EXPECT_EQ(transport_->request_count(kMirrorAddress), 0);
  EXPECT_FALSE(log_.contains("Change server"));
}

// The request's own no-progress limit (30 s) ends a stalled body before the
// loader's 35 s watch would; either way the attempt fails, on unscaled time.
TEST_F(LoadAssetBundleTest, AStalledDownloadFailsOnUnscaledTimeEvenWhilePaused) {
  Start();
  transport_->respond(kAddress, FakeResponse{.body = BundleBody(), .stall_after = 10});
  // A scale of 0 stops game time as a pause menu would. The limit has to run on real frame time,
  // or a stalled download would never end during a pause.
  engine_->time().set_time_scale(0);
  Loader()->AllowRestartAfterError(false).LoadAsync();
  // 29 s is just short of the 30 s limit, so nothing may have ended yet. The next 7 s bring the
  // total to 36 s, past both limits.
  Run(29);
  EXPECT_EQ(completions_, 0);
  Run(7);
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(result_, nullptr);
  // The reply's header had arrived before the body stalled, which is why the report carries code
  // 200 together with the error.
  EXPECT_EQ(reports_, (std::vector<std::string>{"Started", "No data received for 30 s|Code:200"}));
}

TEST_F(LoadAssetBundleTest, ASlowBodyWithoutContentLengthRunsPast35SecondsAndCompletes) {
  Start();
  const std::string body = BundleBody();
  // At a fiftieth of the body per second the download takes 50 s, longer than the 35 s watch. It
  // must still complete, since the watch looks for missing progress and not for total time, and
  // without a length there is no fraction to judge progress by.
  transport_->respond(kAddress, FakeResponse{.body = body, .send_content_length = false,
                                             .bytes_per_second = static_cast<double>(body.size()) / 50});
  Loader()->AllowRestartAfterError(false).LoadAsync();
  Run(60);
  EXPECT_NE(result_, nullptr);
  EXPECT_EQ(transport_->request_count(kAddress), 1);
}

TEST_F(LoadAssetBundleTest, TruncatedRepliesClearTheCacheAndRetryAtOnceUntilTheFourthCounts) {
  Start();
  transport_->respond(kAddress, FakeResponse{.body = BundleBody(), .truncate_after = 16});
  Loader()->AllowRestartAfterError(false).LoadAsync();
  Run(5);
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(result_, nullptr);
  // Cut-off replies have an allowance of their own: even with restarts forbidden three of them are
  // repeated, and the fourth ends the load.
  EXPECT_EQ(transport_->request_count(kAddress), 4);
  EXPECT_EQ(reports_, (std::vector<std::string>{"Started", "Not fully downloaded", "Not fully downloaded",
                                                "Not fully downloaded", "Not fully downloaded"}));
  // All four requests fall within one second, so these repeats skip the 3 s pause used after
  // server errors.
  EXPECT_NEAR(request_times_.back() - request_times_.front(), 0, 1.0);
}

TEST_F(LoadAssetBundleTest, NotFoundEndsOnDesktopsAndAsksForAnUpdateOnDevicesForGood) {
  for (const auto platform : {engine::Platform::Editor, engine::Platform::LinuxPlayer}) {
    engine_.reset();
    completions_ = 0;
    Start(platform);
    transport_->respond(kAddress, FakeResponse{.status = 404});
    Loader()->LoadAsync();
    Run(5);
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(transport_->request_count(kAddress), 1);
  }
  engine_.reset();
  completions_ = 0;
  // The desktop runs above have already added their reports, and the comparison below expects only
  // those of the device.
  reports_.clear();
  Start(engine::Platform::Android);
  transport_->respond(kAddress, FakeResponse{.status = 404});
  const auto loader = Loader();
  loader->LoadAsync();
  Run(30);
  // On a device the load stays open on purpose: after 30 s the receiver has heard nothing and the
  // loader is not done, while the panel asks for an update. A caller waiting for completion waits
  // with it.
  EXPECT_EQ(completions_, 0);
  EXPECT_FALSE(loader->isDone());
  EXPECT_TRUE(WarningPanel::IsShown());
  EXPECT_EQ(reports_, (std::vector<std::string>{"Started", "Not found " + kAddress}));
  EXPECT_EQ(transport_->request_count(kAddress), 1);
}

TEST_F(LoadAssetBundleTest, OfflineWithoutWaitingEndsAtOnceWithoutARequest) {
  Start();
  engine_->facts().set_internet_reachability(engine::InternetReachability::NotReachable);
  Loader()->SetWaitNetworkReachable(false).LoadAsync();
  // One second is enough because nothing is waited for. The load ends before it counts as started,
  // so not even "Started" is reported.
  Run(1);
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(transport_->started().size(), 0U);
  EXPECT_TRUE(reports_.empty());
}

TEST_F(LoadAssetBundleTest, ALocalFileLoadsAndALoadWithoutReceiverSaysItIsLeftInMemory) {
  Start();
  const std::string file = data_ / "english.locale";
  const auto bytes = test_support::sample_bundle("english.locale");
  // The stream is a temporary that closes at the end of this statement, so the file is completely
  // written before the loader opens it. Binary mode keeps the bytes unchanged.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
  Loader(file)->LoadAsync();
  Run(2);
  ASSERT_NE(result_, nullptr);
  EXPECT_EQ(result_->name(), "english.locale");
  EXPECT_EQ(transport_->started().size(), 0U);
  result_->unload(false);

  // Created directly and not through the fixture's Loader, so nobody listens for completion. The
  // loaded bundle then has no one to release it, and the loader logs that.
  LoadAssetBundle::Create(file)->LoadAsync();
  engine_->step_frames(3, 0.1);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "bundle has no receiver for OnComplete callback"));
}

}  // namespace
}  // namespace KWO::AssetBundles
