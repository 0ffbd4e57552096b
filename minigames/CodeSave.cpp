/*
 * Takes its picture from the Solt3x3 above it; without one, or with no sprites, the tile keeps
 * Code 0 and its old name.
 */
#include "minigames/CodeSave.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "minigames/Solt3x3.h"
#include "state/HubContext.h"

void CodeSave::start() {
    const Solt3x3* machine = getComponentInParent<Solt3x3>();
    if (!machine || machine->sprites.empty()) return;
    // With 9 sprites the draw gives 0 to 8, so Code becomes 1 to 9.
    const int a = HubContext::random().range(0, static_cast<int>(machine->sprites.size()));
    if (auto* image = getComponent<engine::Image>()) image->sprite = machine->sprites[static_cast<std::size_t>(a)];
    Code = a + 1;
    gameObject()->setName(std::to_string(Code));
}

void CodeSave::bind(engine::TypeBuilder<CodeSave>& type) { type.field("Code", &CodeSave::Code); }
