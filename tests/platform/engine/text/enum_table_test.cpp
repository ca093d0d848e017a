/*
 * Checks the name table that ENGINE_ENUM_TABLE attaches to an enum: listing its values, turning a
 * value into its name and parsing a name back. The sample enum has gaps and a negative value, so a
 * value cannot serve as a row index.
 */
#include "engine/text/enum_table.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace engine {
namespace sample {

enum class Place : std::int8_t { Home = 0, Shop = 2, Map = 31, Park = -4 };
// The row order is the order of enum_values(), so Park comes last despite its value of -4.
ENGINE_ENUM_TABLE(Place, {Place::Home, "Home"}, {Place::Shop, "Shop"}, {Place::Map, "Map"},
                  {Place::Park, "Park"})

}  // namespace sample

namespace {

using sample::Place;

TEST(EnumTable, NamesValuesAndCount) {
  static_assert(enum_count<Place>() == 4);
  static_assert(enum_values<Place>()[2] == Place::Map);
  EXPECT_EQ(enum_values<Place>(), (std::array{Place::Home, Place::Shop, Place::Map, Place::Park}));
  EXPECT_EQ(enum_name(Place::Map), "Map");
  EXPECT_EQ(enum_name(Place::Park), "Park");
  EXPECT_EQ(enum_name(static_cast<Place>(7)), "7");  // no row: decimal text
  EXPECT_EQ(enum_name(static_cast<Place>(-9)), "-9");
}

TEST(EnumTable, ParsesWholeNamesIgnoringAsciiCase) {
  EXPECT_EQ(enum_parse<Place>("Map"), Place::Map);
  EXPECT_EQ(enum_parse<Place>("map"), Place::Map);
  EXPECT_EQ(enum_parse<Place>("MAP"), Place::Map);
  EXPECT_EQ(enum_parse<Place>("pArK"), Place::Park);
  // Only a whole name matches, with no trimming and no prefixes. Numbers are refused too, so the
  // decimal text that enum_name gives for a value without a row does not parse back.
  for (const char* text : {"Map ", " Map", "31", "Ma", "Maps", "", "-4"}) {
    EXPECT_EQ(enum_parse<Place>(text), std::nullopt) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace engine
