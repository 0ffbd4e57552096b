#pragma once
// The engine core's registration list: component types every scene file may use.
namespace engine {

class Registry;

// "Transform" and "RectTransform" (their placement fields are read by the scene loader;
// a RectTransform's "rect" object may set anchorMin, anchorMax, pivot, sizeDelta and
// anchoredPosition).
void registerCoreComponents(Registry& registry);

}  // namespace engine
