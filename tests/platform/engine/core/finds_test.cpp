/*
 * Checks the engine's searches by name, path, tag and type, and the component queries on single
 * objects, against one small tree that the fixture builds anew for each test. Searches go through
 * the active scene first and the persistent scene after it. Inactive objects are left out unless a
 * type query asks for them, while disabled components on active objects still count. Each Shape
 * has its own id, so ids() turns a result list into numbers that show both what was found and in
 * which order.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/script.hpp"

namespace engine::testing {
namespace {

// Has no tie to Script or Component, so a query for it can only match through the dynamic type of
// the attached components.
struct Clickable {
  virtual ~Clickable() = default;
  virtual int click() = 0;
};

struct Shape : Script {
  explicit Shape(int id = 0) : id(id) {}
  int id;
};

struct Button : Shape, Clickable {
  explicit Button(int id = 0) : Shape(id) {}
  int click() override { return id; }
};

// Attached to no object, so queries for it must come back null.
struct Unused : Script {};

// The dynamic cast is needed because T may be Clickable, which is unrelated to Shape. Every item
// must really be a Shape, since the result of the cast is used unchecked.
template <class T>
std::vector<int> ids(const std::vector<T*>& found) {
  std::vector<int> out;
  for (T* item : found) out.push_back(dynamic_cast<Shape*>(item)->id);
  return out;
}

// Active scene:                       Persistent scene:
//   Root [tag A]  Shape 1               Kept [tag A]  Shape 6
//     Child       Shape 2, Button 3       Child       Button 7
//       Leaf                              Кот
//     Hidden (inactive) Shape 4         Twin [tag B]
//   Twin (inactive) [tag B] Shape 5
//   Twin [tag B]
class FindsTest : public ::testing::Test {
 protected:
  FindsTest() {
    root = &make("Root", nullptr, "A");
    root->add_component<Shape>(1);
    child = &make("Child", root);
    child->add_component<Shape>(2);
    child->add_component<Button>(3);
    leaf = &make("Leaf", child);
    hidden = &make("Hidden", root);
    hidden->add_component<Shape>(4);
    hidden->set_active(false);
    // Made before the active Twin and with the same name and tag, so a search that forgot to skip
    // inactive objects would return this one.
    hidden_twin = &make("Twin", nullptr, "B");
    hidden_twin->add_component<Shape>(5);
    hidden_twin->set_active(false);
    twin = &make("Twin", nullptr, "B");

    kept = &make("Kept", nullptr, "A");
    kept->add_component<Shape>(6);
    kept_child = &make("Child", kept);
    kept_child->add_component<Button>(7);
    cat = &make("Кот", kept);
    kept_twin = &make("Twin", nullptr, "B");
    // Moved only after the whole tree is built; the children of Kept go along with it, as the path
    // queries below rely on.
    engine_.dont_destroy_on_load(*kept);
    engine_.dont_destroy_on_load(*kept_twin);
  }

  // A null parent makes a root object.
  SceneObject& make(const std::string& name, SceneObject* parent = nullptr, const std::string& tag = "Untagged") {
    SceneObject& object = engine_.create_object(name, parent ? &parent->transform() : nullptr);
    object.set_tag(tag);
    return object;
  }

  Engine engine_;
  // Plain pointers to objects that the engine creates, good only while those objects are not
  // destroyed.
  SceneObject *root, *child, *leaf, *hidden, *hidden_twin, *twin, *kept, *kept_child, *cat, *kept_twin;
};

TEST_F(FindsTest, FindByNameOrPathReturnsTheFirstActiveMatchOverTheSceneThenThePersistentOne) {
  struct Row {
    const char* query;
    SceneObject* expected;
  };
  // A leading slash ties the path to a root, so "/Child" fails although a Child exists further
  // down. Each level has to be named, so "/Root/Leaf" fails too, because Leaf sits under Child.
  // "Child" alone gives the one under Root, not the one under Kept.
  const Row rows[] = {
      {"Root", root},
      {"Child", child},
      {"Leaf", leaf},
      {"Twin", twin},
      {"Кот", cat},
      {"Kept", kept},
      {"/Root/Child", child},
      {"Root/Child/Leaf", leaf},
      {"/Kept/Child", kept_child},
      {"/Kept/Кот", cat},
      {"Hidden", nullptr},
      {"/Root/Hidden", nullptr},
      {"/Child", nullptr},
      {"/Root/Leaf", nullptr},
      {"Missing", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.query);
    EXPECT_EQ(engine_.find(row.query), row.expected);
  }
  // The scene is searched before the persistent scene, whatever the creation order.
  child->set_active(false);
  // With the scene's Child inactive, the search moves on to the one under Kept.
  EXPECT_EQ(engine_.find("Child"), kept_child);
}

TEST_F(FindsTest, TagFindsSeeActiveObjectsInSceneThenPersistentOrder) {
  EXPECT_EQ(engine_.find_with_tag("A"), root);
  EXPECT_EQ(engine_.find_with_tag("B"), twin);
  EXPECT_EQ(engine_.find_all_with_tag("A"), (std::vector<SceneObject*>{root, kept}));
  EXPECT_EQ(engine_.find_all_with_tag("B"), (std::vector<SceneObject*>{twin, kept_twin}));
  EXPECT_EQ(engine_.find_with_tag("Missing"), nullptr);
  EXPECT_TRUE(engine_.find_all_with_tag("Missing").empty());
  EXPECT_TRUE(twin->compare_tag("B"));

  root->set_active(false);
  EXPECT_EQ(engine_.find_with_tag("A"), kept);
  hidden_twin->set_active(true);
  // Once active, the older Twin comes first, ahead of the one created after it.
  EXPECT_EQ(engine_.find_all_with_tag("B"), (std::vector<SceneObject*>{hidden_twin, twin, kept_twin}));
}

TEST_F(FindsTest, ObjectsOfTypeAreActiveOnlyUnlessIncludeInactiveAndInHierarchyOrder) {
  // Buttons 3 and 7 count as Shapes by inheritance. 4 and 5 sit on inactive objects, so they
  // appear only when inactive ones are asked for.
  EXPECT_EQ(ids(engine_.find_objects_of_type<Shape>()), (std::vector<int>{1, 2, 3, 6, 7}));
  EXPECT_EQ(ids(engine_.find_objects_of_type<Shape>(true)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(ids(engine_.find_objects_of_type<Button>()), (std::vector<int>{3, 7}));
  EXPECT_EQ(ids(engine_.find_objects_of_type<Clickable>()), (std::vector<int>{3, 7}));
  EXPECT_EQ(engine_.find_object_of_type<Shape>()->id, 1);
  EXPECT_EQ(engine_.find_object_of_type<Clickable>()->click(), 3);
  EXPECT_EQ(engine_.find_object_of_type<Unused>(true), nullptr);

  // Disabled components count; inactive objects do not.
  root->get_component<Shape>()->set_enabled(false);
  EXPECT_EQ(engine_.find_object_of_type<Shape>()->id, 1);
  root->set_active(false);
  // An inactive Root hides its whole subtree, and Shape 5 is on the inactive Twin, so the first
  // active Shape is 6 in the persistent scene.
  EXPECT_EQ(engine_.find_object_of_type<Shape>()->id, 6);
  EXPECT_EQ(engine_.find_object_of_type<Shape>(true)->id, 1);
}

TEST_F(FindsTest, ComponentQueriesInChildrenAndParentsFollowTheActiveRule) {
  struct Row {
    const char* name;
    std::vector<int> found, with_inactive;
  };
  const Row rows[] = {
      {"children of Root", ids(root->get_components_in_children<Shape>()),
       ids(root->get_components_in_children<Shape>(true))},
      {"parents of Leaf", ids(leaf->get_components_in_parent<Shape>()),
       ids(leaf->get_components_in_parent<Shape>(true))},
      {"parents of Hidden", ids(hidden->get_components_in_parent<Shape>()),
       ids(hidden->get_components_in_parent<Shape>(true))},
      {"children of Hidden", ids(hidden->get_components_in_children<Shape>()),
       ids(hidden->get_components_in_children<Shape>(true))},
      {"clickables under Root", ids(root->get_components_in_children<Clickable>()),
       ids(root->get_components_in_children<Clickable>(true))},
  };
  // Matched with the rows above by index, so both tables must keep the same order. Parent queries
  // start at the object itself and go up: Leaf has no Shape, Child gives 2 and 3, Root gives 1.
  // Hidden's own 4 needs the flag, while Root's 1 is found either way.
  const std::vector<std::vector<int>> expected[] = {
      {{1, 2, 3}, {1, 2, 3, 4}}, {{2, 3, 1}, {2, 3, 1}}, {{1}, {4, 1}}, {{}, {4}}, {{3}, {3}},
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(rows[i].found, expected[i][0]);
    EXPECT_EQ(rows[i].with_inactive, expected[i][1]);
  }
  EXPECT_EQ(root->get_component_in_children<Button>()->id, 3);
  EXPECT_EQ(leaf->get_component_in_parent<Shape>()->id, 2);
  EXPECT_EQ(leaf->get_component_in_parent<Clickable>()->click(), 3);
  // Hidden is inactive, so its own Shape 4 is passed over and the search goes up to Root.
  EXPECT_EQ(hidden->get_component_in_parent<Shape>()->id, 1);
  EXPECT_EQ(hidden->get_component_in_parent<Shape>(true)->id, 4);
  EXPECT_EQ(hidden->get_component_in_children<Shape>(), nullptr);
  EXPECT_EQ(leaf->get_component_in_children<Shape>(), nullptr);
}

TEST_F(FindsTest, GetComponentMatchesBaseClassesAndInterfacesInAttachmentOrderDisabledIncluded) {
  child->get_component<Shape>()->set_enabled(false);
  EXPECT_EQ(child->get_component<Shape>()->id, 2);
  EXPECT_EQ(child->get_component<Clickable>()->click(), 3);
  EXPECT_EQ(child->get_component<Button>()->id, 3);
  EXPECT_EQ(ids(child->get_components<Shape>()), (std::vector<int>{2, 3}));
  // Shape 2 was attached before Button 3, so it is the first match for both types.
  EXPECT_EQ(child->get_component<Script>(), child->get_component<Shape>());
  // The transform comes ahead of every added component, so a query for the common base returns it.
  EXPECT_EQ(child->get_component<Component>(), &child->transform());
  EXPECT_EQ(child->get_component<Transform>(), &child->transform());
  EXPECT_EQ(child->get_component<Unused>(), nullptr);
  // Asking a component searches the object it sits on, so the Shape finds its sibling Button.
  EXPECT_EQ(child->get_component<Shape>()->get_component<Clickable>()->click(), 3);

  // A destroyed component is gone from the queries at once.
  engine_.destroy_immediate(*child->get_component<Shape>());
  // Button 3 is the only Shape left on Child.
  EXPECT_EQ(child->get_component<Shape>()->id, 3);
}

}  // namespace
}  // namespace engine::testing
