#pragma once

#include <memory>
#include <vector>

#include "game/shell/tutorials/tutorial_primitive_base.hpp"

namespace KWO_Tutorials {

// Plays its primitives one after another on one pooled finger for `loops`
// passes. Make it with std::make_shared (its keep-alive tween reaches it
// through a weak reference). The finger is taken from the pool at
// construction and stays occupied until the tutorial completes or stops.
// While Stop, Hide or Play kill the active step, the tutorial ignores its own
// chaining (a sequence completes when killed): the callers' callbacks still run.
class FingerTutorial : public std::enable_shared_from_this<FingerTutorial> {
 public:
  using PrimitivePtr = std::shared_ptr<TutorialPrimitiveBase>;

  // Not playable: one pass, no steps, no finger.
  FingerTutorial() = default;
  explicit FingerTutorial(std::vector<PrimitivePtr> primitives);
  explicit FingerTutorial(PrimitivePtr primitive);
  FingerTutorial(const FingerTutorial&) = delete;
  FingerTutorial& operator=(const FingerTutorial&) = delete;

  TutorialCallbacks OnCompleteCallbacks;
  int loops = 1;
  engine::Ref<Finger> finger;
  PrimitivePtr activePrimitive;
  PrimitivePtr firstPrimitive;
  PrimitivePtr lastPrimitive;
  bool isPlaying = false;
  engine::tw::Tween hideFingerTween;
  TutorialCallback onUpdateCallback;
  std::vector<PrimitivePtr> primitiveList;

  void Play();
  void Stop();
  void Pause();
  void Hide();
  void Show();
  void NextStep();
  FingerTutorial& OnComplete(TutorialCallback callback);
  FingerTutorial& OnUpdate(TutorialCallback callback);
  // Accepted and ignored.
  FingerTutorial& OnStepComplete(const TutorialCallback& callback);
  FingerTutorial& SetLoops(int count);
  bool IsPlaying() const { return isPlaying; }

 private:
  // Chaining callbacks that do nothing while the tutorial kills its own step.
  TutorialCallback Chained(void (FingerTutorial::*action)());
  TutorialCallback PlayStep(std::size_t index);
  void EndPass();
  void KillActiveStep();
  void KillKeepAlive();
  void StartKeepAlive();

  bool killing_ = false;
  // What the chaining callbacks reach the tutorial through: they live in the
  // primitives, which a caller may keep beyond the tutorial.
  std::shared_ptr<FingerTutorial*> self_ = std::make_shared<FingerTutorial*>(this);
};

}  // namespace KWO_Tutorials
