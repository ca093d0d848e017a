/*
 * Covers the cook book and the main menu: which dish a page starts, how the book is shown and
 * hidden, and what the menu objects do when scenes load. The page test is run once per picture
 * name, pressing the page's button and looking at the scene requested. The other tests use the
 * shell fixture directly and call Load to change scenes, which removes the objects of the previous
 * scene unless they were marked to stay. Music is checked on the audio group's streams, which live
 * on across those changes.
 */
#include <string>

#include "engine/render/texture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/shell/menu/book_page_controller.hpp"
#include "game/shell/menu/cook_book_show_handler.hpp"
#include "game/shell/menu/main_menu_controller.hpp"
#include "game/shell/menu/menu_script.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/audio/audio_stream.hpp"
#include "shell_fixture.hpp"

namespace KWO::testing {
namespace {

// The name is what matters to these tests; the sprite covers a whole 2 by 2 texture made just for
// it.
std::shared_ptr<engine::Sprite> NamedSprite(std::string name) {
  auto texture = engine::Texture::create(2, 2);
  return engine::Sprite::create(texture, {0, 0, 2, 2}, {0.5F, 0.5F}, 100, std::move(name));
}

// Pairs the name of a page's picture with the scene its button should start.
struct PageCase {
  const char* sprite;
  const char* scene;  // empty: nothing starts
};

class BookPageTest : public ShellTest, public ::testing::WithParamInterface<PageCase> {};

// The controller gets its image while the page is inactive, so activation finds it set. With an
// empty expected scene the press must leave no load running, and the target name is then not read.
TEST_P(BookPageTest, ThePicturesNameChoosesTheDish) {
  const PageCase& c = GetParam();
  engine::SceneObject& picture = engine_.create_object("Picture");
  auto& image = picture.add_component<engine::ui::Image>();
  image.set_sprite(NamedSprite(c.sprite));
  engine::SceneObject& page = Inactive("Page");
  auto& button = page.add_component<engine::ui::Button>();
  page.add_component<BookPageController>().checkingImage = image.ref_as<engine::ui::Image>();
  page.set_active(true);
  button.on_click().invoke();
  EXPECT_EQ(SceneLoaderBase::IsLoadingLevel(), std::string(c.scene) != "");
  if (SceneLoaderBase::IsLoadingLevel()) {
    EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), c.scene);
  }
}

// The last three rows show that the name has to match exactly: a capital letter, a trailing space
// or Latin letters start nothing.
INSTANTIATE_TEST_SUITE_P(Pictures, BookPageTest,
                         ::testing::Values(PageCase{"бисквит", "Biscuit"}, PageCase{"варенье", "NewJam"},
                                           PageCase{"еклеры", "Ekler"}, PageCase{"блинчики", "Blin"},
                                           PageCase{"кекс", "Keks"}, PageCase{"смузи", "IceCream"},
                                           PageCase{"торт", "Tort"}, PageCase{"яйцо", "Egg"},
                                           PageCase{"Торт", ""}, PageCase{"торт ", ""}, PageCase{"Tort", ""}));

// Hiding the open book does not bring back the one on the table, so after open and hide both are
// off.
TEST_F(ShellTest, HideBookAfterOpenBookHidesBoth) {
  engine::SceneObject& closed = engine_.create_object("BookOnTable");
  engine::SceneObject& open = engine_.create_object("BookOpen");
  open.set_active(false);
  auto& handler = engine_.create_object("Book").add_component<CookBookShowHandler>();
  handler._bookOnTable = closed.ref();
  handler._bookOpenUI = open.ref();
  handler.OpenBook();
  EXPECT_FALSE(closed.active_self());
  EXPECT_TRUE(open.active_self());
  handler.HideBook();
  EXPECT_FALSE(closed.active_self());
  EXPECT_FALSE(open.active_self());
}

TEST_F(ShellTest, TheBookHandlerInstanceIsSetAtItsFirstFrameAndEmptiesWithItsScene) {
  Load("CookBook");
  auto& handler = engine_.create_object("Book").add_component<CookBookShowHandler>();
  // Adding the component is not enough to register it: the instance is still empty until the first
  // frame has run.
  EXPECT_FALSE(CookBookShowHandler::instance());
  Step();
  EXPECT_EQ(CookBookShowHandler::instance().get(), &handler);
  // The handler belongs to the scene that was loaded before it was made, so loading another scene
  // destroys it and the instance reference turns empty.
  Load("Map");
  EXPECT_FALSE(CookBookShowHandler::instance());
}

TEST_F(ShellTest, MenuScriptSwitchesOffWhenTheMainMenuLoadsOnly) {
  engine::SceneObject& object = engine_.create_object("Menu");
  object.add_component<MenuScript>();
  // Without this the object would go away with its scene when Map loads, and could not react to
  // MainMenu.
  engine_.dont_destroy_on_load(object);
  Load("Map");
  EXPECT_TRUE(object.active_self());
  Load("MainMenu");
  EXPECT_FALSE(object.active_self());
}

TEST_F(ShellTest, MainMenuMusicPlaysInTheMusicGroupWithoutRestarting) {
  // The builder runs for each load of MainMenu, so the second visit creates a new controller that
  // asks for the same music again.
  scenes_->builders["MainMenu"] = [](engine::Engine& engine) {
    engine.create_object("Menu").add_component<MainMenuController>();
  };
  Load("MainMenu");
  Step();
  auto& music = Audio::AudioControllerBase::GetGroup(2);
  const auto playing = music.FindPlaying("Loop 14 song", false);
  ASSERT_NE(playing, nullptr);
  EXPECT_TRUE(playing->source()->loop());
  // The stream's volume is the clip's own 0.4 multiplied by the group's factor, so the group's
  // setting still takes part.
  EXPECT_FLOAT_EQ(playing->source()->volume(), 0.4F * music.VolumeMultiplierForStreams());
  Load("Map");
  Load("MainMenu");
  Step();
  // The same stream pointer means the music went on playing through both loads; the count below
  // rules out a second stream with the same clip.
  EXPECT_EQ(music.FindPlaying("Loop 14 song", false), playing);
  int streams = 0;
  for (const auto& stream : music.Elements()) streams += stream->IsPlayingClip("Loop 14 song") ? 1 : 0;
  EXPECT_EQ(streams, 1);
}

}  // namespace
}  // namespace KWO::testing
