/*
 * Drives the eclair recipe with one shared step counter, `action`, kept in the engine's module
 * state. A touch goes through `OnTouchStarted` to `Tap`, which matches the step with the object's
 * name or tag, while `update` runs `Action`, which starts what a step calls for and moves the
 * counter on. Slower work (clips, spoken lines, colour tweens, the oven timer) comes back through
 * callbacks that set a later step or show the next hint. The step numbers therefore tie `Tap`,
 * `Action` and the callbacks together, and renumbering one means renumbering the others.
 */
#include "game/classic/ekler/ekler.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/ekler/pulsation_controler.hpp"
#include "game/classic/events/event_sound_controller.hpp"
#include "game/classic/kit/camera_legs.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/hints.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/scene_objects.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/classic/kitchen_tools/butter_landing.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "game/shell/tutorials/test_scaling.hpp"
#include "service/content/ads/ads_manager.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/core/events/callback.hpp"
#include "service/core/utils/utils.hpp"
#include "tween/tw.hpp"

namespace {

using classic::ObjectOf;
using classic::Play;

constexpr int kFirstOpening = 74;
constexpr int kOpenings = 4;
constexpr float kAfterLine = 1;
constexpr float kFirstView = 1.5F;
constexpr classic::CameraView kKitchenView{.size = 4, .x = -4.19F, .y = 0};
constexpr float kSwitchTurn = 2;
constexpr float kGasOffWaitSeconds = 3;
constexpr float kBoil = 3;
constexpr float kFlourTint = 2;
constexpr float kWhiskedTint = 3;
constexpr float kCreamFade = 1;
constexpr float kBubbleMaxDelay = 2.1F;
constexpr float kBubbleLeft = -3.879F;
constexpr float kBubbleRight = -3.077F;
constexpr float kBubbleShrink = 0.2F;
constexpr float kBubbleGone = 1;
constexpr float kBlink = 0.3F;
constexpr float kTimerIn = 1;
constexpr int kTimerPanelOrder = 23;
constexpr int kTimerOnTop = 300;
constexpr float kToDecoration = 1;

const engine::Color kFlourWater(1, 1, 1, 0.4F);
const engine::Color kDoughWater(1, 1, 1, 0.8039216F);
const engine::Color kBoilingWater(0.8745098F, 0.8627451F, 0.45490196F, 0.6039216F);
const engine::Color kWhiskedDough(0.9607843F, 1, 0.5882353F, 0.98039216F);
const engine::Color kSwitchBlink(0.21176471F, 0.8745098F, 0, 1);
const engine::Vector3 kTimerInViewPosition{-4.94F, 2.21F, 0};
const engine::Vector3 kTimerInViewScale{0.94489F, 0.81169F, 0};

// Null for a missing object as well as for a missing sprite, so callers need one test.
engine::SpriteRenderer* SpriteOf(const engine::SceneObject* object) {
  return object ? object->get_component<engine::SpriteRenderer>() : nullptr;
}

void Tint(const engine::Ref<engine::SceneObject>& object, engine::Color colour, float seconds) {
  if (auto* sprite = SpriteOf(object.get())) engine::tw::color(sprite->ref_as<engine::SpriteRenderer>(), colour, seconds);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->set_active(active);
}

// A missing object or component is passed over, so a scene without that part still runs the step.
template <class Component>
void SetEnabled(const engine::SceneObject* object, bool enabled) {
  auto* component = object ? object->get_component<Component>() : nullptr;
  if (component) component->set_enabled(enabled);
}

void Raise(engine::Event<>& event) { event.raise(); }

// The angle is absolute: 45 degrees is the turned-on position and 0 the turned-off one.
void TurnSwitch(const engine::Ref<engine::SceneObject>& gas_switch, float z) {
  if (gas_switch) engine::tw::local_rotate(gas_switch->transform().ref_as<engine::Transform>(), {0, 0, z}, kSwitchTurn);
}

}  // namespace

Ekler::State& Ekler::Statics() { return engine::Engine::current().module_state<State>(); }

void Ekler::awake() {
  auto& statics = Statics();
  // The state belongs to the engine and not to this script, so a new controller must set the step
  // back itself.
  statics.action = 1;
  statics.Instance = ref_as<Ekler>();
  EnterCollider = 0;
  // The counter is handed over before any butter falls; `LandButter` reads it each frame.
  classic::CountLandingsOn(classic::kPanTag, *this, EnterCollider);
  if (auto* glass = ObjectOf(WaterAnimator)) {
    // Kept for `TapJug`, which switches the glass's collider on once the jug's clip is over.
    if (auto* collider = glass->get_component<engine::BoxCollider2D>()) waterColl = collider->ref_as<engine::BoxCollider2D>();
  }
  // `EgsAction` counts up from this zero, and the count picks which egg white appears.
  auto& eggs = EventSoundController::Statics();
  eggs.countegs = 0;
  eggs.IsEgsAll = false;
  // The timer moves the recipe twice: confirming sets step 41, which has no case in `Action` and
  // so simply waits, and the end of the baking sets 42, which opens the oven. The callbacks write
  // to the shared state and capture nothing.
  oven.Attach(*this,
              {.value_digits = Minutes, .other_digits = Secund, .colon = Dot, .plus = {}, .minus = {},
               .enter = Enter,
               .panel = TimerInOven ? TimerInOven->transform().ref_as<engine::Transform>() : nullptr},
              {.say = [](std::string_view line) { classic::SayInVoice(line); },
               .confirmed = [] { Statics().action = 41; },
               .tick = {},
               .done = [] { Statics().action = 42; }});
}

// The result is kept in `lists_valid_`; when it is false `OnTouchStarted` drops every touch, so
// the recipe cannot be played with a list that is too short.
bool Ekler::ValidLists() const {
  return classic::ListsLongEnough("Ekler", {{.list = "ProteinList", .size = ProteinList.size(), .needed = kEggs},
                                            {.list = "DoughEkler", .size = DoughEkler.size(), .needed = kEclairs},
                                            {.list = "OvenEkler", .size = OvenEkler.size(), .needed = kEclairs}});
}

void Ekler::start() {
  // The flag is false until this check, so a touch that arrives earlier is ignored.
  lists_valid_ = ValidLists();
  Statics().action = 1;
  slicing.IsSlicer = false;
  IsSwitch = true;
  IsCamSize = true;
  oven.DrawDigitsOnTop();
  // The camera is looked up when the delay ends, not when it is set, and zoom and slide then run
  // together over the same second.
  classic::LaterUnscaled(*this, kFirstView, [] {
    auto* camera = engine::Camera::main_camera();
    if (!camera) return;
    engine::tw::ortho_size(camera->ref_as<engine::Camera>(), 1.7F, 1);
    engine::tw::move_x(camera->transform().ref_as<engine::Transform>(), -4.164F, 1);
  });
  Opening();
}

// The opening line, then "qz-78", then the first objects shimmer.
void Ekler::Opening() {
  numberStartSound = engine::Engine::current().random().range(kFirstOpening, kFirstOpening + kOpenings);
  const std::string opening = "qz-" + std::to_string(numberStartSound);
  KWO::AudioController::PlaySound(opening, KWO::StreamGroup::VOICE);
  // The second line waits for the length of the first plus 1 s: after a 4 s opening, "qz-78"
  // starts at 5 s. `OnStarted` is raised when that line ends.
  classic::Later(*this, classic::ClipLength(opening) + kAfterLine,
                 [this] { Says("qz-78", [] { Raise(Statics().OnStarted); }); });
}

void Ekler::on_enable() { touches_.Subscribe(*this, &Ekler::OnTouchStarted); }

void Ekler::on_disable() {
  touches_.Unsubscribe();
  // `Bubbles` runs as a routine of this script, so it ends here as well.
  stop_all_routines();
}

void Ekler::update() {
  LandButter();
  Action();
  // The slicer is called each frame, whatever the step; `TapButter` gives it its starting point
  // through `Begin`. The callback passed here points the child to the salt.
  slicing.Slicer(*this, ButterAnimator, _sliceStep, [this] { classic::HintOn(ObjectOf(SaltAnimator)); });
}

// More than two pieces in the pan: the butter is held at its place.
void Ekler::LandButter() {
  // The limit is 2, so the third landing is the first to pass, and the clip is asked for on each
  // frame while the count stays above it.
  if (EnterCollider > kLandedForPosition) Play(ButterAnimator, "butterInPosition");
}

void Ekler::CamSize(float DelayCall, float OrthoSizeCam, float PosXCam, float TimeTween, bool restart,
                    float PosYCam) {
  classic::CameraLegs(*this, DelayCall, restart, kKitchenView, {.size = OrthoSizeCam, .x = PosXCam, .y = PosYCam},
                      TimeTween);
}

// The steps that only start something.
void Ekler::Action() {
  auto& action = Statics().action;
  // One case runs per frame, and a case that starts something also moves the step on; otherwise
  // the clip, line or tween would be started again on the next frame. Steps without a case wait
  // for a tap or a callback.
  switch (action) {
    case 2:
      Play(WaterAnimator, "watersize");
      action = 3;
      break;
    case 5:
      Play(PanAnimator, "pan");
      action = 6;
      break;
    case 7:
      // The step has to stay at 7 until the butter is tapped, so this flag, not the counter, keeps
      // the camera move from starting again each frame.
      if (!IsCamSize) break;
      IsCamSize = false;
      CamSize(0, 1.67F, -1.46F, 1, true, 0.19F);
      break;
    case 11:
      SwitchColor();
      action = 12;
      break;
    case 16:
      Tint(WaterPan, kFlourWater, kFlourTint);
      action = 17;
      break;
    case 18:
      // `TapFlour` has already played "flour" once for the first helping, so the animator is put
      // to "idle" before the clip is played again.
      Play(FlourAnimator, "idle");
      Play(FlourAnimator, "flour");
      action = 19;
      break;
    case 20:
      Tint(WaterPan, kDoughWater, kFlourTint);
      action = 21;
      break;
    case 22:
      // `GasOn` cleared the flag to end the first blinking. Without setting it again `SwitchColor`
      // would return at once and the switch would not blink for the gas-off tap.
      IsSwitch = true;
      SwitchColor();
      action = 23;
      break;
    case 24:
      // No case and no step-bound tap row matches -1, so the recipe pauses for 3 s and this case
      // is not entered twice. As -1 is below the egg step, `Bubbles` also keeps going until the
      // wait ends.
      action = kGasOffWait;
      classic::Later(*this, kGasOffWaitSeconds, [this] {
        SetActive(BubbleObject, false);
        Statics().action = kEggsStep;
        Says("qz-86", [] {
          // The eggs can be tapped as soon as the step is set; they begin to scale when the line
          // has ended.
          for (auto* egg : engine::Engine::current().find_all_with_tag("egs")) {
            if (auto* scaling = egg->get_component<KWO::TestScaling>()) scaling->isScaling = true;
          }
        });
      });
      break;
    case 31:
      for (const auto& animator : {animSpoon, ProteinMixAnimator}) {
        // Speed 0 freezes both animators in the pose they have reached.
        if (animator) animator->speed = 0;
      }
      action = 32;
      break;
    case 32:
      // The wait is 1.5 s, then 1 s back to the kitchen view, then 1 s to the new one, so the
      // camera arrives after 3.5 s.
      CamSize(1.5F, 2.04F, -6.4F, 1, true, 0.19F);
      action = 33;
      Says("qz-89", [this] { classic::HintOn(ObjectOf(SyringeAnimator)); });
      break;
    case 35:
      Says("qz-91", [this] {
        classic::HintOn(ObjectOf(OvenTrayAnimator));
        // Hidden from the end of this line through the baking; `CloseOvenForCream` shows it again.
        KWO::AdsManager::HideSmallBanner();
      });
      CamSize(0, 2.94F, -7.04F, 1, false, 0.19F);
      Play(OvenDoorAnimator, "opendoor");
      action = 36;
      break;
    case 38:
      Play(OvenDoorAnimator, "closedoor");
      action = 39;
      break;
    case 39:
      Says("qz-92");
      OpenTimer();
      action = 40;
      break;
    case 42:
      TakeBakedOut();
      action = 43;
      break;
    case 45:
      CloseOvenForCream();
      break;
    case 48:
      // The three creams share one pattern: 48, 50 and 52 each fade one in and move to the next
      // odd number. 49 and 51 have no case and wait, while 53 has one and leads on to the next
      // scene.
      PipeCream(Pena);
      action = 49;
      break;
    case 50:
      PipeCream(Pena1);
      action = 51;
      break;
    case 52:
      PipeCream(Pena2);
      action = 53;
      break;
    case 53:
      classic::Later(*this, kToDecoration, [] { KWO::SceneLoader::SwitchToScene(KWO::Scenes::EklerDecoration); });
      // Set at once, though the scene changes 1 s later; staying at 53 would schedule another
      // change on each frame.
      action = kLastStep;
      break;
    default:
      break;
  }
}

void Ekler::OnTouchStarted(const engine::gestures::TouchStart& touch) {
  // A touch on the interface or on empty space is not a move in the recipe.
  if (touch.over_ui || !touch.picked || !lists_valid_) return;
  Tap(*touch.picked);
}

// The tap rows: the right object at the right step.
void Ekler::Tap(engine::SceneObject& tapped) {
  const auto& name = tapped.name();
  // The step is copied once, so a row that moves the counter cannot make a later row match the
  // same tap: a tray tap at 36 sets 37 but is still compared as 36.
  const int action = Statics().action;
  // Bubbles are not tied to a step and can be popped during the others.
  if (tapped.tag() == "bubble") PopBubble(tapped);
  if (action == 1 && name == "кувшин") TapJug(tapped);
  // While the jug is untouched the glass only earns a reminder; after the jug this row is closed.
  if (action == 1 && name == "water" && !IsFirstJug) TapWaterFirst(tapped);
  if (action == 4 && name == "water") PourWater(tapped);
  if (action == 7 && (name == "масло" || name == "maslo")) TapButter(tapped);
  if (action == 9 && name == "солонка") {
    classic::StopPulse(&tapped);
    Play(SaltAnimator, "salt");
    Statics().action = 10;
  }
  if (action == 12 && name == "выключатель") GasOn();
  if (action == 14 && name == "muka") TapFlour(tapped);
  if (action == 23 && name == "выключатель") GasOff();
  // Matches steps 25 to 29, one for each of the five eggs.
  if (action >= kEggsStep && action < kEggWhiskStep && tapped.tag() == "egs") TapEgg(tapped);
  if (action == 33 && name == "шприц") {
    classic::StopPulse(&tapped);
    Statics().action = 34;
    Play(SyringeAnimator, "syringe");
  }
  if (action == 36 && name == "протвень") {
    classic::StopPulse(&tapped);
    Play(OvenTrayAnimator, "OvenTray");
    Statics().action = 37;
  }
  // The timer gets taps only at this step; once confirmed, the step is 41 and its buttons no
  // longer react.
  if (action == 40) oven.Tap(tapped);
  if (action == 43 && name == "протвень") {
    classic::StopPulse(&tapped);
    Play(OvenTrayAnimator, "OvenTabble");
    Statics().action = 44;
  }
  if (action == 46 && name == "шприц") {
    classic::StopPulse(&tapped);
    CamSize(0, 1.76F, -8.06F, 1, false, 0.19F);
    Play(SyringeAnimator, "cream");
    Statics().action = 47;
  }
}

// The step stays at 1, so the jug's collider is switched off to keep a second tap from starting
// the clip again. `IsFirstJug` is set at once, which closes the reminder row while the water is
// still pouring.
void Ekler::TapJug(engine::SceneObject& jug) {
  Raise(Statics().OnStoped);
  classic::StopPulse(&jug);
  SetEnabled<engine::BoxCollider2D>(&jug, false);
  SetEnabled<PulsationControler>(&jug, false);
  Play(JugAnimator, "water");
  IsFirstJug = true;
  AfterClip(JugAnimator, "water", [this] {
    if (waterColl) waterColl->set_enabled(true);
    SetEnabled<PulsationControler>(ObjectOf(WaterAnimator), true);
    Raise(Statics().OnStarted);
  });
}

// The glass before the jug: the jug comes first.
void Ekler::TapWaterFirst(engine::SceneObject& water) {
  Raise(Statics().OnStoped);
  classic::StopPulse(&water);
  // The voice group is released first so that the reminder takes the place of a line still being
  // spoken. The step does not change, and the jug can still be tapped.
  KWO::AudioController::Release(KWO::StreamGroup::VOICE);
  KWO::Audio::AudioControllerBase::PlayVoice("qz-79", 1, false);
}

void Ekler::PourWater(engine::SceneObject& water) {
  Raise(Statics().OnStoped);
  classic::StopPulse(&water);
  Play(WaterAnimator, "waterEkler");
  SetEnabled<PulsationControler>(&water, false);
  // The butter hint is timed by the clip's length; the step itself is not touched here.
  AfterClip(WaterAnimator, "waterEkler", [this] { classic::HintOn(ObjectOf(ButterAnimator)); });
}

// A tap on the block acts for the butter object, its parent.
void Ekler::TapButter(engine::SceneObject& tapped) {
  auto* parent = tapped.transform().parent();
  // `&&` binds tighter than `?:`, so the parent is used just for a "масло" that has one; "maslo"
  // stands for itself.
  auto& butter = tapped.name() == "масло" && parent ? parent->object() : tapped;
  classic::StopPulse(&butter);
  CamSize(0, 0.84F, -2.895F, 1, false, 0.731F);
  Play(ButterAnimator, "botter");
  // Cutting begins when the clip's length has passed, while the step moves to 8 at once, so
  // another tap on the butter finds no row.
  AfterClip(ButterAnimator, "botter", [this] {
    if (_butterBottomSlicePointTransform) slicing.Begin(*_butterBottomSlicePointTransform);
  });
  Statics().action = 8;
}

void Ekler::GasOn() {
  TurnSwitch(SwitchObject, 45);
  SetActive(BubbleObject, true);
  KWO::AudioController::PlaySound("gas stove", KWO::StreamGroup::FX);
  SetActive(Smoke, true);
  IsSwitch = false;
  Boil();
  // The lines are chained by length, each wait being a clip plus 1 s. If "qz-81" lasts 3 s and
  // "qz-82" 4 s, "qz-82" starts at 4 s and "qz-83" at 9 s, with the flour hint at its end.
  classic::Later(*this, classic::ClipLength("qz-81") + kAfterLine, [this] {
    Says("qz-82");
    classic::Later(*this, classic::ClipLength("qz-82") + kAfterLine,
                   [this] { Says("qz-83", [this] { classic::HintOn(classic::ParentOf(FlourAnimator)); }); });
  });
  Statics().action = 13;
}

void Ekler::GasOff() {
  TurnSwitch(SwitchObject, 0);
  SetActive(FireObject, false);
  KWO::AudioController::PlaySound("gasoff", KWO::StreamGroup::FX);
  // Ends the blinking begun at step 22. The fire goes out now, but the bubble object stays until
  // the wait of step 24 is over.
  IsSwitch = false;
  Statics().action = 24;
}

void Ekler::TapFlour(engine::SceneObject& flour) {
  classic::StopPulse(&flour);
  // The step is not moved here, so the collider is what stops a second tap on the flour.
  SetEnabled<engine::BoxCollider2D>(&flour, false);
  Play(FlourAnimator, "flour");
}

void Ekler::TapEgg(engine::SceneObject& egg) {
  classic::StopPulse(&egg);
  Egs = egg.ref();
  // Each egg may be cracked once. The step moves in `EgsAction`, not here, so without this the
  // same egg could be tapped again.
  SetEnabled<engine::CircleCollider2D>(&egg, false);
  // The clip carries the egg object's own name, so renaming an egg in the scene breaks its
  // animation.
  classic::PlayOn(&egg, egg.name());
}

// Five calls take the step from 25 to 30, which closes the egg row in `Tap`. The first egg makes
// the count 1 and shows entry 0, the fifth shows entry 4; the clamp to the list size keeps the
// index in range, and an empty list leaves the count at 0 and returns.
void Ekler::EgsAction() {
  ++Statics().action;
  auto& countegs = EventSoundController::Statics().countegs;
  countegs = std::min(countegs + 1, static_cast<int>(ProteinList.size()));
  if (countegs == 0) return;
  if (auto* sprite = SpriteOf(ProteinList[static_cast<std::size_t>(countegs - 1)].get())) sprite->set_enabled(true);
}

// The timer panel comes into view over the oven, drawn above the kitchen.
void Ekler::OpenTimer() {
  if (TimerInOven) {
    if (auto* sprite = SpriteOf(TimerInOven.get())) sprite->sorting_order = kTimerPanelOrder;
    const auto panel = TimerInOven->transform().ref_as<engine::Transform>();
    engine::tw::local_move(panel, kTimerInViewPosition, kTimerIn);
    engine::tw::scale(panel, kTimerInViewScale, kTimerIn);
    for (auto* renderer : TimerInOven->get_components_in_children<engine::Renderer>(true)) {
      // The panel was given its own order above and is skipped. The rest are raised by the same
      // 300, so they keep their order among themselves: 1 and 2 become 301 and 302.
      if (&renderer->object() != TimerInOven.get()) renderer->sorting_order += kTimerOnTop;
    }
  }
  oven.Open();
}

void Ekler::TakeBakedOut() {
  Play(OvenDoorAnimator, "opendoor");
  // Raw and baked eclairs change places in the same frame, as the door starts to open; the tray
  // hint waits for the door's clip.
  for (const auto& raw : DoughEkler) SetActive(raw, false);
  for (const auto& baked : OvenEkler) SetActive(baked, true);
  AfterClip(OvenDoorAnimator, "opendoor", [this] { classic::HintOn(ObjectOf(OvenTrayAnimator), true); });
}

void Ekler::CloseOvenForCream() {
  Play(OvenDoorAnimator, "closedoor");
  Statics().action = 46;
  KWO::AdsManager::ShowSmallBanner();
  Says("qz-93", [this] { classic::HintOn(ObjectOf(SyringeAnimator), true); });
}

void Ekler::PipeCream(const engine::Ref<engine::SceneObject>& cream) {
  KWO::AudioController::PlaySound("extrude cream", KWO::StreamGroup::FX);
  // The target is opaque white, so the cream fades in over 1 s in its sprite's own colours.
  Tint(cream, engine::Color(1, 1, 1, 1), kCreamFade);
}

// A tapped bubble shrinks away, shows its particles and goes 1 s after the shrink.
void Ekler::PopBubble(engine::SceneObject& bubble) {
  InstBubble = bubble.ref();
  engine::tw::scale(bubble.transform().ref_as<engine::Transform>(), 0.0F, kBubbleShrink)
      .on_complete([alive = ref_as<Ekler>(), popped = bubble.ref()] {
        // Controller and bubble may both be gone by the time the tween ends, and the bubble is
        // tested once more after the further second. In all it is destroyed about 1.2 s after the
        // tap.
        if (!alive || !popped) return;
        classic::Later(*alive, kBubbleGone, [popped] {
          if (popped) engine::Engine::current().destroy(*popped);
        });
      });
  if (auto* particles = bubble.transform().find("Particle System")) particles->object().set_active(true);
}

// The water boils: once its colour has turned, the flour is next and the bubbles rise.
void Ekler::Boil() {
  auto* sprite = SpriteOf(WaterPan.get());
  // The colour takes 3 s to turn, and step 14 is set at its end, which is when the flour can first
  // be tapped.
  const auto boiled = [alive = ref_as<Ekler>()] {
    if (!alive) return;
    Statics().action = 14;
    alive->start_routine(engine::routine(alive->Bubbles()));
  };
  if (!sprite) {
    boiled();
    return;
  }
  engine::tw::color(sprite->ref_as<engine::SpriteRenderer>(), kBoilingWater, kBoil).on_complete(boiled);
}

// Pairs of bubbles, each pair after one random delay, while the step is below the eggs.
engine::Coroutine Ekler::Bubbles() {
  auto& random = engine::Engine::current().random();
  // The step is tested after a pair, not before, so at least one pair rises and a pair already
  // begun is finished after the eggs' step is reached.
  do {
    const float delay = random.range(0.0F, kBubbleMaxDelay);
    for (int copy = 0; copy < 2; ++copy) {
      // The wait is inside the inner loop, so the two bubbles are spaced by the same delay: with
      // 1.5 s they rise at 1.5 s and 3 s. It also comes before the template test, so a missing
      // template does not make the loop spin without pause.
      co_yield engine::wait_seconds(delay);
      if (!BubblesTemplate) continue;
      auto& bubble = engine::instantiate(*BubblesTemplate, {random.range(kBubbleLeft, kBubbleRight), 0, 0},
                                         engine::Quaternion::identity());
      bubble.set_active(true);
    }
  } while (Statics().action < kEggsStep);
}

// While the switch is to be turned its sprite blinks green.
void Ekler::SwitchColor() {
  auto* sprite = SpriteOf(SwitchObject.get());
  if (!IsSwitch || !sprite) return;
  // Two yoyo loops go to green and back in 0.6 s, so the sprite ends in its first colour. The
  // blink then calls this method again, and clearing `IsSwitch` stops it after the current blink,
  // not in the middle.
  engine::tw::color(sprite->ref_as<engine::SpriteRenderer>(), kSwitchBlink, kBlink)
      .loops(2, engine::tw::LoopType::Yoyo)
      .on_complete([alive = ref_as<Ekler>()] {
        if (alive) alive->SwitchColor();
      });
}

// With a maximum of 3, the first two taps bring the count to 1 and 2 and show the spoon hint
// again; the third colours the dough and sets step 22. The count is decided after the clip's
// length has passed.
void Ekler::SpoonClick() {
  classic::StopPulse(SpoonObject.get());
  IsSpoonAnimationPlay = true;
  Play(animSpoon, "SpoonGetToMixPosition");
  AfterClip(animSpoon, "sppon", [this] {
    IsSpoonAnimationPlay = false;
    ++_spoonCurrentTapCount;
    if (_spoonCurrentTapCount < _spoonMaxTapCount) {
      Says("qz-5");
      classic::HintOn(SpoonObject.get(), true);
      return;
    }
    // `SpoonClick2` uses the same counter for the eggs and must start from 0.
    _spoonCurrentTapCount = 0;
    Tint(WaterPan, kWhiskedDough, kWhiskedTint);
    SetEnabled<engine::AudioSource>(SpoonObject.get(), true);
    Statics().action = 22;
    Says("qz-85");
    Play(animSpoon, "idle");
  });
}

void Ekler::SpoonClick2() {
  classic::StopPulse(SpoonObject.get());
  IsSpoonAnimationPlay = true;
  Play(animSpoon, "SpoonGetToMixPosition");
  // Here the choice is made at the tap, before counting: counts 0 and 1 ask for another tap, and
  // the third tap, at count 2, plays the mixing clip and then sets step 31.
  if (_spoonCurrentTapCount < _spoonMaxTapCount - 1) {
    AfterClip(animSpoon, "sppon", [this] {
      classic::HintOn(SpoonObject.get(), true);
      IsSpoonAnimationPlay = false;
      ++_spoonCurrentTapCount;
      Says("qz-5");
    });
    return;
  }
  Play(ProteinMixAnimator, "protein_mix");
  AfterClip(ProteinMixAnimator, "protein_mix", [this] {
    IsSpoonAnimationPlay = false;
    Statics().action = 31;
  });
}

void Ekler::Says(std::string_view line, std::function<void()> then) {
  KWO::AudioController::Release(KWO::StreamGroup::VOICE);
  const auto playing = KWO::AudioController::PlaySound(line, KWO::StreamGroup::VOICE);
  if (!then) return;
  // `then` is skipped when the controller is gone, which is why callers may capture a bare `this`.
  playing.OnComplete(KWO::Action([alive = ref_as<Ekler>(), then = std::move(then)] {
    if (alive) then();
  }));
}

void Ekler::AfterClip(const engine::Ref<engine::Animator>& animator, std::string_view clip,
                      std::function<void()> then) {
  // Without an animator the length is 0, so `then` is still scheduled and the recipe does not stop
  // at a missing object.
  const float length = animator ? KWO::Utils::GetClipLength(*animator, clip) : 0;
  classic::Later(*this, length, std::move(then));
}
