/*
 * Checks the text and voice key tables of pizzas and ingredients, the match between two parallel
 * sets of enumerations, and the values PrefsHelper stores. A lookup outside a table gives an empty
 * text and logs an error, whereas a stored pizza id outside the menu throws when it is read as a
 * name. The preference tests also use the raw keys, to see what was written or to plant unusual
 * values.
 */
#include "engine/core/errors.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/pizza/data/pizza_names.hpp"
#include "game/pizza/data/prefs_helper.hpp"
#include "game/pizza/pizza_fixture.hpp"

namespace pizza_testing {
namespace {

using PizzaType::PizzaName;

TEST_F(PizzaTest, PizzaTextsFollowTheMenuTable) {
  EXPECT_EQ(PizzaType::FormattedPizzaName(PizzaName::Margarita), "Pizza \"Margherita\"");
  EXPECT_EQ(PizzaType::FormattedPizzaName(PizzaName::GubboPizza), "Gubbo's Special Pizza");
  EXPECT_EQ(PizzaType::GetPizzaPhraseName(PizzaName::Margarita), "qz-25");
  EXPECT_EQ(PizzaType::GetPizzaPhraseName(PizzaName::GubboPizza), "qz-36");
  // Checked before the bad lookups, which log errors on purpose.
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0U);

  // The last pizza has number 11, so 12 is the first value past the menu; -1 below tests the other
  // side.
  EXPECT_EQ(PizzaType::FormattedPizzaName(static_cast<PizzaName>(12)), "");
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "FormatedPizzaName: PizzaName not found!"));
  EXPECT_EQ(PizzaType::GetPizzaPhraseName(static_cast<PizzaName>(-1)), "");
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "GetPizzaPhraseName: PizzaName not found!"));
}

TEST_F(PizzaTest, IngredientVoiceKeysAreEmptyForSaucesAndOutsideTheCatalogue) {
  using IngredientType::IngredientName;
  EXPECT_EQ(IngredientType::GetIngredientPhraseName(IngredientName::Mozzarella), "pizza-qz-90");
  EXPECT_EQ(IngredientType::GetIngredientPhraseName(IngredientName::Calamari), "pizza-qz-114");
  EXPECT_EQ(IngredientType::GetIngredientPhraseName(IngredientName::TomatoSauce), "");
  EXPECT_EQ(IngredientType::GetIngredientPhraseName(IngredientName::Mayonnaise), "");
  // Sauces and unknown values both give an empty key; only the log tells them apart, so it has to
  // be empty up to here.
  EXPECT_EQ(log_.count(engine::LogLevel::Error), 0U);
  EXPECT_EQ(IngredientType::GetIngredientPhraseName(static_cast<IngredientName>(25)), "");
  EXPECT_TRUE(log_.contains(engine::LogLevel::Error, "GetIngredientPhraseName: IngredientName not found!"));
}

TEST(PizzaNames, ParallelEnumerationsConvertByNumberAndShareNames) {
  // The leading colons pick the global enumeration, because the plain name here means the one from
  // PizzaType.
  EXPECT_EQ(ConvertByNumber<PizzaName>(::PizzaName::Football), PizzaName::Football);
  EXPECT_EQ(ConvertByNumber<IngredientType::IngredientName>(PizzaIngredient::Salmon),
            IngredientType::IngredientName::Salmon);
  // Compares names number by number, so an entry inserted, moved or renamed in only one of the two
  // enumerations fails here. For ingredients only one member and the count are compared.
  for (int i = 0; i < PizzaType::kPizzaCount; ++i) {
    EXPECT_EQ(engine::enum_name(static_cast<::PizzaName>(i)), engine::enum_name(static_cast<PizzaName>(i)));
  }
  EXPECT_EQ(engine::enum_count<PizzaIngredient>(), static_cast<std::size_t>(IngredientType::kIngredientCount));
}

TEST_F(PizzaTest, AFreshInstallCooksMargarita) {
  // Nothing is stored yet, so this is the default for a missing key.
  EXPECT_EQ(PrefsHelper::GetPizzaIDToCook(), 0);
  EXPECT_EQ(PrefsHelper::GetPizzaNameToCook(), PizzaName::Margarita);
  PrefsHelper::SetPizzaIDToCook(11);
  EXPECT_EQ(engine_.prefs().get_int("ID_FOR_COOK"), 11);
  EXPECT_EQ(PrefsHelper::GetPizzaNameToCook(), PizzaName::GubboPizza);
  PrefsHelper::RemovePizzaID();
  // The key itself is deleted rather than set to 0.
  EXPECT_FALSE(engine_.prefs().has_key("ID_FOR_COOK"));
}

TEST_F(PizzaTest, AStoredIdOutsideTheMenuIsOutOfRange) {
  for (const int id : {12, -1}) {
    // Storing does not check the range; the error comes only when the id is turned into a name.
    PrefsHelper::SetPizzaIDToCook(id);
    try {
      PrefsHelper::GetPizzaNameToCook();
      FAIL() << id;
    } catch (const engine::ArgumentOutOfRangeError& error) {
      // Position 0 means the message starts with this text; more may follow it.
      EXPECT_EQ(std::string(error.what()).find("The pizza ID: " + std::to_string(id) +
                                               " is out of range! (enum: PizzaType.PizzaName)"),
                0U);
    }
  }
}

TEST_F(PizzaTest, ZonesNeedExactlyOneAndTheIntroAnythingButZero) {
  EXPECT_FALSE(PrefsHelper::IsStorageZoneUnlocked());
  PrefsHelper::UnlockStorageZone();
  PrefsHelper::UnlockMopedZone();
  EXPECT_TRUE(PrefsHelper::IsStorageZoneUnlocked());
  EXPECT_TRUE(PrefsHelper::IsMopedZoneUnlocked());
  EXPECT_FALSE(PrefsHelper::IsHallZoneUnlocked());
  // Any value other than 1 leaves a zone locked, even a non-zero one.
  engine_.prefs().set_int("HallZone", 2);
  EXPECT_FALSE(PrefsHelper::IsHallZoneUnlocked());
  PrefsHelper::UnlockKitchenZone();
  EXPECT_TRUE(PrefsHelper::IsKitchenZoneUnlocked());

  EXPECT_FALSE(PrefsHelper::WasKitchenZoneIntro());
  // The intro flag differs from the zones: -3 already counts as seen, and setting the flag then
  // overwrites it with 1.
  engine_.prefs().set_int("KitchenZoneIntro", -3);
  EXPECT_TRUE(PrefsHelper::WasKitchenZoneIntro());
  PrefsHelper::SetKitchenZoneIntro();
  EXPECT_EQ(engine_.prefs().get_int("KitchenZoneIntro"), 1);
}

}  // namespace
}  // namespace pizza_testing
