/*
 * Checks when a pointer click handed to a PointerClickBase gets through to its Click override.
 * Each case builds an object, optionally gives it a Button, adds a subclass that counts calls and
 * sends one click. The count must be 1 without a Button or with an interactable one, and 0 when
 * the Button is not interactable.
 */
#include "engine/ui/button.hpp"
#include "service/core/ui/pointer_click_base.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

class CountingClick final : public PointerClickBase {
 public:
  int clicks = 0;

 protected:
  void Click(engine::ui::PointerEventData&) override { ++clicks; }
};

struct ClickCase {
  const char* name;
  bool with_button;
  bool interactable;
  int clicks;
};

class PointerClickBaseTest : public ServiceTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(PointerClickBaseTest, ClicksReachClickOnlyWithoutAControlOrWhenItIsInteractable) {
  const ClickCase& c = GetParam();
  Boot();
  engine::SceneObject& object = engine_.create_object("Target");
  // Without a Button the interactable flag is not used, so its value in the NoControl case does
  // not matter.
  if (c.with_button) object.add_component<engine::ui::Button>().set_interactable(c.interactable);
  auto& target = object.add_component<CountingClick>();
  engine::ui::PointerEventData data;
  target.on_pointer_click(data);
  EXPECT_EQ(target.clicks, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(Controls, PointerClickBaseTest,
                         ::testing::Values(ClickCase{"NoControl", false, true, 1},
                                           ClickCase{"Interactable", true, true, 1},
                                           ClickCase{"NotInteractable", true, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace KWO::testing
