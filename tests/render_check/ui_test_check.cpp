#include "support/screenshot_check_main.hpp"
#include "support/ui_test_checks.hpp"

// Checks a screenshot of the "UiTest" scene: exits 0 when it shows every
// authored case, else prints what is wrong and exits 1.
int main(int argc, char** argv) {
  return test_support::run_screenshot_check(argc, argv, "ui_test_check", test_support::ui_test::check_ui_test_image);
}
