/*
 * Writes the name text once in start, then moves its own object every frame to the measured end of
 * that text, so a later change of the text is followed without any event.
 */
#include "shell/Log_OutAutoSetPos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Utf8.h"
#include "model/Member_DataInfo.h"
#include "shell/CurrentMember.h"
#include "ui/TextSpacing.h"

void Log_OutAutoSetPos::start() {
    if (!MainCanvas)
        if (engine::GameObject* g = engine::GameObject::find("main_canvas"))
            MainCanvas = g->getComponent<engine::Canvas>();
    if (engine::Text* t = PlayerName.get()) t->text = std::string(kPrefix) + shell::currentMember().mbr_alias;
}

void Log_OutAutoSetPos::update() {
    engine::Text* name = PlayerName.get();
    if (!name) return;
    TextSpacing finder;
    // Counts decoded characters, not bytes: the prefix is 3 characters but 9 bytes in UTF-8, so
    // with the alias "ab" `last` is 5.
    const int last = static_cast<int>(engine::decodeUtf8(name->text).size());
    engine::Vector3 at = finder.GetPosAtText(MainCanvas.get(), name, last);
    at.x += Spacing;
    transform()->setPosition(at);
}

void Log_OutAutoSetPos::bind(engine::TypeBuilder<Log_OutAutoSetPos>& type) {
    type.field("PlayerName", &Log_OutAutoSetPos::PlayerName)
        .field("Spacing", &Log_OutAutoSetPos::Spacing)
        .field("MainCanvas", &Log_OutAutoSetPos::MainCanvas);
}
