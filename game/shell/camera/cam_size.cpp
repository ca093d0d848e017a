/*
 * Runs the main camera's tweens in two ways. The forms without a delay start them at once; the
 * forms with one go through DelayedMove, which looks the camera up when called and the remembered
 * view when the delay ends. CamStartProperties must have stored a view before a restart fires, or
 * the camera heads for the initial zeros. Without a main camera the tween calls do nothing.
 */
#include "game/shell/camera/cam_size.hpp"

#include <functional>
#include <optional>

#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "tween/tw.hpp"

namespace CamProperties {

namespace {

constexpr float kRestartTime = 1;

// Wraps the raw pointer in a Ref, so later code can test whether the camera still exists.
engine::Ref<engine::Camera> MainCamera() {
  engine::Camera* camera = engine::Camera::main_camera();
  return camera != nullptr ? camera->ref_as<engine::Camera>() : engine::Ref<engine::Camera>{};
}

engine::Ref<engine::Transform> TransformOf(const engine::Ref<engine::Camera>& camera) {
  return camera->transform().ref_as<engine::Transform>();
}

// Only the chosen axis gets a tween; the other is left as it is.
void MoveAlong(const engine::Ref<engine::Camera>& camera, Pos coordinate, float to, float time) {
  if (coordinate == Pos::X) {
    engine::tw::move_x(TransformOf(camera), to, time);
  } else {
    engine::tw::move_y(TransformOf(camera), to, time);
  }
}

void MoveTo(const engine::Ref<engine::Camera>& camera, float x, float y, float time) {
  // Two single-axis tweens leave z alone, so the camera keeps its depth.
  engine::tw::move_x(TransformOf(camera), x, time);
  engine::tw::move_y(TransformOf(camera), y, time);
}

// After `delay` seconds of real time: with `restart` the tweens back to the
// remembered view, then the tweens to the target (x, y and, when given, size).
void DelayedMove(float x, float y, std::optional<float> size, float time, bool restart, float delay) {
  const auto camera = MainCamera();
  if (!camera) return;
  engine::tw::delayed_call(
      delay,
      [camera, x, y, size, time, restart] {
        // The camera may have gone during the delay, so the captured reference is tested again.
        if (!camera) return;
        if (restart) {
          const CamSize::State& start = CamSize::Remembered();
          // Without a target size the size is left alone here too, even on a restart.
          if (size) engine::tw::ortho_size(camera, start.CamOrthoSize, kRestartTime);
          MoveTo(camera, start.CamPosX, start.CamPosY, kRestartTime);
        }
        if (size) engine::tw::ortho_size(camera, *size, time);
        MoveTo(camera, x, y, time);
      },
      true)
      .link(camera->object().ref());
}

}  // namespace

CamSize::State& CamSize::Remembered() { return engine::Engine::current().module_state<State>(); }

void CamSize::CamStartProperties(const engine::Camera& camera) {
  State& state = Remembered();
  // Overwrites the earlier view; a restart still waiting for its delay will use the new one.
  state.CamOrthoSize = camera.orthographic_size;
  state.CamPosX = camera.transform().position().x;
  state.CamPosY = camera.transform().position().y;
}

void CamSize::CamProperties(float OrthoSizeCam, float TimeTween) {
  if (const auto camera = MainCamera()) engine::tw::ortho_size(camera, OrthoSizeCam, TimeTween);
}

void CamSize::CamProperties(float Position, float OrthoSizeCam, Pos Coordinat, float TimeTween) {
  const auto camera = MainCamera();
  if (!camera) return;
  MoveAlong(camera, Coordinat, Position, TimeTween);
  engine::tw::ortho_size(camera, OrthoSizeCam, TimeTween);
}

void CamSize::CamProperties(float Position, Pos Coordinat, float TimeTween) {
  if (const auto camera = MainCamera()) MoveAlong(camera, Coordinat, Position, TimeTween);
}

void CamSize::CamProperties(float PosXCam, float PosYCam, float TimeTween, bool restart, float DelayCall) {
  // No size is passed, so only x and y move.
  DelayedMove(PosXCam, PosYCam, std::nullopt, TimeTween, restart, DelayCall);
}

void CamSize::CamProperties(float PosXCam, float PosYCam, float OrthoSizeCam, float TimeTween, bool restart,
                            float DelayCall) {
  DelayedMove(PosXCam, PosYCam, OrthoSizeCam, TimeTween, restart, DelayCall);
}

}  // namespace CamProperties
