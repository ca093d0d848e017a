#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.hpp"

namespace engine {

class Collider2D;

enum class ContactPhase { Enter, Stay, Exit };

struct ContactEvent {
  ContactPhase phase = ContactPhase::Enter;
  bool trigger = false;
  Ref<Collider2D> a;
  Ref<Collider2D> b;
};

// Turns the pairs found touching in each step into enter (first step),
// stay (every later step) and exit (the first step without them).
class ContactTracker {
 public:
  void touch(Collider2D& a, Collider2D& b, bool trigger);
  // The step's events: trigger pairs, then contact pairs, each in pair
  // creation order.
  std::vector<ContactEvent> finish_step();

 private:
  struct Key {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    bool trigger = false;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept {
      return std::hash<std::uint64_t>()(key.low * 0x9E3779B97F4A7C15ull ^ key.high) ^ (key.trigger ? 1u : 0u);
    }
  };
  struct Pair {
    Key key;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool touched = true;
    bool fresh = true;
  };
  void collect(bool trigger, std::vector<ContactEvent>& out) const;

  std::vector<Pair> pairs_;
  std::unordered_map<Key, std::size_t, KeyHash> index_;
};

}  // namespace engine
