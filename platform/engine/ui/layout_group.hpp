#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/render/text/text_layout.hpp"
#include "engine/ui/event_handlers.hpp"

namespace engine::ui {

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

// Lays out the active rect-transform children in sibling order along one
// axis. Controlled children with force expand share the inner length equally
// (after padding and spacing) and fill the cross axis; other children keep
// their size and follow the previous one plus the spacing. The alignment
// places children that do not fill the group.
class LayoutGroup : public Component, public LayoutController {
 public:
  Padding padding;
  float spacing = 0;
  TextAnchor child_alignment = TextAnchor::UpperLeft;
  bool control_child_width = true;
  bool control_child_height = true;
  bool force_expand_width = true;
  bool force_expand_height = true;

  void apply_layout() override;
  // The settings or the own rect differ from the last layout's.
  bool needs_layout() const override { return inputs() != applied_; }

 protected:
  explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  using Inputs = std::array<float, 14>;
  Inputs inputs() const;

  bool vertical_;
  Inputs applied_{};
};

class HorizontalLayout : public LayoutGroup {
 public:
  HorizontalLayout() : LayoutGroup(false) {}
};

class VerticalLayout : public LayoutGroup {
 public:
  VerticalLayout() : LayoutGroup(true) {}
};

}  // namespace engine::ui
