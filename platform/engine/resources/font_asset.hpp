#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/asset.hpp"

namespace engine {

// A TrueType font file, kept as bytes for the text renderer.
class FontAsset final : public Asset {
 public:
  explicit FontAsset(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
