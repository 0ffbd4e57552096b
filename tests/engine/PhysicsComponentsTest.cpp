/*
 * Builds small scenes from game objects and checks that the physics components carry transforms,
 * layers and enabled flags into the 2D and 3D worlds. Contacts travel the other way: stepping the
 * engine moves the bodies and calls the listeners, and a counting component records what its
 * object heard. Ray and overlap queries need no step after a change, as they see the current state
 * of the colliders.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Counts the contacts its object hears.
class ContactCounter : public Component, public ContactListener2D {
public:
    // Collisions and triggers are counted apart, so a test can tell which kind of contact it got.
    int enters = 0, stays = 0, exits = 0, triggerEnters = 0, triggerExits = 0;
    // Velocity of the other object as seen from this one, taken from the latest collision enter.
    // The two sides of one contact therefore record opposite signs.
    Vector2 impact;
    // Shared by collision and trigger enters; the latest of either kind wins.
    std::string lastOther;
    void onCollisionEnter2D(const Collision2D& c) override {
        ++enters;
        impact = c.relativeVelocity;
        lastOther = c.other->name();
    }
    void onCollisionStay2D(const Collision2D&) override { ++stays; }
    void onCollisionExit2D(const Collision2D&) override { ++exits; }
    void onTriggerEnter2D(Collider2D& other) override {
        ++triggerEnters;
        lastOther = other.name();
    }
    void onTriggerExit2D(Collider2D&) override { ++triggerExits; }
};

// Adds a collider but no Rigidbody2D, so the box stays where it is put unless the caller adds a
// body.
GameObject* box(const char* name, Vector3 at, Vector2 size) {
    GameObject* g = GameObject::create(name);
    g->transform()->setPosition(at);
    g->addComponent<BoxCollider2D>()->size = size;
    return g;
}

TEST(PhysicsComponents, ABodyFallsUnderGravityAndReportsOneEnterWhenItLandsOnAStaticBox) {
    Engine e(enginetest::manualOptions());
    GameObject* ground = box("ground", {0, 0, 0}, {10, 1});
    auto* groundCounter = ground->addComponent<ContactCounter>();
    GameObject* rock = box("3RockMonster", {0, 6, 0}, {1, 1});
    rock->addComponent<Rigidbody2D>();
    auto* counter = rock->addComponent<ContactCounter>();

    // The rock's lower face starts at 5.5 and the ground's upper face is at 0.5. Half a second is
    // too short to fall those 5 units, so there is movement but no contact yet.
    e.step(30);
    EXPECT_LT(rock->transform()->position().y, 6.0f);  // falling
    EXPECT_EQ(counter->enters, 0);
    e.step(90);
    EXPECT_EQ(counter->enters, 1);
    EXPECT_EQ(groundCounter->enters, 1);
    EXPECT_EQ(counter->lastOther, "ground");
    EXPECT_GT(counter->impact.y, 5.0f);         // the ground came up at the rock
    EXPECT_LT(groundCounter->impact.y, -5.0f);  // the rock came down on the ground
    EXPECT_GT(counter->stays, 10);
    // At rest the centre sits half a ground height plus half a rock height up: 0.5 + 0.5 = 1.
    EXPECT_NEAR(rock->transform()->position().y, 1.0f, 0.05f);

    rock->getComponent<Rigidbody2D>()->addForce({0, 3000});  // lifted off for good
    e.step(20);
    EXPECT_EQ(counter->exits, 1);
    // Still one enter, so the rock has not come down again within these 20 steps.
    EXPECT_EQ(counter->enters, 1);
}

TEST(PhysicsComponents, TriggersMovedByCodeAndChildColliderShapes) {
    Engine e(enginetest::manualOptions());
    GameObject* pickup = box("Heart", {5, 0, 0}, {1, 1});
    pickup->getComponent<BoxCollider2D>()->isTrigger = true;
    GameObject* player = GameObject::create("Player");
    // Without gravity the player moves only where the test puts it.
    player->addComponent<Rigidbody2D>()->setGravityScale(0);
    GameObject* feet = GameObject::create("PlayerCollider", player->transform());
    feet->transform()->setLocalPosition({0, -1, 0});
    // The collider sits on the child while the body and the counter sit on the parent, so this
    // also checks that a child's contacts reach the body's object.
    feet->addComponent<CircleCollider2D>()->radius = 0.5f;
    auto* counter = player->addComponent<ContactCounter>();
    player->transform()->setPosition({0, 3, 0});

    // The walk covers 60 * 0.2 = 12 units and crosses x = 5. The feet are centred at y = 2 with
    // radius 0.5, so their lowest point is 1.5, well above the pickup's top at 0.5.
    for (int i = 0; i < 60; ++i) {  // the player walks by moving its transform
        player->transform()->setPosition(player->transform()->position() + Vector3{0.2f, 0, 0});
        e.step(1);
    }
    EXPECT_EQ(counter->triggerEnters, 0);  // the feet pass above the pickup
    // The feet are 1 below the player, so they land on the pickup's centre at (5, 0).
    player->transform()->setPosition({5, 1, 0});
    e.step(2);
    EXPECT_EQ(counter->triggerEnters, 1);
    EXPECT_EQ(counter->lastOther, "Heart");
    // Destroying an overlapped trigger must still give the listener its exit, or the enter would
    // stay unpaired.
    e.destroy(pickup);
    e.step(2);
    EXPECT_EQ(counter->triggerExits, 1);
    auto* physics = PhysicsSystem2D::find(e);
    ASSERT_TRUE(physics);
    EXPECT_NEAR(feet->getComponent<CircleCollider2D>()->boundsCenter().y, 0.0f, 1e-4f);
}

TEST(PhysicsComponents, RayCastsHitTheNearestColliderOfTheMaskedLayers) {
    Engine e(enginetest::manualOptions());
    auto& physics = PhysicsSystem2D::of(e);
    physics.setLayerName(8, "Enemy");
    physics.setLayerName(9, "EnemyMove");
    box("wall", {1, 0, 0}, {0.2f, 2});
    GameObject* slime = box("slime", {2, 0, 0}, {1, 1});
    slime->setLayer(8);
    GameObject* copper = box("copper", {1.5f, 0, 0}, {0.4f, 1});
    copper->setLayer(9);
    GameObject* hidden = box("ignored", {0.5f, 0, 0}, {0.2f, 0.2f});
    hidden->setLayer(2);

    // The box on layer 2 begins at x = 0.4, nearer than the wall at 0.9, yet the wall is hit
    // because a call without a mask leaves that layer out.
    EXPECT_EQ(physics.raycast({0, 0}, {1, 0}, 2.5f).collider->name(), "wall");
    auto enemy = physics.raycast({0, 0}, {1, 0}, 2.5f, physics.layerMask({"Enemy"}));
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy.collider->name(), "slime");
    // The slime is centred at 2 and 1 wide, so its near face is at 1.5. The wall and the copper
    // box stand in front but are not in the mask.
    EXPECT_NEAR(enemy.distance, 1.5f, 1e-4f);
    EXPECT_FALSE(physics.raycast({0, 0}, {1, 0}, 1.0f, physics.layerMask({"Enemy"})));
    auto both = physics.raycastAll({0, 0}, {1, 0}, 5, physics.layerMask({"Enemy", "EnemyMove"}));
    ASSERT_EQ(both.size(), 2u);
    // Hits come nearest first: copper's face is at 1.3, slime's at 1.5, although slime was created
    // earlier.
    EXPECT_EQ(both[0].collider->name(), "copper");
    // The area spans x from 0 to 4 and touches the other boxes too; the mask leaves only the
    // slime.
    EXPECT_EQ(physics.overlapBoxAll({2, 0}, {4, 4}, 0, physics.layerMask({"Enemy"})).size(), 1u);
    slime->setLayer(0);  // changes reach the world before the next query
    EXPECT_FALSE(physics.raycast({0, 0}, {1, 0}, 2.5f, physics.layerMask({"Enemy"})));
    EXPECT_EQ(physics.overlapPoint({0.5f, 0}), nullptr);  // "Ignore Raycast" is skipped by default
}

TEST(PhysicsComponents, ThreeDimensionalRaysPickThePlotUnderTheTouch) {
    Engine e(enginetest::manualOptions());
    // Nine plots as 2D colliders at z = 0, and the same plots as 3D boxes for planting rays.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Plots are numbered from 1 along each row, starting at the lowest row: row 0, column
            // 2 is earth_3 at (3, -3).
            const std::string name = "earth_" + std::to_string(r * 3 + c + 1);
            GameObject* plot = box(name.c_str(), {c * 3.0f - 3, r * 3.0f - 3, 0}, {2.5f, 2.5f});
            plot->addComponent<BoxCollider>()->size = {2.5f, 2.5f, 0.5f};
        }
    const Vector3 camera{0, 0, -20};
    struct Case {
        Vector3 toward;
        const char* plot;
    } cases[] = {
        {{-3, -3, 0}, "earth_1"},
        {{0, 0, 0}, "earth_5"},
        {{3.9f, 3.9f, 0}, "earth_9"},
        {{3, -3, 0}, "earth_3"},
    };
    auto& physics2d = PhysicsSystem2D::of(e);
    auto& physics3d = Physics3D::of(e);
    for (const Case& c : cases) {
        const Vector3 dir = c.toward - camera;
        auto hit = physics2d.getRayIntersection(camera, dir, 100);
        ASSERT_TRUE(hit) << c.plot;
        EXPECT_EQ(hit.collider->name(), c.plot);
        auto hit3 = physics3d.raycast(camera, dir, 100);
        ASSERT_TRUE(hit3) << c.plot;
        EXPECT_EQ(hit3.collider->name(), c.plot);
        // The 3D box is 0.5 deep around z = 0, so a ray from z = -20 meets its front face at
        // -0.25.
        EXPECT_NEAR(hit3.point.z, -0.25f, 1e-3f);
    }
    EXPECT_FALSE(physics2d.getRayIntersection(camera, Vector3{5, 5, 0} - camera, 100));  // between plots
    // The reach is in world units, not multiples of the direction's length: the plots are 20 away,
    // and 10 does not get there.
    EXPECT_FALSE(physics2d.getRayIntersection(camera, Vector3{0, 0, 20}, 10));           // out of reach

    GameObject* censer = GameObject::create("CenserTrigger");
    censer->transform()->setPosition({0, 0, -10});
    auto* sphere = censer->addComponent<SphereCollider>();
    sphere->isTrigger = true;
    // The sphere lies between the camera and the centre plot, and being a trigger does not hide it
    // from the ray.
    EXPECT_EQ(physics3d.raycast(camera, {0, 0, 1}).collider->name(), "CenserTrigger");
    sphere->setEnabled(false);
    EXPECT_EQ(physics3d.raycast(camera, {0, 0, 1}).collider->name(), "earth_5");
    censer->transform()->setLocalScale({4, 4, 4});
    sphere->setEnabled(true);
    // The centre is 10 away and the hit is at 8, so the radius is 2: the transform's scale of 4
    // applied to a radius of 0.5.
    EXPECT_NEAR(physics3d.raycast(camera, {0, 0, 1}).distance, 8.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
