#pragma once

#include "engine/core/engine.hpp"
#include "engine/core/script.hpp"
#include "engine/render/camera.hpp"
#include "engine/text/enum_table.hpp"

namespace CamProperties {

enum class Pos { X = 0, Y = 1 };
ENGINE_ENUM_TABLE(Pos, {Pos::X, "X"}, {Pos::Y, "Y"})

// Tweens of the main camera's position and size, at once or after a delay
// of real time, and the remembered start view they may return to. Tweens
// use the tweening library's default ease. A delayed call is linked to the
// main camera's object of the moment, so it dies with that camera's scene.
class CamSize : public engine::Script {
 public:
  // The remembered start view (static: one per engine).
  struct State {
    explicit State(engine::Engine&) {}
    float CamOrthoSize = 0;
    float CamPosX = 0;
    float CamPosY = 0;
  };
  static State& Remembered();

  static void CamStartProperties(const engine::Camera& camera);
  static void CamProperties(float OrthoSizeCam, float TimeTween);
  static void CamProperties(float Position, float OrthoSizeCam, Pos Coordinat, float TimeTween);
  static void CamProperties(float Position, Pos Coordinat, float TimeTween);
  // With `restart`, 1 s tweens back to the remembered view start together
  // with the tweens to the target.
  static void CamProperties(float PosXCam, float PosYCam, float TimeTween, bool restart, float DelayCall);
  static void CamProperties(float PosXCam, float PosYCam, float OrthoSizeCam, float TimeTween, bool restart,
                            float DelayCall);
};

}  // namespace CamProperties
