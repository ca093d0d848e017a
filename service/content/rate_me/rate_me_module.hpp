#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip_ref.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene_object.hpp"
#include "service/content/audio/playing_sound.hpp"
#include "service/core/events/safe_event.hpp"

namespace engine {
class Engine;
}

namespace RateMePlugin {

// The rate-me dialog: shown with its own scene (through an offer) or as the
// resource canvas over the current scene; counters kept in the preferences
// stop it for good after one positive rating, two negative ones or three
// closings. Main thread only.
class RateMeModule {
 public:
  enum class DialogState : std::uint8_t { Hide = 0, ShowWithScene = 1, ShowPrefabOnly = 2 };

  static constexpr const char* audioFileKWOName = "kwo_rateme_dialogue";
  static constexpr const char* prefCloseCountKey = "RateMeModule:closed";
  static constexpr const char* prefNegativeCountKey = "RateMeModule:negative";
  static constexpr const char* prefPositiveCountKey = "RateMeModule:positive";
  static constexpr const char* resourcesFolderName = "RateMeModuleRes/";
  static constexpr int blockDialogAfterNegativeReviewLimit = 2;
  static constexpr int blockDialogAfterCloseLimit = 3;

  // The module's state for one engine, made at its first use.
  struct State {
    explicit State(engine::Engine& engine);
    int countOfCloseDialog = 0;
    int countOfNegativeReview = 0;
    int countOfPositiveReview = 0;
    float dialogInterval = 60;
    float lastDialogTime = 0;
    DialogState dialogState = DialogState::Hide;
    bool positive = false;
    KWO::Audio::PlayingSound activeSound = KWO::Audio::PlayingSound::Empty;
    engine::RoutineHandle delayToAutoReciew;
    engine::Ref<engine::SceneObject> rate_me_panel;
    KWO::SafeEvent<void(bool)> OnCloseDialogue;
  };
  static State& StateOf();

  static bool ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene);
  static bool CanShow(float game_time);
  static bool IsValidEvaluation();
  static bool IsVisible() { return StateOf().dialogState != DialogState::Hide; }
  static bool IsOnline();
  static void SetInterval(float delay) { StateOf().dialogInterval = delay; }
  static void SetIntervalNotScene(float delay) { StateOf().dialogInterval = delay; }
  static void RateApplication();

  static bool SetDialogueState(DialogState state);
  static void PlaySound(bool play);
  static std::string GetLocalisedText(std::string_view key);
  static engine::AudioClipRef GetLocalisedAudio();
  static void LoadPrefab();

  static void OnRateStarClicked(bool positive, float x);
  static void OnRateButtonClicked();
  static void OnDialogClosed();
  static void OnReviewCompleted();

  static KWO::SafeEvent<void(bool)>& OnCloseDialogue() { return StateOf().OnCloseDialogue; }
};

}  // namespace RateMePlugin
