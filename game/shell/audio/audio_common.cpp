/*
 * Answers each query from a group's container. The mute query first swaps the group for MUSIC or
 * FX, so VOICE's own mute flag is never what it reports.
 */
#include "game/shell/audio/audio_common.hpp"

#include "game/shell/audio/audio_handler_extensions.hpp"

namespace KWO::Audio {

bool Common::IsMusicLikeGroup(StreamGroup group) { return AudioHandlerExtensions::Container(group).IsMusicLike(); }

bool Common::IsGroupSettingsMuted(StreamGroup group) {
  const StreamGroup kind = IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX;
  return AudioHandlerExtensions::Container(kind).IsMuted();
}

float Common::GetGroupVolume(StreamGroup group) { return AudioHandlerExtensions::Container(group).Volume(); }

bool Common::IsSoloGroup(StreamGroup group) { return AudioHandlerExtensions::Container(group).Solo(); }

}  // namespace KWO::Audio
