/*
 * Checks the path from JSON text to live fields and back: text is loaded into templates or scenes
 * through the registered field descriptions, and templates are dumped to JSON again. The tests
 * compare field values, dumps and log records, so a wrong kind, default, reference or message
 * shows up. Tests on templates share the fixture's engine and resolver, while those that populate
 * a scene build their own engine, so that lookups by name find just the objects of that scene.
 */
#include <gtest/gtest.h>

#include "authored_fixture.hpp"
#include "engine/core/registration.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/field_registry.hpp"
#include "engine/data/object_reader.hpp"
#include "engine/data/object_writer.hpp"
#include "engine/data/scene_file_loader.hpp"
#include "engine/log/log_capture.hpp"

namespace engine::testing {
namespace {

class FieldRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shared `calls()` log is not cleared here, so it may hold entries of earlier tests. A
    // check on it has to look for one particular entry, not for an empty log.
    register_authored_fixture();
    // The asset's own path and its key in the resolver are the same string, so a reference written
    // out as a path leads back to this very object.
    icon_->set_path("Icons/Star");
    resolver_.add("Icons/Star", icon_);
  }

  std::shared_ptr<Template> load_template(const std::string& text, const std::string& path) {
    return load_template_text(text, path, resolver_, engine_);
  }

  Engine engine_;
  // Keeps a reference to the engine, so it must be declared after it: members are built in this
  // order and destroyed in reverse.
  FakeResolver resolver_{engine_};
  std::shared_ptr<Icon> icon_ = std::make_shared<Icon>();
};

TEST_F(FieldRegistryTest, EveryKindLoadsDumpsAndLoadsBackToTheSameDump) {
  LogCapture capture;
  const auto first = load_template(fixture_text("every_kind.prefab.json"), "EveryKind");
  ASSERT_TRUE(first && first->root());
  const nlohmann::json dumped = dump_template(*first->root());
  // Dump is compared with dump, not with the file, whose author may lay out the same data
  // differently. The second load gets another path, so equality also shows that the path does not
  // leak into the dump.
  const auto second = load_template(dumped.dump(), "EveryKindAgain");
  ASSERT_TRUE(second && second->root());
  EXPECT_EQ(dump_template(*second->root()), dumped);
  EXPECT_EQ(capture.count(LogLevel::Warning), 0u) << dumped.dump(2);

  // The values themselves, on the second load.
  SceneObject& root = *second->root();
  SceneObject& a = root.transform().child(0).object();
  SceneObject& b = root.transform().child(1).object();
  const auto& probe = *root.get_component<Probe>();
  EXPECT_FALSE(probe.enabled());
  EXPECT_EQ(probe.count_, -12);
  EXPECT_EQ(probe.title_, "пицца");
  EXPECT_EQ(probe.mood_, Mood::Happy);
  // Flags combine by bit: Left (1) and Right (4) give 5.
  EXPECT_EQ(static_cast<int>(probe.sides_), 5);
  EXPECT_FLOAT_EQ(probe.tint_.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(probe.tint_.a, 64.0f / 255.0f);
  EXPECT_EQ(probe.maybe_, std::optional<bool>(false));
  ASSERT_EQ(probe.links_.size(), 2u);
  // `a` and `b` are children of the second template, so these checks also fail if a reference
  // still led into the first one.
  EXPECT_EQ(probe.links_[0].object.get(), &a);
  EXPECT_EQ(probe.links_[0].probe.get(), a.get_component<Probe>());
  EXPECT_EQ(probe.links_[1].object.get(), &b);
  EXPECT_EQ(probe.target_.get(), &b);
  EXPECT_EQ(probe.peer_.get(), a.get_component<Probe>());
  // The two probes refer to each other, so whichever is read first names a component that comes
  // later. References can be resolved only once both exist.
  EXPECT_EQ(a.get_component<Probe>()->peer_.get(), &probe);
  EXPECT_EQ(probe.icon_, icon_);
  ASSERT_EQ(probe.scored_.persistent_calls().size(), 2u);
  EXPECT_EQ(probe.scored_.persistent_calls()[0].mode, CallArgumentMode::EventArgument);
  // The constant is a variant; std::get throws if the loader stored another type in it.
  EXPECT_EQ(std::get<Ref<SceneObject>>(probe.scored_.persistent_calls()[1].constant).get(), &a);
  EXPECT_EQ(b.get_component<SubProbe>()->extra_, "x");
  EXPECT_FALSE(b.active_self());
  EXPECT_EQ(root.tag(), "Player");
  EXPECT_EQ(root.layer(), 5);
  EXPECT_FLOAT_EQ(root.transform().local_euler_angles().z, 90.0f);
  // Never live: no callbacks, in no scene.
  EXPECT_TRUE(calls().empty() || std::find(calls().begin(), calls().end(), "Holder.awake") == calls().end());
  EXPECT_FALSE(root.scene().is_valid());
  EXPECT_EQ(engine_.find("Holder"), nullptr);
}

TEST_F(FieldRegistryTest, AbsentFieldsKeepTheDefaultsAndDerivedTypesListBaseFieldsFirst) {
  const auto loaded = load_template(R"({"format": 1, "root": {"components": [{"type": "SubProbe"}]}})", "Bare");
  const auto& probe = *loaded->root()->get_component<SubProbe>();
  // Built without an engine or a file, so its fields hold the plain C++ initializers that the
  // loaded probe must match.
  const SubProbe fresh;
  EXPECT_EQ(probe.count_, fresh.count_);
  EXPECT_EQ(probe.title_, fresh.title_);
  EXPECT_EQ(probe.v2_, fresh.v2_);
  EXPECT_FALSE(probe.maybe_.has_value());
  EXPECT_EQ(probe.extra_, "sub");
  // The root has no name in the text and takes it from the path.
  EXPECT_EQ(loaded->root()->name(), "Bare");

  const auto fields = FieldRegistry::instance().fields_of(probe.type());
  ASSERT_FALSE(fields.empty());
  // The order is fixed: Probe's fields as registered, then SubProbe's own. Counting from flag at
  // 0, count is 1 and links is 12, so a field registered in between shifts these indices.
  EXPECT_EQ(fields.front()->name, "flag");
  EXPECT_EQ(fields.back()->name, "extra");
  EXPECT_EQ(fields[1]->default_value, 7);
  EXPECT_EQ(fields[12]->kind, "list<struct Link>");
}

TEST_F(FieldRegistryTest, TypesSharingAShortNameAreAuthoredAndDumpedByFullName) {
  LogCapture capture;
  const auto lids = load_template(R"({"format": 1, "root": {"name": "Lids", "components": [
      {"type": "Kitchen.Lid", "fields": {"size": 1}}, {"type": "Pantry.Lid", "fields": {"size": 2}},
      {"type": "Lid", "fields": {"size": 3}}]}})",
                                  "Lids");
  // The ambiguous third entry costs one error and is left out, but the load still succeeds with
  // the other two.
  ASSERT_TRUE(lids && lids->root());
  EXPECT_EQ(capture.count(LogLevel::Error), 1u);
  EXPECT_TRUE(capture.contains(LogLevel::Error, "'Lid' is ambiguous: it names Kitchen.Lid, Pantry.Lid"));
  const SceneObject& root = *lids->root();
  ASSERT_EQ(root.components().size(), 3u);  // the transform and the two named in full
  EXPECT_EQ(root.get_component<KitchenLid>()->size_, 1);
  EXPECT_EQ(root.get_component<PantryLid>()->size_, 2);
  const nlohmann::json components = dump_template(root)["root"]["components"];
  // The dump's list starts with the first authored component; the transform, which components()
  // does count, is not in it.
  EXPECT_EQ(components[0]["type"], "Kitchen.Lid");
  EXPECT_EQ(components[1]["type"], "Pantry.Lid");

  // An instance's override names the component in full.
  resolver_.add("Prefabs/Lids", lids);
  capture.clear();
  const auto shelf = load_template(R"({"format": 1, "root": {"children": [{"template": "Prefabs/Lids",
      "overrides": [{"type": "Pantry.Lid", "fields": {"size": 20}}]}]}})",
                                   "Shelf");
  ASSERT_TRUE(shelf && shelf->root());
  // The streamed front() is evaluated only if the expectation fails, that is, when there is a
  // record to show.
  EXPECT_TRUE(capture.records().empty()) << capture.records().front().message;
  const SceneObject& instance = shelf->root()->transform().child(0).object();
  // The override changes the one component it names: Pantry's size goes from 2 to 20, Kitchen's
  // stays 1.
  EXPECT_EQ(instance.get_component<PantryLid>()->size_, 20);
  EXPECT_EQ(instance.get_component<KitchenLid>()->size_, 1);
}

TEST_F(FieldRegistryTest, EachProblemWarnsOnceNamingFileObjectTypeAndFieldAndTheRestLoads) {
  struct Case {
    const char* component;  // one component entry
    const char* expected;   // in the warning, besides file and object path
  };
  // The Probe entries pair one broken field with a good title, to show that the fault does not
  // spread to its neighbours. The links case expects the full path to the fault, with list index
  // and member name.
  const Case cases[] = {
      {R"({"type": "Probe", "fields": {"nope": 1, "title": "kept"}})", "component 'Probe', field 'nope'"},
      {R"({"type": "Probe", "fields": {"count": "seven", "title": "kept"}})", "field 'count'"},
      {R"({"type": "Probe", "fields": {"mood": "Angry", "title": "kept"}})", "unknown enumeration name 'Angry'"},
      {R"({"type": "Probe", "fields": {"target": {"ref": "ghost"}, "title": "kept"}})", "missing id 'ghost'"},
      {R"({"type": "Probe", "fields": {"links": [{"object": {"ref": "ghost"}}], "title": "kept"}})",
       "field 'links[0].object'"},
      {R"({"type": "Nope", "fields": {"title": "kept"}})", "unknown component type (object 'Root/Child', component 'Nope'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    Engine engine;
    FakeResolver resolver(engine);
    // A sound Probe follows the case's component on the same object, so even the unknown type
    // leaves something behind to check.
    const std::string text = std::string(R"({"format": 1, "roots": [{"name": "Root", "children": [{"name": "Child", "components": [)") +
                             c.component + R"(, {"type": "Probe", "fields": {"title": "kept"}}]}]}]})";
    LogCapture capture;
    ASSERT_TRUE(populate_scene(nlohmann::json::parse(text), "case.scene.json", engine, engine.active_scene(), resolver));
    ASSERT_EQ(capture.count(LogLevel::Warning), 1u);
    const std::string message = capture.records().front().message;
    EXPECT_NE(message.find("case.scene.json"), std::string::npos) << message;
    EXPECT_NE(message.find("object 'Root/Child'"), std::string::npos) << message;
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    SceneObject* child = engine.find("Root/Child");
    ASSERT_NE(child, nullptr);
    // Visits the faulty Probe and the sound one after it; for the unknown type there is just the
    // latter.
    for (Probe* probe : child->get_components<Probe>()) EXPECT_EQ(probe->title_, "kept");
  }
}

// A hostile file nests objects far deeper than any authored tree: the reader
// stops at its limit with one warning instead of running out of stack.
TEST_F(FieldRegistryTest, ObjectsNestedPastTheLimitAreSkippedWithOneWarning) {
  constexpr int kLevels = 20000;
  std::string text = R"({"format": 1, "roots": [)";
  // The first loop opens an object and its children array per level and the second closes them
  // innermost first; the last "]}" ends the roots array and the document. With two levels the
  // roots would read [{"name": "n", "children": [{"name": "n", "children": []}]}].
  for (int i = 0; i < kLevels; ++i) text += R"({"name": "n", "children": [)";
  for (int i = 0; i < kLevels; ++i) text += "]}";
  text += "]}";
  Engine engine;
  FakeResolver resolver(engine);
  LogCapture capture;
  // Cutting the tree short still counts as a successful load.
  ASSERT_TRUE(populate_scene(nlohmann::json::parse(text), "deep.scene.json", engine, engine.active_scene(), resolver));
  ASSERT_EQ(capture.count(LogLevel::Warning), 1u);
  EXPECT_NE(capture.records().front().message.find("nested deeper than 128 levels"), std::string::npos);
  int depth = 0;
  // Follows the first child down from the top object, which counts as level 1, so the deepest kept
  // object sits exactly at the limit.
  for (const Transform* node = &engine.find("n")->transform(); node != nullptr;
       node = node->child_count() > 0 ? &node->child(0) : nullptr) {
    ++depth;
  }
  EXPECT_EQ(depth, kMaxObjectDepth);
}

}  // namespace
}  // namespace engine::testing
