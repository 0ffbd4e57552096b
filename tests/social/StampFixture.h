/*
 * Opens the stamp panel from its prefab and gives tests short ways to prepare its save data and
 * read what it shows. Codes and save keys are all built from the one event code, so a test's
 * stored data and the panel's slots use the same names. Anything to be found at the start must be
 * saved before openPanel and the first step after it. The readers look the objects up anew at each
 * call and hold no state.
 */
#pragma once
// The stamp event panel "Work/QRStamp_01" opened as a system mail opens it (at the top level,
// named with the event code before its first frame), and what the test reads of it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "platform/services/Services.h"
#include "social/ScanCamera.h"

namespace socialtest {

constexpr const char* kEvent = "QRStamp_01";

inline std::string piece(int n) { return std::string(kEvent) + "-" + std::to_string(n); }

// Both ends are included and each code is followed by a comma, the last one too: pieces(1, 2)
// gives "QRStamp_01-1,QRStamp_01-2,". With from above to, the text is empty.
inline std::string pieces(int from, int to) {
    std::string all;
    for (int i = from; i <= to; ++i) all += piece(i) + ",";
    return all;
}

inline platform::SaveStore& store() { return platform::Services::current().saveStore; }
inline std::string codesKey() { return std::string(kEvent) + "?tag=info_json"; }
inline std::string statusKey() { return std::string(kEvent) + "?tag=SaveStatus"; }
inline std::string storedCodes() { return store().load(codesKey()).value_or("<none>"); }
inline std::string storedStatus() { return store().load(statusKey()).value_or("<none>"); }

// Returns null when the prefab is missing. No frame is run here, so the caller can still change
// things before the panel starts.
inline ScanCamera* openPanel(const std::string& name = kEvent) {
    auto prefab = engine::Resources::load<engine::Prefab>(std::string("Work/") + kEvent);
    if (!prefab) return nullptr;
    engine::GameObject* panel = engine::instantiate(*prefab);
    panel->setName(name);
    return panel->getComponent<ScanCamera>();
}

inline engine::GameObject* part(ScanCamera* panel, const std::string& path) {
    engine::Transform* t = panel->transform()->find("Canvas (1)/" + path);
    return t ? t->gameObject() : nullptr;
}

// The slot itself stays in place. Its first child is the picture, and that child's own active flag
// is what counts. A missing slot reads as not shown.
inline bool pictureShown(ScanCamera* panel, int n) {
    engine::GameObject* slot = part(panel, "Pinto/" + piece(n));
    return slot && slot->transform()->child(0)->gameObject()->activeSelf();
}

inline int picturesShown(ScanCamera* panel) {
    int n = 0;
    for (int i = 1; i <= ScanCamera::kPieces; ++i) n += pictureShown(panel, i);
    return n;
}

inline bool shown(ScanCamera* panel, const std::string& path) {
    engine::GameObject* g = part(panel, path);
    return g && g->activeSelf();
}

// The search includes inactive objects, so the text can be read while its part is hidden.
inline std::string textOf(ScanCamera* panel, const std::string& path) {
    engine::GameObject* g = part(panel, path);
    auto* t = g ? g->getComponentInChildren<engine::Text>(true) : nullptr;
    return t ? t->text : "<none>";
}

}  // namespace socialtest
