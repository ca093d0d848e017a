#pragma once

#include <memory>
#include <vector>

#include "engine/core/life_token.hpp"
#include "engine/render/batch_builder.hpp"
#include "engine/ui/gui/gui.hpp"

namespace engine {
class Engine;
namespace render {
class RenderSystem;
class RenderBackend;
}  // namespace render
}  // namespace engine

namespace engine::ui::gui {

class GuiBehaviour;

// The immediate-mode overlay of one engine (Engine::module_state). attach()
// adds its frame to a render system's overlay pass; run_frame() calls every
// GUI behaviour on this frame's primary pointer and draw() sends the result
// to the backend (the GL one in the window, the null one headless).
class GuiSystem {
 public:
  explicit GuiSystem(Engine& engine);
  ~GuiSystem();
  GuiSystem(const GuiSystem&) = delete;
  GuiSystem& operator=(const GuiSystem&) = delete;

  void attach(render::RenderSystem& system);
  void run_frame();
  void draw(const std::shared_ptr<render::RenderBackend>& backend);

  // The last frame's calls and drawing.
  const Gui& gui() const { return gui_; }

  void add(GuiBehaviour& behaviour) { behaviours_.push_back(&behaviour); }
  void remove(GuiBehaviour& behaviour);

 private:
  GuiPointer pointer() const;

  Engine* engine_;
  LifeTokenPtr token_ = std::make_shared<LifeToken>();
  std::vector<GuiBehaviour*> behaviours_;  // creation order
  Gui gui_;
  render::BatchBuilder builder_;
};

}  // namespace engine::ui::gui
