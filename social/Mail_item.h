#pragma once
// Mail_item: a row of the older mailbox; it opens the older opened-mail panel.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Mail_item : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Mail_item>& type);
    static constexpr const char* kPanel = "ui/Mail_InSide";
    void OpenMail();
};
