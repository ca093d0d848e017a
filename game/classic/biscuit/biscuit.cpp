/*
 * Leads the player through the dough recipe one tap at a time. Action holds the step whose object
 * may be tapped, and ActiveTap, shared through module state, is a gate that must be open as well.
 * OnTouchStarted matches a tap to the current step, whose handler plays the animation, closes the
 * gate and in most cases sets the next step. Two parts go beyond single taps: update() drives the
 * butter slicing and watches for landed pieces, and the fridge timer reports back through the
 * callbacks given to it in awake().
 */
#include "game/classic/biscuit/biscuit.hpp"

#include <string>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/physics2d/circle_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/kit/camera_legs.hpp"
#include "game/classic/kit/hints.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/scene_objects.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/classic/kitchen_tools/butter_landing.hpp"
#include "game/shell/camera/cam_size.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "game/shell/tutorials/finger_finder.hpp"
#include "game/shell/tutorials/test_scaling.hpp"
#include "service/core/utils/utils.hpp"
#include "tween/tw.hpp"

namespace {

using CamProperties::CamSize;
using classic::ObjectOf;
using classic::Play;

constexpr int kEggSortingOrder = 399;
constexpr int kFirstOpening = 74;
constexpr int kOpenings = 4;
constexpr float kAfterOpening = 1;
constexpr float kButterSlide = 0.3F;
constexpr float kButterSlideX = -0.8F;
constexpr float kCarryOut = 2;
const engine::Vector3 kBowlOutPosition{0.373F, 2.19F, 0};
const engine::Vector3 kBowlOutScale{0.5085723F, 0.505173F, 0};

template <class Collider>
void ColliderOff(engine::SceneObject& object) {
  if (auto* collider = object.get_component<Collider>()) collider->set_enabled(false);
}

}  // namespace

Biscuit::State& Biscuit::Statics() { return engine::Engine::current().module_state<State>(); }

void Biscuit::awake() {
  Statics().Instance = ref_as<Biscuit>();
  // LandButter reads EnterCollider every frame to see how many pieces of butter have landed.
  classic::CountLandingsOn(classic::kBowlTag, *this, EnterCollider);
  fridge.Attach(*this,
                {.value_digits = minute, .other_digits = secund, .colon = dot, .plus = plus, .minus = minus,
                 .enter = enter, .panel = Timer ? Timer->transform().ref_as<engine::Transform>() : nullptr},
                {.say = [this](std::string_view line) { VimmsaSay(line); },
                 .confirmed = [this] {
                   // The step moves on to taking the bowl out as soon as the time is confirmed,
                   // but the gate stays closed until CountdownDone, so the fridge cannot be opened
                   // during the countdown.
                   Action = miskaouticebox;
                   Statics().ActiveTap = false;
                   if (Icebox) {
                     if (auto* spot = Icebox->object().get_component_in_children<KWO::FingerFinder>(true)) {
                       spot->ResetParams();
                     }
                   }
                 },
                 .tick = {},
                 .done = [this] { CountdownDone(); }});
}

bool Biscuit::ValidLists() const { return classic::ListLongEnough("Biscuit", "egsList", egsList.size(), kEggs); }

void Biscuit::start() {
  // Checked once here; with too few eggs in the list OnTouchStarted ignores every tap.
  lists_valid_ = ValidLists();
  if (auto* camera = engine::Camera::main_camera()) CamSize::CamStartProperties(*camera);
  CamSize::CamProperties(-1.1F, -1.5F, 2, 1, false, 0);
  fridge.DrawDigitsOnTop();
  // The gate is open before the opening lines are spoken, so the eggs can be tapped while the
  // character still talks.
  Statics().ActiveTap = true;
  Action = egs;
  Opening();
}

void Biscuit::Opening() {
  const std::string opening = "qz-" + std::to_string(engine::Engine::current().random().range(kFirstOpening, kFirstOpening + kOpenings));
  VimmsaSay(opening);
  // A clip of 3 s gives a wait of 4 s before the next line; the eggs begin to pulse only after
  // that line.
  const float wait = classic::ClipLength(opening) + kAfterOpening;
  classic::Later(*this, wait, [this] {
    VimmsaSayThen("qz-6", [] {
      for (auto* egg : engine::Engine::current().find_all_with_tag("egs")) {
        if (auto* scaling = egg->get_component<KWO::TestScaling>()) scaling->isScaling = true;
      }
    });
  });
}

void Biscuit::on_enable() { touches_.Subscribe(*this, &Biscuit::OnTouchStarted); }

void Biscuit::on_disable() { touches_.Unsubscribe(); }

void Biscuit::update() {
  slicing.Slicer(*this, ButterAnimator, kSliceStep);
  LandButter();
}

KWO::Audio::PlayingSound Biscuit::VimmsaSay(std::string_view line) { return talk_.Say(*this, _vimmsaAnimator, line); }

void Biscuit::VimmsaSayThen(std::string_view line, std::function<void()> then) {
  talk_.SayThen(*this, _vimmsaAnimator, line, std::move(then));
}

void Biscuit::CamSize(float DelayCall, float OrthoSizeCam, float PosXCam, float TimeTween, bool restart,
                      float PosYCam) {
  constexpr classic::CameraView kRestart{.size = 4, .x = 0.754F, .y = 0.135F};
  classic::CameraLegs(*this, DelayCall, restart, kRestart, {.size = OrthoSizeCam, .x = PosXCam, .y = PosYCam},
                      TimeTween);
}

// The arguments here are x, y, size, while the CamSize method takes the size first and y last:
// CamSize(0, 2.67F, -2.2F, 1, false, -0.83F) means size 2.67, x -2.2, y -0.83. Before `::` the
// name CamSize means the imported CamProperties one, not the method, because the language skips
// functions in that lookup.
void Biscuit::CameraLater(float x, float y, float size) { CamSize::CamProperties(x, y, size, 1, false, kCameraDelay); }

void Biscuit::OnTouchStarted(const engine::gestures::TouchStart& touch) {
  if (!touch.picked || !lists_valid_) return;
  auto& tapped = *touch.picked;
  const auto& tag = tapped.tag();
  const auto& name = tapped.name();
  // Step and gate are read anew for each row. This keeps one touch from running two steps: the
  // mixer row sets Action to butter, but it has closed the gate, so the butter row just below does
  // not match.
  const auto row = [this](int step) { return Statics().ActiveTap && Action == step; };
  if (row(egs) && tag == "egs") TapEgg(tapped);
  if (row(sugar) && (tag == "sugar" || tag == "logska")) TapSugar(tapped);
  if (row(mixer) && name == "mixer") {
    TapStep(tapped, Mixer, "mixer");
    CamSize(0, 2.67F, -2.2F, 1, false, -0.83F);
    Action = butter;
  }
  if (row(butter) && (name == "масло" || name == "maslo")) TapButter(tapped);
  if (row(salt) && tag == "sol") {
    TapStep(tapped, Salt, "saltBiscuit");
    Action = flour;
  }
  if (row(flour) && tag == "muka") {
    ColliderOff<engine::BoxCollider2D>(tapped);
    CameraLater(0, 0, 3.8F);
    TapStep(tapped, Flour, "flourBiscuit");
    classic::PlayOn(engine::Engine::current().find_with_tag("flour"), "muka1");
    Action = soda;
  }
  if (row(soda) && name == "сода") {
    CameraLater(0, 0, 3.8F);
    TapStep(tapped, Soda, "sodaBiscuit");
    Action = lime;
  }
  if (row(lime) && name == "лимон") {
    // The mixer was already tapped in its own step and is needed again to mix the dough, so its
    // click mark is cleared here.
    if (auto* scaling = Mixer ? Mixer->object().get_component<KWO::TestScaling>() : nullptr) {
      scaling->SetCorrectVectorStep();
      scaling->_isClicked = false;
    }
    CameraLater(0, 0, 3.8F);
    // Action is left at lime, unlike in the steps before; it has to be set to mixingdough before
    // the mixer's second row can match.
    TapStep(tapped, Lime, "lime");
  }
  if (row(mixingdough) && name == "mixer") {
    ColliderOff<engine::BoxCollider2D>(tapped);
    TapStep(tapped, Mixer, "mixingtesto");
    CameraLater(0, -0.5F, 3.8F);
    Action = icebox;
  }
  // Tapping the bowl before the fridge is opened only gets a spoken line; step and gate stay as
  // they are.
  if (row(icebox) && tag == "miska") {
    engine::log_info("Sna4ala xolod");
    VimmsaSay("qz-100");
  }
  if (row(icebox) && name == "холодильник") OpenFridge();
  if (row(miskainicebox) && tag == "miska") PutBowlInFridge();
  if (row(timer)) fridge.Tap(tapped);
  if (row(miskaouticebox) && name == "холодильник") TakeBowlOut();
  if (row(miskaend) && tag == "miska") CarryBowlOut();
}

// The common row: the tapped object stops pulsing, its animation plays and the gate closes.
void Biscuit::TapStep(engine::SceneObject& tapped, const engine::Ref<engine::Animator>& animator,
                      const char* state) {
  classic::StopPulse(&tapped);
  Play(animator, state);
  Statics().ActiveTap = false;
}

void Biscuit::TapEgg(engine::SceneObject& egg) {
  classic::StopPulse(&egg);
  ++egsanimcount;
  classic::PlayOn(&egg, "egsBiscuit");
  if (auto* sprite = egg.get_component<engine::SpriteRenderer>()) sprite->sorting_order = kEggSortingOrder;
  // The list index starts at 0 and the state names at 1: the first tap plays "egsvmiske1" on entry
  // 0, the second "egsvmiske2" on entry 1. Then egsnum is 2 and the sugar is next.
  if (egsnum < static_cast<int>(egsList.size())) {
    classic::PlayOn(egsList[egsnum].get(), "egsvmiske" + std::to_string(egsanimcount));
  }
  ++egsnum;
  ColliderOff<engine::CircleCollider2D>(egg);
  Statics().ActiveTap = false;
  if (egsnum == kEggs) Action = sugar;
}

void Biscuit::TapSugar(engine::SceneObject& tapped) {
  auto* parent = tapped.transform().parent();
  // A tap on the "logska" child counts for its parent, which carries the pulse to stop; the
  // collider switched off below is that of the part actually hit.
  auto& spoon = tapped.tag() == "logska" && parent ? parent->object() : tapped;
  classic::StopPulse(&spoon);
  ColliderOff<engine::BoxCollider2D>(tapped);
  Play(SugarAnimator, "sugarBiscuit");
  Statics().ActiveTap = false;
  Action = mixer;
}

void Biscuit::TapButter(engine::SceneObject& tapped) {
  auto* parent = tapped.transform().parent();
  auto& butter_object = tapped.name() == "масло" && parent ? parent->object() : tapped;
  classic::Finger(&butter_object, false);
  Statics().ActiveTap = false;
  Play(ButterAnimator, "botterBiscuit");
  const float cut_out = ButterAnimator ? KWO::Utils::GetClipLength(*ButterAnimator, "botterBiscuit") : 0;
  // The block slides aside once the cut-out clip has run, and slicing begins together with the
  // slide, not after it. Without an animator the wait is 0.
  classic::Later(*this, cut_out, [this] {
    if (auto* block = ButterAnimator ? ButterAnimator->transform().find("масло") : nullptr) {
      engine::tw::local_move_x(block->ref_as<engine::Transform>(), kButterSlideX, kButterSlide);
    }
    if (_butterTransform) slicing.Begin(*_butterTransform);
  });
  // Salt is set as the next step already, but the gate is closed; LandButter opens it when enough
  // pieces are in the bowl.
  Action = salt;
}

void Biscuit::OpenFridge() {
  classic::Finger(ObjectOf(Icebox), false);
  CameraLater(-2, -1, 2.67F);
  Statics().ActiveTap = false;
  Play(Icebox, "icedooropen");
  const float opening = Icebox ? KWO::Utils::GetClipLength(*Icebox, "icedooropen") : 0;
  // The hint on the bowl waits for the length of the door's opening clip, while the step itself
  // changes at once below.
  classic::Later(*this, opening, [this] { classic::Finger(ObjectOf(Miska), true); });
  Action = miskainicebox;
}

void Biscuit::PutBowlInFridge() {
  classic::Finger(ObjectOf(Miska), false);
  CamSize::CamProperties(1, -0.5F, 3.8F, 1, false, 0);
  // The gate closes before Action becomes timer, so the tap that puts the bowl away is not also
  // passed to the timer by a later row.
  Statics().ActiveTap = false;
  Play(Miska, "miscainicebox");
  Action = timer;
  fridge.Open();
}

void Biscuit::CountdownDone() {
  VimmsaSayThen("qz-101", [this] { classic::Finger(ObjectOf(Icebox), true); });
  // The gate opens while the line is still being spoken; only the hint on the fridge waits for its
  // end. Action was set when the time was confirmed.
  Statics().ActiveTap = true;
}

void Biscuit::TakeBowlOut() {
  classic::Finger(ObjectOf(Icebox), false);
  Statics().ActiveTap = false;
  if (Icebox) Icebox->set_enabled(true);
  Play(Icebox, "icedooropen");
  Action = miskaend;
}

void Biscuit::CarryBowlOut() {
  classic::Finger(ObjectOf(Miska), false);
  Statics().ActiveTap = false;
  // Both animators are switched off before the tweens start, so that no clip goes on writing to
  // the bowl while it is moved and scaled.
  for (const auto& animator : {Miska, Icebox}) {
    if (animator) animator->set_enabled(false);
  }
  // With no bowl object the method ends here and the oven scene is not loaded from it.
  if (!MiskaObject) return;
  const auto bowl = MiskaObject->transform().ref_as<engine::Transform>();
  engine::tw::local_move(bowl, kBowlOutPosition, kCarryOut);
  // Move and scale both take 2 s, so the completion of the scale alone is enough to mark the end
  // of both and change the scene.
  engine::tw::scale(bowl, kBowlOutScale, kCarryOut).on_complete([] {
    KWO::SceneLoader::SwitchToScene(KWO::Scenes::BiscuitOven);
  });
}

// More than two pieces in the bowl: once, the camera and the butter settle
// and the salt is next.
void Biscuit::LandButter() {
  // The third landing passes this check, as 3 is more than 2. Setting the count to -100 then makes
  // it fire once: five more landings only bring it to -95.
  if (EnterCollider <= kLandedForSalt) return;
  CamSize(0, 2, -1.2F, 0.3F, false, -1.48F);
  Play(ButterAnimator, "butterInPositionBiscuit");
  EnterCollider = kLandingDone;
  // Action is already salt, so opening the gate makes the salt tappable at once; its hint follows
  // when the line ends.
  Statics().ActiveTap = true;
  VimmsaSayThen("qz-68", [this] { classic::HintOn(ObjectOf(Salt)); });
}
