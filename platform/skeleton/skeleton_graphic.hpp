#pragma once

#include "engine/ui/graphic.hpp"
#include "skeleton/skeleton_player.hpp"

namespace engine::skeleton {

// The UI skeleton: a graphic inside a canvas that draws the skeleton's region
// attachments in slot order, posed by the skeleton pass like the world one.
// The skeleton's origin sits on the rect transform's pivot; one skeleton unit
// is `pixels_per_unit` canvas units. Vertex colour = the quad's colour × the
// graphic's colour.
class SkeletonGraphic : public ui::Graphic, public SkeletonPlayer {
 public:
  float pixels_per_unit = 100;

  const Component& player_component() const override { return *this; }
  void awake() override;
  void on_destroy() override;

 protected:
  void populate_mesh(ui::UiMesh& mesh) override;
  bool rebuilds_every_frame() const override { return true; }
};

}  // namespace engine::skeleton
