#pragma once

#include <string>

#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_text_layout.hpp"

namespace engine::ui {

// A UI text: UTF-8 content laid out in the rect on the shipped fonts, with
// wrapping, truncation, best fit and the rich-text subset. Colour tags
// replace the colour for their glyphs.
class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string text);
  const UiTextSettings& settings() const { return settings_; }
  // Edits the settings; the mesh rebuilds at the next draw.
  template <class Edit>
  void edit(Edit&& edit) {
    edit(settings_);
    set_dirty();
  }
  void set_font_size(int size) {
    edit([&](UiTextSettings& s) { s.font_size = size; });
  }
  void set_alignment(TextAnchor alignment) {
    edit([&](UiTextSettings& s) { s.alignment = alignment; });
  }

  // The layout of the last build (font size after best fit, glyphs in local space).
  const UiTextLayout& layout();

 protected:
  void populate_mesh(UiMesh& mesh) override;

 private:
  friend void register_ui_types();
  std::string text_;
  UiTextSettings settings_;
  UiTextLayout layout_;
};

}  // namespace engine::ui
