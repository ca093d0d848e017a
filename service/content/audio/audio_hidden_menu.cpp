/*
 * Adds a music toggle to a hidden menu row, shown on while the group is unmuted; flipping it mutes
 * or unmutes the group.
 */
#include "service/content/audio/audio_controller_base.hpp"
#include "service/core/ui/canvas_constructor.hpp"

namespace KWO::Audio {

void AudioControllerBase::AddMuteMusicToHiddenMenu(engine::ui::RectTransform& row) {
  constexpr int kMusicGroup = 2;
  CanvasConstructor::AddToggle(row, "Enable Music", !GetGroup(kMusicGroup).IsMuted(),
                               [](CanvasConstructor::ChangeToggle&, bool on) { GetGroup(kMusicGroup).Mute(!on, false); });
}

}  // namespace KWO::Audio
