#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/particle_system.hpp"

namespace Cooking {

// The sink of the washing set-up: both taps turn open, the water runs for
// about 2.2 s, and the taps turn back.
class WashbasinScript : public engine::Script {
 public:
  struct Pose {
    engine::Vector3 position;
    engine::Vector3 rotation;
  };

  engine::Ref<engine::Transform> m_ColdWater;
  engine::Ref<engine::Transform> m_HotWater;
  engine::Ref<engine::ParticleSystem> m_Water;
  engine::Ref<engine::ParticleSystem> m_Splash;
  Pose m_HotStart;
  Pose m_ColdStart;
  Pose m_HotEnd;
  Pose m_ColdEnd;
  float time = 0.35F;

  void start() override;
  void Action();

 private:
  void Turn(const Pose& hot, const Pose& cold);
  void RunWater(bool running);
};

}  // namespace Cooking
