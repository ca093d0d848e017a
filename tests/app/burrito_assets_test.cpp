/*
 * Checks the authored data of the burrito scenes and their sounds without playing them. The
 * fixture boots on the map, and Open swaps in a scene, lets it run two frames and fails on
 * warnings; the tests then read the components that the scene's objects hold by that time. The hub
 * tests start from the CookingController instance, which is there only once its scene is open. The
 * sound test opens no scene and stays on the map.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/resources/resources.hpp"
#include "game/burrito/corn/calculate_corn.hpp"
#include "game/burrito/folding/cook_meat_controller.hpp"
#include "game/burrito/folding/tortilla_controller.hpp"
#include "game/burrito/ingredients/multiple_ingredient_controller.hpp"
#include "game/burrito/scene/cooking_controller.hpp"
#include "game/burrito/scene/tortilla_cooking.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "shipped_game.hpp"
#include "skeleton/skeleton_data.hpp"

namespace {

using PaintingSpriteNamespace::CalculateCorn;

// A burrito scene as authored, loaded straight from the map (no transition).
class BurritoScene : public app_testing::ShippedGame {
 protected:
  BurritoScene() : ShippedGame("Map") { Step(); }
  void Open(const std::string& scene) {
    engine_.scenes().load(scene);
    Step(2);
    // Goes through all the records the log holds at this point, and reports each bad one instead
    // of stopping at the first.
    for (const auto& record : log_.records()) EXPECT_LT(record.level, engine::LogLevel::Warning) << record.message;
  }
};

// Every spread's pieces move and settle by index, so its lists match and
// every piece has its sprite; the two hub fields of each bowl name the same spread.
TEST_F(BurritoScene, TheHubsSpreadsAndTheirPiecesAreComplete) {
  Open("CookingScene");
  const Cooking::CookingController& hub = *Cooking::CookingController::Instance();
  ASSERT_EQ(hub.fingerController->_listTargets.size(), 6U);
  for (const auto& target : hub.fingerController->_listTargets) EXPECT_TRUE(target);
  EXPECT_EQ(hub.m_CornBowl.get(), hub._corn.get());
  EXPECT_EQ(hub.m_PepperHolder.get(), hub._pepperHolder.get());
  // The stages number the hub's spreads from 0 in the order beans, corn, pepper.
  EXPECT_EQ(hub._beans->stage, 0);
  EXPECT_EQ(hub._corn->stage, 1);
  EXPECT_EQ(hub._pepperHolder->stage, 2);
  struct Spread {
    const Cooking::PieceSpreader* spread;
    std::size_t pieces;
  };
  // The fried meat's spread is found by its object's name, unlike the other three, which are read
  // from the hub's fields.
  const Cooking::CookMeatController& meat = Script<Cooking::CookMeatController>("FriedMeatBowl");
  for (const Spread& c : {Spread{hub._beans.get(), 8}, Spread{hub._corn.get(), 10},
                          Spread{hub._pepperHolder.get(), 10}, Spread{&meat, 6}}) {
    ASSERT_NE(c.spread, nullptr);
    EXPECT_EQ(c.spread->corns.size(), c.pieces);
    // Fatal, since the loop below reads both lists with the same index.
    ASSERT_EQ(c.spread->ingredientMoves.size(), c.spread->corns.size());
    for (std::size_t j = 0; j < c.pieces; ++j) {
      ASSERT_TRUE(c.spread->ingredientMoves[j]);
      // Comparing addresses shows that the mover sits on the very object listed as the piece at
      // that index, so moving by one list and settling by the other touch the same piece.
      EXPECT_EQ(&c.spread->ingredientMoves[j]->transform(), c.spread->corns[j].get());
    }
    EXPECT_TRUE(c.spread->startPos && c.spread->endPos && c.spread->newParent);
  }
  EXPECT_EQ(meat.m_MeatParts.size(), 6U);
  EXPECT_EQ(Cooking::TortillaCooking::Instance()->m_AllMeatSprites.size(), 3U);
}

// The folding tortilla's masks hide the filling, the sauce included, and
// nothing else; the markers clip only the highlight; the folds last as authored.
TEST_F(BurritoScene, TheFoldingMasksCoverTheFillingAndTheMarkersOnlyTheHighlight) {
  Open("CookingScene");
  const Cooking::TortillaController& folding = Script<Cooking::TortillaController>("FoldingTortilla");
  EXPECT_FALSE(folding.object().active_self()) << "it hides itself at creation";
  const auto& data = *folding.skeletonAnimation->skeleton_data;
  for (const auto& [animation, duration] : std::vector<std::pair<const char*, float>>{
           {"1_Idle", 1}, {"2", 0.8F}, {"2_Idle", 1}, {"3", 0.8F}, {"3_Idle", 1}, {"4", 1}, {"4_Idle", 1}}) {
    // An animation that is missing gives an empty duration, which never equals a number, so this
    // one comparison covers both presence and length.
    EXPECT_EQ(data.animation_duration(animation), duration) << animation;
  }
  // Collects the sorting orders the masks are tested with: the sauce's as it stands, and below it
  // those of the pieces of all four spreads.
  std::vector<int> filling{Object("Sauce").get_component<engine::SpriteRenderer>()->sorting_order};
  const Cooking::CookingController& hub = *Cooking::CookingController::Instance();
  const Cooking::CookMeatController& meat = Script<Cooking::CookMeatController>("FriedMeatBowl");
  for (const Cooking::PieceSpreader* spread :
       std::vector<const Cooking::PieceSpreader*>{hub._beans.get(), hub._corn.get(), hub._pepperHolder.get(), &meat}) {
    for (const auto& mover : spread->ingredientMoves) {
      // A piece is drawn by the sprite its mover names or, when it names none, by the renderer on
      // the mover's own object. The result may still be null, hence the check before it is read.
      const auto* sprite = mover->SpriteIngredient() ? mover->SpriteIngredient().get()
                                                     : mover->object().get_component<engine::SpriteRenderer>();
      ASSERT_NE(sprite, nullptr) << mover->object().name();
      // A piece is tested 300 above its authored order, so one authored at 5 is checked as 305;
      // the sauce gets no such shift.
      filling.push_back(sprite->sorting_order + 300);
    }
  }
  const int highlight = folding.m_SplashEffects->sorting_order;
  EXPECT_EQ(folding.m_SplashEffects->mask_interaction, engine::MaskInteraction::VisibleInsideMask);
  for (const auto& mask : {folding.m_BottomIngradientMask, folding.m_LeftIngradientMask, folding.m_RightIngradientMask}) {
    const auto* shape = mask->object().get_component<engine::SpriteMask>();
    ASSERT_NE(shape, nullptr);
    for (const int order : filling) EXPECT_TRUE(shape->applies_to(0, order)) << mask->object().name() << " " << order;
    // The masks' range has to leave out both the highlight and the tortilla itself, or the folding
    // would hide them along with the filling.
    EXPECT_FALSE(shape->applies_to(0, highlight));
    EXPECT_FALSE(shape->applies_to(0, folding.skeletonAnimation->sorting_order));
  }
  ASSERT_EQ(folding.m_SplashMask.size(), 3U);
  // The reverse of the three masks above: a marker's range takes in the highlight's order and none
  // of the filling's.
  for (const auto& marker : folding.m_SplashMask) {
    EXPECT_TRUE(marker->applies_to(0, highlight));
    for (const int order : filling) EXPECT_FALSE(marker->applies_to(0, order));
  }
}

// The corn picture: readable, 400 x 500, with forty closed grains found at
// start (the notch open to the edge is none), and the grains picture opaque
// exactly on their pixels.
TEST_F(BurritoScene, TheCobHasFortyGrainsWhereTheGrainsPictureIsOpaque) {
  Open("CornCleaning");
  const CalculateCorn& corn = Script<CalculateCorn>("Cob");
  ASSERT_TRUE(corn.m_StartTexture && corn.m_ResultTexture);
  EXPECT_TRUE(corn.m_StartTexture->is_readable());
  ASSERT_EQ(corn.m_StartTexture->width(), 400);
  ASSERT_EQ(corn.m_StartTexture->height(), 500);
  EXPECT_EQ(corn.m_CornGrains.grains.size(), 40U);
  const std::span<const std::uint8_t> cob = std::as_const(*corn.m_StartTexture).pixel_bytes();
  const std::span<const std::uint8_t> grains = std::as_const(*corn.m_CornGrainTexture).pixel_bytes();
  // With equal sizes one byte index means the same pixel in both pictures. At 400 x 500 with four
  // bytes a pixel that is 800,000 bytes.
  ASSERT_EQ(grains.size(), cob.size());
  // One flag a pixel, 200,000 in all, set below for the pixels that belong to a grain.
  std::vector<bool> in_grain(cob.size() / 4, false);
  for (const auto& grain : corn.m_CornGrains.grains) {
    // Pixels are numbered row by row: x 10, y 2 gives 2 * 400 + 10 = 810.
    for (const auto& p : grain.Pixels()) in_grain[static_cast<std::size_t>(p.y * 400 + p.x)] = true;
  }
  int transparent_outside_grains = 0;
  for (std::size_t i = 0; i < in_grain.size(); ++i) {
    // The fourth byte of a pixel is its alpha, so pixel 810 is read at 810 * 4 + 3 = 3243. Any
    // alpha above 0 counts as opaque. The check is fatal so that a shifted picture reports its
    // first wrong pixel and not thousands; the message turns the index back into x and y.
    ASSERT_EQ(grains[i * 4 + 3] > 0, static_cast<bool>(in_grain[i])) << "pixel " << i % 400 << "," << i / 400;
    // Counts see-through cob pixels that no grain claimed. If the search took the surroundings or
    // the notch for grains, this count would shrink.
    if (!in_grain[i] && cob[i * 4 + 3] == 0) ++transparent_outside_grains;
  }
  EXPECT_GT(transparent_outside_grains, 0) << "the cob's surroundings and the notch";
  EXPECT_FALSE(corn.isActive) << "touches count only after the opening line";
}

// Every line and effect the two scenes play has its clip; lines last by the
// placeholder rule, 1.5 + 0.5 (n mod 6) s.
TEST_F(BurritoScene, EveryLineOfTheHubAndTheCornSceneHasItsClip) {
  for (const char* key :
       {"br-qz-108", "jy-48", "br-qz-109", "jy-49", "br-qz-110", "jy-51", "br-qz-113", "br-qz-114", "jy-52",
        "br-qz-115", "br-qz-117", "br-qz-118", "br-qz-119", "br-qz-120", "br-qz-122", "br-qz-123", "jy-53",
        "br-qz-124", "jy-54", "br-qz-125", "br-qz-148", "br-qz-149", "br-qz-150", "br-qz-151", "qz-95"}) {
    const auto clip = KWO::LocalizationManager::GetSound(key);
    ASSERT_TRUE(clip) << key;
    const std::string_view name(key);
    // The number is what follows the last dash, so "br-qz-108" gives 108 and "jy-49" gives 49.
    const int n = std::stoi(std::string(name.substr(name.rfind('-') + 1)));
    // Worked out: 108 mod 6 is 0, so the line lasts 1.5 s; 49 gives 1 and 2.0 s; 95 gives 5 and
    // 4.0 s, the longest the rule allows.
    EXPECT_NEAR(clip->length(), 1.5 + 0.5 * (n % 6), 1e-3) << key;
  }
  for (const char* effect : {"MoveTortila", "OpeningPlug", "ClosePlug", "PouringSauce", "OpeningPlugBeans",
                             "StackingBeans", "MakeJuice", "FlyingCorn", "CollisionOfCorn", "PaintingOfCactus"}) {
    EXPECT_TRUE(engine_.resources().load<engine::AudioClip>(std::string("Sounds/NonLanguage/") + effect)) << effect;
  }
  // Only errors fail here, whereas Open already fails on a warning.
  for (const auto& record : log_.records()) EXPECT_LT(record.level, engine::LogLevel::Error) << record.message;
}

}  // namespace
