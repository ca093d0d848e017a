#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/pizza/pizza/pizzas_manager.hpp"
#include "game/pizza/sound/play_sound_helper.hpp"
#include "game/pizza/tools/knife_drag_controller.hpp"

namespace Game::Scripts::Cooking::Controller {

// The pizza knife: held, it shows its cutting line and the faint guide
// lines; each release cuts along the knife, leaving a sliced line on the
// pizza and hiding every guide line the cut matches. Slicing is complete
// when each guide was matched or after 2n - 1 cuts for n guides.
class CuttingKnifeController : public KnifeDragController {
 public:
  static constexpr float FadeSpeed = 0.6F;
  static constexpr float FadeDownValue = 0.0F;
  // Degrees within which a cut matches a guide line (either direction).
  static constexpr float CuttingAngle = 16.0F;
  static constexpr float MoveOutDuration = 0.6F;

  engine::Event<> CuttingComplete;

  engine::Ref<Pizza::PizzasManager> pizzasManager;
  engine::Ref<engine::SpriteRenderer> cuttingLine;
  std::shared_ptr<engine::Template> slicedLinePrefab;
  float fadeUpValue = 0.8F;
  float fadeUpValueExample = 0.5F;
  std::vector<engine::Ref<engine::SpriteRenderer>> cuttingLineExamples;
  engine::Ref<PlaySoundHelper> sliceSoundHelper;
  engine::Ref<engine::Transform> outPosition;

  int CorrectSlicedLines() const { return _correctSlicedLines; }
  int TotalSlicedLines() const { return _totalSlicedLines; }

  // Only the cutting wiring: none of the flip, order, aim or failed-drop handling.
  void on_enable() override;
  void on_disable() override;

  void StartCutting();
  void StopCutting(bool success);
  void CheckCuttingLines();
  void DrawLine();
  void CheckCuttingComplete();
  void CuttingLineVisible(bool visible);
  void CuttingLineExamplesVisible(bool visible);
  static void FadeSprite(const engine::Ref<engine::SpriteRenderer>& sprite, float alpha);
  // The knife leaves for outPosition in 0.6 s and stays visible.
  void MoveKnifeOut();

  // A cut at world z angle `cut` matches a guide at `guide` (degrees, any range).
  static bool CutMatches(float cut, float guide);

 private:
  engine::Delegate<void()> StartHandler();
  engine::Delegate<void(bool)> StopHandler();

  int _correctSlicedLines = 0;
  int _totalSlicedLines = 0;
};

}  // namespace Game::Scripts::Cooking::Controller
