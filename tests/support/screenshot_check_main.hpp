#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets/cpu_image.hpp"
#include "engine/assets/png_codec.hpp"
#include "engine/io/file_system.hpp"

namespace test_support {

// The body of a screenshot checker: reads the PNG named on the command line,
// prints what `check` finds wrong and returns 0 when it finds nothing.
template <class Check>
int run_screenshot_check(int argc, char** argv, const char* program, Check&& check) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.png\n", program);
    return 2;
  }
  const auto bytes = engine::fs::read_bytes(argv[1]);
  const auto image = bytes ? engine::decode_png(*bytes) : std::nullopt;
  if (!image) {
    std::fprintf(stderr, "%s: not a readable PNG\n", argv[1]);
    return 1;
  }
  const std::vector<std::string> failures = check(*image);
  for (const auto& failure : failures) std::fprintf(stderr, "%s\n", failure.c_str());
  return failures.empty() ? 0 : 1;
}

}  // namespace test_support
