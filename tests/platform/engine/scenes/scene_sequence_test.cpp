/*
 * Plays through longer sequences of scenes: a detour over an empty scene, an additive scene that
 * takes over and hands back, refused requests, and an object that changes scene. The constructor
 * boots S1 with its object Home and empties the log, so tests start with S1 active and see just
 * their own events. Creating a scene, activating one and moving an object take effect at once,
 * while loads and unloads wait for the next step.
 */
#include "engine/log/log_capture.hpp"
#include "platform/engine/scenes/scene_fixture.hpp"

namespace engine::testing {
namespace {

class SceneSequenceTest : public SceneTest {
 protected:
  SceneSequenceTest() : SceneTest("S1") {
    build("S1", [this](Engine&) { add_recorded("Home"); });
    build("Offer", [this](Engine&) {
      add_recorded("OfferRoot");
      add_recorded("Listener");
    });
    build("Target", [this](Engine&) { add_recorded("Goal"); });
    engine_.step();
    take();
  }

  std::vector<std::string> root_names(const Scene& scene) {
    std::vector<std::string> names;
    for (const auto& root : scene.root_objects()) names.push_back(root->name());
    return names;
  }
};

TEST_F(SceneSequenceTest, ViaEmptyScene) {
  const Scene none = scenes().create_scene("None");
  ASSERT_TRUE(none.is_valid());
  EXPECT_EQ(scenes().loaded_count(), 2u);
  EXPECT_EQ(scenes().active().name(), "S1");
  // A created scene is loaded immediately but does not become active, and it raises neither a
  // loaded nor an active-scene event.
  EXPECT_TRUE(take_events().empty());

  auto unload = scenes().unload_async("S1");
  ASSERT_NE(unload, nullptr);
  EXPECT_EQ(unload->progress(), 0.f);
  engine_.step();
  // Home is torn down first, then None takes over as the active scene, and the unload is reported
  // last.
  EXPECT_EQ(take_events(), (CallLog{"Home.r.disable", "Home.r.destroy", "active-scene-changed S1 -> None",
                                    "scene-unloaded S1"}));
  EXPECT_TRUE(unload->is_done());
  EXPECT_EQ(unload->progress(), 1.f);
  EXPECT_EQ(scenes().active(), none);

  // The last loaded scene stays.
  EXPECT_EQ(scenes().unload_async(none), nullptr);
  // A single load may replace the last scene, which an unload may not, since it brings a
  // successor. None held no objects, so its unload is a single line.
  scenes().load_async("Target");
  engine_.step();
  EXPECT_EQ(take_events(), (CallLog{"scene-unloaded None", "Goal.r.awake", "Goal.r.enable",
                                    "active-scene-changed None -> Target", "scene-loaded Target Single"}));
  EXPECT_EQ(scenes().active().name(), "Target");
  EXPECT_EQ(scenes().loaded_count(), 1u);
}

TEST_F(SceneSequenceTest, OfferSceneLoadedAdditivelyThenHandedBack) {
  scenes().load_async("Offer", LoadSceneMode::Additive);
  engine_.step();
  EXPECT_EQ(take_events(), (CallLog{"OfferRoot.r.awake", "Listener.r.awake", "OfferRoot.r.enable",
                                    "Listener.r.enable", "scene-loaded Offer Additive"}));
  const Scene offer = scenes().by_name("offer");
  EXPECT_EQ(root_names(offer), (std::vector<std::string>{"OfferRoot", "Listener"}));
  EXPECT_EQ(scenes().active().name(), "S1");

  EXPECT_TRUE(scenes().set_active(offer));
  // Checked without a step in between: set_active raises its event during the call.
  EXPECT_EQ(take_events(), (CallLog{"active-scene-changed S1 -> Offer"}));
  // The persistent scene cannot be made active.
  EXPECT_FALSE(scenes().set_active(engine_.persistent_scene()));

  scenes().unload_async(offer);
  engine_.step();
  // The Offer objects woke in the previous step, so their starts are due in this one and run
  // before the unload removes them. Offer was active, so the role returns to S1.
  EXPECT_EQ(take_events(),
            (CallLog{"OfferRoot.r.start", "Listener.r.start", "OfferRoot.r.disable", "Listener.r.disable",
                     "OfferRoot.r.destroy", "Listener.r.destroy", "active-scene-changed Offer -> S1",
                     "scene-unloaded Offer"}));
  EXPECT_EQ(scenes().active().name(), "S1");
  EXPECT_FALSE(scenes().is_loaded("Offer"));
}

TEST_F(SceneSequenceTest, CreateAndUnloadRefuseNamesAndTheLastScene) {
  LogCapture capture;
  // "s1" clashes with the loaded S1, because scene names are compared without case. The result is
  // an invalid Scene and one error.
  EXPECT_FALSE(scenes().create_scene("s1").is_valid());
  EXPECT_EQ(capture.count(LogLevel::Error), 1u);
  // Three refusals with three reasons: S1 is the last loaded scene, Offer is not loaded, and the
  // persistent scene cannot be unloaded.
  EXPECT_EQ(scenes().unload_async("S1"), nullptr);
  EXPECT_EQ(scenes().unload_async("Offer"), nullptr);
  EXPECT_EQ(scenes().unload_async(engine_.persistent_scene()), nullptr);
}

TEST_F(SceneSequenceTest, RootObjectMovesToAnotherLoadedScene) {
  const Scene extra = scenes().create_scene("Extra");
  SceneObject* home = engine_.find("Home");
  scenes().move_to_scene(*home, extra);
  EXPECT_EQ(home->scene(), extra);
  EXPECT_EQ(root_names(extra), (std::vector<std::string>{"Home"}));
  // S1 stays loaded and active even with no objects left.
  EXPECT_TRUE(scenes().active().root_objects().empty());
}

}  // namespace
}  // namespace engine::testing
