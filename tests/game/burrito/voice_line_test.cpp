/*
 * Checks Cooking::SayAndAnimate: whose mouth moves for a voice key, whether the clip is heard,
 * what length comes back and when the mouth is cleared. The fixture adds four clips of 1.5 s; the
 * tests pass the mascot, the father, a host transform and one shared tween to the call, advance
 * the engine's time and read animation track 1.
 */
#include "game/burrito/scene/voice_line.hpp"

#include <gtest/gtest.h>

#include <string>

#include "burrito_fixture.hpp"
#include "game/shell/audio/audio_controller.hpp"

namespace {

using Burrito::testing::BurritoTest;
using KWO::StreamGroup;
namespace sk = engine::skeleton;

class VoiceLineTest : public BurritoTest {
 protected:
  VoiceLineTest() {
    for (const char* key : {"br-qz-108", "jy-48", "xx-qz-jy-1", "ab-1"}) AddClip(key, 1.5);
  }
  sk::SkeletonAnimation& mascot = Character("Mascot");
  sk::SkeletonAnimation& father = Character("Father");
  engine::SceneObject& host = engine_.create_object("Host");
  engine::tw::Tween tweenSound;
};

TEST_F(VoiceLineTest, TheKeyChoosesTheSpeakerWhoseMouthMovesForTheLine) {
  struct Case {
    const char* key;
    bool mascot_talks;
    bool father_talks;
  };
  // A key with both qz and jy goes to the mascot; ab-1, with neither, plays nothing and moves no
  // mouth, yet still returns 1.5.
  for (const Case& c : {Case{"br-qz-108", true, false}, Case{"jy-48", false, true}, Case{"xx-qz-jy-1", true, false},
                        Case{"ab-1", false, false}}) {
    const float length = Cooking::SayAndAnimate(host.transform(), tweenSound, c.key, mascot.ref_as<sk::SkeletonAnimation>(),
                                                father.ref_as<sk::SkeletonAnimation>());
    EXPECT_FLOAT_EQ(length, 1.5F) << c.key;
    EXPECT_EQ(TrackAnimation(mascot, 1) == "Mouth", c.mascot_talks) << c.key;
    EXPECT_EQ(TrackAnimation(father, 1) == "Mouth", c.father_talks) << c.key;
    EXPECT_EQ(Playing(c.key, StreamGroup::FX), c.mascot_talks || c.father_talks) << c.key;
    // 1.6 s outlasts the 1.5 s clip, so the next key starts with no mouth moving.
    Run(1.6);
    EXPECT_NE(TrackAnimation(mascot, 1), "Mouth") << c.key;
    EXPECT_NE(TrackAnimation(father, 1), "Mouth") << c.key;
  }
}

TEST_F(VoiceLineTest, AKeyWithoutAClipHasLengthZero) {
  EXPECT_FLOAT_EQ(Cooking::SayAndAnimate(host.transform(), tweenSound, "zz-1", mascot.ref_as<sk::SkeletonAnimation>(),
                                         father.ref_as<sk::SkeletonAnimation>()),
                  0);
}

TEST_F(VoiceLineTest, TheMouthClearingCallDiesWithItsOwner) {
  Cooking::SayAndAnimate(host.transform(), tweenSound, "br-qz-108", mascot.ref_as<sk::SkeletonAnimation>(),
                         father.ref_as<sk::SkeletonAnimation>());
  engine_.destroy(host);
  // 2 s is past the clip's end, so a surviving call would have cleared the mouth by now.
  Run(2);
  EXPECT_EQ(TrackAnimation(mascot, 1), "Mouth");
}

}  // namespace
