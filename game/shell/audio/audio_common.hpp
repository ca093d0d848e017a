#pragma once

#include "game/shell/audio/stream_group.hpp"

namespace KWO::Audio {

// Group properties by the game's groups. Mute settings exist per kind: the
// music-like groups follow MUSIC, the others FX.
struct Common {
  static bool IsMusicLikeGroup(StreamGroup group);
  static bool IsGroupSettingsMuted(StreamGroup group);
  static float GetGroupVolume(StreamGroup group);
  static bool IsSoloGroup(StreamGroup group);
};

}  // namespace KWO::Audio
