/*
 * Checks the interface parts that show or change the current language: text labels, the language
 * button with its flags and toggles, and the sliding panel that holds such toggles. The shared
 * state is the current language: setting it makes active components update themselves, and a
 * toggle that is switched on sets it. Objects are built inactive, filled and wired, then
 * activated, because components read their fields when they start.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/scene_object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/data/template_asset.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "service/core/localization/lang_button.hpp"
#include "service/core/localization/lang_toggle.hpp"
#include "service/core/localization/language_text_key.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "service/core/localization/localization_resources.hpp"
#include "service/core/localization/sliding_panel.hpp"
#include "service_fixture.hpp"

namespace KWO::testing {
namespace {

using Language = Languages::Language;
using ::testing::ElementsAre;

// English, Russian and German available; English and Russian have tables.
class LanguageUiTest : public ServiceTest {
 protected:
  LanguageUiTest() : ServiceTest("localization_text") {
    // Starts each test with the localization loaded and English as the language, which the first
    // expected texts rely on.
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Language::English);
  }

  // An inactive UI object: components are set up before it is activated.
  engine::SceneObject& Ui(const std::string& name, engine::Transform* parent = nullptr) {
    engine::SceneObject& object = engine_.create_object_with_transform<engine::ui::RectTransform>(name, parent);
    object.set_active(false);
    return object;
  }
  static std::shared_ptr<engine::Sprite> Flag(const std::string& name) {
    // The sprite's name is what matters, since the button matches flags to languages by name.
    return engine::Sprite::create(engine::Texture::create(4, 4, name), {0, 0, 4, 4}, {0.5f, 0.5f}, 100, name);
  }
};

TEST_F(LanguageUiTest, ATextKeyShowsItsTextAndFollowsTheLanguage) {
  engine::SceneObject& label = Ui("Label");
  auto& text = label.add_component<engine::ui::Text>();
  // The authored text is set before activation, because the key component keeps it as its default
  // value when it starts.
  text.set_text("Start");
  auto& key = label.add_component<LanguageTextKey>();
  key.text_key = "play";
  engine::SceneObject& other = Ui("Other");
  other.add_component<engine::ui::Text>().set_text("Keep me");
  // A key without an entry leaves the authored text in place instead of blanking the label.
  other.add_component<LanguageTextKey>().text_key = "missing";
  label.set_active(true);
  other.set_active(true);
  EXPECT_EQ(text.text(), "Play");
  EXPECT_EQ(key.defaultValue, "Start");
  EXPECT_EQ(other.get_component<engine::ui::Text>()->text(), "Keep me");

  // No call on the label follows: it hears of the change itself.
  Languages::SetLanguage(Language::Russian);
  EXPECT_EQ(text.text(), "Играть");
  // German has no table, so the main language's comes back.
  Languages::SetLanguage(Language::German);
  EXPECT_EQ(text.text(), "Play");

  // An inactive label does not follow the language, so it still shows Play after the switch to
  // Russian.
  label.set_active(false);
  Languages::SetLanguage(Language::Russian);
  EXPECT_EQ(text.text(), "Play");
}

TEST_F(LanguageUiTest, TheLegacyTextShowsItsAliasKey) {
  engine::SceneObject& label = Ui("Legacy");
  auto& text = label.add_component<engine::ui::Text>();
  label.add_component<LanguageText>();
  label.set_active(true);
  EXPECT_EQ(text.text(), "####");
  EXPECT_EQ(engine::enum_name(LanguageText::AliasNames::play_btn), "play_btn");
}

TEST(LangButtonCaptionTest, NativeCaptionsElseTheLanguageName) {
  EXPECT_EQ(LangButton::GetLangText(Language::Russian), "Язык: Русский");
  EXPECT_EQ(LangButton::GetLangText(Language::Hindi), "भाषा हिंदी");
  EXPECT_EQ(LangButton::GetLangText(Language::German), "Sprache: Deutsche");
  // Languages without a caption of their own use the English wording with the language's name, as
  // Kazakh does.
  EXPECT_EQ(LangButton::GetLangText(Language::English), "Language: English");
  EXPECT_EQ(LangButton::GetLangText(Language::Kazakh), "Language: Kazakh");
}

TEST_F(LanguageUiTest, TheButtonShowsTheFlagAndCaptionOfTheLanguage) {
  engine::SceneObject& object = Ui("LangButton");
  auto& image = object.add_component<engine::ui::Image>();
  auto& button = object.add_component<LangButton>();
  engine::SceneObject& caption = Ui("Caption", &object.transform());
  auto& caption_text = caption.add_component<engine::ui::Text>();
  // The caption is active in itself but stays inactive in the scene until its parent, the button's
  // object, is activated.
  caption.set_active(true);
  button.language_text = caption_text.ref_as<engine::ui::Text>();
  const auto english = Flag("english");
  const auto russian_old = Flag("Russian");
  const auto russian = Flag("RUSSIAN");
  // Names are matched without regard to case, and a later flag replaces an earlier one: Russian at
  // index 2 gives way to RUSSIAN at index 4. The name flag_de is no language and is logged, and
  // the null entry is passed over. That leaves two icons, English at 0 and Russian at 4.
  button.lang_array = {english, Flag("flag_de"), russian_old, nullptr, russian};
  // Activation builds the icon map and shows the current language, so the array and the caption
  // reference have to be set before it.
  object.set_active(true);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Icon Key should be language name, but is: flag_de"));
  EXPECT_EQ(button.lang_icons.size(), 2u);
  EXPECT_EQ(button.lang_icons.at(Language::Russian), 4u);
  EXPECT_EQ(image.sprite(), english);
  EXPECT_EQ(caption_text.text(), "Language: English");
  EXPECT_EQ(button.GetButtonImage(), &image);

  Languages::SetLanguage(Language::Russian);
  EXPECT_EQ(image.sprite(), russian);
  EXPECT_EQ(caption_text.text(), "Язык: Русский");
  // No flag for German: the image keeps its sprite, the caption follows.
  Languages::SetLanguage(Language::German);
  EXPECT_EQ(image.sprite(), russian);
  EXPECT_EQ(caption_text.text(), "Sprache: Deutsche");
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "Language icon not found for name: German"));
}

TEST_F(LanguageUiTest, TheSettingsRowHidesWithOneLanguageOnly) {
  for (const std::vector<Language>& languages : {std::vector<Language>{Language::English},
                                                 std::vector<Language>{Language::English, Language::Russian}}) {
    // The list is set before the button starts, since that is when it decides whether the row
    // stays visible. With one language there is nothing to choose, so the row is hidden.
    Languages::SetAvailableLanguages(languages);
    engine::SceneObject& row = engine_.create_object("Row");
    engine::SceneObject& object = Ui("LangButton", &row.transform());
    object.add_component<engine::ui::Image>();
    object.add_component<LangButton>().parentSettings = row.ref();
    object.set_active(true);
    EXPECT_EQ(row.active_self(), languages.size() > 1) << languages.size();
  }
}

TEST_F(LanguageUiTest, SpawnedTogglesFollowTheFlagsAndSwitchTheLanguage) {
  engine::SceneObject& list = Ui("List");
  auto& group = list.add_component<engine::ui::ToggleGroup>();
  // A child left over in the list; spawning has to replace it rather than add to it.
  Ui("Stale", &list.transform());
  list.set_active(true);

  const engine::TypeInfo& rect_type = *engine::TypeRegistry::instance().find(typeid(engine::ui::RectTransform));
  // The prefab root is detached, so it serves as a source for copies without taking part in the
  // scene itself.
  engine::SceneObject& prefab_root = engine_.create_detached_object_with_transform("LangToggle", rect_type);
  auto& flag = prefab_root.add_component<engine::ui::Image>();
  prefab_root.add_component<engine::ui::Toggle>().target_graphic = flag.ref_as<engine::ui::Image>();
  prefab_root.add_component<LangToggle>();
  // An odd scale on the prefab shows that spawned toggles are set back to a scale of one.
  prefab_root.transform().set_local_scale({2.f, 2.f, 2.f});

  engine::SceneObject& object = Ui("LangButton");
  object.add_component<engine::ui::Image>();
  auto& button = object.add_component<LangButton>();
  const auto german = Flag("German");
  const auto english = Flag("English");
  const auto french = Flag("French");
  button.lang_array = {german, english, french};
  button.toggles_parrent = list.transform().ref_as<engine::Transform>();
  button.toggle_prefab = std::make_shared<engine::Template>(prefab_root);
  // Spawning is called directly while the button is still inactive; it needs only the flags, the
  // parent and the prefab.
  button.SpawnToggles();
  // A frame passes before the list is read, so that the stale child is gone and the new toggles
  // have taken their state.
  Frames(1);

  std::vector<std::string> names;
  for (engine::Transform* child : list.transform().children()) names.push_back(child->object().name());
  // One toggle for each flag, in the order of the array and named after its sprite.
  EXPECT_THAT(names, ElementsAre("German", "English", "French"));
  const auto toggle_of = [&](std::size_t index) {
    return list.transform().child(index).object().get_component<engine::ui::Toggle>();
  };
  EXPECT_EQ(list.transform().child(0).local_scale(), engine::Vector3::one());
  // The flag is set through the copy's own target graphic, so the copies show different sprites.
  EXPECT_EQ(static_cast<engine::ui::Image*>(toggle_of(0)->target_graphic.get())->sprite(), german);
  // Toggles join the group found on the list, although the prefab names none.
  EXPECT_EQ(toggle_of(1)->group(), &group);
  EXPECT_EQ(list.transform().child(1).object().get_component<LangToggle>()->lang, Language::English);
  // French is not available: its toggle hides; English is current and on.
  EXPECT_FALSE(list.transform().child(2).object().active_self());
  EXPECT_TRUE(toggle_of(1)->is_on());
  EXPECT_FALSE(toggle_of(0)->is_on());

  // Switching a toggle on sets its language. Switching it off changes nothing, which matters
  // because in a group the old toggle goes off whenever another goes on.
  toggle_of(0)->set_is_on(true);
  EXPECT_EQ(Languages::GetLanguage(), Language::German);
  toggle_of(0)->set_is_on(false);
  EXPECT_EQ(Languages::GetLanguage(), Language::German);
}

class SlidingPanelTest : public LanguageUiTest {
 protected:
  // A panel of 200 x 100 with a vertical list of `count` toggles.
  SlidingPanel& Panel(const std::vector<Language>& toggles) {
    engine::SceneObject& root = Ui("Panel");
    static_cast<engine::ui::RectTransform&>(root.transform()).set_size_delta({200.f, 100.f});
    engine::SceneObject& arrow = engine_.create_object("Arrow", &root.transform());
    engine::SceneObject& view = engine_.create_object_with_transform<engine::ui::RectTransform>("View", &root.transform());
    auto& scroll = view.add_component<engine::ui::ScrollView>();
    // With horizontal scrolling off, the panel has to scroll along the vertical axis.
    scroll.horizontal = false;
    engine::SceneObject& content =
        engine_.create_object_with_transform<engine::ui::RectTransform>("Content", &view.transform());
    scroll.content = content.transform().ref_as<engine::ui::RectTransform>();
    for (const Language lang : toggles) {
      // The items are active but wait for the inactive root, so the language given on the next
      // line is in place before they start.
      engine::SceneObject& item = engine_.create_object(engine::enum_name(lang), &content.transform());
      item.add_component<LangToggle>().lang = lang;
    }
    auto& panel = root.add_component<SlidingPanel>();
    panel.Rotator = arrow.transform().ref_as<engine::Transform>();
    // The direction is multiplied by the panel's size: 0, -1 on 200 x 100 slides it down by 100.
    panel.slide_direction = {0.f, -1.f};
    // Activated last, once the scroll view, the arrow and the toggles are in place for the panel
    // to find.
    root.set_active(true);
    scroll_ = &scroll;
    arrow_ = &arrow.transform();
    return panel;
  }
  // Both point into the scene built by Panel and are null until it is called; the scene owns the
  // objects.
  engine::ui::ScrollView* scroll_ = nullptr;
  engine::Transform* arrow_ = nullptr;
};

TEST_F(SlidingPanelTest, OpeningSlidesTurnsTheArrowAndScrollsToTheLanguage) {
  // Nine toggles for another language put the current one, English, at index 9, the far end of the
  // list.
  std::vector<Language> toggles(9, Language::German);
  toggles.push_back(Language::English);
  SlidingPanel& panel = Panel(toggles);
  Frames(1);
  EXPECT_EQ(panel.children.size(), 10u);
  EXPECT_FALSE(panel.sliderShown);
  EXPECT_EQ(panel.scroller.get(), scroll_);
  // The position is the index divided by the last index: 9 of 9 gives 1, and 3 of 9 gives a third.
  EXPECT_FLOAT_EQ(panel.GetScrollPos(9), 1.f);
  EXPECT_FLOAT_EQ(panel.GetScrollPos(3), 3.f / 9.f);

  panel.ShowMenu();
  EXPECT_TRUE(panel.isMoving);
  // Ten frames of 0.1 s are enough for the whole slide; sliderShown and isMoving are checked once
  // it is over.
  Frames(10, 0.1);
  EXPECT_TRUE(panel.sliderShown);
  EXPECT_FALSE(panel.isMoving);
  EXPECT_NEAR(panel.Slider->local_position().y, -100.f, 1e-3f);
  EXPECT_NEAR(arrow_->local_euler_angles().z, 180.f, 1e-3f);
  // The scroll view counts from the bottom, with 1 at the top, so list position 1 becomes 0 here.
  EXPECT_NEAR(scroll_->vertical_normalized_position(), 0.f, 1e-3f);

  // The same call closes an open panel, bringing the slider and the arrow back to where they
  // started.
  panel.ShowMenu();
  Frames(10, 0.1);
  EXPECT_FALSE(panel.sliderShown);
  EXPECT_NEAR(panel.Slider->local_position().y, 0.f, 1e-3f);
  EXPECT_NEAR(arrow_->local_euler_angles().z, 0.f, 1e-3f);
}

TEST_F(SlidingPanelTest, ASecondClickReversesTheSlideFromWhereItIs) {
  SlidingPanel& panel = Panel({Language::English});
  Frames(1);
  // With a single toggle the last index is 0, so the division is avoided and the position is 1.
  EXPECT_FLOAT_EQ(panel.GetScrollPos(0), 1.f);
  panel.ShowMenu();
  // After 0.2 s the slide is still under way, which the two limits below confirm.
  Frames(2, 0.1);
  const float halfway = panel.Slider->local_position().y;
  EXPECT_LT(halfway, 0.f);
  EXPECT_GT(halfway, -100.f);
  panel.ShowMenu();
  Frames(1, 0.1);
  // The slider has moved back up from the halfway point after one frame, so the second call did
  // not wait for the first slide to end.
  EXPECT_GT(panel.Slider->local_position().y, halfway);
  Frames(10, 0.1);
  EXPECT_NEAR(panel.Slider->local_position().y, 0.f, 1e-3f);
  EXPECT_FALSE(panel.isMoving);
}

TEST_F(LanguageUiTest, APanelWithoutAScrollViewWarnsAndStillSlides) {
  engine::SceneObject& root = Ui("Bare");
  // This panel has no scroll view, arrow or toggles. Scrolling is left out with a warning, but the
  // slide itself must still run to its end and clear isMoving, or the panel would stay stuck in
  // motion.
  auto& panel = root.add_component<SlidingPanel>();
  root.set_active(true);
  Frames(1);
  EXPECT_TRUE(log_.contains(engine::LogLevel::Warning, "SlidingPanel have no ScrollRect in childrens"));
  panel.ShowMenu();
  Frames(10, 0.1);
  EXPECT_TRUE(panel.sliderShown);
  EXPECT_FALSE(panel.isMoving);
}

}  // namespace
}  // namespace KWO::testing
