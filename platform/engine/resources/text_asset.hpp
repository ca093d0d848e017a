#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/asset.hpp"

namespace engine {

// A text file of the resources: its bytes, and its text as UTF-8 without a
// leading byte-order mark.
class TextAsset final : public Asset {
 public:
  TextAsset(std::string text, std::vector<std::uint8_t> bytes) : text_(std::move(text)), bytes_(std::move(bytes)) {}
  const std::string& text() const { return text_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::string text_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
