/*
 * Runs a list of primitives as a chain on one pooled finger. The constructor takes the finger,
 * hands it to the primitives and appends callbacks to them, so that a finished step starts the
 * next and the last one ends the pass. A pass either restarts from the first primitive or releases
 * the finger and runs the completion callbacks; a lone primitive calls Stop instead. Play has to
 * come first, since Pause, Hide, Show and NextStep return early while there is no active step.
 */
#include "game/shell/tutorials/finger_tutorial.hpp"

#include "engine/core/scene_object.hpp"
#include "game/shell/tutorials/finger_manager.hpp"
#include "game/shell/tutorials/finger_utils.hpp"
#include "tween/tw.hpp"

namespace KWO_Tutorials {

namespace {

// Sets a flag for the lifetime of the scope.
class FlagScope {
 public:
  // The earlier value is kept so that scopes can nest: when an inner one ends, the flag stays set
  // for the outer one.
  explicit FlagScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = before_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool before_;
};

}  // namespace

FingerTutorial::FingerTutorial(PrimitivePtr primitive)
    : FingerTutorial(std::vector<PrimitivePtr>{std::move(primitive)}) {}

FingerTutorial::FingerTutorial(std::vector<PrimitivePtr> primitives) : primitiveList(std::move(primitives)) {
  if (primitiveList.empty()) return;
  firstPrimitive = primitiveList.front();
  finger = KWO::FingerManager::GetAvaliableFinger();
  for (const auto& primitive : primitiveList) primitive->SetFinger(finger);
  if (primitiveList.size() == 1) {
    firstPrimitive->onCompleteCallbacks.push_back(Chained(&FingerTutorial::Stop));
    return;
  }
  // With three primitives, 0 starts 1 and 1 starts 2; the last gets EndPass below instead of a
  // successor.
  for (std::size_t i = 0; i + 1 < primitiveList.size(); ++i) {
    primitiveList[i]->onCompleteCallbacks.push_back(PlayStep(i + 1));
  }
  lastPrimitive = primitiveList.back();
  lastPrimitive->onCompleteCallbacks.push_back(Chained(&FingerTutorial::EndPass));
}

// The callback holds self_ weakly, and self_ dies with the tutorial, so a primitive that outlives
// the tutorial finds nothing to call. killing_ is read when the callback runs, not when it is
// made.
TutorialCallback FingerTutorial::Chained(void (FingerTutorial::*action)()) {
  return [weak = std::weak_ptr<FingerTutorial*>(self_), action] {
    const auto self = weak.lock();
    if (self && !(*self)->killing_) ((*self)->*action)();
  };
}

// Captures an index rather than the next primitive, so the primitives do not own one another
// through their callbacks.
TutorialCallback FingerTutorial::PlayStep(std::size_t index) {
  return [weak = std::weak_ptr<FingerTutorial*>(self_), index] {
    const auto self = weak.lock();
    if (!self || (*self)->killing_) return;
    FingerTutorial& tutorial = **self;
    tutorial.activePrimitive = tutorial.primitiveList[index];
    tutorial.activePrimitive->Play();
  };
}

// loops counts down the passes left. With loops = 2 the first call leaves 1 and restarts, and the
// second leaves 0 and finishes. A count of zero or less also finishes after one pass.
void FingerTutorial::EndPass() {
  --loops;
  if (loops >= 1) {
    activePrimitive = firstPrimitive;
    activePrimitive->Play();
    return;
  }
  KillActiveStep();
  KillKeepAlive();
  if (finger) finger->Release();
  TutorialPrimitiveBase::StartCallbacks(OnCompleteCallbacks);
  isPlaying = false;
}

void FingerTutorial::KillActiveStep() {
  if (!activePrimitive) return;
  // Without the flag, a step that completes on being killed would fire PlayStep or EndPass and set
  // the chain going again.
  FlagScope killing(killing_);
  activePrimitive->Kill();
}

void FingerTutorial::KillKeepAlive() {
  FingerUtils::KillAndClear(hideFingerTween);
}

// Starts over from the first primitive, even when a later step was active or paused.
void FingerTutorial::Play() {
  if (!firstPrimitive) return;
  KillKeepAlive();
  KillActiveStep();
  activePrimitive = firstPrimitive;
  activePrimitive->Play();
  finger->Resume();
  isPlaying = true;
}

void FingerTutorial::Stop() {
  KillKeepAlive();
  if (finger) finger->Release();
  {
    FlagScope killing(killing_);
    // Kills the whole list, not just the active step. Unlike EndPass, Stop does not run
    // OnCompleteCallbacks.
    for (const auto& primitive : primitiveList) primitive->Kill();
  }
  isPlaying = false;
}

void FingerTutorial::Pause() {
  if (!activePrimitive) return;
  KillKeepAlive();
  activePrimitive->Pause();
  finger->Pause();
  isPlaying = false;
}

void FingerTutorial::Hide() {
  if (!activePrimitive) return;
  finger->Hide();
  KillActiveStep();
  StartKeepAlive();
  isPlaying = false;
}

// Stands in for the step that Hide killed: a long looping tween whose updates go to
// onUpdateCallback, so the caller keeps receiving them while the finger is hidden. The weak
// reference keeps the tween from owning the tutorial.
void FingerTutorial::StartKeepAlive() {
  hideFingerTween = engine::tw::virtual_float(0, 1, FingerUtils::INFINITY_SECONDS, nullptr);
  hideFingerTween.loops(-1).on_update([weak = weak_from_this()] {
    const auto self = weak.lock();
    if (self && self->onUpdateCallback) self->onUpdateCallback();
  });
  if (finger) hideFingerTween.link(finger->object().ref());
}

// Plays the same active step again; hiding does not advance the chain.
void FingerTutorial::Show() {
  if (!activePrimitive) return;
  KillKeepAlive();
  finger->Show();
  // Playing on after a Pause: the skeleton moves again.
  finger->Resume();
  activePrimitive->Play();
  isPlaying = true;
}

void FingerTutorial::NextStep() {
  if (!activePrimitive) return;
  KillKeepAlive();
  activePrimitive->Complete();
}

FingerTutorial& FingerTutorial::OnComplete(TutorialCallback callback) {
  OnCompleteCallbacks.push_back(std::move(callback));
  return *this;
}

FingerTutorial& FingerTutorial::OnUpdate(TutorialCallback callback) {
  // The primitives get copies first, because the callback is moved from on the following line.
  for (const auto& primitive : primitiveList) primitive->onUpdateCallbacks.push_back(callback);
  onUpdateCallback = std::move(callback);
  return *this;
}

FingerTutorial& FingerTutorial::OnStepComplete(const TutorialCallback& /*callback*/) {
  return *this;
}

FingerTutorial& FingerTutorial::SetLoops(int count) {
  loops = count;
  return *this;
}

}  // namespace KWO_Tutorials
