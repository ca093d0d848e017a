#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "game/rolls/data/base_move_item.hpp"
#include "skeleton/skeleton_animation.hpp"

class CucumberScript;
class FishScript;

// The rolling mat: tapped once everything lies on it, it turns over the
// filling, rises with the roll and comes back, then the cutting begins. A
// mask follows its rolling edge.
class MoveBambukUpScript : public BaseMoveItem, public engine::PointerHandler {
 public:
  static constexpr float kMaskStep = 1;
  static constexpr float kPieceCadence = 0.45F;
  static constexpr float kRiseLift = 0.225F;
  static constexpr float kRise = 2.8F;
  static constexpr float kBack = 2.5F;
  static constexpr int kHintTaps = 3;

  engine::Ref<engine::Transform> m_MovePosition;
  engine::Ref<engine::SceneObject> m_Roles;
  engine::Ref<engine::SceneObject> m_Mask;
  engine::Ref<engine::SceneObject> noriOnBambuk;
  engine::Ref<engine::Transform> m_Target;
  engine::Ref<CucumberScript> cucumberScript;
  engine::Ref<FishScript> fishScript;
  engine::Ref<engine::Renderer> m_MeshRenderer;
  engine::Ref<engine::skeleton::SkeletonAnimation> m_SkeletonAnimation;
  bool isActive = false;
  bool isDown = false;
  std::vector<std::string> m_Skin{"Bamboo1", "Bamboo2", "Bamboo3"};
  engine::Vector2 m_StartPosition;
  std::shared_ptr<engine::Material> m_StartMaskMaterial;
  engine::Vector3 m_SkeletonAnimationStartPosition;

  void start() override { TakeSkeleton(); }
  void late_update() override;

  // Takes the skeleton first when the scene has not started it yet.
  void Init(int kind);
  void Activate();
  void HideMask(const std::shared_ptr<engine::Material>& material);

  void on_pointer_down() override;

 private:
  void TakeSkeleton();
  void OnEvent(engine::skeleton::TrackEntry& entry, const engine::skeleton::EventKey& key);
  void OnComplete(engine::skeleton::TrackEntry& entry);
  void Risen();
  void Returned();
  bool taken_ = false;
};
