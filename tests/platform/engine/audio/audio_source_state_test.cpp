/*
 * Checks what an audio source reports, playing or not and at which sample, after sequences of
 * calls and engine frames. Most behaviour sits in a table: each StateCase runs its calls on a
 * fresh source with one second of silence, and the parameterised test then compares the state. The
 * position moves only when frames are stepped, so expected positions are frame counts times
 * kPerFrame. The tests after the table cover clamping, warnings, and handles to destroyed sources
 * or killed clips.
 */
#include <functional>

#include "platform/engine/audio/audio_fixture.hpp"

namespace engine::testing {
namespace {

// One second of silence at 48 000 Hz: 800 samples per 1/60 s frame.
constexpr int kRate = 48000;
constexpr int kPerFrame = 800;

// Hands the table's lambdas what they need from the fixture. They capture nothing and stand
// outside the test class, so they cannot reach its protected members, and step is therefore passed
// as a function.
struct Scenario {
  AudioSource& source;
  AudioSystem& audio;
  SceneObject& holder;
  std::function<void(int)> step;
};

struct StateCase {
  const char* name;
  std::function<void(Scenario&)> calls;
  bool playing;
  std::int64_t samples;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name for the parameter
// instead of its raw bytes.
void PrintTo(const StateCase& c, std::ostream* out) { *out << c.name; }

class AudioSourceState : public AudioTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(AudioSourceState, PlayingAndPositionAfterCalls) {
  auto& source = add_source(make_silence("second", 1.0, kRate, 1));
  Scenario scenario{source, audio(), holder_, [this](int frames) { step(frames); }};
  GetParam().calls(scenario);
  EXPECT_EQ(source.is_playing(), GetParam().playing);
  EXPECT_EQ(source.time_samples(), GetParam().samples);
  // Seconds must follow from the sample position: 24000 samples at 48000 Hz read as 0.5.
  EXPECT_FLOAT_EQ(source.time(), static_cast<float>(GetParam().samples) / kRate);
}

const StateCase kStateCases[] = {
    {"playing advances", [](Scenario& s) { s.source.play(); s.step(30); }, true, 30 * kPerFrame},
    {"listener pause freezes",
     [](Scenario& s) {
       s.source.play();
       s.step(10);
       // A listener pause holds the position but leaves is_playing() true, unlike pause() on the
       // source itself.
       s.audio.set_listener_paused(true);
       s.step(20);
     },
     true, 10 * kPerFrame},
    {"play during the listener pause stays at its start",
     [](Scenario& s) {
       s.audio.set_listener_paused(true);
       s.source.play();
       s.step(20);
     },
     true, 0},
    {"listener unpaused moves on",
     [](Scenario& s) {
       s.audio.set_listener_paused(true);
       s.source.play();
       s.step(20);
       s.audio.set_listener_paused(false);
       s.step(3);
     },
     true, 3 * kPerFrame},
    {"ignoring the listener pause advances",
     [](Scenario& s) {
       s.source.set_ignore_listener_pause(true);
       s.audio.set_listener_paused(true);
       s.source.play();
       s.step(20);
     },
     true, 20 * kPerFrame},
    {"pitch 0 freezes",
     [](Scenario& s) {
       // Pitch scales the advance, so 0 holds the position while the source still counts as
       // playing.
       s.source.set_pitch(0);
       s.source.play();
       s.step(20);
     },
     true, 0},
    {"muted advances",
     [](Scenario& s) {
       s.source.set_mute(true);
       s.source.play();
       s.step(30);
     },
     true, 30 * kPerFrame},
    {"volume 0 advances",
     [](Scenario& s) {
       s.source.set_volume(0);
       s.source.play();
       s.step(30);
     },
     true, 30 * kPerFrame},
    {"source pause keeps the position",
     [](Scenario& s) {
       s.source.play();
       s.step(30);
       s.source.pause();
       s.step(10);
     },
     false, 30 * kPerFrame},
    {"play after pause resumes",
     [](Scenario& s) {
       s.source.play();
       s.step(30);
       s.source.pause();
       s.step(10);
       s.source.play();
       s.step(6);
     },
     true, 36 * kPerFrame},
    {"play on a playing source changes nothing",
     [](Scenario& s) {
       s.source.play();
       s.step(30);
       // A second play() must not restart the clip: 30 + 6 frames have to add up to 36.
       s.source.play();
       s.step(6);
     },
     true, 36 * kPerFrame},
    {"stop rewinds",
     [](Scenario& s) {
       s.source.play();
       s.step(30);
       // No frame follows, so stop() must show its effect at once.
       s.source.stop();
     },
     false, 0},
    {"natural end rewinds", [](Scenario& s) { s.source.play(); s.step(60); }, false, 0},
    {"looping wraps",
     [](Scenario& s) {
       s.source.set_loop(true);
       s.source.play();
       // 72 frames are 57600 samples. Less one clip length of 48000, that leaves 9600, or 12
       // frames.
       s.step(72);
     },
     true, 12 * kPerFrame},
    {"set_time then play starts there",
     [](Scenario& s) {
       // Seeking before play() sets the start: 24000 samples plus 6 * 800 gives 28800.
       s.source.set_time(0.5f);
       s.source.play();
       s.step(6);
     },
     true, kRate / 2 + 6 * kPerFrame},
    {"set_time while playing seeks",
     [](Scenario& s) {
       s.source.play();
       s.step(30);
       // The seek replaces the 24000 samples already played: 0.1 s is 4800, and one more frame
       // makes 5600.
       s.source.set_time(0.1f);
       s.step(1);
     },
     true, kRate / 10 + kPerFrame},
    {"set_time past the end clamps to the last sample", [](Scenario& s) { s.source.set_time(5.0f); }, false,
     kRate - 1},
    {"negative set_time_samples clamps to 0", [](Scenario& s) { s.source.set_time_samples(-20); }, false, 0},
    {"clip change rewinds",
     [](Scenario& s) {
       s.source.play();
       s.step(30);
       s.source.set_clip(make_silence("other", 1.0, kRate, 1));
     },
     false, 0},
    {"no clip", [](Scenario& s) { s.source.set_clip(nullptr); s.source.play(); s.step(5); }, false, 0},
    {"dead clip",
     [](Scenario& s) {
       s.source.play();
       s.step(5);
       // The source still holds its clip here, so the killed state alone has to end playback by
       // the next frame.
       s.source.clip().shared()->kill();
       s.step(1);
     },
     false, 0},
    {"disabling stops",
     [](Scenario& s) {
       s.source.play();
       s.step(30);
       s.source.set_enabled(false);
       // Enabling again must not resume or restart the source, as play_on_enable is off.
       s.source.set_enabled(true);
       s.step(5);
     },
     false, 0},
    {"deactivating the object stops",
     [](Scenario& s) {
       s.source.play();
       s.step(30);
       s.holder.set_active(false);
       s.holder.set_active(true);
       s.step(5);
     },
     false, 0},
    {"play_on_enable plays on activation",
     [](Scenario& s) {
       // The holder is already active when the flag is set, so it is switched off and on to cause
       // an activation.
       s.source.set_play_on_enable(true);
       s.holder.set_active(false);
       s.holder.set_active(true);
       s.step(6);
     },
     true, 6 * kPerFrame},
    // Known edge: paused before its first advance, a source reads like one
    // that ended ("not playing, position 0").
    {"paused before its first advance",
     [](Scenario& s) {
       s.source.play();
       s.source.pause();
       s.step(5);
     },
     false, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, AudioSourceState, ::testing::ValuesIn(kStateCases));

using AudioSourceBehaviour = AudioTest;

// Having a clip is not enough to start a source; it needs a play() call. Playing without a clip is
// refused with a warning and does not throw.
TEST_F(AudioSourceBehaviour, NewSourcesStaySilentAndPlayWithoutAClipWarns) {
  auto& source = add_source(make_silence("clip", 1.0, kRate, 1));
  step(10);
  EXPECT_FALSE(source.is_playing());
  auto& empty = add_source();
  empty.play();
  EXPECT_FALSE(empty.is_playing());
  EXPECT_TRUE(log_.contains(LogLevel::Warning, "no clip"));
}

// Volume is held to 0..1 and pitch to 0..4, so 9 reads back as 1 and 4. NaN must become 0 for
// both, which a plain comparison-based clamp would not ensure.
TEST_F(AudioSourceBehaviour, SettersClampAndGettersReturnTheClampedValue) {
  auto& source = add_source();
  const struct {
    float given;
    float volume;
    float pitch;
  } cases[] = {{1.7f, 1.0f, 1.7f}, {-0.5f, 0.0f, 0.0f}, {9.0f, 1.0f, 4.0f}, {0.25f, 0.25f, 0.25f},
               {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f}};
  for (const auto& c : cases) {
    source.set_volume(c.given);
    source.set_pitch(c.given);
    EXPECT_EQ(source.volume(), c.volume) << c.given;
    EXPECT_EQ(source.pitch(), c.pitch) << c.given;
  }
  audio().set_listener_volume(0.3f);
  EXPECT_EQ(audio().listener_volume(), 0.3f);
  audio().set_listener_volume(-2.0f);
  EXPECT_EQ(audio().listener_volume(), 0.0f);
  source.set_mixer_group("Effects");
  EXPECT_EQ(source.mixer_group(), "Effects");
}

TEST_F(AudioSourceBehaviour, DestroyedSourceIsDetectableAndItsVoiceIsFreed) {
  auto& source = add_source(make_silence("clip", 1.0, kRate, 1));
  source.play();
  // Taken before the destroy, because the plain reference must not be used afterwards, while the
  // handle can be tested for life.
  const Ref<AudioSource> handle = source.ref_as<AudioSource>();
  engine_.destroy(source);
  step(1);
  EXPECT_FALSE(handle);
  // The freed voice is reused silent by the next source.
  auto& next = add_source(make_silence("clip", 1.0, kRate, 1));
  // Several frames pass so that playback left over from the destroyed source would show up as a
  // moving position.
  step(3);
  EXPECT_FALSE(next.is_playing());
  EXPECT_EQ(next.time_samples(), 0);
}

// Killing one clip must not disturb a source that plays another. The local shared pointer keeps
// the killed clip's memory, so the handle has to judge by life, not by ownership.
TEST_F(AudioSourceBehaviour, DeadClipHandleTestsFalseAndThrowsWhileKeptClipsPlayOn) {
  auto killed = make_silence("killed", 1.0, kRate, 1);
  auto kept = make_silence("kept", 1.0, kRate, 1);
  auto& dying = add_source(killed);
  auto& living = add_source(kept);
  dying.play();
  living.play();
  step(5);
  killed->kill();  // its bundle went "with all objects"; the other's kept them
  EXPECT_FALSE(dying.clip());
  EXPECT_TRUE(dying.clip() == nullptr);
  // The handle compares equal to null, yet using it throws MissingReferenceError, which sets a
  // dead clip apart from one that was never assigned.
  EXPECT_THROW((void)dying.clip()->length(), MissingReferenceError);
  step(1);
  EXPECT_FALSE(dying.is_playing());
  EXPECT_EQ(dying.time_samples(), 0);
  EXPECT_TRUE(living.is_playing());
  // The living source has advanced on all frames, 5 before the kill and 1 after: 6 * 800 = 4800.
  EXPECT_EQ(living.time_samples(), 6 * kPerFrame);
  dying.play();
  EXPECT_TRUE(log_.contains(LogLevel::Warning, "no clip"));
  // A handle that never had a clip throws NullReferenceError instead.
  EXPECT_THROW((void)AudioClipRef()->length(), NullReferenceError);
}

}  // namespace
}  // namespace engine::testing
