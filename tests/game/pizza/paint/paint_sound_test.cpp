/*
 * Checks that the painting and stamping tools start their sound effect when they touch the
 * picture. A test gives the tool a sound helper that has already had its first update, prepares
 * the tool on a shared opaque picture, sends one point and asks the audio controller whether the
 * expected clip is playing. Since no frame passes after the point, the sound must start within the
 * DrawPosition call itself.
 */
#include "engine/core/scene_object.hpp"
#include "game/pizza/brush/custom_brush_controller.hpp"
#include "game/pizza/draw/custom_draw_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "paint_fixture.hpp"

namespace pizza_testing {
namespace {

using AudioHelper::Sound;
using Game::Scripts::Helpers::CustomBrushController;
using Game::Scripts::Helpers::CustomDrawController;

// Painting and stamping play their effect through the tool's sound helper.
class PaintSoundTest : public KitchenAudioTest {
 protected:
  PaintSoundTest() {
    // These names are the clips the tests listen for: GravyBoating plays "butter" and Grater plays
    // "grater".
    AddClip("butter", 0.5);
    AddClip("grater", 0.5);
    engine::SceneObject& picture = engine_.create_object("Picture");
    picture_ = &picture.add_component<engine::SpriteRenderer>();
    picture_->sprite = BottomLeftSprite(PictureWithClearCorner(4, 4, 0), 4);
  }
  engine::Ref<PlaySoundHelper> Helper(Sound sound) {
    engine::SceneObject& object = engine_.create_object("Sound");
    // The helper's sound is chosen before the object wakes, so it never runs active without one.
    object.set_active(false);
    auto& helper = object.add_component<PlaySoundHelper>();
    helper.sound = sound;
    object.set_active(true);
    Step();  // a helper plays from its first update on
    return helper.ref_as<PlaySoundHelper>();
  }
  static bool Plays(const char* clip) {
    // Asks the FX group only; a clip playing in another group would not count.
    return KWO::AudioController::IsSoundPlaying(clip, KWO::StreamGroup::FX);
  }

  engine::SpriteRenderer* picture_ = nullptr;
};

TEST_F(PaintSoundTest, PaintingPlaysTheGravyBoatsSound) {
  auto& painter = engine_.create_object("Painter").add_component<CustomDrawController>();
  painter.soundHelper = Helper(Sound::GravyBoating);
  painter.spriteRenderer = picture_->ref_as<engine::SpriteRenderer>();
  painter.InitiateDrawData();
  painter.SetActive(true);
  // The helper has already been stepped and the painter activated, so this shows that neither of
  // them starts the sound.
  EXPECT_FALSE(Plays("butter"));
  painter.DrawPosition(static_cast<engine::Vector2>(
      painter.GetDrawSpriteData()->DrawSpriteRenderer()->transform().position()));
  EXPECT_TRUE(Plays("butter"));
}

TEST_F(PaintSoundTest, StampingPlaysTheGratersSound) {
  auto& pour = engine_.create_object("Pour").add_component<CustomBrushController>();
  pour.soundHelper = Helper(Sound::Grater);
  auto brush = std::make_shared<Game::Scripts::Vorlo::Brush>();
  // At 100 texels per unit the 2 x 2 picture keeps its size as a stamp.
  brush->brushes = {BottomLeftSprite(PictureWithClearCorner(2, 2, 0, "Shred"), 100)};
  pour.SetSheet(picture_->ref_as<engine::SpriteRenderer>());
  pour.SetBrush(brush);
  pour.DrawPosition({0.5F, 0.5F});
  EXPECT_TRUE(Plays("grater"));
  // Both clips are loaded, so this tells the grater's effect from the painter's.
  EXPECT_FALSE(Plays("butter"));
}

}  // namespace
}  // namespace pizza_testing
