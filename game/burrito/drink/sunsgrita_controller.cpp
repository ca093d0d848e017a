/*
 * Directs the drink scene as a chain of spoken lines and player turns. start prepares the
 * characters, events and splashes and begins the opening dialogue; from there Speak ends a line
 * with a callback, which usually enters the next stage through Action. Stages that need a tap arm
 * something and return, and the chain is picked up again by the father's finished animations or by
 * CompleteCurrentIngradient. The press counter runs on through both fruit stages and sets the
 * juice level and the splash length.
 */
#include "game/burrito/drink/sunsgrita_controller.hpp"

#include <array>
#include <memory>
#include <utility>

#include "engine/core/delegate.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/renderer.hpp"
#include "game/burrito/drink/other_ingradient_script.hpp"
#include "game/burrito/drink/spatula_script.hpp"
#include "game/burrito/drink/vegetable_for_sunsgrita_script.hpp"
#include "game/rolls/data/checked_at.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/custom_extensions.hpp"
#include "game/shell/kit/quandel_utils.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "game/shell/tutorials/finger_manager.hpp"
#include "service/core/events/callback.hpp"

namespace Cooking {

namespace {

// Body and mouth use separate tracks, so a line can start and clear "Mouth" without disturbing the
// body's animation.
constexpr int kIdleTrack = 0;
constexpr int kMouthTrack = 1;
constexpr float kLineGap = 0.2F;
constexpr float kTapHintDelay = 3;
// Both delays count from the start of the press animation: the splash comes at 0.7, and the juice
// rises from 0.9 to 1.4.
constexpr float kSplashAfter = 0.7F;
constexpr float kJuiceRisesAfter = 0.9F;
constexpr float kJuiceRiseTime = 0.5F;
constexpr float kLeaveAfterNod = 0.5F;
constexpr int kTomatoes = 3;
constexpr int kLimesAndOranges = 2;
constexpr int kFurtherIngredients = 3;
// These index m_SplashMaterial and the list in JuiceLayer, so the three orders must agree. They
// differ from SunsgritaVegetables, where Orange is 0 and Tomato is 2.
enum Effect { kTomatoEffect = 0, kOrangeEffect = 1, kLimeEffect = 2 };
enum Target { kTomatoTarget = 0, kFruitTarget = 1, kIngredientTarget = 2, kSpatulaTarget = 3 };

SunsgritaController::State& Statics() { return engine::Engine::current().module_state<SunsgritaController::State>(); }

// The random starting frame keeps characters that share an animation from moving in step.
void Loop(const Skeleton& character, int track, std::string_view animation) {
  if (!character) return;
  character->initialize();
  KWO::CustomExtensions::SetAnimationAtRandomFrame(*character->state(), track, animation, true);
}

}  // namespace

engine::Ref<SunsgritaController> SunsgritaController::Instance() { return Statics().Instance; }
KWO::SafeEvent<void()>& SunsgritaController::OnActivate() { return Statics().OnActivate; }
KWO::SafeEvent<void(SunsgritaVegetables)>& SunsgritaController::OnPressVegetable() {
  return Statics().OnPressVegetable;
}

// A run that has not been to a scene with fingers has no finger template yet:
// the tap hints need one.
void SunsgritaController::start() {
  engine::Ref<SunsgritaController>& instance = Statics().Instance;
  // A controller that is already registered keeps the slot; this one takes it only when the
  // reference is empty.
  if (!instance) instance = ref_as<SunsgritaController>();
  if (!KWO::FingerManager::StateOf().fingerPrefab) KWO::FingerManager::Init();
  Loop(m_Father, kIdleTrack, "Idle2");
  Loop(m_Gubbo, kIdleTrack, "Idle2");
  for (const Skeleton& guest : {m_Pig, m_Fox, m_Raccoon}) Loop(guest, kIdleTrack, "Idle1");
  if (m_Father) {
    const engine::skeleton::Skeleton& father = *m_Father->skeleton();
    m_TimeEventTakeTomato = Quandel::Utils::GetAnimationEventTime(father, "TakeTomatoEvent1");
    m_TimeEventTakeOrange = Quandel::Utils::GetAnimationEventTime(father, "TakeOrangeEvent1");
    m_TimeEventTakeLime = Quandel::Utils::GetAnimationEventTime(father, "TakeLimeEvent1");
  }
  if (m_TomatoJuce) m_StartJucePosition = m_TomatoJuce->position();
  if (m_SplashDirection) {
    // The lower bound becomes the one fixed lifetime and is kept as the longest value, from which
    // PressEffects shortens the splash.
    m_StartLifeTimeDirectionSplash = m_SplashDirection->start_lifetime.constant_min;
    m_SplashDirection->start_lifetime = engine::MinMaxFloat(m_StartLifeTimeDirectionSplash);
  }
  // Has to follow the Loop calls: they initialize the father's skeleton, whose state() Subscribe
  // uses unchecked when adding.
  Subscribe(true);
  StopSplashes();
  Sunsgrita(0);
}

// Adding and removing share the same freshly built delegates, so a removal matches what was added
// earlier. A new subscription belongs in both halves.
void SunsgritaController::Subscribe(bool on) {
  const auto tapped = KWO::Bind(this, &SunsgritaController::OnFruitTapped);
  const auto stop = KWO::Bind(this, &SunsgritaController::StopTutorial);
  const auto complete = engine::Delegate<void(engine::skeleton::TrackEntry&)>::member(
      this, &SunsgritaController::OnFatherComplete, life_token());
  if (on) {
    VegetableForSunsgritaScript::OnClick() += tapped;
    VegetableForSunsgritaScript::OnStopTutorial() += stop;
    OtherIngradientScript::OnStopTutorial() += stop;
    SpatulaScript::OnStopTutorial() += stop;
    if (m_Father) m_Father->state()->complete.add(complete);
    return;
  }
  VegetableForSunsgritaScript::OnClick() -= tapped;
  VegetableForSunsgritaScript::OnStopTutorial() -= stop;
  OtherIngradientScript::OnStopTutorial() -= stop;
  SpatulaScript::OnStopTutorial() -= stop;
  if (m_Father && m_Father->state()) m_Father->state()->complete.remove(complete);
}

void SunsgritaController::OnSceneDisable() {
  // The pending line goes first, so its callback does not carry the dialogue on while the scene is
  // being taken down.
  _tweenSound.kill();
  Subscribe(false);
  BaseSceneController::OnSceneDisable();
}

// Every delayed call is linked to this controller, so `this` outlives them.
void SunsgritaController::Speak(std::string_view line, std::vector<Skeleton> speakers, Then then) {
  for (const Skeleton& speaker : speakers) {
    if (!speaker) continue;
    speaker->initialize();
    // A lone speaker starts "Mouth" from its beginning, while several start at random frames so
    // that their mouths do not move in unison.
    if (speakers.size() > 1) {
      KWO::CustomExtensions::SetAnimationAtRandomFrame(*speaker->state(), kMouthTrack, "Mouth", true);
    } else {
      speaker->state()->set_animation(kMouthTrack, "Mouth", true);
    }
  }
  const auto sound = KWO::AudioController::PlaySound(line, KWO::StreamGroup::FX, 1, false);
  struct Pending {
    std::vector<Skeleton> speakers;
    Then then;
  };
  // Speak returns at once; the speakers and the follow-up live on in this shared block until the
  // delayed call has used them.
  auto pending = std::make_shared<Pending>(Pending{.speakers = std::move(speakers), .then = std::move(then)});
  _tweenSound = After(*this, sound.TimeLeft() + kLineGap, [pending] {
    // Mouths are cleared before the follow-up runs, since it may start the next line with the same
    // speaker and the clearing would then wipe the new "Mouth".
    for (const Skeleton& speaker : pending->speakers) {
      if (speaker && speaker->state()) speaker->state()->set_empty_animation(kMouthTrack, 0);
    }
    if (pending->then) pending->then();
  });
}

// For the common case of one speaker and a fixed next stage, entered once the line and its gap are
// over.
void SunsgritaController::SaySimple(std::string_view line, const Skeleton& speaker, Stage next) {
  Speak(line, {speaker}, [this, next] { Action(next); });
}

// Walks the opening by calling itself from the callback of each line: steps 0 to 4 speak, and the
// callback of step 4 shows the products and enters Action1. A step outside the table does nothing.
void SunsgritaController::Sunsgrita(int step) {
  struct Line {
    bool father;
    std::string_view key;
  };
  static constexpr std::array<Line, 5> kOpening{
      Line{true, "jy-55"}, Line{false, "br-qz-133"}, Line{true, "jy-56"}, Line{false, "br-qz-134"}, Line{true, "jy-57"}};
  if (step < 0 || step >= static_cast<int>(kOpening.size())) return;
  const Line& line = kOpening.at(static_cast<std::size_t>(step));
  Speak(line.key, {line.father ? m_Father : m_Gubbo}, [this, step] {
    if (step + 1 < static_cast<int>(kOpening.size())) {
      Sunsgrita(step + 1);
      return;
    }
    VisibleProducts(true);
    Action(Stage::Action1);
  });
}

// Returning from here does not mean the stage is over: a spoken line is only started, and its
// callback enters the next stage later.
void SunsgritaController::Action(Stage stage) {
  switch (stage) {
    case Stage::Action1:
      return SaySimple("br-qz-135", m_Gubbo, Stage::Action2);
    case Stage::Action2:
      return Speak("br-qz-136", {m_Gubbo}, [this] {
        ShowFinger(kTomatoTarget);
        Action(Stage::Action3);
      });
    // Entered again after the first and the second tomato, because OnFruitTapped disarms the
    // fruits at each tap.
    case Stage::Action3:
      ArmFruits(m_Tomatoes, true);
      return HintAtFirstUntaken(m_Tomatoes);
    // Reached after the third tomato and once more after the first lime or orange, so the finger
    // is shown anew both times.
    case Stage::Action4:
      HideFinger();
      ArmFruits(m_LimeAndOrange, true);
      ShowFinger(kFruitTarget);
      return HintAtFirstUntaken(m_LimeAndOrange);
    case Stage::Action5:
      HideFinger();
      return SaySimple("br-qz-140", m_Gubbo, Stage::Action6);
    case Stage::Action6:
      return SaySimple("jy-58", m_Father, Stage::Action7);
    case Stage::Action7:
      // The finger and the tap hint come before the ingredients can be used; they are armed only
      // when the line has ended and Action8 fires the event.
      ShowFinger(kIngredientTarget);
      return Speak("br-qz-141", {m_Gubbo}, [this] {
        if (_tutorialHandler && !m_OtherIngradient.empty()) {
          const int drawn = object().engine().random().range(0, static_cast<int>(m_OtherIngradient.size()));
          _tutorialHandler->ShowTapTutorial(Rolls::At(m_OtherIngradient, drawn)->transform().position(), kTapHintDelay);
        }
        Action(Stage::Action8);
      });
    case Stage::Action8:
      // One event arms the listening ingredients together, so the player is free to choose their
      // order; CompleteCurrentIngradient counts them.
      OnActivate().Invoke();
      return HideFinger();
    case Stage::Action9:
      StopTutorial();
      return SaySimple("br-qz-142", m_Gubbo, Stage::Action10);
    case Stage::Action10:
      return Speak("kf-1", {m_Fox, m_Pig, m_Raccoon}, [this] { Action(Stage::Action11); });
    case Stage::Action11:
      return SaySimple("br-qz-143", m_Gubbo, Stage::Action12);
    case Stage::Action12:
      ShowFinger(kSpatulaTarget);
      return SaySimple("br-qz-144", m_Gubbo, Stage::Action13);
    case Stage::Action13:
      m_Spatula->Activate();
      if (_tutorialHandler) _tutorialHandler->ShowTapTutorial(m_Spatula->transform().position(), kTapHintDelay);
      return;
    case Stage::Action14:
      return SaySimple("br-qz-145", m_Gubbo, Stage::Action15);
    case Stage::Action15:
      // Without speakers Speak just plays the sound and waits for its end, with no mouth to move.
      return Speak("bell", {}, [this] { Action(Stage::Action16); });
    case Stage::Action16:
      return SaySimple("br-qz-146", m_Gubbo, Stage::Action17);
    case Stage::Action17:
      return SaySimple("br-qz-147", m_Gubbo, Stage::Action18);
    case Stage::Action18:
      // The nodding is seen for half a second before the scene changes.
      for (const Skeleton& character : {m_Father, m_Pig, m_Fox, m_Raccoon}) Loop(character, kIdleTrack, "Noding");
      After(*this, kLeaveAfterNod, [] { KWO::SceneLoader::SwitchToScene(KWO::Scenes::CookingScene); });
      return;
    default:
      return;
  }
}

void SunsgritaController::ArmFruits(const std::vector<engine::Ref<VegetableForSunsgritaScript>>& fruits, bool armed) {
  for (const engine::Ref<VegetableForSunsgritaScript>& fruit : fruits) {
    if (fruit) fruit->isActive = armed;
  }
}

// Hints at the first fruit in list order that is not taken; empty references are skipped, and with
// none left no hint is started.
void SunsgritaController::HintAtFirstUntaken(const std::vector<engine::Ref<VegetableForSunsgritaScript>>& fruits) {
  if (!_tutorialHandler) return;
  for (const engine::Ref<VegetableForSunsgritaScript>& fruit : fruits) {
    if (fruit && !fruit->isTaken) return _tutorialHandler->ShowTapTutorial(fruit->transform().position(), kTapHintDelay);
  }
}

void SunsgritaController::ShowFinger(int target) {
  if (!fingerController) return;
  fingerController->HideFinger();
  fingerController->ShowFinger(target);
}

void SunsgritaController::HideFinger() {
  if (fingerController) fingerController->HideFinger();
}

void SunsgritaController::StopTutorial() {
  if (_tutorialHandler) _tutorialHandler->StopTutorial();
}

void SunsgritaController::OnFruitTapped(SunsgritaVegetables type) {
  // Kept for the OnPressVegetable event, which PressEffects sends well after the tap.
  m_CurrentType = type;
  // Both groups are disarmed until Action3 or Action4 arms one again, which keeps the father to
  // one fruit at a time.
  ArmFruits(m_Tomatoes, false);
  ArmFruits(m_LimeAndOrange, false);
  if (type == SunsgritaVegetables::Tomato) {
    // Counted at the tap, before the animations, so OnFatherComplete already includes this fruit:
    // at the end of the third press it reads 3.
    ++m_CountTomato;
  } else {
    ++m_CountLimeAndOrange;
  }
}

const engine::Ref<engine::Transform>& SunsgritaController::HandOf(SunsgritaVegetables type) const {
  switch (type) {
    case SunsgritaVegetables::Orange:
      return m_FatherOrangeTransform;
    case SunsgritaVegetables::Lime:
      return m_FatherLimeTransform;
    case SunsgritaVegetables::Tomato:
      break;
  }
  return m_FatherTomatoTransform;
}

// Starts the father's take animation and returns the event time read in start, so the caller can
// time the fruit to his hand. Without a father the time is still returned, but nothing plays.
float SunsgritaController::TakeVegetable(SunsgritaVegetables type) {
  const auto take = [this](std::string_view animation, float eventTime) {
    if (m_Father) m_Father->state()->set_animation(kIdleTrack, animation, false);
    return eventTime;
  };
  switch (type) {
    case SunsgritaVegetables::Orange:
      return take("TakeOrange", m_TimeEventTakeOrange);
    case SunsgritaVegetables::Lime:
      return take("TakeLime", m_TimeEventTakeLime);
    case SunsgritaVegetables::Tomato:
      break;
  }
  return take("TakeTomato", m_TimeEventTakeTomato);
}

// Moves a fruit through its two animations: the end of a take starts the press, and the end of a
// press enters the next stage. Idle and "Mouth" loops complete on the same state and are ignored
// because their names match nothing here.
void SunsgritaController::OnFatherComplete(engine::skeleton::TrackEntry& entry) {
  const std::string_view name = entry.animation_name();
  if (name == "TakeTomato") return Pressed(kTomatoEffect, "TomatoPress");
  if (name == "TakeOrange") return Pressed(kOrangeEffect, "OrangePress");
  if (name == "TakeLime") return Pressed(kLimeEffect, "LimePress");
  if (name == "TomatoPress") {
    StopSplashes();
    m_Father->state()->set_animation(kIdleTrack, "Idle", true);
    // These remarks have no follow-up and hold nothing up: the next stage is entered right below
    // while the line is playing. The second tomato passes without one.
    if (m_CountTomato == 1) Speak("br-qz-137", {m_Gubbo}, nullptr);
    if (m_CountTomato == kTomatoes) Speak("br-qz-138", {m_Gubbo}, nullptr);
    return Action(m_CountTomato >= kTomatoes ? Stage::Action4 : Stage::Action3);
  }
  if (name == "OrangePress" || name == "LimePress") {
    m_Father->state()->set_animation(kIdleTrack, "Idle", true);
    // Limes and oranges share one counter, so two of a kind finish the stage as well as one of
    // each.
    Action(m_CountLimeAndOrange >= kLimesAndOranges ? Stage::Action5 : Stage::Action4);
  }
}

void SunsgritaController::Pressed(int effect, std::string_view press) {
  // Raised before PressEffects, which reads it as the number of this press, starting at 1.
  ++m_CountJuceStep;
  m_Father->state()->set_animation(kIdleTrack, press, false);
  PressEffects(effect);
  // Only a lime or orange press that brings the count exactly to m_MaxJuceStep moves its juice
  // layer one sorting order back.
  if (effect == kTomatoEffect || m_CountJuceStep != m_MaxJuceStep) return;
  if (auto* layer = JuiceLayer(effect)->object().get_component<engine::Renderer>()) --layer->sorting_order;
}

engine::Ref<engine::Transform> SunsgritaController::JuiceLayer(int effect) const {
  const std::vector<engine::Ref<engine::Transform>> layers{m_TomatoJuce, m_OrangeJuce, m_LimeJuce};
  return Rolls::At(layers, effect);
}

void SunsgritaController::StopSplashes() {
  for (const engine::Ref<engine::ParticleSystem>& system : {m_Splash, m_SplashDirection}) {
    if (system) system->stop();
  }
}

// The delayed calls are linked to this controller, so `this` outlives them.
void SunsgritaController::PressEffects(int effect) {
  // The level is captured by value below, so the juice rises to the height of this press even if
  // the counter has changed by then.
  const int step = m_CountJuceStep;
  const float longest = m_StartLifeTimeDirectionSplash;
  const float steps = static_cast<float>(m_MaxJuceStep);
  if (m_SplashDirection) {
    // The lifetime falls evenly from the longest value towards 1 at the last step. With a longest
    // of 3 and 5 steps, step 1 gives 2 / 5 * 4 + 1 = 2.6 and step 5 gives 1.
    m_SplashDirection->start_lifetime =
        engine::MinMaxFloat((longest - 1) / steps * (steps - static_cast<float>(step)) + 1);
  }
  After(*this, kSplashAfter, [this, effect] {
    KWO::AudioController::PlaySound("MakeJuice", KWO::StreamGroup::FX);
    const std::shared_ptr<engine::Material>& material = Rolls::At(m_SplashMaterial, effect);
    for (const engine::Ref<engine::ParticleSystem>& system : {m_Splash, m_SplashDirection}) {
      if (!system) continue;
      // With looping off, one press gives one burst.
      system->looping = false;
      system->set_shared_material(material);
      system->play();
    }
    OnPressVegetable().Invoke(m_CurrentType);
  });
  After(*this, kJuiceRisesAfter, [this, effect, step, steps] {
    const float top = m_UpperJucePosition->position().y;
    // Each step lifts the juice by an equal share of the way to the top: from -1 to 1.5 in 5 steps
    // that is 0.5 a step, so step 3 ends at 0.5. The tomato layer's start position serves as the
    // base for all three layers.
    const float y = m_StartJucePosition.y + (top - m_StartJucePosition.y) / steps * static_cast<float>(step);
    engine::tw::move(JuiceLayer(effect), {m_StartJucePosition.x, y, 0}, kJuiceRiseTime).link(ref_as<SunsgritaController>());
  });
}

// Called when an ingredient is back in its place. The third one enters Action9; before that, the
// hint moves to the first ingredient in the list that is still armed.
void SunsgritaController::CompleteCurrentIngradient() {
  ++m_CountIngradients;
  if (m_CountIngradients == kFurtherIngredients) Action(Stage::Action9);
  if (!_tutorialHandler) return;
  for (const engine::Ref<OtherIngradientScript>& ingredient : m_OtherIngradient) {
    if (ingredient && ingredient->IsActive()) {
      return _tutorialHandler->ShowTapTutorial(ingredient->transform().position(), kTapHintDelay);
    }
  }
}

void SunsgritaController::VisibleProducts(bool visible) {
  if (!_products) return;
  // Hidden by scaling to zero, so the products stay enabled and their scripts keep running.
  const float scale = visible ? 1.0F : 0.0F;
  _products->transform().set_local_scale({scale, scale, scale});
}

}  // namespace Cooking
