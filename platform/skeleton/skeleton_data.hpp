#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/asset.hpp"
#include "engine/math/color.hpp"
#include "engine/render/sprite.hpp"

namespace engine::skeleton {

struct BoneData {
  std::string name;
  int parent = -1;  // bone index; -1 for a root
  float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color = Color::white();
  std::string attachment;  // setup attachment name, empty for none
};

// A textured quad placed in its bone's space; its size is the sprite's pixel
// size over the sprite's pixels per unit.
struct RegionAttachment {
  std::string name;
  std::shared_ptr<Sprite> sprite;  // none draws nothing
  float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
  Color color = Color::white();
};

// Attachments by (slot index, attachment name).
class Skin {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  // Replaces an attachment of the same slot and name.
  void set_attachment(int slot, RegionAttachment attachment);
  const RegionAttachment* find(int slot, std::string_view name) const;
  // Every attachment of `other`, replacing those with the same key.
  void add_skin(const Skin& other);

 private:
  struct Entry {
    int slot;
    RegionAttachment attachment;
  };
  std::string name_;
  std::vector<Entry> entries_;
};

struct EventData {
  std::string name;
  int int_value = 0;
  float float_value = 0;
  std::string string_value;
};

// Keys of timelines: stepped keys hold until the next key, others interpolate linearly.
struct BoneKey {
  float time = 0;
  float x = 0, y = 0;  // rotate: x only
  bool stepped = false;
};
enum class BoneProperty { Rotate, Translate, Scale };
struct BoneTimeline {
  int bone = 0;
  BoneProperty property = BoneProperty::Rotate;
  std::vector<BoneKey> keys;
};

struct AttachmentKey {
  float time = 0;
  std::string name;  // empty clears the slot
};
struct AttachmentTimeline {
  int slot = 0;
  std::vector<AttachmentKey> keys;
};

struct ColorKey {
  float time = 0;
  Color color;
  bool stepped = false;
};
struct ColorTimeline {
  int slot = 0;
  std::vector<ColorKey> keys;
};

struct EventKey {
  float time = 0;
  const EventData* data = nullptr;
  int int_value = 0;
  float float_value = 0;
  std::string string_value;
};

struct Animation {
  std::string name;
  float duration = 0;  // authored, else the last key time
  std::vector<BoneTimeline> bone_timelines;
  std::vector<AttachmentTimeline> attachment_timelines;
  std::vector<ColorTimeline> color_timelines;
  std::vector<EventKey> events;  // ascending time
};

// A skeleton as authored: bones (parents first), slots in draw order, skins
// ("default" first), event definitions and animations, each in file order.
class SkeletonData : public Asset {
 public:
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<std::unique_ptr<Skin>> skins;
  std::vector<std::unique_ptr<EventData>> events;
  std::vector<Animation> animations;

  int find_bone(std::string_view name) const;  // -1 when none
  int find_slot(std::string_view name) const;
  Skin* find_skin(std::string_view name) const;
  Skin* default_skin() const { return skins.empty() ? nullptr : skins.front().get(); }
  const EventData* find_event(std::string_view name) const;
  // The first animation of that name in data order.
  const Animation* find_animation(std::string_view name) const;
  std::optional<float> animation_duration(std::string_view name) const;
  // The time of the first event of that name in the animation.
  std::optional<float> event_time(std::string_view animation, std::string_view event) const;

  // From its JSON; throws json_read::ReadError naming the item. Sprites resolve through the resolver.
  static std::shared_ptr<SkeletonData> parse(std::string_view json, AssetResolver& resolver);
};

}  // namespace engine::skeleton
