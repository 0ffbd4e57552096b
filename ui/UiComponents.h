#pragma once
// The interface toolkit's registration list: its components under their own names; each binds
// the fields and methods scene and panel data may use. Clips and resources are given by resource
// path, handles by the local id of an object of the same file, enumerations by number.
namespace engine {
class Registry;
}

namespace ui {

void registerUiComponents(engine::Registry& registry);

}  // namespace ui
