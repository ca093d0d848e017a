/*
 * Turns the bytes of template and data asset files into shared assets. Both loaders parse the
 * text, check the one entry they depend on, read the content through a ReadContext, resolve its
 * references and then name the asset after its path. Unusable input is logged and gives null.
 * Template loads also share a list of the paths being read, which stops endless nesting.
 */
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/failure_boundary.hpp"
#include "engine/data/asset_loaders.hpp"
#include "engine/data/authored_json.hpp"
#include "engine/data/data_asset.hpp"
#include "engine/data/field_context.hpp"
#include "engine/data/field_io.hpp"
#include "engine/data/object_reader.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/log/log.hpp"

namespace engine {

namespace {

using Json = nlohmann::json;
using Bytes = std::span<const std::uint8_t>;

constexpr const char* kTemplateSuffix = ".prefab.json";
constexpr const char* kDataAssetSuffix = ".asset.json";

// "Prefabs/Finger" gives "Finger"; a path without a slash is returned whole.
std::string last_segment(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<Json> parse(Bytes bytes, const std::string& file_label) {
  return parse_authored_json(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), file_label);
}

// Templates being read right now: a template that instances itself, directly
// or through others, is a cycle.
using InProgress = std::vector<std::string>;

std::shared_ptr<Asset> load_template(Bytes bytes, const std::string& path, AssetResolver& resolver, Engine& engine,
                                     InProgress& in_progress) {
  const std::string file = path + kTemplateSuffix;
  // If reading A asks for B and B asks for A again, the list holds A and B, so the second request
  // for A ends here with null.
  if (std::find(in_progress.begin(), in_progress.end(), path) != in_progress.end()) {
    log_error(fmt::format("{}: templates instance each other in a cycle", file));
    return nullptr;
  }
  const auto document = parse(bytes, file);
  if (!document) return nullptr;
  // A document that is not an object takes the same error path as one without the entry.
  const auto root_entry = document->is_object() ? document->find("root") : document->end();
  if (root_entry == document->end() || !root_entry->is_object()) {
    log_error(fmt::format("{}: a template file needs \"root\": {{...}}", file));
    return nullptr;
  }
  // The path must be listed before the content is read, since reading and resolving references can
  // lead back into this function through the resolver.
  in_progress.push_back(path);
  ReadContext context(file, resolver, engine);
  check_format(*document, context);
  SceneObject* root = read_object_entry(*root_entry, nullptr, context);
  context.resolve_references();
  // Removed before the null check, so a failed read does not make a later load of the same path
  // look like a cycle.
  in_progress.pop_back();
  if (!root) return nullptr;
  // An authored root name is kept; only a root without one takes the file's name.
  if (!root_entry->contains("name")) root->set_name(last_segment(path));
  auto asset = std::make_shared<Template>(*root);
  asset->set_name(last_segment(path));
  asset->set_path(path);
  return asset;
}

std::shared_ptr<Asset> load_data_asset(Bytes bytes, const std::string& path, AssetResolver& resolver, Engine& engine) {
  const std::string file = path + kDataAssetSuffix;
  const auto document = parse(bytes, file);
  if (!document) return nullptr;
  const auto type_name = document->is_object() ? document->find("type") : document->end();
  if (type_name == document->end() || !type_name->is_string()) {
    log_error(fmt::format("{}: a data asset file needs \"type\": \"<name>\"", file));
    return nullptr;
  }
  const TypeInfo* type = TypeRegistry::instance().find(type_name->get_ref<const std::string&>());
  // An unknown type and a registered type without a maker both leave this null and share the error
  // below.
  const auto* maker = type ? FieldRegistry::instance().data_asset_maker(*type) : nullptr;
  if (!maker) {
    log_error(fmt::format("{}: '{}' is not a data asset type", file, type_name->get_ref<const std::string&>()));
    return nullptr;
  }
  MadeDataAsset made = (*maker)();
  ReadContext context(file, resolver, engine);
  auto scope = context.component_scope(type->short_name);
  if (const auto fields = document->find("fields"); fields != document->end()) {
    read_fields(*type, made.self, *fields, context);
  }
  context.resolve_references();
  made.asset->set_name(last_segment(path));
  made.asset->set_path(path);
  // Runs last, so the hook sees resolved references, the name and the path. It has its own failure
  // boundary, and the asset is returned afterwards.
  guarded_call([&] { made.asset->on_loaded(); });
  return made.asset;
}

}  // namespace

void add_authored_asset_loaders(AssetLoaderTable& table) {
  // The list is held by the lambda through a shared pointer, so copies of the loader still see the
  // same loads in progress.
  auto in_progress = std::make_shared<InProgress>();
  table.add(AssetLoader{kTemplateSuffix,
                        [in_progress](Bytes bytes, const std::string& path, AssetResolver& resolver, Engine& engine) {
                          return load_template(bytes, path, resolver, engine, *in_progress);
                        }});
  table.add(AssetLoader{kDataAssetSuffix, &load_data_asset});
}

}  // namespace engine
