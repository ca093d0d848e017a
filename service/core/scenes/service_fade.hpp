#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "service/core/container/agent_object.hpp"
#include "service/core/events/callback.hpp"

namespace KWO {

// Hears when the screen begins to get dark and when it is fully visible.
class IFadeCallbackReceiver {
 public:
  virtual ~IFadeCallbackReceiver() = default;
  virtual void OnScreenBeganToGetDark() = 0;
  virtual void OnScreenBecameFullyVisible() = 0;
  // Identity unless a receiver defines its own equality.
  virtual bool Equals(const IFadeCallbackReceiver& other) const { return this == &other; }
};

using FadeReceiverPtr = std::shared_ptr<IFadeCallbackReceiver>;

// The full-screen fade over every scene, on unscaled time, from the resource
// template "FadeScreen": a canvas group and a graphic on its root, the loading
// UI as its direct children. Main thread only.
class ServiceFade : public AgentObject<ServiceFade> {
 public:
  static constexpr const char* kTemplate = "FadeScreen";

  class FadeJob;

  // Fades to target_alpha over `duration` seconds of unscaled time, then runs
  // the callback. An all-zero colour means the template's own colour. The
  // handle of the running fade, or an empty one when it already finished.
  static engine::RoutineHandle FadeScreen(float target_alpha, float duration, Action callback,
                                          engine::Color color = {0, 0, 0, 0});
  static void SetAlpha(float alpha);
  static void ShowLoadingUI();
  static void HideLoadingUI();
  static engine::RoutineHandle SceneTransition(bool open, Action callback, float fade_time);

  static void AddReceiver(const FadeReceiverPtr& receiver);
  static void RemoveReceiver(const FadeReceiverPtr& receiver);
  template <class T>
  static std::shared_ptr<T> FindReceiver() {
    for (const auto& receiver : Receivers()) {
      if (auto found = std::dynamic_pointer_cast<T>(receiver)) return found;
    }
    return nullptr;
  }
  template <class T>
  static void RemoveReceiver() {
    Receivers().remove_if([](const FadeReceiverPtr& r) { return dynamic_cast<T*>(r.get()) != nullptr; });
  }

  void awake() override;

  std::vector<engine::Ref<engine::SceneObject>> children;
  engine::Ref<engine::ui::CanvasGroup> fade_group;
  engine::Ref<engine::ui::Graphic> background;
  engine::Color default_color{0, 0, 0, 1};

 private:
  static std::list<FadeReceiverPtr>& Receivers();
  static void TellBeganToGetDark();
  static void TellFullyVisible();
  static void InterruptJob();
  static void SetChildrenActive(bool active);
  engine::RoutineHandle FadeAction(float target, float duration, Action callback, engine::Color color);
  void Hide();
};

// Moves the fade's alpha toward its target at a speed that covers the
// distance left in the given time.
class ServiceFade::FadeJob final : public engine::Routine {
 public:
  FadeJob(engine::Ref<engine::ui::CanvasGroup> target, float alpha, float duration, Action callback);
  bool move_next() override;
  const engine::Yield& current() const override { return current_; }
  void reset() override {}

  engine::Ref<engine::ui::CanvasGroup> target;
  float alpha = 0;
  Action callback;
  float multiplier = 0;
  engine::RoutineHandle job;

 private:
  engine::Yield current_ = engine::yield::NextFrame{};
};

// The fade's per-engine state.
struct ServiceFadeState {
  explicit ServiceFadeState(engine::Engine&) {}
  std::list<FadeReceiverPtr> fade_receivers;
  std::shared_ptr<ServiceFade::FadeJob> fadeJob;
};

}  // namespace KWO
