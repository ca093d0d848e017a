/*
 * Turns a tap on a topping bottle into the chosen topping and draws that topping under a held
 * finger. update looks the bottle up by the hit object's name, raises stopsound, stores key and
 * colour and starts Topping, which tints the spot, speaks, lowers stopsound and disables the
 * bottles' box colliders. addsirop paints with the stored colour, so it depends on a bottle having
 * been chosen first.
 */
#include "game/classic/pancake_table/get_sirop.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/physics3d/collider_3d.hpp"
#include "game/classic/kit/pointer.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/ads/banner_handler.hpp"
#include "game/shell/audio/audio_controller.hpp"

void GetSirop::start() { stopsound = false; }

void GetSirop::update() {
  if (stopsound || !classic::PointerWentDown()) return;
  auto* hit = classic::PointerHitObject();
  const auto* bottle = hit ? FindToppingBottle(hit->name()) : nullptr;
  if (!bottle) return;
  // Raised before the routine starts, so a second tap during the first spoken line cannot start
  // another Topping.
  stopsound = true;
  sirop = bottle->key;
  KWO::AudioController::PlaySound("topping", KWO::StreamGroup::FX);
  siropColor = bottle->colour;
  if (sirop == "vanil" && AudioLangSource) AudioLangSource->stop();
  start_routine(engine::routine(Topping(bottle)));
}

void GetSirop::addsirop() {
  if (classic::PointerHeld()) {
    const auto hit = classic::PointerHit3D();
    auto* pancake = hit && hit->collider ? &hit->collider->object() : nullptr;
    if (pancake && pancake->name() == "блин2") {
      const engine::Vector3 point{hit->point.x, hit->point.y, 0};
      // IsSirop starts true, yet the first stroke still gets a line because newListParticle is
      // empty; after a release IsSirop is false, so the next point opens a fresh line instead of
      // joining the old one.
      if (!IsSirop || !newListParticle) {
        auto* line = engine::instantiate(particleLine, pancake->transform());
        newListParticle = line ? line->get_component<LineParticle>()->ref_as<LineParticle>() : engine::Ref<LineParticle>();
      }
      if (newListParticle) {
        newListParticle->pointVector3.push_back(point);
        const auto colour = siropColor.ToColor();
        // The same colour at both ends, 0 and 1, keeps the line one flat tint.
        newListParticle->m_ColorLine.colorKeys = {{colour, 0}, {colour, 1}};
        newListParticle->m_ColorLine.alphaKeys = {{1, 0}, {1, 1}};
        IsSirop = true;
      }
    }
  }
  // Tested outside the held branch, so lifting the finger away from the pancake also closes the
  // line.
  if (classic::PointerWentUp()) IsSirop = false;
}

void GetSirop::PlayLine(const char* line) { classic::PlayLineOn(AudioLangSource, line); }

engine::Coroutine GetSirop::Topping(const ToppingBottle* bottle) {
  if (SiropSpot) {
    SiropSpot->color = bottle->colour.ToColor();
    SiropSpot->object().set_active(true);
  }
  if (!classic::FxMuted()) {
    if (AudioLangSource) AudioLangSource->stop();
    PlayLine("qz-26");
    const engine::Yield named = engine::wait_seconds(classic::ClipLength("qz-26"));
    co_yield named;
    PlayLine(bottle->line);
  }
  stopsound = false;
  if (auto banner = KWO::BannerHandler::instance()) banner->ShowBanner();
  SwitchBottlesOff();
}

void GetSirop::SwitchBottlesOff() {
  if (!SiropHolder) return;
  for (auto* box : SiropHolder->get_components_in_children<engine::BoxCollider3D>(true)) box->set_enabled(false);
}
