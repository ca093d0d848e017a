#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace engine::tw {

// Slots in fixed-size chunks: an element never moves, so references stay
// valid while callbacks create more slots. Grows a chunk at a time; a
// truncated pool hands its slots out again reset.
template <class T, std::size_t ChunkSize = 512>
class StablePool {
 public:
  T& operator[](std::size_t index) { return chunks_[index / ChunkSize][index % ChunkSize]; }
  const T& operator[](std::size_t index) const { return chunks_[index / ChunkSize][index % ChunkSize]; }
  std::size_t size() const { return size_; }
  // Appends a default slot and returns its index.
  std::size_t grow() {
    if (size_ == chunks_.size() * ChunkSize) {
      chunks_.push_back(std::make_unique<T[]>(ChunkSize));
    } else if (size_ < used_) {
      (*this)[size_] = T{};
    }
    used_ = std::max(used_, size_ + 1);
    return size_++;
  }
  // Makes room for `count` slots without handing any out.
  void reserve(std::size_t count) {
    while (chunks_.size() * ChunkSize < count) chunks_.push_back(std::make_unique<T[]>(ChunkSize));
  }
  // Drops the slots from `size` on; their memory stays for later growth.
  void truncate(std::size_t size) { size_ = std::min(size_, size); }

 private:
  std::vector<std::unique_ptr<T[]>> chunks_;
  std::size_t size_ = 0;
  std::size_t used_ = 0;  // slots ever handed out
};

// Reusable buffers handed out by index; a released buffer is cleared but
// keeps its memory for the next user. Buffers never move.
template <class Buffer>
class BufferPool {
 public:
  std::int32_t acquire() {
    if (free_.empty()) {
      buffers_.emplace_back();
      return static_cast<std::int32_t>(buffers_.size() - 1);
    }
    const std::int32_t index = free_.back();
    free_.pop_back();
    return index;
  }
  void release(std::int32_t index) {
    buffers_[static_cast<std::size_t>(index)].clear();
    free_.push_back(index);
  }
  Buffer& operator[](std::int32_t index) { return buffers_[static_cast<std::size_t>(index)]; }

 private:
  std::deque<Buffer> buffers_;
  std::vector<std::int32_t> free_;
};

}  // namespace engine::tw
