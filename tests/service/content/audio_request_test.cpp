/*
 * Follows a single sound request from its options through its start to the handle it returns.
 * Options are set on the request, starting it yields a handle onto a stream, and handles to the
 * same sound share that stream, so stopping through one empties the others. The tests cover which
 * options are refused after the start, what an ended or empty handle answers, how callbacks and
 * waiting coroutines finish, and which log lines warn of misuse. Clip lengths are whole numbers of
 * frames, so step counts decide whether a sound has ended.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "audio_fixture.hpp"
#include "engine/app/application_facts.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/data/field_registry.hpp"
#include "engine/core/type_registry.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/audio/audio_handler.hpp"
#include "service/content/audio/audio_stream_container.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_resources.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/timing/coroutine_handler.hpp"

namespace KWO::testing {
namespace {

using Audio::AudioControllerBase;
using Audio::AudioHandler;
using Audio::PlayingSound;

class AudioRequestTest : public AudioServiceTest {
 protected:
  // "hello" lasts 30 frames and "bye" 15, so Step(30) outlasts "bye" with room to spare.
  AudioRequestTest() {
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Languages::Language::English);
    LocalizationManager::AddSound(Clip("hello", 0.5), false);
    LocalizationManager::AddSound(Clip("bye", 0.25), false);
  }
  static AudioHandler Request(const char* name) { return AudioHandler({LocalizationManager::GetSound(name)}); }
  Action Note(std::string text) {
    return [this, text] { calls_.push_back(text); };
  }
  std::vector<std::string> calls_;
};

struct AddCase {
  std::vector<float> before;
  std::vector<float> added;
  std::vector<float> after;
};

TEST_F(AudioRequestTest, AddIntervalsAddsOverTheCommonLength) {
  // An empty list takes the added one whole. Otherwise the sums stop at the shorter list: {1, 2,
  // 3} plus two halves gives {1.5, 2.5, 3}, while {1} plus two halves gives {1.5} and drops the
  // surplus entry.
  const std::vector<AddCase> cases = {
      {{}, {0.5F, 0.5F}, {0.5F, 0.5F}},
      {{1, 2, 3}, {0.5F, 0.5F}, {1.5F, 2.5F, 3}},
      {{1}, {0.5F, 0.5F}, {1.5F}},
      {{1, 2}, {}, {1, 2}},
  };
  for (const auto& c : cases) {
    AudioHandler request;
    request.Intervals(c.before).AddIntervals(c.added);
    EXPECT_THAT(request.Intervals(), ::testing::Pointwise(::testing::FloatEq(), c.after))
        << ::testing::PrintToString(c.before);
  }
}

TEST_F(AudioRequestTest, OptionsThatShapeTheStartAreRefusedAfterIt) {
  AudioHandler request = Request("hello");
  const PlayingSound sound = request.Start();
  // Each of these is refused with a log line of its own. LikeMusic is reported as "Group", because
  // what it changes is the group, and the sound therefore stays in FX.
  request.AllowDuplicate(false).IgnorePause(true).Intervals({1}).StartTime(0.2F).LikeMusic();
  for (const char* name : {"AllowDuplicate", "Ignore Pause", "Intervals", "StartTime", "Group"}) {
    EXPECT_TRUE(log_.contains(std::string("Can't be changed ") + name + " after start")) << name;
  }
  EXPECT_TRUE(request.Intervals().empty());
  EXPECT_FALSE(sound.IgnoreListenerPause());
  EXPECT_TRUE(AudioControllerBase::GetGroup(AudioGroupSettings::FX).IsSoundPlaying("hello"));

  // Volume, pitch and loop, by contrast, act on the running sound through the same request. A
  // volume of -3 reads back as 1.
  request.Volume(-3).Pitch(2).Loop(true);
  EXPECT_FLOAT_EQ(sound.Volume(), 1);
  EXPECT_FLOAT_EQ(sound.Pitch(), 2);
  EXPECT_TRUE(sound.Loop());
}

TEST_F(AudioRequestTest, StartTimeWrapsIntoTheClip) {
  AudioHandler request = Request("hello");
  // The clip is 0.5 s long, so 1.2 s wraps past two whole lengths and playback begins at 0.2 s.
  const PlayingSound sound = request.StartTime(1.2F).Start();
  EXPECT_NEAR(sound.Time(), 0.2F, 1e-3);
}

TEST_F(AudioRequestTest, HandlesOfOneSoundAreEqualAndEmptyTogether) {
  const PlayingSound a = Request("hello").Start();
  const PlayingSound b = AudioControllerBase::GetGroup(AudioGroupSettings::FX).GetPlaying("hello");
  const PlayingSound other = Request("bye").Start();
  struct EqualCase {
    PlayingSound left;
    PlayingSound right;
    bool equal;
  };
  // Equality follows the stream behind the handle, not the handle object: a and b were obtained in
  // different ways yet match, and a default handle equals Empty.
  const std::vector<EqualCase> cases = {
      {a, b, true}, {a, other, false}, {PlayingSound(), PlayingSound::Empty, true}, {a, PlayingSound::Empty, false}};
  for (const auto& c : cases) EXPECT_EQ(c.left == c.right, c.equal);

  // Stopping through one handle ends the shared stream, so b loses it too and a now compares equal
  // to Empty.
  a.Stop();
  EXPECT_FALSE(b.HasStream());
  EXPECT_EQ(a, PlayingSound::Empty);
}

TEST_F(AudioRequestTest, AStoppedHandleLogsGuardedAccessButEmptyNeverDoes) {
  // The guarded-access message belongs to the audio debug category, which is switched on first so
  // that its absence for Empty means something.
  KWODebugExtensions::SetEnabled(KWODebug::Audio, true);
  const PlayingSound sound = Request("bye").Start();
  (void)PlayingSound::Empty.Volume();
  EXPECT_FALSE(log_.contains("Can not access the stream"));
  // 30 frames outlast the 15-frame clip, so the handle has ended by itself. Reading it then gives
  // 0.1 and logs, where the same kind of access on Empty stayed silent.
  Step(30);
  EXPECT_FLOAT_EQ(static_cast<float>(sound), 0.1F);
  EXPECT_TRUE(log_.contains("Can not access the stream because it is already completed!"));
  // A completion callback added after the end is not lost: it is queued and runs one frame later.
  sound.OnComplete(Note("late"));
  EXPECT_TRUE(calls_.empty());
  Step();
  EXPECT_THAT(calls_, ::testing::ElementsAre("late"));
}

TEST_F(AudioRequestTest, DisposeLeavesTheSoundPlaying) {
  const PlayingSound sound = Request("hello").Start();
  const PlayingSound other = AudioControllerBase::GetGroup(AudioGroupSettings::FX).GetPlaying("hello");
  // Dispose detaches only this handle. The stream plays on and the second handle still reaches it.
  sound.Dispose();
  EXPECT_FALSE(sound.HasStream());
  EXPECT_TRUE(other.IsPlaying());
}

TEST_F(AudioRequestTest, FloatConversionStartsAnUnstartedRequest) {
  // A frame is stepped first so that delta_time holds the 1/60 s used in the sum below.
  Step();
  AudioHandler request = Request("hello");
  // Converting an unstarted request starts it and gives the full length: 0.1 + 1/60 + 0.5, about
  // 0.617 s. Converting it again reads the time left on the running sound, 0.5 s.
  const float length = static_cast<float>(request);
  EXPECT_FLOAT_EQ(length, 0.1F + engine_.time().delta_time() + 0.5F);
  EXPECT_TRUE(request.isSoundStarted());
  EXPECT_NEAR(static_cast<float>(request), 0.5F, 1e-3);
  EXPECT_FLOAT_EQ(static_cast<float>(AudioHandler()), 0.1F);
}

TEST_F(AudioRequestTest, StartPhraseSpeaksUntilTheLineEndsAndNotOnAMutedVoiceGroup) {
  std::vector<bool> speaking;
  const Callback<void(bool)> note = [&](bool value) { speaking.push_back(value); };
  // The callback gets true when the line starts and false when it ends, well within the 30 frames.
  // With the voice group muted the start gives Empty and the callback is not called at all, so no
  // speaker is left in the talking state.
  const PlayingSound line = Request("bye").StartPhrase(note);
  EXPECT_TRUE(AudioControllerBase::GetGroup(AudioGroupSettings::VOICE).IsSoundPlaying("bye"));
  EXPECT_TRUE(line.HasStream());
  Step(30);
  EXPECT_THAT(speaking, ::testing::ElementsAre(true, false));

  speaking.clear();
  AudioControllerBase::GetGroup(AudioGroupSettings::VOICE).Mute(true, false);
  EXPECT_EQ(Request("bye").StartPhrase(note), PlayingSound::Empty);
  Step(30);
  EXPECT_TRUE(speaking.empty());
}

TEST_F(AudioRequestTest, WaitGoesOnWhileTheSoundPlays) {
  AudioHandler request = Request("bye");
  bool done = false;
  // Nothing here calls Start: waiting on the request is what sets the sound going. The stop
  // callback can still be added afterwards.
  CoroutineHandler::Start(request.Wait(), Note("waited"), false, false);
  request.OnStop([&] { done = true; });
  int frames = 0;
  // The limit of 60 frames keeps a wait that does not finish from hanging the test. At least 15
  // frames must pass, the 0.25 s of the clip.
  while (calls_.empty() && frames < 60) {
    Step();
    ++frames;
  }
  EXPECT_TRUE(done);
  EXPECT_THAT(calls_, ::testing::ElementsAre("waited"));
  EXPECT_GE(frames, 15);
}

TEST_F(AudioRequestTest, OnlyPooledSourcesAreHandedOut) {
  auto& own = engine_.create_object("Speaker").add_component<engine::AudioSource>();
  int stops = 0;
  // A source supplied by the caller plays under the group's control but is not handed out by
  // TryGetSource, which leaves the pointer null.
  const PlayingSound mine = Request("hello").OnStop([&] { ++stops; }).Start(own);
  auto& group = AudioControllerBase::GetGroup(AudioGroupSettings::FX);
  EXPECT_TRUE(own.is_playing());
  engine::AudioSource* source = nullptr;
  EXPECT_FALSE(mine.TryGetSource(source));
  EXPECT_EQ(source, nullptr);
  EXPECT_EQ(group.Elements().size(), 1U);

  const PlayingSound pooled = Request("bye").Start();
  EXPECT_TRUE(pooled.TryGetSource(source));
  EXPECT_EQ(&source->object(), &group.Holder());

  // Stopping runs the callback once and silences the caller's source. The element count is one
  // again while the pooled sound goes on.
  mine.Stop();
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(own.is_playing());
  EXPECT_EQ(group.Elements().size(), 1U);
  EXPECT_FALSE(PlayingSound::Empty.TryGetSource(source));
}

TEST_F(AudioRequestTest, ClipArraysAreCheckedAndAnEmptyGroupListGivesNothing) {
  EXPECT_TRUE(AudioControllerBase::Play(std::span<const engine::AudioClipRef>()).Clips().empty());
  EXPECT_TRUE(log_.contains("ArgumentNull - AudioClips can not be empty!"));
  // A null first clip rejects the whole array, even though a valid clip follows it.
  const std::vector<engine::AudioClipRef> missing_first = {nullptr, LocalizationManager::GetSound("bye")};
  EXPECT_TRUE(AudioControllerBase::Play(missing_first).Clips().empty());
  EXPECT_TRUE(log_.contains("You're trying to play a NULL AudioClip! Check it."));
  const std::vector<engine::AudioClipRef> both = {LocalizationManager::GetSound("hello"),
                                                  LocalizationManager::GetSound("bye")};
  EXPECT_EQ(AudioControllerBase::Play(both).Clips().size(), 2U);
  EXPECT_EQ(AudioControllerBase::PlayRandom(both).Clips().size(), 1U);

  EXPECT_EQ(AudioControllerBase::GetGroups(true).size(), 1U);
  EXPECT_EQ(AudioControllerBase::GetGroups(false).size(), 2U);
}

TEST_F(AudioRequestTest, EditorWarnsOfARequestThatNeverStarted) {
  // The warning is expected on the editor platform, so the test switches to it before dropping a
  // request. The log appears once the inner scope destroys the request, and it names the file that
  // made it.
  engine_.facts().set_platform(engine::Platform::Editor);
  { const AudioHandler forgotten = Request("hello"); }
  EXPECT_TRUE(log_.contains("Sound won't be played because you did not call Start()\n"));
  EXPECT_TRUE(log_.contains("audio_request_test.cpp"));
  // Cleared so that the later absence check covers only the request with its warning disabled and
  // the one that was started.
  log_.clear();
  {
    AudioHandler quiet = Request("hello");
    quiet.DisableWarning();
  }
  Request("hello").Start();
  EXPECT_FALSE(log_.contains("did not call Start()"));

  // A looping sound does not reach a natural end, so adding a completion callback to it is logged.
  Request("bye").Loop(true).Start().OnComplete(Note("never"));
  EXPECT_TRUE(log_.contains("while the sound is in the loop"));
}

TEST_F(AudioRequestTest, AuthoredFieldsAreRegistered) {
  const auto* type = engine::TypeRegistry::instance().find(std::type_index(typeid(AudioHandler)));
  ASSERT_NE(type, nullptr);
  std::vector<std::string> names;
  for (const auto* field : engine::FieldRegistry::instance().fields_of(*type)) names.push_back(field->name);
  // ElementsAre also fixes the order, so reordering the registered fields fails here as much as
  // renaming them.
  EXPECT_THAT(names, ::testing::ElementsAre("loop", "volume", "stream_group_id", "duplicates_allowed"));
}

}  // namespace
}  // namespace KWO::testing
