/*
 * Checks that a clip stops being found once its bundle is unloaded, so that the clip stored for no
 * language can answer instead. The test writes a sample bundle to disk, loads it, and stores one
 * clip in each table under the same name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/generated_clips.hpp"
#include "engine/bundle/bundle.hpp"
#include "engine/core/engine.hpp"
#include "service/core/localization/localization_storage.hpp"
#include "support/bundle_fixtures.hpp"
#include "support/temp_folder.hpp"

namespace KWO {
namespace {

class PlainStorage final : public LocalizationStorage {
 public:
  void InitLanguage() override {}
  void InitLanguage(Language) override {}
};

TEST(DeadClipLookupTest, AClipUnloadedWithItsBundleIsAbsentSoTheLanguageFreeOneAnswers) {
  test_support::TempFolder folder;
  engine::EngineConfig config;
  config.persistent_data_path = folder.path();
  engine::Engine engine(config);
  const std::string file = folder / "english.locale";
  const auto bytes = test_support::sample_bundle("english.locale");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the bundle is loaded from the file.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
  const auto bundle = engine::Bundle::load_from_file(engine, file);
  ASSERT_NE(bundle, nullptr);

  PlainStorage storage;
  storage.AddSound(bundle->load_asset<engine::AudioClip>("qz-1"), storage.language_sounds);
  storage.AddSound(engine::make_silence("qz-1", 0.5, 48000, 1), storage.nonlanguage_sounds);
  LocalizationStorage::Clip clip;
  // The upper-case name finds the clip stored as qz-1, so case does not matter.
  ASSERT_TRUE(storage.TryGetSoundLang("QZ-1", clip));

  bundle->unload(true);
  EXPECT_FALSE(storage.TryGetSoundLang("qz-1", clip));
  ASSERT_TRUE(storage.TryGetSoundNonLang("qz-1", clip));
  EXPECT_TRUE(clip->is_alive());
}

}  // namespace
}  // namespace KWO
