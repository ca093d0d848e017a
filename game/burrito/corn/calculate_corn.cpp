/*
 * Lets the player pick grains off a corn picture by touch. Setup finds the grains in the cob's
 * picture and copies the grain picture into a private texture, which is both what the player sees
 * and the hit map: a pixel with alpha above 0 can still be picked. A touch is mapped to a pixel,
 * then to a grain, whose pixels are cleared while a pooled grain flies to the plate and the heap
 * and progress bar rise. Touches do nothing until setup has succeeded and Activate has run, and
 * picking enough grains switches them off again.
 */
#include "game/burrito/corn/calculate_corn.hpp"

#include <algorithm>

#include "engine/data/instantiate.hpp"
#include "engine/log/log.hpp"
#include "engine/render/sprite.hpp"
#include "game/burrito/scene/burrito_progress.hpp"
#include "game/burrito/scene/voice_line.hpp"
#include "game/rolls/data/pointer_world.hpp"
#include "game/rolls/painting/picture_area.hpp"
#include "game/rolls/painting/pixel_reveal.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "game/shell/tutorials/finger_animations.hpp"
#include "service/core/pause/pause_manager.hpp"

namespace PaintingSpriteNamespace {

namespace {

// Only the starting size: GetCornGrain adds more when none is idle.
constexpr int kPoolSize = 10;
constexpr float kHintDelay = 7;
// Range of the random offset from the plate's x, reaching further right than left.
constexpr float kLandingFrom = -0.2F;
constexpr float kLandingTo = 1.0F;
constexpr float kSwitchDelay = 1;
constexpr int kCornProgress = 4;

// Pixels take four bytes, row after row, with alpha last: in a texture 100 wide, pixel (2, 1)
// gives (100 + 2) * 4 + 3 = 411. Subtracting 3 gives the pixel's first byte.
std::size_t AlphaIndex(int px, int py, int w) {
  return (static_cast<std::size_t>(py) * static_cast<std::size_t>(w) + static_cast<std::size_t>(px)) * 4 + 3;
}

}  // namespace

void CalculateCorn::start() {
  m_CountGrain = 0;
  // Remembered before the heap moves, since later heights are computed from this base.
  if (m_CornInBlow) m_CornInBlowStartPosititon = {m_CornInBlow->position().x, m_CornInBlow->position().y};
  for (int i = 0; i < kPoolSize; ++i) m_CornGrainList.push_back(MakeCornGrain());
  // The result is not needed here: after a failure m_ResultTexture stays null, and TouchAt returns
  // on that.
  SetUp();
}

bool CalculateCorn::SetUp() {
  m_SpriteRenderer = KWO::RefTo(object().get_component<engine::SpriteRenderer>());
  m_collider2D = KWO::RefTo(object().get_component<engine::BoxCollider2D>());
  if (!m_SpriteRenderer || !m_SpriteRenderer->sprite || !m_CornGrain || !m_CornGrain->sprite) {
    engine::log_error("SpriteRenderer sprite is missing or empty on " + object().name());
    return false;
  }
  // Taken before the renderer gets its new sprite below, while it still leads to the source
  // picture.
  m_CornGrainTexture = m_CornGrain->sprite->texture();
  m_StartTexture = m_SpriteRenderer->sprite->texture();
  const int w = m_StartTexture->width();
  const int h = m_StartTexture->height();
  m_ResultTexture = engine::Texture::create(w, h, object().name());
  // Extents are half sizes, hence the doubling.
  const engine::Vector3 grainsSize = m_CornGrain->bounds().extents * 2.0F;
  if (m_collider2D) m_collider2D->size = {grainsSize.x, grainsSize.y};
  const PixelReveal::PictureArea area = PixelReveal::AreaOf(
      {grainsSize.x, grainsSize.y}, transform(), m_collider2D ? m_collider2D->bounds().center : transform().position());
  width = area.width;
  height = area.height;
  left = area.left;
  right = area.right;
  top = area.top;
  bot = area.bot;
  std::span<std::uint8_t> result = m_ResultTexture->pixel_bytes();
  std::fill(result.begin(), result.end(), std::uint8_t{0});
  // The search gets a zeroed buffer, and the grain picture is copied in only afterwards, so the
  // order of these steps matters.
  m_CornGrains = FindAllGrain(m_StartTexture->pixel_bytes(), result, w, h);
  const std::span<const std::uint8_t> grains = std::as_const(*m_CornGrainTexture).pixel_bytes();
  // The smaller of the two sizes bounds the copy, so textures of different size can't overrun
  // either buffer.
  std::copy_n(grains.begin(), std::min(grains.size(), result.size()), result.begin());
  m_ResultTexture->mark_dirty(0, 0, w, h);
  m_ResultTexture->apply();
  // The renderer now shows the private texture, so clearing picked grains leaves the source
  // picture untouched.
  m_CornGrain->sprite = engine::Sprite::create(m_ResultTexture, {0, 0, static_cast<float>(w), static_cast<float>(h)},
                                               {0.5F, 0.5F}, kPixelsPerUnit);
  return true;
}

void CalculateCorn::Activate() {
  isActive = true;
  if (_tutorialHandler) {
    _tutorialHandler->ShowSwipeTutorial(transform().position(), KWO_Tutorials::Directions::Right, kHintDelay);
  }
}

void CalculateCorn::Touch() {
  if (KWO::PauseManager::pauseState() || !isActive) return;
  TouchAt(Rolls::PointerWorld());
}

// Repeats the checks of Touch because it is public and can be called directly.
void CalculateCorn::TouchAt(engine::Vector3 world) {
  if (KWO::PauseManager::pauseState() || !isActive || !m_ResultTexture) return;
  mouseClickPositon = {world.x, world.y};
  const int w = m_ResultTexture->width();
  const int h = m_ResultTexture->height();
  // Clamping keeps x and y inside the texture, which the unchecked byte index below relies on.
  x = PixelReveal::ClampToTexture(PixelReveal::MapAxis(w, left, right, world.x, -1), w);
  y = PixelReveal::ClampToTexture(PixelReveal::MapAxis(h, bot, top, world.y, -1), h);
  // Cleared pixels have alpha 0, so dragging on over an emptied spot doesn't count its grain
  // again.
  if (m_ResultTexture->pixel_bytes()[AlphaIndex(x, y, w)] > 0) FindAndClearCornGrain();
}

void CalculateCorn::FindAndClearCornGrain() {
  const int index = m_CornGrains.GrainAt(x, y);
  // A visible pixel may belong to no grain, and then nothing is picked and the hint stays.
  if (index < 0) return;
  if (_tutorialHandler) _tutorialHandler->StopTutorial();
  const int w = m_ResultTexture->width();
  std::span<std::uint8_t> result = m_ResultTexture->pixel_bytes();
  for (const Point& p : m_CornGrains.grains[static_cast<std::size_t>(index)].Pixels()) {
    std::fill_n(result.begin() + static_cast<std::ptrdiff_t>(AlphaIndex(p.x, p.y, w) - 3), 4, std::uint8_t{0});
  }
  ++m_CountGrain;
  const float total = static_cast<float>(m_CornGrains.grains.size());
  if (m_CornInBlow) {
    const engine::Vector3 heap = m_CornInBlow->position();
    // Computed from the start height and not added up, so rounding doesn't build up: with
    // m_UpValue 1.2, 5 of 20 grains lift the heap by 0.3.
    m_CornInBlow->set_position(
        {heap.x, m_CornInBlowStartPosititon.y + m_UpValue * static_cast<float>(m_CountGrain) / total, heap.z});
  }
  if (m_Plate) {
    const engine::Vector3 plate = m_Plate->position();
    const float landing = plate.x + object().engine().random().range(kLandingFrom, kLandingTo);
    if (const engine::Ref<CornGrain> grain = GetCornGrain()) {
      grain->Move(landing, plate.y, mouseClickPositon.x, mouseClickPositon.y);
    }
  }
  m_ResultTexture->mark_dirty(0, 0, w, m_ResultTexture->height());
  m_ResultTexture->apply();
  // The bar measures progress towards the finishing share, not the whole cob: with 20 grains and a
  // share of 0.5, 5 picked fill half of it.
  if (_progressPanel) _progressPanel->SetFillAmount(static_cast<float>(m_CountGrain) / (m_PercentForFinish * total));
  // The share must be exceeded: 10 of 20 is exactly 0.5 and goes on, the 11th grain finishes.
  if (static_cast<float>(m_CountGrain) / total <= m_PercentForFinish) return;
  // Cleared at once, so touches during the delay can't pick more grains or schedule a second
  // switch.
  isActive = false;
  Cooking::After(*this, kSwitchDelay, [] {
    Cooking::StoreProgress(kCornProgress);
    KWO::SceneLoader::SwitchToScene(KWO::Scenes::CookingScene);
  });
}

// Returns the first idle grain and skips empty entries. If there is none, it makes one and keeps
// it for reuse. The result is null when no grain can be made, so the caller has to check it.
engine::Ref<CornGrain> CalculateCorn::GetCornGrain() {
  for (const engine::Ref<CornGrain>& grain : m_CornGrainList) {
    if (grain && !grain->IsActive()) return grain;
  }
  engine::Ref<CornGrain> made = MakeCornGrain();
  if (made) m_CornGrainList.push_back(made);
  return made;
}

engine::Ref<CornGrain> CalculateCorn::MakeCornGrain() {
  if (!m_CornGrainGO) return nullptr;
  // The copy goes under the cob's own parent, or to the top level if the cob has none.
  engine::Transform* parent = transform().parent();
  engine::SceneObject& made =
      parent ? engine::instantiate(*m_CornGrainGO, *parent) : engine::instantiate(*m_CornGrainGO);
  return KWO::RefTo(made.get_component<CornGrain>());
}

}  // namespace PaintingSpriteNamespace
