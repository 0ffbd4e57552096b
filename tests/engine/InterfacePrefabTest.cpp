/*
 * Loads a dialog prefab from the test data, instantiates it and checks it from the outside: by the
 * pixels drawn, by a simulated tap and by the text fields read. The registry has to know the
 * component types and the stub's method before the prefab is used, since data refers to both by
 * name.
 */
#include "InterfaceFixture.h"

#include "engine/InterfaceComponents.h"
#include "engine/core/CoreComponents.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"

using namespace engine;

namespace {

class DialogStub : public Component {
public:
    int closes = 0;
    void close() { ++closes; }
};

class InterfacePrefab : public enginetest::InterfaceFixture {
protected:
    void SetUp() override {
        registerCoreComponents(eng.registry());
        registerInterfaceComponents(eng.registry());
        // Gives the button in the data something to call; `closes` then shows how many times the
        // call arrived.
        eng.registry().add<DialogStub>("DialogStub").method("Close", &DialogStub::close);
    }
};

TEST_F(InterfacePrefab, APanelFromDataDrawsItsPicturesAndItsButtonCallsByName) {
    auto prefab = Resources::load<Prefab>("ui/test_dialog");
    ASSERT_TRUE(prefab);
    GameObject* dialog = instantiate(*prefab);
    ASSERT_TRUE(dialog);
    // One frame has to run before the read-back, so that the dialog is drawn.
    eng.step();
    auto px = painter->readPixels();
    // The 8 × 4 red picture stretched over 160 × 80 units (80 × 40 pixels) at y = 300.
    EXPECT_EQ(pixel(px, 180, 320 - 150), (std::array<int, 4>{255, 0, 0, 255}));
    // The picture reaches 40 pixels sideways and 20 up from its centre, so 38 and 18 lie just
    // inside its corner, while 42 on the next line lies just outside its edge.
    EXPECT_EQ(pixel(px, 180 + 38, 320 - 150 + 18), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_NE(pixel(px, 180 + 42, 320 - 150), (std::array<int, 4>{255, 0, 0, 255}));
    // The close button has no picture yet: a placeholder in the top-right corner.
    GameObject* close = dialog->transform()->find("close")->gameObject();
    ASSERT_TRUE(close->getComponent<Image>()->sprite);
    EXPECT_TRUE(close->getComponent<Image>()->sprite->isPlaceholder());
    EXPECT_EQ(close->getComponent<Image>()->sprite->name(), "close_button");
    // The canvas is 720 by 1280 units around its centre, so its corner is at (360, 640) and the
    // tap lands 70 units in from both edges, at screen pixel (325, 605). Press and release take a
    // frame each and must count as one click.
    tap({360 - 20 - 50, 640 - 20 - 50});
    EXPECT_EQ(dialog->getComponent<DialogStub>()->closes, 1);
    // Text from data.
    Text* title = dialog->transform()->find("title")->gameObject()->getComponent<Text>();
    EXPECT_EQ(title->text, "郵件");
    EXPECT_EQ(title->alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(title->lineCount(), 1);
}

}  // namespace
