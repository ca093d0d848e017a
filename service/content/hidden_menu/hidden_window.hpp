#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/rect.hpp"
#include "engine/ui/scroll_view.hpp"
#include "service/content/hidden_menu/hidden_menu_contribution.hpp"
#include "service/core/ui/canvas_constructor.hpp"

namespace KWO {

// The hidden menu's page: build and device information, the fixed controls
// and every contribution of the row table, built one step a frame on the
// application-wide routine host. Closing it loads the scene it was opened from.
class HiddenWindow : public CanvasConstructor {
 public:
  static constexpr float rightScrollOffset = 25;
  static constexpr float singleControllLineHeight = 70;

  HiddenWindow(std::string backToSceneName, std::span<const Utility::HiddenMenuContribution> rows);

  // The top inset of the safe area (origin bottom left) in canvas units.
  static float SafeAreaTopOffset(float canvasHeight, float screenHeight, const engine::Rect& safeArea);
  // How many `Utility` rows fit in one button row.
  static int UtilitiesPerRow(bool landscape) { return landscape ? 7 : 4; }

  // Starts the building routine; the page is whole a few frames later.
  void CreateGUI();
  void CloseWindow();
  static void OpenRateAppURL();
  static void ClearData();

  std::string backToSceneName;
  float safeAreaTopOffset = 0;
  engine::Ref<engine::ui::RectTransform> mainContentTran;
  engine::Ref<engine::ui::ScrollView> mainScrollRect;
  engine::Ref<engine::ui::RectTransform> loadProgressRect;
  std::vector<Utility::HiddenMenuContribution> extensions;

 private:
  void CreateMainContainer();
  void FindExtensions();
  void AddInformation();
  void AddControls();
  void AddBlocks();
  void SetProgress(float x);
  void SetContentHeight();
  std::string InformationText() const;
  float CreateControlArea(engine::ui::RectTransform& area);

  std::span<const Utility::HiddenMenuContribution> rows_;
  float contentHeight_ = 0;
  engine::Ref<engine::SceneObject> loadingOverlay_;
};

}  // namespace KWO
