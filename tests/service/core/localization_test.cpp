/*
 * Covers localization from the choice of a language to the clips and texts served in it.
 * Initialize installs a storage and requests a language; SetLanguage then switches the clips and
 * the text table and announces the result, which tests collect in `announced_`. A text table may
 * arrive later through ResultLoadTextHandler, so some tests hold the requests back and deliver the
 * results in an order of their own. The parser tests hand JSON, XML and CSV strings straight to
 * LocalizationText::TryParse. The manager and the language list are reached through static calls,
 * so steps within a test build on each other.
 */
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/android/fake_class.hpp"
#include "engine/android/native_registry.hpp"
#include "engine/prefs/preference_store.hpp"
#include "sdk/android/locale_class.hpp"
#include "service/core/localization/csv_reader.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_resources.hpp"
#include "service/core/localization/localization_state.hpp"
#include "service/core/scenes/load_resources.hpp"
#include "service/core/startup/startup_hooks.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

using Language = Languages::Language;
using engine::LogLevel;

// Shared end of the errors for requests made too early. It begins with the bracket that closes the
// name of the requested item.
constexpr const char* kEarlyTail =
    "] early. Resources are still being analyzed. Everything should be ready during the transition from the "
    "initialization scene.";

class LocalizationTest : public ServiceTest {
 protected:
  // The name selects the test data, so derived fixtures reuse these helpers with other resources.
  explicit LocalizationTest(const std::string& fixture = "localization") : ServiceTest(fixture) {}

  engine::android::NativeRegistry& Bridge() { return engine_.module_state<engine::android::NativeRegistry>(); }
  void SetDevice(int code) { engine_.facts().set_system_language(code); }
  // When a storage is already installed the manager keeps it, and only the language request takes
  // effect.
  void InstallResources(Language target = Language::None) {
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), target);
  }
  // Call this before InstallResources or Boot if their announcement is to be recorded, since it is
  // raised during those calls.
  void RecordAnnouncements() {
    LocalizationManager::OnLanguageLoaded() += [this](Language lang) { announced_.push_back(lang); };
  }

  std::vector<Language> announced_;
};

// Device language -----------------------------------------------------------

TEST_F(LocalizationTest, DeviceLanguageFollowsThePlatformCodeAndItsSubstitutions) {
  // Codes 40 and 41 both end as Chinese. Code 42 has no named language and, on the Linux player,
  // comes back unchanged.
  const std::vector<std::tuple<int, engine::Platform, Language>> table{
      {5, engine::Platform::Android, Language::Spanish},     {40, engine::Platform::Android, Language::Chinese},
      {41, engine::Platform::LinuxPlayer, Language::Chinese}, {42, engine::Platform::LinuxPlayer, Language{42}},
      {15, engine::Platform::Android, Language::German},      {0, engine::Platform::Android, Language::None},
  };
  for (const auto& [code, platform, expected] : table) {
    SetDevice(code);
    engine_.facts().set_platform(platform);
    EXPECT_EQ(Languages::GetOSLanguage(), expected) << code;
  }
  // None of these rows may reach the Java bridge. Code 42 on Android does, and is tested
  // separately.
  EXPECT_TRUE(Bridge().calls().empty());
}

// A "java.util.Locale" whose display language is the scripted answer.
void ScriptLocale(engine::android::NativeRegistry& bridge, const std::string& answer) {
  using engine::android::NativeValue;
  using K = engine::android::NativeKind;
  engine::android::FakeClass fake("java.util.Locale");
  fake.static_method("getDefault", {}, K::Object,
                     [](const engine::android::NativeCall&) {
                       return NativeValue(engine::android::make_object("java.util.Locale", std::string("xx")));
                     })
      .static_field("US", engine::android::make_object("java.util.Locale", std::string("en-US")))
      .method("getDisplayLanguage", {K::Object}, K::String,
              [answer](const engine::android::NativeCall&) { return NativeValue(answer); });
  // The fake holds its own copy of `answer`, as it is called after this function has returned.
  // Each call has to replace the class added earlier under the same name.
  bridge.add_class(std::move(fake));
}

TEST_F(LocalizationTest, UnknownCodeOnAndroidAsksTheLocaleAndReleasesItsHandles) {
  SetDevice(42);
  struct Case {
    std::string answer;
    std::string failing;  // the step that throws
    Language expected;
    std::size_t releases;  // class, default locale, US locale: as far as they were made
  };
  // An unknown name and a failure at each step end in English, and the name is matched without
  // regard to case. Handles are released as far as they were made: a failing getDefault leaves
  // only the class (1), a failing US field the class and the default locale (2), and a failing
  // getDisplayLanguage has all 3.
  const std::vector<Case> table{
      {"German", "", Language::German, 3},          {"german", "", Language::German, 3},
      {"Klingon", "", Language::English, 3},        {"German", "getDefault", Language::English, 1},
      {"German", "US", Language::English, 2},       {"German", "getDisplayLanguage", Language::English, 3},
  };
  for (const Case& c : table) {
    ScriptLocale(Bridge(), c.answer);
    // Removes the failure scripted by the row before, which would otherwise also break this one.
    Bridge().clear_failures();
    if (!c.failing.empty()) Bridge().fail_method("java.util.Locale", c.failing, "scripted failure");
    // The counter runs on across the rows, so only its growth is compared.
    const std::size_t released = Bridge().released_handles();
    EXPECT_EQ(Languages::GetOSLanguage(), c.expected) << c.answer << " " << c.failing;
    EXPECT_EQ(Bridge().released_handles(), released + c.releases) << c.failing;
    EXPECT_EQ(Bridge().live_handles(), 0u) << c.failing;
  }
  // Falling back to English is silent, even when a Java call has thrown.
  EXPECT_EQ(log_.records().size(), 0u);
}

TEST_F(LocalizationTest, TheLocaleStandInAnswersTheEnglishNameOfItsLocale) {
  auto locale = engine::sdk::android::LocaleClass::install(Bridge());
  // The tag's language has the English name "Kazakh", which is then matched to the enum.
  locale->set_default_tag("kk-KZ");
  SetDevice(42);
  EXPECT_EQ(Languages::GetOSLanguage(), Language::Kazakh);
}

TEST_F(LocalizationTest, DetectLanguageTakesTheSavedChoiceThenTheDeviceThenItsSubstitute) {
  struct Case {
    int saved;
    int device;
    bool check;
    Language expected;
  };
  // English and Russian are the languages on offer here. A device code of 38 is replaced by
  // Russian, which is offered; 15 has no offered substitute and ends in English. A saved value
  // counts only while it is offered, so saved 15 with device 10 gives the device's English.
  const std::vector<Case> table{
      {0, 38, true, Language::Russian},   // Ukrainian device
      {0, 15, true, Language::English},   // German device
      {0, 15, false, Language::German},   // unchecked: the device language as it is
      {15, 10, true, Language::English},  // saved German is no longer offered
      {30, 10, true, Language::Russian},  // saved and offered
      {0, 0, true, Language::English},    // no device language
  };
  for (const Case& c : table) {
    // Written for each row, zero included, so that no choice is left over from the row before.
    engine_.prefs().set_int("CurrentLanguage", c.saved);
    SetDevice(c.device);
    EXPECT_EQ(Languages::DetectLanguage(c.check), c.expected) << c.saved << " " << c.device;
  }
}

TEST_F(LocalizationTest, MainAndNextLanguageFollowTheListOrder) {
  // English is the main language wherever it is listed, even in second place. Otherwise the first
  // entry is taken, and an empty list gives English again.
  const std::vector<std::pair<std::vector<Language>, Language>> mains{
      {{Language::French, Language::German}, Language::French},
      {{Language::French, Language::English}, Language::English},
      {{}, Language::English},
  };
  for (const auto& [list, expected] : mains) {
    Languages::SetAvailableLanguages(list);
    EXPECT_EQ(Languages::GetMainLanguage(), expected);
  }
  Languages::SetAvailableLanguages({Language::English, Language::Russian});
  InstallResources(Language::English);
  EXPECT_EQ(Languages::GetNextLanguage(), Language::Russian);
  Languages::SetLanguage(Language::Russian);
  // Russian is the last entry, so the step wraps round to the first.
  EXPECT_EQ(Languages::GetNextLanguage(), Language::English);
  Languages::SetAvailableLanguages({Language::French});
  // The current language, Russian, is not in the new list. There is no position to step from, so
  // it is returned itself.
  EXPECT_EQ(Languages::GetNextLanguage(), Language::Russian);
}

TEST_F(LocalizationTest, LanguageListsAndSubstitutions) {
  EXPECT_EQ(Languages::available_languages(), (std::vector<Language>{Language::English, Language::Russian}));
  EXPECT_EQ(Languages::IndexOfLocalStorage(Language::None), -1);
  EXPECT_FALSE(Languages::IsLocalStorage(Language::English));
  // Only some languages have a substitute; German, in the next check, comes back as it went in.
  EXPECT_EQ(Languages::GetOverrideLanguage(Language::Lithuanian), Language::Russian);
  EXPECT_EQ(Languages::GetOverrideLanguage(Language::German), Language::German);
  EXPECT_EQ(Languages::FinlterNotSupported(Language::Catalan), Language::Spanish);
  EXPECT_EQ(Languages::FinlterNotSupported(Language{41}), Language::Chinese);
  SetDevice(37);
  EXPECT_TRUE(Languages::IsMuslim());
  // A value without an enumerator is named by its number.
  EXPECT_EQ(engine::enum_name(Language{42}), "42");
}

TEST_F(LocalizationTest, SetLanguageByNameMatchesCaseSensitively) {
  InstallResources(Language::Russian);
  // The lower-case name matches no language and leaves Russian in place.
  Languages::SetLanguageByName("english");
  EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
  Languages::SetLanguageByName("English");
  EXPECT_EQ(Languages::GetLanguage(), Language::English);
  EXPECT_EQ(Languages::GetLanguageName(), "English");
}

// Clips ---------------------------------------------------------------------

TEST_F(LocalizationTest, ClipsAreFoundIgnoringCaseAndTheLanguageClipWins) {
  InstallResources(Language::English);
  for (const char* name : {"hello", "HELLO", "Hello"}) {
    const auto clip = LocalizationManager::GetSound(name);
    ASSERT_TRUE(clip) << name;
    // Lookup ignores case, but the clip keeps the spelling of its own name.
    EXPECT_EQ(clip->name(), "Hello");
    // Finding a clip must not load its samples.
    EXPECT_FALSE(clip->is_loaded());
  }
  // Two clips are called "tap", told apart by length: 16 samples under English, 4 in the Russian
  // one that takes precedence further down.
  EXPECT_EQ(LocalizationManager::GetSound("tap")->samples(), 16);
  EXPECT_EQ(LanguageAudio::GetSoundByName("ding", true)->name(), "ding");
  Languages::SetLanguage(Language::Russian);
  EXPECT_EQ(LocalizationManager::GetSound("tap")->samples(), 4);
  // The switch took the English clips away, and "hello" has no Russian counterpart, so the result
  // is null and an error is logged.
  EXPECT_FALSE(LocalizationManager::GetSound("hello"));
  EXPECT_TRUE(log_.contains(LogLevel::Error, "Sound [hello] not found!"));
}

class DuplicateClipsTest : public LocalizationTest {
 protected:
  DuplicateClipsTest() : LocalizationTest("localization_dup") {}
};

TEST_F(DuplicateClipsTest, ASecondClipOfOneNameIsSkippedAndNamed) {
  InstallResources(Language::English);
  // The clip added first stays in the table; the second of that name is dropped with a logged
  // exception, and start-up goes on.
  EXPECT_EQ(LocalizationManager::GetSound("TAP")->name(), "Tap");
  const auto record = log_.find(LogLevel::Exception, "Can't add sound [tap]");
  ASSERT_TRUE(record);
  EXPECT_NE(record->message.find("Key: tap"), std::string::npos);
  EXPECT_FALSE(LocalizationManager::GetSound("ding"));
  EXPECT_TRUE(log_.contains(LogLevel::Error, "Sound [ding] not found!"));
}

TEST_F(LocalizationTest, RequestsBeforeAStorageLogTheEarlyMessages) {
  EXPECT_FALSE(LocalizationManager::GetSound("tap"));
  EXPECT_TRUE(log_.contains(LogLevel::Error, std::string("You try to get the AudioClip [tap") + kEarlyTail));
  // A null clip gets a message of its own, even while there is no storage.
  LocalizationManager::AddSound(nullptr, true);
  EXPECT_TRUE(log_.contains(LogLevel::Error, "You try to add the NULL AudioClip"));
  LocalizationManager::AddSound(engine::AudioClip::from_samples("beep", 8000, 1, std::vector<float>(4)), true);
  EXPECT_TRUE(log_.contains(LogLevel::Error, std::string("You try to add the AudioClip [beep") + kEarlyTail));
  SetDevice(15);
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::German);  // unchecked detection
  EXPECT_FALSE(LocalizationManager::IsLanguageReady());
}

TEST_F(LocalizationTest, ClipsAddedAtRunTimeJoinTheirTable) {
  InstallResources(Language::English);
  // Stored as "Beep" and found as "beep": clips added at run time follow the same lookup without
  // case.
  LocalizationManager::AddSound(engine::AudioClip::from_samples("Beep", 8000, 1, std::vector<float>(4)), false);
  EXPECT_EQ(LocalizationManager::GetSound("beep")->name(), "Beep");
}

TEST_F(LocalizationTest, AnUnavailableLanguageIsRefusedAndTheCurrentOneAnnouncedAgain) {
  InstallResources(Language::English);
  // Recording starts after the install, so the list holds only what the refused switch announces.
  RecordAnnouncements();
  std::vector<Language> changes;
  Languages::OnLangChange += [&](Language lang) { changes.push_back(lang); };
  Languages::SetLanguage(Language::German);
  EXPECT_TRUE(log_.contains(LogLevel::Error, "Language are not available for project German"));
  EXPECT_EQ(Languages::GetLanguage(), Language::English);
  EXPECT_EQ(announced_, (std::vector<Language>{Language::English}));
  // Both events must fire for the same languages in the same order.
  EXPECT_EQ(changes, announced_);
  Languages::SetLanguage(Language::English);  // already loaded: nothing
  EXPECT_EQ(announced_.size(), 1u);
}

TEST_F(LocalizationTest, AnUnavailableFirstLanguageLeavesNoneReady) {
  // Subscribed before the install, so the empty list below proves that a refused first language is
  // not announced.
  RecordAnnouncements();
  InstallResources(Language::German);
  EXPECT_TRUE(log_.contains(LogLevel::Error, "Language are not available for project German"));
  EXPECT_FALSE(LocalizationManager::IsLanguageReady());
  EXPECT_TRUE(announced_.empty());
  // Only compared by address later, to show that the second install did not replace the storage.
  const LocalizationStorage* first = LocalizationManager::storage();
  InstallResources(Language::Russian);  // the first storage stays and loads Russian
  EXPECT_EQ(LocalizationManager::storage(), first);
  EXPECT_EQ(announced_, (std::vector<Language>{Language::Russian}));
}

// Texts ---------------------------------------------------------------------

TEST_F(LocalizationTest, StringsWithoutATableGiveTheDefaultSilently) {
  EXPECT_EQ(LocalizationManager::GetString("play"), "####");
  EXPECT_EQ(LocalizationManager::GetString("play", "Play"), "Play");
  // An early request for a string is silent with this fixture's data. TextTablesTest, which does
  // have text tables, expects an error from the same call.
  EXPECT_EQ(log_.records().size(), 0u);
}

TEST(LocalizationTextTest, LookupTakesTheFirstEntryThenTheDefault) {
  // There is no fixture here, so the test makes its own engine and log capture.
  engine::Engine engine;
  engine::LogCapture log;
  LocalizationText text;
  text.data = {{"hi", "Hello"}, {"hi", "Second"}, {"Play", "Go"}, {std::nullopt, "keyless"}, {"blank", std::nullopt}};
  // Of two equal keys the first entry wins, and keys are matched with their case, so "play" misses
  // "Play" and yields the default. An entry without a key is not found by an empty key. A found
  // entry without text gives "" and not the default. The error is logged only when the key is
  // missing and the default is empty, which then becomes "####".
  const std::vector<std::tuple<std::string, std::string, std::string, bool>> table{
      {"hi", "", "Hello", false},    {"Play", "x", "Go", false},  {"play", "Play", "Play", false},
      {"k", "####", "####", false},  {"k", "", "####", true},     {"", "d", "d", false},
      {"blank", "d", "", false},
  };
  for (const auto& [key, def, expected, logs] : table) {
    log.clear();
    EXPECT_EQ(text(key, def), expected) << key;
    EXPECT_EQ(log.contains(LogLevel::Error, "Text with key '" + key + "'  does not exist ."), logs) << key;
  }
}

TEST(LocalizationTextTest, JsonTablesKeepTheirOrder) {
  std::shared_ptr<LocalizationText> table;
  ASSERT_TRUE(LocalizationText::TryParse(R"({"data": [{"key": "a", "text": "1"}, {"key": "b"}], "x": 2})",
                                         TextFormat::JsonSingleRoot, table, "English"));
  ASSERT_EQ(table->data.size(), 2u);
  EXPECT_EQ(table->data[1].key, "b");
  // A member left out stays unset, which is kept apart from an empty string. The unknown member
  // "x" is ignored.
  EXPECT_EQ(table->data[1].text, std::nullopt);
  // An object without "data" is a valid table with no entries, not a failure.
  ASSERT_TRUE(LocalizationText::TryParse("{}", TextFormat::JsonSeveralRoot, table, "English"));
  EXPECT_TRUE(table->data.empty());
  EXPECT_FALSE(LocalizationText::TryParse("{\"data\": [", TextFormat::JsonSingleRoot, table, "English"));
  // A failed parse also clears the output, which still held the table of the call before.
  EXPECT_FALSE(table);
  EXPECT_FALSE(LocalizationText::TryParse("{}", TextFormat::none, table, "English"));
}

TEST(LocalizationTextTest, XmlTablesListTheirStringsInDocumentOrder) {
  const std::string xml = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- texts -->
<LocalizationText><data>
  <String key="a" text="Tom &amp; Jerry"/><String key="b" text='&#1055;&#x440;'/>
  <String text="no key"></String>
</data></LocalizationText>)";
  std::shared_ptr<LocalizationText> table;
  ASSERT_TRUE(LocalizationText::TryParse(xml, TextFormat::XmlSingleRoot, table, "English"));
  ASSERT_EQ(table->data.size(), 3u);
  EXPECT_EQ(table->data[0].text, "Tom & Jerry");
  // The decimal reference 1055 and the hexadecimal 440 are the Cyrillic letters of the expected
  // text.
  EXPECT_EQ(table->data[1].text, "Пр");
  EXPECT_EQ(table->data[2].key, std::nullopt);
  // In turn: a wrong closing tag, another root name, an attribute value without quotes and an
  // empty document.
  for (const char* broken : {"<LocalizationText><data></LocalizationText>", "<Other/>", "<a b=c/>", ""}) {
    EXPECT_FALSE(LocalizationText::TryParse(broken, TextFormat::XmlSeveralRoot, table, "English")) << broken;
  }
}

TEST(LocalizationTextTest, XmlTablesKeepTheirTextsAsWrittenAndReadTheFirstDataOnly) {
  const std::string xml =
      "<!DOCTYPE LocalizationText>\r\n<LocalizationText>\r\n<?note skip?><other/>"
      "<data><String key='two\r\nlines' text='a\tb &lt;c&gt; &#x1F600;'/><Other key='x'/><![CDATA[<String/>]]>"
      "<String key='' text=''/></data><data><String key='late'/></data></LocalizationText>\n";
  std::shared_ptr<LocalizationText> table;
  ASSERT_TRUE(LocalizationText::TryParse(xml, TextFormat::XmlSeveralRoot, table, "English"));
  // Two entries remain: the other elements are skipped, the <String/> inside CDATA is plain text,
  // and "late" stands in a second data element.
  ASSERT_EQ(table->data.size(), 2u);
  // Line breaks and tabs inside attributes are kept, although standard XML normalization would
  // turn them into spaces.
  EXPECT_EQ(table->data[0].key, "two\r\nlines");
  // The four bytes at the end are the UTF-8 form of U+1F600.
  EXPECT_EQ(table->data[0].text, "a\tb <c> \xF0\x9F\x98\x80");
  EXPECT_EQ(table->data[1].key, "");
  // A second root or text after the root makes the whole document malformed, so nothing is read
  // from it.
  for (const char* refused : {"<LocalizationText/><LocalizationText/>", "<LocalizationText/>text"}) {
    EXPECT_FALSE(LocalizationText::TryParse(refused, TextFormat::XmlSingleRoot, table, "English")) << refused;
  }
}

// Downloaded tables reach the reader: a hostile nesting is one failed parse
// (so the main language's table is loaded instead), never a crash.
TEST(LocalizationTextTest, DeeplyNestedXmlIsRefusedAndModestNestingReads) {
  // Puts one ordinary entry before a chain of String elements nested `levels` deep.
  const auto nested = [](int levels) {
    std::string xml = "<LocalizationText><data><String key=\"k\" text=\"t\"/>";
    for (int i = 0; i < levels; ++i) xml += "<String>";
    for (int i = 0; i < levels; ++i) xml += "</String>";
    return xml + "</data></LocalizationText>";
  };
  std::shared_ptr<LocalizationText> table;
  EXPECT_FALSE(LocalizationText::TryParse(nested(50'000), TextFormat::XmlSingleRoot, table, "English"));
  EXPECT_FALSE(table);
  ASSERT_TRUE(LocalizationText::TryParse(nested(100), TextFormat::XmlSingleRoot, table, "English"));
  // The whole chain of 100 counts as one entry, because only the direct children of data are read.
  // Its outermost element has no key.
  ASSERT_EQ(table->data.size(), 2u);
  EXPECT_EQ(table->data[0].text, "t");
  EXPECT_EQ(table->data[1].key, std::nullopt);
}

TEST(LocalizationTextTest, CsvTablesReadTheLanguageColumn) {
  // The lines end in four different ways, CR LF, LF, CR and LF CR, and the reader has to accept
  // them mixed in one file.
  const std::string csv =
      "Keys,English,Russian\r\n"
      "hello,\"Hello, you\",\"Привет\"\n"
      ",skipped,skipped\r"
      "code, 007 ,1.50\n\r"
      "path,a\\b,\n";
  std::shared_ptr<LocalizationText> table;
  ASSERT_TRUE(LocalizationText::TryParse(csv, TextFormat::Obsolete, table, "English"));
  // Five lines leave three entries: the header is not one, and the row with an empty key is
  // dropped.
  ASSERT_EQ(table->data.size(), 3u);
  EXPECT_EQ(table->data[0].text, "Hello, you");
  EXPECT_EQ(table->data[1].key, "code");
  EXPECT_EQ(table->data[1].text, "007");  // blanks keep it text; trimmed afterwards
  // The backslash in the cell is removed.
  EXPECT_EQ(table->data[2].text, "ab");
  ASSERT_TRUE(LocalizationText::TryParse(csv, TextFormat::Obsolete, table, "Russian"));
  // Without blanks around it, 1.50 is read as a number and loses its last zero.
  EXPECT_EQ(table->data[1].text, "1.5");
  // A table fails when the language has no column, and also when there is a header but no row.
  EXPECT_FALSE(LocalizationText::TryParse(csv, TextFormat::Obsolete, table, "German"));
  EXPECT_FALSE(LocalizationText::TryParse("Keys,English", TextFormat::Obsolete, table, "English"));
  const auto rows = CSVReader::Read("Keys,N\nx,007\n");
  ASSERT_EQ(rows.size(), 1u);
  // The same digits that stayed "007" above become the number 7 here, as no blanks surround them.
  EXPECT_EQ(CellText(rows[0].at("N")), "7");
}

class TextTablesTest : public LocalizationTest {
 protected:
  TextTablesTest() : LocalizationTest("localization_text") {}

  // Holds every request instead of loading it.
  void ScriptLoader() {
    // Only the language is noted. The test then plays the loader's part by calling
    // ResultLoadTextHandler itself.
    LocalizationState::Current().text_loader = [this](const PathInfo&, TextFormat, Language lang) {
      asked_.push_back(lang);
    };
  }
  // The single "play" entry carries a text that tells which language's table is installed.
  static std::shared_ptr<LocalizationText> Table(const std::string& text) {
    auto table = std::make_shared<LocalizationText>();
    table->data = {{"play", text}};
    return table;
  }

  std::vector<Language> asked_;
};

TEST_F(TextTablesTest, TheTableOfTheLoadedLanguageComesFromTheResources) {
  // The caller still gets its default, although the request came too early and is logged as an
  // error.
  EXPECT_EQ(LocalizationManager::GetString("play", "Play"), "Play");
  EXPECT_TRUE(log_.contains(LogLevel::Error, std::string("You try to get the string [play") + kEarlyTail));
  InstallResources(Language::English);
  EXPECT_EQ(LocalizationManager::GetString("hi"), "Hello");
  EXPECT_EQ(LocalizationManager::loaded_text_lang(), Language::English);
  Languages::SetLanguage(Language::Russian);
  EXPECT_EQ(LocalizationManager::GetString("play"), "Играть");
  // German has no table: the main language's is installed again.
  Languages::SetLanguage(Language::German);
  EXPECT_EQ(LocalizationManager::GetString("play"), "Play");
  EXPECT_TRUE(log_.contains(LogLevel::Warning, "Text file for German not found !"));
}

TEST_F(TextTablesTest, OnlyTheResultOfTheLastAskedLanguageInstalls) {
  ScriptLoader();
  InstallResources(Language::German);
  Languages::SetLanguage(Language::Russian);
  EXPECT_EQ(asked_, (std::vector<Language>{Language::German, Language::Russian}));
  // The results arrive in the wrong order: Russian, asked for last, comes first and installs, and
  // the late German one must not overwrite it.
  LocalizationManager::ResultLoadTextHandler(Table("Играть"), true, Language::Russian);
  LocalizationManager::ResultLoadTextHandler(Table("Spielen"), true, Language::German);
  EXPECT_EQ(LocalizationManager::GetString("play"), "Играть");

  // Back to German while its table is loading, then Russian again, whose table is loaded.
  Languages::SetLanguage(Language::German);
  Languages::SetLanguage(Language::Russian);
  // Three requests in total: German, Russian and German again. The return to Russian asks for
  // nothing, since its table is still installed.
  EXPECT_EQ(asked_.size(), 3u);
  // German was asked for most recently, but the wanted language has changed back since, so its
  // result is dropped.
  LocalizationManager::ResultLoadTextHandler(Table("Spielen"), true, Language::German);
  EXPECT_EQ(LocalizationManager::GetString("play"), "Играть");
}

TEST_F(TextTablesTest, AFailedTableFallsBackToTheMainLanguage) {
  ScriptLoader();
  InstallResources(Language::German);
  LocalizationManager::ResultLoadTextHandler(nullptr, false, Language::German);
  // The failure itself sends the request for the main language, with no further call from the
  // test.
  EXPECT_EQ(asked_, (std::vector<Language>{Language::German, Language::English}));
  LocalizationManager::ResultLoadTextHandler(Table("Play"), true, Language::English);
  EXPECT_EQ(LocalizationManager::GetString("play"), "Play");
  EXPECT_EQ(LocalizationManager::loaded_text_lang(), Language::English);
}

// Start-up ------------------------------------------------------------------

TEST_F(LocalizationTest, StartUpInstallsTheResourcesStorageAndSavesTheDetectedLanguage) {
  // This device code is replaced by Russian, so the language saved is the substitute and not the
  // device's own.
  SetDevice(38);
  StartupHookTable table;
  // A table with this hook alone, so the storage found after the boot can be traced to it.
  table.Add(StartupWave::AfterFirstScene, "InitLocalization.Init", &InitLocalization::Init);
  InstallServiceCore(engine_, table);
  RecordAnnouncements();
  Boot();
  ASSERT_TRUE(LocalizationManager::storage());
  EXPECT_EQ(announced_, (std::vector<Language>{Language::Russian}));
  EXPECT_EQ(LocalizationManager::GetSound("tap")->samples(), 4);
  Frames(1);
  engine_.prefs().reload();
  // The device now says English. Getting Russian below therefore proves that the saved choice, 30,
  // was read back.
  SetDevice(10);
  EXPECT_EQ(engine_.prefs().get_int("CurrentLanguage"), 30);
  EXPECT_EQ(Languages::DetectLanguage(true), Language::Russian);
}

TEST_F(LocalizationTest, TheApplicationTableRunsTheLocalizationHookAfterTheFirstScene) {
  // The application's own table this time, to prove that the hook is registered there and in which
  // wave.
  const auto& hooks = StartupHookTable::Instance().Hooks();
  const auto found = std::find_if(hooks.begin(), hooks.end(),
                                  [](const StartupHook& hook) { return hook.name == "InitLocalization.Init"; });
  // Has to be fatal, because the next line reads through the iterator.
  ASSERT_NE(found, hooks.end());
  EXPECT_EQ(found->wave, StartupWave::AfterFirstScene);
}

TEST_F(LocalizationTest, TheDownloadMessageFollowsTheLanguage) {
  InstallResources(Language::Russian);
  // The leading space is part of the text, as the message is appended to the byte count, as in
  // "0.5/2 Kb Please wait".
  EXPECT_EQ(SceneLoaderBase::LoadResources::DownloadMessage(), " Пожалуйста, подождите, скачивается обновление.");
  Languages::SetLanguage(Language::English);
  EXPECT_EQ(SceneLoaderBase::LoadResources::DownloadMessage(), " Please wait, the update is downloading.");
}

class BundleStorageTest : public LocalizationTest {
 protected:
  BundleStorageTest() : LocalizationTest("localization_bundles") {}
};

TEST_F(BundleStorageTest, WithContentBundlesTheHookInstallsNothing) {
  // The hook is called directly, without a boot. With this fixture's data it must leave the
  // manager without a storage, whereas the start-up test gets one from the same function.
  InitLocalization::Init();
  EXPECT_FALSE(LocalizationManager::storage());
}

}  // namespace
}  // namespace KWO::testing
