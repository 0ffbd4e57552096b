/*
 * Edits a line of text from the keyboard while the field has focus. update passes typed characters
 * through accept, and changes go by setText to setTextWithoutNotify, which cuts, stores and shows
 * them. Focus is tied to the selection: activating the field selects its object, and a deselect
 * ends the edit through deactivateInputField.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Registry.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
bool digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
}  // namespace

// Tests characters one at a time against the current text plus those already let through, so two
// points in one batch cannot both pass. For a decimal field holding "1.5", typing ".2a" yields
// "2".
std::string InputField::accept(const std::string& current, const std::string& typed) const {
    std::u32string have = decodeUtf8(current), out;
    for (char32_t c : decodeUtf8(typed)) {
        // Refused characters do not count towards the limit, as only accepted ones are in out.
        if (characterLimit > 0 && static_cast<int>(have.size() + out.size()) >= characterLimit) break;
        bool atStart = have.empty() && out.empty();
        std::u32string all = have + out;
        bool ok = true;
        switch (contentType) {
            case ContentType::IntegerNumber:
                ok = digit(c) || (c == U'-' && atStart);
                break;
            case ContentType::DecimalNumber:
                ok = digit(c) || (c == U'-' && atStart) || (c == U'.' && all.find(U'.') == std::u32string::npos);
                break;
            case ContentType::Pin:
                ok = digit(c);
                break;
            case ContentType::Alphanumeric:
                ok = digit(c) || letter(c);
                break;
            case ContentType::Name:
                // Characters beyond ASCII pass unchecked, since letter knows only A to Z.
                ok = letter(c) || c == U' ' || c >= 0x80;
                break;
            case ContentType::EmailAddress:
                ok = c > U' ' && c < 0x7F;
                break;
            default:
                // Drops control characters, so a backspace or line break in the input string does
                // not become text.
                ok = c >= U' ' && c != 0x7F;
                break;
        }
        if (ok) out.push_back(c);
    }
    return encodeUtf8(out);
}

void InputField::setTextWithoutNotify(const std::string& value) {
    std::u32string chars = decodeUtf8(value);
    // Cutting decoded characters cannot split a UTF-8 sequence. The content type is not applied
    // here, so code may set text that typing could not produce.
    if (characterLimit > 0 && static_cast<int>(chars.size()) > characterLimit) chars.resize(characterLimit);
    text = encodeUtf8(chars);
    show();
}

void InputField::setText(const std::string& value) {
    std::string before = text;
    setTextWithoutNotify(value);
    // Compares after the cut: with a limit of 3 and "abc" held, setting "abcd" calls nothing.
    if (text != before) onValueChanged.invoke(text);
}

void InputField::activateInputField() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    focused_ = true;
    if (EventSystem::currentSelected() != gameObject()) EventSystem::setSelected(gameObject());
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // Cleared before the call, so a handler that deactivates the field again, or the deselect that
    // follows Return, does not end the edit twice.
    focused_ = false;
    onEndEdit.invoke(text);
}

bool InputField::handlesPointer(EventTriggerType type) const {
    return type == EventTriggerType::PointerClick || Selectable::handlesPointer(type);
}

void InputField::onPointer(EventTriggerType type, PointerEventData& data) {
    if (type == EventTriggerType::PointerClick)
        activateInputField();
    else
        Selectable::onPointer(type, data);
}

void InputField::update() {
    if (!focused_) return;
    // Backspace acts before this frame's typing: "abc" with Backspace and "d" becomes "abd".
    if (Input::getKeyDown(KeyCode::Backspace) && !text.empty()) {
        std::u32string chars = decodeUtf8(text);
        chars.pop_back();
        setText(encodeUtf8(chars));
    }
    std::string typed = accept(text, Input::inputString());
    if (!typed.empty()) setText(text + typed);
    // Handled last, so onEndEdit receives the characters typed in the same frame.
    if (Input::getKeyDown(KeyCode::Return)) {
        deactivateInputField();
        if (EventSystem::currentSelected() == gameObject()) EventSystem::setSelected(nullptr);
    }
}

void InputField::show() {
    if (Text* t = textComponent.get())
        t->text = contentType == ContentType::Password || contentType == ContentType::Pin
                      ? std::string(decodeUtf8(text).size(), '*')
                      : text;
    if (Graphic* p = placeholder.get()) p->setEnabled(text.empty());
}

void InputField::bind(TypeBuilder<InputField>& type) {
    type.inherit(&Selectable::bind)
        .field("text", &InputField::text)
        .field("contentType", &InputField::contentType)
        .field("characterLimit", &InputField::characterLimit)
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder)
        .field("onValueChanged", &InputField::onValueChanged)
        .field("onEndEdit", &InputField::onEndEdit)
        .method("ActivateInputField", &InputField::activateInputField)
        .method("DeactivateInputField", &InputField::deactivateInputField);
}

}  // namespace engine
