/*
 * Checks particle effects by what they draw: InField places an effect at a known canvas point,
 * frames pass, and Drawn turns the resulting mesh back into particle middles. The tests compare
 * the number and places of these middles with what a burst, a loop or a trail should show. Loading
 * of effects and the motion of a single particle are checked without a scene.
 */
#include "engine/particles/particles.h"

#include <fmt/format.h>

#include "core/files.h"
#include "core/json.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world_layer.h"
#include "support/engine_test.h"

namespace {

class ParticlesTest : public EngineTest {
 protected:
  // The middles of the particles that a frame shows, on the canvas.
  std::vector<Vec2> Drawn() {
    drawList.Build(root);
    const auto corners = drawList.GetMesh().Vertices();
    std::vector<Vec2> middles;
    // Each particle is a quad of four vertices in a row, so corners i and i + 2 lie opposite each
    // other and their mean is the middle. This holds only while nothing else under root is drawn.
    for (std::size_t i = 0; i < corners.size(); i += 4) {
      middles.push_back((corners[i].position + corners[i + 2].position) / 2.0f);
    }
    return middles;
  }

  Particles& InField(std::string_view effect, Particles::Playback playback = Particles::Playback::OnRequest) {
    Particles& particles = root.Add<WorldLayer>().Add<Particles>(effect, playback);
    particles.SetLocalPosition(WorldLayer::FromCanvas(kPlace));
    return particles;
  }

  static constexpr Vec2 kPlace{200, 600};
  DrawList drawList;
};

TEST_F(ParticlesTest, EveryFileLoadsAndAnUnknownOrBadEffectIsRefused) {
  using Effects = std::map<std::string, ParticleEffect>;
  for (const auto& file : std::filesystem::directory_iterator(Folders::Assets() / "data/particles")) {
    EXPECT_FALSE(LoadAsset<Effects>("particles/" + file.path().stem().string()).empty()) << file;
  }
  EXPECT_THROW(ParticleEffect::Named("common/missing"), std::invalid_argument);
  for (const char* fault : {R"("rate": 5)", R"("burst": 1, "colors": [])", R"("burst": 1, "lifetime": [0, 1])"}) {
    // The doubled braces are literal ones for fmt; the fault is spliced in as further fields of
    // the only emitter.
    const std::string json = fmt::format(R"({{"emitters": [{{"picture": "fx/dot", {}}}]}})", fault);
    EXPECT_THROW(FromJson<ParticleEffect>(json, JsonRules::Asset), std::invalid_argument) << fault;
  }
}

TEST_F(ParticlesTest, AParticleFliesAsSmallStepsWouldMoveIt) {
  for (const float drag : {0.0f, 3.0f}) {
    const Emitter emitter{.spread = 0, .speed = {400, 400}, .gravity = {50, 300}, .drag = drag, .lifetime = {2, 2}};
    constexpr float kStep = 0.0001f;
    Vec2 position, velocity{0, -400};
    // 10000 steps of 0.0001 s make one second, the age asked of ParticleAt below. Zero drag is
    // tried too, since a formula that divides by drag would break there.
    for (int i = 0; i < 10000; ++i) {
      velocity += (emitter.gravity - drag * velocity) * kStep;
      position += velocity * kStep;
    }
    EXPECT_LT(glm::distance(emitter.ParticleAt(Random(), 1).value().position, position), 0.5f) << drag;
    // The lifetime is exactly 2, and at that age the particle is already gone.
    EXPECT_FALSE(emitter.ParticleAt(Random(), 2));
  }
}

TEST_F(ParticlesTest, ABurstLastsItsLengthAndGoesOnUnderTheNext) {
  Particles& sparkles = InField("common/sparkles");
  EXPECT_FALSE(sparkles.IsPlaying());
  sparkles.Play();
  Wait(0.1f);
  const std::vector<Vec2> first = Drawn();
  ASSERT_FALSE(first.empty());
  for (const Vec2& middle : first) EXPECT_THAT(glm::distance(middle, kPlace), testing::Lt(100));

  sparkles.Play();
  // No frame has passed since the second Play, so the first burst's particles stand where they
  // were and the new burst adds as many again.
  EXPECT_EQ(Drawn().size(), 2 * first.size());
  EXPECT_THAT(Drawn(), testing::IsSupersetOf(first));
  // The length counts from the second Play: two frames before its end the effect still plays, and
  // three frames later it is over.
  Wait(sparkles.Length() - 2 * kFrame);
  EXPECT_TRUE(sparkles.IsPlaying());
  Frames(3);
  EXPECT_FALSE(sparkles.IsPlaying());
}

TEST_F(ParticlesTest, ALoopPlaysUntilItIsStoppedAndAgainWhenSwitchedOn) {
  Particles& motes = InField("common/motes", Particles::Playback::ByItself);
  Wait(10);
  const std::size_t steady = Drawn().size();
  motes.Stop();
  Wait(1);
  // Stop ends only the supply: after a second some particles are still living out their time, but
  // clearly fewer than before.
  EXPECT_THAT(Drawn().size(), testing::AllOf(testing::Gt(0), testing::Lt(steady * 2 / 3)));
  Wait(motes.Length());
  EXPECT_FALSE(motes.IsPlaying());

  motes.SetActive(false);
  motes.SetActive(true);
  EXPECT_TRUE(motes.IsPlaying());
  motes.SetActive(false);
  EXPECT_FALSE(motes.IsPlaying());
}

TEST_F(ParticlesTest, ATrailStaysBehindItsNode) {
  Particles& smoke = InField("common/smoke", Particles::Playback::ByItself);
  for (int i = 0; i < 20; ++i) {
    Drawn();
    Frames();
    smoke.SetLocalPosition(smoke.LocalPosition() + Vec2(0.2f, 0));
  }
  const std::vector<Vec2> trail = Drawn();
  ASSERT_FALSE(trail.empty());
  EXPECT_NEAR(trail.front().x, kPlace.x, 50);
  // Twenty moves of 0.2 units at 100 pixels a unit take the node 400 pixels to the right. The
  // oldest smoke stays near the start while the youngest is found far along the way.
  EXPECT_GT(trail.back().x, kPlace.x + 280);
}

}  // namespace
