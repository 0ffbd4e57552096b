/*
 * Runs interface components through data instead of C++ setters: JSON text is parsed and handed to
 * a registered field's reader, and the component is then checked for the result. The tests share
 * one engine and one panel object that JSON refers to by id 1, with a recording component on it
 * for buttons and triggers to call by name. Failures are expected to come back as a false return
 * with an error text, or as a log line when a call is made, not as exceptions.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestEngine.h"
#include "engine/InterfaceComponents.h"
#include "engine/core/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// Call target for the tests: each method appends a line to `calls`, so a test can check which
// method ran, in what order and with what argument.
class Panel : public Component {
public:
    std::vector<std::string> calls;
    void close() { calls.push_back("close"); }
    void page(int n) { calls.push_back("page " + std::to_string(n)); }
};

struct InterfaceData : ::testing::Test {
    Engine eng{enginetest::manualOptions()};
    GameObject* panelObject = nullptr;
    Panel* panel = nullptr;

    void SetUp() override {
        registerInterfaceComponents(eng.registry());
        // Data finds this component by the registered string, not by the C++ class name, and its
        // methods by the strings given here. "CloseButPro" therefore reaches `close`.
        eng.registry()
            .add<Panel>("lerp_move_ani_public")
            .method("CloseButPro", &Panel::close)
            .method("Page", &Panel::page);
        panelObject = GameObject::createRect("panel");
        panel = panelObject->addComponent<Panel>();
    }
    FieldContext context() {
        FieldContext ctx;
        // Turns an object id from JSON into a live object. Only 1 is known; another id, such as 9,
        // fills `error` and yields null, which the field reader is expected to pass on as a
        // failure.
        ctx.object = [this](const nlohmann::json& id, std::string& error) -> GameObject* {
            if (id == 1) return panelObject;
            error = "no object " + id.dump();
            return nullptr;
        };
        return ctx;
    }
    // Takes the same route as loaded data: component to registered type, type to field, field to
    // reader. An unknown type or field ends in the same "no field" error. The comma expression
    // stores that message and still returns false.
    bool set(Component& c, const std::string& field, const char* json, std::string& error) {
        const ComponentType* type = eng.registry().typeOf(c);
        const FieldInfo* f = type ? type->field(field) : nullptr;
        if (!f) return error = "no field " + field, false;
        return f->read(c, nlohmann::json::parse(json), context(), error);
    }
};

TEST_F(InterfaceData, ClickListsAndTriggerEntriesCallMethodsByName) {
    GameObject* g = GameObject::createRect("close_button", panelObject->transform());
    auto* button = g->addComponent<Button>();
    std::string error;
    // The first entry names its component. The second leaves it out, so the method has to be found
    // from the target and the method name alone, and it carries an argument that arrives as the
    // int 3.
    ASSERT_TRUE(set(*button, "onClick", R"([{"target": 1, "component": "lerp_move_ani_public", "method": "CloseButPro"},
                                           {"target": 1, "method": "Page", "arg": 3}])",
                    error))
        << error;
    button->press();
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"close", "page 3"}));

    auto* trigger = g->addComponent<EventTrigger>();
    ASSERT_TRUE(set(*trigger, "triggers",
                    R"([{"eventID": 4, "callback": [{"target": 1, "method": "Page", "arg": 7}]}])", error))
        << error;
    ASSERT_EQ(trigger->triggers.size(), 1u);
    // The number 4 in the data has to map to the click event, or the call below would not fire.
    EXPECT_EQ(trigger->triggers[0].eventID, EventTriggerType::PointerClick);
    PointerEventData d;
    trigger->onPointer(EventTriggerType::PointerClick, d);
    EXPECT_EQ(panel->calls.back(), "page 7");
}

TEST_F(InterfaceData, BadValuesAreErrorsThatSayWhy) {
    GameObject* g = GameObject::createRect("img", panelObject->transform());
    auto* image = g->addComponent<Image>();
    std::string error;
    // The last two hex digits are alpha: 80 hex is 128 of 255.
    EXPECT_TRUE(set(*image, "color", R"("#ff000080")", error));
    EXPECT_EQ(image->color, Color::fromBytes(255, 0, 0, 128));
    // Three numbers are enough for a colour; alpha then becomes 1.
    EXPECT_TRUE(set(*image, "color", "[0, 1, 0]", error));
    EXPECT_EQ(image->color, (Color{0, 1, 0, 1}));
    // A well-formed path to a picture that doesn't exist counts as success: the image gets a
    // placeholder named after the last part of the path. Only a value of the wrong kind, like the
    // 5 below, is refused.
    EXPECT_TRUE(set(*image, "sprite", R"("ui/no_such_picture")", error));
    ASSERT_TRUE(image->sprite);
    EXPECT_TRUE(image->sprite->isPlaceholder());
    EXPECT_EQ(image->sprite->name(), "no_such_picture");

    struct Case {
        const char* field;
        const char* json;
        const char* error;
    } cases[] = {
        {"color", R"("red")", "colour"},
        {"color", "[1, 2]", "colour"},
        {"sprite", "5", "resource path"},
    };
    for (const Case& c : cases) {
        // Cleared so that a message left by the previous case can't satisfy the search below.
        error.clear();
        EXPECT_FALSE(set(*image, c.field, c.json, error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    auto* button = g->addComponent<Button>();
    EXPECT_FALSE(set(*button, "onClick", R"([{"target": 9, "method": "Close"}])", error));
    EXPECT_NE(error.find("no object 9"), std::string::npos) << error;
    EXPECT_FALSE(set(*button, "onClick", R"([{"target": 1}])", error));
    EXPECT_NE(error.find("\"method\""), std::string::npos) << error;
}

TEST_F(InterfaceData, RectTransformPlacementFromData) {
    // The fixture registers only the interface components, while `set` needs the rect transform's
    // fields in the registry too.
    registerCoreComponents(eng.registry());
    GameObject* g = GameObject::createRect("corner", panelObject->transform());
    static_cast<RectTransform*>(panelObject->transform())->setSizeDelta({400, 200});
    auto* r = static_cast<RectTransform*>(g->transform());
    std::string error;
    // The position is set first, while the anchors, pivot and size still have their defaults, so
    // each later field has to keep it intact. Every string is an object with a single key, which
    // serves as the field name.
    for (const char* json : {R"({"anchoredPosition": [-10, -20]})", R"({"anchorMin": [1, 1]})",
                             R"({"anchorMax": [1, 1]})", R"({"pivot": [1, 1]})", R"({"sizeDelta": [50, 30]})"}) {
        auto j = nlohmann::json::parse(json);
        ASSERT_TRUE(set(*r, j.begin().key(), j.begin().value().dump().c_str(), error)) << error;
    }
    // Whatever the order of the fields, the anchored position holds at the anchors.
    EXPECT_EQ(r->anchoredPosition(), (Vector2{-10, -20}));
    // The 400 by 200 parent has its top-right corner at (200, 100) from its centre. Anchors and
    // pivot sit on that corner, so the offset (-10, -20) gives (190, 80).
    EXPECT_EQ(r->localPosition(), (Vector3{190, 80, 0}));
    EXPECT_EQ(r->size(), (Vector2{50, 30}));
}

TEST_F(InterfaceData, CallsToMissingMethodsAreLoggedNotThrown) {
    enginetest::CapturedLog log;
    PersistentCall call{panelObject, "lerp_move_ani_public", "NoSuchMethod", {}};
    EXPECT_FALSE(invokePersistent(call));
    EXPECT_TRUE(log.contains("NoSuchMethod"));
    // Here the component lookup fails before the method matters, because the panel object carries
    // no Canvas; the log names the component instead.
    call = {panelObject, "Canvas", "Close", {}};
    EXPECT_FALSE(invokePersistent(call));
    EXPECT_TRUE(log.contains("No component Canvas"));
}

}  // namespace
