/*
 * Provides component types, callable methods and an asset resolver for tests of authored data.
 * Registration enters the types and their fields into the engine's registries, along with methods
 * that write their calls into the shared calls() list for tests to read. FakeResolver serves
 * assets from memory first and then from prefab files in the test data folder, while
 * load_template_text parses a template straight from a string. register_authored_fixture has to
 * run before data that names these types is loaded.
 */
#include "authored_fixture.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/method_registry.hpp"
#include "engine/core/registration.hpp"
#include "engine/data/describe.hpp"
#include "engine/io/file_system.hpp"

namespace engine::testing {

namespace {

// Registers a method that logs its name and argument, as in Count(3). Value must be the type an
// argument of the given kind holds, because std::get picks it by type.
template <class Value>
void add_method(const TypeInfo& type, const char* name, MethodArgKind kind, std::function<std::string(Value)> text) {
  // The lambda copies the pointer, not the characters, so name must outlive the registry entry;
  // the callers pass string literals.
  MethodRegistry::instance().add(type, name, kind, [name, text](Component&, const MethodArg& arg) {
    calls().push_back(fmt::format("{}({})", name, text(std::get<Value>(arg))));
  });
}

void register_methods(const TypeInfo& probe) {
  add_method<std::string>(probe, "Say", MethodArgKind::String, [](std::string s) { return s; });
  add_method<bool>(probe, "SetFlag", MethodArgKind::Bool, [](bool b) { return b ? "true" : "false"; });
  add_method<int>(probe, "Count", MethodArgKind::Int, [](int i) { return std::to_string(i); });
  add_method<float>(probe, "Speed", MethodArgKind::Float, [](float f) { return fmt::format("{}", f); });
  add_method<Ref<SceneObject>>(probe, "Point", MethodArgKind::Object, [](Ref<SceneObject> o) { return o->name(); });
  auto& methods = MethodRegistry::instance();
  methods.add(probe, "Bump", MethodArgKind::None, [](Component& c, const MethodArg&) {
    // The cast is unchecked and relies on the method being registered for Probe, so the component
    // must be a Probe or derived from it.
    auto& p = static_cast<Probe&>(c);
    ++p.bumps_;
    calls().push_back("Bump(" + p.object().name() + ")");
  });
  // Throws before anything is logged, so a failed call leaves no entry in calls().
  methods.add(probe, "Fail", MethodArgKind::None,
              [](Component&, const MethodArg&) { throw std::runtime_error("Fail always throws"); });
}

TypeDescription named(const char* name) {
  TypeDescription description;
  description.short_name = name;
  description.module = "authored-tests";
  return description;
}

void register_all() {
  register_value_type<Link>(named("Link"));
  const TypeInfo& probe = register_component<Probe>(named("Probe"));
  // Probe is registered first because SubProbe names it as its base.
  register_component<SubProbe, Probe>(named("SubProbe"));
  register_component<Jar>(named("Jar"));
  register_component<Gate>(named("Gate"));
  register_component<Spawner>(named("Spawner"));
  // Both lids have the short name Lid, so that name alone is ambiguous and the full name tells
  // them apart.
  register_component<KitchenLid>({.short_name = "Lid", .full_name = "Kitchen.Lid", .module = "authored-tests"});
  register_component<PantryLid>({.short_name = "Lid", .full_name = "Pantry.Lid", .module = "authored-tests"});
  describe<KitchenLid>().field("size", &KitchenLid::size_);
  describe<PantryLid>().field("size", &PantryLid::size_);
  describe<Link>().field("label", &Link::label).field("object", &Link::object).field("probe", &Link::probe);
  describe<Probe>()
      .field("flag", &Probe::flag_)
      .field("count", &Probe::count_)
      .field("speed", &Probe::speed_)
      .field("title", &Probe::title_)
      .field("mood", &Probe::mood_)
      .field("sides", &Probe::sides_)
      .field("v2", &Probe::v2_)
      .field("v3", &Probe::v3_)
      .field("v4", &Probe::v4_)
      .field("tint", &Probe::tint_)
      .field("maybe", &Probe::maybe_)
      .field("numbers", &Probe::numbers_)
      .field("links", &Probe::links_)
      .field("target", &Probe::target_)
      .field("peer", &Probe::peer_)
      .field("icon", &Probe::icon_)
      .field("clicked", &Probe::clicked_)
      .field("scored", &Probe::scored_);
  describe<SubProbe>().field("extra", &SubProbe::extra_);
  register_methods(probe);
}

}  // namespace

void register_authored_fixture() {
  // The static initializer runs register_all on the first call and skips it afterwards, so tests
  // may call this freely without registering a type twice. The comma expression supplies the value
  // true.
  static const bool registered = (register_all(), true);
  (void)registered;
}

FakeResolver::FakeResolver(Engine& engine) : engine_(engine) { add_authored_asset_loaders(loaders_); }

// A later asset under the same path replaces the earlier one.
void FakeResolver::add(std::string path, std::shared_ptr<Asset> asset) { assets_[std::move(path)] = std::move(asset); }

// The requested type is ignored; the path alone decides. Entries in assets_ win over files, and a
// path such as a/b is otherwise read from authored/a/b.prefab.json. A missing file gives null.
std::shared_ptr<Asset> FakeResolver::resolve(std::string_view path, std::type_index) {
  if (const auto it = assets_.find(path); it != assets_.end()) return it->second;
  const std::string file = std::string(path) + ".prefab.json";
  const auto bytes = fs::read_bytes(fs::join(GAME_TEST_DATA_DIR "/authored", file));
  if (!bytes) return nullptr;
  // The loader is chosen by the full file name but receives the path without its suffix. Passing
  // this resolver along lets references inside the prefab use the same assets.
  auto asset = loaders_.find_by_suffix(file)->load(*bytes, std::string(path), *this, engine_);
  // A null result is not stored, so a failed load is tried again on the next request.
  if (asset) assets_[std::string(path)] = asset;
  return asset;
}

std::shared_ptr<Template> load_template_text(const std::string& text, const std::string& path,
                                             AssetResolver& resolver, Engine& engine) {
  AssetLoaderTable table;
  add_authored_asset_loaders(table);
  // This is a view of text, not a copy, so text must stay unchanged until load returns.
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  // The suffix is added just to select the prefab loader; no file is opened here. The cast gives
  // null if the loaded asset is not a Template.
  return std::dynamic_pointer_cast<Template>(
      table.find_by_suffix(path + ".prefab.json")->load({bytes, text.size()}, path, resolver, engine));
}

std::string fixture_text(const std::string& name) {
  // A file that cannot be read yields an empty string, not an error, so a misspelt name shows up
  // later as empty input.
  return fs::read_text(fs::join(GAME_TEST_DATA_DIR "/authored", name)).value_or("");
}

}  // namespace engine::testing
