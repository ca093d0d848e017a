#pragma once

#include <cstdint>

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/renderer.hpp"
#include "game/burrito/scene/voice_line.hpp"

namespace Cooking {

// The animated kitchen knife: goes to the board, cuts and hands over to the
// scene's controller by its type (0 the vegetable slicing, others the
// frying), and comes back to its rest pose.
class KnifeScript : public engine::Script {
 public:
  engine::Ref<engine::Transform> m_TargetPosition;
  std::int32_t m_Type = 0;
  Skeleton m_KnifeSkeelton;
  engine::Vector3 m_StartPosition;
  engine::Vector3 m_StartRotation;
  engine::Ref<engine::Renderer> m_Renderer;
  float time = 0.5F;
  engine::Vector3 m_SlicingRotation{0, 0, 10};

  void start() override;
  void Action();
  void ReturnToStartSettings();

 private:
  void HandOver();
};

// Euler angles brought into [0, 360) each.
engine::Vector3 NormalizedAngles(engine::Vector3 euler);

}  // namespace Cooking
