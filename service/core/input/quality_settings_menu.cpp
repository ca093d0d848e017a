/*
 * Steps a quality level held in targetLevel and mirrors each step to the bar, the name and the
 * preference store. The engine itself is set only in awake, from the stored level, and in
 * on_disable. Since on_enable reads the level back from the engine, awake has to run first.
 */
#include "service/core/input/quality_settings_menu.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "service/core/timing/next_frame_call.hpp"
#include "service/core/ui/pointer_click_handler.hpp"

namespace KWO {

namespace {

engine::ApplicationFacts& Facts() {
  return engine::Engine::current().facts();
}

constexpr int kLevels = static_cast<int>(engine::ApplicationFacts::kQualityLevelNames.size());

}  // namespace

float QualitySettingsMenu::BarFill(int level, int levelCount) {
  if (levelCount <= 0) return 1;
  // The casts keep the fraction: level 2 of 5 fills 0.4 of the bar, where integer division would
  // give 0.
  return static_cast<float>(level) / static_cast<float>(levelCount);
}

void QualitySettingsMenu::awake() {
  // With nothing stored, the engine's current level comes back and the next line changes nothing.
  const int saved = object().engine().prefs().get_int(settingLevelPref, Facts().quality_level());
  if (saved != Facts().quality_level()) Facts().set_quality_level(saved);
  // Levels count from 0, so six names would give 5 here, and level 5 would fill the bar.
  levelCount = kLevels - 1;
  if (increaseLevel) increaseLevel->OnClick(Bind(this, &QualitySettingsMenu::OnIncreaseClick));
  if (decreaseLevel) decreaseLevel->OnClick(Bind(this, &QualitySettingsMenu::OnDecreaseClick));
}

void QualitySettingsMenu::on_enable() {
  SetLevel(Facts().quality_level());
}

void QualitySettingsMenu::on_disable() {
  // Steps made while the menu is open reach the engine together, as one change.
  Facts().set_quality_level(targetLevel);
}

void QualitySettingsMenu::SetLevel(int level) {
  targetLevel = level;
  if (fillProgress) fillProgress->set_anchor_max({BarFill(level, levelCount), 1});
  if (levelName) levelName->set_text(GetLevelName(level));
  object().engine().prefs().set_int(settingLevelPref, level);
  NextFrameCall::SavePrefs();
}

void QualitySettingsMenu::IncreaseLevel() {
  if (targetLevel < levelCount) SetLevel(targetLevel + 1);
}

void QualitySettingsMenu::DecreseLevel() {
  if (targetLevel > 0) SetLevel(targetLevel - 1);
}

std::string QualitySettingsMenu::GetLevelName(int level) const {
  // A level outside the name table gives an empty name instead of reading past its end.
  if (level < 0 || level >= kLevels) return {};
  return std::string(engine::ApplicationFacts::kQualityLevelNames[static_cast<std::size_t>(level)]);
}

void QualitySettingsMenu::OnIncreaseClick(engine::ui::PointerEventData& /*data*/) {
  IncreaseLevel();
}

void QualitySettingsMenu::OnDecreaseClick(engine::ui::PointerEventData& /*data*/) {
  DecreseLevel();
}

}  // namespace KWO
