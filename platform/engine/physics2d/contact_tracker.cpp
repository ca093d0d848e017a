/*
 * Compares the pairs touched in this step with those kept from the last one to tell enter, stay
 * and exit apart. The world calls touch() for the overlaps it finds, then finish_step() once,
 * which reports the pairs and resets their marks.
 */
#include "engine/physics2d/contact_tracker.hpp"

#include <algorithm>

#include "engine/physics2d/collider_2d.hpp"

namespace engine {

void ContactTracker::touch(Collider2D& a, Collider2D& b, bool trigger) {
  const std::uint64_t ia = a.instance_id();
  const std::uint64_t ib = b.instance_id();
  // Ordering the ids makes (7, 3) and (3, 7) one pair; the trigger flag keeps overlaps and
  // collisions separate.
  const Key key{std::min(ia, ib), std::max(ia, ib), trigger};
  if (const auto found = index_.find(key); found != index_.end()) {
    pairs_[found->second].touched = true;
    return;
  }
  index_.emplace(key, pairs_.size());
  pairs_.push_back(Pair{key, a.ref_as<Collider2D>(), b.ref_as<Collider2D>()});
}

void ContactTracker::collect(bool trigger, std::vector<ContactEvent>& out) const {
  for (const Pair& pair : pairs_) {
    if (pair.key.trigger != trigger) continue;
    const ContactPhase phase = !pair.touched ? ContactPhase::Exit : pair.fresh ? ContactPhase::Enter : ContactPhase::Stay;
    out.push_back(ContactEvent{phase, trigger, pair.a, pair.b});
  }
}

std::vector<ContactEvent> ContactTracker::finish_step() {
  std::vector<ContactEvent> events;
  collect(true, events);
  collect(false, events);
  std::erase_if(pairs_, [](const Pair& pair) { return !pair.touched; });
  // Erasing shifts positions in pairs_, so the index is built again.
  index_.clear();
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    pairs_[i].touched = false;
    pairs_[i].fresh = false;
    index_.emplace(pairs_[i].key, i);
  }
  return events;
}

}  // namespace engine
