/*
 * Keeps the rolls' shared data object in the engine's module state, where the last one to awake
 * replaces the one before. Its jobs run independently on their own fields: music rotation is timed
 * from the last change, the outline blink restarts itself from each tween's completion, and the
 * stage setter writes through to the preferences.
 */
#include "game/rolls/data/data_script.hpp"

#include <cmath>

#include "engine/app/application_facts.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/prefs/preference_store.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "tween/tw.hpp"

namespace {

constexpr float kAspectTolerance = 0.01F;

bool Near(float ratio, float aspect) { return std::abs(ratio - aspect) < kAspectTolerance; }

}  // namespace

engine::Ref<DataScript> DataScript::Instance() { return engine::Engine::current().module_state<State>().Instance; }

void DataScript::awake() { object().engine().module_state<State>().Instance = ref_as<DataScript>(); }

void DataScript::ChangeBackgroundMusic() {
  if (backroundMusicList.empty()) return;
  const float now = object().engine().time().time();
  if (indexLastBackgroundMusic < 0) {
    indexLastBackgroundMusic = object().engine().random().range(0, static_cast<int>(backroundMusicList.size()));
  } else {
    // Exactly 30 s still keeps the track. The time is stored only when a track starts, so early
    // calls do not push the change back.
    if (now - timeLastChangeBackgroundMusic <= timerForChangeMusic) return;
    indexLastBackgroundMusic = DrawOtherTrack();
  }
  KWO::Audio::AudioControllerBase::PlayMusic(backroundMusicList.at(static_cast<std::size_t>(indexLastBackgroundMusic)),
                                             kMusicVolume, true);
  timeLastChangeBackgroundMusic = now;
}

// A list of one entry keeps its track: there is no other to draw.
int DataScript::DrawOtherTrack() const {
  const int count = static_cast<int>(backroundMusicList.size());
  if (count < 2) return indexLastBackgroundMusic;
  // Starting from the present index forces at least one draw. The loop ends only because the list
  // has a second entry to find.
  int index = indexLastBackgroundMusic;
  while (index == indexLastBackgroundMusic) index = object().engine().random().range(0, count);
  return index;
}

void DataScript::StartAnimation(const engine::Ref<engine::SpriteRenderer>& outline, float time, bool phase) {
  isActiveContur = true;
  ConturAnimation(outline, time, phase);
}

// The blink dies with the data object or the outline, whichever ends first.
void DataScript::ConturAnimation(const engine::Ref<engine::SpriteRenderer>& outline, float time, bool phase) {
  // Tested once per half-cycle, so after StopAnimation the running tween still finishes and the
  // outline rests on that tween's colour.
  if (!isActiveContur || !outline) return;
  const engine::Color to = phase ? engine::Color{0, 0, 0, 0} : engine::Color{1, 1, 1, 1};
  // The link ends the tween with this object, which is why the callback can hold a plain this.
  engine::tw::color(outline, to, time)
      .link(ref_as<DataScript>())
      .on_complete([this, outline, time, phase] { ConturAnimation(outline, time, !phase); });
}

DataScript::Resolutions DataScript::GetResolution(int width, int height) {
  if (height <= 0) return Resolutions::_16x9;
  // 1920x1200 gives 1.6, the 16:10 class; 1366x768 gives 1.7786, within 0.01 of 16:9. A ratio near
  // none of the three counts as 16:9.
  const float ratio = static_cast<float>(width) / static_cast<float>(height);
  if (Near(ratio, 4.0F / 3.0F)) return Resolutions::_4x3;
  if (Near(ratio, 16.0F / 9.0F)) return Resolutions::_16x9;
  if (Near(ratio, 1.6F)) return Resolutions::_16x10;
  return Resolutions::_16x9;
}

DataScript::Resolutions DataScript::GetResolution() const {
  const engine::Screen& screen = object().engine().facts().screen();
  return GetResolution(screen.width(), screen.height());
}

void DataScript::CurrentStage(int value) {
  if (currentStage < 1) return;
  // 15 is stored as it is, while 16 becomes -1. As -1 is below 1, later calls then change nothing
  // until the field itself is set.
  if (value >= kLastStage) value = -1;
  currentStage = value;
  engine::PreferenceStore& prefs = object().engine().prefs();
  prefs.set_int(kStageKey, value);
  prefs.save();
}
