#pragma once

#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "service/core/container/service_container.hpp"
#include "service/core/ui/dialogue_panel.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {

// A dialog panel of type T built in code the way it is authored: the
// component on a root that stays active, with the box `pannel` and the
// full-screen `blocker` as its children. Its visibility events are recorded.
// `Base` is the engine fixture underneath.
template <class T, class Base = ServiceTest>
class DialogFixture : public Base {
 protected:
  // `configure` runs on the component before its creation callback.
  template <class Configure>
  T& MakePanel(Configure&& configure) {
    engine::SceneObject& root = Child("Dialog", ServiceContainer::canvas().object());
    root.set_active(false);
    engine::SceneObject& box = Child("Box", root);
    engine::SceneObject& blocker = Child("Blocker", root);
    blocker.add_component<engine::ui::Image>().set_color({0, 0, 0, 0.4F});
    T& panel = root.add_component<T>();
    panel.pannel = static_cast<engine::ui::RectTransform&>(box.transform()).template ref_as<engine::ui::RectTransform>();
    panel.blocker = blocker.ref();
    panel.OnVisibleChanged.add_listener([this](bool visible) { shown_.push_back(visible); });
    configure(panel);
    root.set_active(true);
    return panel;
  }
  T& MakePanel() {
    return MakePanel([](T&) {});
  }

  engine::SceneObject& Child(const char* name, engine::SceneObject& parent) {
    return this->engine_.template create_object_with_transform<engine::ui::RectTransform>(
        name, &parent.transform());
  }
  static float Scale(const DialoguePanel& panel) { return panel.pannel->local_scale().x; }
  static bool ObjectsShown(const DialoguePanel& panel) {
    return panel.pannel->object().active_self() && panel.blocker->active_self();
  }
  static void ClickBlocker(const DialoguePanel& panel) {
    engine::ui::PointerEventData data;
    panel.blocker->get_component<PointerClickHandler>()->on_pointer_click(data);
  }

  std::vector<bool> shown_;
};

}  // namespace KWO::testing
