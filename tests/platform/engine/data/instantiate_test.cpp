/*
 * Checks what copying a template or a live object produces: remapped references, names, placement,
 * target scene and the order of callbacks. Templates come from files through the resolver or from
 * builder functions in code, and both go through the same instantiate call. The log and the
 * `ready` flag belong to the process, so they are reset before use. The last test boots a whole
 * engine from a data folder instead of using the fixture.
 */
#include <gtest/gtest.h>

#include "authored_fixture.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/code_templates.hpp"
#include "engine/data/instantiate.hpp"
#include "engine/data/scene_file_loader.hpp"
#include "engine/log/log_capture.hpp"

namespace engine::testing {
namespace {

class InstantiateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    register_authored_fixture();
    calls().clear();
    // Also process-wide: left true by an earlier test, it would let the ordering test succeed
    // whatever the order.
    Jar::ready() = false;
    icon_->set_path("Icons/Star");
    resolver_.add("Icons/Star", icon_);
  }
  // Gives null both for a path that resolves to nothing and for an asset that is not a Template.
  std::shared_ptr<Template> load(const char* path) {
    return std::dynamic_pointer_cast<Template>(resolver_.resolve(path, typeid(Template)));
  }

  Engine engine_;
  FakeResolver resolver_{engine_};
  std::shared_ptr<Icon> icon_ = std::make_shared<Icon>();
};

TEST_F(InstantiateTest, CopyRemapsInnerReferencesKeepsOuterOnesAndSharesAssets) {
  const auto remap = load("remap");
  ASSERT_TRUE(remap);
  SceneObject& outside = engine_.create_object("Outside");
  // Planted in the template by hand: a reference to an object outside the copied tree, which has
  // no counterpart in the copy and so must stay as it is.
  remap->root()->get_component<Probe>()->target_ = outside.ref();

  SceneObject* copy = instantiate(remap);
  ASSERT_NE(copy, nullptr);
  SceneObject& a = copy->transform().child(0).object();
  SceneObject& b = copy->transform().child(1).object();
  auto& probe = *copy->get_component<Probe>();
  auto& a_probe = *a.get_component<Probe>();
  // Only the root's name gets the suffix; the children keep theirs.
  EXPECT_EQ(copy->name(), "Holder(Clone)");
  EXPECT_EQ(a.name(), "A");
  EXPECT_EQ(b.name(), "B");
  EXPECT_EQ(copy->scene(), engine_.active_scene());
  EXPECT_EQ(probe.peer_.get(), &a_probe);
  EXPECT_EQ(a_probe.peer_.get(), &probe);
  ASSERT_EQ(probe.links_.size(), 2u);
  EXPECT_EQ(probe.links_[0].object.get(), &a);
  EXPECT_EQ(probe.links_[1].object.get(), &b);
  EXPECT_EQ(probe.links_[1].probe.get(), b.get_component<Probe>());
  EXPECT_EQ(probe.target_.get(), &outside);
  EXPECT_EQ(probe.icon_, icon_);
  // This Probe is disabled, yet its awake is in the log below. A disabled component does not hold
  // awake back; an inactive object does, as with B.
  EXPECT_FALSE(a_probe.enabled());
  EXPECT_FALSE(b.active_self());

  // Creation ran for the active part only; the inactive child waits for activation.
  EXPECT_EQ(calls(), (std::vector<std::string>{"Holder(Clone).awake", "A.awake"}));
  b.set_active(true);
  EXPECT_EQ(calls().back(), "B.awake");

  // The binding targets the copy's child, not the template's.
  probe.clicked_.invoke();
  // Had the target not been remapped, the count would have gone up on the template's child, which
  // is why both are read.
  EXPECT_EQ(a_probe.bumps_, 1);
  EXPECT_EQ(remap->root()->transform().child(0).object().get_component<Probe>()->bumps_, 0);

  // The template stays as loaded.
  probe.count_ = 99;
  // The copy is changed after the fact to show that it shares neither fields nor names with its
  // source.
  a.set_name("Renamed");
  EXPECT_EQ(remap->root()->get_component<Probe>()->count_, 7);
  EXPECT_EQ(remap->root()->transform().child(0).object().name(), "A");
}

TEST_F(InstantiateTest, PlacementFormsAndTheTargetScene) {
  const auto remap = load("remap");
  SceneObject& parent = engine_.create_object("Parent");
  parent.transform().set_position({10, 0, 0});
  SceneObject& persistent = engine_.create_object("Persistent");
  engine_.dont_destroy_on_load(persistent);
  remap->root()->transform().set_local_position({1, 2, 3});

  // With a parent alone, the template's local position is kept and taken relative to that parent.
  SceneObject& local = *instantiate(remap, parent.transform());
  EXPECT_EQ(local.transform().parent(), &parent.transform());
  EXPECT_EQ(local.transform().local_position(), (Vector3{1, 2, 3}));

  SceneObject& posed = *instantiate(remap, {5, 5, 5}, Quaternion::identity(), parent.transform());
  EXPECT_EQ(posed.transform().position(), (Vector3{5, 5, 5}));
  // A given pose is in world space, so the parent's position is subtracted: 5 - 10 = -5 on x,
  // while y and z stay 5.
  EXPECT_EQ(posed.transform().local_position(), (Vector3{-5, 5, 5}));

  // A persistent original's copy goes to the active scene, at the original's world pose.
  persistent.transform().set_position({0, 7, 0});
  SceneObject& copy = instantiate(persistent);
  EXPECT_EQ(copy.scene(), engine_.active_scene());
  EXPECT_EQ(copy.name(), "Persistent(Clone)");
  EXPECT_EQ(copy.transform().position(), (Vector3{0, 7, 0}));
  // An empty template pointer gives null, which is why this form returns a pointer and the one
  // taking an object a reference.
  EXPECT_EQ(instantiate(std::shared_ptr<Template>()), nullptr);
}

TEST_F(InstantiateTest, CreationOfALaterObjectRunsBeforeAnEarlierOnesEnableInSceneLoadsAndInstantiate) {
  ASSERT_TRUE(populate_scene(nlohmann::json::parse(fixture_text("batch.scene.json")), "batch.scene.json", engine_,
                             engine_.active_scene(), resolver_));
  // Jar logs nothing, so the two entries come from two Gates. SetUp left `ready` false, so "true"
  // means that a Jar's awake ran before the first Gate's enable.
  EXPECT_EQ(calls(), (std::vector<std::string>{"gate saw ready=true", "gate saw ready=true"}));
  EXPECT_NE(engine_.find("FromTemplate/G"), nullptr);

  calls().clear();
  // The scene load left this true; without the reset the next check would hold even if instantiate
  // ran the callbacks in the wrong order.
  Jar::ready() = false;
  instantiate(load("batch"));
  EXPECT_EQ(calls(), (std::vector<std::string>{"gate saw ready=true"}));
}

TEST_F(InstantiateTest, TemplatesThatInstanceEachOtherAreACycle) {
  LogCapture capture;
  const auto loop = load("loop_a");
  EXPECT_TRUE(capture.contains(LogLevel::Error, "loop_a.prefab.json: templates instance each other in a cycle"));
  // The inner instance is skipped with a warning; the outer templates still load.
  ASSERT_TRUE(loop);
  // The child is loop_a's instance of the other template. What it would have held is the instance
  // leading back to loop_a, so it ends up with no children.
  EXPECT_EQ(loop->root()->transform().child(0).object().transform().child_count(), 0u);
}

TEST_F(InstantiateTest, CodeTemplatesAreBuiltOnceAndUsedLikeFiles) {
  CodeTemplates templates;
  int builds = 0;
  // The builder captures locals by reference and runs inside get, which supplies the engine, so
  // those locals must still exist at that call.
  templates.add("UI/FadeScreen", [&](SceneObject& root) {
    ++builds;
    root.add_component<Probe>().title_ = "fade";
    engine_.create_object("Panel", &root.transform()).add_component<Probe>();
  });
  const auto built = templates.get("UI/FadeScreen", engine_);
  ASSERT_TRUE(built);
  // The same pointer comes back, not an equal template, and the builder does not run again.
  EXPECT_EQ(templates.get("UI/FadeScreen", engine_), built);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(templates.get("UI/Missing", engine_), nullptr);
  EXPECT_TRUE(calls().empty());  // never live

  SceneObject* copy = instantiate(built);
  // The root is named after the last part of the path: "UI/FadeScreen" gives "FadeScreen", then
  // the suffix.
  EXPECT_EQ(copy->name(), "FadeScreen(Clone)");
  EXPECT_EQ(copy->get_component<Probe>()->title_, "fade");
  EXPECT_EQ(calls(), (std::vector<std::string>{"FadeScreen(Clone).awake", "Panel.awake"}));

  LogCapture capture;
  const std::string files[] = {"UI/Other", "UI/FadeScreen"};
  // False means a conflict was found. One of the two file paths is also a code template, hence
  // exactly one error.
  EXPECT_FALSE(templates.check_no_file_conflicts(files));
  EXPECT_EQ(capture.count(LogLevel::Error), 1u);
  EXPECT_TRUE(capture.contains("'UI/FadeScreen'"));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// An object made by a callback of the boot scene's file (and moved out of the
// scene at once) still gets its own callbacks.
TEST(SceneFileActivationTest, ObjectsMadeByCallbacksOfALoadingSceneWake) {
  register_authored_fixture();
  // No fixture clears the log for this test.
  calls().clear();
  EngineConfig config;
  config.asset_root = std::string(GAME_TEST_DATA_DIR) + "/spawning";
  config.load_build_list = true;
  Engine engine(config);
  engine.step();
  SceneObject* spawned = engine.find("Spawned");
  ASSERT_NE(spawned, nullptr);
  EXPECT_TRUE(spawned->active_in_hierarchy());
  // Exactly one entry: the object that left the scene during the load is neither missed nor woken
  // twice.
  EXPECT_EQ(calls(), (std::vector<std::string>{"Spawned.awake"}));
}

}  // namespace
}  // namespace engine::testing
