/*
 * Times the parsing of one synthetic store page, built once before the loop and parsed afresh on
 * each iteration, with throughput reported in bytes of page.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "service/content/store/store_page_parser.hpp"

namespace {

// A details page of 500 KB: script and style filler before the listing, as
// store pages carry, then the markers the parser reads and more filler.
std::string DetailsPage() {
  // Each filler loop checks the size before appending, so the script part ends just past 380,000
  // bytes and the markers sit about three quarters of the way in. The script text holds img tags
  // of its own, which come before the real icon.
  std::string page = "<!doctype html><html><head><script>";
  while (page.size() < 380000) page += "var filler = {\"a\": [1, 2, 3], \"b\": \"<img src=\\\"x=w32\\\">\"};\n";
  page += "</script></head><body>";
  page += R"(<img src="https://img.store.invalid/icon-abc=w240-h480" alt="icon">)";
  page += R"(<h1 itemprop="name"><span>Little Kitchen</span></h1>)";
  page += R"(<a href="/store/apps/dev?id=5550001">Cooking Makers</a>)";
  page += R"(<div data-screenshot-item-index="0"><img srcset="https://img.store.invalid/shot-1=w720 2x"></div>)";
  page += R"(<meta itemprop="description" content="Cook pizza, rolls and burritos with a friendly chef.">)";
  page += R"(<div>Current Version</div><span>7.10.0</span>)";
  while (page.size() < 500000) page += "<div class=\"review\"><span>Great game for kids!</span></div>\n";
  return page + "</body></html>";
}

void BM_StoreDetailsPageParse(benchmark::State& state) {
  const std::string page = DetailsPage();
  for (auto _ : state) {
    auto result = KWO::AppStore::ParseAndroidPage(page, {});
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(page.size()));
}
BENCHMARK(BM_StoreDetailsPageParse);

}  // namespace
