/*
 * Finds assets by path in two roots and caches what it loads. A lookup lists the folder, compares
 * each file's stem with the wanted name and hands the matches to load_file, which reads through a
 * loader from the table or else a built-in kind. Folder listings and loaded assets are filled on
 * first use and kept, so a loader added later does not change files already cached.
 */
#include "engine/resources/resources.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/contribution_table.hpp"
#include "engine/io/file_system.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/asset_kinds.hpp"
#include "engine/resources/sprite_asset.hpp"
#include "engine/text/utf8.hpp"

namespace engine {

namespace {

constexpr std::string_view kResourcesFolder = "Resources/";
// Relative to the asset root and outside "Resources/", in the form load_file takes.
constexpr std::string_view kBuiltinFontFile = "Fonts/DejaVuSans.ttf";
constexpr std::string_view kBuiltinBoldFontFile = "Fonts/DejaVuSans-Bold.ttf";

// Authored references (bundles' blobs among them) stay under the roots: no
// absolute path, no empty, "." or ".." part.
bool is_asset_path(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  // resolve passes the path with its "#slice" tail still on, so the tail is checked as well.
  const auto parts = text::split(path, '/');
  return std::none_of(parts.begin(), parts.end(),
                      [](const std::string& part) { return part.empty() || part == "." || part == ".."; });
}

// Splits at the last slash: "Sounds/click.wav" gives "Sounds" and "click.wav", and a bare
// "click.wav" gives an empty folder. Both views point into the argument, which must outlive them.
std::pair<std::string_view, std::string_view> split_folder(std::string_view path) {
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return {{}, path};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

std::string Resources::default_asset_root() {
  std::error_code error;
  // With an error_code, a failing read_symlink does not throw and the compiled-in root is used.
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::string beside = (executable.parent_path() / "assets").string();
    if (fs::folder_exists(beside)) return beside;
  }
  return GAME_ASSET_ROOT;
}

Resources::Resources(Engine& engine, std::string asset_root, std::string generated_root)
    : engine_(engine),
      root_(asset_root.empty() ? default_asset_root() : std::move(asset_root)),
      generated_root_(std::move(generated_root)) {
  add_authored_asset_loaders(loaders_);
  // Takes the loaders contributed by the time of construction; later ones have to go through
  // loaders().
  for (const AssetLoader& loader : ContributionTable<AssetLoader>::instance().items()) loaders_.add(loader);
}

std::string_view Resources::stem_of(std::string_view file_name) const {
  // The table comes before the built-in kinds here as in read_asset, so the suffix cut off belongs
  // to the loader that reads the file.
  if (const AssetLoader* loader = loaders_.find_by_suffix(file_name)) {
    return file_name.substr(0, file_name.size() - loader->suffix.size());
  }
  return strip_kind_suffix(file_name);
}

bool Resources::is_loadable(std::string_view file_name) const {
  const AssetKind* kind = find_asset_kind(file_name);
  // A built-in kind with a null `load` is known but not read, so such a file counts only when the
  // table has a loader for it.
  return loaders_.find_by_suffix(file_name) || (kind && kind->load);
}

// An asset is named by its path under the asset root without suffix, the
// spelling authored references use, so a dumped reference resolves again.
std::string Resources::asset_path_of(std::string_view relative_path) const {
  const auto [folder, file] = split_folder(relative_path);
  return fs::join(folder, stem_of(file));
}

std::shared_ptr<Asset> Resources::load(std::string_view path) {
  auto found = assets_at("Resources/" + std::string(path));
  // The template is tried whenever no asset came back, so a file that exists but fails to load
  // falls back to it too.
  return found.empty() ? code_template(path) : found.front();
}

std::shared_ptr<Asset> Resources::code_template(std::string_view path) { return code_templates_.get(path, engine_); }

std::shared_ptr<FontAsset> Resources::builtin_font(std::string_view name, bool bold) {
  if (name != "Arial.ttf" && name != "LegacyRuntime.ttf") return nullptr;
  // Both names share one file per face, and the cache makes repeated calls return the same asset.
  return std::dynamic_pointer_cast<FontAsset>(load_file(bold ? kBuiltinBoldFontFile : kBuiltinFontFile));
}

std::shared_ptr<Asset> Resources::resolve(std::string_view path, std::type_index type) {
  if (!is_asset_path(path)) return nullptr;
  // For "Art/hero#eye" the lookup uses "Art/hero" and then the slice "eye". Without a '#', hash is
  // npos and substr(0, npos) keeps the whole path.
  const auto hash = path.find('#');
  // Files of different kinds can share a stem, so the matches are tried in turn until one has the
  // wanted type.
  for (auto& asset : assets_at(path.substr(0, hash))) {
    std::shared_ptr<Asset> found = asset;
    if (hash != std::string_view::npos) {
      const auto sprite = std::dynamic_pointer_cast<SpriteAsset>(asset);
      found = sprite ? sprite->slice(path.substr(hash + 1)) : nullptr;
    }
    // Compares the object's dynamic type, so a class derived from `type` does not match, unlike
    // the casts in load<T>.
    if (found && std::type_index(typeid(*found)) == type) return found;
  }
  return nullptr;
}

std::shared_ptr<Asset> Resources::load_file(std::string_view relative_path) {
  // A cached null is an answer too: a file that failed is neither read nor reported again.
  if (const auto cached = cache_.find(relative_path); cached != cache_.end()) return cached->second;
  // Must come before read_asset, which uses the built-in kind without checking it for null.
  if (!is_loadable(fs::file_name(relative_path))) return nullptr;
  auto asset = read_asset(relative_path);
  if (asset) {
    asset->set_name(std::string(stem_of(fs::file_name(relative_path))));
    asset->set_path(asset_path_of(relative_path));
  }
  cache_.emplace(std::string(relative_path), asset);
  return asset;
}

// Loaders from the table report their own failures.
std::shared_ptr<Asset> Resources::read_asset(std::string_view relative_path) {
  const std::string file_name = fs::file_name(relative_path);
  AssetFile file{disk_path_of(relative_path), std::string(stem_of(file_name)), {}};
  std::string error;
  auto bytes = fs::read_bytes(file.path, &error);
  std::shared_ptr<Asset> asset;
  if (bytes) {
    if (const AssetLoader* loader = loaders_.find_by_suffix(file_name)) {
      return loader->load(*bytes, asset_path_of(relative_path), *this, engine_);
    }
    file.bytes = std::move(*bytes);
    // No table loader took the suffix, so is_loadable in load_file has already established that
    // this kind exists and has a `load`.
    asset = find_asset_kind(file_name)->load(file, &error);
  }
  if (!asset) log_error(fmt::format("The asset '{}' could not be loaded: {}", relative_path, error));
  return asset;
}

std::vector<std::shared_ptr<Asset>> Resources::assets_at(std::string_view asset_path) {
  const auto [folder, name] = split_folder(asset_path);
  std::vector<std::shared_ptr<Asset>> out;
  for (const std::string& file : files_in(std::string(folder))) {
    // Compares stems, not full names, so one asset path can give several assets, in listing order.
    if (stem_of(file) != name) continue;
    if (auto asset = load_file(fs::join(folder, file))) out.push_back(std::move(asset));
  }
  return out;
}

std::vector<std::shared_ptr<Asset>> Resources::assets_in(std::string_view folder) {
  std::vector<std::shared_ptr<Asset>> out;
  for (const std::string& file : files_in(std::string(folder))) {
    // Files of no loadable kind and files that failed give null and are left out.
    if (auto asset = load_file(fs::join(folder, file))) out.push_back(std::move(asset));
  }
  return out;
}

// A folder's files in both roots, listed once: assets do not change while the game runs.
const std::vector<std::string>& Resources::files_in(const std::string& folder) {
  if (const auto listed = listings_.find(folder); listed != listings_.end()) return listed->second;
  // A folder that cannot be listed counts as empty, and that result is remembered too.
  auto files = fs::list_files(fs::join(root_, folder)).value_or(std::vector<std::string>{});
  if (!generated_root_.empty()) {
    for (auto& file : fs::list_files(fs::join(generated_root_, folder)).value_or(std::vector<std::string>{})) {
      files.push_back(std::move(file));
    }
    // Sorting puts equal names from the two roots side by side, as std::unique needs. A file
    // present in both is then listed once, and disk_path_of decides which copy is read.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
  }
  return listings_.emplace(folder, std::move(files)).first->second;
}

std::string Resources::disk_path_of(std::string_view relative_path) const {
  std::string path = fs::join(root_, relative_path);
  // With no second root the path is returned unchecked, and a missing file shows up as a read
  // error in read_asset.
  if (generated_root_.empty() || fs::file_exists(path)) return path;
  return fs::join(generated_root_, relative_path);
}

}  // namespace engine
