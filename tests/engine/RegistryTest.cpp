/*
 * Checks how component types registered under a name are filled from JSON and called by method
 * name. The fixture registers two types whose tables map strings to member pointers. The tests
 * look a type up, read JSON values into a component through its fields, or run its methods
 * directly, after a delay or from calls stored in scene data. Sound notes the calls it gets in a
 * list, so a test can tell which method ran, with what argument and in what order. The Plot types
 * cover tables that a class binds itself, including members of its bases.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodCall.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneLoader.h"

using engine::GameObject;
using engine::MethodArg;
using engine::Ref;

namespace {

// Read from JSON by number, so the order of the enumerators matters: 2 has to stay World.
enum class Mode { Off, Local, World };

// The data members cover the field kinds under test: numbers, a flag, text, an enum, a vector, a
// list and an object reference.
class Sound : public engine::Component {
public:
    int volume = 0;
    float pitch = 1;
    bool loop = false;
    std::string clip;
    Mode mode = Mode::Off;
    engine::Vector3 offset;
    std::vector<int> steps;
    Ref<GameObject> target;
    // Not registered as a field. The methods below append to it and the tests compare it whole, so
    // a missing, extra or misplaced call fails.
    std::vector<std::string> calls;
    void play() { calls.push_back("play"); }
    void playIndex(int i) { calls.push_back("index " + std::to_string(i)); }
    void playNamed(const std::string& s) { calls.push_back("named " + s); }
};

class Button : public engine::Component {
public:
    std::vector<engine::MethodCall> onClick;
    // Runs the stored calls in list order; with an empty list it does nothing.
    void click() {
        for (const auto& call : onClick) call.invoke();
    }
};

// A record part kept in a base class, and a component that binds it together with its own.
struct Record {
    int code = 0;
    // Bound as a property, so a value read from JSON goes through this setter and not straight
    // into label.
    void setLabel(const std::string& n) { label = n; }
    // Sets -1, which differs from the default 0 and from the 4 and 9 the test reads in, so a call
    // that did nothing would show.
    void clear() { code = -1; }
    std::string label;
};

class Plot : public engine::Component, public Record {
public:
    // Used by add<Plot>, so registering needs no chained field calls. The type of &Plot::code is a
    // pointer to a member of Record, where code is declared, so the builder has to accept members
    // of a base beside Plot's own.
    static void bind(engine::TypeBuilder<Plot>& type) {
        type.field("code", &Plot::code).property("label", &Record::setLabel).field("stage", &Plot::stage);
        type.method("clear", &Record::clear);
    }
    int stage = 0;
};

// Has no bind of its own: registering it must not pick up Plot's table.
class BarePlot : public Plot {};

// Takes Plot's table and adds its own field.
class SownPlot : public Plot {
public:
    // Plot's table is written for a TypeBuilder<Plot>; inherit applies it to this type, so entries
    // such as code and clear work on a SownPlot too.
    static void bind(engine::TypeBuilder<SownPlot>& type) { type.inherit(&Plot::bind).field("seed", &SownPlot::seed); }
    std::string seed;
};

// GoogleTest builds a new fixture object per test, so registrations made in one test do not reach
// another.
struct RegistryFixture : ::testing::Test {
    engine::Engine eng{enginetest::manualOptions()};
    void SetUp() override {
        // The registered name is what data and callers use, and it may differ from the C++ one:
        // the method play is known as Play.
        eng.registry()
            .add<Sound>("sound＿effect_con")
            .field("volume", &Sound::volume)
            .field("pitch", &Sound::pitch)
            .field("loop", &Sound::loop)
            .field("clip", &Sound::clip)
            .field("mode", &Sound::mode)
            .field("offset", &Sound::offset)
            .field("steps", &Sound::steps)
            .field("target", &Sound::target)
            .method("Play", &Sound::play)
            .method("PlayIndex", &Sound::playIndex)
            .method("PlayNamed", &Sound::playNamed);
        eng.registry().add<Button>("Button").field("onClick", &Button::onClick);
    }
};

TEST_F(RegistryFixture, FieldsReadTheirValuesAndRejectWrongKinds) {
    const engine::ComponentType* type = eng.registry().find("sound＿effect_con");
    ASSERT_NE(type, nullptr);
    // Made straight from the type, without a GameObject. The cast holds because this name was
    // registered for Sound.
    auto made = type->create();
    auto& s = static_cast<Sound&>(*made);
    GameObject* other = GameObject::create("other");
    engine::FieldContext ctx;
    // Resolves only the id "o" and leaves the error text alone for others, so the message about a
    // missing id has to come from the field's reader.
    ctx.object = [&](const nlohmann::json& id, std::string&) { return id == "o" ? other : nullptr; };

    // Folds result and message into one string, "ok" or the error. The field pointer is used
    // unchecked, so the name has to be a registered one.
    auto set = [&](const char* field, const char* json) {
        std::string error;
        bool ok = type->field(field)->read(s, nlohmann::json::parse(json), ctx, error);
        return ok ? std::string("ok") : error;
    };
    EXPECT_EQ(set("volume", "7"), "ok");
    EXPECT_EQ(set("pitch", "0.5"), "ok");
    EXPECT_EQ(set("loop", "true"), "ok");
    EXPECT_EQ(set("clip", "\"bgm\""), "ok");
    EXPECT_EQ(set("mode", "2"), "ok");
    EXPECT_EQ(set("offset", "[1, 2, 3]"), "ok");
    EXPECT_EQ(set("steps", "[3, 4]"), "ok");
    EXPECT_EQ(set("target", "\"o\""), "ok");
    EXPECT_EQ(s.volume, 7);
    EXPECT_FLOAT_EQ(s.pitch, 0.5f);
    EXPECT_TRUE(s.loop);
    EXPECT_EQ(s.clip, "bgm");
    EXPECT_EQ(s.mode, Mode::World);
    EXPECT_EQ(s.offset, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(s.steps, (std::vector<int>{3, 4}));
    EXPECT_EQ(s.target.get(), other);

    // A value of the wrong kind is refused, not converted: 1.5 is not cut to 1, and 1 does not
    // count as true.
    EXPECT_EQ(set("volume", "1.5"), "expected a whole number");
    EXPECT_EQ(set("loop", "1"), "expected true or false");
    EXPECT_EQ(set("offset", "[1, 2]"), "expected an array of 3 numbers");
    // Items are counted from 0, so the bad second item is item 1.
    EXPECT_EQ(set("steps", "[1, \"x\"]"), "item 1: expected a whole number");
    EXPECT_EQ(set("target", "\"missing\""), "no object with id \"missing\"");
    EXPECT_EQ(type->field("nothing"), nullptr);
}

TEST_F(RegistryFixture, MethodsAreCalledByNameWithAnOptionalArgument) {
    auto* s = GameObject::create("speaker")->addComponent<Sound>();
    EXPECT_EQ(eng.registry().typeOf(*s)->name, "sound＿effect_con");
    EXPECT_TRUE(eng.registry().call(*s, "Play"));
    EXPECT_TRUE(eng.registry().call(*s, "PlayIndex", MethodArg::of(3)));
    EXPECT_TRUE(eng.registry().call(*s, "PlayNamed", MethodArg::of("click")));
    enginetest::CapturedLog log;
    EXPECT_FALSE(eng.registry().call(*s, "play"));  // names are case-sensitive
    EXPECT_TRUE(log.contains("no method \"play\" on sound＿effect_con of \"speaker\""));
    EXPECT_EQ(s->calls, (std::vector<std::string>{"play", "index 3", "named click"}));
}

TEST_F(RegistryFixture, InvokeCallsARegisteredMethodLater) {
    auto* s = GameObject::create("speaker")->addComponent<Sound>();
    // Half a second is 30 frames of 1/60 s: nothing has run after 29 steps, and the 30th makes the
    // call.
    s->invoke("Play", 0.5);
    eng.step(29);
    EXPECT_TRUE(s->calls.empty());
    eng.step(1);
    EXPECT_EQ(s->calls, (std::vector<std::string>{"play"}));
}

TEST_F(RegistryFixture, AddCallsTheTypesOwnBindWhichMayNameBaseMembersOrTakeABasesTable) {
    eng.registry().add<Plot>("Plot");
    eng.registry().add<BarePlot>("BarePlot");
    const engine::ComponentType* type = eng.registry().find("Plot");
    ASSERT_NE(type, nullptr);
    // The three are code, label and stage; clear is a method and does not count here.
    ASSERT_EQ(type->fields.size(), 3u);
    auto* plot = GameObject::create("plot")->addComponent<Plot>();
    engine::FieldContext ctx;
    std::string error;
    ASSERT_TRUE(type->field("code")->read(*plot, nlohmann::json(4), ctx, error)) << error;
    ASSERT_TRUE(type->field("label")->read(*plot, nlohmann::json("西瓜"), ctx, error)) << error;
    ASSERT_TRUE(type->field("stage")->read(*plot, nlohmann::json(2), ctx, error)) << error;
    EXPECT_EQ(plot->code, 4);
    EXPECT_EQ(plot->label, "西瓜");
    EXPECT_EQ(plot->stage, 2);
    EXPECT_TRUE(eng.registry().call(*plot, "clear"));
    EXPECT_EQ(plot->code, -1);

    // Name lookup finds Plot's bind through BarePlot as well, so add has to tell an inherited bind
    // from an own one; otherwise these tables would not be empty.
    const engine::ComponentType* bare = eng.registry().find("BarePlot");
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->fields.empty());
    EXPECT_TRUE(bare->methods.empty());

    eng.registry().add<SownPlot>("SownPlot");
    const engine::ComponentType* sownType = eng.registry().find("SownPlot");
    ASSERT_NE(sownType, nullptr);
    auto* sown = GameObject::create("sown")->addComponent<SownPlot>();
    ASSERT_TRUE(sownType->field("seed")->read(*sown, nlohmann::json("fruit_6"), ctx, error)) << error;
    ASSERT_TRUE(sownType->field("code")->read(*sown, nlohmann::json(9), ctx, error)) << error;
    EXPECT_EQ(sown->seed, "fruit_6");
    EXPECT_EQ(sown->code, 9);
    EXPECT_TRUE(eng.registry().call(*sown, "clear"));
    EXPECT_EQ(sown->code, -1);
}

}  // namespace

namespace {

TEST_F(RegistryFixture, CallsWrittenInDataReachTheirMethods) {
    engine::SceneLoader loader(eng);
    // The argument's key selects its type: "int" passes a number to playIndex, "text" a string to
    // playNamed.
    ASSERT_TRUE(loader.build(nlohmann::json::parse(R"({"objects": [
        {"id": "s", "name": "speaker", "components": [{"type": "sound＿effect_con"}, {"type": "sound＿effect_con"}]},
        {"name": "button", "components": [{"type": "Button", "fields": {"onClick": [
            {"target": "s", "component": "sound＿effect_con", "method": "PlayIndex", "int": 2},
            {"target": "s", "method": "PlayNamed", "text": "晚安"}]}}]}]})"),
                             "scenes/Buttons.json", nullptr))
        << loader.error().describe();
    loader.finish();
    GameObject::find("button")->getComponent<Button>()->click();
    auto sounds = GameObject::find("speaker")->getComponents<Sound>();
    ASSERT_EQ(sounds.size(), 2u);
    // Naming a component type limits the call to the first match: "index 2" reaches sounds[0]
    // alone, although both components are of that type.
    EXPECT_EQ(sounds[0]->calls, (std::vector<std::string>{"index 2", "named 晚安"}));
    EXPECT_EQ(sounds[1]->calls, (std::vector<std::string>{"named 晚安"}));  // the second call went to both

    engine::SceneLoader bad(eng);
    EXPECT_FALSE(bad.build(nlohmann::json::parse(R"({"objects": [{"name": "b", "components": [{"type": "Button",
        "fields": {"onClick": [{"target": 1, "method": "Play", "int": 1, "text": "x"}]}}]}]})"),
                           "scenes/Bad.json", nullptr));
    // The error is placed at component type and field; the entry's position in the list is not
    // part of that name.
    EXPECT_EQ(bad.error().field, "Button.onClick");
}

}  // namespace
