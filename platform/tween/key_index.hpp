#pragma once

#include <cstdint>
#include <vector>

namespace engine::tw {

// Open-addressing map from a two-word key to the first tween slot of its
// list (the lists themselves are intrusive, inside the tween records).
// Memory grows only when more keys are live than ever before.
class KeyIndex {
 public:
  struct Key {
    std::uint64_t kind = 0;
    std::uint64_t value = 0;
    bool operator==(const Key&) const = default;
  };
  static constexpr std::int32_t kNone = -1;

  std::int32_t find(Key key) const;
  // The head of the key's list, inserted as kNone when the key is new.
  std::int32_t& head(Key key);
  void erase(Key key);
  void reserve(std::size_t keys);
  void clear();

 private:
  struct Entry {
    Key key;
    std::int32_t head = kNone;
    bool used = false;
  };
  std::size_t slot_of(Key key) const;
  std::size_t probe(Key key) const;  // the key's entry or the empty one that ends its run
  void grow();

  std::vector<Entry> entries_;
  std::size_t used_ = 0;
};

}  // namespace engine::tw
