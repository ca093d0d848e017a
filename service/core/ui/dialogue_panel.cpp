/*
 * Shows and hides a panel with its blocker, either at once or by scaling the panel between zero
 * and one on unscaled time. ShowPannel is the centre: start, blocker clicks, toggling and overlap
 * handling go through it, and it replaces any running animation. Showing registers the panel with
 * OrderedViewsManager and activates its objects before the tween; hiding does the reverse after
 * it. Registration happens only when contains_external_links is set.
 */
#include "service/core/ui/dialogue_panel.hpp"

#include <memory>

#include "engine/core/engine.hpp"
#include "service/core/utils/do_smooth_instruction.hpp"

namespace KWO {

namespace {

const engine::Time& Clock() { return engine::Engine::current().time(); }

}  // namespace

void DialoguePanel::OnVisibilityChanged(bool visible) {
  // Without the flag only the objects are switched, while pannelVisible and the registration stay,
  // so the panel can come back. With it, losing visibility closes the panel and regaining it does
  // nothing.
  if (!disable_on_overlap_view) {
    ActivatePanelObjects(visible);
  } else if (!visible) {
    ShowPannel(false, true);
  }
}

void DialoguePanel::awake() {
  // With no blocker the handler stays null, and enabling and disabling skip the click binding.
  if (!blocker) return;
  auto* handler = blocker->get_component<PointerClickHandler>();
  if (!handler) handler = &blocker->add_component<PointerClickHandler>();
  blocker_handler = handler->ref_as<PointerClickHandler>();
}

void DialoguePanel::start() { ShowPannel(false, false); }

void DialoguePanel::on_enable() {
  if (blocker_handler) blocker_handler->OnClick(Bind(this, &DialoguePanel::OnBlockerPointerClick));
}

void DialoguePanel::on_disable() {
  // Removal works by equality, so this must bind the same object and method as on_enable.
  if (blocker_handler) blocker_handler->click -= Bind(this, &DialoguePanel::OnBlockerPointerClick);
  DestroyLink();
}

void DialoguePanel::OnBlockerClick() { ShowPannel(false, true); }

void DialoguePanel::ShowPannel(bool show, bool use_tween) {
  pannelVisible = show;
  // Blocker clicks are ignored until the animation is over plus one frame. At time 10 with a
  // duration of 0.3 and a delta of 0.02, they count only after 10.32.
  timeAllowBlocker = Clock().unscaled_time() + anim_duration + Clock().unscaled_delta_time();
  if (is_destroyed()) return;
  // Stopping the old routine also drops its completion, so an interrupted hide cannot deactivate a
  // panel that has been shown again.
  stop_routine(showRoutine);
  showRoutine = {};
  if (!use_tween) {
    NoTweenAction(show);
  } else if (show) {
    CreateLink();
    ActivatePanelObjects(true);
    TweenAnimation(engine::Vector3::one(), [] {});
  } else {
    // The objects stay active until the scale reaches zero, or the shrinking would not be seen.
    // The Ref guards against the panel being destroyed meanwhile.
    TweenAnimation(engine::Vector3::zero(), [self = ref_as<DialoguePanel>()] {
      if (!self) return;
      self->DestroyLink();
      self->ActivatePanelObjects(false);
    });
  }
}

void DialoguePanel::TogglePannel() { ShowPannel(!isVisible(), true); }

void DialoguePanel::ActivateView() {
  CreateLink();
  ActivatePanelObjects(true);
}

void DialoguePanel::DeactivateView() {
  DestroyLink();
  ActivatePanelObjects(false);
}

void DialoguePanel::CreateLink() {
  if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DestroyLink() {
  if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::TweenAnimation(engine::Vector3 target, std::function<void()> complete) {
  // With nothing to scale, completion runs at once, so hiding still unregisters the view and
  // switches off the blocker.
  if (!pannel) {
    complete();
    return;
  }
  auto animation = std::make_shared<DoSmoothInstruction>(
      pannel->local_scale(), target, anim_duration, [rect = pannel](engine::Vector3 scale) {
        if (rect) rect->set_local_scale(scale);
      });
  animation->SetUnscaleTime(true).OnComplete(std::move(complete));
  showRoutine = start_routine(DoSmoothInstruction::AsRoutine(std::move(animation)));
}

void DialoguePanel::NoTweenAction(bool show) {
  if (pannel) pannel->set_local_scale(show ? engine::Vector3::one() : engine::Vector3::zero());
  if (show) {
    CreateLink();
  } else {
    DestroyLink();
  }
  ActivatePanelObjects(show);
}

void DialoguePanel::ActivatePanelObjects(bool on) {
  if (pannel) pannel->object().set_active(on);
  if (blocker) blocker->set_active(on);
  // Raised on each call, even if the state is unchanged, so listeners may hear the same value
  // twice.
  OnVisibleChanged.invoke(on);
}

void DialoguePanel::OnBlockerPointerClick(engine::ui::PointerEventData& /*data*/) {
  if (Clock().unscaled_time() > timeAllowBlocker) OnBlockerClick();
}

}  // namespace KWO
