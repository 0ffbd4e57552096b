/*
 * Rebuilds a layout at once by walking the tree of rectangles from the given root. Inactive
 * objects are skipped with all that is below them, and children that are not RectTransforms end
 * the walk on their branch.
 */
#include "engine/LayoutRebuilder.h"

#include "engine/ContentSizeFitter.h"
#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"

namespace engine {

namespace {
void rebuild(RectTransform& r) {
    GameObject* g = r.gameObject();
    if (!g->activeInHierarchy()) return;
    r.updateLayout();
    for (Transform* c : r.children())
        if (auto* child = dynamic_cast<RectTransform*>(c)) rebuild(*child);
    // Runs after the children, so their own layout is done, and before the group, which then
    // arranges inside the fitted size.
    ContentSizeFitter* fitter = g->getComponent<ContentSizeFitter>();
    LayoutGroup* group = g->getComponent<LayoutGroup>();
    if (fitter && fitter->enabled()) fitter->fit();
    if (group && group->enabled()) {
        group->arrange();
        // Children sized by the group may have fitted contents of their own.
        for (Transform* c : r.children())
            if (auto* child = dynamic_cast<RectTransform*>(c)) child->updateLayout();
    }
}
}  // namespace

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& root) { rebuild(root); }

}  // namespace engine
