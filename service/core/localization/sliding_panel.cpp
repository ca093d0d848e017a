/*
 * Slides a language list between a hidden position at the origin and a shown one offset by its own
 * size, while an optional arrow turns between 0 and 180 degrees. awake finds the parts and start
 * calls Init, which collects the toggles and sets the resting state. ShowMenu then flips
 * sliderShown and starts the two animations, with isMoving telling a later call that it must stop
 * them first. The order of `children` decides how far the list scrolls.
 */
#include "service/core/localization/sliding_panel.hpp"

#include <memory>

#include "engine/core/scene_object.hpp"
#include "service/core/localization/lang_toggle.hpp"
#include "service/core/logging/kwo_debug.hpp"
#include "service/core/timing/next_frame_call.hpp"
#include "service/core/ui/rect_transform_utils.hpp"
#include "service/core/utils/do_smooth_instruction.hpp"

namespace KWO {

void SlidingPanel::awake() {
  Slider = RectTransformUtils::RectOf(*this);
  // A scroller that is already set is kept; the children are searched only when there is none.
  if (scroller) return;
  if (auto* found = object().get_component_in_children<engine::ui::ScrollView>(true)) {
    scroller = found->ref_as<engine::ui::ScrollView>();
  }
}

void SlidingPanel::start() { Init(); }

void SlidingPanel::Init() {
  // Emptied first so that a repeated Init does not list the toggles twice.
  children.clear();
  if (scroller && scroller->content) {
    for (LangToggle* toggle : scroller->content->object().get_components_in_children<LangToggle>(false)) {
      children.push_back(toggle->ref_as<LangToggle>());
    }
  } else {
    KWODebugExtensions::Warning(KWODebug::Localization, "SlidingPanel have no ScrollRect in childrens");
  }
  if (Rotator) Rotator->set_local_euler_angles(engine::Vector3::zero());
  isMoving = false;
  sliderShown = !default_hidden;
  if (default_hidden && Slider) Slider->set_local_position(engine::Vector3::zero());
}

void SlidingPanel::ShowMenu() {
  // Routines still running would go on writing the angle and position against the new ones, so
  // they are stopped before the direction flips.
  if (isMoving) stop_all_routines();
  sliderShown = !sliderShown;
  if (sliderShown && scroller && !children.empty()) {
    const Languages::Language current = Languages::GetLanguage();
    for (std::size_t index = 0; index < children.size(); ++index) {
      // Toggles that no longer exist are skipped but still count in the index, so the scroll
      // position is taken over the whole list.
      if (!children[index] || children[index]->lang != current) continue;
      const float pos = GetScrollPos(index);
      // The call runs in a later frame, when the panel may be gone, hence the check of `self`.
      NextFrameCall::Add([self = ref_as<SlidingPanel>(), pos] {
        if (self) self->ScrollToActive(pos);
      });
      break;
    }
  }
  isMoving = true;
  // Shared by both animations. They run for the same duration, so it does no harm that each of
  // them clears isMoving.
  const auto stop = [self = ref_as<SlidingPanel>()] {
    if (self) self->OnStopMove();
  };
  if (Rotator) {
    // Starts from the present angle, so a turn reversed halfway continues from there without a
    // jump.
    const float from = Rotator->local_euler_angles().z;
    auto turn = std::make_shared<DoSmoothInstruction>(
        from, sliderShown ? 180.f : 0.f, sliderDeuration, [rotator = Rotator](float angle) {
          if (rotator) rotator->set_local_euler_angles({0.f, 0.f, angle});
        });
    turn->OnComplete(stop);
    start_routine(DoSmoothInstruction::AsRoutine(turn));
  }
  // Without a Slider the arrow alone turns, and its completion clears isMoving.
  if (!Slider) return;
  const engine::Vector2 target = GetSlidingTarget(sliderShown, *Slider);
  auto slide = std::make_shared<DoSmoothInstruction>(
      Slider->local_position(), engine::Vector3{target.x, target.y, 0.f}, sliderDeuration,
      [slider = Slider](engine::Vector3 position) {
        if (slider) slider->set_local_position(position);
      });
  slide->OnComplete(stop);
  start_routine(DoSmoothInstruction::AsRoutine(slide));
}

engine::Vector2 SlidingPanel::GetSlidingTarget(bool show, const engine::ui::RectTransform& rect) const {
  if (!show) return {0.f, 0.f};
  const engine::Rect area = rect.rect();
  // With a size of 300 by 200 and the default direction (0, 1) the target is (0, 200).
  return {area.width * slide_direction.x, area.height * slide_direction.y};
}

float SlidingPanel::GetScrollPos(std::size_t index) const {
  // Avoids dividing by zero for a single toggle, and the unsigned wrap of size() - 1 for an empty
  // list.
  if (children.size() < 2) return 1.f;
  // Runs from 0 for the first toggle to 1 for the last: index 2 of 5 gives 2 / 4 = 0.5.
  return static_cast<float>(index) / static_cast<float>(children.size() - 1);
}

void SlidingPanel::ScrollToActive(float pos) {
  if (!scroller) return;
  if (scroller->vertical) {
    // The vertical axis is reversed, so the first toggle gives 1 and the last 0. A scroller with
    // both axes enabled is moved vertically only.
    scroller->set_vertical_normalized_position(1.f - pos);
  } else if (scroller->horizontal) {
    scroller->set_horizontal_normalized_position(pos);
  }
}

}  // namespace KWO
