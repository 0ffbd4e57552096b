/*
 * Pins down when components wake, start, update and die. Recorders write their callbacks into one
 * shared journal, and the tests compare it with the exact expected order while stepping the engine
 * frame by frame. Handles (`Ref`) kept across those steps show when an object or component is
 * really gone. Code that changes the frame loop or the destroy queue has to keep these orders.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using engine::GameObject;
using engine::Ref;
using enginetest::Recorder;

namespace {

struct Lifecycle : ::testing::Test {
    std::vector<std::string> journal;  // outlives the engine, which reports onDestroy at its end
    engine::Engine eng{enginetest::manualOptions()};

    // Builds the recorder first and then hands it over, because awake runs inside `addComponent`:
    // a label or journal set afterwards would miss the awake and enable entries.
    Recorder* add(GameObject* g, const std::string& label, bool noteAwake = true) {
        // The journal is hooked up only after awake ran when noteAwake is false.
        auto rec = std::make_unique<Recorder>();
        if (noteAwake) rec->journal = &journal;
        rec->label = label;
        auto* r = static_cast<Recorder*>(g->addComponent(std::move(rec)));
        r->journal = &journal;
        return r;
    }
};

TEST_F(Lifecycle, AwakeRunsInsideAddAndStartAfterTheCreatorSetFields) {
    GameObject* g = GameObject::create("plot");
    Recorder* r = add(g, "a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable"}));
    // Start is put off to the next step so that fields set after the add are visible to it. Had it
    // run inside the add, `valueSeenAtStart` would not be 42.
    r->value = 42;  // the creator's next statement
    eng.step();
    EXPECT_EQ(r->valueSeenAtStart, 42);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update", "a.late"}));
}

TEST_F(Lifecycle, UpdatesRunInAddOrderAndLateUpdatesAfterAll) {
    GameObject* g = GameObject::create("g");
    add(g, "a");
    add(GameObject::create("h"), "b");
    journal.clear();
    eng.step();
    // Each phase finishes for all components before the next begins, so "b.start" comes before
    // "a.update".
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "b.start", "a.update", "b.update", "a.late", "b.late"}));
}

// Adds a Recorder to its own object during update; the new one starts next frame.
class Spawner : public engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    bool done = false;
    void update() override {
        if (done) return;
        // Set before the add so that later frames don't spawn another recorder.
        done = true;
        auto rec = std::make_unique<Recorder>();
        rec->journal = journal;
        rec->label = "late-comer";
        gameObject()->addComponent(std::move(rec));
    }
};

TEST_F(Lifecycle, ComponentAddedDuringAFrameStartsInTheNextOne) {
    auto* s = GameObject::create("s")->addComponent<Spawner>();
    // Set after the add is early enough here, because the spawner uses the journal only in
    // `update`.
    s->journal = &journal;
    eng.step();
    // The newcomer wakes at once, in the middle of the update phase, but gets neither update nor
    // late update in this frame, as it hasn't started yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"late-comer.awake", "late-comer.enable"}));
    journal.clear();
    eng.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"late-comer.start", "late-comer.update", "late-comer.late"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivationAndDisabledComponentGetsNoUpdate) {
    GameObject* g = GameObject::create("hidden");
    // Deactivated before the recorder is added, so awake is withheld until the first activation
    // instead of running inside the add.
    g->setActive(false);
    Recorder* r = add(g, "h", true);
    eng.step();
    EXPECT_TRUE(journal.empty());
    g->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"h.awake", "h.enable"}));
    r->setEnabled(false);
    EXPECT_EQ(journal.back(), "h.disable");
    eng.step();
    EXPECT_EQ(r->updates, 0);
    r->setEnabled(true);
    eng.step();
    EXPECT_EQ(r->updates, 1);
}

TEST_F(Lifecycle, ParentDeactivationDisablesTheSubtree) {
    GameObject* parent = GameObject::create("p");
    GameObject* child = GameObject::create("c", parent->transform());
    Recorder* r = add(child, "c");
    eng.step();
    parent->setActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays set; only the state derived from its parent changes, which is
    // enough to disable its components.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(journal.back(), "c.disable");
    eng.step();
    // The single update comes from the step before the deactivation.
    EXPECT_EQ(r->updates, 1);
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesReadEmpty) {
    GameObject* parent = GameObject::create("crop");
    GameObject* child = GameObject::create("leaf", parent->transform());
    add(parent, "p");
    add(child, "c");
    Ref<GameObject> parentRef = parent;
    Ref<Recorder> childComp = child->getComponent<Recorder>();
    eng.step();
    journal.clear();

    // Destroy from inside a frame: the object is still found and read until the frame ends.
    class Destroyer : public engine::Component {
    public:
        // A handle rather than a raw pointer: it reads empty once the object is gone, so the check
        // in `update` stops a second destroy in later frames.
        Ref<GameObject> target;
        bool stillFound = false;
        std::string nameRead;
        void update() override {
            if (!target) return;
            engine::destroy(target.get());
            stillFound = GameObject::find("crop") == target.get() && GameObject::find("crop/leaf") != nullptr;
            nameRead = target->name();
        }
    };
    auto* d = GameObject::create("destroyer")->addComponent<Destroyer>();
    d->target = parent;
    eng.step();
    EXPECT_TRUE(d->stillFound);
    EXPECT_EQ(d->nameRead, "crop");
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childComp);
    EXPECT_EQ(GameObject::find("crop"), nullptr);
    // Both components got disable then destroy, parent before child.
    std::vector<std::string> tail(journal.end() - 4, journal.end());
    // The journal also holds this frame's updates, so only its last four entries are compared. All
    // disables come before the first destroy.
    EXPECT_EQ(tail, (std::vector<std::string>{"p.disable", "c.disable", "p.destroy", "c.destroy"}));
}

TEST_F(Lifecycle, DelayedDestroyUsesScaledSeconds) {
    GameObject* g = GameObject::create("tip");
    Ref<GameObject> ref = g;
    eng.destroy(g, 1.5);
    // A step is a sixtieth of a second here, so 1.5 seconds is exactly 90 steps: the object must
    // survive 89 and go on the next.
    eng.step(89);  // 1.483 s
    EXPECT_TRUE(ref);
    eng.step(1);  // 1.5 s
    EXPECT_FALSE(ref);

    GameObject* slow = GameObject::create("slow");
    Ref<GameObject> slowRef = slow;
    engine::Time::setTimeScale(0);
    eng.destroy(slow, 0.1);
    // With a time scale of zero no scaled time passes, so sixty frames don't use up any of the 0.1
    // second delay.
    eng.step(60);
    EXPECT_TRUE(slowRef);
    engine::Time::setTimeScale(1);
    // The delay equals six frames at normal speed; the seventh leaves room for rounding.
    eng.step(7);
    EXPECT_FALSE(slowRef);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesTheObject) {
    GameObject* g = GameObject::create("g");
    Recorder* r = add(g, "r");
    Ref<Recorder> ref = r;
    eng.destroy(r);
    // A destroyed component also stays readable until the frame ends.
    EXPECT_TRUE(ref);
    eng.step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(g->getComponent<Recorder>(), nullptr);
    EXPECT_NE(g->transform(), nullptr);
}

// Claims the persistent place in awake, so the outcome is settled inside `addComponent`. `starts`
// is static and shared by all instances, which is why the test resets it first.
struct Link : engine::Component {
    void awake() override { kept = engine::Engine::current()->claimPersistentInstance(this); }
    void start() override { ++starts; }
    bool kept = false;
    static inline int starts = 0;
};

TEST_F(Lifecycle, FirstPersistentInstanceWinsAndLaterOnesNeverStart) {
    Link::starts = 0;
    auto* first = GameObject::create("link")->addComponent<Link>();
    auto* second = GameObject::create("link")->addComponent<Link>();
    // Kept as a handle because the losing object is destroyed in the coming step, after which a
    // raw pointer would dangle.
    Ref<GameObject> secondObj = second->gameObject();
    EXPECT_TRUE(first->kept);
    EXPECT_FALSE(second->kept);
    EXPECT_TRUE(first->gameObject()->persistent());
    eng.step();
    EXPECT_EQ(Link::starts, 1);
    EXPECT_FALSE(secondObj);
}

TEST_F(Lifecycle, HandleOfReusedSlotStaysEmpty) {
    Ref<GameObject> old = GameObject::create("a");
    // Takes effect at once, without a step, so that the slot can be free before the next object is
    // created.
    eng.destroyImmediate(old.get());
    GameObject* fresh = GameObject::create("b");  // likely reuses the slot
    // The old handle must stay empty even when a new object occupies the same slot; otherwise it
    // would silently point to a stranger.
    EXPECT_FALSE(old);
    EXPECT_TRUE(Ref<GameObject>(fresh));
}

}  // namespace
