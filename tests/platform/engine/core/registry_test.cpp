/*
 * Checks the two process-wide registries: one finds and creates component types by name, the other
 * calls their methods by name and argument kind. The test types are registered once and stay for
 * the life of the process, while the fixture gives each test a new engine and an empty call list.
 * Registered methods write to that list, and the tests compare its lines to see which receiver and
 * which overload got a call. The order of registration matters, as the listing test expects it.
 */
#include <gtest/gtest.h>
#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/registration.hpp"
#include "engine/core/script.hpp"
#include "engine/log/log_capture.hpp"

namespace engine::testing {
namespace {

constexpr const char* kModule = "tests.registry";

// Every call a registered method receives: "<component id> <method> <argument>".
std::vector<std::string>& calls() {
  // A function-level static, because the registered invokers outlive each test and need a list
  // that does too.
  static std::vector<std::string> log;
  return log;
}

// The tests set id after adding a component, so that call lines can tell receivers apart. woke
// shows whether awake() has run.
struct TestRegistryA : Script {
  int id = 0;
  bool woke = false;
  void awake() override { woke = true; }
};
struct TestRegistryB : TestRegistryA {};
// The pure virtual method means no instance can be made, yet the type can still be registered and
// listed.
struct TestRegistryAbstract : Script {
  virtual void act() = 0;
};
// Used only in registrations that are expected to fail, so it has to stay unregistered.
struct TestRegistryDuplicate : Script {};
// Left out of register_test_types, so it serves as an unregistered base and as a component without
// the methods sent.
struct TestRegistryPlain : Script {};
// Two types of one short name, as two namespaces of game code have them.
struct TestRegistryFirstShared : Script {};
struct TestRegistrySecondShared : Script {};

// Turns an argument into the last part of a call line. A handle gives its object's name, or "dead"
// when it does not read alive, so the name is never read through a null handle.
std::string text(const MethodArg& arg) {
  return std::visit(
      [](const auto& value) -> std::string {
        using V = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return "none";
        } else if constexpr (std::is_same_v<V, Ref<SceneObject>>) {
          return value ? value->name() : "dead";
        } else {
          return fmt::format("{}", value);
        }
      },
      arg);
}

// Builds an invoker that logs the call and then throws if the argument is the string "throw".
// Since the line is written first, a throwing receiver is still counted. The cast means it may be
// registered only for TestRegistryA and types derived from it.
MethodRegistry::Invoker recording(std::string method) {
  return [method](Component& c, const MethodArg& arg) {
    calls().push_back(fmt::format("{} {} {}", static_cast<TestRegistryA&>(c).id, method, text(arg)));
    if (std::holds_alternative<std::string>(arg) && std::get<std::string>(arg) == "throw") {
      throw InvalidOperationError("asked to throw");
    }
  };
}

// Process-wide registries: register once, whatever the number of runs.
void register_test_types() {
  static const bool registered = [] {
    // Comes before TestRegistryB because a base has to be registered before a type that names it.
    // The returned TypeInfo is then the key for adding methods.
    const TypeInfo& a = register_component<TestRegistryA>(
        TypeDescription{"TestRegistryA", "Tests.Registry.TestRegistryA", kModule, {}, {"test-offer"}});
    const TypeInfo& b = register_component<TestRegistryB, TestRegistryA>(
        TypeDescription{"TestRegistryB", "Tests.Registry.TestRegistryB", kModule, {}, {}});
    register_component<TestRegistryAbstract>(
        TypeDescription{"TestRegistryAbstract", "Tests.Registry.TestRegistryAbstract", kModule, {}, {"test-offer"}});
    register_component<TestRegistryFirstShared>(
        TypeDescription{"TestRegistryShared", "Tests.First.TestRegistryShared", kModule, {}, {}});
    register_component<TestRegistrySecondShared>(
        TypeDescription{"TestRegistryShared", "Tests.Second.TestRegistryShared", kModule, {}, {}});
    auto& methods = MethodRegistry::instance();
    // One name is added once per argument kind: the pair of name and kind identifies an overload,
    // so the six entries do not clash.
    for (const MethodArgKind kind : {MethodArgKind::None, MethodArgKind::Bool, MethodArgKind::Int,
                                     MethodArgKind::Float, MethodArgKind::String, MethodArgKind::Object}) {
      methods.add(a, "Take", kind, recording("Take"));
    }
    methods.add(b, "Take", MethodArgKind::Int, recording("B.Take"));  // hides the base's int overload
    // The call is logged when the routine is made and not when it is stepped, so a test can see it
    // without running the routine.
    methods.add_routine(a, "Run", MethodArgKind::Int, [](Component& c, const MethodArg& arg) {
      recording("Run")(c, arg);
      return make_step_routine([]() -> std::optional<Yield> { return std::nullopt; });
    });
    return true;
  }();
  (void)registered;
}

class RegistryTest : public ::testing::Test {
 protected:
  // Registering is a no-op after the first test; clearing is needed each time, since the list
  // keeps the lines of earlier tests.
  RegistryTest() {
    register_test_types();
    calls().clear();
  }
  Engine engine_;
};

TEST_F(RegistryTest, TypesAreFoundAndCreatedByShortAndFullNameExactly) {
  auto& registry = TypeRegistry::instance();
  struct Row {
    const char* name;
    const char* short_name;  // null: not found
  };
  // The last three rows show that a name must match in full: other case, part of a namespace or a
  // trailing space finds nothing.
  const Row rows[] = {
      {"TestRegistryA", "TestRegistryA"},
      {"Tests.Registry.TestRegistryA", "TestRegistryA"},
      {"Tests.Registry.TestRegistryB", "TestRegistryB"},
      {"testregistrya", nullptr},
      {"Registry.TestRegistryA", nullptr},
      {"TestRegistryA ", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TypeInfo* type = registry.find(row.name);
    // Compares the two null states, so a row fails both when a type is wrongly missing and when it
    // is wrongly found.
    ASSERT_EQ(type != nullptr, row.short_name != nullptr);
    if (!type) continue;
    EXPECT_EQ(type->short_name, row.short_name);
    auto created = registry.create_component(row.name);
    ASSERT_NE(created, nullptr);
    // typeid of the dereferenced pointer gives the class actually created, which must lead back to
    // the same TypeInfo as the name did.
    EXPECT_EQ(registry.find(std::type_index(typeid(*created))), type);
  }
  EXPECT_EQ(registry.find("TestRegistryB")->full_name, "Tests.Registry.TestRegistryB");
  EXPECT_TRUE(registry.find("TestRegistryB")->is_a(*registry.find("TestRegistryA")));
  EXPECT_FALSE(registry.find("TestRegistryA")->is_a(*registry.find("TestRegistryB")));
  EXPECT_EQ(registry.find(typeid(TestRegistryB)), registry.find("TestRegistryB"));
  // Creating a registered abstract type gives null, just as an unknown name does.
  EXPECT_EQ(registry.create_component("TestRegistryAbstract"), nullptr);

  // Adding by name gives the registered type with its callbacks, at once.
  auto& object = engine_.create_object("Holder");
  Component* added = object.add_component("Tests.Registry.TestRegistryB");
  ASSERT_NE(dynamic_cast<TestRegistryB*>(added), nullptr);
  EXPECT_EQ(added->type().short_name, "TestRegistryB");
  // No step has run yet, so awake() was called inside add_component.
  EXPECT_TRUE(static_cast<TestRegistryB*>(added)->woke);
  // A lookup by the base type finds the derived component. This must come before the next line,
  // which adds a real TestRegistryA to the same object.
  EXPECT_EQ(object.get_component(*registry.find("TestRegistryA")), added);
  EXPECT_EQ(object.add_component<TestRegistryA>().type().full_name, "Tests.Registry.TestRegistryA");

  LogCapture capture;
  EXPECT_EQ(object.add_component("NoSuchType"), nullptr);
  EXPECT_EQ(object.add_component("TestRegistryAbstract"), nullptr);
  // One error for each of the two failed adds, the unknown name and the abstract type.
  EXPECT_EQ(capture.count(LogLevel::Error), 2u);
  EXPECT_TRUE(capture.contains(LogLevel::Error, "NoSuchType"));
}

TEST_F(RegistryTest, TypesAreListedByModuleAndMarkerInRegistrationOrder) {
  // Short names are used for the comparison, so the two types that share one appear as the same
  // text twice.
  auto names = [](const std::vector<const TypeInfo*>& types) {
    std::vector<std::string> out;
    for (const TypeInfo* type : types) out.push_back(type->short_name);
    return out;
  };
  auto& registry = TypeRegistry::instance();
  EXPECT_EQ(names(registry.by_module(kModule)),
            (std::vector<std::string>{"TestRegistryA", "TestRegistryB", "TestRegistryAbstract", "TestRegistryShared",
                                      "TestRegistryShared"}));
  // A marker belongs to the type that lists it: TestRegistryB derives from TestRegistryA but is
  // not listed here.
  EXPECT_EQ(names(registry.by_marker("test-offer")),
            (std::vector<std::string>{"TestRegistryA", "TestRegistryAbstract"}));
  EXPECT_TRUE(registry.by_module("tests.nothing").empty());
}

TEST_F(RegistryTest, DuplicateRegistrationsThrowAndLeaveTheTableAsItWas) {
  // Taken after the fixture has registered the test types, so it changes only if a refused
  // registration leaves something behind.
  const std::size_t before = TypeRegistry::instance().all().size();
  struct Row {
    const char* name;
    std::function<void()> registration;
  };
  // The type rows each break one rule: a full name already in use, a short name equal to another
  // type's full name, a C++ type registered twice, or a base that is not registered. The last row
  // repeats a method for an argument kind it already has.
  const Row rows[] = {
      {"same full name",
       [] { register_component<TestRegistryDuplicate>(TypeDescription{"Dup", "Tests.Registry.TestRegistryB", kModule, {}, {}}); }},
      {"short name equal to a full name",
       [] { register_component<TestRegistryDuplicate>(TypeDescription{"Tests.Registry.TestRegistryA", "", kModule, {}, {}}); }},
      {"same type", [] { register_component<TestRegistryA>(TypeDescription{"Other", "Other.Name", kModule, {}, {}}); }},
      {"unregistered base",
       [] { register_component<TestRegistryDuplicate, TestRegistryPlain>(TypeDescription{"Dup", "X.Dup", kModule, {}, {}}); }},
      {"same method and argument kind",
       [] {
         MethodRegistry::instance().add(*TypeRegistry::instance().find("TestRegistryA"), "Take", MethodArgKind::Int,
                                        recording("again"));
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_THROW(row.registration(), InvalidOperationError);
  }
  EXPECT_EQ(TypeRegistry::instance().all().size(), before);
  // The refused rows used "Dup" as a short name, so finding it would mean that a name was stored
  // before the checks were done.
  EXPECT_EQ(TypeRegistry::instance().find("Dup"), nullptr);
}

TEST_F(RegistryTest, TypesSharingAShortNameAreFoundByFullNameAndTheShortNameFindsNothing) {
  auto& registry = TypeRegistry::instance();
  const TypeInfo* first = registry.find("Tests.First.TestRegistryShared");
  const TypeInfo* second = registry.find("Tests.Second.TestRegistryShared");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The short names are equal, so the C++ type is what proves that each full name led to its own
  // entry.
  EXPECT_EQ(first->cpp_type, typeid(TestRegistryFirstShared));
  EXPECT_EQ(second->cpp_type, typeid(TestRegistrySecondShared));
  EXPECT_NE(dynamic_cast<TestRegistrySecondShared*>(registry.create_component(second->full_name).get()), nullptr);

  // How dumps name them: the short name only where it finds the type.
  EXPECT_EQ(registry.authored_name(*first), "Tests.First.TestRegistryShared");
  // TestRegistryA is the only type with its short name, so the short form is enough to find it
  // again.
  EXPECT_EQ(registry.authored_name(*registry.find("TestRegistryA")), "TestRegistryA");

  // Started only now, so that the single record expected below comes from the short-name lookup.
  LogCapture capture;
  EXPECT_EQ(registry.find("TestRegistryShared"), nullptr);
  ASSERT_EQ(capture.records().size(), 1u);
  EXPECT_TRUE(capture.contains(LogLevel::Error, "'TestRegistryShared' is ambiguous"));
  EXPECT_TRUE(capture.contains(LogLevel::Error, "Tests.First.TestRegistryShared, Tests.Second.TestRegistryShared"));

  // Cleared so that the next match can come only from add_component and not from the lookup above.
  capture.clear();
  auto& object = engine_.create_object("Holder");
  EXPECT_EQ(object.add_component("TestRegistryShared"), nullptr);
  EXPECT_TRUE(capture.contains(LogLevel::Error, "is ambiguous"));
  EXPECT_NE(dynamic_cast<TestRegistryFirstShared*>(object.add_component("Tests.First.TestRegistryShared")), nullptr);
}

TEST_F(RegistryTest, MethodsAreInvokedByNameForEachArgumentKindAndThroughTheBaseType) {
  auto& object = engine_.create_object("Target");
  auto& a = object.add_component<TestRegistryA>();
  a.id = 1;
  auto& b = object.add_component<TestRegistryB>();
  b.id = 2;
  auto& methods = MethodRegistry::instance();
  struct Row {
    Component* receiver;
    MethodArg arg;
    std::string call;
  };
  // The kind of the argument picks the overload and the receiver's type is searched before its
  // base. For b, an int finds "B.Take", while a bool or float has no entry there and falls back to
  // "Take" on TestRegistryA.
  const Row rows[] = {
      {&a, {}, "1 Take none"},
      {&a, true, "1 Take true"},
      {&a, 7, "1 Take 7"},
      {&a, 2.5f, "1 Take 2.5"},
      {&a, std::string("Кот"), "1 Take Кот"},
      {&a, "literal", "1 Take literal"},  // a string literal travels as a string
      {&a, object.ref(), "1 Take Target"},
      {&b, false, "2 Take false"},  // found on the base type
      {&b, 7, "2 B.Take 7"},        // the derived type's own overload
      {&b, 0.5f, "2 Take 0.5"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.call);
    calls().clear();
    // has() must agree with invoke() for the same receiver, name and kind.
    EXPECT_TRUE(methods.has(*row.receiver, "Take", kind_of(row.arg)));
    EXPECT_TRUE(methods.invoke(*row.receiver, "Take", row.arg));
    EXPECT_EQ(calls(), (std::vector<std::string>{row.call}));
  }
  calls().clear();
  // A call that finds no method returns false and adds no line, which the two-line comparison
  // below confirms.
  EXPECT_FALSE(methods.invoke(a, "Missing"));
  EXPECT_FALSE(methods.invoke(a, "Run", std::string("x")));  // no overload for that kind
  EXPECT_EQ(methods.make_routine(a, "Take"), nullptr);       // not a routine method
  // Run is registered on the base type only, so this also shows that routines are looked up
  // through the base.
  EXPECT_NE(methods.make_routine(b, "Run", 3), nullptr);
  EXPECT_TRUE(methods.invoke(a, "Run", 4));                  // a routine method can be called plainly
  // The first line comes from making the routine for b, the second from the plain call on a.
  EXPECT_EQ(calls(), (std::vector<std::string>{"2 Run 3", "1 Run 4"}));
  // invoke() passes the receiver's exception on to its caller, whereas send() in the next test
  // logs it.
  EXPECT_THROW(methods.invoke(a, "Take", std::string("throw")), InvalidOperationError);
}

TEST_F(RegistryTest, SendReachesEveryComponentThatHasTheMethodInAttachmentOrder) {
  LogCapture capture;
  auto& object = engine_.create_object("Target");
  int id = 0;
  // Attaches A, B, A and A with ids 1 to 4, and a component without methods after the third, so a
  // send has to pass over it to reach the fourth.
  for (int kind = 0; kind < 4; ++kind) {
    TestRegistryA& added = kind == 1 ? object.add_component<TestRegistryB>() : object.add_component<TestRegistryA>();
    added.id = ++id;
    if (kind == 2) object.add_component<TestRegistryPlain>();  // no such method: skipped
  }
  auto& methods = MethodRegistry::instance();
  methods.send(object, "Take", 5);
  EXPECT_EQ(calls(), (std::vector<std::string>{"1 Take 5", "2 B.Take 5", "3 Take 5", "4 Take 5"}));
  calls().clear();

  // A receiver that throws is logged; the others still get the call.
  methods.send(object, "Take", std::string("throw"));
  // TestRegistryB has no string overload of its own, so it is reached through the base and throws
  // like the others, giving four lines and four exceptions.
  EXPECT_EQ(calls().size(), 4u);
  EXPECT_EQ(capture.count(LogLevel::Exception), 4u);
  calls().clear();

  methods.send(object, "Nobody", 1);
  // An empty argument is a kind of its own and reaches all four receivers, so the one warning
  // comes from "Nobody".
  methods.send(object, "Take", std::monostate{});
  EXPECT_EQ(capture.count(LogLevel::Warning), 1u);
  EXPECT_TRUE(capture.contains(LogLevel::Warning, "Nobody"));
  EXPECT_EQ(calls().size(), 4u);
}

}  // namespace
}  // namespace engine::testing
