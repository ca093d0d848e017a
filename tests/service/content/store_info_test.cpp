/*
 * Exercises the store module from page text to stored record, with a fake transport in place of
 * the network. A test scripts a reply for an exact address, starts a refresh, steps the engine so
 * the reply arrives, and then inspects the callbacks heard, the log, the cache file and the
 * current record. Other tests call the parsers directly on fixture pages or on small pages built
 * in place. The platform set on the engine decides which store is asked, so tests for the iPhone
 * lookup change it before the first call.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/io/file_system.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/web/fake_transport.hpp"
#include "engine/web/http_headers.hpp"
#include "engine/web/transfer.hpp"
#include "engine/web/web_request.hpp"
#include "engine/web/web_services.hpp"
#include "platform_fixture.hpp"
#include "service/content/store/account_info.hpp"
#include "service/content/store/application_info.hpp"
#include "service/content/store/application_info_loader.hpp"
#include "service/content/store/store_hosts.hpp"
#include "service/content/store/store_page_parser.hpp"
#include "service/core/settings/const_settings.hpp"

namespace KWO::testing {
namespace {

using AppStore::AccountInfo;
using AppStore::ApplicationInfo;
using AppStore::ApplicationInfoLoader;
using Language = Languages::Language;

// The named page has to exist under GAME_TEST_DATA_DIR, because the optional that read_text
// returns is dereferenced directly.
std::string Fixture(const std::string& name) {
  return *engine::fs::read_text(std::string(GAME_TEST_DATA_DIR) + "/service/store/pages/" + name);
}

// Replies are scripted under this exact string, so it has to match the address the loader builds
// for the fixture's default platform, including the language suffix.
const std::string kDetailsURL =
    "https://play.store.invalid/store/apps/details?id=" + std::string(GAME_IDENTIFIER) + "&hl=en";

// The store module over a scripted transport.
class StoreInfoTest : public AudioServiceTest {
 protected:
  // The raw pointer is taken before the transport is moved into WebServices; afterwards the local
  // unique_ptr is empty and tests could no longer script replies through it. Derived fixtures pass
  // another name to choose different test data.
  explicit StoreInfoTest(const std::string& fixture = "plain") : AudioServiceTest(fixture) {
    auto transport = std::make_unique<engine::web::FakeTransport>();
    transport_ = transport.get();
    engine_.emplace_module_state<engine::web::WebServices>(std::move(transport));
    engine_.facts().set_internet_reachability(engine::InternetReachability::ViaLocalAreaNetwork);
  }
  // Builds a callback that notes who was called, with what, and when. It adds "tag:trackName" or
  // "tag:none" to heard_, followed by " (stored)" if the module already holds a current record at
  // that moment. That suffix is how a test tells a callback run before storing from one run after.
  // The callback captures the fixture, so it must not outlive it.
  ApplicationInfo::Callback Record(std::string tag) {
    return [this, tag](const std::optional<ApplicationInfo>& info) {
      heard_.push_back(tag + ":" + (info ? info->trackName : "none") +
                       (engine_.module_state<AppStore::ApplicationInfoState>().current ? " (stored)" : ""));
    };
  }
  void Serve(const std::string& url, engine::web::FakeResponse response) { transport_->respond(url, std::move(response)); }
  // Scripted replies arrive only as the engine is stepped, so expectations on a refresh come after
  // this call.
  void RunRequests() { Step(3); }
  // Has to name the same file the module uses, since tests both plant a cache here and check
  // whether one was written.
  std::string CachePath() const { return engine_.facts().temporary_cache_path() + "/AppStoreInfo.json"; }

  // Not owned: WebServices holds the transport.
  engine::web::FakeTransport* transport_ = nullptr;
  std::vector<std::string> heard_;
};

TEST_F(StoreInfoTest, WithoutCacheOrResourceThereIsNoRecordEachTimeItIsAsked) {
  EXPECT_EQ(ApplicationInfo::GetCurrent(), std::nullopt);
  // Asked again to show that the first miss leaves nothing behind that changes the answer.
  EXPECT_EQ(ApplicationInfo::GetCurrent(), std::nullopt);
  EXPECT_EQ(ApplicationInfo::GetCurrentFromResources(engine::Platform::LinuxPlayer), std::nullopt);
}

TEST_F(StoreInfoTest, TheCachedRecordServesTheIPhoneAliasOnlyForThisApplication) {
  engine_.facts().set_platform(engine::Platform::IPhonePlayer);
  // The file has to be in place before the first question, which loads it into the module state.
  // Its trackId becomes the alias because its bundleId equals GAME_IDENTIFIER.
  ASSERT_TRUE(engine::fs::write_text(CachePath(), R"({"trackId": "987", "bundleId": ")" + std::string(GAME_IDENTIFIER) + "\"}"));
  EXPECT_EQ(ConstSettings::GetApplicationAlias(), "987");
  // Changes the record in memory, not the file; the call above has already filled it. The foreign
  // bundleId alone now empties the alias.
  engine_.module_state<AppStore::ApplicationInfoState>().current->bundleId = "org.other.app";
  EXPECT_EQ(ConstSettings::GetApplicationAlias(), "");
}

TEST_F(StoreInfoTest, ABrokenCacheIsLoggedAndRecordsReadWrongTypesAsAbsent) {
  // The JSON stops after the colon, so parsing fails; the failure is logged and the caller sees no
  // record.
  ASSERT_TRUE(engine::fs::write_text(CachePath(), "{\"trackName\": "));
  EXPECT_EQ(ApplicationInfo::GetCurrent(), std::nullopt);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Exception, "Read AppStore Info from Cache"));
  // A number where text belongs and text where a list belongs read as empty, while the well-formed
  // version survives. Only a document that is not an object, such as the array below, gives no
  // record at all.
  const auto info = ApplicationInfo::Parse(R"({"trackName": 5, "version": "1.2", "ipadScreenshotUrls": "x"})");
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->trackName, "");
  EXPECT_EQ(info->version, "1.2");
  EXPECT_EQ(info->imageURL(), "");
  EXPECT_EQ(ApplicationInfo::Parse("[1, 2]"), std::nullopt);
  ApplicationInfo round;
  round.trackName = "Kitchen";
  round.set_imageURL("https://img.store.invalid/s");
  round.updateDisabled = true;
  EXPECT_EQ(ApplicationInfo::FromJson(round.ToJson()), round);
}

// Boots on the "store" test data, which carries a shipped record, instead of "plain".
class StoreResourceTest : public StoreInfoTest {
 protected:
  StoreResourceTest() : StoreInfoTest("store") {}
};

TEST_F(StoreResourceTest, TheShippedRecordIsReadForTheBuildTarget) {
  const auto info = ApplicationInfo::GetCurrent();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->trackName, "Kitchen from resources");
  EXPECT_THAT(info->ipadScreenshotUrls, ::testing::ElementsAre("a", "b"));
  EXPECT_FALSE(info->updateDisabled);
  // The shipped record belongs to one platform, so asking for another finds nothing.
  EXPECT_EQ(ApplicationInfo::GetCurrentFromResources(engine::Platform::IPhonePlayer), std::nullopt);
}

TEST_F(StoreInfoTest, CallersJoiningARefreshHearTheRecordInOrderBeforeItIsStored) {
  Serve(kDetailsURL, {.body = Fixture("details.html")});
  const auto request = ApplicationInfo::UpdateCurrent(Record("first"), false);
  ASSERT_NE(request, nullptr);
  // While a refresh is running, a second caller gets the same request back and its callback is
  // queued behind the first.
  EXPECT_EQ(ApplicationInfo::UpdateCurrent(Record("second"), false), request);
  RunRequests();
  // Neither entry ends in " (stored)", so both callbacks ran before the module took the new
  // record.
  EXPECT_THAT(heard_, ::testing::ElementsAre("first:Little Kitchen  Friends", "second:Little Kitchen  Friends"));
  const auto current = ApplicationInfo::GetCurrent();
  ASSERT_TRUE(current.has_value());
  EXPECT_EQ(current->bundleId, GAME_IDENTIFIER);
  EXPECT_TRUE(engine::fs::file_exists(CachePath()));
  EXPECT_TRUE(engine_.prefs().has_key(ApplicationInfo::updateTimeStampPref));

  const auto& options = transport_->started().front()->options();
  EXPECT_EQ(engine::web::find_header(options.headers, "User-Agent"), std::string(AppStore::kUserAgent));
  // 4 << 20 is 4,194,304 bytes, the most a reply body may hold.
  EXPECT_EQ(options.body_cap, std::size_t{4} << 20);

  // A null request means nothing was sent: the callback runs at once with the stored record, hence
  // the suffix below. Passing true on the last line overrides the age check and does send.
  EXPECT_EQ(ApplicationInfo::UpdateCurrent(Record("fresh"), false), nullptr);  // refreshed less than 2 days ago
  EXPECT_EQ(heard_.back(), "fresh:Little Kitchen  Friends (stored)");
  EXPECT_NE(ApplicationInfo::UpdateCurrent(Record("forced"), true), nullptr);
}

TEST_F(StoreInfoTest, AFailedOrEmptyReplyCallsBackWithNoneAndKeepsTheRecord) {
  Serve(kDetailsURL, {.status = 200, .body = ""});
  ApplicationInfo::UpdateCurrent(Record("empty"), true);
  RunRequests();
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Application info loaded empty data"));
  // Scripting the same address again replaces the earlier reply. The first request has finished by
  // now, so this reply goes to a second one.
  Serve(kDetailsURL, {.connection_error = std::string("refused")});
  ApplicationInfo::UpdateCurrent(Record("error"), true);
  RunRequests();
  EXPECT_TRUE(log_.contains(engine::LogLevel::Warning, "Load Application Page error:"));
  EXPECT_THAT(heard_, ::testing::ElementsAre("empty:none", "error:none"));
  // Neither reply yielded a record, so nothing was written to the cache.
  EXPECT_FALSE(engine::fs::file_exists(CachePath()));
}

TEST_F(StoreInfoTest, ThePageMarkersFillTheRecord) {
  // The second argument is the record to start from; here it is empty, so the values below come
  // from the page.
  const auto result = AppStore::ParseAndroidPage(Fixture("details.html"), {});
  ASSERT_TRUE(result.info.has_value());
  const ApplicationInfo& info = *result.info;
  EXPECT_EQ(info.artworkUrl100, "https://img.store.invalid/icon-abc=w240-h480");
  EXPECT_EQ(info.name(), "Little Kitchen  Friends");  // numeric references are removed
  // Relative and without a leading slash, the same form that LoadMostImportantApp takes below.
  EXPECT_EQ(info.accountId(), "store/apps/dev?id=5550001");
  EXPECT_EQ(info.imageURL(), "https://img.store.invalid/shot-1=w720");
  EXPECT_EQ(info.description, "Cook pizza, rolls and burritos with a friendly chef.");
  EXPECT_EQ(info.version, "7.10.0");
}

// The img tag with "=w240" stands for the icon. It is needed even in tests about the description,
// because a page without the icon gives no record.
std::string PageWithDescription(const std::string& description) {
  return R"(<img src="i=w240"><meta itemprop="description" content=")" + description + R"(">)";
}

TEST_F(StoreInfoTest, LongDescriptionsAreCutToNinetyFiveCodePointsAndAMissingMarkerLeavesTheField) {
  const std::string hundred(100, 'd');
  // 100 characters is the longest description kept whole; at 101 the text is cut to 95 and "..."
  // is added, 98 in all.
  EXPECT_EQ(AppStore::ParseAndroidPage(PageWithDescription(hundred), {}).info->description, hundred);
  std::string accented;
  // Each letter takes two bytes, so 101 of them make 202 bytes. Cutting by bytes would keep fewer
  // letters or split one.
  for (int i = 0; i < 101; ++i) accented += "\xC3\xA9";  // é
  std::string expected;
  for (int i = 0; i < 95; ++i) expected += "\xC3\xA9";
  EXPECT_EQ(AppStore::ParseAndroidPage(PageWithDescription(accented), {}).info->description, expected + "...");
  ApplicationInfo kept;
  kept.version = "1.0";
  // The page has no version marker, so the value from the record passed in remains.
  EXPECT_EQ(AppStore::ParseAndroidPage(R"(<img src="i=w240">)", kept).info->version, "1.0");
}

TEST_F(StoreInfoTest, APageCutAfterAMarkerGivesNoneAndTheCallbacksStillRun) {
  std::string page = Fixture("details.html");
  // Stepping back 4 characters from the name leaves the link's address without its end. A marker
  // that is found but never closed voids the whole record, unlike one that is absent. The name has
  // to be in the fixture: otherwise find returns npos and the page stays uncut.
  page = page.substr(0, page.find("Cooking Makers") - 4);  // inside the account link's address
  EXPECT_EQ(AppStore::ParseAndroidPage(page, {}).info, std::nullopt);
  Serve(kDetailsURL, {.body = page});
  ApplicationInfo::UpdateCurrent(Record("cut"), true);
  RunRequests();
  EXPECT_THAT(heard_, ::testing::ElementsAre("cut:none"));
}

TEST_F(StoreInfoTest, APageWithoutTheIconIsDumpedCappedAndGivesNone) {
  // "=w48" is not accepted as the icon. The filler is 3 << 19, or 1,572,864 characters, so the
  // page exceeds the dump's limit of 1 << 20, or 1,048,576, and its tail is dropped.
  const std::string page = "<img src=\"https://img.store.invalid/small=w48\">" + std::string(std::size_t{3} << 19, 'x');
  Serve(kDetailsURL, {.body = page});
  ApplicationInfo::UpdateCurrent(Record("wrong"), true);
  RunRequests();
  EXPECT_THAT(heard_, ::testing::ElementsAre("wrong:none"));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Warning, "Parse wrong Applciation page"));
  const auto dump = engine::fs::read_text(engine_.facts().temporary_cache_path() + "/LastPageAdContent.data");
  ASSERT_TRUE(dump.has_value());
  EXPECT_EQ(dump->size(), std::size_t{1} << 20);
  EXPECT_EQ(dump->substr(0, 10), page.substr(0, 10));
}

TEST_F(StoreInfoTest, TheIPhoneLookupGivesItsFirstResultAndAnEmptyListNone) {
  // Set before the refresh, because the platform selects the lookup address and the JSON parser.
  engine_.facts().set_platform(engine::Platform::IPhonePlayer);
  const std::string url = "https://lookup.store.invalid/us/lookup?bundleId=" + std::string(GAME_IDENTIFIER);
  Serve(url, {.body = Fixture("lookup.json")});
  ApplicationInfo::UpdateCurrent(Record("lookup"), true);
  RunRequests();
  EXPECT_THAT(heard_, ::testing::ElementsAre("lookup:Little Kitchen"));
  EXPECT_EQ(ApplicationInfo::GetCurrent()->trackId, "1234567");
  EXPECT_EQ(AppStore::ParseiOSLookup(R"({"results": []})"), std::nullopt);
  EXPECT_EQ(AppStore::ParseiOSLookup("not json"), std::nullopt);
  Serve(url, {.body = R"({"results": []})"});
  ApplicationInfo::UpdateCurrent(Record("empty"), true);
  RunRequests();
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "AppiOSLookup is empty"));
}

TEST_F(StoreInfoTest, LanguageCodesDifferPerStore) {
  EXPECT_EQ(ApplicationInfoLoader::GetLanguageISO2(Language::Swedish, engine::Platform::IPhonePlayer), "se");
  EXPECT_EQ(ApplicationInfoLoader::GetLanguageISO2(Language::Swedish, engine::Platform::Android), "sv");
  // Basque has no code of its own in either store and falls back to "en" on Android and "us" on
  // iPhone, where the code is a path segment of the lookup address.
  EXPECT_EQ(ApplicationInfoLoader::GetLanguageISO2(Language::Basque, engine::Platform::Android), "en");
  EXPECT_EQ(ApplicationInfoLoader::GetLanguageISO2(Language::Basque, engine::Platform::IPhonePlayer), "us");
  EXPECT_EQ(ApplicationInfoLoader::GetiOSAppInfoURLById("42", Language::German),
            "https://lookup.store.invalid/de/lookup?id=42");
}

TEST_F(StoreInfoTest, DeveloperPagesAreReadInTheirWindowAndShortPagesGiveNone) {
  // The padding matters: the link starts at character 190,000 of a page of just over 220,000. The
  // 50,000-character page further down is too short and gives none.
  std::string android = std::string(190000, ' ') + R"(<a href="/store/apps/details?id=org.maker.first">)" +
                        std::string(30000, ' ');
  EXPECT_EQ(AppStore::ParseAndroidAccountPage(android), "org.maker.first");
  // The id is read from JSON embedded in HTML, so its quotes appear as &quot; and the parser has
  // to match them in that form.
  std::string ios = std::string(15000, ' ') + "https://apps.store.invalid/us/app/kitchen &quot;targetId&quot;:&quot;4242&quot;" +
                    std::string(90000, ' ');
  EXPECT_EQ(AppStore::ParseiOSAccountPage(ios), "4242");
  const std::string short_page(50000, '<');
  EXPECT_EQ(AppStore::ParseAndroidAccountPage(short_page), std::nullopt);
  EXPECT_EQ(AppStore::ParseiOSAccountPage(short_page), std::nullopt);

  std::vector<std::optional<std::string>> found;
  // The loader adds the host and "&hl=en" to the relative path handed to LoadMostImportantApp.
  const std::string account_url = "https://play.store.invalid/store/apps/dev?id=1&hl=en";
  Serve(account_url, {.body = android});
  auto account = std::make_shared<AccountInfo>(engine::Platform::Android,
                                               [&](const std::optional<std::string>& id) { found.push_back(id); });
  const auto request = account->LoadMostImportantApp("store/apps/dev?id=1");
  // No reply is scripted for id=2, so this request fails and the shared callback receives nullopt.
  const auto failing = account->LoadMostImportantApp("store/apps/dev?id=2");
  RunRequests();
  // Compared without order, so the test does not depend on which of the two requests ends first.
  EXPECT_THAT(found, ::testing::UnorderedElementsAre(std::optional<std::string>("org.maker.first"), std::nullopt));
  EXPECT_TRUE(log_.contains(engine::LogLevel::Warning, "Load Account page error:"));
  EXPECT_FALSE(AppStore::CheckVersionModule::IsAvailableUpdateApp());
}

}  // namespace
}  // namespace KWO::testing
