/*
 * Runs asset bundles through a real engine and real files: loading from disk or memory, taking
 * assets out, unloading with or without those assets, and loading over several frames. The fixture
 * writes a sample bundle into a temporary folder for each test, so a test is free to unload or
 * delete it. Synchronous loads hand back the bundle or asset directly, while asynchronous ones
 * hand back an operation that the tests carry to its end with engine.step.
 */
#include "engine/bundle/bundle.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_clip_ref.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/bundle/bundle_loads.hpp"
#include "engine/bundle/bundle_manifest.hpp"
#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/render/sprite_lookup.hpp"
#include "engine/resources/sprite_asset.hpp"
#include "engine/resources/text_asset.hpp"
#include "support/bundle_fixtures.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

using test_support::bytes_of;

constexpr double kFrame = 1.0 / 60;

class BundleTest : public ::testing::Test {
 protected:
  // One frame is run before the test body, so a test never begins on the engine's first frame.
  BundleTest() {
    engine.step(kFrame);
    fs::write_bytes(path, test_support::sample_bundle());
  }

  // Declared ahead of the engine, so it is constructed before it and destroyed after it, and can
  // catch what the engine logs in between.
  LogCapture log;
  Engine engine;
  test_support::TempFolder folder;
  // Initialised from folder, so it has to stay below it. The asynchronous test expects the loaded
  // bundle to report this same file name as its name.
  std::string path = folder / "english.locale";
};

TEST_F(BundleTest, ABundleSpriteIsDrawnThroughOneSpriteWhileItLives) {
  auto& lookup = engine.module_state<SpriteLookup>();
  EXPECT_EQ(lookup.of(nullptr), nullptr);
  auto bundle = Bundle::load_from_file(engine, path);
  ASSERT_TRUE(bundle);
  const auto asset = bundle->load_asset<SpriteAsset>("flag_de");
  ASSERT_TRUE(asset);
  const auto sprite = lookup.of(asset);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(lookup.of(asset), sprite);
  EXPECT_FLOAT_EQ(sprite->rect().width, 4);
  EXPECT_FLOAT_EQ(sprite->rect().height, 2);
  ASSERT_TRUE(sprite->texture());

  // The asset handle is still held here, yet the lookup must answer null for it instead of the
  // sprite it gave before. Loading the file again makes a new asset and with it a different
  // sprite.
  bundle->unload(true);
  EXPECT_EQ(lookup.of(asset), nullptr);
  auto again = Bundle::load_from_file(engine, path);
  const auto fresh = lookup.of(again->load_asset<SpriteAsset>("flag_de"));
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh, sprite);
}

TEST_F(BundleTest, UnloadingWithItsObjectsKillsHandedOutClipsAndSprites) {
  auto bundle = Bundle::load_from_file(engine, path);
  ASSERT_TRUE(bundle);
  const AudioClipRef clip = bundle->load_asset<AudioClip>("qz-1");
  const auto sprite = bundle->load_asset<SpriteAsset>("flag_de");
  const auto text = bundle->load_asset<TextAsset>("about");
  ASSERT_TRUE(clip && sprite && text);
  auto& source = engine.create_object("Speaker").add_component<AudioSource>();
  source.set_clip(clip);
  source.play();
  engine.step(kFrame);
  ASSERT_TRUE(source.is_playing());

  bundle->unload(true);
  // The clip handle itself turns false when its clip dies, while the sprite asset stays readable
  // and reports its death through is_alive.
  EXPECT_FALSE(clip);
  EXPECT_FALSE(sprite->is_alive());
  EXPECT_EQ(text->text(), "Hello, kitchen") << "texts are plain data";
  // The playing state is read after a full frame, which gives the source a chance to deal with its
  // dead clip.
  engine.step(kFrame);
  EXPECT_FALSE(source.is_playing());
  EXPECT_FALSE(bundle->is_loaded());
  // The unloaded Bundle object can still be asked: it answers with an empty name, no contents and
  // null assets.
  EXPECT_EQ(bundle->name(), "");
  EXPECT_FALSE(bundle->contains("qz-1"));
  EXPECT_FALSE(bundle->load_asset<TextAsset>("about"));
}

TEST_F(BundleTest, UnloadingWithoutItsObjectsLeavesThemUsableAfterTheFileIsGone) {
  BundleWriter writer("StandaloneLinux");
  writer.add(BundleAssetType::Manifest, std::string(BundleManifest::kAssetName), "json",
             bytes_of(BundleManifest({{"english.locale", {1, 2, 3, 4}}}).to_json()));
  const std::string manifest_path = folder / "StandaloneLinux";
  fs::write_bytes(manifest_path, writer.finish());
  auto bundle = Bundle::load_from_file(engine, path);
  auto manifest_bundle = Bundle::load_from_file(engine, manifest_path);
  ASSERT_TRUE(bundle && manifest_bundle);
  const AudioClipRef clip = bundle->load_asset<AudioClip>("qz-1");
  const auto sprite = bundle->load_asset<SpriteAsset>("flag_de");
  const auto manifest = manifest_bundle->load_asset<BundleManifest>("assetbundlemanifest");
  ASSERT_TRUE(manifest);
  // The order matters: unload, drop the bundle objects, then delete the file, so that only the
  // assets themselves are left to work with. The manifest's file is kept because it is opened
  // again below.
  bundle->unload(false);
  manifest_bundle->unload(false);
  bundle.reset();
  manifest_bundle.reset();
  fs::delete_file(path);

  ASSERT_TRUE(clip);
  // Preloading after the delete shows that the clip can still get at its data when its path no
  // longer exists.
  clip->preload();
  EXPECT_TRUE(clip->is_loaded());
  EXPECT_TRUE(sprite->is_alive());
  EXPECT_EQ(sprite->data().image->width, 4);
  EXPECT_EQ(manifest->hash_of("english.locale"), (web::Hash128{1, 2, 3, 4}));
  auto reopened = Bundle::load_from_file(engine, manifest_path);
  EXPECT_TRUE(reopened) << "a bundle unloaded can be loaded again";
}

TEST_F(BundleTest, BlobsAreReadFromTheOpenFileAfterItIsDeleted) {
  auto bundle = Bundle::load_from_file(engine, path);
  ASSERT_TRUE(bundle);
  fs::delete_file(path);
  // The clip is first asked for after the delete, so its bytes cannot come from opening the path
  // again.
  EXPECT_TRUE(bundle->load_asset<AudioClip>("qz-1"));
}

TEST_F(BundleTest, AsynchronousFileLoadEndsAtAFrameStartWithTheBundleOrNull) {
  const auto load = Bundle::load_from_file_async(engine, path);
  const auto missing = Bundle::load_from_file_async(engine, folder / "missing");
  EXPECT_FALSE(load->is_done());
  int calls = 0;
  load->on_completed([&](AsyncOp&) { ++calls; });
  engine.step(kFrame);
  ASSERT_TRUE(load->is_done());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(load->progress(), 1.f);
  ASSERT_TRUE(load->bundle());
  EXPECT_EQ(load->bundle()->name(), "english.locale");
  ASSERT_TRUE(missing->is_done());
  EXPECT_FALSE(missing->bundle());
  EXPECT_TRUE(log.contains(LogLevel::Error, "missing"));
  // Another frame must not report the completion twice, and both the good and the failed load must
  // have left the pending list.
  engine.step(kFrame);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(engine.module_state<BundleLoads>().pending_count(), 0u);
}

TEST_F(BundleTest, AsynchronousClipLoadGivesTheClipsInIndexOrderOverFrames) {
  BundleWriter writer("clips");
  // Each clip is about a third of a frame's budget, so the load takes frames.
  const std::size_t per_clip = kBundleDecodeBytesPerFrame / 3;
  // Inverts the size of the sound data: 16000 bytes make one second. Five clips of a third of the
  // budget come to about 5/3 of it, which is why more than one frame is expected below.
  const double seconds = static_cast<double>(per_clip) / 2 / 8000;
  // Not in alphabetical order, so the final comparison tells index order from sorted order.
  const std::vector<std::string> names{"c", "a", "e", "b", "d"};
  for (const auto& name : names) {
    writer.add(BundleAssetType::Clip, name, "wav", test_support::wav_bytes(seconds));
    // A text entry follows each clip, so the load also has to pick by type.
    writer.add(BundleAssetType::Text, name + "-text", "utf8", bytes_of("x"));
  }
  auto bundle = Bundle::load_from_memory(engine, writer.finish(), "clips");
  ASSERT_TRUE(bundle);
  const auto load = bundle->load_all_assets_async<AudioClip>();
  int calls = 0;
  load->on_completed([&](AsyncOp&) { ++calls; });
  EXPECT_FALSE(load->is_done());
  EXPECT_EQ(load->progress(), 0.f);
  float last = 0;
  int frames = 0;
  // The limit of 100 frames keeps a stuck load from hanging the test; the check that progress
  // reached 1 then fails instead.
  while (!load->is_done() && frames < 100) {
    engine.step(kFrame);
    ++frames;
    EXPECT_GE(load->progress(), last);
    last = load->progress();
  }
  EXPECT_GT(frames, 1);
  EXPECT_EQ(last, 1.f);
  EXPECT_EQ(calls, 1);
  std::vector<std::string> loaded;
  for (const auto& clip : load->assets_as<AudioClip>()) loaded.push_back(clip->name());
  EXPECT_EQ(loaded, names);
  EXPECT_EQ(load->assets_as<AudioClip>().front(), bundle->load_asset<AudioClip>("c")) << "the same objects";
}

}  // namespace
}  // namespace engine
