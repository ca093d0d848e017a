/*
 * Plays the opening as one coroutine in which each wait holds back the next change of pose. The
 * walks run as tweens beside it, and the coroutine allows for them with a timed wait instead of
 * listening for their end. Choosing a pizza stops that coroutine and starts a second, short one
 * that closes the panel and switches the scene.
 */
#include "game/pizza/scenes/pizza_intro_cut_scene.hpp"

#include <memory>

#include "game/pizza/scenes/character_tracks.hpp"
#include "game/pizza/scenes/voice_waits.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "tween/tw.hpp"

namespace {

constexpr const char* kTalk = "boltaet_Pupil";
constexpr const char* kIdle = "Idle_1_Pupil";
constexpr const char* kWalk = "beg2";
constexpr const char* kHappy = "Happy";
constexpr float kAfterWalks = 0.2f;
constexpr float kBeforeLeaving = 0.2f;

}  // namespace

void PizzaIntroCutScene::start() { _mainRoutine = start_routine(engine::routine(MainRoutine())); }

engine::Coroutine PizzaIntroCutScene::MainRoutine() {
  const engine::Yield glide = _cameraController->MoveCameraWait(0, 1);
  co_yield glide;

  CharacterTracks::Set(_mom, kTalk, true);
  const engine::Yield greeting = VoiceWaits::UntilEnded(VoiceWaits::Say("pizza-qz-12"));
  co_yield greeting;

  CharacterTracks::Set(_mom, kIdle, true);
  if (_door) _door->set_active(false);
  CharacterMove(_tobbin, _positionTobbinIn, _timeTobbinIn, kWalk, kIdle, false);
  CharacterMove(_gubbo, _positionGubboIn, _timeGubboIn, kWalk, kHappy, false);
  // Only Gubbo's walk time sets this wait: with _timeGubboIn at 2 the coroutine goes on after 2.2
  // s, whatever _timeTobbinIn is.
  const engine::Yield walks = engine::wait_seconds(_timeGubboIn + kAfterWalks);
  co_yield walks;

  CharacterTracks::Set(_gubbo, kHappy, true);
  // The wait is fixed from the time left at this moment, so stopping this line early doesn't
  // shorten it, unlike the greeting above.
  const engine::Yield gubboSays = VoiceWaits::ForTimeLeft(VoiceWaits::Say("pizza-qz-3"));
  co_yield gubboSays;

  CharacterTracks::Set(_gubbo, kIdle, true);
  CharacterTracks::Set(_tobbin, kHappy, true);
  const engine::Yield tobbinSays = VoiceWaits::ForTimeLeft(VoiceWaits::Say("vh-1"));
  co_yield tobbinSays;

  CharacterTracks::Set(_tobbin, kIdle, true);
  if (bannerObj) bannerObj->set_active(false);
  if (_panelController) _panelController->ShowGrid();
  const engine::Yield frameEnd = engine::end_of_frame();
  co_yield frameEnd;

  if (_helpFinger) _helpFinger->ShowFinger();
  CharacterTracks::Set(_mom, kTalk, true);
  const engine::Yield invitation = VoiceWaits::UntilEnded(VoiceWaits::Say("pizza-qz-22"));
  co_yield invitation;

  CharacterTracks::Set(_mom, kIdle, true);
}

void PizzaIntroCutScene::PlayerChoosedPizza() {
  // Without this the opening could go on changing poses and starting voice lines while the scene
  // is being left.
  if (_mainRoutine) stop_routine(_mainRoutine);
  start_routine(engine::routine(NextRoutine()));
}

engine::Coroutine PizzaIntroCutScene::NextRoutine() {
  if (_panelController) {
    _panelController->SpawnElements();
    _panelController->HideAll();
  }
  const engine::Yield pause = engine::wait_seconds(kBeforeLeaving);
  co_yield pause;
  KWO::SceneLoader::SwitchToScene(_sceneNext, -1);
}

void PizzaIntroCutScene::CharacterMove(const engine::Ref<engine::skeleton::SkeletonAnimation>& character,
                                       const engine::Ref<engine::Transform>& target, float time,
                                       const std::string& animName, const std::string& animNameAfter, bool isLoop) {
  if (!character || !target) return;
  struct Arrival {
    engine::Ref<engine::skeleton::SkeletonAnimation> character;
    std::string animNameAfter;
    bool isLoop;
  };
  // The tween completes after this call has returned, so the callback holds its own copies instead
  // of the reference parameters.
  auto arrival = std::make_shared<const Arrival>(Arrival{character, animNameAfter, isLoop});
  CharacterTracks::Set(character, animName, true);
  engine::tw::move(character->transform().ref_as<engine::Transform>(), target->position(), time)
      .ease(engine::tw::Ease::Linear)
      .on_complete([arrival] {
        CharacterTracks::Set(arrival->character, arrival->animNameAfter, arrival->isLoop);
        // A looped pose has no end to follow, so idling is queued only behind a pose that plays
        // once.
        if (!arrival->isLoop) CharacterTracks::Add(arrival->character, kIdle, true, 0);
      });
}
