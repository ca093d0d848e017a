#pragma once

#include "engine/core/component.hpp"

namespace engine::ui::gui {

class Gui;

// A component drawing immediate-mode overlay controls: on_gui runs once per
// frame in the render step, after the cameras and the overlay canvases, while
// the component is enabled and active; components run in creation order.
class GuiBehaviour : public Component {
 public:
  virtual void on_gui(Gui& gui) = 0;

  void awake() override;
  void on_destroy() override;
};

}  // namespace engine::ui::gui
