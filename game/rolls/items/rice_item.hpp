#pragma once

#include <memory>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"

// One clump of rice in the plate: a soft brush reveals its sauce-soaked
// picture where the sauce falls; while the rice is stirred it turns, tints
// and is pushed round the plate's centre by the paddle's tip.
class RiceItem : public engine::Script {
 public:
  static constexpr float kPi = 3.1415927F;
  static constexpr float kPushReach = 0.5F;
  static constexpr float kPushTime = 2;
  static constexpr int kStepFrames = 2;

  bool isMove = false;
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::SpriteRenderer> m_White;
  engine::Color brown{0.9764706F, 0.88235295F, 0.63529414F, 1};
  engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
  std::shared_ptr<engine::Texture> texture;
  float left = 0;
  float right = 0;
  float bottom = 0;
  float top = 0;
  float width = 0;
  float height = 0;
  float ZRotatioan = 0;
  engine::Vector2 O;
  float cos = 1;
  float sin = 0;
  std::shared_ptr<engine::Texture> m_ExampleTexture;
  std::shared_ptr<engine::Sprite> m_ExampleSprite;
  engine::Vector2 size;
  float angle = -20;
  engine::Vector3 rotation;
  float speed = 0.2F;
  engine::Vector3 m_StartPosition;
  engine::Quaternion m_StartRotation;
  engine::Color m_StartColor;
  engine::Color m_WhiteColor;
  engine::Vector2 position{-1.59F, 3.39F};
  int count = 0;

  void start() override;
  void update() override;

  void Init(engine::Ref<engine::Transform> pushTarget, const engine::Transform& plate);
  void Move(float progress);
  void StartMove(engine::Ref<engine::Transform> pushTarget, float time);
  void StopMove();
  // The brush at world point (x, y): false when the clump is out of reach
  // (nothing written, nothing uploaded).
  bool Painting(float x, float y, float radius);
  engine::Vector2 FindCoordinatePixel(float x, float y) const;
  void Init();
  void Repaint();
  engine::Coroutine Paint();

 private:
  bool InReach(engine::Vector2 c, float radius) const;
  void PaintPixels(engine::Vector2 c, float radius);
  void Push();

  // Scratch of the brush pass: each column's x term turned by the clump's angle.
  std::vector<float> columnCos_;
  std::vector<float> columnSin_;
};
