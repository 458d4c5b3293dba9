/*
 * Drives particle systems with fixed time steps and checks their life, drawing, capacity and start
 * values. Particles come from explicit Emit calls or from the burst that Play releases, and each
 * Step ages and moves them until their lifetime runs out. The drawing test reads the quads that a
 * recording device kept from the last frame. Each system lives on a game object, whose active
 * state decides whether it may emit.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "support/EngineTestContext.h"
#include "DrawingTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest()
        : _engine([this](EngineContextDef& def) {
              auto device = std::make_unique<BpTest::RecordingDevice>();
              // The raw pointer is taken before the move hands ownership to the engine; it is
              // valid as long as the engine keeps the device.
              _device = device.get();
              def.Device = std::move(device);
          }) {}

    ParticleSystem* AddSystem(ParticleSettings settings = {}) {
        GameObject* o = GameObject::Create("burst");
        o->GetTransform()->SetPosition({1.0f, 2.0f, -11.0f});
        return o->AddComponent<ParticleSystem>(std::move(settings));
    }

    // Sets lifetime, velocity, size and colour explicitly, so the system's own settings do not
    // affect those values.
    static ParticleEmitParams Single(float lifetime, Vector3 velocity = {}) {
        ParticleEmitParams p;
        p.StartLifetime = lifetime;
        p.Velocity = velocity;
        p.StartSize = 0.5f;
        p.StartColor = Color::Red();
        return p;
    }

    // Must stay declared before _engine: members are initialised in this order, and a later
    // nullptr initialiser would wipe out the pointer that the setup lambda stored.
    BpTest::RecordingDevice* _device = nullptr;
    BpTest::EngineTestContext _engine;
};

TEST_F(ParticleSystemTest, EmittedParticlesLiveTheirLifetimeAndMove) {
    ParticleSystem* system = AddSystem();
    system->Emit(Single(0.45f, {2.0f, 0.0f, 0.0f}));
    system->Emit(Single(0.25f), 2);
    EXPECT_EQ(system->GetParticleCount(), 3);
    EXPECT_TRUE(system->IsPlaying());

    _engine.StepSeconds(0.1f);
    ASSERT_EQ(system->GetParticleCount(), 3);
    // 2 units per second for 0.1 s gives 0.2. The system itself stands at x = 1, so particle
    // positions are relative to it.
    EXPECT_NEAR(system->GetParticles()[0].Position.x, 0.2f, 1e-5f);
    EXPECT_EQ(system->GetParticles()[0].StartColor, Color::Red());

    _engine.StepSeconds(0.1f, 2); // 0.3 s: the two short ones are gone
    ASSERT_EQ(system->GetParticleCount(), 1);
    EXPECT_NEAR(system->GetParticles()[0].Age, 0.3f, 1e-5f);

    _engine.StepSeconds(0.1f);
    EXPECT_EQ(system->GetParticleCount(), 1) << "0.4 s of 0.45";
    // At 0.5 s the last particle is past its 0.45 s, and with it the system stops playing.
    _engine.StepSeconds(0.1f);
    EXPECT_EQ(system->GetParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnAtTheSystemsPlace) {
    BpTest::AddCamera();
    ParticleSystem* system = AddSystem();
    ParticleEmitParams p = Single(1.0f);
    p.Position = Vector3{0.5f, 0.0f, 0.0f};
    system->Emit(p);
    system->Emit(Single(1.0f));
    _engine.Step();
    const DrawList& f = _device->Last;
    ASSERT_EQ(f.Quads.size(), 2u);
    // The system sits at (1, 2); a 720 × 1280 screen under a camera of size 5: 128 pixels per unit.
    const float ppu = 1280.0f / 10.0f;
    // The first quad is the particle with the offset: x is 1 + 0.5 = 1.5 units, so 360 + 192 = 552
    // pixels. Screen y runs downwards, so 2 units up gives 640 - 256 = 384.
    EXPECT_NEAR(f.Quads[0].X + f.Quads[0].CenterX, 360.0f + 1.5f * ppu, 0.01f);
    EXPECT_NEAR(f.Quads[0].Y + f.Quads[0].CenterY, 640.0f - 2.0f * ppu, 0.01f);
    EXPECT_NEAR(f.Quads[0].Width, 0.5f * ppu, 1.0f);
    EXPECT_EQ(f.Quads[0].G, 0);
}

TEST_F(ParticleSystemTest, APooledEffectDeactivatesItselfWhenDone) {
    ParticleSettings settings;
    settings.StopAction = ParticleStopAction::Disable;
    settings.MaxParticles = 4;
    ParticleSystem* system = AddSystem(settings);
    system->Emit(Single(0.1f), 10);
    EXPECT_EQ(system->GetParticleCount(), 4) << "emission past the capacity is dropped";

    // All four particles outlive their 0.1 s in this step, and the Disable stop action then
    // switches the game object off.
    _engine.StepSeconds(0.2f);
    EXPECT_FALSE(system->GetGameObject()->IsActiveSelf());

    system->Emit(Single(1.0f));
    EXPECT_EQ(system->GetParticleCount(), 0) << "an inactive system emits nothing";
    system->GetGameObject()->SetActive(true);
    system->Emit(Single(1.0f));
    EXPECT_EQ(system->GetParticleCount(), 1);
    system->GetGameObject()->SetActive(false);
    EXPECT_EQ(system->GetParticleCount(), 0) << "deactivation clears the particles";
}

TEST_F(ParticleSystemTest, PlayBurstsWithTheSettingsAndUnsetParamsUseThem) {
    ParticleSettings settings;
    settings.BurstCount = 6;
    // Equal lower and upper bounds leave no spread, so the values below hold whatever the seed;
    // the direction can still vary, hence the check on magnitude.
    settings.StartSpeed = {2.0f, 2.0f};
    settings.StartLifetime = {0.5f, 0.5f};
    settings.StartSize = {0.3f, 0.3f};
    settings.StartColor = Color::Green();
    ParticleSystem* system = AddSystem(settings);
    system->SetRandomSeed(7);
    system->Play();
    // The burst is there at once, without a Step.
    ASSERT_EQ(system->GetParticleCount(), 6);
    for (const Particle& p : system->GetParticles()) {
        EXPECT_NEAR(p.Velocity.XY().Magnitude(), 2.0f, 1e-4f);
        EXPECT_FLOAT_EQ(p.Lifetime, 0.5f);
        EXPECT_FLOAT_EQ(p.StartSize, 0.3f);
        EXPECT_EQ(p.StartColor, Color::Green());
    }
    // Unset lifetime falls back to the settings, but unset velocity means standing still, not the
    // StartSpeed of 2.
    system->Emit(ParticleEmitParams{});
    EXPECT_FLOAT_EQ(system->GetParticles().back().Lifetime, 0.5f);
    EXPECT_EQ(system->GetParticles().back().Velocity, (Vector3{0, 0, 0}));

    // Passing true removes the living particles too, so the count drops to zero without waiting
    // for their lifetime.
    system->Stop(true);
    EXPECT_EQ(system->GetParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
}

} // namespace
