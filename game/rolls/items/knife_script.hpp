/*
 * Declares a knife that needs one tap and is then driven by its own callbacks: the end of a move
 * starts a cut, and the end of a cut animation starts the next move. The per-part lists run in
 * parallel, so one index selects a part, its children and its resting place.
 */
#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/pointer/pointer_handler.hpp"
#include "engine/render/renderer.hpp"
#include "game/rolls/data/base_move_item.hpp"
#include "skeleton/skeleton_animation.hpp"

class RollPartScript;

namespace Roles {

// The rolling knife: one tap and it cuts the roll piece by piece by itself,
// putting each cut piece aside, then goes back and the plate step begins.
class KnifeScript : public BaseMoveItem, public engine::PointerHandler {
 public:
  static constexpr int kStartOrder = 41;
  static constexpr int kCutOrderDrop = 2;
  // Taken off moveTime once the first move has begun.
  static constexpr float kFirstCutSaving = 0.3F;
  static constexpr float kTurnTime = 0.75F;
  static constexpr float kTurnY = 50;
  static constexpr float kPieceMove = 0.4F;
  static constexpr float kReturnTime = 1;
  // The mask stops following once the control point is below this height.
  static constexpr float kCutEnd = -0.8F;
  static constexpr engine::Vector2 kCutOffset{-0.416F, -0.2F};

  engine::Ref<engine::skeleton::SkeletonAnimation> m_KnifeSkeletonAnimation;
  engine::Ref<engine::Transform> m_ControlPosition;
  std::vector<engine::Ref<engine::Transform>> m_RollPositions;
  std::vector<engine::Ref<RollPartScript>> m_Part;
  // Filled by start() from the children of each m_Part entry, in the same order, as are both mask
  // lists.
  std::vector<engine::Ref<engine::Transform>> m_Roll;
  std::vector<engine::Ref<engine::Transform>> m_MaskForKnife;
  std::vector<engine::Ref<engine::Transform>> m_MaskForRoll;
  bool isActive = false;
  bool isDown = false;
  engine::Ref<engine::Renderer> m_KnifeRenderer;
  int m_KnifeOrder = kStartOrder;
  engine::Vector3 m_StartPosition;
  // Where the knife stops for the current cut; the move itself sets z to 0.
  engine::Vector2 position;
  float moveTime = 0.5F;
  bool isCut = false;
  // The piece being cut; it goes up when a Cut animation completes.
  int index = 0;
  std::vector<engine::Vector3> m_RollStartPosition;
  std::vector<engine::Vector3> m_MaskForKnifeStartPosition;
  std::vector<engine::Vector3> m_MaskForRollStartPosition;
  std::vector<engine::Vector3> m_PartStartPosition;

  void start() override;
  void update() override;
  engine::tw::Tween StartMove() { return MoveToTarget(); }
  void Activate();

  void on_pointer_down() override;

 private:
  void CutAction();
  void AtCut();
  void PieceAside(int piece);
  void ReturnKnife();
  void OnEvent(engine::skeleton::TrackEntry& entry, const engine::skeleton::EventKey& key);
  void OnComplete(engine::skeleton::TrackEntry& entry);
  void Play(std::string_view animation);
  engine::Ref<engine::Transform> Self();
};

}  // namespace Roles
