#pragma once

#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/ui/event_handlers.hpp"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace KWO {

class PointerClickHandler;

// Two buttons that step the engine's quality level, a bar filled to the
// level and the level's name. The choice is kept in the preference store
// (saved on the next frame) and handed to the engine when the menu is
// disabled.
class QualitySettingsMenu : public engine::Script {
 public:
  static constexpr const char* settingLevelPref = "QualitySettingsLevel";

  engine::Ref<engine::ui::Text> levelName;
  engine::Ref<engine::ui::RectTransform> fillProgress;
  engine::Ref<PointerClickHandler> increaseLevel;
  engine::Ref<PointerClickHandler> decreaseLevel;
  int targetLevel = 0;
  // The highest level index.
  int levelCount = 0;

  // The bar's fill for a level: level / levelCount, full when there is only
  // one level.
  static float BarFill(int level, int levelCount);

  void SetLevel(int level);
  void IncreaseLevel();
  void DecreseLevel();
  virtual std::string GetLevelName(int level) const;

  void awake() override;
  void on_enable() override;
  void on_disable() override;

 private:
  void OnIncreaseClick(engine::ui::PointerEventData& data);
  void OnDecreaseClick(engine::ui::PointerEventData& data);
};

}  // namespace KWO
