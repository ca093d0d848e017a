/*
 * Opens the tin and then taps the beans on the player's behalf, before asking the hub for the corn
 * part. Progress 3 is stored at the tap, ahead of the animation.
 */
#include "game/burrito/ingredients/open_beans_bank.hpp"

#include "game/burrito/scene/burrito_progress.hpp"
#include "game/burrito/scene/cooking_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "tween/tw.hpp"

namespace Cooking {

void OpenBeansBank::Execute() {
  KWO::AudioController::PlaySound("OpeningPlugBeans", KWO::StreamGroup::FX);
  StoreProgress(3);
  executable = false;
  const engine::Vector3 from = cap->position();
  // The cap lands after 0.75 + 0.25 + 0.25 = 1.25 s; the appended second holds the beans back
  // until 2.25 s.
  engine::tw::sequence()
      .append(engine::tw::move(cap, {from.x, from.y + 0.5F, 0}, 0.75F))
      .append(engine::tw::move(cap, {from.x + 1.5F, from.y + 1, 0}, 0.25F))
      .append(engine::tw::move(cap, _capOffPosition->position(), 0.25F).on_complete([] {
        KWO::AudioController::PlaySound("ClosePlug", KWO::StreamGroup::FX);
      }))
      .append_interval(1)
      .link(ref_as<OpenBeansBank>())
      .on_complete([this] {
        if (fingerController) fingerController->HideFinger();
        if (beans) {
          // Must come before ExecuteMe, which skips the action of an ingredient that is not
          // executable.
          beans->Activate();
          beans->ExecuteMe();
        }
        if (const engine::Ref<CookingController> hub = CookingController::Instance()) hub->CornGrainPart();
      });
}

}  // namespace Cooking
