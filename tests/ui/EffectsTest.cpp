// Particles and effects: the interface particle quads, the experience burst's timing, limits
// and sound, depth sizing, the energy burst's target choice and the rounded-corner material.
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "engine/draw/Camera.h"
#include <cmath>
#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "ui/MeterialSetting.h"
#include "ui/ParticleSizing.h"
#include "ui/ParticleUP.h"
#include "ui/Particle_exe_v3.h"
#include "ui/audio_soundEffect.h"
#include "ui/effect_move_to.h"

namespace {

class EffectsTest : public uitest::ToolkitFixture {
protected:
    // A quiet system holding `n` still particles at `at` that live long enough.
    engine::ParticleSystem* particles(engine::GameObject* g, int n, engine::Vector3 at = {}) {
        auto* ps = g->addComponent<engine::ParticleSystem>();
        ps->playOnAwake = false;
        ps->emissionEnabled = false;
        ps->maxParticles = n;
        std::vector<engine::Particle> list(static_cast<std::size_t>(n));
        for (auto& p : list) {
            p.position = at;
            p.remainingLifetime = p.startLifetime = 100;
        }
        ps->setParticles(list, n);
        return ps;
    }
    void soundPlayer() {
        engine::GameObject* g = engine::GameObject::create("audio_soundEffect");
        g->addComponent<engine::AudioSource>()->playOnAwake = false;
        auto* player = g->addComponent<audio_soundEffect>();
        player->ExeGet = "sound/ExeGet";
        player->EnergyUp = "sound/EnergyUp";
    }
    void camera(float z) {
        engine::GameObject* cam = engine::GameObject::create("Main Camera");
        cam->setTag("MainCamera");
        cam->addComponent<engine::Camera>();
        cam->transform()->setPosition({0, 0, z});
    }
};

TEST_F(EffectsTest, InterfaceQuadsOfARotatedParticleAndASheetFrame) {
    engine::GameObject* g = engine::GameObject::createRect("sparkle", mainCanvas->transform());
    auto* ps = particles(g, 1, {3, 4, 0});
    ps->textureSheetEnabled = true;
    ps->tilesX = 4;
    ps->tilesY = 2;
    std::vector<engine::Particle> one;
    ps->getParticles(one);
    one[0].rotation = 90;
    one[0].startSize = 2;
    one[0].startLifetime = 10;
    one[0].remainingLifetime = 4;  // 60 % of its life
    ps->setParticles(one, 1);
    auto* up = g->addComponent<ParticleUP>();
    const auto& quads = up->mesh();
    ASSERT_EQ(quads.size(), 4u);
    engine::Vector2 want[4] = {{2, 5}, {4, 5}, {4, 3}, {2, 3}};
    for (int c = 0; c < 4; ++c) {
        EXPECT_NEAR(quads[c].position.x, want[c].x, 1e-4) << c;
        EXPECT_NEAR(quads[c].position.y, want[c].y, 1e-4) << c;
    }
    EXPECT_NEAR(quads[0].uv.x, 0, 1e-6);
    EXPECT_NEAR(quads[0].uv.y, 0.5f, 1e-6);
    EXPECT_NEAR(quads[2].uv.x, 0.25f, 1e-6);
    EXPECT_NEAR(quads[2].uv.y, 1, 1e-6);
    EXPECT_EQ(ps->material->shader(), "UI/Particles/Hidden");

    auto* lone = engine::GameObject::createRect("no_system", mainCanvas->transform())->addComponent<ParticleUP>();
    EXPECT_FALSE(lone->enabled());
}

TEST_F(EffectsTest, ExperienceBurstTakesParticlesOverOneByOneAndShrinksItsLimit) {
    soundPlayer();
    engine::GameObject* target = engine::GameObject::create("experience");
    target->transform()->setPosition({10, 0, 0});
    engine::GameObject* g = engine::GameObject::create("Particle_exe_v3(Clone)");
    auto* ps = particles(g, 10);
    auto* burst = g->addComponent<Particle_exe_v3>();
    burst->Objname = "experience";
    burst->dis = 0;  // no arrivals while the take-over is timed
    eng.step();
    double started = engine::Time::time();
    std::vector<engine::Particle> seen;
    auto particleMoved = [&](std::size_t i) {
        ps->getParticles(seen);
        return i < seen.size() && seen[i].position.x > 0;
    };
    while (engine::Time::time() < started + 1.88) eng.step();
    EXPECT_TRUE(particleMoved(0));
    EXPECT_FALSE(particleMoved(9));
    while (engine::Time::time() < started + 1.95) eng.step();
    EXPECT_TRUE(particleMoved(9));
    burst->dis = 0.5f;
    while (engine::Time::time() < started + 4) eng.step();
    EXPECT_EQ(ps->maxParticles, 0);
    EXPECT_NEAR(target->transform()->localScale().x, std::pow(1.4f, 10), 0.01);
    EXPECT_EQ(plays("ExeGet"), 1);
    while (engine::Time::time() < started + 7.1) eng.step();
    EXPECT_FALSE(engine::GameObject::find("Particle_exe_v3(Clone)"));

    engine::GameObject* lost = engine::GameObject::create("lost_burst");
    particles(lost, 1);
    lost->addComponent<Particle_exe_v3>()->Objname = "nowhere";
    eng.step(2);
    EXPECT_FALSE(engine::GameObject::find("lost_burst"));
}

TEST_F(EffectsTest, DepthSizeInFrontOfTheCamera) {
    camera(-10);
    EXPECT_NEAR(ui::depthSize(0, 0.02f, 0.001f), 10 * 0.02f + 90 * 0.001f, 1e-6);
}

TEST_F(EffectsTest, EnergyBurstOfARestingCreatureWithNoVisibleRestPoseGoesToTheCreature) {
    soundPlayer();
    engine::GameObject::create("effect_pos_elf");
    engine::GameObject* look = engine::GameObject::create("elf_v7_3d");
    look->addComponent<engine::SpriteRenderer>()->setEnabled(false);
    engine::GameObject* rest = engine::GameObject::create("RestPos(Club)");
    engine::GameObject::create("pose", rest->transform())->addComponent<engine::SpriteRenderer>()->setEnabled(false);
    engine::GameObject* creature = engine::GameObject::create("elf_obj");
    creature->transform()->setPosition({1, 1, 0});
    engine::GameObject* g = engine::GameObject::create("energy");
    auto* ps = particles(g, 3);
    auto* burst = g->addComponent<effect_move_to>();
    eng.step();
    EXPECT_EQ(burst->mode, 1);
    EXPECT_EQ(burst->target.get(), creature);
    eng.step(1, 3.0);
    eng.step(60);
    EXPECT_EQ(ps->maxParticles, 0);
    EXPECT_TRUE(ps->trailsEnabled);
    ASSERT_TRUE(ps->trailMaterial) << "the trail material comes from its resource";
    EXPECT_EQ(ps->trailMaterial->shader(), "Particles/Trail");
    EXPECT_FLOAT_EQ(ps->trailWidth, 0.4f);
    EXPECT_EQ(plays("EnergyUp"), 0);
}

TEST_F(EffectsTest, RoundedCornersFollowTheImageHeight) {
    engine::GameObject* g = engine::GameObject::createRect("card", mainCanvas->transform());
    static_cast<engine::RectTransform*>(g->transform())->setSizeDelta({200, 112});
    auto* img = g->addComponent<engine::Image>();
    g->addComponent<MeterialSetting>();
    eng.step(3);
    ASSERT_TRUE(img->material);
    EXPECT_EQ(img->material->shader(), "Custom/CircleShader");
    EXPECT_NEAR(img->material->getFloat("_RoundRadius"), 0.075f, 1e-6);
    EXPECT_FLOAT_EQ(img->material->getFloat("_Width"), 200);
}

}  // namespace
