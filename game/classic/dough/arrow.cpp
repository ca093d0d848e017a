/*
 * Makes the ingredient the current step expects swell and shrink as a hint. Each update takes the
 * state of the active scene's level, turns its step into an object name and offers it to two
 * triggers: a long wait or a reported miss. Both count on the one timer in HintArrowStatics and
 * start a pulse through PulseStep; Running steps then carry it to its end while that timer is held
 * at zero.
 */
#include "game/classic/dough/arrow.hpp"

#include <array>
#include <string>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/classic/dough/hint_arrow_statics.hpp"
#include "game/classic/dough/level1.hpp"
#include "game/classic/dough/level2.hpp"
#include "game/classic/dough/level3.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/voice.hpp"
#include "service/core/scenes/scene_loader_base.hpp"
#include "service/core/utils/utils.hpp"

namespace {

// Steps count from 1, so step 2 reads index 1; zero, a negative step or one past the table gives
// null, which means no hint.
template <std::size_t N>
const char* Entry(const std::array<const char*, N>& table, int step) {
  return step >= 1 && static_cast<std::size_t>(step) <= N ? table[static_cast<std::size_t>(step - 1)] : nullptr;
}

const char* PancakeTarget(int step) {
  static constexpr std::array<const char*, 6> kTargets = {"muka", "солонка", "сахар", "яйцо", "масло", "молоко"};
  return Entry(kTargets, step);
}

const char* CupcakeTarget(int step) {
  static constexpr std::array<const char*, 8> kTargets = {"молоко", "яйцо",  "яйцо (1)", "сода",
                                                          "лимон",  "muka", "какао",    "сахар"};
  return Entry(kTargets, step);
}

// The null at step 5 leaves that step without a hint: WaitingHint and MissedHint both return on it
// before adding to the timer.
const char* CakeTarget(int step) {
  static constexpr std::array<const char*, 6> kTargets = {"яйцо", "яйцо (1)", "сахар", "миксер", nullptr, "muka"};
  return Entry(kTargets, step);
}

engine::Ref<engine::SceneObject> FindActive(const char* name) {
  auto* found = name ? engine::Engine::current().find(name) : nullptr;
  return found ? found->ref() : engine::Ref<engine::SceneObject>();
}

// Returning the goal once it is within reach prevents overshoot and a division by zero. Otherwise
// the step is `most` long: from x = 0 to 2 with 0.5, the factor is 0.25 and x becomes 0.5.
engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float most) {
  const auto delta = to - from;
  const float distance = delta.magnitude();
  if (distance <= most || distance == 0) return to;
  return from + delta * (most / distance);
}

// The pulse's phase: grow below 0.2 s, then back, grow… up to 0.4, 0.6, 0.8, 1.0 and 1.2 s inclusive.
int PulsePhase(float t) {
  static constexpr std::array<float, 5> kEnds = {0.4F, 0.6F, 0.8F, 1.0F, arrow::kPulseEnd};
  if (t < arrow::kPhase) return 0;
  int phase = 1;
  // For t = 0.5 the end 0.4 is passed and 0.6 is not, so the phase is 2; even phases grow, odd
  // ones shrink back.
  for (const float end : kEnds) {
    if (t <= end) return phase;
    ++phase;
  }
  return phase;
}

}  // namespace

// Step and arrow timer are copied for this frame, but mimo is a pointer because MissedHint clears
// the level's own flag. In other scenes `level` stays untouched and update does nothing.
bool arrow::LevelOfScene(Level& level) {
  const std::string scene = KWO::SceneLoaderBase::GetCurrentSceneName();
  if (scene == "Blin") {
    auto& s = level1::Statics();
    level = {s.deystivie, s.activearrowtimer, &s.mimo, &PancakeTarget};
    return true;
  }
  if (scene == "Keks") {
    auto& s = level2::Statics();
    level = {s.deystvie, s.activearrowtimer, &s.mimo, &CupcakeTarget};
    return true;
  }
  if (scene == "Tort") {
    auto& s = level3::Statics();
    level = {s.deystvie, s.activearrowtimer, &s.mimo, &CakeTarget};
    return true;
  }
  return false;
}

void arrow::start() {
  classic::Play(arrowanimator, "arrowidle");
  deyblock = true;
  HintArrowStatics::Get().deyblockmimo = true;
  // The state just asked for is current from the animator's next update: read its clip.
  timeanim = arrowanimator ? KWO::Utils::GetClipLength(*arrowanimator, "arrowidle") : 0;
  timepodskazka = kHintDelay;
  level1::Statics().mimo = false;
  active = false;
  startscale = true;
  classic::KeepScreenAwake();
}

void arrow::update() {
  Level level{};
  if (!LevelOfScene(level)) return;
  const char* target = level.target(level.step);
  WaitingHint(level, target);
  MissedHint(level, target);
  if (active) {
    HintArrowStatics::Get().timer = 0;
    PulseTimeStep(Origin::Running);
  }
}

void arrow::Reset() {
  classic::Play(arrowanimator, "arrowidle");
  deyblock = true;
  HintArrowStatics::Get().timer = 0;
}

void arrow::WaitingHint(const Level& level, const char* target) {
  auto& timer = HintArrowStatics::Get().timer;
  if (!level.arrowTimer) {
    Reset();
    return;
  }
  if (!target) return;
  element = FindActive(target);
  timer += classic::FrameTime();
  // The window opens at 4 s and stays open for the idle clip's length: a 0.5 s clip closes it at
  // 4.5 s, and an unused timer starts over at 5 s.
  if (timer >= timepodskazka && timer <= timepodskazka + timeanim && deyblock) {
    PulseStep(Origin::Waiting);
  } else if (timer >= kReset) {
    Reset();
  }
}

void arrow::MissedHint(const Level& level, const char* target) {
  auto& statics = HintArrowStatics::Get();
  if (!*level.mimo || !target) return;
  element = FindActive(target);
  statics.timer += classic::FrameTime();
  if (statics.deyblockmimo) {
    PulseStep(Origin::Missed);
  } else if (statics.timer >= kReset) {
    classic::Play(arrowanimator, "arrowidle");
    statics.deyblockmimo = true;
    statics.timer = 0;
    *level.mimo = false;
  }
}

void arrow::PulseStep(Origin origin) {
  // The resting scale is taken once per pulse; taking it again midway would make a swollen scale
  // the one to return to.
  if (startscale && element) startpos = element->transform().local_scale();
  active = true;
  startscale = false;
  HintArrowStatics::Get().deyblockmimo = false;
  PulseTimeStep(origin);
}

void arrow::PulseTimeStep(Origin origin) {
  const float dt = classic::FrameTime();
  timerscale += dt;
  if (timerscale > kPulseEnd) {
    timerscale = 0;
    startscale = true;
    if (origin == Origin::Running) {
      active = false;
    } else {
      deyblock = false;
    }
    return;
  }
  if (!element) return;
  auto& transform = element->transform();
  const auto scale = transform.local_scale();
  // Growth is relative to the current scale and so compounds frame by frame, while MoveTowards
  // caps each change at dt units.
  const auto goal = PulsePhase(timerscale) % 2 == 0 ? scale * kGrow : startpos;
  transform.set_local_scale(MoveTowards(scale, goal, dt));
}
