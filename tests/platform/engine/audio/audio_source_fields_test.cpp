/*
 * Loads an AudioSource from scene JSON and checks that its fields arrive, then that an
 * instantiated copy keeps them. The JSON names the clip by path, and a small resolver turns that
 * path into the one clip the test made, so pointer equality shows that clips are shared and not
 * duplicated.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/generated_clips.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/authored_json.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/data/scene_file_loader.hpp"
#include "engine/log/log_capture.hpp"

namespace engine {
namespace {

class OneClipResolver : public AssetResolver {
 public:
  // The clip must not be null, because resolve() reads its path without a check.
  explicit OneClipResolver(std::shared_ptr<AudioClip> clip) : clip_(std::move(clip)) {}
  std::shared_ptr<Asset> resolve(std::string_view path, std::type_index type) override {
    // Both path and requested type must match. Anything else resolves to null.
    return path == clip_->path() && type == typeid(AudioClip) ? clip_ : nullptr;
  }

 private:
  std::shared_ptr<AudioClip> clip_;
};

// Sources authored in a scene file carry every field; a copy shares the clip.
TEST(AudioSourceFields, LoadFromSceneFilesAndSurviveInstantiate) {
  Engine engine;
  auto clip = make_tone("beep", 0.5, 440, 8000, 1);
  // Has to equal the asset path in the JSON below, or the resolver finds nothing.
  clip->set_path("Resources/Sounds/beep");
  OneClipResolver resolver(clip);
  const auto document = parse_authored_json(R"({"format": 1, "roots": [{"name": "Speaker", "components": [
      {"type": "AudioSource", "fields": {"clip": {"asset": "Resources/Sounds/beep"}, "volume": 0.25,
       "pitch": 2, "loop": true, "mute": true, "ignore_listener_pause": true, "mixer_group": "FX"}}]}]})",
                                            "speaker.scene.json");
  ASSERT_TRUE(document);
  // Starts before the scene is populated, so a record of the captured kind from that step fails
  // the test.
  LogCapture capture;
  ASSERT_TRUE(populate_scene(*document, "speaker.scene.json", engine, engine.active_scene(), resolver));
  EXPECT_EQ(capture.records().size(), 0u);

  SceneObject* speaker = engine.find("Speaker");
  ASSERT_NE(speaker, nullptr);
  const auto* source = speaker->get_component<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->clip().get(), clip.get());
  EXPECT_FLOAT_EQ(source->volume(), 0.25f);
  EXPECT_FLOAT_EQ(source->pitch(), 2.f);
  EXPECT_TRUE(source->loop());
  EXPECT_TRUE(source->mute());
  EXPECT_TRUE(source->ignore_listener_pause());
  // The JSON leaves this field out, so its default of false must remain, and loading alone must
  // not start playback.
  EXPECT_FALSE(source->play_on_enable());
  EXPECT_EQ(source->mixer_group(), "FX");
  EXPECT_FALSE(source->is_playing());

  const auto* copy = instantiate(*speaker).get_component<AudioSource>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->clip().get(), clip.get());
  EXPECT_FLOAT_EQ(copy->volume(), 0.25f);
  EXPECT_EQ(copy->mixer_group(), "FX");
}

}  // namespace
}  // namespace engine
