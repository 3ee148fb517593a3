/*
 * Lets particles run for a set time and then draws them into a painter that notes where each quad
 * lies. Time passes only through Wait and Step; drawing just reads the present state, so it can be
 * repeated between two checks.
 */
#include "engine/draw/particles.h"

#include "engine/draw/painter.h"
#include "tests/support/engine_test.h"

namespace {

// Notes the middle and the opacity of each quad.
struct NotingPainter : Painter {
  void Triangles(const PictureRef&, std::span<const Vertex> vertices, Color color) override {
    // Starts from the first vertex rather than from an empty area, which would pull the origin in.
    // It needs at least one vertex.
    Rect area{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) area = area.Including(vertex.position);
    middles.push_back(area.Center());
    alpha = color.a;
  }
  void Clip(std::optional<Rect>) override {}

  std::vector<Vec2> middles;
  float alpha = 0;
};

class ParticlesTest : public EngineTest {
 protected:
  Particles& Load(const std::string& fields) {
    LoadScene("- {name: it, Particles: {pictures: [props/art/coin], " + fields + "}}");
    return *World::Find<Particles>();
  }

  static NotingPainter Drawn() {
    NotingPainter painter;
    World::Find<Particles>()->Draw(painter, {});
    return painter;
  }
};

TEST_F(ParticlesTest, ABurstWaitsForPlayFadesAndEndsWithoutTouchingTheGeneratorOfPlay) {
  Particles& burst = Load("burst: 5, autoplay: false, loop: false, duration: 0.1, fade: 0.5, spread: 180");
  Wait(0.5f);
  EXPECT_FALSE(burst.IsPlaying());
  burst.Play();
  Wait(0.75f);
  EXPECT_EQ(Drawn().middles.size(), 5u);
  // At 0.75 s a quarter of a second is left of the one that the burst lasts, half of its fade of
  // 0.5, so the opacity is half. At 1.05 s it is over.
  EXPECT_NEAR(Drawn().alpha, 0.5f, 0.05f);
  Wait(0.3f);
  EXPECT_FALSE(burst.IsPlaying());
  // The first number drawn must still be the first that this seed gives, so the burst took none.
  EXPECT_EQ(Random::Float(0, 1), Dice(options.seed).Float(0, 1));
}

TEST_F(ParticlesTest, AStreamKeepsItsRateAndThoseInTheAirOutliveAStop) {
  Particles& stream = Load("rate: 10, life: 2");
  Wait(3.05f);
  stream.Stop();
  // About 30 were sent out in 3.05 s, and those older than 2 s are gone. The odd 0.05 keeps the
  // count off the moment when one appears or ends.
  EXPECT_EQ(Drawn().middles.size(), 20u);
  Wait(1);
  EXPECT_EQ(Drawn().middles.size(), 10u);
  stream.Self().SetOn(false);
  EXPECT_FALSE(stream.IsPlaying());
}

TEST_F(ParticlesTest, TheyFlyAndFallAndFollowTheirObjectOnlyIfAsked) {
  for (const bool follow : {false, true}) {
    Particles& one =
        Load(fmt::format("burst: 1, loop: false, life: 2, speed: 2, direction: 0, gravity: 1, follow: {}", follow));
    // The particle must leave before the object moves, or it would start at 10 in both turns.
    Step();
    one.Self().SetX(10);
    Wait(1);
    EXPECT_NEAR(Drawn().middles.at(0).x, follow ? 12 : 2, 0.1f);
    // After a second of free fall, half of 9.8.
    EXPECT_NEAR(Drawn().middles.at(0).y, -4.9f, 0.1f);
  }
}

}  // namespace
