#include "InterfaceFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

class RectLayout : public enginetest::InterfaceFixture {};

void expectNear(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(RectLayout, AnchoredChildrenFollowTheirParentsRectangle) {
    GameObject* c = canvas("c");
    eng.step();  // the canvas takes the screen: 720 × 1280 units
    expectNear(rect(c)->size(), {720, 1280});
    GameObject* corner = GameObject::createRect("corner", c->transform());
    RectTransform* r = rect(corner);
    r->setAnchorMin({1, 1});
    r->setAnchorMax({1, 1});
    r->setPivot({1, 1});
    r->setSizeDelta({100, 50});
    r->setAnchoredPosition({-10, -20});
    expectNear({r->localPosition().x, r->localPosition().y}, {350, 620});
    Rect local = r->rect();
    EXPECT_FLOAT_EQ(local.x, -100);
    EXPECT_FLOAT_EQ(local.yMax(), 0);

    // A stretched child spans the parent minus its size delta.
    GameObject* band = GameObject::createRect("band", c->transform());
    RectTransform* b = rect(band);
    b->setAnchorMin({0, 0});
    b->setAnchorMax({1, 0});
    b->setPivot({0.5f, 0});
    b->setSizeDelta({-40, 100});
    b->setAnchoredPosition({0, 0});
    expectNear(b->size(), {680, 100});
    expectNear({b->localPosition().x, b->localPosition().y}, {0, -640});

    // A wider screen widens the canvas; the corner keeps its anchored place at the new corner.
    eng.removeSystem(*draw);
    painter = SdlPainter::offscreen(720, 640);
    draw = static_cast<DrawSystem*>(&eng.addSystem(std::make_unique<DrawSystem>(*painter, font)));
    eng.step();
    expectNear(rect(c)->size(), {1440, 1280});
    expectNear(r->anchoredPosition(), {-10, -20});
    expectNear({r->localPosition().x, r->localPosition().y}, {710, 620});
    expectNear(b->size(), {1400, 100});
    // Moving by local position moves the anchored position with it.
    r->setLocalPosition({700, 600, 0});
    expectNear(r->anchoredPosition(), {-20, -40});
}

TEST_F(RectLayout, VerticalGroupStacksChildrenInSiblingOrderAndFitsItsContent) {
    GameObject* c = canvas("c");
    GameObject* list = GameObject::createRect("list", c->transform());
    auto* group = list->addComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 5, 5};
    group->spacing = 4;
    list->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    rect(list)->setSizeDelta({200, 10});
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        GameObject* row = GameObject::createRect("row" + std::to_string(i), list->transform());
        rect(row)->setSizeDelta({180, 20.0f + 10 * i});
        rows.push_back(rect(row));
    }
    rows[0]->setAsLastSibling();  // order: row1, row2, row0
    LayoutRebuilder::forceRebuildLayoutImmediate(*rect(c));
    EXPECT_FLOAT_EQ(rect(list)->size().y, 5 + 30 + 4 + 40 + 4 + 20 + 5);
    // Offsets from the list's top-left corner: row1 first, under the top padding.
    float top = rect(list)->rect().yMax();
    float left = rect(list)->rect().xMin();
    auto topOf = [&](RectTransform* r) { return r->localPosition().y + r->rect().yMax(); };
    auto leftOf = [&](RectTransform* r) { return r->localPosition().x + r->rect().xMin(); };
    EXPECT_FLOAT_EQ(top - topOf(rows[1]), 5);
    EXPECT_FLOAT_EQ(top - topOf(rows[2]), 5 + 30 + 4);
    EXPECT_FLOAT_EQ(top - topOf(rows[0]), 5 + 30 + 4 + 40 + 4);
    EXPECT_FLOAT_EQ(leftOf(rows[0]) - left, 10);
    // An inactive child takes no room.
    rows[2]->gameObject()->setActive(false);
    LayoutRebuilder::forceRebuildLayoutImmediate(*rect(c));
    EXPECT_FLOAT_EQ(rect(list)->size().y, 5 + 30 + 4 + 20 + 5);
}

TEST_F(RectLayout, TextLineCountsAndPreferredSizesInItsBox) {
    ASSERT_TRUE(font);
    GameObject* c = canvas("c");
    GameObject* bubble = GameObject::createRect("bubble", c->transform());
    Text* t = bubble->addComponent<Text>();
    t->fontSize = 20;
    float cjk = font->advance(U'努', 20);
    t->text = "努嚕努嚕努嚕努嚕努嚕";  // ten characters
    auto* fitter = bubble->addComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    LayoutRebuilder::forceRebuildLayoutImmediate(*rect(c));
    EXPECT_FLOAT_EQ(rect(bubble)->size().x, 10 * cjk);
    float oneLine = rect(bubble)->size().y;
    EXPECT_EQ(t->lineCount(), 1);
    // Limited to a width of 4.5 characters the text wraps to three lines.
    fitter->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
    rect(bubble)->setSizeDelta({4.5f * cjk, oneLine});
    LayoutRebuilder::forceRebuildLayoutImmediate(*rect(c));
    EXPECT_EQ(t->lineCount(), 3);
    EXPECT_FLOAT_EQ(rect(bubble)->size().y, oneLine + 2 * font->metrics(20).lineHeight);

    // Character quads: the fifth character starts the second line at the left edge.
    auto quads = t->characterQuads();
    ASSERT_EQ(quads.size(), 10u);
    EXPECT_FLOAT_EQ(quads[4][0].x, rect(bubble)->rect().xMin());
    EXPECT_LT(quads[4][0].y, quads[3][0].y);

    int calls = 0;
    t->addLayoutChangedListener([&] {
        ++calls;
        if (t->text.find(' ') != std::string::npos) t->text = "no spaces";
    });
    t->text = "a b";
    t->layout();
    EXPECT_EQ(t->text, "no spaces");
    EXPECT_EQ(calls, 2);  // once for the change, once for the listener's own change
    t->layout();
    EXPECT_EQ(calls, 2);
}

}  // namespace
