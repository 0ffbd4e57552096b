#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/RectTransform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/ScriptedInput.h"
#include "farm/move.h"
#include "tests/farm/FarmSceneFixture.h"

namespace farmtest {
namespace {

// The touch controller sets plot scales absolutely (1 at rest, 1.2 selected by a finger), so
// on tpe_1 a plot must look as big at scale 1 as the field shows it, and a selected one bigger.
class PlotSize : public FarmSceneTest {
protected:
    // The screen rectangle (pixels, origin bottom-left) of an object's picture.
    static engine::Rect onScreenBox(const engine::GameObject& object) {
        const engine::Transform& t = *object.transform();
        const engine::Rect r = object.getComponent<engine::SpriteRenderer>()->localBounds();
        const engine::Vector3 p = t.position(), s = t.lossyScale();
        const engine::Vector2 lo = onScreen({p.x + r.xMin() * s.x, p.y + r.yMin() * s.y, p.z});
        const engine::Vector2 hi = onScreen({p.x + r.xMax() * s.x, p.y + r.yMax() * s.y, p.z});
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    static engine::GameObject* plot(int n) { return engine::GameObject::find("earth_" + std::to_string(n)); }
    // Pixels of a length of the world, at the field.
    static float pixels(float units) { return onScreen({units / 2, 0, 0}).x - onScreen({-units / 2, 0, 0}).x; }
    static void expectBox(const engine::Rect& box, engine::Vector2 centre, float width) {
        EXPECT_NEAR(box.center().x, centre.x, 0.5f);
        EXPECT_NEAR(box.center().y, centre.y, 0.5f);
        EXPECT_NEAR(box.width, width, 0.5f);
        EXPECT_NEAR(box.height, width, 0.5f);
    }
    static engine::Color tint(int n) { return plot(n)->getComponent<engine::SpriteRenderer>()->color; }
    void lift() {
        engine::Input::setPointers({});
        eng.step(1);
    }
};

TEST_F(PlotSize, ATouchedPlotGrowsFromItsRestSizeAndReturnsToIt) {
    load();
    const float rest = pixels(2.8f);
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(plot(n)->transform()->localScale().x, 1.0f);
        expectBox(onScreenBox(*plot(n)), onScreen(plot(n)->transform()->position()), rest);
        EXPECT_EQ(tint(n), engine::Color::white());  // only a selected plot is tinted
    }
    move* controller = engine::Camera::main()->getComponent<move>();
    const engine::Vector3 centre = plot(2)->transform()->position();
    const engine::Vector2 middle = onScreen(centre);

    // Near its edge, well outside a one-unit box: the collider covers the whole picture.
    finger(onScreen({centre.x + 1.3f, centre.y - 1.3f, 0}));
    lift();
    ASSERT_EQ(controller->Hit_ob.get(), plot(2));
    EXPECT_FLOAT_EQ(plot(2)->transform()->localScale().x, 1.2f);
    expectBox(onScreenBox(*plot(2)), middle, 1.2f * rest);
    EXPECT_EQ(tint(2), engine::Color::fromBytes(178, 146, 26));
    // Its neighbour keeps its size beside it.
    expectBox(onScreenBox(*plot(3)), onScreen(plot(3)->transform()->position()), rest);

    finger(middle);
    lift();
    EXPECT_FALSE(controller->choose);
    EXPECT_FLOAT_EQ(plot(2)->transform()->localScale().x, 1.0f);
    expectBox(onScreenBox(*plot(2)), middle, rest);
}

TEST_F(PlotSize, AfterASeedBagIsReleasedEveryPlotAndItsCropKeepTheirSize) {
    load();
    const float rest = pixels(2.8f);
    finger(onScreen(plot(2)->transform()->position()));
    lift();
    eng.step(20);
    ASSERT_TRUE(engine::GameObject::find("UI_seed")->getComponent<engine::Animator>()->getBool("chose"));
    engine::GameObject* bag = engine::GameObject::find("seed_club/Seed_Tomato");
    ASSERT_NE(bag, nullptr);
    engine::Vector2 onBag;
    ASSERT_TRUE(engine::ScriptedInput::screenPoint(*bag, onBag));
    finger(onBag);
    for (engine::Vector2 at : {engine::Vector2{onBag.x, onBag.y + 40}, onScreen(plot(3)->transform()->position()),
                               onScreen(plot(2)->transform()->position())})
        finger(at);
    lift();
    eng.step(12);  // the completion sweep, one plot per frame
    ASSERT_EQ(plotInfo(2)->seed_code, "Seed_Tomato");
    ASSERT_EQ(plotInfo(3)->seed_code, "Seed_Tomato");

    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(plot(n)->transform()->localScale().x, 1.0f);
        expectBox(onScreenBox(*plot(n)), onScreen(plot(n)->transform()->position()), rest);
    }
    // A new planting's crop starts at three tenths of its plot; a ripe crop fills it.
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        engine::GameObject* crop = plotInfo(n)->crop.get();
        ASSERT_NE(crop, nullptr);
        expectBox(onScreenBox(*crop), onScreen(plot(n)->transform()->position()), 0.3f * rest);
    }
    engine::GameObject* ripe = plotInfo(5)->crop.get();
    ASSERT_NE(ripe, nullptr);
    EXPECT_EQ(ripe->name(), notian_info::kCropObject);
    expectBox(onScreenBox(*ripe), onScreen(plot(5)->transform()->position()), rest);
}

}  // namespace
}  // namespace farmtest
