/*
 * Sets the camera's orthographic size in awake by matching the screen's aspect to a place in
 * kAspects and reading the same place in m_ResolutionSetting.
 */
#include "game/shell/camera/camera_size_script.hpp"

#include <array>
#include <cmath>

#include "engine/core/scene_object.hpp"
#include "game/shell/camera/screen_aspect.hpp"

namespace KWO {

namespace {

constexpr std::array<float, 5> kAspects{1.7777778F, 1.6F, 1.3333334F, 2.0F, 2.0555556F};
// The closest two aspects lie about 0.056 apart, more than twice this, so at most one can match.
constexpr float kTolerance = 0.01F;

}  // namespace

int CameraSizeScript::EntryFor(float aspect) {
  for (std::size_t i = 0; i < kAspects.size(); ++i) {
    if (std::abs(aspect - kAspects[i]) < kTolerance) return static_cast<int>(i);
  }
  return 0;
}

void CameraSizeScript::awake() {
  auto* camera = object().get_component<engine::Camera>();
  m_MainCamera = camera != nullptr ? camera->ref_as<engine::Camera>() : engine::Ref<engine::Camera>{};
  if (m_MainCamera) Config();
}

void CameraSizeScript::Config() {
  const auto entry = static_cast<std::size_t>(EntryFor(ScreenAspect()));
  // The place decides, not m_Resolution; at throws if the list is too short.
  m_MainCamera->orthographic_size = m_ResolutionSetting.at(entry).m_OrthographicSize;
}

}  // namespace KWO
