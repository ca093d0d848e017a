/*
 * Loads the intro and eating scenes in an engine of its own and compares what they hold with the
 * names, counts and keys their code uses. The fixture builds the engine on a temporary data
 * folder, installs the service layer and sets the language, and each test then loads its scene
 * before looking anything up. Animations are checked through the skeleton data of the characters
 * in the scene, and sounds by loading their paths from the resources.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/engine.hpp"
#include "engine/log/log_capture.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scenes/build_settings.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "game/pizza/scenes/pizza_choose.hpp"
#include "game/pizza/scenes/pizza_eating_cut_scene.hpp"
#include "game/pizza/scenes/pizza_intro_cut_scene.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_resources.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "skeleton/skeleton_data.hpp"
#include "support/temp_folder.hpp"

namespace {

using engine::skeleton::SkeletonAnimation;

// The shipped intro and eating scenes, loaded one after the other with the
// service layer (no start-up hooks), checked for what their code relies on.
class PizzaScenesAssetsTest : public ::testing::Test {
 protected:
  PizzaScenesAssetsTest() : engine_(Config(data_.path())) {
    KWO::InstallServiceCore(engine_, no_hooks_);
    // The localization is set through a static call, so it is done again for each test and does
    // not depend on which test ran before.
    KWO::LocalizationManager::Initialize(std::make_unique<KWO::LocalizationResources>(),
                                         KWO::Languages::Language::English);
  }
  static engine::EngineConfig Config(const std::string& data) {
    engine::EngineConfig config;
    config.asset_root = GAME_ASSET_ROOT;
    config.load_build_list = true;
    // Reads the layers from the asset root, so asset_root has to be set first.
    config.layer_names = engine::read_build_layers(config.asset_root);
    config.persistent_data_path = data;
    return config;
  }
  template <class T>
  T& Only() {
    // Both an empty and a double result are recorded as failures here. Only the empty one also
    // ends the test, as at(0) throws; with two, the first is used.
    const auto found = engine_.find_objects_of_type<T>(true);
    EXPECT_EQ(found.size(), 1U);
    return *found.at(0);
  }
  // The step after the load gives the new scene a frame to run before the test looks at its
  // objects.
  void Load(const std::string& scene) {
    engine_.scenes().load(scene);
    engine_.step();
  }
  // A failed ASSERT in here leaves only this helper, not the calling test, which goes on with its
  // next check.
  static void ExpectAnimations(const engine::Ref<SkeletonAnimation>& character, const std::vector<std::string>& names) {
    ASSERT_TRUE(character);
    ASSERT_NE(character->skeleton_data, nullptr);
    for (const std::string& name : names) {
      // The duration is empty for an unknown name and must be above zero for a known one, so an
      // animation that exists but has no length fails as well.
      const auto duration = character->skeleton_data->animation_duration(name);
      EXPECT_TRUE(duration && *duration > 0) << character->object().name() << ": " << name;
    }
  }
  // Folder and key are simply joined, so the folder has to end with a slash: "Sounds/NonLanguage/"
  // and "Throw" give "Sounds/NonLanguage/Throw".
  void ExpectClips(const std::string& folder, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
      EXPECT_NE(engine_.resources().load<engine::AudioClip>(folder + key), nullptr) << folder << key;
    }
  }

  // The order of these members matters. The engine's configuration takes the path of data_, so the
  // folder must be made before the engine, and log_ must exist before the engine starts and
  // outlive it, as members are destroyed in reverse order.
  test_support::TempFolder data_;
  engine::LogCapture log_;
  engine::Engine engine_;
  KWO::StartupHookTable no_hooks_;
};

TEST_F(PizzaScenesAssetsTest, TheIntroGridOffersEveryPizzaOfTheDatabaseAndItsCharactersHaveTheirAnimations) {
  Load("PizzaIntro");
  const auto& intro = Only<PizzaIntroCutScene>();
  EXPECT_EQ(intro._sceneNext, KWO::Scenes::PizzaCooking);
  ASSERT_TRUE(intro._panelController);
  const auto& database = *intro._panelController->_database;
  // Multisets compare the ids with their counts: grid buttons 0, 1, 1 against database ids 0, 1, 2
  // differ, and so do two buttons for one pizza beside a complete set.
  std::multiset<int> grid;
  for (const PizzaChoose* choose : engine_.find_objects_of_type<PizzaChoose>(true)) grid.insert(choose->_idPizza);
  std::multiset<int> ids;
  for (const Pizza& pizza : database.pizzas) ids.insert(pizza.id);
  EXPECT_EQ(grid, ids);
  EXPECT_EQ(intro._panelController->_listImageIngridients.size(), IngridientPanelController::kMaxIcons);
  ExpectAnimations(intro._mom, {"boltaet_Pupil", "Idle_1_Pupil"});
  for (const auto& child : {intro._tobbin, intro._gubbo}) ExpectAnimations(child, {"beg2", "Idle_1_Pupil", "Happy"});
  ASSERT_TRUE(intro._cameraController);
  EXPECT_FALSE(intro._cameraController->_listMoveDatas.empty());
  ASSERT_TRUE(intro._helpFinger);
  EXPECT_EQ(intro._helpFinger->_listTargets.size(), 3U);
  // Stricter than a limit on warnings: a record of any level other than Info fails, lower ones
  // included.
  for (const auto& record : log_.records()) EXPECT_EQ(record.level, engine::LogLevel::Info) << record.message;
}

TEST_F(PizzaScenesAssetsTest, TheCutsceneHasThreeBitesPerChildEveryKeyAndEveryAnimation) {
  Load("PizzaEating");
  const auto& scene = Only<PizzaEatingCutScene>();
  EXPECT_EQ(scene._listGubboPizzaMasks.size(), 3U);
  EXPECT_EQ(scene._listTobbinPizzaMasks.size(), 3U);
  for (const auto& masks : {scene._listGubboPizzaMasks, scene._listTobbinPizzaMasks}) {
    for (const auto& mask : masks) {
      ASSERT_TRUE(mask);
      // The masks have to start inactive, so a mask saved as active in the scene fails here.
      EXPECT_FALSE(mask->active_self());
    }
  }
  ASSERT_TRUE(scene._cameraMove);
  EXPECT_GE(scene._cameraMove->_listMoveDatas.size(), 6U);
  ASSERT_TRUE(scene._stages);
  EXPECT_EQ(scene._stages->ListStages.size(), 5U);
  ExpectAnimations(scene._mom, {"boltaet_Pupil", "Idle_1_Pupil"});
  std::vector<std::string> tobbin;
  // Takes the names from the enum's entries, so a value added to the enum is checked without
  // touching this test, and its name must match the animation's exactly.
  for (const auto& entry : engine::kEnumEntries<Tobbin_SkeletonData>) tobbin.emplace_back(entry.name);
  ExpectAnimations(scene._tobb, tobbin);
  std::vector<std::string> gubbo;
  for (const auto& entry : engine::kEnumEntries<Gubbo_SkeletonData>) gubbo.emplace_back(entry.name);
  ExpectAnimations(scene._gubbo, gubbo);
  for (const auto& slice : {scene._pizzaGubbo, scene._pizzaTobbin}) {
    ASSERT_TRUE(slice);
    EXPECT_GT(slice->child_count(), 0U);
  }
  for (const auto& record : log_.records()) EXPECT_EQ(record.level, engine::LogLevel::Info) << record.message;
}

// Only the eating scene is loaded, because part of the keys are fields of its cutscene object. The
// clips themselves come from the resources and need no scene.
TEST_F(PizzaScenesAssetsTest, EveryLineAndEffectOfBothScenesHasAClip) {
  Load("PizzaEating");
  const auto& lines = Only<PizzaEatingCutScene>();
  std::vector<std::string> voices{"pizza-qz-12", "pizza-qz-3", "vh-1", "pizza-qz-22", lines._momFinalSay};
  // A braced list needs elements of one type, so the three tables must keep the same type as each
  // other.
  for (const auto* table : {&lines.arrMomStartSay, &lines.arrGubboStartSay, &lines.arrTobbinStartSay}) {
    voices.insert(voices.end(), table->begin(), table->end());
  }
  // Adds the twelve keys from qz-25 to qz-36, both ends included.
  for (int n = 25; n <= 36; ++n) voices.push_back("qz-" + std::to_string(n));
  for (const char* language : {"English", "Russian"}) {
    ExpectClips(std::string("Sounds/MultiLanguage/") + language + "/", voices);
  }
  ExpectClips("Sounds/NonLanguage/",
              {"ikonka", "Throw", "grillMeat", "eating1", "eating2", "eating3", "eating4", "eating5"});
}

}  // namespace
