/*
 * Holds the names the kitchen uses for its sounds: voice keys as constants, background tracks as
 * an array and effects as an enum with a text table. GetClip leads from an effect to a clip key,
 * and BackgroundMusic picks from the array.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/enum_table.hpp"

// The kitchen's voice keys and sound effects.
namespace AudioHelper {

inline constexpr std::string_view GubboPizzeriaIsWaiting = "qz-1";
inline constexpr std::string_view PutTheDoughAndRollItOut = "pizza-qz-59";
inline constexpr std::string_view CutTheEdgesOfTheDough = "pizza-qz-69";
inline constexpr std::string_view ConnectAllTheDotsInTheCorrectOrder = "pizza-qz-70";
inline constexpr std::string_view PutSauceOnTheDough = "pizza-qz-87";
inline constexpr std::string_view MoveGravyBoatAtTheDough = "pizza-qz-88";
inline constexpr std::string_view ChooseTheIngredients = "pizza-qz-116";
inline constexpr std::string_view MoveTheIngredient = "pizza-qz-117";
inline constexpr std::string_view TapTheCorrectIngredient = "pizza-qz-118";
inline constexpr std::string_view PutPizzaInOven = "pizza-qz-128";
inline constexpr std::string_view LittleWait = "pizza-qz-130";
inline constexpr std::string_view GetPizzaFromOven = "pizza-qz-131";
inline constexpr std::string_view CutPizzaIntoPieces = "pizza-qz-132";
inline constexpr std::string_view UseKnifeAndChooseWayToCut = "pizza-qz-133";
inline constexpr std::string_view ToCutFreeKnife = "pizza-qz-134";
inline constexpr std::string_view PackPizzaIntoBox = "pizza-qz-136";
inline constexpr std::string_view GratePizzaIsReady = "pizza-qz-138";

// The random draw takes its bound from this array's size, so a track added here, with the count
// raised, joins the draw without another change.
inline constexpr std::array<std::string_view, 3> Backgrounds{"Loop 4 song", "Loop 15 song", "Loop 1 song"};
inline constexpr std::string_view MainMenuCarSound = "menu_car";

// The values double as indexes into the clip table, so their order must match it. KnifeCut, at 6,
// gives "cut_tomatoes", and so do 7 and 8.
enum class Sound : std::int32_t {
  None = 0,
  BackgroundMusic = 1,
  GravyBoating = 2,
  Dough = 3,
  IngredientSet = 4,
  IngredientPour = 5,
  KnifeCut = 6,
  SlicePizzaLine = 7,
  SlicePizzaLineIncorrect = 8,
  Grater = 9,
  Ding = 10,
  // A value added after this one needs its own entry in the clip table, or GetClip throws for it.
  ConveyorWork = 11,
};
// Builds the text from the enumerator itself, so Dough becomes {Sound::Dough, "Dough"} and the two
// can't drift apart. It is undefined after the table to keep it out of the including files.
#define AUDIO_HELPER_SOUND_ROW(name) {Sound::name, #name}
ENGINE_ENUM_TABLE(Sound, AUDIO_HELPER_SOUND_ROW(None), AUDIO_HELPER_SOUND_ROW(BackgroundMusic),
                  AUDIO_HELPER_SOUND_ROW(GravyBoating), AUDIO_HELPER_SOUND_ROW(Dough),
                  AUDIO_HELPER_SOUND_ROW(IngredientSet), AUDIO_HELPER_SOUND_ROW(IngredientPour),
                  AUDIO_HELPER_SOUND_ROW(KnifeCut), AUDIO_HELPER_SOUND_ROW(SlicePizzaLine),
                  AUDIO_HELPER_SOUND_ROW(SlicePizzaLineIncorrect), AUDIO_HELPER_SOUND_ROW(Grater),
                  AUDIO_HELPER_SOUND_ROW(Ding), AUDIO_HELPER_SOUND_ROW(ConveyorWork))
#undef AUDIO_HELPER_SOUND_ROW

// One of the background tracks, drawn on the engine's shared random at every call.
std::string BackgroundMusic();
// The clip key of an effect; None and values outside the table raise an
// argument-out-of-range error naming `source`.
std::string GetClip(Sound source);

}  // namespace AudioHelper
