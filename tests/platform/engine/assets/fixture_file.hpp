#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine::testing_support {

// Bytes of a file under tests/data/assets/; empty when it cannot be read.
inline std::vector<std::uint8_t> read_asset_fixture(const std::string& name) {
  std::ifstream in(std::string(GAME_TEST_DATA_DIR) + "/assets/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace engine::testing_support
