#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/vector2.hpp"
#include "skeleton/skeleton_data.hpp"

namespace engine::skeleton {

// A bone's pose: local values and the world (skeleton space) affine transform.
struct Bone {
  const BoneData* data = nullptr;
  float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
  float a = 1, b = 0, c = 0, d = 1, world_x = 0, world_y = 0;
  void set_to_setup_pose();
  Vector2 local_to_world(Vector2 point) const { return {a * point.x + b * point.y + world_x, c * point.x + d * point.y + world_y}; }
};

struct Slot {
  const SlotData* data = nullptr;
  Color color = Color::white();
  std::string attachment_name;  // what the slot shows by name; empty for none
  const RegionAttachment* attachment = nullptr;  // resolved in the current skin, then the default skin
};

// The pose of one skeleton instance: bones, slots in draw order, the current skin.
class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  Color color = Color::white();

  Bone* find_bone(std::string_view name);  // null (and a warning) when unknown
  int find_slot_index(std::string_view name) const;  // -1 (and a warning) when unknown
  Slot* find_slot(std::string_view name);

  const Skin* skin() const { return skin_; }
  // Re-resolves every slot's current attachment name in the new skin. An
  // unknown name warns and changes nothing. A skin object may be one the data
  // does not list (a combined skin); the caller keeps it alive.
  void set_skin(std::string_view name);
  void set_skin(const Skin* skin);
  // Shows the named attachment (empty: none) on the slot; unknown names warn.
  void set_attachment(std::string_view slot, std::string_view attachment);
  // Resolves the slot's attachment name, nothing when unknown.
  void show_attachment(Slot& slot, const std::string& name);

  void set_bones_to_setup_pose();
  void set_slots_to_setup_pose();
  void set_to_setup_pose();
  void update_world_transform();

 private:
  const RegionAttachment* resolve(int slot, std::string_view name) const;

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  const Skin* skin_ = nullptr;
};

}  // namespace engine::skeleton
