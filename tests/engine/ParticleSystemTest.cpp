/*
 * Steps an engine by hand and checks how many particles live, how they age and what colour and
 * frame they would be drawn with, then does the same for a line's points, widths and colours. A
 * step is 1/60 s, so the step counts translate directly into ages and burst times. Systems are
 * configured between creation and the first step, and particle state is read or edited through a
 * copied buffer.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "TestEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/LineRenderer.h"

namespace engine {
namespace {

// The object is inactive while the component is added, so playOnAwake already has its value when
// activation could start the system.
ParticleSystem* system(const char* name, bool playOnAwake = true, Transform* parent = nullptr) {
    GameObject* g = GameObject::create(name, parent);
    g->setActive(false);
    auto* p = g->addComponent<ParticleSystem>();
    p->playOnAwake = playOnAwake;
    g->setActive(true);
    return p;
}

TEST(ParticleSystem, ASystemLimitedToNParticlesHoldsN) {
    Engine e(enginetest::manualOptions());
    ParticleSystem* p = system("Particle_exe_v3");
    p->maxParticles = 10;
    p->rateOverTimeMultiplier = 200;
    p->startLifetime = {5, 5};
    // Half a second at 200 per second asks for 100 particles; the cap leaves 10, and a 5 s
    // lifetime keeps them all alive.
    e.step(30);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 10);
    p->maxParticles = 9;  // a collected particle lowers the limit and is killed
    std::vector<Particle> buffer;
    // Lowering the limit does not remove living particles, so the buffer still holds 10.
    ASSERT_EQ(p->getParticles(buffer), 10);
    buffer[0].remainingLifetime = 0;
    // The edited buffer must be written back for the zero lifetime to count. The next steps drop
    // that particle, and the limit of 9 stops the emitter from replacing it.
    p->setParticles(buffer, 10);
    e.step(30);
    EXPECT_EQ(p->particleCount(), 9);
}

TEST(ParticleSystem, BurstsLifetimesStopAndRestartFromTimeZero) {
    Engine e(enginetest::manualOptions());
    ParticleSystem* p = system("smoke", false);
    p->rateOverTimeMultiplier = 0;
    p->bursts = {{0, 5}, {0.5f, 3}};
    p->startLifetime = {1, 1};
    p->looping = false;
    p->duration = 1;
    EXPECT_FALSE(p->isPlaying());
    e.step(5);
    EXPECT_EQ(p->particleCount(), 0);  // not playing on its own
    p->play();
    e.step(1);
    EXPECT_EQ(p->particleCount(), 5);
    // 31 steps are about 0.52 s, so the burst at 0.5 s has added 3 to the first 5.
    e.step(30);
    EXPECT_EQ(p->particleCount(), 8);
    e.step(35);  // the first burst died at 1 s; the system stopped emitting at its end
    EXPECT_EQ(p->particleCount(), 3);
    // At 1.6 s the second burst, born at 0.5 s, has died too. With nothing alive and the duration
    // over, the system counts as no longer playing.
    e.step(30);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());

    // "restart from time 0 and play"
    p->simulate(0, true, true);
    p->play();
    e.step(1);
    EXPECT_EQ(p->particleCount(), 5);
    p->stop(true, true);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
}

TEST(ParticleSystem, ManualSimulationChildrenUnscaledTimeAndDrawData) {
    Engine e(enginetest::manualOptions());
    ParticleSystem* water = system("water_V1", false);
    ParticleSystem* drops = system("drops", false, water->transform());
    water->rateOverTimeMultiplier = drops->rateOverTimeMultiplier = 10;
    water->play();  // with its children
    EXPECT_TRUE(drops->isPlaying());
    water->stop();  // stopped with its children
    EXPECT_FALSE(drops->isEmitting());

    ParticleSystem* ui = system("ParticleUP", false);
    ui->useUnscaledTime = true;
    ui->rateOverTimeMultiplier = 0;
    ui->startSpeed = {0, 0};
    ui->startColor = Color{1, 0, 0, 1};
    ui->colorOverLifetimeEnabled = true;
    ui->colorOverLifetime.alphaKeys = {{0, 1}, {1, 0}};
    ui->startLifetime = {2, 2};
    ui->textureSheetEnabled = true;
    ui->tilesX = 4;
    ui->tilesY = 2;
    ui->play();
    ui->emit(1);
    // Scaled time now stands still, so the particle ages only because its system uses unscaled
    // time.
    Time::setTimeScale(0);
    e.step(72);  // 1.2 s of unscaled time: 60 % of the particle's life
    std::vector<Particle> buffer;
    ASSERT_EQ(ui->getParticles(buffer), 1);
    EXPECT_NEAR(buffer[0].remainingLifetime, 0.8f, 1e-3f);
    EXPECT_NEAR(ui->currentColor(buffer[0]).a, 0.4f, 1e-3f);
    EXPECT_EQ(ui->currentColor(buffer[0]).r, 1.0f);
    EXPECT_EQ(ui->sheetFrame(buffer[0]), 4);  // floor(0.6 * 8)

    // The particle has 0.8 s left, so 0.9 s more ends it.
    ui->simulate(0.9f, false, false);  // by hand, on top
    EXPECT_EQ(ui->particleCount(), 0);
}

TEST(LineRenderer, PointsWidthsColoursAndLocalSpace) {
    Engine e(enginetest::manualOptions());
    GameObject* g = GameObject::create("Thunder");
    g->transform()->setPosition({10, 0, 0});
    auto* line = g->addComponent<LineRenderer>();
    line->setPositions({{0, 0, 0}, {1, 2, 0}});
    line->startWidth = 0.4f;
    line->endWidth = 0.0f;
    line->colorGradient.alphaKeys = {{0, 1}, {1, 0.5f}};
    EXPECT_EQ(line->worldPositions()[1], (Vector3{1, 2, 0}));
    // The stored points now count from the object at x = 10, so 1 becomes 11.
    line->useWorldSpace = false;
    EXPECT_EQ(line->worldPositions()[1], (Vector3{11, 2, 0}));
    // Halfway between 0.4 and 0 the width is 0.2; halfway between alpha 1 and 0.5 it is 0.75.
    EXPECT_FLOAT_EQ(line->widthAt(0.5f), 0.2f);
    EXPECT_FLOAT_EQ(line->colorAt(0.5f).a, 0.75f);
    line->setPosition(5, {9, 9, 9});  // out of range: ignored
    EXPECT_EQ(line->positionCount(), 2);
}

}  // namespace
}  // namespace engine
