/*
 * Follows the quality menu from its step buttons to the engine's quality level and the stored
 * preference. A helper builds a small menu by hand; the tests click its buttons or call its step
 * method, then read the target level, the name text, the bar's anchor and the engine's level. A
 * step changes the menu at once, the engine's level follows when the menu is disabled, and the
 * preference is saved on the next frame.
 */
#include "service/core/input/quality_settings_menu.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene_object.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "service/core/ui/pointer_click_handler.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

using engine::Vector2;

class QualitySettingsMenuTest : public ServiceTest {
 protected:
  void SetUp() override { Boot(); }
  engine::SceneObject& Child(const char* name, engine::SceneObject& parent) {
    return engine_.create_object_with_transform<engine::ui::RectTransform>(name, &parent.transform());
  }
  QualitySettingsMenu& Menu() {
    engine::SceneObject& root = engine_.create_object_with_transform<engine::ui::RectTransform>("Quality");
    // The root stays inactive while the references are filled in and is switched on last, so the
    // menu becomes active with its bar, text and buttons already assigned.
    root.set_active(false);
    QualitySettingsMenu& menu = root.add_component<QualitySettingsMenu>();
    menu.fillProgress = Child("Bar", root).transform().ref_as<engine::ui::RectTransform>();
    menu.levelName = Child("Name", root).add_component<engine::ui::Text>().ref_as<engine::ui::Text>();
    menu.increaseLevel = Child("Up", root).add_component<PointerClickHandler>().ref_as<PointerClickHandler>();
    menu.decreaseLevel =
        Child("Down", root).add_component<PointerClickHandler>().ref_as<PointerClickHandler>();
    root.set_active(true);
    return menu;
  }
  static void Click(const engine::Ref<PointerClickHandler>& button) {
    engine::ui::PointerEventData data;
    button->on_pointer_click(data);
  }
  int EngineLevel() { return engine_.facts().quality_level(); }
};

TEST_F(QualitySettingsMenuTest, TheButtonsStepWithinTheLevelsAndTheBarAndNameFollow) {
  QualitySettingsMenu& menu = Menu();
  // levelCount is the highest level index, not the number of levels: 2 goes with Low, Medium and
  // High at 0, 1 and 2.
  EXPECT_EQ(menu.levelCount, 2);
  EXPECT_EQ(menu.targetLevel, 2);
  EXPECT_EQ(menu.levelName->text(), "High");
  Click(menu.increaseLevel);  // at the top already
  EXPECT_EQ(menu.targetLevel, 2);
  EXPECT_EQ(menu.fillProgress->anchor_max(), Vector2(1, 1));
  Click(menu.decreaseLevel);
  EXPECT_EQ(menu.levelName->text(), "Medium");
  // Level 1 with a top level of 2 fills 1 / 2 = 0.5 of the width; y stays at 1.
  EXPECT_EQ(menu.fillProgress->anchor_max(), Vector2(0.5F, 1));
  Click(menu.decreaseLevel);
  // The click before this one already reached 0, so this one must leave the level there.
  Click(menu.decreaseLevel);
  EXPECT_EQ(menu.targetLevel, 0);
  EXPECT_EQ(menu.levelName->text(), "Low");
  EXPECT_EQ(menu.fillProgress->anchor_max(), Vector2(0, 1));
  EXPECT_EQ(EngineLevel(), 2) << "the engine takes the level when the menu closes";
  menu.set_enabled(false);
  EXPECT_EQ(EngineLevel(), 0);
}

TEST_F(QualitySettingsMenuTest, TheChoiceIsSavedOnTheNextFrameAndComesBackAfterARestart) {
  QualitySettingsMenu& menu = Menu();
  // Read after the menu is built, so that a save made while building it is not counted.
  const int saves = engine_.prefs().save_count();
  menu.DecreseLevel();
  menu.DecreseLevel();
  EXPECT_EQ(engine_.prefs().save_count(), saves);
  Frames(1);
  EXPECT_EQ(engine_.prefs().save_count(), saves + 1) << "both writes in one save";
  engine_.destroy_immediate(menu.object());
  engine_.prefs().reload();
  // Moves the engine away from 0, so the 0 expected below has to come from the stored preference.
  engine_.facts().set_quality_level(2);
  const QualitySettingsMenu& again = Menu();
  EXPECT_EQ(EngineLevel(), 0);
  EXPECT_EQ(again.targetLevel, 0);
}

TEST_F(QualitySettingsMenuTest, AStoredLevelOutOfRangeIsClampedByTheEngine) {
  // Stored before the menu exists, because the new menu takes its level from the preference; 7 has
  // to end up as 2.
  engine_.prefs().set_int(QualitySettingsMenu::settingLevelPref, 7);
  const QualitySettingsMenu& menu = Menu();
  EXPECT_EQ(EngineLevel(), 2);
  EXPECT_EQ(menu.targetLevel, 2);
}

TEST_F(QualitySettingsMenuTest, TheBarIsFullWhenThereIsOnlyOneLevel) {
  // A top level of 0 or below leaves nothing sensible to divide by, so the bar counts as full.
  EXPECT_EQ(QualitySettingsMenu::BarFill(0, 0), 1.F);
  EXPECT_EQ(QualitySettingsMenu::BarFill(0, -1), 1.F);
  EXPECT_EQ(QualitySettingsMenu::BarFill(1, 4), 0.25F);
}

}  // namespace
}  // namespace KWO::testing
