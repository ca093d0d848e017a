#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/coroutine.hpp"
#include "engine/core/script.hpp"
#include "engine/math/vector3.hpp"

namespace engine {
class SceneObject;
}

// The cake table's decoration pieces: the child drags a piece by its 2D
// collider; dropped near the cake's top it stays (under the cake piece it
// landed on, if any) and can no longer be moved, else it goes back. The
// hand-over button gives the cake to the eating scene.
class dragtorting : public engine::Script {
 public:
  static constexpr float kPickReach = 0.5F;
  static constexpr float kTopReach = 0.7F;
  static constexpr int kFirstSort = 9999;
  static constexpr int kPiecesForBanner = 3;

  engine::Ref<engine::AudioSource> AudioLangSource;

  bool draggingItem = false;
  engine::Ref<engine::SceneObject> draggedObject;
  engine::Vector3 touchOffset;
  engine::Vector3 startpos;
  int sort = kFirstSort;
  int ukr = 0;
  bool Isactive = true;

  // The hand-over button, once: the closing line (unless effects are muted), then the eating scene.
  void nexting1();
  // After the cook-book line, back to the cook book.
  engine::Coroutine wait();

  void start() override;
  void update() override;

 private:
  void PickOrMove();
  void Drop();
};
