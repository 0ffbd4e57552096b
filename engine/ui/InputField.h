#pragma once
// InputField: a line of text the player types into. A click focuses it; while focused it
// takes the frame's typed text (filtered by the content type, cut at the character
// limit), Backspace removes the last character and Return ends the edit, as does
// selecting something else. Every change of the text calls onValueChanged; the end of an
// edit calls onEndEdit. The text shows in textComponent (stars for passwords) and the
// placeholder shows while the text is empty.
#include <string>

#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

template <class T> class TypeBuilder;

class InputField : public Selectable {
public:
    static void bind(TypeBuilder<InputField>& type);

    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };

    std::string text;  // written directly by scene data (no notification)
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0: no limit (counted in characters, not bytes)
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    EventList<const std::string&> onValueChanged;
    EventList<const std::string&> onEndEdit;

    void setText(const std::string& value);
    void setTextWithoutNotify(const std::string& value);
    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();

    // The part of `typed` this field accepts after `current` (content type and limit).
    std::string accept(const std::string& current, const std::string& typed) const;

    bool handlesPointer(EventTriggerType type) const override;
    void onPointer(EventTriggerType type, PointerEventData& data) override;

protected:
    void start() override { show(); }
    void update() override;
    void onDeselect() override { deactivateInputField(); }
    void onDisable() override { focused_ = false; }

private:
    void show();
    bool focused_ = false;
};

}  // namespace engine
