/*
 * Checks the pause state shared by game code, the operating system and fullscreen ads, and its
 * effects on time scale, audio and tweens. A request by code takes a lock that makes system
 * requests have no effect until code unpauses. Each real change of state reaches the subscribers,
 * and the fixture records them in order. The tween part remembers which tweens a pause stopped, so
 * that the unpause resumes just those.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "service/core/ads/ads_interop.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "service/core/pause/tween_init.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "service_fixture.hpp"
#include "tween/tw.hpp"

namespace KWO::testing {
namespace {

using Initialize::TweenInit;

// An engine booted with the pause service's two start-up hooks; every pause
// event is recorded.
class PauseTest : public ServiceTest {
 protected:
  // The hooks go into the table before it is handed to the service and before the boot that runs
  // their wave. The recorder subscribes last, so it holds only changes made by the test.
  void SetUp() override {
    hooks_.Add(StartupWave::AfterFirstScene, "PauseManager.StaticAwake", &PauseManager::StaticAwake);
    hooks_.Add(StartupWave::AfterFirstScene, "TweenInit.InitDefault", &TweenInit::InitDefault);
    InstallServiceCore(engine_, hooks_);
    Boot();
    PauseManager::OnPause() += WithToken<void(bool)>(this, [this](bool paused) { events_.push_back(paused); });
  }

  float TimeScale() const { return engine_.time().time_scale(); }
  bool ListenerPaused() { return engine_.audio().listener_paused(); }

  StartupHookTable hooks_;
  std::vector<bool> events_;
};

TEST_F(PauseTest, APauseByCodeLocksOutTheSystemUntilCodeUnpauses) {
  // The checks at the end look for Info lines, which are printed only for enabled channels.
  KWODebugExtensions::SetEnabled(KWODebug::SceneLoader, true);
  enum Source { Code, System, Ad };
  struct Step {
    Source source;
    bool value;
    bool paused;
    bool allowAppPause;
  };
  // The steps build on each other: each row starts from the state the row before it left, so
  // moving or removing one changes what the later rows must expect.
  const Step steps[] = {
      {Code, true, true, false},     // paused by code: locked
      {Code, true, true, false},     // the second request changes nothing
      {System, false, true, false},  // the system's resume is ignored
      {Code, false, false, true},    // unlocked
      {System, true, true, true},    // paused by the system
      {System, false, false, true},  // and resumed by it
      {System, true, true, true},
      {Code, true, true, false},     // code takes the system's pause over
      {System, false, true, false},
      {Code, false, false, true},
      {Ad, true, false, true},       // an ad on screen: the system's pause is ignored
      {Ad, false, true, true},       // once it is gone it applies again
  };
  int index = 0;
  for (const Step& step : steps) {
    switch (step.source) {
      case Code: PauseManager::SetPause(step.value); break;
      case System: engine_.set_application_paused(step.value); break;
      case Ad:
        // For an ad step the value is only the ad's visibility; the system always asks for a
        // pause. It is asked again after the ad closes, and only that second request takes effect.
        AdsInterop::isFullscreenAdVisible(step.value);
        engine_.set_application_paused(true);
        break;
    }
    EXPECT_EQ(PauseManager::pauseState(), step.paused) << "step " << index;
    EXPECT_EQ(PauseManager::allowAppPause(), step.allowAppPause) << "step " << index;
    EXPECT_EQ(TimeScale(), step.paused ? 0.F : 1.F) << "step " << index;
    EXPECT_EQ(ListenerPaused(), step.paused) << "step " << index;
    ++index;
  }
  // Twelve steps give seven events, from steps 0, 3, 4, 5, 6, 9 and 11. Step 7, where code takes
  // over a system pause, changes the lock but not the state, so it raises none.
  EXPECT_EQ(events_, (std::vector<bool>{true, false, true, false, true, false, true}));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Info, "App pause locked"));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Info, "App pause unlocked"));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Info, "Application pause: True"));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Info, "Application pause: False"));
}

TEST_F(PauseTest, TogglePauseGoesThroughTheRequestByCode) {
  PauseManager::TogglePause();
  EXPECT_TRUE(PauseManager::IsPaused());
  // The lock shows that the toggle takes the same path as SetPause and not that of a system pause.
  EXPECT_FALSE(PauseManager::allowAppPause());
  PauseManager::TogglePause();
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_TRUE(PauseManager::allowAppPause());
}

TEST_F(PauseTest, ATimeScaleRaisedDuringThePauseIsUndoneAtTheNextPhysicsStep) {
  PauseManager::SetPause(true);
  Frames(3);
  // Stands for game code that sets the time scale without knowing of the pause; the watcher must
  // bring it back to 0.
  engine_.time().set_time_scale(1);
  Frames(1);
  EXPECT_EQ(TimeScale(), 0.F);
  PauseManager::SetPause(false);
  Frames(1);  // the watcher ends at the first physics step after the unpause
  // A value other than 0 and 1 shows that nothing writes the time scale any more: a watcher still
  // running would set it to 0.
  engine_.time().set_time_scale(0.5F);
  Frames(3);
  EXPECT_EQ(TimeScale(), 0.5F);
}

TEST_F(PauseTest, AFailingSubscriberIsDroppedAndThePauseStillApplies) {
  int failures = 0;
  PauseManager::OnPause() += WithToken<void(bool)>(&failures, [&failures](bool) {
    ++failures;
    throw std::runtime_error("listener broke");
  });
  PauseManager::SetPause(true);
  PauseManager::SetPause(false);
  // The subscriber throws on the pause and is removed, so the unpause no longer calls it. The
  // recorder, subscribed earlier, hears both changes.
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(events_, (std::vector<bool>{true, false}));
  EXPECT_EQ(TimeScale(), 1.F);
  EXPECT_TRUE(log_.contains("listener broke"));
}

TEST_F(PauseTest, TweensTheGamePausedItselfStayPausedAfterTheUnpause) {
  const auto idle = [](float) {};
  const engine::tw::Tween t1 = engine::tw::virtual_float(0, 1, 10, idle);
  const engine::tw::Tween t2 = engine::tw::virtual_float(0, 1, 10, idle);
  const engine::tw::Tween t3 = engine::tw::virtual_float(0, 1, 10, idle);
  // Paused before the pause service acts, so this tween is not among the remembered ones and the
  // unpause must leave it alone.
  t1.pause();
  PauseManager::SetPause(true);
  EXPECT_FALSE(t2.is_playing());
  EXPECT_FALSE(t3.is_playing());
  ASSERT_TRUE(TweenInit::pausedTweens());
  EXPECT_EQ(*TweenInit::pausedTweens(), (std::vector<engine::tw::Tween>{t2, t3}));
  // A remembered tween may die during the pause. The unpause has to pass over it without an error
  // and still resume the other one.
  t3.kill();
  PauseManager::SetPause(false);
  EXPECT_FALSE(t1.is_playing());
  EXPECT_TRUE(t2.is_playing());
  EXPECT_FALSE(t3.is_active());
  EXPECT_FALSE(TweenInit::pausedTweens());
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0u);
}

TEST_F(PauseTest, APauseWithoutRunningTweensRemembersNone) {
  PauseManager::SetPause(true);
  // With nothing to resume there is no list at all, not an empty one, so callers must test it
  // before reading it. The unpause below runs with no list.
  EXPECT_FALSE(TweenInit::pausedTweens());
  PauseManager::SetPause(false);
}

}  // namespace
}  // namespace KWO::testing
