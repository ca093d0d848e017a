/*
 * Gives dish items their shared setup, drop push and voice lines. Init must run before Drop,
 * because without a body ref Drop only plays its sound.
 */
#include "game/classic/jam/sorting/sort_item.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/ref_to.hpp"

namespace JamRecipe::Sorting {

void DishItem::Init(const std::shared_ptr<engine::Sprite>& sprite) {
  cc2d = KWO::RefTo(object().get_component<engine::CircleCollider2D>());
  rb2d = KWO::RefTo(object().get_component<engine::Body2D>());
  sr = KWO::RefTo(object().get_component<engine::SpriteRenderer>());
  if (sr) sr->sprite = sprite;
}

void DishItem::Drop(engine::Vector2 impulse) {
  KWO::AudioController::PlaySound("Fruit_fall2", KWO::StreamGroup::FX);
  if (rb2d) rb2d->add_force(impulse, engine::ForceMode2D::Impulse);
}

void DishItem::SayLine(int from, int to) {
  using KWO::AudioController;
  // The name is kept per item, so repeated taps on one item wait for its line, while a tap on
  // another item cuts it short. A fresh item has no name yet and speaks at once.
  if (!lastSound.empty() && AudioController::IsSoundPlaying(lastSound, KWO::StreamGroup::VOICE)) return;
  AudioController::Release(KWO::StreamGroup::VOICE);
  lastSound = "qz-" + std::to_string(engine::Engine::current().random().range(from, to));
  AudioController::PlaySound(lastSound, KWO::StreamGroup::VOICE);
}

}  // namespace JamRecipe::Sorting
