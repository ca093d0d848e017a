#pragma once

#include "engine/core/component.hpp"
#include "engine/data/event_binding.hpp"
#include "engine/ui/event_handlers.hpp"

namespace engine::ui {

// A book of pages: its children in order, `pages_per_view` of them shown at a
// time (1: a page, 2: a spread). next()/previous() and a horizontal swipe of
// at least `swipe_threshold` pixels (leftwards: next) turn it: the shown pages
// fold to x scale 0, the new ones unfold to 1, over `turn_duration` seconds
// of unscaled time. Buttons on the pages stay ordinary buttons.
class PageView : public Component, public BeginDragHandler, public EndDragHandler {
 public:
  int pages_per_view = 1;
  float swipe_threshold = 100.0f;
  float turn_duration = 0.3f;

  int page_count() const;
  // The first page shown.
  int current_page() const { return current_; }
  bool is_turning() const { return target_ != current_; }
  // Turns to the view holding `page` (clamped to the book); without
  // animation at once. Fires page changed when the view changes.
  void set_page(int page, bool animate = true);
  void next() { set_page(target_ + pages_per_view); }
  void previous() { set_page(target_ - pages_per_view); }
  EventBinding<int>& on_page_changed() { return on_page_changed_; }

  void on_begin_drag(PointerEventData& data) override;
  void on_end_drag(PointerEventData& data) override;

  void start() override;
  void update() override;

 private:
  friend void register_ui_types();
  int view_start(int page) const;
  // Shows the view at `first` with every shown page at x scale `scale`.
  void show(int first, float scale);

  int current_ = 0;
  int target_ = 0;
  float turn_time_ = 0.0f;
  EventBinding<int> on_page_changed_;
};

}  // namespace engine::ui
