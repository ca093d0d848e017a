/*
 * Drives the language-table loader end to end: a table is fetched over HTTPS or taken from the
 * resources, parsed and handed to a callback. The fixture's Make builds a loader whose callback
 * appends to `reports`, and Run steps the engine until that loader is done. A test then reads the
 * outcome from `reports`, the cache file and the server's request count. Loaders run within one
 * test share the server, the cache folder and `reports`, so counts and indexes grow from run to
 * run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/file_system.hpp"
#include "engine/web/web_services.hpp"
#include "service/core/localization/loadable_lang_text.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/timing/coroutine_handler.hpp"
#include "service_fixture.hpp"
#include "support/loopback_server.hpp"
#include "support/test_certificate.hpp"

namespace KWO::testing {
namespace {

using namespace std::chrono_literals;
using Language = Languages::Language;

constexpr const char* kEnglishJson = R"({"data": [{"key": "play", "text": "Play"}]})";

// The arguments of one callback call, kept in order of arrival. `table` is empty when the load
// failed.
struct Report {
  std::shared_ptr<LocalizationText> table;
  bool successfully = false;
  Language lang = Language::None;
};

// Resource tables of tests/data/service/localization_text and a trusted
// loopback HTTPS server whose "/files/" folder is the server root.
class LoadableLangTextTest : public ServiceTest {
 protected:
  LoadableLangTextTest()
      : ServiceTest("localization_text"),
        certificate_(test_support::make_test_certificate(certificates_.path(), "local", "localhost",
                                                         "DNS:localhost,IP:127.0.0.1")),
        server_(certificate_) {
    engine_.facts().paths().set_data_dir(data_.path());
    // The version text becomes part of the cache file name, so CacheFile and the paths expected
    // below depend on this value.
    engine_.facts().set_version_text("1.4");
    engine_.facts().set_internet_reachability(engine::InternetReachability::ViaLocalAreaNetwork);
    // The certificate is made for this test, so its own file serves as the CA file for checking
    // the HTTPS connections.
    Web().set_ca_file(certificate_.certificate_file);
  }

  engine::web::WebServices& Web() { return engine_.module_state<engine::web::WebServices>(); }
  PathInfo Remote() const { return {server_.url("/files/"), ""}; }

  // The callback captures the fixture, so a loader must not report after the test object is gone.
  std::shared_ptr<LoadableLangText> Make(const PathInfo& path, TextFormat format, Language lang = Language::English) {
    return std::make_shared<LoadableLangText>(
        path, format, [this](std::shared_ptr<LocalizationText> table, bool ok, Language l) {
          reports.push_back({std::move(table), ok, l});
        }, lang);
  }
  // Starts the loader and runs frames until it is done.
  void Run(const std::shared_ptr<LoadableLangText>& loader) {
    loader->LoadAsync();
    // The server answers in real time while the engine's clock moves by fixed steps, so each pass
    // first waits up to 5 ms for network activity. The limit of 2000 frames turns a loader that
    // never ends into a failed assertion instead of a hang.
    for (int frame = 0; frame < 2000 && !loader->isDone(); ++frame) {
      Web().web().wait_for_activity(5ms);
      engine_.step(1.0 / 60);
    }
    ASSERT_TRUE(loader->isDone());
  }
  // The name is the lower-case language, the version and ".t". The format is not part of it: the
  // JSON and the XML test of English both use this file.
  std::string CacheFile() const {
    return engine_.facts().temporary_cache_path() + "/CachedText/english1.4.t";
  }

  // Members are initialized in declaration order: the certificate needs the folder's path and the
  // server needs the certificate, so these three must keep this sequence.
  test_support::TempFolder certificates_;
  test_support::TestCertificate certificate_;
  test_support::LoopbackServer server_;
  std::vector<Report> reports;
};

TEST(TextFileExtensionTest, OnlyTheJsonAndXmlFormsHaveOne) {
  const std::vector<std::pair<TextFormat, std::string>> table{
      {TextFormat::JsonSingleRoot, ".json"}, {TextFormat::JsonSeveralRoot, ".json"}, {TextFormat::XmlSingleRoot, ".xml"},
      {TextFormat::XmlSeveralRoot, ".xml"},  {TextFormat::Obsolete, ""},            {TextFormat::none, ""}};
  for (const auto& [format, extension] : table) EXPECT_EQ(LocalizationManager::FileExtension(format), extension);
}

TEST_F(LoadableLangTextTest, AFirstRunDownloadsAndCachesASecondReadsTheCache) {
  server_.serve_file("english.json", kEnglishJson);
  Run(Make(Remote(), TextFormat::JsonSingleRoot));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].successfully);
  EXPECT_EQ(reports[0].lang, Language::English);
  EXPECT_EQ((*reports[0].table)("play", ""), "Play");
  // The cache holds the body exactly as served, not a table written out again.
  EXPECT_EQ(engine::fs::read_text(CacheFile()), kEnglishJson);
  EXPECT_EQ(Web().web().live_count(), 0u);

  // A new loader with the same path. The request count staying at 1 below shows that its table
  // came from the cache file.
  Run(Make(Remote(), TextFormat::JsonSingleRoot));
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_TRUE(reports[1].successfully);
  EXPECT_EQ(server_.request_count("/files/english.json"), 1);
  EXPECT_EQ(log_.records().size(), 0u);
}

TEST_F(LoadableLangTextTest, ABrokenCacheFileIsDeletedAndDownloadedAgain) {
  server_.serve_file("english.xml", R"(<LocalizationText><data><String key="play" text="Go"/></data></LocalizationText>)");
  // No loader has run yet in this test, so the cache folder has to be made before the broken file
  // can be planted.
  ASSERT_TRUE(engine::fs::create_folders(engine_.facts().temporary_cache_path() + "/CachedText"));
  ASSERT_TRUE(engine::fs::write_text(CacheFile(), "<broken"));
  Run(Make(Remote(), TextFormat::XmlSingleRoot));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].successfully);
  EXPECT_EQ((*reports[0].table)("play", ""), "Go");
  EXPECT_EQ(server_.request_count("/files/english.xml"), 1);
  EXPECT_EQ(engine::fs::read_text(CacheFile()),
            R"(<LocalizationText><data><String key="play" text="Go"/></data></LocalizationText>)");
}

TEST_F(LoadableLangTextTest, FailedDownloadsReportFailureAndCacheNothing) {
  // Three kinds of failure follow: a body that does not parse, a 404 status and an empty body.
  // Each gives one report without a table but still with the language asked for.
  server_.serve_file("english.json", "not json");
  Run(Make(Remote(), TextFormat::JsonSingleRoot));
  Run(Make({server_.url("/status/"), "404"}, TextFormat::JsonSingleRoot));
  server_.serve_file("english.json", "");
  Run(Make(Remote(), TextFormat::JsonSingleRoot));
  ASSERT_EQ(reports.size(), 3u);
  for (const Report& report : reports) {
    EXPECT_FALSE(report.successfully);
    EXPECT_FALSE(report.table);
    EXPECT_EQ(report.lang, Language::English);
  }
  EXPECT_FALSE(engine::fs::file_exists(CacheFile()));
  EXPECT_EQ(Web().web().live_count(), 0u);
}

TEST_F(LoadableLangTextTest, AnAbandonedDownloadIsReleased) {
  auto loader = Make({server_.url("/stall/"), "10"}, TextFormat::JsonSingleRoot);
  // Started by hand instead of through Run, because the routine has to be stopped while its
  // request is still open.
  const engine::RoutineHandle handle = CoroutineHandler::Start(loader->GetEnumerator());
  for (int frame = 0; frame < 20 && Web().web().live_count() == 0; ++frame) engine_.step(1.0 / 60);
  EXPECT_EQ(Web().web().live_count(), 1u);
  // `loader` is still held here, so the release of the request comes from stopping the routine and
  // not from destroying the loader.
  CoroutineHandler::Stop(handle);
  engine_.step(1.0 / 60);
  EXPECT_EQ(Web().web().live_count(), 0u);
  EXPECT_TRUE(reports.empty());
}

TEST_F(LoadableLangTextTest, ResourceTablesAreReadByTheirName) {
  const auto loader = Make({"LanguageText/Text", ""}, TextFormat::JsonSingleRoot, Language::Russian);
  EXPECT_EQ(loader->identifier(), "LanguageText/Textrussian");
  EXPECT_TRUE(loader->LoadFromResources());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].lang, Language::Russian);
  EXPECT_EQ((*reports[0].table)("play", ""), "Играть");

  // A missing resource fails silently; as a routine it reports the failure.
  const auto missing = Make({"LanguageText/Text", ""}, TextFormat::JsonSingleRoot, Language::German);
  EXPECT_FALSE(missing->LoadFromResources());
  EXPECT_EQ(reports.size(), 1u);
  Run(missing);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_FALSE(reports[1].successfully);
  // The JSON table read as XML does not parse.
  EXPECT_FALSE(Make({"LanguageText/Text", ""}, TextFormat::XmlSingleRoot)->LoadFromResources());
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0u);
}

TEST_F(LoadableLangTextTest, TheCsvFormAndNoneAreRefusedAndNeverReport) {
  for (const TextFormat format : {TextFormat::Obsolete, TextFormat::none}) {
    const auto loader = Make({"LanguageText/Text", ""}, format);
    EXPECT_TRUE(log_.contains(engine::LogLevel::Error,
                              "LoadableLangText are not supported text format " + engine::enum_name(format)));
    // The refusal happens in the constructor: format and language are reset and the callback is
    // dropped. Run must still see the loader done, but there is nothing left to report through.
    EXPECT_EQ(loader->format, TextFormat::none);
    EXPECT_EQ(loader->targetLang, Language::None);
    EXPECT_FALSE(loader->onDone);
    Run(loader);
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(LoadableLangTextTest, CachePathsAndProgress) {
  // The last path segment without its query is kept, extension included: "Textru.xml?q=1" gives
  // "Textru.xml", then "1.4" and ".t".
  EXPECT_EQ(LoadableLangText::GetCachePath("https://a.test/x/Texten"),
            engine_.facts().temporary_cache_path() + "/CachedText/Texten1.4.t");
  EXPECT_EQ(LoadableLangText::GetCachePath("https://a.test/x/Textru.xml?q=1"),
            engine_.facts().temporary_cache_path() + "/CachedText/Textru.xml1.4.t");
  // The boot frame has no time, then 1.2 s.
  Frames(13, 0.1);
  // Twelve timed frames of 0.1 s make 1.2 s, and the loader, which was not started, shows the
  // fraction 0.2.
  EXPECT_NEAR(Make(Remote(), TextFormat::JsonSingleRoot)->progress(), 0.2F, 1e-4F);
}

TEST_F(LoadableLangTextTest, ACacheFolderThatCannotBeMadeGivesNoPath) {
  // A plain file takes the folder's name, so creating the folder fails.
  ASSERT_TRUE(engine::fs::write_text(engine_.facts().temporary_cache_path() + "/CachedText", "a file"));
  EXPECT_EQ(LoadableLangText::GetCachePath("https://a.test/x/Texten"), std::nullopt);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "LoadableLangText"));
}

}  // namespace
}  // namespace KWO::testing
