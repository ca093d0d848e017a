/*
 * Checks how UI canvases are built and how objects are placed on the service canvas.
 * CanvasConstructor makes a canvas together with its scaler, raycaster and, if none exists, an
 * event system; ServiceContainer keeps one such canvas for the whole run and puts instances and
 * components on it. The placement checks rely on child order, so they put another child on the
 * canvas before looking at first and last positions.
 */
#include "engine/core/transform.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "service/core/container/service_container.hpp"
#include "service/core/ui/canvas_constructor.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

namespace ui = engine::ui;

TEST_F(ServiceTest, CreateCanvasBuildsAScaledCanvasAndOneEventSystem) {
  ui::RectTransform* rect = nullptr;
  // This overload hands the rect transform back through its last parameter; the next one returns
  // it and takes the sorting order instead.
  ui::Canvas& world = CanvasConstructor::CreateCanvas("World", ui::RenderMode::WorldSpace, rect);
  ui::RectTransform& overlay = CanvasConstructor::CreateCanvas("Overlay", ui::RenderMode::ScreenSpaceOverlay, 12);

  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(&rect->object(), &world.object());
  EXPECT_EQ(world.object().name(), "World");
  EXPECT_EQ(world.render_mode, ui::RenderMode::WorldSpace);
  const auto* canvas = overlay.object().get_component<ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->render_mode, ui::RenderMode::ScreenSpaceOverlay);
  EXPECT_EQ(canvas->sorting_order, 12);
  EXPECT_NE(overlay.object().get_component<ui::GraphicRaycaster>(), nullptr);
  const auto* scaler = overlay.object().get_component<ui::CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->settings.mode, ui::ScaleMode::ScaleWithScreenSize);
  EXPECT_EQ(scaler->settings.match_mode, ui::ScreenMatchMode::Expand);

  // Two canvases were created, yet the second must reuse the event system that came with the
  // first.
  EXPECT_EQ(engine_.find_objects_of_type<ui::EventSystem>().size(), 1u);
  ASSERT_NE(ui::EventSystem::current(), nullptr);
  const auto* module = ui::EventSystem::current()->object().get_component<ui::PointerInputModule>();
  ASSERT_NE(module, nullptr);
  EXPECT_TRUE(module->force_module_active);
}

TEST_F(ServiceTest, AnExistingEventSystemIsKept) {
  engine::SceneObject& own = engine_.create_object("OwnEvents");
  auto& system = own.add_component<ui::EventSystem>();
  CanvasConstructor::CreateEventSystemIfNotExist();
  EXPECT_EQ(ui::EventSystem::current(), &system);
  // A search by name shows that no second object was added beside OwnEvents.
  EXPECT_EQ(engine_.find("EventSystem"), nullptr);
}

TEST_F(ServiceTest, TheServiceCanvasIsAnOverlayOnTheContainerForTheWholeRun) {
  Boot();
  ui::RectTransform& canvas = ServiceContainer::canvas();
  // A second access must return the same canvas, not build another.
  EXPECT_EQ(&ServiceContainer::canvas(), &canvas);
  EXPECT_EQ(canvas.object().name(), "ServiceCanvas");
  EXPECT_EQ(&canvas.parent()->object(), &ServiceContainer::gameObject());
  const auto* drawn = canvas.object().get_component<ui::Canvas>();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->render_mode, ui::RenderMode::ScreenSpaceOverlay);
  EXPECT_EQ(drawn->sorting_order, 32766);

  auto& image = ServiceContainer::AddComponentUI<ui::Image>();
  EXPECT_EQ(&image.object(), &canvas.object());

  engine_.scenes().load("MainMenu");
  // The frames let the scene load finish. The canvas outlives it because it belongs to the
  // persistent scene.
  Frames(2);
  EXPECT_FALSE(canvas.is_destroyed());
  EXPECT_TRUE(canvas.object().scene().is_persistent());
}

class InstantiateUITest : public ServiceTest {
 protected:
  InstantiateUITest() {
    engine::SceneObject& holder = engine_.create_object_with_transform<ui::RectTransform>("Holder");
    engine::SceneObject& made = engine_.create_object_with_transform<ui::RectTransform>("Panel", &holder.transform());
    // The panel sits under a holder, away from the service canvas, so instances have to change
    // parent. Its anchors, position and scale differ from the defaults, which makes a lost value
    // visible.
    template_ = ui::rect_of(made.transform());
    template_->set_anchor_min({0.0f, 1.0f});
    template_->set_anchor_max({0.0f, 1.0f});
    template_->set_anchored_position({30.0f, -40.0f});
    template_->set_local_scale({2.0f, 2.0f, 1.0f});
    ServiceContainer::InstantiateUI(template_->object(), false);  // an earlier child of the canvas
  }
  ui::RectTransform* template_ = nullptr;
};

TEST_F(InstantiateUITest, AddBeginningMakesTheFirstChildElseTheLast) {
  engine::SceneObject& first = ServiceContainer::InstantiateUI(template_->object(), true);
  engine::SceneObject& last = ServiceContainer::InstantiateUI(template_->object(), false);
  ui::RectTransform& canvas = ServiceContainer::canvas();
  // The child made in the constructor ends up in the middle: the instance added at the beginning
  // takes index 0, the earlier child 1 and the last instance 2.
  ASSERT_EQ(canvas.child_count(), 3);
  EXPECT_EQ(first.transform().sibling_index(), 0);
  EXPECT_EQ(last.transform().sibling_index(), 2);
  // Moving under the canvas must not rescale the instance: its local scale is still the
  // template's.
  EXPECT_EQ(last.transform().local_scale(), (engine::Vector3{2.0f, 2.0f, 1.0f}));
}

TEST_F(InstantiateUITest, TheInstanceTakesTheOriginalsAnchoredPosition) {
  engine::SceneObject& instance = ServiceContainer::InstantiateUI(template_->object(), false);
  const ui::RectTransform* rect = ui::rect_of(instance.transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->anchored_position(), (engine::Vector2{30.0f, -40.0f}));
  // The same anchored position means the same place only with the same anchors, so both are
  // compared.
  EXPECT_EQ(rect->anchor_min(), (engine::Vector2{0.0f, 1.0f}));
}

TEST_F(ServiceTest, CheckUIAgentPutsTheAgentOnTheCanvas) {
  EXPECT_FALSE(ProbeAgent::CheckUIAgent("Agents/Missing", true));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Warning, "KWO.Tests.ProbeAgent: Prefab not found to path Agents/Missing"));
  // A failed check must leave nothing behind, hence the empty canvas below.
  EXPECT_FALSE(ProbeAgent::CheckUIAgent("Agents/Empty", true));
  EXPECT_EQ(ServiceContainer::canvas().child_count(), 0);

  // Placed first, so that index 0 for the agent proves it was put in front and not merely added
  // alone.
  engine_.create_object("Other", &ServiceContainer::canvas());
  EXPECT_TRUE(ProbeAgent::CheckUIAgent("Agents/ProbeAgent", true));
  engine::Transform& placed = ProbeAgent::agent()->transform();
  EXPECT_EQ(placed.parent(), &ServiceContainer::canvas());
  EXPECT_EQ(placed.sibling_index(), 0);
  // The agent exists now, so the repeated call succeeds without another instance; the two children
  // are Other and the agent.
  EXPECT_TRUE(ProbeAgent::CheckUIAgent("Agents/ProbeAgent", true));
  EXPECT_EQ(ServiceContainer::canvas().child_count(), 2);
}

}  // namespace
}  // namespace KWO::testing
