#pragma once
// MailMenu: the older mailbox window; its close slides it out and destroys it.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class MailMenu : public engine::Component {
public:
    static void bind(engine::TypeBuilder<MailMenu>& type);
    void Close();
};
