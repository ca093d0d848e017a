/*
 * Runs the smoothie and ice lolly recipe as a step machine: Statics().Actions holds the current
 * step, and a touch passes through OnTouchStarted into Rows, whose handlers play clips and move
 * the step on. The sugar, mixing and drop steps run three times, and countMix tells the rounds
 * apart. ActiveTap shuts out touches while a piece is in motion; start and the landing of the last
 * straw or stick set it true here. After the pours, update waits for both straws and sticks, then
 * the freezer, its timer callbacks and HandOver lead to the eating scene.
 */
#include "game/classic/icecream/ice_cream.hpp"

#include <algorithm>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/hints.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/scene_objects.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/camera/cam_size.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "game/shell/tutorials/finger_finder.hpp"
#include "game/shell/tutorials/list_finger_objects.hpp"
#include "service/core/timing/delayed_call_handler.hpp"
#include "service/core/utils/coroutine_extensions.hpp"
#include "service/core/utils/utils.hpp"
#include "tween/tw.hpp"

namespace {

using CamProperties::CamSize;
using classic::Play;

// Openings are drawn from range(74, 78). The upper end is exclusive, as the index draw in
// OnTouchStarted also relies on, so the lines are "qz-74" to "qz-77".
constexpr int kFirstOpening = 74;
constexpr int kOpenings = 4;
// Seconds for one tween leg. The freezer sequence also uses it as a plain wait, so changing it
// shifts that timing too.
constexpr float kLeg = 1;

void Camera(float x, float y, float size) { CamSize::CamProperties(x, y, size, 1, false, 0); }

void NextFinger(float seconds) {
  if (auto list = KWO::ListFingerObjects::inst()) list->NextObject(seconds);
}

// Accepts null and objects without a box collider, so callers can pass the result of a lookup
// directly.
void ColliderOff(engine::SceneObject* object) {
  auto* collider = object ? object->get_component<engine::BoxCollider2D>() : nullptr;
  if (collider) collider->set_enabled(false);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->set_active(shown);
}

// An empty reference gives an empty transform reference, which callers test before they tween.
engine::Ref<engine::Transform> TransformOf(const engine::Ref<engine::SceneObject>& object) {
  return object ? object->transform().ref_as<engine::Transform>() : engine::Ref<engine::Transform>();
}

// The hint spot of the object's parent.
engine::SceneObject* ParentObject(const engine::Ref<engine::SceneObject>& object) {
  // Null for an empty reference and for an object at the root of the scene.
  auto* parent = object ? object->transform().parent() : nullptr;
  return parent ? &parent->object() : nullptr;
}

void ResetHintSpot(const engine::Ref<engine::Animator>& animator) {
  auto* object = classic::ObjectOf(animator);
  auto* spot = object ? object->get_component_in_children<KWO::FingerFinder>(true) : nullptr;
  if (spot) spot->ResetParams();
}

// One smoothie layer per fill count: the child, its scale and local position.
struct Layer {
  const char* child;
  engine::Vector2 scale;
  engine::Vector2 position;
};
// Indexed by glassNum / kReceptacles: fills 0 to 5 use the first row, 6 to 11 the second, 12 to 17
// the third. The names must match the children of each receptacle exactly.
constexpr Layer kLayers[] = {
    {"смузи_1", {0.6015311F, 0.3065146F}, {-0.006F, -0.277F}},
    {"смузи_1 (1)", {0.633598F, 0.608799F}, {-0.005F, -0.154F}},
    {"смузи_1 (2)", {0.6599616F, 0.7456106F}, {-0.001F, 0.072F}},
};

// Targets are local to the parent the straws start under, and entry i belongs to ducts_[i]. The
// "First" table ends leg one, the "In" table leg two.
const engine::Vector3 kStrawsFirst[] = {{1.048F, 3.278F, 0}, {2.466F, 3.445F, 0}, {3.621F, 3.662F, 0}};
const engine::Vector3 kStrawsIn[] = {{1.931F, 1.963F, 0}, {3.714F, 1.985F, 0}, {5.455F, 2.02F, 0}};
const engine::Vector3 kSticksFirst[] = {{1.107F, 2.29F, 0}, {3.967F, 3.018F, 0}, {5.72F, 3.06F, 0}};
const engine::Vector3 kSticksIn[] = {{1.965F, 1.309F, 0}, {3.901F, 1.283F, 0}, {5.74F, 1.25F, 0}};
// Only a height, since the moulds first rise straight up. In this and the next two tables entry i
// belongs to Mould(i), so entry 0 is receptacle 5.
const float kMouldsRise[] = {1.596F, 1.587F, 1.569F};
const engine::Vector3 kMouldsInFreezer[] = {{3.291F, 1.552F, 0}, {3.556F, 1.543F, 0}, {3.796F, 1.538F, 0}};
const engine::Vector3 kMouldsOut[] = {{-0.82F, 1.846F, 0}, {0.246F, 1.841F, 0}, {1.255F, 1.843F, 0}};
constexpr int kStrawOrder = 343;
constexpr int kStickOrder = 500;

// The moulds are receptacles 5, 4 and 3.
int Mould(int i) { return IceCream::kReceptacles - 1 - i; }

}  // namespace

// The state belongs to the engine and not to the component, which is why start sets the step and
// the tap gate again.
IceCream::State& IceCream::Statics() { return engine::Engine::current().module_state<State>(); }

void IceCream::awake() {
  Statics().Instance = ref_as<IceCream>();
  // The timer drives the later steps through these callbacks: confirmed leads to TimerConfirmed,
  // and done leads to Frozen, which moves the step on. They capture a bare this, and the timer is
  // itself a member of the component.
  freezer.Attach(*this,
                 {.value_digits = Secund, .other_digits = Minutes, .colon = Dot, .plus = Plus, .minus = Minus,
                  .enter = Enter, .panel = TransformOf(TimerIce)},
                 {.say = [this](std::string_view line) { VimmsaSay(line); },
                  .confirmed = [this] { TimerConfirmed(); },
                  .tick = {},
                  .done = [this] { Frozen(); }});
}

bool IceCream::ValidLists() const {
  // Eighteen entries in glass are three layers times six receptacles. Only lengths are checked, so
  // an entry may still be null and each use tests for it. A failed check makes OnTouchStarted
  // ignore touches, which is what lets the handlers index these lists without bounds checks.
  return classic::ListsLongEnough("IceCream", {{.list = "glass", .size = glass.size(), .needed = kFills},
                                               {.list = "ducts", .size = ducts_.size(), .needed = kThree},
                                               {.list = "stics", .size = stics.size(), .needed = kThree},
                                               {.list = "iceCream", .size = iceCream.size(), .needed = kThree}});
}

void IceCream::start() {
  lists_valid_ = ValidLists();
  // Must come before the camera move below, because FreezerClosed later returns to the remembered
  // start view.
  if (auto* camera = engine::Camera::main_camera()) CamSize::CamStartProperties(*camera);
  Camera(-1.86F, -1.26F, 2.18F);
  Statics().ActiveTap = true;
  Statics().Actions = qiwi;
  freezer.DrawDigitsOnTop();
  Opening();
}

// The opening line, "qz-108", and "qz-109" unless a tap came first; then the hint fingers.
void IceCream::Opening() {
  numberStartSound = engine::Engine::current().random().range(kFirstOpening, kFirstOpening + kOpenings);
  const std::string opening = "qz-" + std::to_string(numberStartSound);
  VimmsaSay(opening);
  classic::Later(*this, classic::ClipLength(opening) + 1, [this] {
    VimmsaSay("qz-108");
    classic::Later(*this, classic::ClipLength("qz-108"), [this] {
      // Cleared by the first tap in the kiwi step, right or wrong. A tap before this point
      // therefore drops both "qz-109" and the start of the hint fingers, while "qz-108" plays
      // regardless.
      if (!isStartSound) return;
      VimmsaSay("qz-109");
      classic::Later(*this, classic::ClipLength("qz-109"), [] {
        if (auto list = KWO::ListFingerObjects::inst()) list->StartObject(kFingerAfterClip);
      });
    });
  });
}

// Touches are followed only while the component is enabled; on_disable ends the subscription.
void IceCream::on_enable() { touches_.Subscribe(*this, &IceCream::OnTouchStarted); }

void IceCream::on_disable() { touches_.Unsubscribe(); }

KWO::Audio::PlayingSound IceCream::VimmsaSay(std::string_view line) { return talk_.Say(*this, _vimmsaAnimator, line); }

void IceCream::update() {
  auto& statics = Statics();
  // Both flags are set at the tap, not at the landing. If the sticks are tapped second, the step
  // becomes icebox on the next update while they still fly, and ActiveTap stays false until the
  // last one lands. Leaving the ducts step makes this run once.
  if (statics.Actions != ducts || !IsStics || !IsDucts) return;
  statics.Actions = icebox;
  Camera(3.22F, -1.16F, 2.54F);
  VimmsaSay("qz-119");
}

void IceCream::OnTouchStarted(const engine::gestures::TouchStart& touch) {
  if (!touch.picked || !Statics().ActiveTap || !lists_valid_) return;
  Rows(Statics().Actions, *touch.picked);
  // Any accepted touch gets a reaction, even one that matched no row.
  if (_vimmsaAnimator) {
    const auto pick = engine::Engine::current().random().range(0, static_cast<int>(_animationsNamesRandom.size()));
    _vimmsaAnimator->set_trigger(_animationsNamesRandom[static_cast<std::size_t>(pick)]);
  }
}

// The tap rows, matched against the step the tap began at.
void IceCream::Rows(int step, engine::SceneObject& tapped) {
  // The rows compare the step passed in, not the live one, because handlers change Actions while
  // the chain is still running. A blender tap at mixing sets the step to drop; with the live value
  // the same tap would go on to pour at once.
  auto& statics = Statics();
  const auto& tag = tapped.tag();
  if (step == qiwi && tag == "qiwi") TapKiwi(tapped);
  // ActiveTap stays true after a wrong tap, so the player can try again straight away.
  if (step == qiwi && tag != "qiwi") {
    isStartSound = false;
    engine::log_info("Сначала Киви");
    VimmsaSay("qz-110");
  }
  if (step == sugar && tag == "sugar") TapSugar();
  if (step == mixing && tag == "blender") TapBlender();
  if (step == drop && (tag == "blender" || tag == "ice" || tag == "glass")) Pour();
  if (step == strawberry && tag == "strawberry") {
    Show(QiwiInBlender, false);
    TapFruit(tapped, StrawberryAnimator, "strawberry");
    statics.ActiveTalk = false;
  }
  if (step == strawberry && tag != "strawberry" && statics.ActiveTalk) VimmsaSay("qz-114");
  if (step == banana && tag == "banana") {
    Show(QiwiInBlender, false);
    TapFruit(tapped, BananaAnimator, "banana");
  }
  if (step == ducts && tag == "ducts") {
    NextFinger(kFingerAfterClip);
    IsDucts = true;
    statics.ActiveTap = false;
    // The reminder is for the other set, so it is spoken only while the sticks are still waiting.
    // The sticks row below mirrors this.
    if (!IsStics) VimmsaSay("qz-117");
    FlyStraws();
  }
  if (step == ducts && tag == "stics") {
    NextFinger(kFingerAfterClip);
    statics.ActiveTap = false;
    IsStics = true;
    if (!IsDucts) VimmsaSay("qz-118");
    FlySticks();
  }
  if (step == icebox && tag == "icebox") TapFreezer();
  if (step == icebox && tag == "ice") {
    // The finger is hidden even if the freezer is still shut; only the answer depends on IsIceBox.
    classic::Finger(ParentObject(iceCream[1]), false);
    if (IsIceBox) {
      MouldsIn();
    } else {
      VimmsaSay("qz-121");
    }
  }
  if (step == icebox && tag != "icebox" && tag != "ice") VimmsaSay("qz-120");
  if (step == timers) freezer.Tap(tapped);
  if (step == icecreambox && tag == "icebox") OpenFrozenFreezer(tapped);
  if (step == icecream && tag == "ice") HandOver(tapped);
}

// The next hint waits for the clip plus five seconds: a clip of 2 s gives 7. A missing animator
// counts as a clip of zero length.
void IceCream::FingerNextAfter(const engine::Ref<engine::Animator>& animator, const char* clip) {
  NextFinger((animator ? KWO::Utils::GetClipLength(*animator, clip) : 0) + kFingerAfterClip);
}

void IceCream::TapKiwi(engine::SceneObject& tapped) {
  Statics().ActiveTap = false;
  FingerNextAfter(QiwiAnimator, "Qiwi");
  Play(QiwiAnimator, "Qiwi");
  // The fruit is used once, so its collider goes off for good.
  ColliderOff(&tapped);
  Play(OpenBleneder, "openBlender");
  isStartSound = false;
  Statics().Actions = sugar;
}

void IceCream::TapSugar() {
  FingerNextAfter(SugarAnimator, "sugarinBlender");
  Play(SugarAnimator, "sugarinBlender");
  Play(OpenBleneder, "openBlender");
  Statics().ActiveTap = false;
  // Counted here so that mixing and pouring see the same round: 1 for kiwi, 2 for strawberry, 3
  // for banana. Counting later would make TapBlender pick the wrong clip.
  ++countMix;
  Statics().Actions = mixing;
}

void IceCream::TapBlender() {
  constexpr const char* kMixing[] = {"mixingQiwi", "mixingStrawberry", "mixingBanana"};
  FingerNextAfter(OpenBleneder, "mixingQiwi");
  // Round 2 plays kMixing[1], "mixingStrawberry". The range test keeps the index inside the table.
  if (countMix >= 1 && countMix <= kThree) Play(OpenBleneder, kMixing[countMix - 1]);
  // The third round is the last to need sugar.
  if (countMix == kThree) ColliderOff(engine::Engine::current().find_with_tag("sugar"));
  Statics().ActiveTap = false;
  Statics().Actions = drop;
}

void IceCream::Pour() {
  FingerNextAfter(OpenBleneder, "QiwiPour");
  Statics().ActiveTap = false;
  Camera(1.31F, -1.67F, 2.18F);
  // A reference, so the assignments below write the shared step. Round 1 leads to strawberry,
  // round 2 to banana, and round 3 to the straws and sticks.
  auto& step = Statics().Actions;
  if (countMix == 1) {
    Play(OpenBleneder, "QiwiPour");
    step = strawberry;
  } else if (countMix == 2) {
    Play(OpenBleneder, "strawberryPour");
    Show(StrawberryInBlender, false);
    step = banana;
  } else {
    Play(OpenBleneder, "bananaPour");
    Show(BananaInBlender, false);
    ColliderOff(classic::ObjectOf(OpenBleneder));
    step = ducts;
  }
}

// Shared by strawberry and banana. Both return to sugar, and countMix alone remembers which round
// is running.
void IceCream::TapFruit(engine::SceneObject& tapped, const engine::Ref<engine::Animator>& animator,
                        const char* state) {
  FingerNextAfter(animator, state);
  Show(StrawberryInBlender, false);
  ColliderOff(&tapped);
  Play(animator, state);
  Play(OpenBleneder, "openBlender");
  Statics().ActiveTap = false;
  Statics().Actions = sugar;
}

void IceCream::FillNextReceptacle() {
  // Valid counts run from 0 to the length of glass less one. Past the end the count is left as it
  // is, so further calls only log.
  if (glassNum < 0 || glassNum >= static_cast<int>(glass.size())) {
    engine::log_error("IceCream: no receptacle " + std::to_string(glassNum) + " in the list glass");
    return;
  }
  // Fill 7 gives 7 / 6 = 1, the second layer. The cap keeps a list longer than 18 on the last
  // layer instead of reading past the table.
  const auto& layer = kLayers[std::min(glassNum / kReceptacles, 2)];
  auto* receptacle = glass[static_cast<std::size_t>(glassNum)].get();
  auto* child = receptacle ? receptacle->transform().find(layer.child) : nullptr;
  if (child) {
    const auto fill = child->ref_as<engine::Transform>();
    // Read for its z alone, which the tween keeps while x and y grow to the layer's size.
    const auto scale = child->local_scale();
    engine::tw::scale(fill, engine::Vector3(layer.scale.x, layer.scale.y, scale.z), kLeg);
    engine::tw::local_move_y(fill, layer.position.y, kLeg);
    engine::tw::local_move_x(fill, layer.position.x, kLeg);
  }
  // Advances even when the receptacle or child is missing, so the following fills still reach
  // their own entries.
  ++glassNum;
}

void IceCream::ToggleDrops(engine::SceneObject& blender) {
  // Chosen before the flag flips: the first call gives 504, in front, the second 351, behind.
  const int order = IsSortingMix ? kDropsBehind : kDropsInFront;
  IsSortingMix = !IsSortingMix;
  for (const char* name : {"капля", "капля (1)", "капля (2)"}) {
    auto* drop = blender.transform().find(name);
    auto* sprite = drop ? drop->object().get_component<engine::SpriteRenderer>() : nullptr;
    if (sprite) sprite->sorting_order = order;
  }
}

// Each straw flies in two legs into its glass; the last one placed opens the taps.
void IceCream::FlyStraws() {
  for (int i = 0; i < kThree; ++i) {
    auto straw = ducts_[static_cast<std::size_t>(i)];
    if (!straw) continue;
    ColliderOff(straw.get());
    // The lambdas hold their own reference to the straw, because they run after the loop has
    // ended.
    engine::tw::local_move(TransformOf(straw), kStrawsFirst[i], kLeg).on_complete([this, straw, i] {
      if (auto* sprite = straw->get_component<engine::SpriteRenderer>()) {
        sprite->set_sorting_layer_name("Default");
        sprite->sorting_order = kStrawOrder;
      }
      engine::tw::local_move(TransformOf(straw), kStrawsIn[i], kLeg).on_complete([this, straw, i] {
        // Parented only after landing, since the targets above are local to the old parent; an
        // earlier change would send the straw elsewhere.
        if (auto holder = glass[static_cast<std::size_t>(i)]) straw->transform().set_parent(&holder->transform(), true);
        if (i == kThree - 1) Statics().ActiveTap = true;
      });
    });
  }
}

// Each stick flies in two legs into its mould's lolly; the last one placed opens the taps.
void IceCream::FlySticks() {
  for (int i = 0; i < kThree; ++i) {
    auto stick = stics[static_cast<std::size_t>(i)];
    if (!stick) continue;
    ColliderOff(stick.get());
    engine::tw::local_move(TransformOf(stick), kSticksFirst[i], kLeg).on_complete([this, stick, i] {
      if (auto* sprite = stick->get_component<engine::SpriteRenderer>()) {
        sprite->set_sorting_layer_name("Default");
        sprite->sorting_order = kStickOrder;
      }
      // The middle stick keeps its rotation; the outer two turn to zero during the second leg.
      if (i != 1) engine::tw::local_rotate(TransformOf(stick), {0, 0, 0}, kLeg);
      engine::tw::local_move(TransformOf(stick), kSticksIn[i], kLeg).on_complete([this, stick, i] {
        // Stick 0 goes to receptacle 5, stick 1 to 4 and stick 2 to 3. Without the child the stick
        // keeps its parent, but the steps after it still run.
        auto mould = glass[static_cast<std::size_t>(Mould(i))];
        auto* lolly = mould ? mould->transform().find("лолл_6") : nullptr;
        if (lolly) stick->transform().set_parent(lolly, true);
        if (i != kThree - 1) return;
        Statics().ActiveTap = true;
        for (const auto& placed : stics) {
          if (placed) placed->transform().set_local_scale({1, 1, 1});
        }
      });
    });
  }
}

void IceCream::TapFreezer() {
  // Comes before the check, so repeated freezer taps still advance the hint while the door opens
  // only once.
  NextFinger(kFingerAfterClip);
  if (IsIceBox) return;
  Play(IceBoxAnimator, "icedooropen");
  IsIceBox = true;
}

// The moulds rise and go into the freezer; the door closes and the timer comes in.
void IceCream::MouldsIn() {
  // Taps stay open in this step. Without this latch a second tap on a mould would restart the
  // tweens and lead to FreezerClosed twice.
  if (moulds_going_in_) return;
  moulds_going_in_ = true;
  for (int i = 0; i < kThree; ++i) {
    const auto mould = TransformOf(glass[static_cast<std::size_t>(Mould(i))]);
    if (!mould) continue;
    engine::tw::local_move_y(mould, kMouldsRise[i], kLeg).on_complete([this, mould, i] {
      engine::tw::local_move(mould, kMouldsInFreezer[i], kLeg);
      auto scaling = engine::tw::scale(mould, engine::Vector3(0.3459778F, 0.3459778F, 0), kLeg);
      // Only the last mould continues the sequence: one second up, one second moving and
      // shrinking, one second of waiting, then FreezerClosed, three seconds after the tap.
      if (i == kThree - 1) scaling.on_complete([this] { classic::Later(*this, kLeg, [this] { FreezerClosed(); }); });
    });
  }
}

void IceCream::FreezerClosed() {
  const auto& start = CamSize::Remembered();
  CamSize::CamProperties(start.CamPosX, start.CamPosY, start.CamOrthoSize, 1, false, 0);
  Play(IceBoxAnimator, "icedoorclose");
  classic::Later(*this, kLeg, [this] {
    // Switched off after the second given to the closing clip; TimerConfirmed enables it again.
    if (IceBoxAnimator) IceBoxAnimator->set_enabled(false);
    if (const auto panel = TransformOf(TimerIce)) {
      engine::tw::local_move(panel, engine::Vector3(-4.37F, 1.02F, 0), kLeg);
      engine::tw::scale(panel, engine::Vector3(0.7240174F, 0.6802189F, 0), kLeg);
    }
    // Set only now, so that taps made while the door closes do not reach the timer.
    Statics().Actions = timers;
    freezer.Open();
    VimmsaSay("qz-122");
  });
}

void IceCream::TimerConfirmed() {
  ResetHintSpot(IceBoxAnimator);
  // Waits out the timer panel's own time before the freezer animator comes back in its idle state.
  classic::Later(*this, classic::kFreezerTimer.panel_time, [this] {
    if (!IceBoxAnimator) return;
    IceBoxAnimator->set_enabled(true);
    IceBoxAnimator->play("idle");
  });
  for (int i = 0; i < kThree; ++i) {
    const auto& mould = glass[static_cast<std::size_t>(Mould(i))];
    if (!mould) continue;
    for (auto* sprite : mould->get_components_in_children<engine::SpriteRenderer>(true)) {
      const auto& part = sprite->object();
      // Hides the parts of each mould except its own sprite, the sticks, the objects tagged "ice"
      // and the one named here. OpenFrozenFreezer later enables every sprite under the lollies.
      if (&part == mould.get() || part.compare_tag("stics") || part.compare_tag("ice") || part.name() == "апап_0") {
        continue;
      }
      sprite->set_enabled(false);
    }
  }
}

void IceCream::Frozen() {
  VimmsaSay("qz-123");
  ResetHintSpot(IceBoxAnimator);
  classic::Finger(classic::ObjectOf(IceBoxAnimator), true);
  Statics().Actions = icecreambox;
}

void IceCream::OpenFrozenFreezer(engine::SceneObject& tapped) {
  classic::Finger(&tapped, false);
  // The hint moves from the freezer to the parent of the first lolly, the next thing to tap.
  classic::Finger(ParentObject(iceCream[0]), true);
  Play(IceBoxAnimator, "icedooropen");
  ColliderOff(&tapped);
  for (const auto& lolly : iceCream) {
    if (!lolly) continue;
    for (auto* sprite : lolly->get_components_in_children<engine::SpriteRenderer>(true)) sprite->set_enabled(true);
  }
  Statics().Actions = icecream;
}

// The lolly goes to the eating scene: the moulds come out, the lollies rise
// into "IceCream", and the switch follows the 4 s routine.
void IceCream::HandOver(engine::SceneObject& lolly) {
  constexpr float kOut = 2;
  constexpr float kLolliesRise = 2.5F;
  constexpr float kSlideAway = 4;
  constexpr float kAway = -20;
  // One past the last step, so no row matches and a second tap cannot start the hand-over again.
  Statics().Actions = icecream + 1;
  classic::Finger(&lolly, false);
  EatingController::SetChoice(EatingController::Choice::iceCream);
  auto& engine = engine::Engine::current();
  // Kept alive across the scene change so that the dish is still there in the eating scene.
  if (auto* dish = engine.find_with_tag("DontDestroyFull")) engine.dont_destroy_on_load(*dish);
  if (auto* blender = classic::ObjectOf(OpenBleneder)) {
    for (auto* sprite : blender->get_components_in_children<engine::SpriteRenderer>(true)) {
      if (&sprite->object() != blender) sprite->set_sorting_layer_name("Default");
    }
  }
  for (int i = 0; i < kThree; ++i) {
    const auto mould = TransformOf(glass[static_cast<std::size_t>(Mould(i))]);
    if (!mould) continue;
    engine::tw::local_move(mould, kMouldsOut[i], kOut);
    engine::tw::scale(mould, engine::Vector3(1.057512F, 1.057512F, 0), kOut);
  }
  // Starts half a second after the two-second move of the moulds has ended.
  classic::Later(*this, kLolliesRise, [this] {
    auto* holder = engine::Engine::current().find("IceCream");
    for (int i = 0; i < kThree; ++i) {
      const auto lolly_pose = TransformOf(iceCream[static_cast<std::size_t>(i)]);
      if (!lolly_pose) continue;
      // The holder is captured as a reference and tested again, because this runs a second after
      // the lookup. Without a holder the lolly keeps its parent and still turns.
      engine::tw::local_move_y(lolly_pose, 1, kLeg).on_complete([lolly_pose, holder_ref = holder ? holder->ref() : engine::Ref<engine::SceneObject>()] {
        if (holder_ref) lolly_pose->set_parent(&holder_ref->transform(), true);
        engine::tw::local_rotate(lolly_pose, {0, 0, 180}, kLeg);
      });
    }
  });
  // Both delayed calls test this before acting, so a component destroyed in the meantime neither
  // touches its moulds nor switches the scene.
  auto alive = ref();
  const auto away = KWO::DelayedCallHandler::Invoke(this, KWO::Action([this, alive] {
    if (!alive) return;
    for (int i = 0; i < kThree; ++i) {
      if (const auto mould = TransformOf(glass[static_cast<std::size_t>(Mould(i))])) {
        engine::tw::local_move_x(mould, kAway, kOut);
      }
    }
  }), kSlideAway);
  KWO::CoroutineExtensions::OnComplete(away, KWO::Action([alive] {
    if (alive) KWO::SceneLoader::SwitchToScene(KWO::Scenes::Eating);
  }));
}
