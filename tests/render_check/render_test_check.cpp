#include <cstdio>

#include "engine/assets/png_codec.hpp"
#include "engine/io/file_system.hpp"
#include "support/render_test_checks.hpp"

// Checks a screenshot of the "RenderTest" scene: exits 0 when it shows every
// authored case, else prints what is wrong and exits 1.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: render_test_check FILE.png\n");
    return 2;
  }
  const auto bytes = engine::fs::read_bytes(argv[1]);
  const auto image = bytes ? engine::decode_png(*bytes) : std::nullopt;
  if (!image) {
    std::fprintf(stderr, "%s: not a readable PNG\n", argv[1]);
    return 1;
  }
  const auto failures = test_support::render_test::check_render_test_image(*image);
  for (const auto& failure : failures) std::fprintf(stderr, "%s\n", failure.c_str());
  return failures.empty() ? 0 : 1;
}
