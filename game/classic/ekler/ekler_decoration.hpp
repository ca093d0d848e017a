#pragma once

#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "game/classic/kit/touch_starts.hpp"
#include "gestures/gesture_events.hpp"

namespace engine {
class SceneObject;
}

// The eclairs' glazing: the child taps the sugar-icing or the chocolate bowl
// and the bowl glazes the next eclair; once the third glazing has ended the
// decorations come out and the sliding panel follows after a while.
class EklerDecoration : public engine::Script {
 public:
  enum class Decoration { sugar = 0, shocolate = 1 };

  struct State {
    explicit State(engine::Engine&) {}
    engine::Ref<EklerDecoration> Instance;
    // A glaze may be chosen now: cleared by a choice, set again by the end of its animation.
    bool IsGlaze = true;
  };
  static State& Statics();
  static engine::Ref<EklerDecoration> Instance() { return Statics().Instance; }

  static constexpr int kEclairs = 3;
  static constexpr int kAllGlazed = kEclairs + 1;
  static constexpr int kDecorated = kEclairs + 2;
  static constexpr float kGlazeDelay = 1.3F;
  static constexpr float kGlazeDuration = 2;

  int _bannerShowTimer = 0;
  engine::Ref<engine::SceneObject> ingridient;
  engine::Ref<engine::Animator> sugar;
  engine::Ref<engine::Animator> shocolate;
  // The eclairs in glazing order, each with the glazes "сахар" and "шоколад".
  std::vector<engine::Ref<engine::SceneObject>> Ekler;
  // The eclair glazed next, counting from 1; kAllGlazed, then kDecorated.
  int action = 1;
  Decoration glaze = Decoration::sugar;

  void awake() override;
  void start() override;
  void update() override;
  void on_enable() override;
  void on_disable() override;

  void OnTouchStarted(const engine::gestures::TouchStart& touch);

 private:
  void Glaze(Decoration chosen);
  void ShowDecorations();

  classic::TouchStarts touches_;
  bool eclairs_authored_ = false;
};
