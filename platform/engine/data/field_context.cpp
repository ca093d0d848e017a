/*
 * Does the bookkeeping that turns ids into object references and back. Reading collects ids and
 * deferred callbacks, and resolve_references runs them at the end, since a reference may come
 * before its target in the file. Writing needs assign_id for the entries first, then use_id as
 * references are written, and is_used last.
 */
#include "engine/data/field_context.hpp"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/log/log.hpp"

namespace engine {

void ReadContext::warn(std::string_view problem) const {
  log_warning(fmt::format("{}: {} (object '{}', component '{}', field '{}')", file_, problem, object_path_, component_,
                          field_));
}

void ReadContext::add_id(const std::string& id, IdTarget target) {
  if (!ids_.emplace(id, target).second) warn(fmt::format("duplicate id '{}' ignored", id));
}

// The location is saved now, because the scopes that set it will have ended when apply runs.
void ReadContext::defer_reference(std::string id, std::function<void(const IdTarget&)> apply) {
  pending_.push_back(Pending{std::move(id), location(), std::move(apply)});
}

void ReadContext::after_references(std::function<void()> check) {
  checks_.push_back(Check{location(), std::move(check)});
}

void ReadContext::move_to(Location location) {
  object_path_ = std::move(location.object_path);
  component_ = std::move(location.component);
  field_ = std::move(location.field);
}

// Callbacks must not defer more work from here: growing either vector while it is looped over
// could invalidate the loop.
void ReadContext::resolve_references() {
  // Each reference and check runs at its own location, so it can warn too.
  Location saved = location();
  for (auto& pending : pending_) {
    move_to(std::move(pending.location));
    const auto it = ids_.find(pending.id);
    if (it == ids_.end()) {
      warn(fmt::format("reference to the missing id '{}'", pending.id));
    } else {
      pending.apply(it->second);
    }
  }
  pending_.clear();
  for (auto& check : checks_) {
    move_to(std::move(check.location));
    check.run();
  }
  checks_.clear();
  move_to(std::move(saved));
}

const IdTarget* CloneContext::find(const LifeToken* original) const {
  const auto it = copies_.find(original);
  return it == copies_.end() ? nullptr : &it->second;
}

void WriteContext::assign_id(const LifeToken* token, const LifeToken* same_as) {
  if (const auto it = index_.find(same_as); same_as && it != index_.end()) {
    index_[token] = it->second;
    return;
  }
  // The size before the push is the new entry's index: the first entry has index 0 and id "1".
  index_[token] = entries_.size();
  entries_.push_back(Entry{std::to_string(entries_.size() + 1)});
}

// The pointer leads into entries_ and lasts only until assign_id adds another entry.
const std::string* WriteContext::use_id(const LifeToken* token) {
  const auto it = index_.find(token);
  if (it == index_.end()) return nullptr;
  Entry& entry = entries_[it->second];
  entry.used = true;
  return &entry.id;
}

bool WriteContext::is_used(const std::string& id) const {
  // Ids are the entry numbers from 1.
  const auto index = std::strtoul(id.c_str(), nullptr, 10);
  // strtoul gives 0 for text without leading digits, which the lower bound refuses; "3" looks at
  // entries_[2].
  return index >= 1 && index <= entries_.size() && entries_[index - 1].used;
}

}  // namespace engine
