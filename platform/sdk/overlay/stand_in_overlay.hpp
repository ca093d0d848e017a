#pragma once

#include <memory>

#include "engine/core/life_token.hpp"
#include "engine/render/batch_builder.hpp"

namespace engine {
class Engine;
namespace render {
class RenderSystem;
class RenderBackend;
}  // namespace render
}  // namespace engine

namespace engine::sdk {

namespace ads {
class AdsSdk;
}
namespace android {
class VibrationPlugin;
}

// Draws the stand-ins' screen placeholders in a render system's overlay
// pass, above the cameras: the ads SDK's banner strip, its debugger panel,
// a full-screen ad panel (dimmed screen, label, network, countdown and,
// once shown, the close button) and the vibration plug-in's edge flash.
// Only the presentation state is read; nothing here takes input.
class StandInOverlay {
 public:
  StandInOverlay(Engine& engine, render::RenderSystem& render, const ads::AdsSdk& ads,
                 std::shared_ptr<const android::VibrationPlugin> vibration = {});
  ~StandInOverlay();
  StandInOverlay(const StandInOverlay&) = delete;
  StandInOverlay& operator=(const StandInOverlay&) = delete;

 private:
  void draw(const std::shared_ptr<render::RenderBackend>& backend);

  Engine& engine_;
  const ads::AdsSdk& ads_;
  std::shared_ptr<const android::VibrationPlugin> vibration_;
  render::BatchBuilder builder_;
  LifeTokenPtr life_ = std::make_shared<LifeToken>();
};

}  // namespace engine::sdk
