/*
 * Keeps a chosen index within the options and builds the option list as a temporary subtree on
 * demand. A click toggles between show() and hide(); each row's button calls back into setValue()
 * and then hide(). The reference to the list doubles as the open flag, so the two must change
 * together.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

void Dropdown::setValueWithoutNotify(int v) {
    // With three options, 5 becomes 2 and -1 becomes 0; with no options the value is 0, an index
    // that refreshShownValue() then rejects.
    value = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    refreshShownValue();
}

void Dropdown::setValue(int v) {
    int before = value;
    setValueWithoutNotify(v);
    // Compares after clamping: with three options and value 2, setValue(9) ends at 2 again and
    // notifies nobody.
    if (value != before) onValueChanged.invoke(value);
}

// The range is checked again here because value can be written directly, without the clamp; an
// index out of range shows an empty caption.
void Dropdown::refreshShownValue() {
    if (Text* t = captionText.get())
        t->text = value >= 0 && value < static_cast<int>(options.size()) ? options[value] : std::string();
}

void Dropdown::show() {
    auto* own = dynamic_cast<RectTransform*>(transform());
    if (list_ || !own || options.empty()) return;
    Vector2 size = own->size();
    GameObject* list = GameObject::createRect("Dropdown List", own);
    auto* listRect = static_cast<RectTransform*>(list->transform());
    // A pivot on the top edge makes the list hang down from the point set below, half the
    // dropdown's height under its anchor.
    listRect->setPivot({0.5f, 1});
    listRect->setSizeDelta({size.x, size.y * static_cast<float>(options.size())});
    listRect->setAnchoredPosition({0, -size.y / 2});
    // Drawn over its neighbours.
    Canvas* canvas = list->addComponent<Canvas>();
    canvas->overrideSorting = true;
    // The lookup starts from the dropdown, not from the list, which would find the canvas just
    // added.
    if (Canvas* above = Canvas::of(*this)) canvas->sortingOrder = above->effectiveSortingOrder() + 1;
    list->addComponent<Image>()->color = Color::fromBytes(250, 250, 250);
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject* item = GameObject::createRect("Item " + std::to_string(i) + ": " + options[i], listRect);
        auto* r = static_cast<RectTransform*>(item->transform());
        r->setSizeDelta(size);
        // Rows are placed by their centres, from the top down. With three options 30 high, the
        // offsets are 30, 0 and -30.
        r->setAnchoredPosition({0, size.y * (static_cast<float>(options.size()) / 2 - 0.5f - static_cast<float>(i))});
        item->addComponent<Image>()->color =
            static_cast<int>(i) == value ? Color::fromBytes(210, 225, 245) : Color::white();
        GameObject* label = GameObject::createRect("Item Label", r);
        static_cast<RectTransform*>(label->transform())->setSizeDelta(size);
        Text* text = label->addComponent<Text>();
        text->text = options[i];
        text->color = Color::black();
        text->alignment = TextAnchor::MiddleCenter;
        text->fontSize = captionText ? captionText->fontSize : 14;
        // Keeps the label out of raycasts, so that the touch lands on the row's image behind it.
        text->raycastTarget = false;
        // The listener holds a Ref and checks it when called, instead of relying on a raw pointer
        // to the dropdown; the index is copied because i changes with each pass.
        Ref<Dropdown> self(this);
        int index = static_cast<int>(i);
        item->addComponent<Button>()->onClick.addListener([self, index] {
            if (Dropdown* d = self.get()) {
                d->setValue(index);
                d->hide();
            }
        });
    }
    list_ = list;
}

void Dropdown::hide() {
    if (GameObject* l = list_.get()) {
        if (Engine* e = Engine::current()) e->destroy(l);
    }
    // Cleared even when no engine is current, so isExpanded() turns false at once and the next
    // click opens a new list.
    list_.reset();
}

bool Dropdown::handlesPointer(EventTriggerType type) const {
    return type == EventTriggerType::PointerClick || Selectable::handlesPointer(type);
}

void Dropdown::onPointer(EventTriggerType type, PointerEventData& data) {
    if (type != EventTriggerType::PointerClick) {
        Selectable::onPointer(type, data);
        return;
    }
    // Only opening and closing by click is gated here; show() and hide() called from code skip
    // this test.
    if (!isActiveAndEnabled() || !isInteractable()) return;
    if (list_)
        hide();
    else
        show();
}

void Dropdown::bind(TypeBuilder<Dropdown>& type) {
    type.inherit(&Selectable::bind)
        .field("options", &Dropdown::options)
        .field("value", &Dropdown::value)
        .field("captionText", &Dropdown::captionText)
        .field("onValueChanged", &Dropdown::onValueChanged)
        .method("Show", &Dropdown::show)
        .method("Hide", &Dropdown::hide);
}

}  // namespace engine
