/*
 * Runs scene transitions with sounds playing, to see what is stopped, what is refused and what
 * plays on. Music must survive each step, while a voice line is stopped when the screen is
 * obscured and new ones are refused until enough of the load is done. A refused start still owes
 * its stop callbacks, which come after a delay. The last test loads scenes whose scripts ask for
 * sounds in their start-up callbacks and expects those requests to be granted.
 */
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "audio_fixture.hpp"
#include "engine/core/script.hpp"
#include "engine/core/scene_object.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/audio/audio_handler.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_resources.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "support/code_scenes.hpp"

namespace KWO::testing {
namespace {

using Audio::AudioControllerBase;
using Audio::PlayingSound;

class AudioSceneChangeTest : public AudioServiceTest {
 protected:
  AudioSceneChangeTest() : AudioServiceTest("loader") {
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Languages::Language::English);
    LocalizationManager::AddSound(Clip("song", 2), false);
    // Five seconds keep the line from ending by itself during the short fade, so its silence at
    // the obscured moment comes from being stopped.
    LocalizationManager::AddSound(Clip("hello", 5), false);
  }
  // Steps of 0.1 s, checking that the music never stops.
  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) {
      // The music is checked after each single step, so even a gap of one frame fails.
      engine_.step_frames(1, 0.1);
      EXPECT_TRUE(AudioControllerBase::IsSoundPlaying("song"));
    }
  }
};

TEST_F(AudioSceneChangeTest, VoiceStopsWhenObscuredIsRefusedUntilHalfLoadedAndMusicPlaysOn) {
  AudioControllerBase::PlayMusic("song");
  AudioControllerBase::PlayVoice("hello");
  bool obscured = false;
  // The voice is checked inside the callback, so it must already be silent when subscribers learn
  // that the screen is covered.
  SceneLoaderBase::SubscribeScreenObscured(WithToken<void()>(this, [&] {
    obscured = true;
    EXPECT_FALSE(AudioControllerBase::IsSoundPlaying("hello"));
  }));
  float progress = 0;
  SceneLoaderBase::SubscribeLoadProgress(WithToken<void(float)>(this, [&](float p) { progress = p; }));
  SceneLoaderBase::SwitchToScene("Map", 0.3F);
  for (int i = 0; i < 50 && !obscured; ++i) Frames(1);
  ASSERT_TRUE(obscured);

  std::vector<std::string> calls;
  // The refusal holds only while the load is at most half done, so the rest of the test depends on
  // this.
  ASSERT_LE(progress, 0.5F);
  const PlayingSound refused = Audio::AudioHandler({LocalizationManager::GetSound("hello")})
                                   .Group(AudioGroupSettings::VOICE)
                                   .OnStop([&] { calls.push_back("stop"); })
                                   .OnComplete([&] { calls.push_back("complete"); })
                                   .Start();
  EXPECT_EQ(refused, PlayingSound::Empty);
  // Nine steps make 0.9 s, with nothing called yet; two more make 1.1 s, and the stop has run.
  // Completion is not called, unlike for a request without clips, where both run on the next
  // frame.
  Frames(9);
  EXPECT_TRUE(calls.empty());
  Frames(2);
  EXPECT_THAT(calls, ::testing::ElementsAre("stop"));

  for (int i = 0; i < 200 && SceneLoaderBase::IsLoadingLevel(); ++i) Frames(1);
  EXPECT_EQ(engine_.scenes().active().name(), "Map");
  EXPECT_TRUE(AudioControllerBase::IsSoundPlaying("song"));
  // With the load finished, voice is accepted again.
  EXPECT_TRUE(AudioControllerBase::PlayVoice("hello").HasStream());
}

// The delayed stop calls of a refused start skip a target that died in the
// meantime (the scene that asked is usually on its way out) and still reach
// the live ones, with nothing logged.
TEST_F(AudioSceneChangeTest, ARefusedStartsDelayedStopSkipsATargetThatDied) {
  struct Listener : engine::Component {
    // Must be set before Stopped can run, as the callback writes through it.
    std::vector<std::string>* calls = nullptr;
    void Stopped() { calls->push_back("leaving"); }
  };
  std::vector<std::string> calls;
  auto& leaving = engine_.create_object("Leaving").add_component<Listener>();
  leaving.calls = &calls;
  SceneLoaderBase::SwitchToScene("Map", 0.3F);
  // Steps the engine directly instead of through Frames, whose music check would fail because no
  // song plays here.
  for (int i = 0; i < 50 && AudioControllerBase::IsValidPlay(); ++i) engine_.step_frames(1, 0.1);
  ASSERT_FALSE(AudioControllerBase::IsValidPlay());
  // Bind ties the first callback to the component, so it can be skipped once that is destroyed.
  // The plain lambda has no such target and must still run.
  const PlayingSound refused = Audio::AudioHandler({LocalizationManager::GetSound("hello")})
                                   .Group(AudioGroupSettings::VOICE)
                                   .OnStop(Bind(&leaving, &Listener::Stopped))
                                   .OnStop([&] { calls.push_back("staying"); })
                                   .Start();
  EXPECT_EQ(refused, PlayingSound::Empty);
  engine_.destroy(leaving.object());
  log_.clear();
  // 1.2 s carries the test past the delay before the stop callbacks run.
  engine_.step_frames(12, 0.1);
  EXPECT_THAT(calls, ::testing::ElementsAre("staying"));
  EXPECT_EQ(log_.count(engine::LogLevel::Exception), 0U);
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0U);
}

// Asks for a sound of its own in each start-up callback, as the dish scenes
// open their music and first voice line, and keeps what each request gave.
class StartUpSounds final : public engine::Script {
 public:
  void awake() override { Ask("awake"); }
  void on_enable() override { Ask("enable"); }
  void start() override { Ask("start"); }

  // Ask needs this set, and the scene builder assigns it right after add_component returns, so
  // awake has to run later than that assignment.
  std::map<std::string, PlayingSound>* granted = nullptr;

 private:
  void Ask(const std::string& callback) {
    (*granted)[callback] = Audio::AudioHandler({LocalizationManager::GetSound(callback + "-line")}).Start();
  }
};

TEST_F(AudioSceneChangeTest, ANewSceneHearsWhatItAsksForInItsCreationEnableAndStart) {
  const std::vector<std::string> callbacks{"awake", "enable", "start"};
  // The lines last five seconds so that they are still playing when the load has finished and the
  // checks are made.
  for (const std::string& callback : callbacks) LocalizationManager::AddSound(Clip(callback + "-line", 5), false);
  std::map<std::string, PlayingSound> granted;
  auto scenes = std::make_shared<test_support::CodeScenes>();
  const auto with_sounds = [&granted](engine::Engine& engine) {
    engine.create_object("Sounds").add_component<StartUpSounds>().granted = &granted;
  };
  // Both routes get the same script under different scene names, so the active name proves that
  // each transition really arrived.
  scenes->builders = {{"Map", with_sounds}, {"Blin", with_sounds}};
  engine_.scenes().set_content_loader(scenes);
  AudioControllerBase::PlayMusic("song");  // the controller now follows the transitions

  struct Case {
    const char* label;
    const char* target;
    std::function<void(const std::string&)> enter;
  };
  const Case cases[] = {
      {"main transition", "Map", [](const std::string& target) { SceneLoaderBase::SwitchToScene(target, 0.3F); }},
      {"via empty", "Blin", [](const std::string& target) { SceneLoaderBase::SwitchViaEmpty(target); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Emptied for each route, so that grants from the first cannot satisfy the second.
    granted.clear();
    c.enter(c.target);
    for (int i = 0; i < 200 && SceneLoaderBase::IsLoadingLevel(); ++i) Frames(1);
    ASSERT_EQ(engine_.scenes().active().name(), c.target);
    // Checked before the lookups, because operator[] would add an empty handle for a callback that
    // had not run.
    ASSERT_EQ(granted.size(), callbacks.size());
    for (const std::string& callback : callbacks) {
      EXPECT_NE(granted[callback], PlayingSound::Empty) << callback;
      EXPECT_TRUE(AudioControllerBase::IsSoundPlaying(callback + "-line")) << callback;
    }
  }
}

}  // namespace
}  // namespace KWO::testing
