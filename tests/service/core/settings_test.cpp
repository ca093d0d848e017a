/*
 * Checks how project settings are read from an authored file or filled with defaults, and how they
 * tie into startup. Each fixture passes another folder name to ServiceTest, so the settings differ
 * by test class. The startup tests fill a hook table, install it and then boot, and they read the
 * order of hooks and scenes from a list of strings. Some of them depend on the moment at which the
 * settings are first used.
 */
#include <string>
#include <vector>

#include "service/core/settings/awake_static.hpp"
#include "service/core/settings/const_settings.hpp"
#include "service/core/settings/kwo_settings.hpp"
#include "service/core/startup/splash_movie.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

using Language = Languages::Language;

TEST_F(ServiceTest, MissingSettingsGiveTheDefaults) {
  const KWOSettingsData& settings = KWOSettings::settings();
  EXPECT_EQ(settings.first_scene_name, "MainMenu");
  EXPECT_FLOAT_EQ(settings.transition_duration, 0.5F);
  EXPECT_EQ(settings.available_languages, (std::vector<Language>{Language::English, Language::Russian}));
  EXPECT_EQ(settings.global_assets_version(), 1u);
  EXPECT_EQ(settings.localized_text_path.prefix, "LanguageText/Text");
  ASSERT_EQ(settings.audio_groups.size(), 3u);
  EXPECT_TRUE(settings.audio_groups[AudioGroupSettings::MUSIC].isSoloGroup);
  EXPECT_FLOAT_EQ(settings.audio_groups[AudioGroupSettings::FX].volume_multiplier, 0.8F);
  // Both calls must give the same object, so a reference kept by a caller stays in step with later
  // reads.
  EXPECT_EQ(&settings, &KWOSettings::settings());
  EXPECT_EQ(log_.records().size(), 0u);
}

class AuthoredSettingsTest : public ServiceTest {
 protected:
  AuthoredSettingsTest() : ServiceTest("authored") {}
};

TEST_F(AuthoredSettingsTest, AuthoredFieldsOverrideAndUnknownOnesAreIgnored) {
  const KWOSettingsData& settings = KWOSettings::settings();
  EXPECT_EQ(settings.first_scene_name, "Map");
  EXPECT_FLOAT_EQ(settings.transition_duration, 1.25F);
  EXPECT_EQ(settings.transition_method, TransitionMethod::None);
  EXPECT_EQ(settings.available_languages, (std::vector<Language>{Language::French, Language::German}));
  EXPECT_EQ(settings.locale_text_format, TextFormat::JsonSingleRoot);
  EXPECT_EQ(settings.localized_text_path, (PathInfo{"Texts/", ".json"}));
  EXPECT_EQ(settings.asssetbundle_pathes, (std::vector<PathInfo>{{"main", "Bundles"}}));
  EXPECT_EQ(settings.global_assets_version(), 7u);
  EXPECT_EQ(settings.click_btn_sound, "Button - Click");
  EXPECT_TRUE(KWOSettings::AllowedAssetBundles());
  // The same authored file gives a different answer by platform: asset bundles are allowed before
  // this switch and refused in the editor.
  engine_.facts().set_platform(engine::Platform::Editor);
  EXPECT_FALSE(KWOSettings::AllowedAssetBundles());
}

TEST(GlobalAssetsVersionTest, FollowsTheVersionTable) {
  engine::Engine engine;
  engine.facts().set_version_text("1.4");
  // Pairs of a custom version and the result for the version text "1.4". A positive custom value
  // wins, so 7 gives 7; 0 derives the number from the text and gives 14; a negative value gives 1.
  const std::vector<std::pair<int, unsigned>> table{{-1, 1}, {0, 14}, {7, 7}, {-5, 1}};
  for (const auto& [custom, expected] : table) {
    KWOSettingsData settings;
    settings.custom_global_assets_version = custom;
    EXPECT_EQ(settings.global_assets_version(), expected) << custom;
  }
}

TEST(VersionNumberTest, ReadsAllDigitsInOrder) {
  // Digits are joined and the rest is dropped, so "7.10.0" gives 7100 and "v2" gives 2. Text
  // without digits gives 1, and so does a number too large for 32 bits, such as 12345678901, while
  // 4294967295, the largest that fits, is kept.
  const std::vector<std::pair<std::string, unsigned>> table{
      {"1.2.3", 123}, {"7.10.0", 7100}, {"", 1}, {"v2", 2}, {"beta", 1}, {"12345678901", 1}, {"4294967295", 4294967295u}};
  for (const auto& [text, expected] : table) EXPECT_EQ(ConstSettings::GetVersionNumber(text), expected) << text;
}

class MalformedSettingsTest : public ServiceTest {
 protected:
  MalformedSettingsTest() : ServiceTest("malformed") {}
};

TEST_F(MalformedSettingsTest, AFileThatIsNoJsonGivesTheDefaultsAndOneReport) {
  EXPECT_EQ(KWOSettings::settings().first_scene_name, "MainMenu");
  // The engine's resource loader reports the unreadable file once.
  ASSERT_EQ(log_.records().size(), 1u);
  EXPECT_TRUE(log_.contains("ProjectSettings.asset.json: not valid JSON"));
}

class WrongFieldSettingsTest : public ServiceTest {
 protected:
  WrongFieldSettingsTest() : ServiceTest("wrongfield") {}
};

TEST_F(WrongFieldSettingsTest, AFieldOfTheWrongKindKeepsItsDefaultWithOneWarning) {
  EXPECT_FLOAT_EQ(KWOSettings::settings().transition_duration, 0.5F);
  // This name comes from the same file as the bad field, which shows that one wrong field does not
  // discard the others.
  EXPECT_EQ(KWOSettings::settings().first_scene_name, "Map");
  EXPECT_EQ(log_.count(engine::LogLevel::Warning), 1u);
}

// An empty tag: it serves only as the template argument that tells Done which hook is asking.
struct DoneHook {};

class SkipSettingsTest : public ServiceTest {
 protected:
  SkipSettingsTest() : ServiceTest("skip") {}
};

TEST_F(SkipSettingsTest, DoneReturnsUntilTheSettingsAreFirstUsed) {
  EXPECT_NO_THROW(AwakeStatic::Done<DoneHook>());
  EXPECT_TRUE(AwakeStatic::enabled());
  // The call is made for its side effect. Once the settings of this folder are loaded, the same
  // Done call that returned above throws.
  KWOSettings::settings();
  EXPECT_THROW(AwakeStatic::Done<DoneHook>(), AwakeStatic::SkipAwakeStatic);
}

TEST_F(SkipSettingsTest, EachSkippedHookLogsItsMessageAndTheNextRuns) {
  std::vector<std::string> ran;
  StartupHookTable table;
  // Reading the settings in the earlier wave makes sure they are loaded when DoneA and DoneB run,
  // which is the condition for Done to throw.
  table.Add(StartupWave::BeforeFirstScene, "Reads", [&] {
    KWOSettings::settings();
    ran.push_back("reads");
  });
  table.Add(StartupWave::AfterFirstScene, "DoneA", [&] {
    AwakeStatic::Done<DoneHook>();
    ran.push_back("A");
  });
  table.Add(StartupWave::AfterFirstScene, "Plain", [&] { ran.push_back("plain"); });
  table.Add(StartupWave::AfterFirstScene, "DoneB", [&] {
    AwakeStatic::Done<DoneHook>();
    ran.push_back("B");
  });
  InstallServiceCore(engine_, table);
  Boot();
  // The throw leaves DoneA and DoneB before their push_back, so neither letter is recorded.
  // "plain" stands between them in the table and still runs, so a skipped hook ends only itself.
  EXPECT_EQ(ran, (std::vector<std::string>{"reads", "plain"}));
  const auto records = log_.records();
  ASSERT_EQ(log_.count(engine::LogLevel::Exception), 2u);
  // The loop covers every record and not just the exceptions, so any other log output during the
  // boot fails here too.
  for (const auto& record : records) {
    EXPECT_EQ(record.message, "SkipAwakeStatic: by KWO Settings.");
    EXPECT_EQ(record.stack_trace, "");
  }
}

class Probe : public engine::Script {
 public:
  // The vector is borrowed, not owned, and must still exist when awake runs.
  explicit Probe(std::vector<std::string>* log) : log_(log) {}
  void awake() override { log_->push_back("InitScene awake"); }

 private:
  std::vector<std::string>* log_;
};

TEST_F(ServiceTest, BootRunsWaveOneThenInitSceneThenWaveTwo) {
  std::vector<std::string> ran;
  // The builder has to be set before Boot, since it fills InitScene while that scene loads. The
  // probe's awake then marks the point between the two waves.
  scenes_->builders["InitScene"] = [&](engine::Engine& engine) {
    engine.create_object("Probe").add_component<Probe>(&ran);
  };
  StartupHookTable table;
  // The hooks are added in reverse order, so the expected list shows that the wave decides when a
  // hook runs, not its place in the table.
  table.Add(StartupWave::AfterFirstScene, "Second", [&] { ran.push_back("wave 2 in " + engine_.active_scene().name()); });
  table.Add(StartupWave::BeforeFirstScene, "First", [&] { ran.push_back("wave 1"); });
  InstallServiceCore(engine_, table);
  Boot();
  EXPECT_EQ(ran, (std::vector<std::string>{"wave 1", "InitScene awake", "wave 2 in InitScene"}));
}

TEST_F(ServiceTest, TheApplicationTableStartsWithTheSplashHook) {
  const auto& hooks = StartupHookTable::Instance().Hooks();
  // The test must stop here on an empty table, because front() on an empty container is undefined.
  ASSERT_FALSE(hooks.empty());
  EXPECT_EQ(hooks.front().name, "SplashMovie.Play");
  EXPECT_EQ(hooks.front().wave, StartupWave::BeforeFirstScene);
  hooks.front().run();  // an empty splash path does nothing
  EXPECT_EQ(log_.records().size(), 0u);
}

}  // namespace
}  // namespace KWO::testing

namespace KWO::testing {
namespace {

class SplashTest : public ServiceTest {
 protected:
  SplashTest() : ServiceTest("splash") {}
};

TEST_F(SplashTest, TheSplashPlaysFullScreenBeforeTheFirstScene) {
  std::vector<std::string> ran;
  scenes_->builders["InitScene"] = [&](engine::Engine&) {
    // The plays are counted while InitScene is being built, so "1 plays" shows that the movie was
    // started earlier. A count taken after Boot could not tell the order.
    ran.push_back(std::to_string(engine_.module_state<SplashMovie::Player>().video.plays().size()) + " plays");
  };
  StartupHookTable table;
  table.Add(StartupWave::BeforeFirstScene, "SplashMovie.Play", &SplashMovie::Play);
  InstallServiceCore(engine_, table);
  Boot();
  EXPECT_EQ(ran, (std::vector<std::string>{"1 plays"}));
  const auto& play = engine_.module_state<SplashMovie::Player>().video.plays().front();
  EXPECT_EQ(play.path, "intro.mp4");
  EXPECT_EQ(play.control_mode, engine::sdk::video::ControlMode::Hidden);
  EXPECT_EQ(play.scaling_mode, engine::sdk::video::ScalingMode::AspectFill);
  EXPECT_EQ(play.background, (engine::Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace KWO::testing
