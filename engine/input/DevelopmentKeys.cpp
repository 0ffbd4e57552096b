/*
 * Puts one process-wide flag in front of the key reads; both setters combine it with kBuilt, so it
 * can open only where kBuilt is true.
 */
#include "engine/input/DevelopmentKeys.h"

namespace engine {
namespace {

bool& openFlag() {
    static bool flag = DevelopmentKeys::kBuilt;
    return flag;
}

}  // namespace

bool DevelopmentKeys::down(KeyCode key) {
    if constexpr (!kBuilt) {
        return false;
    } else {
        return openFlag() && Input::getKeyDown(key);
    }
}

bool DevelopmentKeys::open() { return kBuilt && openFlag(); }

void DevelopmentKeys::setOpen(bool open) { openFlag() = kBuilt && open; }

void DevelopmentKeys::reset() { openFlag() = kBuilt; }

}  // namespace engine
