/*
 * Checks the exchange of voice state between the main thread and an audio thread. Source calls go
 * through a backend into VoiceHandoff's ring as commands, render() applies them and mixes a block,
 * and the next step() syncs the results back to the sources. Most tests call render() themselves,
 * which fixes the order of commands, blocks and syncs; the last one runs it on a real second
 * thread.
 */
#include <atomic>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "engine/audio/voice_handoff.hpp"
#include "platform/engine/audio/audio_fixture.hpp"

namespace engine::testing {
namespace {

// With 48 kHz clips at pitch 1, one block moves a voice by exactly 1024 samples.
constexpr int kBlockFrames = 1024;

// The device backend without a device: the test plays the audio thread,
// either by calling render() or from a thread of its own.
class ManualThreadBackend final : public AudioBackend, private AudioThreadLock {
 public:
  explicit ManualThreadBackend(std::size_t ring_capacity) : handoff_(*this, ring_capacity) {}

  bool renders() const override { return true; }
  void voice_changed(VoiceId id, const VoiceState& voice, VoiceChange change) override {
    handoff_.send_voice(id, voice, change);
  }
  void voice_released(VoiceId id) override { handoff_.send_release(id); }
  void listener_changed(const MixListener& listener) override { handoff_.send_listener(listener); }
  // The frame time is ignored: positions come from rendered blocks, so a step() without a render()
  // moves nothing.
  void sync(std::span<VoiceState> voices, const MixListener&, double) override { handoff_.sync(voices); }

  // One audio callback, under the same lock a full ring takes.
  void render(int frames = kBlockFrames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    std::lock_guard guard(mutex_);
    handoff_.render(out);
  }
  int drains() const { return drains_; }
  std::size_t retired_count() const { return handoff_.retired_count(); }

 private:
  // Reached only through the AudioThreadLock interface, when handoff_ needs the lock itself.
  // render() takes mutex_ directly, so drains_ does not count audio callbacks.
  void lock() override {
    mutex_.lock();
    ++drains_;
  }
  void unlock() override { mutex_.unlock(); }

  // Built before mutex_ and destroyed after it, so it must not take the lock in its constructor or
  // destructor.
  VoiceHandoff handoff_;
  std::mutex mutex_;
  int drains_ = 0;
};

class VoiceHandoffTest : public AudioTest {
 protected:
  // Must run before thread_ is used, which is null until then. audio() owns the backend; thread_
  // only points to it.
  void use_ring(std::size_t capacity) {
    auto backend = std::make_unique<ManualThreadBackend>(capacity);
    thread_ = backend.get();
    audio().set_backend(std::move(backend));
  }
  std::shared_ptr<AudioClip> second() const { return make_silence("second", 1.0, 48000, 1); }

  ManualThreadBackend* thread_ = nullptr;
};

TEST_F(VoiceHandoffTest, ReportsOlderThanTheLatestCommandAreIgnored) {
  use_ring(64);
  auto& source = add_source(second());
  source.play();
  thread_->render();
  step();
  EXPECT_EQ(source.time_samples(), kBlockFrames);

  thread_->render();  // reports "playing at 2048"
  source.stop();
  step();  // the report predates the stop
  EXPECT_FALSE(source.is_playing());
  EXPECT_EQ(source.time_samples(), 0);

  source.set_time(0.5f);
  step();
  EXPECT_EQ(source.time_samples(), 24000);
  // Applies the stop and the seek. The voice is stopped, so the block must leave the position at
  // 24000.
  thread_->render();
  step();
  EXPECT_FALSE(source.is_playing());
  EXPECT_EQ(source.time_samples(), 24000);

  source.play();
  step();  // not applied yet: the main thread's state stands
  EXPECT_TRUE(source.is_playing());
  thread_->render();
  step();
  EXPECT_EQ(source.time_samples(), 24000 + kBlockFrames);
}

TEST_F(VoiceHandoffTest, EndsFoundByTheAudioThreadReachTheMainThreadAtTheNextSync) {
  use_ring(64);
  // 480 samples, less than one block, so the first render() already reaches the end.
  auto& source = add_source(make_silence("short", 0.01, 48000, 2));
  source.set_volume(0.5f);  // settings sent after the end must not restart it
  source.play();
  thread_->render();
  source.set_volume(0.25f);
  thread_->render();
  // The audio thread has finished the clip, but the source learns of it only in step().
  EXPECT_TRUE(source.is_playing());
  step();
  EXPECT_FALSE(source.is_playing());
  EXPECT_EQ(source.time_samples(), 0);
}

TEST_F(VoiceHandoffTest, FullRingDrainsWithoutLosingCommandsAndTheVoiceTableGrows) {
  use_ring(4);
  std::vector<AudioSource*> sources;
  // Each source sends at least a seek and a play, far more than four slots hold. The distinct
  // start positions show a command lost or given to the wrong voice, and the exact + 1024 below
  // shows that draining does not advance playback.
  for (int i = 0; i < 40; ++i) {
    sources.push_back(&add_source(second()));
    sources.back()->set_time_samples(i);
    sources.back()->play();
  }
  EXPECT_GT(thread_->drains(), 0);
  thread_->render();
  step();
  for (int i = 0; i < 40; ++i) {
    EXPECT_TRUE(sources[i]->is_playing()) << i;
    EXPECT_EQ(sources[i]->time_samples(), i + kBlockFrames) << i;
  }
}

TEST_F(VoiceHandoffTest, ReplacedClipDataIsFreedOnlyAfterTheAudioThreadAcknowledges) {
  use_ring(64);
  auto clip = second();
  auto& source = add_source(clip);
  source.play();
  std::weak_ptr<const ClipPcm> pcm = clip->pcm();
  thread_->render();
  source.set_clip(second());
  // Drops the test's own reference, which would otherwise keep the old data alive to the end.
  clip.reset();
  step();
  EXPECT_FALSE(pcm.expired());  // the audio thread may still read it
  // Applies the clip change on the audio side; the following step() sees that and lets the old
  // data go.
  thread_->render();
  step();
  EXPECT_TRUE(pcm.expired());
  EXPECT_EQ(thread_->retired_count(), 0u);
}

TEST_F(VoiceHandoffTest, RandomCommandsAgainstAMixingThreadLeaveStoppedSourcesStopped) {
  use_ring(32);
  std::vector<AudioSource*> sources;
  const auto shared_clip = second();
  for (int i = 0; i < 24; ++i) sources.push_back(&add_source(i % 2 ? shared_clip : make_silence("s", 0.05, 44100, 2)));

  std::atomic<bool> running{true};
  std::thread mixing([&] {
    while (running.load()) thread_->render(256);
  });
  // The fixed seed repeats the commands, but not how they interleave with the mixing thread.
  std::mt19937 random(11);
  for (int i = 0; i < 3000; ++i) {
    AudioSource& source = *sources[random() % sources.size()];
    switch (random() % 7) {
      case 0: source.play(); break;
      case 1: source.stop(); break;
      case 2: source.pause(); break;
      // Up to 0.99 s, so seeks also land beyond the end of the 0.05 s and 0.02 s clips.
      case 3: source.set_time(static_cast<float>(random() % 100) / 100.0f); break;
      case 4: source.set_pitch(static_cast<float>(random() % 300) / 100.0f); break;
      case 5: source.set_loop(random() % 2 == 0); break;
      case 6: source.set_clip(random() % 2 ? shared_clip : make_silence("n", 0.02, 22050, 1)); break;
    }
    if (i % 10 == 0) step();
  }
  // Stops arrive while the other thread is still mixing, so late reports of playing voices must
  // not revive a source. The checks use EXPECT because an early return would destroy a joinable
  // std::thread and terminate the program.
  for (AudioSource* source : sources) source->stop();
  step();
  for (AudioSource* source : sources) EXPECT_FALSE(source->is_playing());
  running.store(false);
  mixing.join();
  // With the thread joined, this applies what is left in the ring; the final state must agree with
  // the stops.
  thread_->render();
  step();
  for (AudioSource* source : sources) {
    EXPECT_FALSE(source->is_playing());
    EXPECT_EQ(source->time_samples(), 0);
  }
}

}  // namespace
}  // namespace engine::testing
