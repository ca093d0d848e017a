#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "service/core/analytics/analytics_manager.hpp"
#include "service/core/localization/localization_text.hpp"

namespace {

// A downloaded table of `count` entries in the JSON or XML form.
std::string Table(KWO::TextFormat format, int count) {
  const bool json = format == KWO::TextFormat::JsonSingleRoot;
  std::string out = json ? R"({"data": [)" : "<LocalizationText><data>";
  for (int i = 0; i < count; ++i) {
    const std::string key = "key_" + std::to_string(i);
    const std::string text = "A localized text of entry " + std::to_string(i);
    if (json) {
      out += (i ? "," : "") + std::string(R"({"key": ")") + key + R"(", "text": ")" + text + "\"}";
    } else {
      out += "<String key=\"" + key + "\" text=\"" + text + "\"/>";
    }
  }
  return out + (json ? "]}" : "</data></LocalizationText>");
}

// Parsing a 2000-entry table, as the cached text loader does at every start.
void BM_ParseTextTable(benchmark::State& state) {
  const auto format = static_cast<KWO::TextFormat>(state.range(0));
  const std::string content = Table(format, 2000);
  for (auto _ : state) {
    std::shared_ptr<KWO::LocalizationText> table;
    benchmark::DoNotOptimize(KWO::LocalizationText::TryParse(content, format, table, "English"));
    benchmark::DoNotOptimize(table);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(content.size()));
}
BENCHMARK(BM_ParseTextTable)
    ->Arg(static_cast<int>(KWO::TextFormat::JsonSingleRoot))
    ->Arg(static_cast<int>(KWO::TextFormat::XmlSingleRoot))
    ->Unit(benchmark::kMillisecond);

// An analytics message of five fields parsed into typed fields.
void BM_ConvertStringToFields(benchmark::State& state) {
  engine::Engine engine;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        KWO::AnalyticsManager::ConvertStringToFieldss("level:3;time:12.5;result:win;stars:2;mode:tutorial"));
  }
}
BENCHMARK(BM_ConvertStringToFields);

}  // namespace
