#pragma once

#include <string>

#include "engine/math/rect.hpp"
#include "engine/ui/gui/gui_behaviour.hpp"

namespace engine::sandbox {

// An immediate-mode button and label for test scenes. Rects are fractions of
// the screen from its top left, so the probe sits in one place at any size.
class OverlayProbe : public ui::gui::GuiBehaviour {
 public:
  Rect button_rect{0.1f, 0.1f, 0.1f, 0.05f};
  std::string button_text = "Overlay";
  Rect label_rect{0.1f, 0.16f, 0.2f, 0.05f};
  std::string label_text = "Overlay label";

  void on_gui(ui::gui::Gui& gui) override;
  int clicks() const { return clicks_; }

 private:
  int clicks_ = 0;
};

}  // namespace engine::sandbox
