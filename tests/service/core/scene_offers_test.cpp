/*
 * Checks how scene offers are asked during a switch, when they are shown and how the player gets
 * on to the scene first asked for. Probe offers note the order in which they are asked and give a
 * preset reply; redirect offers send the player through RateMe and hand back on completion. The
 * loader keeps the interrupted target as the suspended scene until then. A last test covers an
 * offer that only sets the screen's sleep timeout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/application_facts.hpp"
#include "scene_test_support.hpp"
#include "service/core/scenes/transition_handler.hpp"

namespace KWO::testing {
namespace {

// Records the order it is asked in; answers `reply`, or throws.
class ProbeOffer final : public ISceneOffer {
 public:
  ProbeOffer(int priority, std::vector<int>& asked, OfferReply reply = OfferReply::Skipped)
      : priority_(priority), asked_(asked), reply_(reply) {}
  bool IsEmpty() override { return false; }
  bool IsValid() override { return valid; }
  int priority() const override { return priority_; }
  OfferReply TryShow(const std::string&, const std::string&) override {
    asked_.push_back(priority_);
    if (throws) throw std::runtime_error("offer failed");
    return reply_;
  }
  std::vector<std::string> ScenesList() const override { return {"Map"}; }
  std::string OfferScene() const override { return {}; }
  // Public so that a test can change validity or make the offer throw after it has been
  // registered.
  bool valid = true;
  bool throws = false;

 private:
  int priority_;
  std::vector<int>& asked_;
  OfferReply reply_;
};

class SceneOffersTest : public LoaderFixture {
 protected:
  void SetUp() override {
    LoaderFixture::SetUp();
    engine_.facts().set_internet_reachability(engine::InternetReachability::ViaLocalAreaNetwork);
  }
  std::shared_ptr<ProbeOffer> Probe(int priority, OfferReply reply = OfferReply::Skipped) {
    // All probes write to the same list, so it shows the order across offers.
    auto offer = std::make_shared<ProbeOffer>(priority, asked_, reply);
    SceneLoaderBase::AddOffer(offer);
    return offer;
  }
  std::vector<int> asked_;
};

TEST_F(SceneOffersTest, OffersAreAskedFromTheHighestPriorityInAnyRegistrationOrder) {
  const std::vector<std::vector<int>> orders = {{500, 50, -300}, {-300, 500, 50}, {50, -300, 500}};
  for (const auto& order : orders) {
    // Drops the offers of the previous round; otherwise they would be asked again together with
    // the new ones.
    Loader().offers_list.reset();
    asked_.clear();
    for (int priority : order) Probe(priority);
    EXPECT_EQ(SceneLoaderBase::CheckAllOffers("Map", "Blin"), OfferReply::Skipped);
    // The first priority differs in each order, so it is enough to tell which one failed.
    EXPECT_EQ(asked_, (std::vector<int>{500, 50, -300})) << order[0];
  }
}

TEST_F(SceneOffersTest, AShownOfferStopsTheWalkAndRemembersTheTarget) {
  Probe(500);
  Probe(50, OfferReply::ShownNoAds);
  Probe(-300);
  EXPECT_EQ(SceneLoaderBase::CheckAllOffers("Map", "Blin"), OfferReply::ShownNoAds);
  // The offer at 50 was shown, so the one at -300 is not asked.
  EXPECT_EQ(asked_, (std::vector<int>{500, 50}));
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "Blin");
  // With only a skipping offer left, the next walk shows nothing and must clear the target
  // remembered from the first one.
  Loader().offers_list.reset();
  Probe(1);
  SceneLoaderBase::CheckAllOffers("Map", "Blin");
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), std::nullopt);
}

TEST_F(SceneOffersTest, InvalidOffersAreDroppedAndAThrowerIsLoggedAndPassed) {
  auto invalid = Probe(500);
  // Turned invalid only after it was added, so it is the walk that has to drop it, without asking
  // it. The thrower is asked, logged and kept.
  invalid->valid = false;
  auto thrower = Probe(100);
  thrower->throws = true;
  Probe(10);
  EXPECT_EQ(SceneLoaderBase::CheckAllOffers("Map", "Blin"), OfferReply::Skipped);
  EXPECT_EQ(asked_, (std::vector<int>{100, 10}));
  EXPECT_FALSE(SceneLoaderBase::ContainsOffer(invalid.get()));
  EXPECT_TRUE(SceneLoaderBase::ContainsOffer(thrower.get()));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "offer"));
}

TEST_F(SceneOffersTest, AnOfferWithoutScenesIsNotRegistered) {
  auto offer = std::make_shared<RedirectOffer>(1, "RateMe", std::vector<std::string>{});
  SceneLoaderBase::AddOffer(offer);
  EXPECT_FALSE(SceneLoaderBase::ContainsOffer(offer.get()));
}

TEST_F(SceneOffersTest, TheIntervalCountsGameTimeFromTheLastShow) {
  auto offer = std::make_shared<RedirectOffer>(1, "RateMe", std::vector<std::string>{"Map"});
  EXPECT_EQ(offer->TryShow("Map", "Blin"), OfferReply::ShownNoAds);  // the first show is free
  Frames(400, 0.25);                                                  // game time 100
  // Moves the last show to game time 100, so the waits below are measured from there.
  offer->last_show_time = engine_.time().time();
  // 256 x 0.25 = 64 s after the last show, which is still too soon.
  Frames(256, 0.25);  // 164 s
  EXPECT_EQ(offer->TryShow("Map", "Blin"), OfferReply::Skipped);
  engine_.time().set_time_scale(0);
  // With time scale 0 these 10 s leave the game time at 164. If they counted, the elapsed time
  // would be 74 s and the offer would show.
  Frames(40, 0.25);  // paused time does not count
  EXPECT_EQ(offer->TryShow("Map", "Blin"), OfferReply::Skipped);
  engine_.time().set_time_scale(1);
  // Another 2 s make it 66 s since the last show, which is enough.
  Frames(8, 0.25);  // 166 s
  EXPECT_EQ(offer->TryShow("Map", "Blin"), OfferReply::ShownNoAds);
  EXPECT_EQ(offer->shown, 2);
}

TEST_F(SceneOffersTest, AnOfferRefusesADirectSwitchToItsScene) {
  auto offer = std::make_shared<RedirectOffer>(1, "RateMe", std::vector<std::string>{"Map"});
  // The target is the offer's own scene, so there would be nothing to hand back to: the offer
  // refuses, logs an error and counts no show.
  EXPECT_EQ(offer->TryShow("Map", "RateMe"), OfferReply::Skipped);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "You can't call transition to RateMe!"));
  EXPECT_EQ(offer->shown, 0);
}

class OfferHandBackTest : public SceneOffersTest {
 protected:
  // Map, then a switch to Blin that the offer redirects into RateMe.
  void SetUp() override {
    SceneOffersTest::SetUp();
    GoTo("Map");
    // Added only once Map is active, so the first switch it can act on is the one from Map to
    // Blin.
    SceneLoaderBase::AddOffer(offer_);
    GoTo("Blin");
    ASSERT_EQ(Active(), "RateMe");
  }
  std::shared_ptr<RedirectOffer> offer_ = std::make_shared<RedirectOffer>(1, "RateMe", std::vector<std::string>{"Map"});
};

TEST_F(OfferHandBackTest, TheHandBackGoesToTheTargetAndAnOfferSceneNeverBecomesPrevious) {
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "Blin");
  offer_->OnComplete();
  RunTransition();
  EXPECT_EQ(Active(), "Blin");
  // RateMe was active in between, yet the previous scene is still Map.
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Map");
}

TEST_F(OfferHandBackTest, AnOfferCompletingUnderAnotherTransitionHandsBackWhenItCompletes) {
  SceneLoaderBase::SimulateTransition([] {}, nullptr, 0.F);
  // Lets the simulated transition get under way, so the offer completes while the loader is busy
  // and the hand-back has to wait its turn.
  Frames(1);
  offer_->OnComplete();
  RunTransition();  // the simulated one, then the hand-back
  EXPECT_EQ(Active(), "Blin");
}

TEST_F(OfferHandBackTest, AHandBackWithoutARememberedTargetGoesToTheFirstScene) {
  // Takes away the remembered Blin. The hand-back must then choose MainMenu itself and not ask for
  // an empty scene, which would log the error checked below.
  Loader().suspended_scene.reset();
  offer_->OnComplete();
  RunTransition();
  EXPECT_EQ(Active(), "MainMenu");
  EXPECT_FALSE(log_.contains(engine::LogLevel::Error, "Switch to Null scene is impossible!"));
}

// Keeps the screen awake during "Dragon".
class DragonSleepless final : public SleeplessSceneBaseOffer {
 public:
  std::vector<std::string> ScenesList() const override { return {"Dragon"}; }
};

TEST_F(SceneOffersTest, TheSleeplessOfferSetsTheScreenTimeoutAndAlwaysSkips) {
  struct Case {
    const char* current;
    const char* target;
    int timeout;
  };
  // Only entering Dragon from another scene turns sleeping off. Leaving it, staying in Map and
  // even going from Dragon to Dragon all give 60.
  const Case cases[] = {{"Map", "Dragon", engine::kSleepTimeoutNever}, {"Dragon", "Map", 60},
                        {"Map", "Map", 60}, {"Dragon", "Dragon", 60}};
  // One offer serves all the cases in turn, so the second case also shows that the setting made by
  // the first is replaced.
  DragonSleepless offer;
  for (const Case& c : cases) {
    EXPECT_EQ(offer.TryShow(c.current, c.target), OfferReply::Skipped);
    EXPECT_EQ(engine_.facts().screen().sleep_timeout(), c.timeout) << c.current << " -> " << c.target;
  }
}

}  // namespace
}  // namespace KWO::testing
