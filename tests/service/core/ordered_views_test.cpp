#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "service/core/ads/ads_interop.hpp"
#include "service/core/views/ordered_scene_object.hpp"
#include "service/core/views/ordered_views_manager.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

// Remembers what it was told; may run an action inside its callback.
class ProbeView final : public IOrderedView {
 public:
  void OnVisibilityChanged(bool now) override {
    visible = now;
    ++told;
    if (on_change) on_change(now);
  }
  bool visible = false;
  int told = 0;
  std::function<void(bool)> on_change;
};

class OrderedViewsTest : public ServiceTest {
 protected:
  void SetUp() override { Boot(); }
  std::shared_ptr<ProbeView>& View(const std::string& name) {
    auto& view = views_[name];
    if (!view) view = std::make_shared<ProbeView>();
    return view;
  }
  std::set<std::string> Visible() const {
    std::set<std::string> names;
    for (const auto& [name, view] : views_) {
      if (view && view->visible) names.insert(name);
    }
    return names;
  }
  std::map<std::string, std::shared_ptr<ProbeView>> views_;
};

TEST_F(OrderedViewsTest, OnlyTheViewsOfTheHighestOrderAreVisible) {
  enum Op { Add, Remove, Destroy, Ad, Refresh };
  struct Step {
    Op op;
    const char* name;
    int order;
    std::set<std::string> visible;
  };
  const Step steps[] = {
      {Add, "A", 0, {"A"}},          // the first view: order 1
      {Add, "B", 0, {"B"}},          // one above the top: 2
      {Add, "C", 5, {"C"}},
      {Add, "D", 5, {"C", "D"}},     // equal orders share the top
      {Add, "E", 3, {"C", "D"}},     // below the top: told hidden at once
      {Remove, "C", 0, {"D"}},
      {Remove, "D", 0, {"E"}},       // the next order shows again
      {Add, "A", 0, {"A"}},          // not of the top order: moved to the top (4)
      {Add, "A", 0, {"A"}},          // already of the top order: stays
      {Add, "B", 7, {"B"}},          // an explicit new order moves it
      {Add, "B", 7, {"B"}},
      {Ad, "", 1, {}},               // a fullscreen ad hides every view
      {Ad, "", 0, {"B"}},
      {Destroy, "B", 0, {}},         // gone without RemoveView
      {Refresh, "", 0, {"A"}},       // the lost top node is dropped with a warning
      {Remove, "Z", 0, {"A"}},       // not registered: nothing changes
  };
  int index = 0;
  for (const Step& step : steps) {
    switch (step.op) {
      case Add: OrderedViewsManager::AddView(View(step.name), step.order); break;
      case Remove:  // the view closes itself; the manager does not tell it
        OrderedViewsManager::RemoveView(View(step.name));
        View(step.name)->visible = false;
        break;
      case Destroy: views_.erase(step.name); break;
      case Ad: AdsInterop::isFullscreenAdVisible(step.order != 0); break;
      case Refresh: OrderedViewsManager::Refresh(); break;
    }
    EXPECT_EQ(Visible(), step.visible) << "step " << index;
    ++index;
  }
  EXPECT_EQ(views_["E"]->told, 3);  // hidden when added, shown when C and D left, hidden by A
  EXPECT_TRUE(log_.contains(engine::LogLevel::Info, "Your order: 3 < top order: 5 of KWO::testing::"));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Warning, "The view with order 7 was removed from memory"));
  EXPECT_EQ(OrderedViewsManager::GetNextOrder(), 5);
}

TEST_F(OrderedViewsTest, NullViewsAreRefused) {
  OrderedViewsManager::AddView(nullptr, 0);
  OrderedViewsManager::RemoveView(nullptr);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Ordered Views: You trying add is NULL"));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Ordered Views: You trying remove is NULL view"));
  EXPECT_FALSE(OrderedViewsManager::IsVisibilityAny());
}

TEST_F(OrderedViewsTest, AViewMayAddAndRemoveViewsInsideItsCallback) {
  View("low")->on_change = [this](bool visible) {
    if (!visible) OrderedViewsManager::AddView(View("popup"), 0);  // hidden by a newcomer: adds one more
  };
  OrderedViewsManager::AddView(View("low"), 1);
  OrderedViewsManager::AddView(View("high"), 0);
  EXPECT_EQ(Visible(), (std::set<std::string>{"popup"}));
  View("popup")->on_change = [this](bool visible) {
    if (!visible) OrderedViewsManager::RemoveView(View("high"));
  };
  OrderedViewsManager::AddView(View("top"), 9);
  OrderedViewsManager::RemoveView(View("top"));
  EXPECT_TRUE(View("popup")->visible);
  EXPECT_FALSE(View("high")->visible);
  EXPECT_EQ(OrderedViewsManager::GetNextOrder(), 4);  // popup (3) on top, high gone
}

TEST_F(OrderedViewsTest, AThrowingViewIsLoggedAndUnregistered) {
  View("bad")->on_change = [](bool) { throw std::runtime_error("view failed"); };
  OrderedViewsManager::AddView(View("ok"), 1);
  OrderedViewsManager::AddView(View("bad"), 2);
  EXPECT_TRUE(View("ok")->visible);  // shown again once the thrower left
  EXPECT_EQ(OrderedViewsManager::GetNextOrder(), 2);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "view failed"));
}

TEST_F(OrderedViewsTest, ASceneObjectHiddenByTheManagerStaysRegisteredUnlikeOneDisabledByTheScene) {
  auto make = [this](const char* name, int order) -> engine::SceneObject& {
    engine::SceneObject& object = engine_.create_object(name);
    object.add_component<OrderedSceneObject>().order = order;
    return object;
  };
  engine::SceneObject& low = make("Low", 1);
  engine::SceneObject& high = make("High", 2);
  EXPECT_FALSE(low.active_self());  // hidden by the manager
  EXPECT_TRUE(high.active_self());
  high.set_active(false);  // the scene disables it: it leaves
  EXPECT_TRUE(low.active_self());
  EXPECT_EQ(OrderedViewsManager::GetNextOrder(), 2);
  engine_.destroy_immediate(low);
  EXPECT_FALSE(OrderedViewsManager::IsVisibilityAny());
  EXPECT_FALSE(log_.contains(engine::LogLevel::Warning, "was removed from memory"));
}

}  // namespace
}  // namespace KWO::testing
