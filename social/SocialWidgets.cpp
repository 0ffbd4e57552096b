/*
 * Small helpers through which the social panels reach parts of a row or window by path, copy row
 * templates and open the message box. The setters find their target through at(), and a missing
 * child or component makes them do nothing. The creating helpers give null when a template, prefab
 * or parent is missing, so callers check the result before using it.
 */
#include "social/SocialWidgets.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_DataInfo.h"
#include "net/QelPhoton_Manager.h"
#include "state/HubContext.h"
#include "ui/MessageBoxVer002.h"

namespace social {

namespace {

// An empty path means the root itself, without a lookup; a path with no match gives null.
engine::GameObject* at(engine::GameObject& root, std::string_view path) {
    if (path.empty()) return &root;
    engine::Transform* t = root.transform()->find(path);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

Member_DataInfo& self() { return HubContext::member(); }

QelPhoton_Manager* link() { return QelPhoton_Manager::instance(); }

void setText(engine::GameObject& root, std::string_view path, const std::string& value) {
    engine::GameObject* g = at(root, path);
    if (auto* text = g ? g->getComponent<engine::Text>() : nullptr) text->text = value;
}

void setSprite(engine::GameObject& root, std::string_view path, const std::string& sprite) {
    engine::GameObject* g = at(root, path);
    if (auto* image = g ? g->getComponent<engine::Image>() : nullptr)
        image->sprite = engine::Resources::load<engine::Sprite>(sprite);
}

void setChildActive(engine::GameObject& root, std::string_view path, bool on) {
    if (engine::GameObject* g = at(root, path)) g->setActive(on);
}

// The walk goes forward by index, so it relies on a destroyed child keeping its place under the
// parent until the loop ends.
void destroyChildren(engine::Transform* parent) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) engine::destroy(parent->child(i)->gameObject());
}

engine::GameObject* addRow(const engine::GameObject* rowTemplate, engine::Transform* parent) {
    if (!rowTemplate || !parent) return nullptr;
    engine::GameObject* row = engine::instantiate(*rowTemplate, parent);
    // Switched on explicitly, so a template kept hidden still gives a visible row.
    if (row) row->setActive(true);
    return row;
}

engine::GameObject* messageBox(engine::Transform* parent, const std::string& text, bool withCancel,
                               std::function<void()> confirm) {
    auto prefab = parent ? engine::Resources::load<engine::Prefab>("Message/MessageBoxVer002") : nullptr;
    engine::GameObject* box = prefab ? engine::instantiate(*prefab, parent) : nullptr;
    auto* message = box ? box->getComponent<MessageBoxVer002>() : nullptr;
    // A box without the component is still returned, but its text, cancel control and OK action
    // stay untouched.
    if (!message) return box;
    message->ShowText = text;
    if (engine::GameObject* cancel = message->Cancel.get()) cancel->setActive(withCancel);
    // No handler is added for an empty confirm, since calling an empty std::function throws.
    if (engine::EventTrigger* trigger = message->ButtonTrigger.get(); trigger && confirm)
        trigger->add(engine::EventTriggerType::PointerClick,
                     [confirm = std::move(confirm)](engine::PointerEventData&) { confirm(); });
    return box;
}

}  // namespace social
