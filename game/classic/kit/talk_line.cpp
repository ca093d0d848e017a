/*
 * Plays a character's spoken line and keeps its talk flag set for the clip's length. The calls
 * that follow a line come later, so the owner's life is checked or linked for each.
 */
#include "game/classic/kit/talk_line.hpp"

#include <utility>

#include "game/classic/kit/later.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/content/audio/audio_controller_base.hpp"

namespace classic {

KWO::Audio::PlayingSound TalkLine::Say(engine::Component& owner, const engine::Ref<engine::Animator>& talker,
                                std::string_view line) {
  const auto clip = KWO::Audio::AudioControllerBase::GetSound(line);
  if (!clip) return KWO::Audio::PlayingSound::Empty;
  if (talker) talker->set_bool(kTalkParameter, true);
  KWO::AudioController::Release(KWO::StreamGroup::VOICE);
  auto playing = KWO::AudioController::PlaySound(line, KWO::StreamGroup::VOICE);
  const int this_line = ++said_;
  LaterUnscaled(owner, static_cast<float>(clip->length()), [this, this_line, talker] {
    if (this_line == said_ && talker) talker->set_bool(kTalkParameter, false);
  });
  return playing;
}

void TalkLine::SayThen(engine::Component& owner, const engine::Ref<engine::Animator>& talker, std::string_view line,
                       std::function<void()> then) {
  const auto playing = Say(owner, talker, line);
  if (!playing.HasStream()) return;
  playing.OnComplete(KWO::Action([alive = owner.ref(), then = std::move(then)] {
    if (alive) then();
  }));
}

}  // namespace classic
