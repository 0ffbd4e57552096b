/*
 * Plays touches, key presses and typed text into a canvas and checks which interface components
 * react, in what order and with what values. Positions are canvas units from the centre, two to a
 * pixel, while drag thresholds and deltas are in pixels. A gesture runs from the first touch
 * through its moves to release, so it must be released before the next one begins. Listeners write
 * into local variables, which the checks then compare with the expected sequence.
 */
#include "InterfaceFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

class PointerEvents : public enginetest::InterfaceFixture {};

TEST_F(PointerEvents, TriggerEntriesAddedByCodeGetDownDragAndUp) {
    GameObject* c = canvas("c");
    Image* bag = image(c, "bag", {0, 0}, {100, 100});
    auto* trigger = bag->gameObject()->addComponent<EventTrigger>();
    std::vector<std::string> seen;
    Vector2 lastDelta;
    // The handlers capture locals by reference, so they are valid only while this test runs.
    trigger->add(EventTriggerType::PointerDown, [&](PointerEventData&) { seen.push_back("down"); });
    trigger->add(EventTriggerType::Drag, [&](PointerEventData& d) {
        seen.push_back("drag");
        lastDelta = d.delta;
    });
    trigger->add(EventTriggerType::PointerUp, [&](PointerEventData&) { seen.push_back("up"); });
    trigger->add(EventTriggerType::PointerClick, [&](PointerEventData&) { seen.push_back("click"); });

    touch({0, 0});
    touch({10, 0});   // 5 pixels: under the drag threshold
    touch({60, 0});   // now dragging
    touch({200, 0});  // still the bag's drag, even outside it
    release();
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "drag", "drag", "up"}));  // a drag is no click
    // The last move goes from 60 to 200, which is 140 canvas units or 70 pixels.
    EXPECT_FLOAT_EQ(lastDelta.x, 70);                                           // pixels since the last frame

    seen.clear();
    tap({20, 20});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
    seen.clear();
    touch({0, 0});
    // The bag ends 50 units from its centre, so this point is outside it. The move also passes the
    // threshold, which is why a drag comes before the up.
    touch({0, 300});  // released somewhere else: no click
    release();
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "drag", "up"}));
}

TEST_F(PointerEvents, EnterAndExitFollowTheTouchAndEventsBubbleToParents) {
    GameObject* c = canvas("c");
    Image* panel = image(c, "panel", {0, 0}, {400, 400});
    Image* child = image(panel->gameObject(), "child", {100, 0}, {100, 100});
    // The child must catch the ray itself, or the panel would be the object hit and nothing would
    // bubble.
    child->raycastTarget = true;
    auto* trigger = panel->gameObject()->addComponent<EventTrigger>();
    std::vector<std::string> seen;
    // The type is captured by value because the handlers run after the loop variable is gone.
    for (auto type : {EventTriggerType::PointerEnter, EventTriggerType::PointerExit, EventTriggerType::PointerClick})
        trigger->add(type, [&, type](PointerEventData& d) {
            seen.push_back(std::to_string(static_cast<int>(type)) + ":" +
                           (d.currentRaycast ? d.currentRaycast->name() : "-"));
        });
    tap({100, 0});  // on the child, which has no handler: the panel gets it
    // The prefix is the event type's number: enter 0, click 4, exit 1. The exit comes last, once
    // the lifted touch points at nothing, and still names the child that was hit.
    EXPECT_EQ(seen, (std::vector<std::string>{"0:child", "4:child", "1:child"}));
}

TEST_F(PointerEvents, ButtonsClickOnlyWhileInteractable) {
    GameObject* c = canvas("c");
    Image* img = image(c, "button", {0, 0}, {100, 60});
    auto* button = img->gameObject()->addComponent<Button>();
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
    // A click also makes the button the selected object.
    EXPECT_EQ(EventSystem::currentSelected(), img->gameObject());
    button->interactable = false;
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
    button->interactable = true;
    // The button's own flag is on again, so only the group on its parent canvas blocks this tap.
    c->addComponent<CanvasGroup>()->interactable = false;
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
    c->getComponent<CanvasGroup>()->interactable = true;
    tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerEvents, APressAndReleaseWithinOneFrameClickAButton) {
    GameObject* c = canvas("c");
    auto* button = image(c, "button", {0, 0}, {100, 60})->gameObject()->addComponent<Button>();
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });
    // Press and release arrive in the same frame, so a check of the held state alone would miss
    // them. Positions here are in screen pixels, hence the conversion.
    engine::Input::addTap({0, screenOf({0, 0})});
    eng.step();
    eng.step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, InputFieldFocusTypingLimitsAndEndEdit) {
    GameObject* c = canvas("c");
    Image* box = image(c, "count", {0, 0}, {200, 60});
    auto* field = box->gameObject()->addComponent<InputField>();
    GameObject* label = GameObject::createRect("Text", box->transform());
    field->textComponent = label->addComponent<Text>();
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 4;
    std::vector<std::string> changes, ends;
    field->onValueChanged.addListener([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.addListener([&](const std::string& s) { ends.push_back(s); });

    // Text typed while nothing is focused must be dropped, not kept for the field that gets focus
    // later.
    Input::addText("5");
    eng.step();
    EXPECT_TRUE(changes.empty());  // not focused yet
    tap({0, 0});
    EXPECT_TRUE(field->isFocused());
    Input::addText("-1a2");
    eng.step();
    // The letter is refused because the field takes integers; the leading minus is allowed.
    EXPECT_EQ(field->text, "-12");
    Input::addText("3456");
    eng.step();
    // The minus counts towards the limit, so only the 3 still fits.
    EXPECT_EQ(field->text, "-123");  // four characters at most
    EXPECT_EQ(field->textComponent->text, "-123");
    // The key is held for one step and then let go, so exactly one character is removed.
    Input::setKey(KeyCode::Backspace, true);
    eng.step();
    Input::setKey(KeyCode::Backspace, false);
    EXPECT_EQ(field->text, "-12");
    Input::setKey(KeyCode::Return, true);
    eng.step();
    Input::setKey(KeyCode::Return, false);
    EXPECT_FALSE(field->isFocused());
    // One entry per frame of typing, not per character: "-12" is three accepted characters but a
    // single change.
    EXPECT_EQ(changes, (std::vector<std::string>{"-12", "-123", "-12"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"-12"}));

    // Setting the text by code tells the listeners too; touching elsewhere ends an edit.
    field->setText("99");
    EXPECT_EQ(changes.back(), "99");
    // The first tap gives focus and the second lands outside the field, which ends the edit with
    // the text unchanged.
    tap({0, 0});
    tap({0, 500});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"-12", "99"}));
}

TEST_F(PointerEvents, TogglesSlidersAndDropdowns) {
    GameObject* c = canvas("c");
    auto* toggle = image(c, "toggle", {0, 400}, {80, 80})->gameObject()->addComponent<Toggle>();
    Image* mark = image(toggle->gameObject(), "mark", {0, 0}, {40, 40});
    toggle->graphic = mark;
    std::vector<bool> flips;
    toggle->onValueChanged.addListener([&](bool on) { flips.push_back(on); });
    eng.step();
    tap({0, 400});
    // The toggle starts switched on, so the first tap turns it off and hides its mark.
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FALSE(mark->enabled());
    tap({0, 400});
    EXPECT_EQ(flips, (std::vector<bool>{false, true}));

    auto* slider = image(c, "slider", {0, 0}, {400, 40})->gameObject()->addComponent<Slider>();
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    touch({100, 0});  // three quarters along
    // The bar runs from -200 to 200, so 100 is 0.75 of the way: 7.5 of 10, rounded to 8. The value
    // changes on the touch itself, before any release.
    EXPECT_FLOAT_EQ(slider->value, 8);
    touch({-200, 0});
    EXPECT_FLOAT_EQ(slider->value, 0);
    release();

    auto* dropdown = image(c, "dropdown", {0, -300}, {200, 50})->gameObject()->addComponent<Dropdown>();
    dropdown->options = {"一", "二", "三"};
    int chosen = -1;
    dropdown->onValueChanged.addListener([&](int v) { chosen = v; });
    tap({0, -300});
    ASSERT_TRUE(dropdown->isExpanded());
    // The box's lower edge is at -325, so the rows begin at -325, -375 and -425, and -450 is the
    // middle of the third, index 2.
    tap({0, -450});  // the third row of the list, which hangs below in rows of 50
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(dropdown->isExpanded());
}

TEST_F(PointerEvents, ScrollRectMovementTypes) {
    GameObject* c = canvas("c");
    Image* viewport = image(c, "view", {0, 0}, {400, 200});
    auto* scroll = viewport->gameObject()->addComponent<ScrollRect>();
    scroll->vertical = false;
    // The view's left edge is at -200 and so is the content's: 300 - 500. The right edges meet at
    // x = -300, which leaves 600 units of travel.
    Image* content = image(viewport->gameObject(), "content", {300, 0}, {1000, 200});  // left edges meet
    // Touches must land on the view, which holds the ScrollRect.
    content->raycastTarget = false;
    scroll->content = rect(content->gameObject());
    scroll->movementType = ScrollRect::MovementType::Clamped;
    eng.step();
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    touch({0, 0});
    touch({-40, 0});  // the drag starts here, past the threshold
    touch({-340, 0});
    // Movement counts from -40, where the drag began, not from the first touch: 300 - 300 = 0.
    EXPECT_FLOAT_EQ(rect(content->gameObject())->anchoredPosition().x, 0);
    touch({-940, 0});  // clamped at the right end
    // Unclamped, 900 units of drag would put the content at -600.
    EXPECT_FLOAT_EQ(rect(content->gameObject())->anchoredPosition().x, -300);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
    release();

    scroll->movementType = ScrollRect::MovementType::Elastic;
    // Without inertia only the elastic pull moves the content after the release.
    scroll->inertia = false;
    touch({0, 0});
    touch({-40, 0});
    touch({-240, 0});  // past the end by 200: pulled back by the rubber band
    float stretched = rect(content->gameObject())->anchoredPosition().x;
    EXPECT_LT(stretched, -300);
    // A drag without resistance would reach -300 - 200 = -500; the band lets the content go only
    // part of the way.
    EXPECT_GT(stretched, -500);
    release();
    // One second is enough for the content to settle back at its right end.
    eng.step(60);
    EXPECT_NEAR(rect(content->gameObject())->anchoredPosition().x, -300, 0.5f);
}

}  // namespace
