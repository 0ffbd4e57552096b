#pragma once
// Canvas: the root of an interface tree. Screen canvases lay their tree over the screen
// (720 × 1280 units at the reference size, scaled to the screen's height); world-space
// canvases place it in the world, seen by the main camera. Canvases and sprite renderers
// share one sorting space: sorting layer, then sorting order. A nested canvas draws in
// its parent's order unless it overrides sorting.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

template <class T> class TypeBuilder;

class Canvas : public Component {
public:
    static void bind(TypeBuilder<Canvas>& type);

    static constexpr float referenceHeight = 1280;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    bool overrideSorting = false;
    std::string sortingLayerName = "Default";

    int sortingOrder = 0;
    // The order the canvas draws at: its own when it is a root or overrides sorting,
    // else its parent canvas's.
    int effectiveSortingOrder() const;
    const std::string& effectiveSortingLayer() const;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Units to pixels: the screen's height over the reference height for screen canvases,
    // 1 for world-space ones.
    float scaleFactor() const;
    // The canvas above an object (its own included), nullptr when none.
    static Canvas* of(const Component& component);

    // Fits a root screen canvas's rectangle to the screen.
    void fitToScreen();
};

}  // namespace engine
