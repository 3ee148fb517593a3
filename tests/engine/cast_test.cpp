/*
 * Checks the real character and prop templates against what the games rely on: drawing order, clip
 * lengths, an upright hand and the wish cloud's triggers. Place puts a single template into a
 * fresh scene under the name "it" and returns it.
 */
#include "tests/support/engine_test.h"

namespace {

class CastTest : public EngineTest {
 protected:
  Object& Place(const std::string& keys) {
    LoadScene("- {name: it, " + keys + "}");
    return *World::Find("it");
  }
};

TEST_F(CastTest, RaiseAndLayerMoveTheWholeCharacterAndAddUp) {
  Object& dog = Place("template: cast/dog, layer: Characters, raise: 20, overrides: {Telo/Ruka_2: {raise: 5}}");
  const Sprite& body = dog.FindChild("Telo")->Get<Sprite>();
  const Sprite& arm = dog.FindChild("Telo/Ruka_2/a_0013")->Get<Sprite>();
  // Raises add up along the path: the body's own 2 plus 20 gives 22, and the arm's own 8 plus 5
  // plus 20 gives 33.
  EXPECT_EQ(body.Order(), 22);
  EXPECT_EQ(arm.Order(), 33);
  EXPECT_EQ(arm.Layer(), "Characters");
}

TEST_F(CastTest, ClipsAreShortEnoughForTheGamesThatWaitOnThem) {
  const Animator& cast = Place("template: cast/cat").Get<Animator>();
  EXPECT_LT(cast.Length("take") + 0.2f + std::max(cast.Length("eat"), cast.Length("drink")), 2.5f);
  EXPECT_LE(cast.Length("joy"), 3.4f);
  EXPECT_LT(Place("template: props/finger").Get<Animator>().Length("Tap"), 0.55f);
}

TEST_F(CastTest, WhatIsCarriedStaysUprightWhileTheArmMoves) {
  Object& bear = Place("template: cast/bear");
  const Object& held = *bear.FindChild("Telo/Ruka_2/stuff_ctrlr");
  for (const char* clip : {"talk", "walk", "receive", "carry", "walk_carry", "joy_carry"}) {
    bear.Get<Animator>().PlayState(clip);
    for (int sample = 0; sample < 10; ++sample) {
      Wait(0.1f);
      // The remainder maps the turn to the nearest side of zero, so that 359 degrees counts as -1.
      EXPECT_NEAR(std::remainder(held.Turn(), 360.f), 0, 6) << clip;
    }
  }
}

TEST_F(CastTest, TheWishCloudShowsAndHidesAndAnIdleHideDoesNotLinger) {
  Object& cloud = Place("template: props/wish_cloud");
  const auto sizeAfter = [&](const char* trigger) {
    cloud.Get<Animator>().SetTrigger(trigger);
    Wait(1);
    return cloud.FindChild("cloud_base")->Scale().x;
  };
  // The cloud is already hidden here, so this trigger has nothing to hide. Were it left waiting,
  // it would hide the cloud again right after the show below.
  EXPECT_EQ(sizeAfter("cloud_wish_hide"), 0);
  EXPECT_EQ(sizeAfter("cloud_wish_show"), 1);
  EXPECT_EQ(sizeAfter("cloud_wish_hide"), 0);
}

}  // namespace
