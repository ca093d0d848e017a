/*
 * Checks how a scroll list fills itself from a group of templates and resizes its content panel.
 * The fixture builds the panel, layout and scroll view once per test, and List wires a new
 * controller to them. Activating the controller sets the scroll direction at once; the items and
 * the new content size come with the first frame, so tests call Step before they look at them.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/pizza/kit/scroll_view_controller.hpp"
#include "game/pizza/pizza_fixture.hpp"

namespace pizza_testing {
namespace {

using Game::Scripts::Vorlo::PrefabsGroup;
using Game::Scripts::Vorlo::ScrollViewController;

// A 500 x 120 layout group (spacing 10) over a content panel, and item
// templates 80 wide.
class ScrollListTest : public PizzaTest {
 protected:
  engine::SceneObject& Rect(const std::string& name, engine::Vector2 size,
                            engine::Transform* parent = nullptr) {
    engine::SceneObject& object =
        engine_.create_object_with_transform<engine::ui::RectTransform>(name, parent);
    RectOf(object).set_size_delta(size);
    return object;
  }
  // The unchecked cast is valid for objects made by Rect, which gives them a RectTransform; a
  // plain create_object does not ask for one.
  static engine::ui::RectTransform& RectOf(engine::SceneObject& object) {
    return static_cast<engine::ui::RectTransform&>(object.transform());
  }
  std::shared_ptr<engine::Template> Item(const std::string& name) {
    engine::SceneObject& root = Rect(name, {80, 80});
    root.set_active(false);
    return std::make_shared<engine::Template>(root);
  }
  ScrollViewController& List(bool horizontal, std::vector<std::shared_ptr<engine::Template>> prefabs) {
    engine::SceneObject& holder = engine_.create_object("List");
    // Stays inactive until all references are set, since activation already writes the direction
    // to scrollRect.
    holder.set_active(false);
    auto& group = holder.add_component<PrefabsGroup>();
    group.prefabs = std::move(prefabs);
    auto& list = holder.add_component<ScrollViewController>();
    list.horizontal = horizontal;
    list.prefabsGroup = group.ref_as<PrefabsGroup>();
    list.scrollRect = scroll_.ref_as<engine::ui::ScrollView>();
    list.contentPanel = RectOf(content_).ref_as<engine::ui::RectTransform>();
    list.layoutGroup = layout_.transform().ref_as<engine::Transform>();
    // Reads group.prefabs because the parameter has been moved from by now. An empty group gets a
    // spare item, so itemPrefab is set in either case.
    list.itemPrefab = group.prefabs.empty() ? Item("Template") : group.prefabs.front();
    holder.set_active(true);
    return list;
  }

  // These members initialize in the order written, which must stay: layout_ needs content_ as its
  // parent, and spacing_ adds the layout component to layout_ and sets its gap to 10.
  engine::SceneObject& content_ = Rect("Content", {500, 120});
  engine::SceneObject& layout_ = Rect("Layout", {500, 120}, &content_.transform());
  engine::ui::ScrollView& scroll_ = engine_.create_object("Scroll").add_component<engine::ui::ScrollView>();
  float spacing_ = (layout_.add_component<engine::ui::HorizontalLayout>().spacing = 10);
};

TEST_F(ScrollListTest, TheFirstFrameFillsTheListInOrderAndSizesTheContent) {
  auto& list = List(true, {Item("Cheese"), Item("Ham"), Item("Olives")});
  EXPECT_FALSE(scroll_.vertical);
  EXPECT_TRUE(scroll_.horizontal);
  EXPECT_TRUE(list.Items().empty());
  Step();
  ASSERT_EQ(list.Items().size(), 3U);
  std::vector<std::string> names;
  for (engine::Transform* child : layout_.transform().children()) names.push_back(child->object().name());
  EXPECT_EQ(names, (std::vector<std::string>{"Cheese(Clone)", "Ham(Clone)", "Olives(Clone)"}));
  // The lower-left offset moves to 500 - (10 + 80) x 3 = 230 (0 on y) while
  // the upper-right stays at (250, 60); then the content is re-centred.
  EXPECT_EQ(RectOf(content_).size_delta(), (engine::Vector2{20, 60}));
  // Without the re-centring the panel would sit halfway between (230, 0) and (250, 60), at (240,
  // 30).
  EXPECT_EQ(RectOf(content_).anchored_position(), (engine::Vector2{0, 0}));
}

TEST_F(ScrollListTest, AVerticalListOffsetsAlongYAndAnEmptyOneLeavesTheContent) {
  auto& vertical = List(false, {Item("Cheese")});
  Step();
  EXPECT_TRUE(scroll_.vertical);
  EXPECT_FALSE(scroll_.horizontal);
  // The lower-left offset moves to (0, 120 - (10 + 80)) under (250, 60).
  EXPECT_EQ(RectOf(content_).size_delta(), (engine::Vector2{250, 30}));
  EXPECT_EQ(vertical.Items().size(), 1U);

  // Shares the panel with the vertical list, which was filled in the frame before. The size
  // therefore stays at 250 x 30 if the empty list leaves it alone.
  auto& empty = List(true, {});
  Step();
  EXPECT_TRUE(empty.Items().empty());
  EXPECT_EQ(RectOf(content_).size_delta(), (engine::Vector2{250, 30}));
}

}  // namespace
}  // namespace pizza_testing
