#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "game/burrito/corn/corn_grain.hpp"
#include "game/burrito/corn/grain_search.hpp"
#include "game/burrito/corn/progress_panel.hpp"
#include "game/shell/tutorials/tutorial_handler.hpp"

namespace PaintingSpriteNamespace {

// The corn cob: finds its grains as the closed holes of its picture, and
// picks the grain under the finger (press and every drag frame; not while
// paused or inactive). More than half picked: progress 4 and back to the hub
// one unscaled second later.
class CalculateCorn : public engine::Script, public engine::PointerHandler {
 public:
  static constexpr float kPixelsPerUnit = 100;

  engine::Ref<ProgressPanel> _progressPanel;
  engine::Ref<engine::SpriteRenderer> m_CornGrain;
  engine::Ref<engine::Transform> m_Plate;
  engine::Ref<engine::SceneObject> m_CornGrainGO;
  engine::Ref<engine::Transform> m_CornInBlow;
  engine::Ref<KWO::TutorialHandler> _tutorialHandler;

  engine::Vector2 m_CornInBlowStartPosititon{};
  float m_UpValue = 1.2F;
  std::shared_ptr<engine::Texture> m_CornGrainTexture;
  engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
  std::shared_ptr<engine::Texture> m_StartTexture;
  std::shared_ptr<engine::Texture> m_ResultTexture;
  GrainMap m_CornGrains;
  bool isActive = false;
  engine::Vector2 mouseClickPositon{};
  int x = 0;
  int y = 0;
  float width = 0;
  float height = 0;
  float left = 0;
  float right = 0;
  float top = 0;
  float bot = 0;
  float m_PercentForFinish = 0.5F;
  engine::Ref<engine::BoxCollider2D> m_collider2D;
  std::vector<engine::Ref<CornGrain>> m_CornGrainList;
  int m_CountGrain = 0;

  void start() override;
  // Touches count from now on; the swipe hint shows after 7 s.
  void Activate();
  void on_pointer_down() override { Touch(); }
  void on_pointer_drag() override { Touch(); }
  // One touch at a world position.
  void TouchAt(engine::Vector3 world);

 private:
  void Touch();
  bool SetUp();
  void FindAndClearCornGrain();
  engine::Ref<CornGrain> GetCornGrain();
  engine::Ref<CornGrain> MakeCornGrain();
};

}  // namespace PaintingSpriteNamespace
