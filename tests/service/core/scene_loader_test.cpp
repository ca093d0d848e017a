/*
 * Runs scene transitions frame by frame and checks the active scene, the fade's alpha and the
 * progress values the loader publishes. The fixture boots the service core and records every
 * progress value after that; the tests start a switch, step frames until the loader is idle and
 * compare. They cover refused and missing targets, fade timing, held activation, simulated
 * transitions, throwing handlers, the boot switch and queued loadables.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "service/core/ads/ads_interop.hpp"
#include "service/core/scenes/loadable.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/scenes/service_fade.hpp"
#include "service/core/scenes/transition_handler.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "service/core/timing/next_frame_call.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

// Boots the loader fixture (InitScene, MainMenu, Map, Blin, RateMe; fade
// template present) and records every published progress value.
class SceneLoaderTest : public ServiceTest {
 protected:
  explicit SceneLoaderTest(const std::string& fixture = "loader") : ServiceTest(fixture) {}

  void BootWith(bool static_awake) {
    // The hook has to be in the table before Boot, which is what runs it. The progress handler is
    // added after Boot, so values published during it are not recorded.
    if (static_awake) table_.Add(StartupWave::AfterFirstScene, "StaticAwake", &SceneLoaderBase::StaticAwake);
    InstallServiceCore(engine_, table_);
    Boot();
    SceneLoaderBase::SubscribeLoadProgress(
        WithToken<void(float)>(this, [this](float p) { progress_.push_back(p); }));
  }
  void SetUp() override { BootWith(false); }

  std::string Active() { return engine_.scenes().active().name(); }
  // Without a fade agent the result is -1, which no real alpha can match.
  float Alpha() { return ServiceFade::agent() ? ServiceFade::agent()->fade_group->alpha : -1.F; }
  // Steps until no transition runs (at most `frames` frames).
  void RunTransition(int frames = 200, double dt = 0.1) {
    // Reaching the limit is not reported here: a stuck transition shows only in the checks that
    // follow. The defaults allow 200 x 0.1 = 20 s.
    for (int i = 0; i < frames && SceneLoaderBase::IsLoadingLevel(); ++i) Frames(1, dt);
  }

  StartupHookTable table_;
  std::vector<float> progress_;
};

TEST_F(SceneLoaderTest, OneSwitchAtATimeAndNoSwitchToNone) {
  const TransitionPtr first = SceneLoaderBase::SwitchToScene("Map");
  ASSERT_TRUE(first);
  // While Map is loading, a second request gets the running transition back and an error is
  // logged; Blin is not queued.
  EXPECT_EQ(SceneLoaderBase::SwitchToScene("Blin"), first);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "There is still a transition to the scene"));
  RunTransition();
  EXPECT_EQ(Active(), "Map");
  for (const std::string target : {"None", ""}) {
    EXPECT_EQ(SceneLoaderBase::SwitchToScene(target), nullptr) << target;
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  }
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Switch to Null scene is impossible!"));
  // A transition that has already run is refused, so each switch needs a new one.
  EXPECT_EQ(SceneLoaderBase::ApplyTransition(first), nullptr);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "cannot be reused"));
}

TEST_F(SceneLoaderTest, MainTransitionDarkensObscuresLoadsAndBrightens) {
  int obscured = 0;
  SceneLoaderBase::SubscribeScreenObscured(WithToken<void()>(this, [&] {
    ++obscured;
    // Checked inside the callback, because the screen must already be fully dark at the moment it
    // is raised.
    EXPECT_FLOAT_EQ(Alpha(), 1.F);
  }));
  auto transition = SceneLoaderBase::SwitchToScene("Map", 0.3F);
  // The 0.3 s passed above is the darkening time; this sets the brightening time separately.
  transition->FadeOutDuration(0.7F);
  int darkening = 0;
  while (obscured == 0 && darkening < 50) {
    Frames(1);
    ++darkening;
  }
  EXPECT_EQ(darkening, 3);  // starts next frame, its first step included: 0.3 s at 0.1 s a frame
  RunTransition();
  EXPECT_EQ(Active(), "Map");
  ASSERT_FALSE(progress_.empty());
  EXPECT_FLOAT_EQ(progress_.front(), 0.01F);
  EXPECT_FLOAT_EQ(progress_.back(), 1.F);
  int brightening = 0;
  // Loading is over before the screen is bright again, so the remaining frames are counted until
  // the fade object turns itself off: 0.7 s at 0.1 s a frame gives 7.
  while (ServiceFade::agent()->object().active_self() && brightening < 50) {
    Frames(1);
    ++brightening;
  }
  EXPECT_EQ(brightening, 7);
  EXPECT_FLOAT_EQ(Alpha(), 0.F);
}

TEST_F(SceneLoaderTest, AnimationDurationHoldsTheEndOfLoading) {
  // The load takes 0.3 s, much less than the 2 s animation, so the animation decides when progress
  // reaches 1.
  engine_.scenes().set_load_duration("Map", 0.3);
  auto transition = SceneLoaderBase::SwitchToScene("Map", 0);
  transition->AnimationDuration(2);
  double reached_one = -1;
  double loading_began = -1;
  // Keyed by a local variable, not by the fixture, so it counts as a second handler beside the
  // recorder. It notes the time of the first 0.01 and of the first 1; -1 means not seen yet.
  SceneLoaderBase::SubscribeLoadProgress(WithToken<void(float)>(&loading_began, [&](float p) {
    const double now = engine_.time().unscaled_time_precise();
    if (p == 0.01F && loading_began < 0) loading_began = now;
    if (p == 1.F && reached_one < 0) reached_one = now;
  }));
  RunTransition();
  ASSERT_GE(loading_began, 0);
  EXPECT_GE(reached_one - loading_began, 2.0 - 1e-6);
  // The upper bound leaves room for three frames of 0.1 s beyond the 2 s.
  EXPECT_LE(reached_one - loading_began, 2.3);
}

TEST_F(SceneLoaderTest, HeldActivationStaysAtNinetyFivePercentUntilAllowed) {
  auto transition = SceneLoaderBase::SwitchToScene("Map", 0);
  transition->AllowSceneActivation(false);
  // Enough frames for loading to get as far as it can. With activation held, progress stops at
  // 0.95 and the boot scene stays active.
  Frames(20);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(Active(), "InitScene");
  EXPECT_FLOAT_EQ(progress_.back(), 0.95F);
  transition->AllowSceneActivation(true);
  RunTransition();
  EXPECT_EQ(Active(), "Map");
  EXPECT_FLOAT_EQ(progress_.back(), 1.F);
}

TEST_F(SceneLoaderTest, MissingTargetLoadsTheFirstScene) {
  SceneLoaderBase::SwitchToScene("Nowhere", 0);
  RunTransition();
  EXPECT_EQ(Active(), "MainMenu");
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

TEST_F(SceneLoaderTest, TransitionMethodNoneFadesInNoTime) {
  // The None method wins over the 3 s given here, so both durations are 0.
  auto transition = SceneLoaderBase::SwitchToScene("Map", TransitionMethod::None, 3.F);
  EXPECT_EQ(transition->fade_in_duration, 0.F);
  EXPECT_EQ(transition->fade_out_duration, 0.F);
  // A negative duration selects the default of 0.5 s.
  auto defaults = std::make_shared<TransitionHandlerMain>("Map", -1.F);
  EXPECT_EQ(defaults->fade_in_duration, 0.5F);
}

TEST_F(SceneLoaderTest, SceneActiveIgnoresCaseAndNoneMatchesTheBootScene) {
  EXPECT_TRUE(SceneLoaderBase::IsSceneActive("initscene"));
  EXPECT_TRUE(SceneLoaderBase::IsSceneActive("none"));
  EXPECT_FALSE(SceneLoaderBase::IsSceneActive("Map"));
}

TEST_F(SceneLoaderTest, SimulatedTransitionWaitsForTheAdAndCallsBackWhenBrightening) {
  int changed = 0;
  bool ad_asked = false;
  SceneLoaderBase::SimulateTransition(
      [&] {
        ++changed;
        // The callback runs once the loader no longer counts as busy, so it may start a new
        // switch.
        EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
      },
      [&] {
        ad_asked = true;
        // The ad is reported as closed only on the next frame, so the transition really has to
        // wait. No scene is loaded, which is why InitScene is still active at the end.
        NextFrameCall::Add([] { AdsInterop::isFullscreenAdVisible(false); });
      },
      0.F);
  RunTransition();
  EXPECT_TRUE(ad_asked);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(Active(), "InitScene");
}

TEST_F(SceneLoaderTest, AThrowingProgressHandlerStopsTheLaterOnesForThatValue) {
  std::vector<float> later;
  SceneLoaderState& state = engine_.module_state<SceneLoaderState>();
  // Removes the fixture's recorder, so the throwing handler comes first and the fixture's token is
  // free for the later one.
  state.OnLoadProgressChange.clear();
  SceneLoaderBase::SubscribeLoadProgress(WithToken<void(float)>(&later, [](float) { throw std::runtime_error("bad"); }));
  SceneLoaderBase::SubscribeLoadProgress(WithToken<void(float)>(this, [&](float p) { later.push_back(p); }));
  SceneLoaderBase::ChangeLoadProgress(0.5F);
  // The exception ends the round for this value, so the second handler never sees 0.5; the failure
  // is logged under the event's name.
  EXPECT_TRUE(later.empty());
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "OnLoadProgressChange"));
}

class BootTest : public SceneLoaderTest {
 protected:
  // Left empty because the test calls BootWith itself, with the startup hook registered.
  void SetUp() override {}
};

TEST_F(BootTest, TheBootSceneSwitchesToTheFirstSceneAtTheEndOfTheFirstFrame) {
  BootWith(true);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "MainMenu");
  RunTransition();
  EXPECT_EQ(Active(), "MainMenu");
}

// A loadable whose work takes `frames` frames.
class FramesLoadable final : public LoadableObject {
 public:
  FramesLoadable(std::string id, int frames) : LoadableObject(std::move(id)), frames_(frames) {}
  // Zero frames counts as finished and avoids 0 / 0. With 2 frames the value goes 0, 0.5, 1.
  float progress() const override { return frames_ == 0 ? 1.F : static_cast<float>(done_) / static_cast<float>(frames_); }
  int runs = 0;

 protected:
  engine::RoutinePtr GetInstruction() override {
    ++runs;
    // The object is passed as a parameter and not captured: captures live in the lambda, which is
    // gone before the coroutine resumes, while parameters are kept in the coroutine's frame. The
    // loadable itself must outlive the routine.
    return engine::routine([](FramesLoadable* self) -> engine::Coroutine {
      while (self->done_ < self->frames_) {
        // Counted before the yield, so progress reaches 1 one frame before the routine ends.
        ++self->done_;
        co_yield engine::next_frame();
      }
    }(this));
  }

 private:
  int frames_;
  int done_ = 0;
};

TEST_F(SceneLoaderTest, QueuedLoadablesRunOnceEachWithSmoothedThirds) {
  std::vector<std::shared_ptr<FramesLoadable>> loadables;
  for (const char* id : {"a", "b", "c"}) {
    loadables.push_back(std::make_shared<FramesLoadable>(id, 2));
    loadables.back()->LoadForNextScene();
  }
  // The first loadable is already waiting, so the queue stays at 3 and it still runs only once.
  loadables[0]->LoadForNextScene();  // queued once
  EXPECT_EQ(SceneLoaderBase::Loadables().size(), 3u);
  SceneLoaderBase::SwitchToScene("Map", 0);
  RunTransition(200, 0.05);
  for (const auto& loadable : loadables) {
    EXPECT_EQ(loadable->runs, 1);
    EXPECT_TRUE(loadable->isDone());
  }
  for (std::size_t i = 1; i < progress_.size(); ++i) {
    // Leaves out the starting values up to 0.02 and the end from 0.9 on. In between, a loadable's
    // own progress jumps by 0.5 a frame, but the published value may rise by at most 0.05 a step,
    // plus a little for rounding.
    if (progress_[i] > 0.02F && progress_[i - 1] > 0.02F && progress_[i] < 0.9F) {
      EXPECT_LE(progress_[i] - progress_[i - 1], 0.05F + 1e-4F) << i;
    }
  }
  EXPECT_TRUE(SceneLoaderBase::Loadables().empty());
  EXPECT_EQ(Active(), "Map");
}

}  // namespace
}  // namespace KWO::testing
