#include "support/render_test_checks.hpp"
#include "support/screenshot_check_main.hpp"

// Checks a screenshot of the "RenderTest" scene: exits 0 when it shows every
// authored case, else prints what is wrong and exits 1.
int main(int argc, char** argv) {
  return test_support::run_screenshot_check(argc, argv, "render_test_check",
                                            test_support::render_test::check_render_test_image);
}
