#pragma once
// What the social panels share of their widgets: texts and head pictures of a row's children
// by path, emptying a parent, copying a row template, and the caller box with its OK action.
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
struct Member_DataInfo;
class QelPhoton_Manager;

namespace social {

// The player's member record (the server link's, or the hub's local one).
Member_DataInfo& self();
// The server link, or null while there is none.
QelPhoton_Manager* link();

// The text of the child at `path` (or of `root` itself for an empty path); nothing when
// there is no such text.
void setText(engine::GameObject& root, std::string_view path, const std::string& value);
// The picture of the image at `path`.
void setSprite(engine::GameObject& root, std::string_view path, const std::string& sprite);
// Shows or hides the child at `path`.
void setChildActive(engine::GameObject& root, std::string_view path, bool on);
// Destroys every child of `parent`.
void destroyChildren(engine::Transform* parent);
// A shown copy of `rowTemplate` under `parent`.
engine::GameObject* addRow(const engine::GameObject* rowTemplate, engine::Transform* parent);
// The caller box "Message/MessageBoxVer002" under `parent`, with the cancel control shown or
// hidden and `confirm` run by its OK control.
engine::GameObject* messageBox(engine::Transform* parent, const std::string& text, bool withCancel,
                               std::function<void()> confirm = {});

}  // namespace social
