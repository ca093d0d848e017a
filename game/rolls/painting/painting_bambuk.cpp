/*
 * Copies a chosen picture into the writable texture from the top down, keeping pace with a
 * followed object. AutoDraw() picks the example and starts the DrawTexture() routine, which wakes
 * at intervals, turns the object's height into a texture row and reveals what lies between that
 * and the row reached before.
 */
#include "game/rolls/painting/painting_bambuk.hpp"

#include "engine/core/transform.hpp"
#include "game/rolls/data/checked_at.hpp"
#include "game/rolls/data/data_script.hpp"
#include "game/rolls/data/pointer_world.hpp"

void PaintingBambuk::AutoDraw(engine::Ref<engine::SceneObject> followed, int index) {
  const std::shared_ptr<engine::Sprite>& picture = Rolls::At(m_Sprites, index);
  if (!picture || !picture->texture()) return;
  m_ExampleTexture = picture->texture();
  if (!HasCopy()) return;
  start_routine(engine::routine(DrawTexture(texture, m_ExampleTexture, std::move(followed))));
}

// Takes its pointers by value so that both textures stay alive across the waits, even if the
// members change.
engine::Coroutine PaintingBambuk::DrawTexture(std::shared_ptr<engine::Texture> written,
                                              std::shared_ptr<engine::Texture> example,
                                              engine::Ref<engine::SceneObject> followed) {
  int startY = example->height() - 1;
  while (startY > 0) {
    co_yield engine::wait_seconds(kSweepInterval);
    // The followed object may vanish during the wait.
    if (!followed) co_return;
    const int row = PixelReveal::MapAxis(written->height(), bot, top, followed->transform().position().y, 0);
    PixelReveal::Canvas canvas = CanvasOf(*written, *example);
    const int count = PixelReveal::SweepRows(canvas, startY, row + 1);
    // The next sweep begins where this one stopped: reaching row 99 leaves startY at 100.
    startY = row + 1;
    MarkTouched(*written, canvas);
    written->apply();
    if (count == 0) co_return;
  }
}

engine::Vector3 PaintingBambuk::PaintedPosition() const { return Rolls::PointerWorld(); }

void PaintingBambuk::OnCompleted() {
  Paint();
  isActive = false;
}

void PaintingBambuk::Init() {
  currentResultPixels = 0;
  if (const engine::Ref<DataScript> data = DataScript::Instance(); data && m_SpriteRenderer) {
    m_SpriteRenderer->set_shared_material(data->m_Splatter);
  }
  if (HasCopy()) ResetCopy();
}
