// Authored JSON as the game reads it from the asset folder and from content
// bundles: a scene file, a template and a data asset, through the field
// registry with every shipped type registered.
#include "engine/data/authored_json.hpp"
#include "engine/data/scene_file_loader.hpp"
#include "engine/resources/resources.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input{data, size};
  {
    fuzz::FuzzEngine fuzz;
    engine::Engine& engine = fuzz.engine();
    if (const auto document = engine::parse_authored_json(input.text(), "fuzz.scene.json")) {
      engine::populate_scene(*document, "fuzz.scene.json", engine, engine.active_scene(), engine.resources());
      fuzz.step();
    }
  }
  {
    fuzz::FuzzEngine fuzz;
    fuzz::load_as(fuzz, ".prefab.json", input);
  }
  {
    fuzz::FuzzEngine fuzz;
    fuzz::load_as(fuzz, ".asset.json", input);
  }
  return 0;
}
