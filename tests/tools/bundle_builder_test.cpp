/*
 * Tests the path from a JSON build plan to bundle files that the engine can load. The fixture
 * writes small source files into one temporary folder; a plan is parsed, built against that folder
 * into named byte blocks, and written to a second folder. The tests then verify and list the
 * written files, open them through the engine, damage or delete one, and feed in plans that must
 * be refused.
 */
#include "bundle_builder/bundle_builder.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/bundle/bundle.hpp"
#include "engine/bundle/bundle_manifest.hpp"
#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/resources/sprite_asset.hpp"
#include "engine/resources/text_asset.hpp"
#include "support/bundle_fixtures.hpp"
#include "support/temp_folder.hpp"

namespace bundle_builder {
namespace {

namespace fs = engine::fs;

// The same sound goes into both bundles. Only the flag has a name of its own; the tests expect the
// others to be called after their file without folder and extension, so "sounds/qz-1.wav" loads as
// "qz-1" and "glass.mat.json" is listed as "glass". The "type" member makes notes.json a plain
// text asset.
constexpr std::string_view kPlan = R"({
  "manifest": "StandaloneLinux",
  "bundles": [
    {"name": "english.locale", "assets": [
      {"file": "sounds/qz-1.wav"},
      {"file": "flags/de.png", "name": "flag_de", "ppu": 64, "pivot": [0.5, 0]},
      {"file": "about.txt"},
      {"file": "glass.mat.json"}]},
    {"name": "german.locale", "assets": [
      {"file": "sounds/qz-1.wav"},
      {"file": "notes.json", "type": "text"}]}
  ]})";

class BundleBuilderTest : public ::testing::Test {
 protected:
  BundleBuilderTest() {
    fs::create_folders(source / "sounds");
    fs::create_folders(source / "flags");
    fs::write_bytes(source / "sounds/qz-1.wav", test_support::wav_bytes(0.3));
    fs::write_bytes(source / "flags/de.png", test_support::png_bytes(8, 4));
    fs::write_text(source / "about.txt", "About the kitchen");
    fs::write_text(source / "notes.json", "{\"salt\": 1}");
    fs::write_text(source / "glass.mat.json", "{\"shader\": \"glass\"}");
  }

  // Parses and builds in one go. A failure is recorded with its reason but doesn't stop the test;
  // the empty list returned then has to be caught by the caller, as the size check in the first
  // test does.
  std::vector<BuiltFile> build_plan(std::string_view json) {
    std::string error;
    const auto plan = parse_build_plan(json, &error);
    EXPECT_TRUE(plan) << error;
    auto files = plan ? build(*plan, source.path(), &error) : std::nullopt;
    EXPECT_TRUE(files) << error;
    return files.value_or(std::vector<BuiltFile>{});
  }

  engine::LogCapture log;
  test_support::TempFolder source;
  test_support::TempFolder out;
};

TEST_F(BundleBuilderTest, BuildsBundlesAndAManifestThatVerifyAndLoadInTheEngine) {
  const auto files = build_plan(kPlan);
  // Two bundles in plan order, then the manifest as the last file.
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].name, "english.locale");
  EXPECT_EQ(files[2].name, "StandaloneLinux");
  const auto again = build_plan(kPlan);
  // Building the same plan twice must give the same bytes, or a bundle's hash would change without
  // any change to its contents.
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(files[i].bytes, again[i].bytes) << "identical bytes";
  std::string error;
  ASSERT_TRUE(write_files(files, out / "Linux", &error)) << error;
  EXPECT_TRUE(verify(out / "Linux/StandaloneLinux", &error)) << error;

  const auto listing = list(out / "Linux/english.locale", &error);
  ASSERT_TRUE(listing) << error;
  EXPECT_NE(listing->find("english.locale\nclip wav "), std::string::npos) << *listing;
  EXPECT_NE(listing->find(fmt::format("sprite png {} flag_de\n", test_support::png_bytes(8, 4).size())),
            std::string::npos)
      << *listing;
  // 17 is the byte length of "About the kitchen"; the 19 below is that of the material's JSON
  // text.
  EXPECT_NE(listing->find("text utf8 17 about\n"), std::string::npos) << *listing;
  EXPECT_NE(listing->find("authored mat.json 19 glass\n"), std::string::npos) << "a material file" << *listing;

  engine::Engine engine;
  const auto manifest_bundle = engine::Bundle::load_from_file(engine, out / "Linux/StandaloneLinux");
  ASSERT_TRUE(manifest_bundle);
  const auto manifest = manifest_bundle->load_asset<engine::BundleManifest>("AssetBundleManifest");
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->all_bundle_names(), (std::vector<std::string>{"english.locale", "german.locale"}));
  // files[1] is german.locale, so the hash stored in the manifest is compared with one computed
  // afresh from the built bytes.
  EXPECT_EQ(manifest->hash_of("german.locale"), engine::web::Hash128::of(files[1].bytes));
  const auto english = engine::Bundle::load_from_file(engine, out / "Linux/english.locale");
  ASSERT_TRUE(english);
  EXPECT_TRUE(english->load_asset<engine::AudioClip>("qz-1"));
  const auto flag = english->load_asset<engine::SpriteAsset>("flag_de");
  ASSERT_TRUE(flag);
  EXPECT_EQ(flag->data().pixels_per_unit, 64);
  EXPECT_EQ(flag->data().pivot, (engine::Vector2{0.5f, 0}));
  const auto german = engine::Bundle::load_from_file(engine, out / "Linux/german.locale");
  ASSERT_TRUE(german);
  EXPECT_EQ(german->load_asset<engine::TextAsset>("notes")->text(), "{\"salt\": 1}");
}

TEST_F(BundleBuilderTest, VerifyNoticesADamagedOrMissingListedBundle) {
  std::string error;
  ASSERT_TRUE(write_files(build_plan(kPlan), out.path(), &error)) << error;
  auto german = *fs::read_bytes(out / "german.locale");
  // Flipping one bit keeps the file's size, so the damage can only show in the contents.
  german.back() ^= 1;
  fs::write_bytes(out / "german.locale", german);
  EXPECT_FALSE(verify(out / "german.locale", &error));
  EXPECT_NE(error.find("hash"), std::string::npos) << error;
  // The same damage seen through the manifest: the error has to name the listed bundle that
  // failed.
  EXPECT_FALSE(verify(out / "StandaloneLinux", &error));
  EXPECT_NE(error.find("german.locale"), std::string::npos) << error;
  fs::delete_file(out / "german.locale");
  EXPECT_FALSE(verify(out / "StandaloneLinux", &error));
}

TEST_F(BundleBuilderTest, PlansThatCannotBeBuiltAreRefusedWithAReason) {
  struct Case {
    const char* plan;
    const char* reason;
  };
  // Each reason is a fragment that the error text must contain, not the whole message.
  const Case cases[] = {
      {"[]", "plan"},
      {R"({"manifest": "M", "bundles": [{"name": "a"}]})", "bundle"},
      {R"({"manifest": "M", "bundles": [{"name": "a", "assets": [{"name": "x"}]}]})", "file"},
      {R"({"manifest": "M", "bundles": [{"name": "a", "assets": [{"file": "about.txt", "type": "mesh"}]}]})", "type"},
      {R"({"manifest": "M", "bundles": [{"name": "a", "assets": [{"file": "missing.txt"}]}]})", "missing.txt"},
      {R"({"manifest": "M", "bundles": [{"name": "a/b", "assets": []}]})", "bundle name"},
      {R"({"manifest": "M", "bundles": [{"name": "a", "assets": [{"file": "about.txt"}, {"file": "about.txt"}]}]})",
       "already has"},
      {R"({"manifest": "M", "bundles": [{"name": "a", "assets": [{"file": "flags/de.png", "ppu": 0}]}]})", "ppu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plan);
    std::string error;
    const auto plan = parse_build_plan(c.plan, &error);
    // A plan may be refused while parsing or only while building, as with a source file that
    // doesn't exist. Both steps write to the same error string, so the check below covers either
    // case.
    if (plan) {
      EXPECT_FALSE(build(*plan, source.path(), &error));
    }
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace bundle_builder
