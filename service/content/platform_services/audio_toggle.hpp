#pragma once

#include "engine/text/enum_table.hpp"
#include "service/core/pause/toggle_button.hpp"

namespace KWO {

// A settings switch over one of the sound switches. It is on when the switch
// it shows is off: on means muted (or vibration disabled). The master and the
// vibration switches are saved; the group switches last for the run.
class AudioToggle : public ToggleButton {
 public:
  enum class Toggles { MusicDeprecated = 0, Sounds = 1, Vibro = 2, FX = 3, Music = 4, Voice = 5 };

  void awake() override;
  void on_enable() override;
  // Shows the current state without feeding it back.
  void SetValues();

  Toggles ToggleType = Toggles::Sounds;

 protected:
  void OnValueChanged(bool value) override;

 private:
  bool active = false;
};

ENGINE_ENUM_TABLE(AudioToggle::Toggles, {AudioToggle::Toggles::MusicDeprecated, "MusicDeprecated"},
                  {AudioToggle::Toggles::Sounds, "Sounds"}, {AudioToggle::Toggles::Vibro, "Vibro"},
                  {AudioToggle::Toggles::FX, "FX"}, {AudioToggle::Toggles::Music, "Music"},
                  {AudioToggle::Toggles::Voice, "Voice"})

}  // namespace KWO
