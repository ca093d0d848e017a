/*
 * Checks how asset paths become loaded, shared objects. Most tests use a fixture that fills a
 * temporary folder with small texts, pictures and sounds, points an engine at it and asks its
 * resource system for assets by path without extension. They cover lookup by type, caching, folder
 * listing, sprite settings from sidecar files and paths that must be refused. Separate tests add a
 * second, generated root and the built-in font, and the last one registers templates in code that
 * stand in where no file is found.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/sprite_asset.hpp"
#include "engine/resources/text_asset.hpp"
#include "engine/core/registration.hpp"
#include "engine/ui/rect_transform.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

// Appends the lowest byte first, as WAV files store numbers: 16 becomes 10 00 00 00 in hex.
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Copies exactly four characters without a terminator, so shorter tags must be padded, as "fmt "
// is below.
void put_tag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// A silent 16-bit PCM mono WAV file.
std::vector<std::uint8_t> silent_wav(std::uint32_t frequency, std::uint32_t frames) {
  std::vector<std::uint8_t> out;
  // Two bytes per frame: one channel of 16 bits.
  const std::uint32_t data_size = frames * 2;
  put_tag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36, plus the
  // samples.
  put_u32(out, 36 + data_size);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put_u32(out, 16);
  // Two 16-bit fields written as one number: the low half comes first in the file, so the bytes
  // are 01 00 01 00.
  put_u32(out, 1 | (1u << 16));  // PCM, one channel
  put_u32(out, frequency);
  // Bytes per second: the frame rate times the block size of 2.
  put_u32(out, frequency * 2);
  put_u32(out, 2 | (16u << 16));  // block align 2, 16 bits
  put_tag(out, "data");
  put_u32(out, data_size);
  // Zero samples are silence in signed 16-bit PCM.
  out.resize(out.size() + data_size, 0);
  return out;
}

// Gives each test its own folder and engine, so nothing cached or logged as broken carries over
// from another test. The constructor body runs after the members are built, so the files appear
// once the engine already exists and have to be found when they are asked for.
class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() {
    write("Resources/Texts/hello.txt", "hello");
    // Differs from the file above in case as well as extension, so on a case-sensitive file system
    // the two are separate assets.
    write("Resources/Texts/Hello.json", "{}");
    write("Resources/Texts/bom.txt", "\xEF\xBB\xBFh\xC3\xA9llo");
    write("Resources/Texts/Nested/deep.txt", "deep");
    write("Resources/Broken/bad.png", "not a picture");
    // The sidecar carries the picture's full file name plus ".import.json". It sets the scale and
    // pivot, and cuts out one slice with a pivot of its own.
    write("Resources/Sprites/cut.png.import.json",
          R"({"pixels_per_unit": 32, "pivot": [0, 1], "slices": [{"name": "eye", "rect": [0, 0, 1, 2], "pivot": [0.5, 0]}]})");
    copy_fixture("orientation_2x3.png", "Resources/Sprites/orientation.png");
    copy_fixture("orientation_2x3.png", "Resources/Sprites/cut.png");
    copy_fixture("orientation_2x3.png", "Resources/Sprites/бисквит.png");
    copy_fixture("tone.ogg", "Resources/Sounds/tone.ogg");
    // 4000 frames at 8000 per second last half a second, the length checked below.
    const auto wav = silent_wav(8000, 4000);
    fs::create_folders(root_ / "Resources/Sounds");
    fs::write_bytes(root_ / "Resources/Sounds/Click.wav", wav);
  }

  // The file name must contain a slash: everything before the last one is created as a folder, and
  // without one the whole name would be. A failed assertion leaves this helper but not its caller.
  void write(const std::string& file, std::string_view text) {
    fs::create_folders(fs::join(root_.path(), file.substr(0, file.rfind('/'))));
    ASSERT_TRUE(fs::write_text(root_ / file, text));
  }
  void copy_fixture(const std::string& fixture, const std::string& file) {
    auto bytes = fs::read_bytes(std::string(GAME_TEST_DATA_DIR) + "/assets/" + fixture);
    ASSERT_TRUE(bytes);
    fs::create_folders(fs::join(root_.path(), file.substr(0, file.rfind('/'))));
    ASSERT_TRUE(fs::write_bytes(root_ / file, *bytes));
  }

  // Static, because it is called while the members are still being initialised.
  static EngineConfig config_at(const std::string& root) {
    EngineConfig config;
    config.asset_root = root;
    return config;
  }

  // The order of these three matters: the engine needs the folder's path, and the reference needs
  // the engine. Destruction runs backwards, so the engine is gone before its folder.
  test_support::TempFolder root_;
  Engine engine_{config_at(root_.path())};
  Resources& resources_ = engine_.resources();
};

// Reduces assets to their names in the order given, so that one comparison checks both content and
// sorting.
template <class T>
std::vector<std::string> names_of(const std::vector<std::shared_ptr<T>>& assets) {
  std::vector<std::string> names;
  for (const auto& asset : assets) names.push_back(asset->name());
  return names;
}

TEST_F(ResourcesTest, LoadGivesTheAssetOrNothingAndLogsOnlyBrokenFiles) {
  // A load that finds nothing is silent; a file that exists but cannot be decoded also logs an
  // error. The last field keeps these two apart.
  struct Case {
    const char* label;
    std::function<std::shared_ptr<Asset>(Resources&)> load;
    const char* found;  // the asset's path, or null for nothing
    std::size_t errors;
  };
  const Case cases[] = {
      {"found", [](Resources& r) { return r.load<TextAsset>("Texts/hello"); }, "Resources/Texts/hello", 0},
      {"untyped", [](Resources& r) { return r.load("Texts/hello"); }, "Resources/Texts/hello", 0},
      {"in a subfolder", [](Resources& r) { return r.load<TextAsset>("Texts/Nested/deep"); }, "Resources/Texts/Nested/deep", 0},
      {"case kept", [](Resources& r) { return r.load<TextAsset>("Texts/Hello"); }, "Resources/Texts/Hello", 0},
      {"case-sensitive", [](Resources& r) { return r.load<TextAsset>("texts/hello"); }, nullptr, 0},
      {"missing", [](Resources& r) { return r.load<TextAsset>("Texts/missing"); }, nullptr, 0},
      {"missing folder", [](Resources& r) { return r.load("Nowhere/x"); }, nullptr, 0},
      {"wrong type", [](Resources& r) { return r.load<SpriteAsset>("Texts/hello"); }, nullptr, 0},
      {"sidecar is no asset", [](Resources& r) { return r.load("Sprites/cut.png.import"); }, nullptr, 0},
      {"broken", [](Resources& r) { return r.load<SpriteAsset>("Broken/bad"); }, nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh capture for each case, so that the counts do not add up over the table.
    LogCapture capture;
    const auto asset = c.load(resources_);
    if (c.found) {
      ASSERT_NE(asset, nullptr);
      // The asset's path starts with "Resources/", which the load call leaves out, and has no
      // extension.
      EXPECT_EQ(asset->path(), c.found);
      // The path is what an authored reference writes, so it resolves back.
      EXPECT_EQ(resources_.resolve(asset->path(), typeid(*asset)), asset);
    } else {
      EXPECT_EQ(asset, nullptr);
    }
    // The total must equal the number of errors, so a warning or a note would fail as well.
    EXPECT_EQ(capture.records().size(), c.errors);
    EXPECT_EQ(capture.count(LogLevel::Error), c.errors);
  }
}

TEST_F(ResourcesTest, AssetsLoadOnceAndAreShared) {
  LogCapture capture;
  const auto first = resources_.load<TextAsset>("Texts/hello");
  EXPECT_EQ(resources_.load<TextAsset>("Texts/hello"), first);
  // Both ways in, by load path and by full reference, lead to the same object.
  EXPECT_EQ(resources_.resolve("Resources/Texts/hello", typeid(TextAsset)), first);
  // Having the text cached does not let a request for another type succeed.
  EXPECT_EQ(resources_.resolve("Resources/Texts/hello", typeid(SpriteAsset)), nullptr);
  // Third in the folder, after "Hello" and "bom".
  EXPECT_EQ(resources_.load_all<TextAsset>("Texts").at(2), first);
  // A broken file is reported once.
  resources_.load("Broken/bad");
  // The failure is remembered too, so asking again does not log again.
  resources_.load("Broken/bad");
  EXPECT_EQ(capture.count(LogLevel::Error), 1u);
}

// References come from downloaded bundles too: none reaches a file outside the root.
TEST_F(ResourcesTest, AReferenceThatCouldLeaveTheRootFindsNothing) {
  test_support::TempFolder outside;
  fs::write_text(outside / "secret.txt", "secret");
  // A path that climbs out of the root and down into the other folder, without the extension, as
  // references are written.
  const std::string escape = std::filesystem::relative(outside.path(), root_.path()).generic_string() + "/secret";
  // Makes sure the path really climbs out; otherwise the first case would prove nothing.
  ASSERT_TRUE(escape.starts_with("../"));
  // The last three would reach an existing file if they were tidied up first, so finding nothing
  // shows that the form of the path itself is refused.
  for (const std::string& path : {escape, outside.path() + "/secret", std::string("Resources/Texts/../Texts/hello"),
                                  std::string("Resources/./Texts/hello"), std::string("Resources//Texts/hello")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(resources_.resolve(path, typeid(TextAsset)), nullptr);
  }
  // The plain spelling still works, so the refusals above are not caused by a missing file.
  EXPECT_NE(resources_.resolve("Resources/Texts/hello", typeid(TextAsset)), nullptr);
}

TEST_F(ResourcesTest, LoadAllListsOneFolderByFileName) {
  // Sorted by character code, so the capital H comes before b. "deep" is absent because subfolders
  // are not searched.
  EXPECT_EQ(names_of(resources_.load_all<TextAsset>("Texts/")), (std::vector<std::string>{"Hello", "bom", "hello"}));
  EXPECT_EQ(names_of(resources_.load_all<TextAsset>("Texts")), names_of(resources_.load_all<TextAsset>("Texts/")));
  EXPECT_TRUE(resources_.load_all<SpriteAsset>("Texts").empty());
  EXPECT_TRUE(resources_.load_all<TextAsset>("Nowhere").empty());
}

TEST_F(ResourcesTest, TextDropsALeadingByteOrderMarkButKeepsTheBytes) {
  const auto text = resources_.load<TextAsset>("Texts/bom");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "h\xC3\xA9llo");
  // Three bytes of mark and six of text, in which the accented letter takes two.
  EXPECT_EQ(text->bytes().size(), 9u);
}

TEST_F(ResourcesTest, ClipsOfAFolderWithNamesAndLengths) {
  const auto clips = resources_.load_all<AudioClip>("Sounds");
  ASSERT_EQ(names_of(clips), (std::vector<std::string>{"Click", "tone"}));
  EXPECT_DOUBLE_EQ(clips[0]->length(), 0.5);
  EXPECT_EQ(clips[0]->frequency(), 8000);
  EXPECT_EQ(clips[0]->channels(), 1);
  // Stereo, yet 5512 is the count per channel: the length below divides it by the rate alone.
  EXPECT_EQ(clips[1]->samples(), 5512);
  EXPECT_NEAR(clips[1]->length(), 5512.0 / 22050.0, 1e-9);
  EXPECT_EQ(clips[1]->channels(), 2);
  // After a preload the clip must report itself as loaded without further waiting.
  clips[0]->preload();
  ASSERT_TRUE(clips[0]->is_loaded());
}

TEST_F(ResourcesTest, SpriteDefaultsAndImportSettings) {
  const auto plain = resources_.load<SpriteAsset>("Sprites/orientation");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->name(), "orientation");
  // With no sidecar, the defaults are 100 pixels per unit, a centred pivot and a rectangle
  // covering the whole 2 x 3 picture.
  EXPECT_EQ(plain->data().pixels_per_unit, 100.f);
  EXPECT_EQ(plain->data().pivot, Vector2(0.5f, 0.5f));
  EXPECT_EQ(plain->data().rect, (Rect{0, 0, 2, 3}));
  EXPECT_EQ(plain->data().image->pixel(0, 0), (Color32{0, 0, 0, 255}));  // row 0 is the bottom row
  EXPECT_TRUE(plain->slices().empty());

  const auto cut = resources_.load<SpriteAsset>("Sprites/cut");
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->data().pixels_per_unit, 32.f);
  EXPECT_EQ(cut->data().pivot, Vector2(0.f, 1.f));
  const auto eye = cut->slice("eye");
  ASSERT_NE(eye, nullptr);
  EXPECT_EQ(eye->name(), "eye");
  EXPECT_EQ(eye->data().rect, (Rect{0, 0, 1, 2}));
  EXPECT_EQ(eye->data().pivot, Vector2(0.5f, 0.f));
  // The slice entry names no scale, so it takes that of the whole sprite, and it shares the
  // picture rather than copying it.
  EXPECT_EQ(eye->data().pixels_per_unit, 32.f);
  EXPECT_EQ(eye->data().image, cut->data().image);
  // A reference picks a slice by the name after the hash sign; an unknown name gives nothing, not
  // the whole sprite.
  EXPECT_EQ(resources_.resolve("Resources/Sprites/cut#eye", typeid(SpriteAsset)), eye);
  EXPECT_EQ(resources_.resolve("Resources/Sprites/cut#nose", typeid(SpriteAsset)), nullptr);

  const auto cyrillic = resources_.load<SpriteAsset>("Sprites/бисквит");
  ASSERT_NE(cyrillic, nullptr);
  EXPECT_EQ(cyrillic->name(), "бисквит");
}

// Generated files are found as if they were in the asset folder; the asset
// folder's own file wins where both have one.
TEST(GeneratedRootTest, IsSearchedAfterTheAssetRoot) {
  test_support::TempFolder authored;
  test_support::TempFolder generated;
  // Creates the parent folders first, as the file could not be written without them.
  const auto put = [](const test_support::TempFolder& root, const std::string& file, std::string_view text) {
    ASSERT_TRUE(fs::create_folders(fs::join(root.path(), file.substr(0, file.rfind('/')))));
    ASSERT_TRUE(fs::write_text(root / file, text));
  };
  // "b" exists in both roots with different text, so the content tells which root was used.
  put(authored, "Resources/Texts/b.txt", "authored");
  put(generated, "Resources/Texts/b.txt", "generated");
  put(generated, "Resources/Texts/a.txt", "made");
  put(generated, "Resources/Texts/c.txt", "made");
  put(generated, "Resources/Sprites/made.png.import.json", R"({"pixels_per_unit": 32})");
  const auto png = fs::read_bytes(std::string(GAME_TEST_DATA_DIR) + "/assets/orientation_2x3.png");
  ASSERT_TRUE(png);
  ASSERT_TRUE(fs::write_bytes(generated / "Resources/Sprites/made.png", *png));

  EngineConfig config;
  config.asset_root = authored.path();
  config.generated_asset_root = generated.path();
  Engine engine(config);
  Resources& resources = engine.resources();
  EXPECT_EQ(resources.load<TextAsset>("Texts/b")->text(), "authored");
  // The two roots are merged into one sorted list, in which the shared "b" appears once.
  EXPECT_EQ(names_of(resources.load_all<TextAsset>("Texts")), (std::vector<std::string>{"a", "b", "c"}));
  const auto sprite = resources.load<SpriteAsset>("Sprites/made");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->data().pixels_per_unit, 32.f) << "the sidecar beside the generated file";
  EXPECT_EQ(resources.resolve("Resources/Sprites/made", typeid(SpriteAsset)), sprite);
}

TEST(BuiltinFontTest, TwoNamesGiveTheShippedFont) {
  Engine engine;
  Resources& resources = engine.resources();
  const auto arial = resources.builtin_font("Arial.ttf");
  ASSERT_NE(arial, nullptr);
  // The second name returns the same object, not another copy of the font.
  EXPECT_EQ(resources.builtin_font("LegacyRuntime.ttf"), arial);
  EXPECT_FALSE(arial->bytes().empty());
  EXPECT_EQ(resources.builtin_font("Verdana.ttf"), nullptr);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Templates registered in code answer under the same paths as files. A file with the same path
// wins, and a request for another type finds nothing.
TEST_F(ResourcesTest, APathWithoutAFileFallsBackToTheTemplatesMadeInCode) {
  resources_.code_templates().add("UI/Panel", [](SceneObject& root) { root.set_active(false); });
  // Clashes with a text file on purpose, for the check that the file comes first.
  resources_.code_templates().add("Texts/hello", [](SceneObject&) {});
  const auto panel = resources_.load<Template>("UI/Panel");
  ASSERT_NE(panel, nullptr);
  // The name is the last part of the path, as with files.
  EXPECT_EQ(panel->name(), "Panel");
  EXPECT_EQ(resources_.load("UI/Panel"), panel);
  EXPECT_NE(resources_.load<TextAsset>("Texts/hello"), nullptr);  // a file comes first
  EXPECT_EQ(resources_.load<TextAsset>("UI/Panel"), nullptr);
  EXPECT_EQ(resources_.load<Template>("UI/Missing"), nullptr);

  // The extra argument asks for a root with this kind of transform, which the cast below confirms.
  resources_.code_templates().add("UI/Bar", [](SceneObject&) {}, &type_info_of<ui::RectTransform>());
  const auto bar = resources_.load<Template>("UI/Bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_NE(dynamic_cast<ui::RectTransform*>(&bar->root()->transform()), nullptr);
}

}  // namespace
}  // namespace engine
