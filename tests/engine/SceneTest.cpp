/*
 * Checks how scenes and prefabs become live objects, how they replace one another and how they are
 * copied. The fixture registers the Crop component and reads the build list from the test data
 * folder, so the expected names and values depend on the files there. Scenes are loaded at once,
 * at the end of a frame or as an operation that a routine awaits. SceneLoader is also fed JSON
 * directly, to check the place and wording of its errors. Crop carries references and remembers
 * its state at awake, which shows whether links were resolved and fields were set in time.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

using engine::GameObject;
using engine::Ref;

namespace {

class Crop : public engine::Component {
public:
    int stage = 0;
    std::string code;
    Ref<GameObject> target;
    Ref<Crop> buddy;
    // Stays -1 until awake runs, so a test can tell a sleeping object from one that woke with
    // stage 0.
    int stageAtAwake = -1;
    void awake() override { stageAtAwake = stage; }
};

// Sets the assets root to the test data, against which scene names and resource paths are
// resolved.
engine::EngineOptions testOptions() {
    engine::EngineOptions o = enginetest::manualOptions();
    o.assetsRoot = NURUFARM_TEST_DATA;
    return o;
}

struct Scenes : ::testing::Test {
    engine::Engine eng{testOptions()};
    // Crop has to be registered before a load, since an unknown component type makes the load
    // fail. The build list comes next, as scenes are also asked for by their index in it. A failed
    // assertion here keeps the test body from running.
    void SetUp() override {
        eng.registry()
            .add<Crop>("Crop")
            .field("stage", &Crop::stage)
            .field("code", &Crop::code)
            .field("target", &Crop::target)
            .field("buddy", &Crop::buddy);
        ASSERT_TRUE(eng.scenes().readBuildList());
    }
    // Gives null both when there is no such object and when it has no Crop. GameObject::find
    // passes over inactive objects, so those have to be reached through their parent's transform.
    Crop* crop(const char* path) {
        GameObject* g = GameObject::find(path);
        return g ? g->getComponent<Crop>() : nullptr;
    }
};

TEST_F(Scenes, IncludedPrefabWithOverridesAndLocalReferences) {
    ASSERT_TRUE(eng.scenes().loadNow("Farm"));
    Crop* p1 = crop("farm/plot_1");
    Crop* p2 = crop("farm/plot_2");
    ASSERT_TRUE(p1 && p2);
    EXPECT_EQ(p1->code, "tpe_2");  // overridden
    EXPECT_EQ(p2->code, "tpe_1");  // from the prefab
    EXPECT_EQ(p1->stage, 2);
    EXPECT_EQ(p1->stageAtAwake, 2);  // fields are set before awake
    // The two plots refer to each other, so one of the references points at an object that comes
    // later; links cannot all be resolved while the objects are still being read in order.
    EXPECT_EQ(p1->buddy.get(), p2);
    EXPECT_EQ(p2->buddy.get(), p1);
    EXPECT_EQ(p1->target.get(), GameObject::find("main_canvas"));
    // Handles into the included prefab by a path of names.
    Crop* canvas = crop("main_canvas");
    ASSERT_NE(canvas, nullptr);
    // The reference reaches sky although it is inactive: looking it up below the farm's transform
    // finds it, while GameObject::find does not.
    EXPECT_EQ(canvas->target.get(), GameObject::find("farm")->transform()->find("sky")->gameObject());
    EXPECT_EQ(canvas->buddy.get(), p2);
    EXPECT_EQ(GameObject::find("farm/sky"), nullptr);  // made inactive by the override
    engine::Transform* sky = GameObject::find("farm")->transform()->find("sky");
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->localScale(), (engine::Vector3{2, 2, 1}));
    EXPECT_EQ(GameObject::find("farm")->transform()->position(), (engine::Vector3{0, 1, 0}));
    EXPECT_EQ(GameObject::find("main_canvas")->layer(), 5);
    // An inactive object is built but sleeps until it is shown.
    Crop* hidden =
        GameObject::find("main_canvas")->transform()->find("hidden_panel")->gameObject()->getComponent<Crop>();
    EXPECT_EQ(hidden->stageAtAwake, -1);
    hidden->gameObject()->setActive(true);
    // 0 is the stage at the moment of waking, so awake ran inside setActive, without a step of the
    // engine.
    EXPECT_EQ(hidden->stageAtAwake, 0);
    EXPECT_EQ(eng.scenes().activeSceneName(), "Farm");
    EXPECT_EQ(eng.scenes().activeSceneIndex(), 1);
}

// Feeds the loader broken descriptions and compares the four parts of the error: file, object,
// field and message. The object is given as a path of names, such as "a/b" for a child, and the
// field as component type and field name, such as "Crop.stage".
TEST_F(Scenes, LoadErrorsNameTheFileTheObjectAndTheField) {
    struct Case {
        const char* json;
        const char* object;
        const char* field;
        const char* message;
    };
    // A row holds the JSON and the object, field and message expected for it. The texts are
    // compared exactly, so rewording an error means changing its row. A prefab path that leaves
    // the folder gets the same message as one that does not exist.
    const Case cases[] = {
        {R"({"objects":[{"name":"a","components":[{"type":"Nope"}]}]})", "a", "Nope", "unknown component type"},
        {R"({"objects":[{"name":"a","children":[{"name":"b","components":[{"type":"Crop","fields":{"colour":1}}]}]}]})",
         "a/b", "Crop.colour", "unknown field"},
        {R"({"objects":[{"name":"a","components":[{"type":"Crop","fields":{"stage":"two"}}]}]})", "a", "Crop.stage",
         "expected a whole number"},
        {R"({"objects":[{"name":"a","components":[{"type":"Crop","fields":{"buddy":"x"}}]}]})", "a", "Crop.buddy",
         "no object with id \"x\" in this file"},
        {R"({"objects":[{"name":"a","components":[{"type":"Crop","fields":{"buddy":{"id":"x","path":"b"}}}]}]})", "a",
         "Crop.buddy", "no object with id \"x\" in this file"},
        {R"({"objects":[{"id":"f","name":"f","include":"farm/layout","components":[]},
                        {"name":"a","components":[{"type":"Crop","fields":{"target":{"id":"f","path":"plot_9"}}}]}]})",
         "a", "Crop.target", "no object \"plot_9\" below id \"f\""},
        {R"({"objects":[{"id":"f","name":"a","components":[{"type":"Crop","fields":{"target":{"id":"f"}}}]}]})", "a",
         "Crop.target", "a reference below an object is {\"id\": <id>, \"path\": \"name/name\"}"},
        {R"({"objects":[{"name":"a","colour":1}]})", "a", "colour", "unknown key"},
        {R"({"objects":[{"name":"a","include":"ui/none"}]})", "a", "include", "no prefab \"ui/none\""},
        {R"({"objects":[{"name":"a","include":"../scenes/Farm"}]})", "a", "include", "no prefab \"../scenes/Farm\""},
        {R"({"objects":[{"name":"f","include":"farm/layout","overrides":[{"path":"plot_9"}]}]})", "f", "overrides.path",
         "no object \"plot_9\" in the included prefab"},
        {R"({"objects":[{"name":"a","transform":{"position":[1,2]}}]})", "a", "transform.position",
         "expected an array of 3 numbers"},
        {R"({"things":[]})", "", "objects", "a scene or prefab file lists its objects in an array \"objects\""},
    };
    for (const Case& c : cases) {
        // A new loader per case keeps an earlier error out of the next comparison.
        engine::SceneLoader loader(eng);
        EXPECT_FALSE(loader.build(nlohmann::json::parse(c.json), "scenes/Case.json", nullptr)) << c.json;
        const engine::LoadError& e = loader.error();
        EXPECT_EQ(e.file, "scenes/Case.json") << c.json;
        EXPECT_EQ(e.object, c.object) << c.json;
        EXPECT_EQ(e.field, c.field) << c.json;
        EXPECT_EQ(e.message, c.message) << c.json;
    }
    // Holds also for the rows where an object was read before the bad one, such as the included
    // farm in front of "a".
    EXPECT_TRUE(eng.objects().empty());  // nothing half-built stays

    // An error inside an included prefab names the prefab's file.
    engine::SceneLoader loop(eng);
    EXPECT_FALSE(loop.build(nlohmann::json::parse(R"({"objects":[{"include":"ui/loop"}]})"), "scenes/L.json", nullptr));
    // Only the end of the path is looked for, since the folders before it depend on where the test
    // data lies.
    EXPECT_NE(loop.error().file.find("ui/loop.json"), std::string::npos);
    EXPECT_EQ(loop.error().message, "the file includes itself");
}

// A load that fails must leave the running scene as it was: its objects stay, its name stays
// active, and nothing of the new scene remains. The error is kept in lastError and also written to
// the log.
TEST_F(Scenes, AFailedSceneLoadKeepsTheCurrentScene) {
    ASSERT_TRUE(eng.scenes().loadNow("Village"));
    enginetest::CapturedLog log;
    EXPECT_FALSE(eng.scenes().loadNow("Broken"));
    ASSERT_TRUE(eng.scenes().lastError());
    EXPECT_EQ(eng.scenes().lastError()->field, "Crop.colour");
    EXPECT_NE(eng.scenes().lastError()->describe().find("Broken.json: object \"bad\": Crop.colour: unknown field"),
              std::string::npos);
    EXPECT_TRUE(log.contains("Broken.json"));
    EXPECT_NE(GameObject::find("village_root"), nullptr);
    EXPECT_EQ(GameObject::find("ok"), nullptr);
    EXPECT_EQ(eng.scenes().activeSceneName(), "Village");
    // A scene that cannot be found is reported by the return value as well.
    EXPECT_FALSE(eng.scenes().loadNow("Missing"));
}

// Claims to be the one lasting instance when it wakes: the first survives scene changes, a later
// one is removed. It counts its starts to show that surviving a load does not start it again.
class Keeper : public engine::Component {
public:
    int starts = 0;
    void awake() override { engine::Engine::current()->claimPersistentInstance(this); }
    void start() override { ++starts; }
};

TEST_F(Scenes, SceneLoadsHappenAtTheEndOfTheFrameAndKeepPersistentObjects) {
    ASSERT_TRUE(eng.scenes().loadNow("Farm"));
    GameObject* link = GameObject::create("QelPhoton");
    link->addComponent<Keeper>();
    GameObject::create("child", link->transform());
    // A Ref, unlike a plain pointer, can be tested after its object is gone: it turns false, which
    // the checks below rely on.
    Ref<GameObject> farm = GameObject::find("farm");

    // Index 2 is Village in the build list. The call only asks for the change; the step carries it
    // out.
    engine::SceneManager::loadScene(2);
    EXPECT_TRUE(farm);  // still there until the frame ends
    eng.step();
    EXPECT_FALSE(farm);
    EXPECT_EQ(GameObject::find("main_canvas"), nullptr);
    EXPECT_NE(GameObject::find("village_root"), nullptr);
    // The child has no Keeper of its own; it survives along with its parent.
    EXPECT_NE(GameObject::find("QelPhoton/child"), nullptr);
    EXPECT_EQ(engine::SceneManager::activeName(), "Village");
    EXPECT_EQ(engine::SceneManager::activeIndex(), 2);

    // A second keeper (as a scene would bring one) removes itself at once: one remains.
    GameObject::create("QelPhoton")->addComponent<Keeper>();
    eng.step();
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& g : eng.objects()) count += g->name() == "QelPhoton";
    EXPECT_EQ(count, 1);
    EXPECT_EQ(link->getComponent<Keeper>()->starts, 1);
}

// Writes into a list owned by the test, which has to outlive the routine. Error text would be
// appended to the last entry, so comparing it exactly also shows that the load went without one.
engine::Routine waitForLoad(std::vector<std::string>* seen) {
    auto op = engine::SceneManager::loadSceneAsync("Village");
    seen->push_back(op->progress() == 0 && !op->isDone() ? "asked" : "done too early");
    co_await op;
    seen->push_back("loaded " + engine::SceneManager::activeName() + (op->error.empty() ? "" : " " + op->error));
}

TEST_F(Scenes, AsyncLoadCompletesForARoutineThatAwaitsIt) {
    ASSERT_TRUE(eng.scenes().loadNow("Start"));
    std::vector<std::string> seen;
    GameObject* link = GameObject::create("link");
    // A routine ends with its object, so link has to survive the scene change for the routine to
    // see the load complete.
    link->dontDestroyOnLoad();
    link->addComponent<Crop>()->startRoutine(waitForLoad(&seen));
    // The load takes three steps to come through: after the first Start is still active, after the
    // second Village is, and in the third the waiting routine gets on.
    eng.step();
    EXPECT_EQ(engine::SceneManager::activeName(), "Start");
    eng.step();
    EXPECT_EQ(engine::SceneManager::activeName(), "Village");
    eng.step();
    EXPECT_EQ(seen, (std::vector<std::string>{"asked", "loaded Village"}));

    enginetest::CapturedLog log;
    // A request that fails still gives an operation, already done and with its error set. A
    // routine awaiting it would go on at once and could read the error.
    auto bad = eng.scenes().loadAsync(9);
    EXPECT_TRUE(bad->isDone());
    EXPECT_FALSE(bad->error.empty());
}

// Covers three sources for a copy: a prefab from the resources, a live object with its children,
// and a single component.
TEST_F(Scenes, InstantiatePrefabAndLiveCopies) {
    enginetest::CapturedLog log;
    EXPECT_EQ(engine::Resources::load<engine::Prefab>("ui/missing"), nullptr);
    auto prefab = engine::Resources::load<engine::Prefab>("ui/panel");
    ASSERT_NE(prefab, nullptr);
    GameObject* canvas = GameObject::createRect("main_canvas");
    GameObject* a = engine::instantiate(*prefab, canvas->transform());
    GameObject* b = engine::instantiate(*prefab, canvas->transform());
    EXPECT_EQ(a->name(), "panel(Clone)");
    EXPECT_EQ(b->name(), "panel(Clone)");
    EXPECT_FALSE(a->activeSelf());  // the prefab's root is inactive
    EXPECT_EQ(a->tag(), "Panel");
    EXPECT_EQ(a->getComponent<Crop>()->stage, 9);
    EXPECT_EQ(a->transform()->parent(), canvas->transform());

    ASSERT_TRUE(eng.scenes().loadNow("Farm"));
    GameObject* farm = GameObject::find("farm");
    // The first Crop found below the farm is the one on plot_1, which is why the copy's plot_1 is
    // expected to have stage 7.
    farm->getComponentInChildren<Crop>()->stage = 7;  // live values are copied, not the data's
    GameObject* copy = engine::instantiate(*farm, engine::Vector3{5, 0, 0}, engine::Quaternion::identity());
    EXPECT_EQ(copy->name(), "farm(Clone)");
    // The given position replaces the farm's own, which the scene sets to 0, 1, 0.
    EXPECT_EQ(copy->transform()->position(), (engine::Vector3{5, 0, 0}));
    Crop* c1 = copy->transform()->find("plot_1")->gameObject()->getComponent<Crop>();
    Crop* c2 = copy->transform()->find("plot_2")->gameObject()->getComponent<Crop>();
    EXPECT_EQ(c1->stage, 7);
    EXPECT_EQ(c1->buddy.get(), c2);                                // handles inside the copy point into the copy
    EXPECT_EQ(c1->target.get(), GameObject::find("main_canvas"));  // outside ones stay
    // The values are copied before the copy wakes, so awake sees 7 and not the default 0.
    EXPECT_EQ(c1->stageAtAwake, 7);
    EXPECT_FALSE(copy->transform()->find("sky")->gameObject()->activeSelf());

    // A child copied without a parent keeps its world position.
    c2->transform()->setLocalPosition({1, 0, 0});
    // Copying a component copies the object it sits on and returns the matching component of the
    // copy.
    Crop* single = engine::instantiate(*c2);
    EXPECT_EQ(single->gameObject()->name(), "plot_2(Clone)");
    EXPECT_EQ(single->stage, 3);
    EXPECT_EQ(single->transform()->parent(), nullptr);
    // The copied farm stands at x = 5 and plot_2 at local x = 1, so the parentless copy has to be
    // at 5 + 1 = 6.
    EXPECT_EQ(single->transform()->position(), (engine::Vector3{6, 0, 0}));
}

// The target parent lies inside the object being copied. The children have to be taken as they
// were before the copy is attached; otherwise the copy would find itself below slot and be copied
// again.
TEST_F(Scenes, AnObjectCopiedIntoItsOwnDescendantIsCopiedOnce) {
    GameObject* item = GameObject::createRect("item");
    GameObject* slot = GameObject::createRect("slot");
    slot->transform()->setParent(item->transform(), false);
    slot->transform()->setLocalPosition({3, 0, 0});
    GameObject* copy = engine::instantiate(*item, slot->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), slot->transform());
    ASSERT_EQ(copy->transform()->childCount(), 1);
    EXPECT_EQ(copy->transform()->child(0)->gameObject()->name(), "slot");
    // The copied slot is empty, as the original was when copying began; the original slot now
    // holds just the copy.
    EXPECT_EQ(copy->transform()->child(0)->childCount(), 0);
    EXPECT_EQ(copy->transform()->child(0)->localPosition(), (engine::Vector3{3, 0, 0}));
    EXPECT_EQ(slot->transform()->childCount(), 1);
}

TEST_F(Scenes, ResourcesFindFilesInAStableOrderAndStayInsideTheirFolder) {
    auto text = engine::Resources::load<engine::TextAsset>("ui/greeting");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "hello 努嚕\n");
    // Names come back sorted, relative to the resources folder and without their extension, so
    // they can be passed on to load.
    EXPECT_EQ(eng.resources().listFolder("icons", {".png"}),
              (std::vector<std::string>{"icons/a", "icons/b", "icons/c"}));
    // A path that climbs out of the folder and an absolute path both give null, as a missing file
    // does.
    EXPECT_EQ(engine::Resources::load<engine::TextAsset>("../scenes/build_list"), nullptr);
    EXPECT_EQ(engine::Resources::load<engine::TextAsset>("/etc/hostname"), nullptr);
    EXPECT_TRUE(eng.resources().findFile("ui/panel", {".json"}).string().ends_with("resources/ui/panel.json"));
}

}  // namespace
