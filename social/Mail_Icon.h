#pragma once
// Mail_Icon: the mail icon of the farm screen. Its badge counts the unread system and member
// mails of the hub every frame (hidden at 0, no cap); its button opens the mailbox.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

class Mail_Icon : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Mail_Icon>& type);

    static constexpr const char* kPanel = "Mail/UI_Mail";

    engine::Ref<engine::GameObject> NotiObj;
    engine::Ref<engine::Text> Count;

    // The unread mails of both lists, of every kind.
    static int unread();
    void Open();
    void CheckMailCount();

protected:
    void start() override;
    void update() override { CheckMailCount(); }
};
