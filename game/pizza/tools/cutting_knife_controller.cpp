/*
 * Turns each release of the dragged knife into a cut. DragStart fades the cutting line and guides
 * in; DragEnd fades them out, compares the cut's angle with the guides, leaves a mark on the pizza
 * and checks whether slicing is over. The two counters carry the result from one cut to the next,
 * and CuttingComplete tells the step when to end.
 */
#include "game/pizza/tools/cutting_knife_controller.hpp"

#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/data/instantiate.hpp"
#include "tween/tw.hpp"

namespace Game::Scripts::Cooking::Controller {

namespace {

// Brings an angle into the range from 0 up to 360. fmod keeps the sign of its input, hence the
// correction: -30 becomes 330, and 725 becomes 5.
float Positive(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0F);
  return wrapped < 0.0F ? wrapped + 360.0F : wrapped;
}

}  // namespace

engine::Delegate<void()> CuttingKnifeController::StartHandler() {
  return engine::Delegate<void()>::member(this, &CuttingKnifeController::StartCutting, life_token());
}

engine::Delegate<void(bool)> CuttingKnifeController::StopHandler() {
  return engine::Delegate<void(bool)>::member(this, &CuttingKnifeController::StopCutting, life_token());
}

void CuttingKnifeController::on_enable() {
  DragStart.add(StartHandler());
  DragEnd.add(StopHandler());
}

void CuttingKnifeController::on_disable() {
  DragStart.remove(StartHandler());
  DragEnd.remove(StopHandler());
}

void CuttingKnifeController::StartCutting() {
  CuttingLineVisible(true);
  CuttingLineExamplesVisible(true);
}

// The success flag is ignored, so a release cuts wherever the knife is let go. RestoreRotation
// comes last because the comparison and the mark both read the line's angle as it was at the
// release.
void CuttingKnifeController::StopCutting(bool /*success*/) {
  CuttingLineVisible(false);
  CuttingLineExamplesVisible(false);
  if (sliceSoundHelper) sliceSoundHelper->PlaySound();
  CheckCuttingLines();
  DrawLine();
  CheckCuttingComplete();
  RestoreRotation();
}

bool CuttingKnifeController::CutMatches(float cut, float guide) {
  const float difference = std::abs(Positive(cut) - Positive(guide));
  // The second test accepts a line drawn from the opposite end: cut 10 and guide 185 differ by
  // 175, which is 5 from 180. The limit itself is excluded, so a difference of exactly 16 fails.
  return difference < CuttingAngle || std::abs(180.0F - difference) < CuttingAngle;
}

void CuttingKnifeController::CheckCuttingLines() {
  ++_totalSlicedLines;
  const float cut = cuttingLine->transform().euler_angles().z;
  for (const auto& guide : cuttingLineExamples) {
    // The loop goes on after a match, so a single cut can count for more than one guide.
    if (!guide || !CutMatches(cut, guide->transform().euler_angles().z)) continue;
    guide->object().set_active(false);
    ++_correctSlicedLines;
  }
}

void CuttingKnifeController::DrawLine() {
  Pizza::PizzaManager* pizza = pizzasManager->GetPizzaToCook();
  if (!pizza || !slicedLinePrefab) return;
  const engine::Transform& line = cuttingLine->transform();
  // The mark becomes a child of the pizza and so travels with it when it is dragged on.
  engine::instantiate(slicedLinePrefab, line.position(), line.rotation(), pizza->transform());
}

void CuttingKnifeController::CheckCuttingComplete() {
  const int guides = static_cast<int>(cuttingLineExamples.size());
  // With 4 guides, slicing ends at a match count of 4 or at the 7th cut, so a child who keeps
  // missing still gets through.
  if (_correctSlicedLines != guides && _totalSlicedLines != 2 * guides - 1) return;
  // Disarmed before the event is raised, so listeners find the knife already inactive.
  SetActive(false);
  CuttingComplete.raise();
}

void CuttingKnifeController::CuttingLineVisible(bool visible) {
  FadeSprite(cuttingLine, visible ? fadeUpValue : FadeDownValue);
}

void CuttingKnifeController::CuttingLineExamplesVisible(bool visible) {
  for (const auto& guide : cuttingLineExamples) FadeSprite(guide, visible ? fadeUpValueExample : FadeDownValue);
}

void CuttingKnifeController::FadeSprite(const engine::Ref<engine::SpriteRenderer>& sprite, float alpha) {
  if (sprite) engine::tw::fade(sprite, alpha, FadeSpeed);
}

void CuttingKnifeController::MoveKnifeOut() {
  if (!_movableObject || !outPosition) return;
  engine::tw::move(MovableRef(), outPosition->position(), MoveOutDuration);
}

}  // namespace Game::Scripts::Cooking::Controller
