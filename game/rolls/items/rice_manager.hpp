/*
 * Holds the plate's two switches and the data that goes with them. isActive runs the brush, which
 * reads target, radius and timer; isRotate runs the turning, which reads speed. Callers reach the
 * manager through Instance(), which start() fills in, so it is of use only after that has run. The
 * m_Start colours and m_BigRiceRotation are snapshots for Init() to restore.
 */
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/rolls/data/base_move_item.hpp"

namespace engine {
class Engine;
}

class RiceItem;

// The plate of rice: the brush cadence over its clumps while the sauce
// pours, the brush's alpha table, and the colours of the mixing.
class RiceManager : public BaseMoveItem {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<RiceManager> Instance;
  };
  static constexpr float kBrushInterval = 0.12F;
  static constexpr float kAlphaStep = 0.01F;
  static constexpr float kPaintWait = 2;

  static engine::Ref<RiceManager> Instance();

  engine::Ref<engine::SpriteRenderer> m_Sauce;
  engine::Ref<engine::SpriteRenderer> m_SmallSauce;
  engine::Ref<engine::SpriteRenderer> m_BigRice;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> platePos;
  std::vector<engine::Ref<RiceItem>> m_AllRice;
  bool isActive = false;
  bool isRotate = false;
  // Seconds gathered since the last brush pass; Activate() zeroes it so the first pass waits a
  // full kBrushInterval.
  float timer = 0;
  engine::Vector2 pos;
  engine::Vector3 rotation;
  // Added to the rice's z angle on each turning update, not per second.
  float speed = -0.15F;
  engine::Color brown{0.9764706F, 0.88235295F, 0.63529414F, 1};
  float radius = 0.3F;
  std::vector<float> m_AlfaArray;
  int m_Count = 101;
  engine::Quaternion m_BigRiceRotation;
  engine::Color m_StartSauceColor;
  engine::Color m_StartSmallSauceColor;
  engine::Color m_StartBigRiceColor;

  void start() override;
  void update() override;

  float GetAlfa(float distance) const;
  // The alpha table as GetAlfa reads it (its first `m_Count` entries).
  std::span<const float> AlfaTable() const {
    // first() must not be asked for more than the vector holds, so the count is cut to its size,
    // and a negative m_Count gives an empty span.
    return std::span<const float>(m_AlfaArray).first(std::min(m_AlfaArray.size(), static_cast<std::size_t>(std::max(m_Count, 0))));
  }
  void InitMixingHardMode(engine::Ref<engine::Transform> tip);
  void MixingHardMode(float progress);
  void StopMixing();
  void StartMixing(engine::Ref<engine::Transform> mixTarget, float time);
  void Activate();
  void Disable() { isActive = false; }
  engine::Coroutine Paint();
  void Init();
  engine::tw::Tween StartMove() { return MoveToTarget(); }
  engine::tw::Tween EndMove() { return MoveBackItem(); }
};
