/*
 * Plays the eating cutscene as one main coroutine that steps through stages and camera views,
 * waits for tweens, animations and voice lines, and finally switches to the map. Side routines run
 * next to it where a voice line should overlap a movement. Both eaters go through the same Eating
 * template, which gets its skeleton, slice, masks and timing from an Eater record. The pizza's
 * picture is put on the sprites in awake, ahead of the routine that start launches.
 */
#include "game/pizza/scenes/pizza_eating_cut_scene.hpp"

#include <type_traits>

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/render/sprite_mask.hpp"
#include "game/pizza/data/prefs_helper.hpp"
#include "game/pizza/scenes/character_tracks.hpp"
#include "game/pizza/scenes/voice_waits.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "tween/tw.hpp"

namespace {

constexpr int kOpeningView = 0;
constexpr int kOpeningGlide = 1;
constexpr int kTobbinView = 2;
constexpr int kGubboView = 3;
constexpr int kMotherView = 4;
constexpr int kTrowelView = 5;
constexpr float kOpeningGlideTime = 3;
constexpr float kClosingGlideTime = 1;
constexpr float kReactionVolume = 0.8f;
constexpr float kBiteVolume = 0.8f;
// The number of masks, the sounding flags and the split of the eating animation all go by this
// count.
constexpr int kBites = 3;
constexpr std::int32_t kSliceInHandOrder = 125;
constexpr float kTowardsHand = 0.4f;
constexpr float kSliceInHandScale = 0.8f;
constexpr float kSliceJoinTime = 0.1f;

void PlayBite() {
  const std::string clip = "eating" + std::to_string(engine::Engine::current().random().range(1, 6));
  KWO::AudioController::PlaySound(clip, KWO::StreamGroup::FX, kBiteVolume);
}

}  // namespace

float PizzaEatingCutScene::CheeseSpeed(float timePizzaPieceUp) {
  // A lift of 2 s gives a speed of 0.5, so a longer lift slows the cheese down.
  return timePizzaPieceUp > 1 ? 1 / timePizzaPieceUp : timePizzaPieceUp;
}

const std::string& PizzaEatingCutScene::RandomLine(const std::vector<std::string>& lines) {
  // The list needs at least one entry, as no index into an empty one gets past the bounds check.
  return lines.at(static_cast<std::size_t>(engine::Engine::current().random().range(0, static_cast<int>(lines.size()))));
}

void PizzaEatingCutScene::awake() {
  if (!_db) return;
  const Pizza& pizza = _db->FindPizza(PrefsHelper::GetPizzaIDToCook());
  for (const auto& renderer : _listPizzasSprites) {
    if (renderer) renderer->sprite = pizza.menuIcon2;
  }
}

void PizzaEatingCutScene::start() {
  // Stage and camera are set before the routine starts, because its first 0.3 s only hold this
  // picture.
  _stages->SetActiveStage(0);
  PlaceCamera(kOpeningView);
  start_routine(engine::routine(Routine()));
}

engine::Coroutine PizzaEatingCutScene::Routine() {
  const engine::Yield settle = engine::wait_seconds(0.3);
  co_yield settle;

  KWO::AudioController::PlaySound("grillMeat", KWO::StreamGroup::FX, 0.5f);
  // Not awaited: she talks during the 3 s glide, and the scene moves on when the glide ends, even
  // if her line lasts longer.
  start_routine(engine::routine(MomSay(RandomLine(arrMomStartSay))));
  const engine::Yield opening = _cameraMove->MoveCameraWait(kOpeningGlide, kOpeningGlideTime);
  co_yield opening;

  _stages->NextStage();
  PlaceCamera(kTrowelView);
  // Without the trowel or its end point the cut is skipped and the scene goes straight on to the
  // cheese.
  if (_trowel && _pointTrowelEndMove) {
    const engine::tw::Tween trowel =
        engine::tw::move(_trowel, _pointTrowelEndMove->position(), _timeMove).ease(engine::tw::Ease::InQuint);
    const engine::Yield cut = engine::tw::wait_for_completion(trowel);
    co_yield cut;
  }

  if (_animatorCheese) {
    // The speed is set before the animation plays, so it is stretched to the lift from its first
    // frame.
    _animatorCheese->set_float("speed", CheeseSpeed(_timePizzaPieceUp));
    _animatorCheese->play("Cheese");
  }
  if (_tPizzaPiece) {
    // The distance is added to the piece's own local height, and the linear ease keeps the lift at
    // an even pace.
    const engine::tw::Tween lift = engine::tw::local_move_y(_tPizzaPiece, _distancePizzaPieceUp, _timePizzaPieceUp)
                                       .relative()
                                       .ease(engine::tw::Ease::Linear);
    const engine::Yield lifted = engine::tw::wait_for_completion(lift);
    co_yield lifted;
  }

  _stages->NextStage();
  PlaceCamera(kTobbinView);
  // The voice comes 0.7 s into the animation. Only the animation is awaited, so a long line may
  // run on into the next view.
  start_routine(engine::routine(Wait(0.7f, [this] { VoiceWaits::Say(RandomLine(arrTobbinStartSay), kReactionVolume); })));
  const engine::Yield tobbinHappy =
      CharacterTracks::UntilComplete(CharacterTracks::Set(_tobb, engine::enum_name(Tobbin_SkeletonData::sit_happy), false));
  co_yield tobbinHappy;

  // The reaction does not loop, so an idle is queued behind it to keep him moving in later views.
  CharacterTracks::Add(_tobb, engine::enum_name(Tobbin_SkeletonData::sit_idle1), true, 0);
  PlaceCamera(kGubboView);
  start_routine(engine::routine(Wait(0.5f, [this] { VoiceWaits::Say(RandomLine(arrGubboStartSay), kReactionVolume); })));
  const engine::Yield gubboReacts = CharacterTracks::UntilComplete(
      CharacterTracks::Set(_gubbo, engine::enum_name(Gubbo_SkeletonData::sit_reaction), false));
  co_yield gubboReacts;

  CharacterTracks::Add(_gubbo, engine::enum_name(Gubbo_SkeletonData::sit_idle1), true, 0);
  PlaceCamera(kMotherView);
  _stages->NextStage();
  // Unlike her opening line this one is awaited, so the stage changes only after she has finished.
  const engine::Yield finalWord = engine::routine(MomSay(_momFinalSay));
  co_yield finalWord;

  _stages->NextStage();
  const engine::Yield closing = _cameraMove->MoveCameraWait(kMotherView, kClosingGlideTime);
  co_yield closing;

  // The two eat side by side, Tobbin starting after 0.3 s and Gubbo after 1 s. Only Gubbo's
  // routine is awaited, so his is the one that decides when the map loads; if his mask count is
  // not three, that point is never reached.
  start_routine(engine::routine(TobbinEating()));
  const engine::Yield eaten = engine::routine(GubboEating());
  co_yield eaten;

  KWO::SceneLoader::SwitchToScene(KWO::Scenes::Map, -1);
}

void PizzaEatingCutScene::PlaceCamera(int key) {
  // A glide ending in this frame would write its last step over the placement.
  if (const auto& camera = _cameraMove->_camera) {
    engine::tw::kill_target(camera->transform().ref_as<engine::Transform>(), true);
    // The camera is a tween target of its own, apart from its transform, so it needs a separate
    // kill.
    engine::tw::kill_target(camera, true);
  }
  _cameraMove->SetStartPosition(key);
}

// The key is taken by value so that the coroutine owns its text however late the body runs. The
// talking animation loops until the voice has ended, since its own length has nothing to do with
// the line's.
engine::Coroutine PizzaEatingCutScene::MomSay(std::string key) {
  CharacterTracks::Set(_mom, "boltaet_Pupil", true);
  const engine::Yield said = VoiceWaits::UntilEnded(VoiceWaits::Say(key));
  co_yield said;
  CharacterTracks::Set(_mom, "Idle_1_Pupil", true);
}

// The callback is held in the coroutine's frame, so it survives the delay after the caller's
// temporary is gone. What it captures has to last that long too.
engine::Coroutine PizzaEatingCutScene::Wait(float seconds, std::function<void()> callback) {
  const engine::Yield delay = engine::wait_seconds(seconds);
  co_yield delay;
  callback();
}

// Not a coroutine itself: it fills the record and hands back the one made by Eating. Gubbo is
// heard at the third bite only and Tobbin at the first two, so three bites sound in all.
engine::Coroutine PizzaEatingCutScene::GubboEating() {
  return Eating<Gubbo_SkeletonData>({.skeleton = _gubbo,
                                     .hand = _handGubbo,
                                     .slice = _pizzaGubbo,
                                     .masks = _listGubboPizzaMasks,
                                     .masksError = "_listGubboPizzaMasks.Count != 3",
                                     .startDelay = 1.0f,
                                     .bitesSounding = {false, false, true}});
}

engine::Coroutine PizzaEatingCutScene::TobbinEating() {
  return Eating<Tobbin_SkeletonData>({.skeleton = _tobb,
                                      .hand = _handTobbin,
                                      .slice = _pizzaTobbin,
                                      .masks = _listTobbinPizzaMasks,
                                      .masksError = "_listTobbinPizzaMasks.Count != 3",
                                      .startDelay = 0.3f,
                                      .bitesSounding = {true, true, false}});
}

void PizzaEatingCutScene::TakeSlice(const Eater& eater) {
  // Without a slice or a hand nothing is picked up, but Eating still plays its animations.
  if (!eater.slice || !eater.hand) return;
  engine::Transform& slice = *eater.slice;
  // Parenting comes first, so the slice follows the hand from here on and the local scale read
  // below is relative to it.
  slice.set_parent(eater.hand.get(), true);
  if (auto* renderer = slice.object().get_component<engine::SpriteRenderer>()) renderer->sorting_order = kSliceInHandOrder;
  if (slice.child_count() > 0) {
    if (auto* mask = slice.child(0).object().get_component<engine::SpriteMask>()) {
      // The mask's range is raised along with the slice's order, so that masking still reaches the
      // slice.
      mask->front_sorting_order = kSliceInHandOrder;
    }
  }
  const engine::Vector3 from = slice.position();
  // Covers 40% of the way: from x = 0 with the hand at x = 10, the slice ends at x = 4.
  const engine::Vector3 towards = from + (eater.hand->position() - from) * kTowardsHand;
  engine::tw::move(eater.slice, towards, kSliceJoinTime);
  engine::tw::scale(eater.slice, slice.local_scale() * kSliceInHandScale, kSliceJoinTime);
}

// The enumerators' names serve as animation names, so Names needs sit_take_pizza, sit_eat_pizza,
// sit_fin_pizza and sit_idle1. The record is taken by value because it is read again after every
// wait.
template <class Names>
engine::Coroutine PizzaEatingCutScene::Eating(Eater eater) {
  using CharacterTracks::Add;
  using CharacterTracks::Duration;
  using CharacterTracks::Set;
  const auto name = [](Names value) { return engine::enum_name(value); };

  const engine::Yield start = engine::wait_seconds(eater.startDelay);
  co_yield start;

  float length = Duration(Set(eater.skeleton, name(Names::sit_take_pizza), false));
  // The slice is taken halfway through the reach, so at 1 s of a 2 s animation. If the animation
  // is missing the length is 0 and both waits are for zero seconds.
  const engine::Yield reach = engine::wait_seconds(length * 0.5f);
  co_yield reach;
  TakeSlice(eater);
  const engine::Yield bring = engine::wait_seconds(length * 0.5f);
  co_yield bring;

  // Queued rather than set, so the reach plays to its end first; from here on the length is that
  // of the eating animation.
  length = Duration(Add(eater.skeleton, name(Names::sit_eat_pizza), false, 0));
  // The masks are indexed by bite below, so the count has to be right before the loop.
  if (eater.masks.size() != kBites) {
    // The routine dies here: whoever waits for it waits for good.
    engine::log_error(eater.masksError);
    const engine::Yield halted = engine::wait_until([] { return false; });
    co_yield halted;
  }
  // With a 3 s eating animation the bites fall 1, 2 and 3 s after this point, and the animation
  // restarts at 2 s.
  for (int bite = 0; bite < kBites; ++bite) {
    // The third bite comes with the eating animation played again.
    if (bite == kBites - 1) length = Duration(Set(eater.skeleton, name(Names::sit_eat_pizza), false));
    const engine::Yield chew = engine::wait_seconds(length / kBites);
    co_yield chew;
    // Masks stay on once activated, so the bites add up.
    if (const auto& mask = eater.masks[static_cast<std::size_t>(bite)]) mask->set_active(true);
    if (eater.bitesSounding[bite]) PlayBite();
  }

  if (eater.slice) eater.slice->object().set_active(false);
  Set(eater.skeleton, name(Names::sit_fin_pizza), false);
  // Decided at compile time, so Gubbo's enum needs no sit_happy.
  if constexpr (std::is_same_v<Names, Tobbin_SkeletonData>) Add(eater.skeleton, name(Names::sit_happy), false, 0);
  // The looping idle goes last, since nothing queued behind a loop is needed here and it fills the
  // time until the map loads.
  Add(eater.skeleton, name(Names::sit_idle1), true, 0);
}
