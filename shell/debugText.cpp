#include "shell/debugText.h"

#if NURUFARM_DEVELOPER
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "state/earth_sql.h"

void debugText::update() {
    if (auto* text = gameObject()->getComponent<engine::Text>()) text->text = earth_sql::getSQLitePath();
}

void debugText::bind(engine::TypeBuilder<debugText>&) {}

#endif
