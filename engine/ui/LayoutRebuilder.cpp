#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {
// Children before parents; the rectangles already follow their parents (the fitters and
// groups change only their own subtrees, so a child's placement stays as it was brought).
void fitAndArrange(RectTransform& r) {
    GameObject* g = r.gameObject();
    if (!g->activeInHierarchy()) return;
    for (Transform* c : r.children())
        if (auto* child = componentCast<RectTransform>(c)) fitAndArrange(*child);
    ContentSizeFitter* fitter = g->getComponent<ContentSizeFitter>();
    LayoutGroup* group = g->getComponent<LayoutGroup>();
    if (fitter && fitter->enabled()) fitter->fit();
    if (group && group->enabled()) {
        group->arrange();
        // Children sized by the group may have fitted contents of their own.
        for (Transform* c : r.children())
            if (auto* child = componentCast<RectTransform>(c)) child->updateLayout();
    }
}
}  // namespace

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& root) {
    if (!root.gameObject()->activeInHierarchy()) return;
    root.updateLayout();
    fitAndArrange(root);
}

}  // namespace engine
