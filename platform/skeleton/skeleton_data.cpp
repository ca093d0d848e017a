/*
 * Turns skeleton JSON into a SkeletonData and answers lookups by name on it. SkeletonReader goes
 * through the sections in dependency order, replacing bone, slot and event names with indices or
 * pointers as it meets them. A broken reference or malformed value stops the read with an error
 * that names the item, while a missing sprite only warns. Skins, events and animations are then
 * found by linear search, and the pointers handed out stay valid only while the containers and
 * entries behind them stay in place.
 */
#include "skeleton/skeleton_data.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/data/json_read.hpp"
#include "engine/log/log.hpp"
#include "engine/render/sprite_lookup.hpp"

namespace engine::skeleton {

namespace {

using json_read::Json;

// An absent key means white, but a key that is present and malformed fails the read, so a typing
// mistake does not pass as the default.
Color color_or(const Json& item, const char* key, std::string_view where) {
  const auto found = item.find(key);
  if (found == item.end()) return Color::white();
  if (!found->is_array() || found->size() != 4 || !std::all_of(found->begin(), found->end(), [](const Json& v) { return v.is_number(); })) {
    json_read::fail(where, fmt::format("'{}' is not [r, g, b, a]", key));
  }
  return {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>(), (*found)[3].get<float>()};
}

// Hands the callback each item with a path built from the parent's path, the key and the index.
// Nested calls pass that path on as their own parent, so an error deep in an animation still tells
// where it happened.
template <class Each>
void for_each_item(const Json& parent, const char* key, std::string_view where, Each each) {
  const Json& items = json_read::array_or_empty(parent, key, where);
  for (std::size_t i = 0; i < items.size(); ++i) each(items[i], json_read::item_name(where, key, i));
}

// Fills one SkeletonData in a single pass. It holds references only, so the data and the resolver
// must outlive it.
class SkeletonReader {
 public:
  SkeletonReader(SkeletonData& data, AssetResolver& resolver) : data_(data), resolver_(resolver) {}

  void read(const Json& root) {
    data_.set_name(json_read::string_or(root, "name", "", ""));
    // The order of sections matters: slots look up bones, skins look up slots, and animations look
    // up bones, slots and events. Moving a section ahead of what it refers to would make valid
    // names fail as unknown.
    for_each_item(root, "bones", "", [&](const Json& item, const std::string& where) { read_bone(item, where); });
    for_each_item(root, "slots", "", [&](const Json& item, const std::string& where) { read_slot(item, where); });
    for_each_item(root, "skins", "", [&](const Json& item, const std::string& where) { read_skin(item, where); });
    // default_skin returns the first skin, so when the file has none called default an empty one
    // goes in front. Otherwise the first named skin would act as the fallback for the others.
    if (!data_.find_skin("default")) data_.skins.insert(data_.skins.begin(), std::make_unique<Skin>("default"));
    for_each_item(root, "events", "", [&](const Json& item, const std::string& where) {
      // Each event has its own allocation, so the pointers that event keys hold survive growth of
      // the vector.
      auto event = std::make_unique<EventData>();
      event->name = json_read::string_of(item, "name", where);
      event->int_value = json_read::int_or(item, "int", 0, where);
      event->float_value = json_read::float_or(item, "float", 0, where);
      event->string_value = json_read::string_or(item, "string", "", where);
      data_.events.push_back(std::move(event));
    });
    for_each_item(root, "animations", "", [&](const Json& item, const std::string& where) { read_animation(item, where); });
  }

 private:
  // Turns a failed lookup into a read error, so a negative index is not stored for a name the file
  // spells wrongly.
  int index_of(int found, std::string_view what, const std::string& name, std::string_view where) const {
    if (found < 0) json_read::fail(where, fmt::format("unknown {} '{}'", what, name));
    return found;
  }
  int bone_named(const Json& item, const char* key, std::string_view where) const {
    const std::string name = json_read::string_of(item, key, where);
    return index_of(data_.find_bone(name), "bone", name, where);
  }
  int slot_named(const Json& item, std::string_view where) const {
    const std::string name = json_read::string_of(item, "slot", where);
    return index_of(data_.find_slot(name), "slot", name, where);
  }

  void read_bone(const Json& item, const std::string& where) {
    BoneData bone;
    bone.name = json_read::string_of(item, "name", where);
    // Lookups return the first match, so a second bone of the same name could not be reached by
    // name.
    if (data_.find_bone(bone.name) >= 0) json_read::fail(where, fmt::format("duplicate bone '{}'", bone.name));
    // Only bones already read can be found, and this one is not yet in the list. A parent must
    // therefore come earlier in the file, which rules out cycles and gives the parents-first order
    // that update_world_transform depends on.
    if (item.contains("parent")) bone.parent = bone_named(item, "parent", where);
    bone.x = json_read::float_or(item, "x", 0, where);
    bone.y = json_read::float_or(item, "y", 0, where);
    bone.rotation = json_read::float_or(item, "rotation", 0, where);
    bone.scale_x = json_read::float_or(item, "scale_x", 1, where);
    bone.scale_y = json_read::float_or(item, "scale_y", 1, where);
    data_.bones.push_back(std::move(bone));
  }

  void read_slot(const Json& item, const std::string& where) {
    SlotData slot;
    slot.name = json_read::string_of(item, "name", where);
    if (data_.find_slot(slot.name) >= 0) json_read::fail(where, fmt::format("duplicate slot '{}'", slot.name));
    // A slot needs a bone, unlike a bone's parent, which may be left out.
    slot.bone = bone_named(item, "bone", where);
    slot.color = color_or(item, "color", where);
    // The name is stored without a check, since skins are read later and may differ in what they
    // offer for it.
    slot.attachment = json_read::string_or(item, "attachment", "", where);
    data_.slots.push_back(std::move(slot));
  }

  void read_skin(const Json& item, const std::string& where) {
    auto skin = std::make_unique<Skin>(json_read::string_of(item, "name", where));
    for_each_item(item, "attachments", where, [&](const Json& entry, const std::string& at) {
      const int slot = slot_named(entry, at);
      RegionAttachment attachment;
      attachment.name = json_read::string_of(entry, "name", at);
      const std::string sprite = json_read::string_or(entry, "sprite", "", at);
      attachment.sprite = sprite.empty() ? nullptr : sprite_lookup().find(resolver_, sprite);
      // The attachment is kept without its sprite, so its name still resolves. Only a sprite that
      // was named and not found warns; leaving the name out is allowed.
      if (!sprite.empty() && !attachment.sprite) log_warning(fmt::format("Skeleton: {}: sprite '{}' not found", at, sprite));
      attachment.x = json_read::float_or(entry, "x", 0, at);
      attachment.y = json_read::float_or(entry, "y", 0, at);
      attachment.rotation = json_read::float_or(entry, "rotation", 0, at);
      attachment.scale_x = json_read::float_or(entry, "scale_x", 1, at);
      attachment.scale_y = json_read::float_or(entry, "scale_y", 1, at);
      attachment.color = color_or(entry, "color", at);
      // Two entries with the same slot and name in one skin leave the later one in effect.
      skin->set_attachment(slot, std::move(attachment));
    });
    data_.skins.push_back(std::move(skin));
  }

  static std::vector<BoneKey> bone_keys(const Json& item, const char* key, std::string_view where) {
    std::vector<BoneKey> keys;
    for_each_item(item, key, where, [&](const Json& entry, const std::string& at) {
      BoneKey k;
      k.time = json_read::float_of(entry, "time", at);
      // A single value fills both axes: a scale key with value 2 scales x and y by 2, and a rotate
      // key finds its angle in x.
      if (entry.contains("value")) {
        k.x = k.y = json_read::float_of(entry, "value", at);
      } else {
        k.x = json_read::float_or(entry, "x", 0, at);
        k.y = json_read::float_or(entry, "y", 0, at);
      }
      k.stepped = json_read::bool_or(entry, "stepped", false, at);
      keys.push_back(k);
    });
    return keys;
  }

  void read_animation(const Json& item, const std::string& where) {
    Animation animation;
    animation.name = json_read::string_of(item, "name", where);
    float last = 0;
    // Collects the latest key time over all the timelines and events, used below when the file
    // gives no duration.
    auto note = [&](float time) { last = std::max(last, time); };
    for_each_item(item, "bones", where, [&](const Json& entry, const std::string& at) {
      const int bone = bone_named(entry, "bone", at);
      const std::pair<const char*, BoneProperty> kinds[] = {
          {"rotate", BoneProperty::Rotate}, {"translate", BoneProperty::Translate}, {"scale", BoneProperty::Scale}};
      for (const auto& [key, property] : kinds) {
        auto keys = bone_keys(entry, key, at);
        // A property without keys gets no timeline, so the timelines stored here have at least one
        // key, and back() below is valid.
        if (keys.empty()) continue;
        // Only the last key is noted and bone keys are not sorted here, so the file should list
        // them by ascending time.
        note(keys.back().time);
        animation.bone_timelines.push_back({bone, property, std::move(keys)});
      }
    });
    for_each_item(item, "slots", where, [&](const Json& entry, const std::string& at) {
      const int slot = slot_named(entry, at);
      AttachmentTimeline attachments{slot, {}};
      for_each_item(entry, "attachment", at, [&](const Json& key, const std::string& k) {
        // A key without a name stores an empty one, which hides the slot's attachment from that
        // time on.
        attachments.keys.push_back({json_read::float_of(key, "time", k), json_read::string_or(key, "name", "", k)});
        note(attachments.keys.back().time);
      });
      if (!attachments.keys.empty()) animation.attachment_timelines.push_back(std::move(attachments));
      ColorTimeline colors{slot, {}};
      for_each_item(entry, "color", at, [&](const Json& key, const std::string& k) {
        colors.keys.push_back({json_read::float_of(key, "time", k), color_or(key, "color", k),
                               json_read::bool_or(key, "stepped", false, k)});
        note(colors.keys.back().time);
      });
      // The attachment and colour timelines of one slot are stored separately, so an entry may
      // have either, both or neither.
      if (!colors.keys.empty()) animation.color_timelines.push_back(std::move(colors));
    });
    for_each_item(item, "events", where, [&](const Json& entry, const std::string& at) {
      EventKey key;
      key.time = json_read::float_of(entry, "time", at);
      const std::string name = json_read::string_of(entry, "name", at);
      key.data = data_.find_event(name);
      if (!key.data) json_read::fail(at, fmt::format("unknown event '{}'", name));
      // Values left out of the key come from the event's definition: if the event has int 3 and
      // the key gives only a float, the key carries int 3 and its own float.
      key.int_value = json_read::int_or(entry, "int", key.data->int_value, at);
      key.float_value = json_read::float_or(entry, "float", key.data->float_value, at);
      key.string_value = json_read::string_or(entry, "string", key.data->string_value, at);
      note(key.time);
      animation.events.push_back(std::move(key));
    });
    // Events may be listed in any order. The stable sort keeps file order for those at the same
    // time, and event_time relies on the ascending order to return the earliest match.
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
    // With a last rotate key at 1.5 and an event at 2, the duration is 2. An authored duration is
    // taken as it is, even when it is shorter than the last key.
    animation.duration = json_read::float_or(item, "duration", last, where);
    data_.animations.push_back(std::move(animation));
  }

  SkeletonData& data_;
  AssetResolver& resolver_;
};

// Returns the first match or -1. It reads name directly from the element, so it suits bones, slots
// and animations; skins and events are held by pointer and have their own loops.
template <class Items>
int index_by_name(const Items& items, std::string_view name) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void Skin::set_attachment(int slot, RegionAttachment attachment) {
  for (Entry& entry : entries_) {
    if (entry.slot == slot && entry.attachment.name == attachment.name) {
      // Overwriting in place keeps the entry's address, so a slot already pointing at it sees the
      // new attachment.
      entry.attachment = std::move(attachment);
      return;
    }
  }
  // Growing the vector can move the entries, so pointers obtained from find before this, including
  // those held by slots, must be resolved again.
  entries_.push_back({slot, std::move(attachment)});
}

const RegionAttachment* Skin::find(int slot, std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.slot == slot && entry.attachment.name == name) return &entry.attachment;
  }
  return nullptr;
}

void Skin::add_skin(const Skin& other) {
  // The attachments are copied, so later changes to the other skin do not show here, though the
  // sprites remain shared.
  for (const Entry& entry : other.entries_) set_attachment(entry.slot, entry.attachment);
}

int SkeletonData::find_bone(std::string_view name) const { return index_by_name(bones, name); }
int SkeletonData::find_slot(std::string_view name) const { return index_by_name(slots, name); }

// The skin returned can be modified even though the data is const, because constness does not pass
// through the unique_ptr.
Skin* SkeletonData::find_skin(std::string_view name) const {
  for (const auto& skin : skins) {
    if (skin->name() == name) return skin.get();
  }
  return nullptr;
}

const EventData* SkeletonData::find_event(std::string_view name) const {
  for (const auto& event : events) {
    if (event->name == name) return event.get();
  }
  return nullptr;
}

// The pointer refers into the animations vector, so adding or removing animations can invalidate
// it.
const Animation* SkeletonData::find_animation(std::string_view name) const {
  const int index = index_by_name(animations, name);
  return index < 0 ? nullptr : &animations[static_cast<std::size_t>(index)];
}

std::optional<float> SkeletonData::animation_duration(std::string_view name) const {
  const Animation* animation = find_animation(name);
  // An empty result means there is no such animation, which keeps it apart from one whose duration
  // is 0.
  return animation ? std::optional<float>(animation->duration) : std::nullopt;
}

// Gives no value both when the animation is unknown and when it lacks the event, so callers cannot
// tell the two apart.
std::optional<float> SkeletonData::event_time(std::string_view animation_name, std::string_view event) const {
  if (const Animation* animation = find_animation(animation_name)) {
    for (const EventKey& key : animation->events) {
      if (key.data->name == event) return key.time;
    }
  }
  return std::nullopt;
}

std::shared_ptr<SkeletonData> SkeletonData::parse(std::string_view json, AssetResolver& resolver) {
  auto data = std::make_shared<SkeletonData>();
  // An error thrown while reading leaves through here and the half-filled data is released, so
  // callers never receive a partial skeleton.
  SkeletonReader(*data, resolver).read(json_read::parse_object(json));
  return data;
}

}  // namespace engine::skeleton
