/*
 * Runs a SimpleIndicatorPanel frame by frame and checks its fill bar, its slide between two places
 * and the particles that depend on both. The fixture wires the panel to a slider, a particle
 * object and two marked places; each test then calls the panel and steps the engine in 0.1 s
 * frames, because bar and panel move over time. FakeTool raises the events that the panel
 * subscribes to, and MultipleVisiblePositions swaps the place where the panel shows.
 */
#include <string>

#include "engine/core/errors.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/pizza/pizza_fixture.hpp"
#include "game/pizza/progress/multiple_visible_positions.hpp"
#include "game/pizza/progress/simple_indicator_panel.hpp"

namespace pizza_testing {
namespace {

// A tool that raises the four indicator events.
class FakeTool : public IIndicatorController {
 public:
  // Public so that a test can raise them; the overrides below only pass the panel's handlers on to
  // these events, and size() then tells how many are still connected.
  engine::Event<float> increment, progress, maxValue;
  engine::Event<bool> visible;
  void AddIncrementIndicatorProgress(FloatHandler h) override { increment.add(std::move(h)); }
  void RemoveIncrementIndicatorProgress(const FloatHandler& h) override { increment.remove(h); }
  void AddSetIndicatorProgress(FloatHandler h) override { progress.add(std::move(h)); }
  void RemoveSetIndicatorProgress(const FloatHandler& h) override { progress.remove(h); }
  void AddSetIndicatorVisible(BoolHandler h) override { visible.add(std::move(h)); }
  void RemoveSetIndicatorVisible(const BoolHandler& h) override { visible.remove(h); }
  void AddSetIndicatorMaxValue(FloatHandler h) override { maxValue.add(std::move(h)); }
  void RemoveSetIndicatorMaxValue(const FloatHandler& h) override { maxValue.remove(h); }
};

class IndicatorPanelTest : public PizzaTest {
 protected:
  IndicatorPanelTest() {
    engine::SceneObject& bar = engine_.create_object_with_transform<engine::ui::RectTransform>("Bar", nullptr);
    slider_ = &bar.add_component<engine::ui::Slider>();
    slider_->set_range(0, 1);
    particles_ = &engine_.create_object("Particles");
    // The two places differ in height and in turn about z, so a test can tell a finished slide
    // from one that moved but did not rotate.
    shown_ = &Place("Shown", {0, -3, 0}, 0);
    hidden_ = &Place("Hidden", {0, -8, 0}, 90);
    engine::SceneObject& object = engine_.create_object("Panel");
    panel_ = &object.add_component<SimpleIndicatorPanel>();
    panel_->slider = slider_->ref_as<engine::ui::Slider>();
    panel_->particlesHandler = particles_->ref();
    panel_->panelRect = object.transform().ref_as<engine::Transform>();
    panel_->visiblePosition = shown_->ref_as<engine::Transform>();
    panel_->invisiblePosition = hidden_->ref_as<engine::Transform>();
    Step();  // the panel's first frame
  }
  engine::Transform& Place(const std::string& name, engine::Vector3 position, float z_degrees) {
    engine::Transform& place = engine_.create_object(name).transform();
    place.set_position(position);
    place.set_euler_angles({0, 0, z_degrees});
    return place;
  }
  engine::Vector3 PanelPosition() { return panel_->object().transform().position(); }

  engine::ui::Slider* slider_ = nullptr;
  engine::SceneObject* particles_ = nullptr;
  engine::Transform* shown_ = nullptr;
  engine::Transform* hidden_ = nullptr;
  SimpleIndicatorPanel* panel_ = nullptr;
};

TEST_F(IndicatorPanelTest, TheBarFillsTowardItsTargetAndNeverMovesDown) {
  panel_->IncrementProgress();
  // At 0.1 s a frame and speed 2 the bar gains 0.2 per frame, so three frames give 0.6.
  Step(3);
  EXPECT_NEAR(slider_->value(), 0.6F, 1e-5F);
  Step(3);
  EXPECT_FLOAT_EQ(slider_->value(), 1.0F);  // half a second at speed 2, clamped to the maximum

  panel_->SetIndicatorMaxValue(4);
  EXPECT_FLOAT_EQ(panel_->GetIndicatorMaxValue(), 4.0F);
  panel_->SetIndicatorProgress(0.5F);  // lower than the bar: it stays
  Step(3);
  EXPECT_FLOAT_EQ(slider_->value(), 1.0F);
  // Adds to the target and not to the bar: 0.5 + 1.5 = 2. At speed 10 a frame is worth 1, so the
  // first takes the bar from 1 to 2 and the second must not carry it to 3.
  panel_->IncrementIndicatorProgress(1.5F);
  panel_->SetIndicatorFillSpeed(10);
  Step(2);
  EXPECT_FLOAT_EQ(slider_->value(), 2.0F);  // the bar stops where the target is reached or passed

  panel_->Restore();
  EXPECT_FLOAT_EQ(slider_->value(), 0.0F);
  // The target has to be cleared too, or the bar would climb again in these frames.
  Step(3);
  EXPECT_FLOAT_EQ(slider_->value(), 0.0F);
}

TEST_F(IndicatorPanelTest, FullBarsCanSwitchTheirParticlesOff) {
  panel_->inactiveParticlesAfterFill = true;
  panel_->IncrementIndicatorProgress(0.5F);
  // Four frames can add 0.8, enough for each half of the bar; only the second half fills it and
  // turns the particles off.
  Step(4);
  EXPECT_TRUE(particles_->active_self());
  panel_->IncrementIndicatorProgress(0.5F);
  Step(4);
  EXPECT_FALSE(particles_->active_self());
}

TEST_F(IndicatorPanelTest, ThePanelSlidesAndItsParticlesPlayOnlyOnceShown) {
  panel_->SetPanelVisible(true);
  EXPECT_FALSE(particles_->active_self());
  Step(10);
  EXPECT_NEAR(PanelPosition().y, -3.0F, 1e-4F);
  EXPECT_TRUE(particles_->active_self());

  panel_->SetPanelVisible(false);
  EXPECT_FALSE(particles_->active_self());  // at once
  Step(10);
  EXPECT_NEAR(PanelPosition().y, -8.0F, 1e-4F);
  EXPECT_NEAR(panel_->object().transform().euler_angles().z, 90.0F, 1e-3F);
  EXPECT_FALSE(particles_->active_self());
}

TEST_F(IndicatorPanelTest, AToolDrivesThePanelWhileConnected) {
  FakeTool tool;
  panel_->ConnectInterface(tool);
  // The new maximum comes first, since a bar limited to 1 could not reach 2.
  tool.maxValue.raise(3.0F);
  tool.increment.raise(1.0F);
  // Replaces the target of 1 that the increment set, so the bar ends at 2 and not 3.
  tool.progress.raise(2.0F);
  tool.visible.raise(true);
  EXPECT_FLOAT_EQ(panel_->GetIndicatorMaxValue(), 3.0F);
  Step(11);
  EXPECT_FLOAT_EQ(slider_->value(), 2.0F);
  EXPECT_TRUE(particles_->active_self());

  panel_->DisconnectInterface(tool);
  EXPECT_EQ(tool.increment.size() + tool.progress.size() + tool.maxValue.size() + tool.visible.size(), 0U);
}

TEST_F(IndicatorPanelTest, AStepChoosesTheVisiblePlaceByIndex) {
  auto& choice = engine_.create_object("Choice").add_component<MultipleVisiblePositions>();
  choice._indicatorPanel = panel_->ref_as<SimpleIndicatorPanel>();
  engine::Transform& left = Place("Left", {-5, 0, 0}, 0);
  // Only the second point is off x = 0, so the x check below shows that index 1 was taken.
  choice._listPoints = {shown_->ref_as<engine::Transform>(), left.ref_as<engine::Transform>()};
  choice.SetTransformByIndex(1);
  panel_->SetPanelVisible(true);
  Step(10);
  EXPECT_NEAR(PanelPosition().x, -5.0F, 1e-4F);
  // The nearest indices outside the two points; for -1 the text reads "-1 < 0 || -1 >=
  // _listPoints.Count".
  for (const int index : {-1, 2}) {
    try {
      choice.SetTransformByIndex(index);
      ADD_FAILURE() << index;
    } catch (const engine::IndexOutOfRangeError& error) {
      const std::string n = std::to_string(index);
      EXPECT_EQ(std::string(error.what()), n + " < 0 || " + n + " >= _listPoints.Count");
    }
  }
}

}  // namespace
}  // namespace pizza_testing
