/*
 * Holds the changeable pose of one skeleton instance on top of constant data that instances can
 * share. Bones and slots use the same indices as the data. Each slot keeps an attachment name
 * beside the pointer it resolves to, so a skin change can look the names up again. Edits to a
 * bone's local values reach the world transform only when update_world_transform runs.
 */
#include "skeleton/skeleton.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/log/log.hpp"
#include "engine/math/mathf.hpp"

namespace engine::skeleton {

void Bone::set_to_setup_pose() {
  x = data->x;
  y = data->y;
  rotation = data->rotation;
  scale_x = data->scale_x;
  scale_y = data->scale_y;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  bones_.resize(data_->bones.size());
  slots_.resize(data_->slots.size());
  // These pointers reach into the data's own vectors. data_ keeps the object alive, but adding
  // bones or slots to it afterwards could leave them dangling.
  for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data_->bones[i];
  for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->slots[i];
  set_to_setup_pose();
  update_world_transform();
}

Bone* Skeleton::find_bone(std::string_view name) {
  const int index = data_->find_bone(name);
  if (index < 0) {
    log_warning(fmt::format("Skeleton '{}': bone '{}' not found", data_->name(), name));
    return nullptr;
  }
  return &bones_[static_cast<std::size_t>(index)];
}

int Skeleton::find_slot_index(std::string_view name) const {
  const int index = data_->find_slot(name);
  if (index < 0) log_warning(fmt::format("Skeleton '{}': slot '{}' not found", data_->name(), name));
  return index;
}

Slot* Skeleton::find_slot(std::string_view name) {
  const int index = find_slot_index(name);
  return index < 0 ? nullptr : &slots_[static_cast<std::size_t>(index)];
}

const RegionAttachment* Skeleton::resolve(int slot, std::string_view name) const {
  if (name.empty()) return nullptr;
  // The current skin wins, and a name it lacks falls through to the default skin, so a skin need
  // only hold the attachments it changes.
  if (skin_) {
    if (const RegionAttachment* found = skin_->find(slot, name)) return found;
  }
  const Skin* fallback = data_->default_skin();
  return fallback ? fallback->find(slot, name) : nullptr;
}

void Skeleton::show_attachment(Slot& slot, const std::string& name) {
  slot.attachment_name = name;
  // The index is the slot's distance from the start of slots_, so the argument must be an element
  // of that vector and not a copy.
  slot.attachment = resolve(static_cast<int>(&slot - slots_.data()), name);
}

void Skeleton::set_skin(std::string_view name) {
  const Skin* skin = data_->find_skin(name);
  if (!skin) {
    log_warning(fmt::format("Skeleton '{}': skin '{}' not found", data_->name(), name));
    return;
  }
  set_skin(skin);
}

void Skeleton::set_skin(const Skin* skin) {
  skin_ = skin;
  // A name that resolves to nothing is still kept on the slot, so a later skin that has it brings
  // the attachment back.
  for (Slot& slot : slots_) show_attachment(slot, slot.attachment_name);
}

void Skeleton::set_attachment(std::string_view slot_name, std::string_view attachment) {
  const int index = find_slot_index(slot_name);
  if (index < 0) return;
  // An unknown name leaves the slot showing what it had, while an empty one passes this check and
  // clears it.
  if (!attachment.empty() && !resolve(index, attachment)) {
    log_warning(fmt::format("Skeleton '{}': attachment '{}' not found for slot '{}'", data_->name(), attachment, slot_name));
    return;
  }
  show_attachment(slots_[static_cast<std::size_t>(index)], std::string(attachment));
}

void Skeleton::set_bones_to_setup_pose() {
  for (Bone& bone : bones_) bone.set_to_setup_pose();
}

void Skeleton::set_slots_to_setup_pose() {
  for (Slot& slot : slots_) {
    slot.color = slot.data->color;
    show_attachment(slot, slot.data->attachment);
  }
}

void Skeleton::set_to_setup_pose() {
  set_bones_to_setup_pose();
  set_slots_to_setup_pose();
}

void Skeleton::update_world_transform() {
  // One forward pass is enough because parents come before their children; in another order a
  // child would use its parent's transform from the previous update.
  for (Bone& bone : bones_) {
    const float radians = bone.rotation * mathf::kDeg2Rad;
    // Rotation applied after scale: at 90 degrees with scale_x 2, la is about 0 and lc about 2, so
    // the bone's x axis points up at double length.
    const float la = std::cos(radians) * bone.scale_x, lb = -std::sin(radians) * bone.scale_y;
    const float lc = std::sin(radians) * bone.scale_x, ld = std::cos(radians) * bone.scale_y;
    if (bone.data->parent < 0) {
      bone.a = la, bone.b = lb, bone.c = lc, bone.d = ld;
      bone.world_x = bone.x, bone.world_y = bone.y;
      continue;
    }
    const Bone& parent = bones_[static_cast<std::size_t>(bone.data->parent)];
    // Parent matrix times local matrix, so a child inherits the parent's rotation and scale.
    bone.a = parent.a * la + parent.b * lc;
    bone.b = parent.a * lb + parent.b * ld;
    bone.c = parent.c * la + parent.d * lc;
    bone.d = parent.c * lb + parent.d * ld;
    const Vector2 origin = parent.local_to_world({bone.x, bone.y});
    bone.world_x = origin.x, bone.world_y = origin.y;
  }
}

}  // namespace engine::skeleton
