// The cached text loader's file: whatever a cache file holds, reading it
// reports at most once, never crashes, and a file that is no table is gone.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/io/file_system.hpp"
#include "fuzz_support.hpp"
#include "service/core/localization/loadable_lang_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzEngine fuzz;
  engine::Engine& engine = fuzz.engine();
  engine.facts().paths().set_data_dir(fuzz::scratch_folder());
  engine.facts().set_version_text("1.0");

  // A first byte "X" picks the XML form, any other the JSON form; the rest is the file.
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const KWO::TextFormat format =
      !input.empty() && input[0] == 'X' ? KWO::TextFormat::XmlSingleRoot : KWO::TextFormat::JsonSingleRoot;
  const std::string content(input.empty() ? input : input.substr(1));

  int reports = 0;
  bool reported_ok = false;
  auto loader = std::make_shared<KWO::LoadableLangText>(
      KWO::PathInfo{"https://texts.fuzz.invalid/", ""}, format,
      [&](std::shared_ptr<KWO::LocalizationText> table, bool ok, KWO::Languages::Language) {
        ++reports;
        reported_ok = ok;
        fuzz::require(!ok || table != nullptr, "a success carries a table");
      },
      KWO::Languages::Language::English);
  const std::optional<std::string> path = KWO::LoadableLangText::GetCachePath(loader->identifier());
  fuzz::require(path.has_value(), "the cache folder is made");
  fuzz::require(engine::fs::write_text(*path, content), "the cache file is written");

  const bool loaded = loader->LoadFromCache();
  fuzz::require(reports == (loaded ? 1 : 0), "a cache read reports once on success only");
  fuzz::require(loaded == reported_ok, "the report matches the result");
  fuzz::require(loaded || !engine::fs::file_exists(*path), "an unreadable cache file is deleted");
  engine::fs::delete_file(*path);
  return 0;
}
