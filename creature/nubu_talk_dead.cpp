/*
 * Sets go_type after the delay, testing the reference again then, as the bubble may be missing.
 */
#include "creature/nubu_talk_dead.h"

#include "engine/core/Registry.h"
#include "ui/text_type_public.h"

void nubu_talk_dead::start() {
    Text_Type = getComponent<text_type_public>();
    invokeLater(
        [this] {
            if (text_type_public* bubble = Text_Type.get()) bubble->go_type = true;
        },
        0.2);
}

void nubu_talk_dead::bind(engine::TypeBuilder<nubu_talk_dead>&) {}
