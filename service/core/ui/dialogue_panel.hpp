#pragma once

#include <functional>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"
#include "engine/data/event_binding.hpp"
#include "engine/math/vector3.hpp"
#include "engine/ui/rect_transform.hpp"
#include "service/core/ui/pointer_click_handler.hpp"
#include "service/core/views/ordered_views_manager.hpp"

namespace KWO {

// A panel that opens and closes with a scale animation over a full-screen
// click blocker. Put the component on the panel's root, which stays active,
// with `pannel` and `blocker` as its children: the animation runs on this
// component. With `contains_external_links` the open panel is an ordered
// view. A panel starts closed.
class DialoguePanel : public engine::Script, public IOrderedView {
 public:
  bool isVisible() const { return pannelVisible; }

  void OnVisibilityChanged(bool visible) override;
  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;
  // Closes the panel with animation.
  virtual void OnBlockerClick();
  virtual void ShowPannel(bool show, bool use_tween);

  void TogglePannel();
  void OpenSettingsPannel() { TogglePannel(); }
  // Registers the ordered view and shows the objects, without animation; and back.
  void ActivateView();
  void DeactivateView();
  void CreateLink();
  void DestroyLink();

  engine::EventBinding<bool> OnVisibleChanged;
  engine::Ref<engine::ui::RectTransform> pannel;
  engine::Ref<engine::SceneObject> blocker;
  float anim_duration = 0.2F;
  bool contains_external_links = false;
  bool disable_on_overlap_view = true;
  int order_of_view = 0;

 protected:
  virtual void TweenAnimation(engine::Vector3 target, std::function<void()> complete);
  virtual void NoTweenAction(bool show);
  virtual void ActivatePanelObjects(bool on);

  bool pannelVisible = false;
  engine::Ref<PointerClickHandler> blocker_handler;
  float timeAllowBlocker = 0;
  engine::RoutineHandle showRoutine;

 private:
  void OnBlockerPointerClick(engine::ui::PointerEventData& data);
};

}  // namespace KWO
