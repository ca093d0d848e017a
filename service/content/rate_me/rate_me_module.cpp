/*
 * Runs the rate-me dialog from showing to closing and decides whether it may show again. Star,
 * rate and close events reach static handlers that share one State per engine: a star sets the
 * positive flag, and the rate or close handler saves a counter and launches the review for a
 * positive rating. Both lead to OnReviewCompleted, which hides the dialog and reports the flag.
 * The state must have been used once before the events are raised, since its constructor
 * subscribes the handlers.
 */
#include "service/content/rate_me/rate_me_module.hpp"

#include <vector>

#include "engine/app/application_facts.hpp"
#include "engine/app/platform.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/log/log.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/resources/resources.hpp"
#include "engine/resources/text_asset.hpp"
#include "engine/text/enum_table.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/platform_services/in_app_review.hpp"
#include "service/content/rate_me/rate_me_events.hpp"
#include "service/content/rate_me/rate_me_text.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_storage.hpp"
#include "service/core/localization/localization_text.hpp"
#include "service/core/timing/delayed_call_handler.hpp"
#include "service/core/timing/next_frame_call.hpp"

namespace RateMePlugin {

namespace {

using KWO::LocalizationManager;
using Language = KWO::Languages::Language;

constexpr const char* kCanvasPath = "RateMeModuleRes/RateMeCanvas";
constexpr const char* kTextPath = "RateMeModuleRes/RateMeText";
constexpr const char* kClipPrefix = "RateMeModuleRes/rateme_";
constexpr const char* kEnglish = "English";

engine::Engine& CurrentEngine() { return engine::Engine::current(); }

float GameTime() { return CurrentEngine().time().time(); }

bool IsDialogPlatform() {
  const engine::Platform platform = CurrentEngine().facts().platform();
  return engine::is_mobile_platform(platform) || platform == engine::Platform::Editor;
}

std::string LanguageName() { return engine::enum_name(LocalizationManager::GetLanguage()); }

// Raises the counter in memory and in the preferences together, so IsValidEvaluation sees the new
// value without reading the preferences again.
void SaveCount(const char* key, int& count) {
  ++count;
  CurrentEngine().prefs().set_int(key, count);
  KWO::NextFrameCall::SavePrefs();
}

// Cancels the pending automatic rating and clears its handle, so that one rating is not counted by
// both the timer and the button.
void StopAutoReview(RateMeModule::State& state) {
  KWO::DelayedCallHandler::StopDelayedCall(state.delayToAutoReciew);
  state.delayToAutoReciew = {};
}

// None means an empty key, no table or no such entry, and the caller goes on to the text asset. An
// entry found without a text gives an empty string, which ends the search.
std::optional<std::string> TableText(std::string_view key) {
  const KWO::LocalizationText* table = LocalizationManager::localization_text();
  if (key.empty() || !table) return std::nullopt;
  for (const KWO::LocalTextData& entry : table->data) {
    if (entry.key && *entry.key == key) return entry.text.value_or(std::string());
  }
  return std::nullopt;
}

engine::AudioClipRef StorageClip() {
  const KWO::LocalizationStorage* storage = LocalizationManager::storage();
  KWO::LocalizationStorage::Clip clip;
  if (storage && (storage->TryGetSoundLang(RateMeModule::audioFileKWOName, clip) ||
                  storage->TryGetSoundNonLang(RateMeModule::audioFileKWOName, clip))) {
    return clip;
  }
  return nullptr;
}

// For English the path is RateMeModuleRes/rateme_English.
engine::AudioClipRef ResourceClip(const std::string& language) {
  return CurrentEngine().resources().load<engine::AudioClip>(kClipPrefix + language);
}

}  // namespace

RateMeModule::State::State(engine::Engine& engine) {
  engine::PreferenceStore& prefs = engine.prefs();
  countOfCloseDialog = prefs.get_int(prefCloseCountKey);
  countOfNegativeReview = prefs.get_int(prefNegativeCountKey);
  countOfPositiveReview = prefs.get_int(prefPositiveCountKey);
  RateMeEvents& events = engine.module_state<RateMeEvents>();
  events.OnRateClicked += KWO::Function(&RateMeModule::OnRateButtonClicked);
  events.OnClose += KWO::Function(&RateMeModule::OnDialogClosed);
  events.OnStarClicked += KWO::Function(&RateMeModule::OnRateStarClicked);
}

RateMeModule::State& RateMeModule::StateOf() { return CurrentEngine().module_state<State>(); }

// Hiding skips the checks and returns false, so the result tells whether the dialog is shown, not
// whether the call worked. ignoreInternalDelay skips the whole of CanShow: the online check and
// the counter limits go with the delay.
bool RateMeModule::ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene) {
  if (!show) return SetDialogueState(DialogState::Hide);
  if (!ignoreInternalDelay && !CanShow(GameTime())) return false;
  return SetDialogueState(load_scene ? DialogState::ShowWithScene : DialogState::ShowPrefabOnly);
}

bool RateMeModule::CanShow(float game_time) {
  // The comparison is strict: with lastDialogTime still at its initial 0, a request at game time 0
  // is refused.
  return IsOnline() && game_time > StateOf().lastDialogTime && IsValidEvaluation();
}

bool RateMeModule::IsValidEvaluation() {
  const State& state = StateOf();
  // With no positive rating, one negative and two closings the dialog may still show; one more of
  // any of them blocks it.
  return state.countOfPositiveReview <= 0 && state.countOfNegativeReview < blockDialogAfterNegativeReviewLimit &&
         state.countOfCloseDialog < blockDialogAfterCloseLimit;
}

bool RateMeModule::IsOnline() {
  return CurrentEngine().facts().internet_reachability() != engine::InternetReachability::NotReachable;
}

void RateMeModule::RateApplication() { KWO::Services::InAppReview::Launch(); }

bool RateMeModule::SetDialogueState(DialogState new_state) {
  // On other platforms nothing changes, not even for a hide.
  if (!IsDialogPlatform()) return false;
  State& state = StateOf();
  if (new_state != DialogState::Hide) {
    // The flag of an earlier showing must not carry over: closing without a tap would otherwise
    // count as a positive rating.
    state.positive = false;
    if (new_state == DialogState::ShowPrefabOnly) {
      LoadPrefab();
      // Returning before dialogState is set keeps IsVisible from reporting a panel that could not
      // be made.
      if (!state.rate_me_panel) return false;
      state.rate_me_panel->set_active(true);
    }
    state.dialogState = new_state;
    return true;
  }
  // Stores the time from which the dialog may show again, not the time it closed: hidden at 100
  // with an interval of 60, it stores 160. A second hide in a row leaves this time alone.
  if (state.dialogState != DialogState::Hide) state.lastDialogTime = GameTime() + state.dialogInterval;
  PlaySound(false);
  if (state.dialogState == DialogState::ShowPrefabOnly && state.rate_me_panel) state.rate_me_panel->set_active(false);
  state.dialogState = DialogState::Hide;
  return false;
}

// Makes the panel once and keeps it across scene changes, inactive until SetDialogueState shows
// it. After a failure the reference stays empty, so the next call tries again.
void RateMeModule::LoadPrefab() {
  State& state = StateOf();
  if (state.rate_me_panel) return;
  const auto canvas = CurrentEngine().resources().load<engine::Template>(kCanvasPath);
  if (!canvas) {
    engine::log_error("RateMeCanvas prefab not found in Resources/RateMeModuleRes/ directory.");
    return;
  }
  engine::SceneObject* instance = engine::instantiate(canvas);
  if (!instance) return;
  instance->set_active(false);
  CurrentEngine().dont_destroy_on_load(*instance);
  state.rate_me_panel = instance->ref();
}

void RateMeModule::PlaySound(bool play) {
  State& state = StateOf();
  // Stopping comes first for both values of play, so a new dialog sound replaces the old one
  // instead of overlapping it.
  state.activeSound.Stop();
  state.activeSound = KWO::Audio::PlayingSound::Empty;
  if (!play) return;
  const std::vector<engine::AudioClipRef> clips{GetLocalisedAudio()};
  state.activeSound = KWO::Audio::AudioControllerBase::Play(clips).Group(1).Start();
}

// Tries the localization storage, then the resource clip of the current language, then the English
// one. The result is null when none of them exists.
engine::AudioClipRef RateMeModule::GetLocalisedAudio() {
  if (engine::AudioClipRef clip = StorageClip()) return clip;
  const std::string language = LanguageName();
  if (engine::AudioClipRef clip = ResourceClip(language)) return clip;
  engine::log_error("Sound rateme_" + language + " not found in Resources/RateMeModuleRes/ directory.");
  return ResourceClip(kEnglish);
}

// Searches the localization table, then the asset's line for the current language, then its
// English line, and ends with an empty string. The key matters only to the table, because the
// asset is searched by language alone.
std::string RateMeModule::GetLocalisedText(std::string_view key) {
  if (std::optional<std::string> text = TableText(key)) return *text;
  const auto asset = CurrentEngine().resources().load<engine::TextAsset>(kTextPath);
  if (!asset) {
    engine::log_error("RateMeText not found in Resources/RateMeModuleRes/ directory.");
    return {};
  }
  std::string language = LanguageName();
  std::optional<std::string> line = FindRateMeLine(asset->text(), language);
  if (!line && language != kEnglish) {
    language = kEnglish;
    line = FindRateMeLine(asset->text(), language);
  }
  if (line) return *line;
  // The name logged is the last one tried, so when both the current language and English are
  // absent it says English.
  engine::log_error("RateMeText have no text for " + language + " language.");
  return {};
}

// Each tap drops the timer of the tap before it. A positive star then schedules the rate handler,
// so the review opens without a click on the button; a negative star waits for the button or the
// closing.
void RateMeModule::OnRateStarClicked(bool positive, float /*x*/) {
  State& state = StateOf();
  state.positive = positive;
  StopAutoReview(state);
  if (!positive) return;
  state.delayToAutoReciew =
      KWO::DelayedCallHandler::Invoke(&state, KWO::Function(&RateMeModule::OnRateButtonClicked), 1, true, false);
}

void RateMeModule::OnRateButtonClicked() {
  State& state = StateOf();
  // The handler is reached by the button, the timer and OnDialogClosed; stopping the timer first
  // keeps it from running a second time for the same rating.
  StopAutoReview(state);
  if (state.positive) {
    SaveCount(prefPositiveCountKey, state.countOfPositiveReview);
    // The dialog stays up until the review calls back, but the positive count is already saved and
    // holds whatever the review's outcome.
    KWO::Services::InAppReview::Launch(KWO::Function(&RateMeModule::OnReviewCompleted));
    return;
  }
  SaveCount(prefNegativeCountKey, state.countOfNegativeReview);
  OnReviewCompleted();
}

void RateMeModule::OnDialogClosed() {
  State& state = StateOf();
  // Closing after a positive star counts as a rating. Closing after a negative star counts as a
  // closing and leaves the negative counter alone.
  if (state.positive) {
    OnRateButtonClicked();
    return;
  }
  SaveCount(prefCloseCountKey, state.countOfCloseDialog);
  OnReviewCompleted();
}

void RateMeModule::OnReviewCompleted() {
  State& state = StateOf();
  // Hiding comes before the event, so a subscriber finds the dialog closed and may show it again.
  // Hiding leaves the positive flag as it was, so the event still carries this dialog's rating.
  SetDialogueState(DialogState::Hide);
  state.OnCloseDialogue.Invoke(state.positive);
}

}  // namespace RateMePlugin
