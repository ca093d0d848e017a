/*
 * Greets the child at the cupcake table and hands the cupcakes to the eating scene after the exit
 * line. `butt` hands over by itself only if the line could not be said; otherwise that is left to
 * NextScene, which waits for the line to end.
 */
#include "game/classic/cupcake_table/stolkeks.hpp"

#include "game/classic/eating/dish_hand_over.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/classic/pancake_table/stolblin.hpp"
#include "game/shell/ads/banner_handler.hpp"
#include "game/shell/audio/audio_controller.hpp"

namespace {

constexpr const char* kExitLine = "qz-51";

}  // namespace

void stolkeks::awake() { stolblin::dest() = false; }

void stolkeks::start() {
  deystvie = 1;
  classic::SayInFx("qz-50");
  classic::KeepScreenAwake();
  if (auto banner = KWO::BannerHandler::instance()) banner->StartShowTimer(SecondsToBannerShowTimer);
}

void stolkeks::butt() {
  if (deystvie != 1) return;
  classic::DestroyNamed("Иггридиенты");
  // A true result means the line is playing, so handing over here would cut it short.
  if (classic::SayInFx(kExitLine)) return;
  classic::HandOverDish(&EatingController::State::keks);
}

void stolkeks::NextScene() {
  KWO::AudioController::Release(KWO::StreamGroup::VOICE);
  // The callback can outlive this script, so it captures a ref and hands over only if that still
  // holds.
  auto alive = ref();
  KWO::AudioController::PlaySound(kExitLine, KWO::StreamGroup::VOICE).OnComplete(KWO::Action([alive] {
    if (alive) classic::HandOverDish(&EatingController::State::keks);
  }));
}
