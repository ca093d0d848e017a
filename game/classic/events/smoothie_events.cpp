/*
 * Answers the smoothie clips' events by showing fruit in the blender, closing its lid and speaking
 * the next line. The three fruit events differ in the object they pass to ShowFruitInBlender,
 * which does the shared work. EndPour reads the scene's current step to choose its reply. Without
 * an IceCream instance the handlers do nothing.
 */
#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/classic/events/event_sound_controller.hpp"
#include "game/classic/icecream/ice_cream.hpp"
#include "game/classic/kit/frame.hpp"
#include "game/shell/camera/cam_size.hpp"

void EventSoundController::ShowFruitInBlender(engine::SceneObject* fruit) {
  auto scene = IceCream::Instance();
  if (!scene) return;
  // A fruit that is not assigned is skipped, while the lid still closes and the line is still
  // spoken.
  if (fruit) fruit->set_active(true);
  classic::Play(scene->OpenBleneder, "closeBlender");
  scene->VimmsaSay("qz-4");
}

void EventSoundController::VisibleQiwiBlender() {
  // The instance is checked here as well as in the helper, because the fruit is read from it
  // before the call.
  if (auto scene = IceCream::Instance()) ShowFruitInBlender(scene->QiwiInBlender.get());
}

void EventSoundController::VisibleStrawberryBlender() {
  if (auto scene = IceCream::Instance()) ShowFruitInBlender(scene->StrawberryInBlender.get());
}

void EventSoundController::VisibleBananaBlender() {
  if (auto scene = IceCream::Instance()) ShowFruitInBlender(scene->BananaInBlender.get());
}

void EventSoundController::EndSugarIceCream() {
  auto scene = IceCream::Instance();
  if (!scene) return;
  classic::Play(scene->OpenBleneder, "closeBlender");
  scene->VimmsaSay("qz-111");
}

void EventSoundController::EndBlender() {
  if (auto scene = IceCream::Instance()) scene->VimmsaSay("qz-112");
}

// The end of a pour: the line for the next fruit (or the straws), and the step in the log.
void EventSoundController::EndPour() {
  auto scene = IceCream::Instance();
  if (!scene) return;
  auto& statics = IceCream::Statics();
  // Strawberry gets qz-113 and banana qz-115, both with the same camera move; the ducts step below
  // speaks without moving the camera.
  if (statics.Actions == IceCream::strawberry || statics.Actions == IceCream::banana) {
    scene->VimmsaSay(statics.Actions == IceCream::strawberry ? "qz-113" : "qz-115");
    statics.ActiveTalk = true;
    CamProperties::CamSize::CamProperties(-1.86F, -1.26F, 2.18F, 1, false, 0);
  } else if (statics.Actions == IceCream::ducts) {
    scene->VimmsaSay("qz-116");
    statics.ActiveTalk = true;
  }
  // Reached at other steps too, so a pour that earns no line still leaves its step in the log.
  engine::log_info(std::to_string(statics.Actions));
}

void EventSoundController::qiwiGlassScale() {
  if (auto scene = IceCream::Instance()) scene->FillNextReceptacle();
}

void EventSoundController::sortingdrop() {
  if (auto scene = IceCream::Instance()) scene->ToggleDrops(object());
}
