/*
 * Turns the cause of death in the local record into a title and a line of text, once, when the
 * component starts.
 */
#include "creature/CauseOfDead.h"

#include <string>

#include "engine/core/Registry.h"
#include "engine/ui/Text.h"
#include "state/LocalInfo.h"
#include "state/earth_sql.h"

void CauseOfDead::start() {
    const std::string cause = earth_sql::LoadLoacalInfo().CauseOfDeath;
    // Kept for any cause not matched below, with an empty body that clears the label.
    std::string title = "努嚕死亡", body;
    if (cause == "他殺") {
        title = cause;
        body = "兇手是蟲怪";
    } else if (cause == "餓死") {
        title = cause;
        body = "主人不盡責";
    }
    if (engine::Text* t = Title.get()) t->text = title;
    if (engine::Text* t = Body.get()) t->text = body;
}

void CauseOfDead::bind(engine::TypeBuilder<CauseOfDead>& type) {
    type.field("Title", &CauseOfDead::Title).field("Body", &CauseOfDead::Body);
}
