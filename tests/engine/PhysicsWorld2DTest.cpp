/*
 * Drives the 2D physics world directly, without game objects, through integer ids for bodies and
 * colliders and caller-chosen owner numbers that come back in events and hits. Bodies are created
 * first, colliders are attached to them, and each step hands back the contact events of that step.
 * Queries answer between steps and depend on layer masks, on enabled flags and, for rays in space,
 * on the depth given to each collider.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

// Only fills in a description; nothing exists in a world until createCollider receives it.
ColliderDesc2D box(float w, float h, int layer = 0, bool trigger = false) {
    ColliderDesc2D d;
    d.shape.kind = ShapeKind2D::Box;
    d.shape.size = {w, h};
    d.layer = layer;
    d.trigger = trigger;
    return d;
}

// Returns the id of the collider, not of the body, so the result can be compared with the ids in
// events and overlap results.
int staticBox(PhysicsWorld2D& w, b2Vec2 at, float width, float height, std::uint64_t owner, int layer = 0) {
    BodyDesc2D bd;
    bd.type = BodyType2D::Static;
    bd.position = at;
    const int b = w.createBody(bd);
    return w.createCollider(b, box(width, height, layer), owner);
}

int count(const std::vector<ContactEvent2D>& events, ContactPhase2D phase) {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const ContactEvent2D& e) { return e.phase == phase; }));
}

TEST(PhysicsWorld2D, FallingBodyLandsWithOneEnterThenStaysAndExitsWhenRemoved) {
    PhysicsWorld2D w;
    const int ground = staticBox(w, {0, 0}, 10, 1, 1);
    BodyDesc2D bd;
    bd.position = {0, 5};
    const int body = w.createBody(bd);
    ColliderDesc2D c;
    c.shape.kind = ShapeKind2D::Circle;
    c.shape.radius = 0.5f;
    const int ball = w.createCollider(body, c, 2);

    int enters = 0, stays = 0;
    b2Vec2 impact{0, 0};
    float lowest = 5.0f;
    // 200 steps of 0.02 s are 4 s, enough to fall, land and rest for more than 100 steps.
    for (int i = 0; i < 200; ++i) {
        for (const ContactEvent2D& e : w.step(0.02f)) {
            if (e.phase == ContactPhase2D::Enter) {
                ++enters;
                EXPECT_FALSE(e.trigger);
                // The order of the two sides in an event is not relied on, so the smaller and
                // larger owner are compared instead.
                EXPECT_EQ(std::min(e.ownerA, e.ownerB), 1u);
                EXPECT_EQ(std::max(e.ownerA, e.ownerB), 2u);
                // The relative velocity is b's as seen from a. When the ball is a, the sign is
                // turned so that a falling ball gives a negative y either way.
                impact = e.a == ground ? e.relativeVelocity : -e.relativeVelocity;  // ball relative to ground
            }
            if (e.phase == ContactPhase2D::Stay) ++stays;
        }
        lowest = std::min(lowest, w.position(body).y);
    }
    EXPECT_EQ(enters, 1);
    EXPECT_GT(stays, 100);
    EXPECT_LT(impact.y, -5.0f);  // it was falling fast when it met the ground
    // The ground's half height 0.5 plus the radius 0.5 puts the resting centre at y = 1.
    EXPECT_NEAR(w.position(body).y, 1.0f, 0.05f);
    // The ball may sink in a little on impact, but by less than 0.1.
    EXPECT_GT(lowest, 0.9f);

    w.destroyCollider(ball);
    // Removing the collider reports nothing by itself; the exit arrives with the next step, and no
    // stay comes with it.
    const auto& after = w.step(0.02f);
    EXPECT_EQ(count(after, ContactPhase2D::Exit), 1);
    EXPECT_EQ(count(after, ContactPhase2D::Stay), 0);
}

TEST(PhysicsWorld2D, TriggersReportWithoutPushingAndLayersCanIgnoreEachOther) {
    PhysicsWorld2D w;
    BodyDesc2D sensorBody;
    sensorBody.type = BodyType2D::Static;
    const int s = w.createBody(sensorBody);
    w.createCollider(s, box(2, 2, 0, true), 10);
    staticBox(w, {0, -10}, 10, 1, 11, 3);  // floor on layer 3
    // The falling box keeps the default layer 0, so this pair decides whether the floor stops it.
    w.setLayerCollision(0, 3, false);

    BodyDesc2D bd;
    bd.position = {0, 3};
    const int body = w.createBody(bd);
    w.createCollider(body, box(0.5f, 0.5f), 12);

    int triggerEnter = 0, triggerExit = 0, solid = 0;
    for (int i = 0; i < 150; ++i) {
        for (const ContactEvent2D& e : w.step(0.02f)) {
            if (e.trigger && e.phase == ContactPhase2D::Enter) ++triggerEnter;
            if (e.trigger && e.phase == ContactPhase2D::Exit) ++triggerExit;
            // Counts a solid contact in any phase, so even one brief touch of the floor would
            // show.
            if (!e.trigger) ++solid;
        }
    }
    EXPECT_EQ(triggerEnter, 1);
    EXPECT_EQ(triggerExit, 1);
    EXPECT_EQ(solid, 0);  // fell through the floor it does not collide with
    // The floor's underside is at -10.5, so at -11 the box, 0.25 in half height, is wholly
    // through.
    EXPECT_LT(w.position(body).y, -11.0f);
}

TEST(PhysicsWorld2D, RaysHitTheNearestColliderOfTheMaskedLayers) {
    PhysicsWorld2D w;
    staticBox(w, {3, 0}, 1, 1, 1, 0);
    staticBox(w, {6, 0}, 1, 1, 2, 4);
    staticBox(w, {9, 0}, 1, 1, 3, 4);

    auto any = w.raycast({0, 0}, {1, 0}, 20);
    ASSERT_TRUE(any);
    EXPECT_EQ(any.owner, 1u);
    // The first box is centred at 3 and 1 wide, so its near face is at 2.5 and its normal points
    // back along the ray.
    EXPECT_NEAR(any.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(any.normal.x, -1.0f, 1e-4f);

    // Bit 4 selects layer 4 and skips the nearer box on layer 0. The direction has length 2, yet
    // the hit point is still on the face at 5.5.
    auto masked = w.raycast({0, 0}, {2, 0}, 20, 1u << 4);
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked.owner, 2u);
    EXPECT_NEAR(masked.point.x, 5.5f, 1e-4f);

    auto all = w.raycastAll({0, 0}, {1, 0}, 20, 1u << 4);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].owner, 2u);
    EXPECT_EQ(all[1].owner, 3u);

    EXPECT_FALSE(w.raycast({0, 0}, {1, 0}, 2.4f));  // too short
    EXPECT_FALSE(w.raycast({0, 0}, {-1, 0}, 20));   // wrong way
    // A ray that starts inside a collider reports that collider at distance 0.
    auto inside = w.raycast({3, 0}, {0, -1}, 1);    // starts inside the first box
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.owner, 1u);
    EXPECT_EQ(inside.distance, 0.0f);
}

TEST(PhysicsWorld2D, OverlapQueriesFindCollidersByShapeAndMask) {
    PhysicsWorld2D w;
    const int a = staticBox(w, {0, 0}, 1, 1, 1, 0);
    const int b = staticBox(w, {3, 0}, 1, 1, 2, 1);
    BodyDesc2D bd;
    bd.type = BodyType2D::Static;
    bd.position = {0, 5};
    ColliderDesc2D circle;
    circle.shape.kind = ShapeKind2D::Circle;
    circle.shape.radius = 1.0f;
    const int c = w.createCollider(w.createBody(bd), circle, 3);

    // Box a reaches 0.5 from its centre, so (0.4, 0.4) is inside and 0.6 is outside; -1 stands for
    // no collider.
    EXPECT_EQ(w.overlapPoint({0.4f, 0.4f}), a);
    EXPECT_EQ(w.overlapPoint({0.6f, 0.0f}), -1);
    // The area spans x from -0.5 to 3.5 and so covers both boxes.
    EXPECT_EQ(w.overlapBoxAll({1.5f, 0}, {4, 1}, 0), (std::vector<int>{a, b}));
    EXPECT_EQ(w.overlapBoxAll({1.5f, 0}, {4, 1}, 0, 1u << 1), (std::vector<int>{b}));
    // The circle's centre is 1.5 away and the radii add up to 1.6, so they overlap. In the next
    // query 2.5 against 1.4 leaves a gap.
    EXPECT_EQ(w.overlapCircleAll({0, 3.5f}, 0.6f), (std::vector<int>{c}));
    EXPECT_TRUE(w.overlapCircleAll({0, 2.5f}, 0.4f).empty());
    // A disabled collider drops out of queries at once, without a step.
    w.setColliderEnabled(a, false);
    EXPECT_EQ(w.overlapPoint({0, 0}), -1);
}

TEST(PhysicsWorld2D, MassForcesAndConstraints) {
    // Zero gravity leaves the impulse and the force as the only causes of motion.
    PhysicsWorld2D w({0, 0});
    BodyDesc2D bd;
    bd.mass = 2.0f;
    const int body = w.createBody(bd);
    w.createCollider(body, box(1, 1), 1);
    EXPECT_FLOAT_EQ(w.mass(body), 2.0f);

    w.addImpulse(body, {4, 0});
    // An impulse changes the velocity at once, by 4 / 2 = 2, before any step.
    EXPECT_NEAR(w.velocity(body).x, 2.0f, 1e-5f);
    w.addForce(body, {0, 100});  // for one step of 0.02 s: 100 / 2 * 0.02 = 1
    w.step(0.02f);
    EXPECT_NEAR(w.velocity(body).y, 1.0f, 1e-4f);
    w.step(0.02f);
    EXPECT_NEAR(w.velocity(body).y, 1.0f, 1e-4f);  // the force did not last

    // The body still has x speed 2 from the impulse; without the freeze it would drift 0.4 in the
    // ten steps below and turn by 18 degrees.
    w.setConstraints(body, kFreezePositionX | kFreezeRotation);
    const float x = w.position(body).x;
    w.setAngularVelocity(body, 90);
    for (int i = 0; i < 10; ++i) w.step(0.02f);
    EXPECT_FLOAT_EQ(w.position(body).x, x);
    // The free axis keeps its speed of 1: twelve steps of 0.02 s make 0.24.
    EXPECT_GT(w.position(body).y, 0.2f);
    EXPECT_FLOAT_EQ(w.angleDegrees(body), 0.0f);
}

TEST(PhysicsWorld2D, ThreeDimensionalRayPicksTheColliderItMeetsFirst) {
    PhysicsWorld2D w;
    // A 3 x 3 grid of plots at z = 0 and a nearer sign at z = -2 over the centre plot.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            BodyDesc2D bd;
            bd.type = BodyType2D::Static;
            bd.position = {static_cast<float>(c) * 2.0f, static_cast<float>(r) * 2.0f};
            // The last argument is the depth z of the collider. Owners run from 1 along the rows,
            // so the centre plot is 5 and the one at (4, 4) is 9.
            w.createCollider(w.createBody(bd), box(1.8f, 1.8f), static_cast<std::uint64_t>(r * 3 + c + 1), 0.0f);
        }
    BodyDesc2D sign;
    sign.type = BodyType2D::Static;
    sign.position = {2, 2};
    w.createCollider(w.createBody(sign), box(0.5f, 0.5f, 5), 100, -2.0f);

    const float camera[3] = {2, 2, -10};
    // At z = -2 this ray is already at (3.6, 3.6), past the sign, which ends at 2.25.
    const float towardTopRight[3] = {2, 2, 10};  // reaches (4, 4, 0)
    auto hit = w.rayIntersection(camera, towardTopRight, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.owner, 9u);
    EXPECT_NEAR(hit.point.x, 4.0f, 1e-4f);

    const float straight[3] = {0, 0, 1};
    // The sign is met after 8 units and the plot behind it after 10.
    EXPECT_EQ(w.rayIntersection(camera, straight, 100).owner, 100u);
    // The inverted mask takes every layer but 5, which removes the sign and uncovers the centre
    // plot.
    EXPECT_EQ(w.rayIntersection(camera, straight, 100, ~(1u << 5)).owner, 5u);
    EXPECT_FALSE(w.rayIntersection(camera, straight, 5));  // nothing within reach
    const float away[3] = {0, 0, -1};
    EXPECT_FALSE(w.rayIntersection(camera, away, 100));
}

}  // namespace
}  // namespace engine
