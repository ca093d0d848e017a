/*
 * Checks the screen fade: its timing, the alpha it reaches, its callbacks, the receivers told of
 * dark and visible screens, and the loading UI. JournalReceiver writes each notice into the
 * fixture's journal, so both the order and the number of notices can be compared. Cases clear the
 * journal, or start listening late, to drop notices from their own preparation. The last fixture
 * runs without a fade template, where only receivers and callbacks are left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "scene_test_support.hpp"

namespace KWO::testing {
namespace {

// Writes what it hears into a shared journal.
class JournalReceiver final : public IFadeCallbackReceiver {
 public:
  // The journal is held by reference and not owned, so it has to exist whenever the receiver is
  // told something.
  JournalReceiver(std::string name, std::vector<std::string>& journal, bool throws = false)
      : name_(std::move(name)), journal_(journal), throws_(throws) {}
  void OnScreenBeganToGetDark() override { Note("dark"); }
  void OnScreenBecameFullyVisible() override { Note("visible"); }

 private:
  void Note(const std::string& what) {
    // Written before the throw, so a failing receiver still shows up in the journal.
    journal_.push_back(name_ + " " + what);
    if (throws_) throw std::runtime_error("receiver failed");
  }
  std::string name_;
  std::vector<std::string>& journal_;
  bool throws_;
};

class ServiceFadeTest : public LoaderFixture {
 protected:
  explicit ServiceFadeTest(const std::string& fixture = "loader") : LoaderFixture(fixture) {}
  void Listen() { ServiceFade::AddReceiver(std::make_shared<JournalReceiver>("r", journal_)); }
  double Now() { return engine_.time().unscaled_time_precise(); }
  // Unscaled seconds from now until the callback ran, at 0.1 s a frame, time scale 0.
  double FadeTime(float from, float to, float duration) {
    // A duration of 0 sets the starting alpha at once. With the time scale at 0, a fade on scaled
    // time would never end.
    ServiceFade::FadeScreen(from, 0, nullptr);
    engine_.time().set_time_scale(0);
    Frames(1);
    const double start = Now();
    double done = -1;
    ServiceFade::FadeScreen(to, duration, [&] { done = Now(); });
    // Gives up after 50 frames, 5 seconds; done is then still -1, and the negative result fails
    // the lower bound.
    for (int i = 0; i < 50 && done < 0; ++i) Frames(1);
    return done - start;
  }
  bool FadeActive() { return ServiceFade::agent()->object().active_self(); }
  std::vector<std::string> journal_;
};

TEST_F(ServiceFadeTest, AFadeTakesItsDurationOnUnscaledTimeFromAnyStart) {
  for (const float from : {0.F, 0.5F}) {
    const double took = FadeTime(from, 1, 0.5F);
    // The range leaves one frame of 0.1 s. Starting from 0.5 takes as long as from 0, so the
    // duration is not shortened with the distance.
    EXPECT_GE(took, 0.4 - 1e-6) << from;
    EXPECT_LE(took, 0.5 + 1e-6) << from;
    EXPECT_FLOAT_EQ(Alpha(), 1.F);
  }
}

TEST_F(ServiceFadeTest, ASecondFadeWarnsAndRunsTheFirstCallbackAtOnceAtTheReachedAlpha) {
  float alpha_at_first = -1;
  ServiceFade::FadeScreen(1, 1, [&] { alpha_at_first = Alpha(); });
  // Three frames are 0.3 s of a fade of 1 s, so the alpha is caught strictly between 0 and 1.
  Frames(3);
  const float reached = Alpha();
  ASSERT_GT(reached, 0.F);
  ASSERT_LT(reached, 1.F);
  ServiceFade::FadeScreen(0, 1, nullptr);
  // The interrupted callback ran inside the second call, before the alpha moved on.
  EXPECT_FLOAT_EQ(alpha_at_first, reached);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Warning, "The current dimming operation is interrupted"));
}

TEST_F(ServiceFadeTest, AnInstantFadeHidesAndTellsOnlyBelowOnePercent) {
  struct Case {
    float target;
    bool active;
    std::vector<std::string> told;
  };
  const Case cases[] = {{0.F, false, {"r visible"}}, {0.005F, false, {"r visible"}}, {0.02F, true, {}}};
  Listen();
  for (const Case& c : cases) {
    // Shows the screen again for each case; the clear below drops the dark notice this causes.
    ServiceFade::FadeScreen(1, 0, nullptr);
    journal_.clear();
    bool called = false;
    ServiceFade::FadeScreen(c.target, 0, [&] { called = true; });
    EXPECT_TRUE(called) << c.target;
    EXPECT_EQ(FadeActive(), c.active) << c.target;
    EXPECT_EQ(journal_, c.told) << c.target;
  }
}

TEST_F(ServiceFadeTest, ReceiversAreToldOnceEachAndAThrowerDoesNotStopTheOthers) {
  auto twice = std::make_shared<JournalReceiver>("a", journal_, true);
  ServiceFade::AddReceiver(twice);
  ServiceFade::AddReceiver(std::make_shared<JournalReceiver>("b", journal_));
  // Adding the same receiver again must not double its notices.
  ServiceFade::AddReceiver(twice);
  ServiceFade::FadeScreen(1, 0, nullptr);
  ServiceFade::FadeScreen(0, 0.2F, nullptr);
  // Five frames are 0.5 s, enough for the fade of 0.2 s to end and send the visible notices.
  Frames(5);
  EXPECT_EQ(journal_, (std::vector<std::string>{"a dark", "b dark", "a visible", "b visible"}));
  EXPECT_TRUE(log_.contains("ServiceFade"));
}

TEST_F(ServiceFadeTest, SetAlphaNeitherShowsNorHidesNorTells) {
  // Hides the fade object before Listen, so this fade's own notice is not recorded.
  ServiceFade::FadeScreen(0, 0, nullptr);
  Listen();
  ServiceFade::SetAlpha(0.7F);
  EXPECT_FALSE(FadeActive());
  EXPECT_TRUE(journal_.empty());
  EXPECT_FLOAT_EQ(Alpha(), 0.7F);
}

TEST_F(ServiceFadeTest, TheLoadingUIFollowsTheProgressOnlyWhileShown) {
  ServiceFade::FadeScreen(1, 0, nullptr);  // the loading UI shows on the dark screen
  auto& fade = *ServiceFade::agent();
  auto* percent = fade.children.at(1)->get_component<engine::ui::Text>();
  auto* indicator = fade.children.at(0)->get_component<engine::ui::Image>();
  SceneLoaderBase::ChangeLoadProgress(0.3F);  // hidden: not heard
  ServiceFade::ShowLoadingUI();
  // Showing starts from an empty text and fill 0; the 0.3 sent before is not caught up.
  EXPECT_EQ(percent->text(), "");
  EXPECT_FLOAT_EQ(indicator->fill_amount(), 0.F);
  SceneLoaderBase::ChangeLoadProgress(0.45F);
  EXPECT_EQ(percent->text(), "45.0%");
  EXPECT_FLOAT_EQ(indicator->fill_amount(), 0.45F);
  ServiceFade::HideLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(0.9F);
  EXPECT_EQ(percent->text(), "45.0%");
  ServiceFade::ShowLoadingUI();
  EXPECT_EQ(percent->text(), "");
}

class FadeWithoutTemplateTest : public ServiceFadeTest {
 protected:
  FadeWithoutTemplateTest() : ServiceFadeTest("loader_nofade") {}
  // Without the service core's own templates.
  void SetUp() override { Boot(); }
};

TEST_F(FadeWithoutTemplateTest, ReceiversHearAtTheOuterThresholdsAndTheCallbackRunsAtOnce) {
  Listen();
  // Without a template the duration of 1 is ignored. Of these targets only 1 counts as dark and
  // only 0.05 as visible; those between tell nobody.
  const std::pair<float, std::vector<std::string>> cases[] = {
      {1.F, {"r dark"}}, {0.95F, {}}, {0.2F, {}}, {0.05F, {"r visible"}}};
  for (const auto& [target, told] : cases) {
    journal_.clear();
    bool called = false;
    ServiceFade::FadeScreen(target, 1, [&] { called = true; });
    EXPECT_TRUE(called) << target;
    EXPECT_EQ(journal_, told) << target;
  }
  EXPECT_TRUE(log_.contains(engine::LogLevel::Warning, "Prefab not found to path FadeScreen"));
}

}  // namespace
}  // namespace KWO::testing
