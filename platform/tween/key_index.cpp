/*
 * Hash table with linear probing over a power-of-two array, kept at most half full so that every
 * probe meets an empty entry and ends.
 */
#include "tween/key_index.hpp"

namespace engine::tw {
namespace {

std::uint64_t mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

}  // namespace

// The mask replaces a modulo and works only for power-of-two sizes.
std::size_t KeyIndex::slot_of(Key key) const {
  return mix(key.value ^ mix(key.kind)) & (entries_.size() - 1);
}

std::size_t KeyIndex::probe(Key key) const {
  std::size_t i = slot_of(key);
  while (entries_[i].used && !(entries_[i].key == key)) i = (i + 1) & (entries_.size() - 1);
  return i;
}

std::int32_t KeyIndex::find(Key key) const {
  if (entries_.empty()) return kNone;
  const Entry& entry = entries_[probe(key)];
  return entry.used ? entry.head : kNone;
}

// May grow even for a known key, and growth moves the entries, so a returned reference must not be
// kept across another call. At 64 entries, the check grows the table once 32 keys are in use.
std::int32_t& KeyIndex::head(Key key) {
  if ((used_ + 1) * 2 > entries_.size()) grow();
  Entry& entry = entries_[probe(key)];
  if (!entry.used) {
    entry = Entry{key, kNone, true};
    ++used_;
  }
  return entry.head;
}

// Backward-shift deletion keeps every run of linear probing unbroken.
void KeyIndex::erase(Key key) {
  if (entries_.empty()) return;
  const std::size_t mask = entries_.size() - 1;
  std::size_t hole = probe(key);
  if (!entries_[hole].used) return;
  entries_[hole].used = false;
  --used_;
  for (std::size_t i = (hole + 1) & mask; entries_[i].used; i = (i + 1) & mask) {
    // With 64 entries, hole 63 and i 1, an entry with home 0 stays: moved to 63, a probe from 0
    // would miss it.
    const std::size_t home = slot_of(entries_[i].key);
    // Move the entry into the hole unless its home lies cyclically in (hole, i].
    const bool stays = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
    if (stays) continue;
    entries_[hole] = entries_[i];
    entries_[i].used = false;
    hole = i;
  }
}

void KeyIndex::reserve(std::size_t keys) {
  while (keys * 2 > entries_.size()) grow();
}

void KeyIndex::clear() {
  for (Entry& entry : entries_) entry.used = false;
  used_ = 0;
}

// Home slots depend on the size, so each entry is hashed again. The doubled table is at most a
// quarter full, so head() does not grow it again.
void KeyIndex::grow() {
  std::vector<Entry> old = std::move(entries_);
  entries_.assign(old.empty() ? 64 : old.size() * 2, Entry{});
  used_ = 0;
  for (const Entry& entry : old) {
    if (entry.used) head(entry.key) = entry.head;
  }
}

}  // namespace engine::tw
