#pragma once
// The screen as the game reads it: size in pixels, the rendering resolution it may ask
// for, the device model, and the reference shape of the game's portrait panels (720 units
// wide, height / width = 1.77).
#include <string>

namespace engine {

class Screen {
public:
    static constexpr float referenceWidth = 720;
    static constexpr float referenceAspect = 1.77f;

    static int width();
    static int height();
    // Asks for a rendering resolution; the backend applies it (the window resizes its
    // drawing surface, headless renders at that size) from the next frame.
    static void setResolution(int width, int height, bool fullScreen, int refreshRate = 60);
    static bool fullScreen();
    // The backend reports the size it draws at.
    static void setSize(int width, int height);
    // A requested resolution not yet applied (false when none).
    static bool takeRequestedResolution(int& width, int& height);

    static const std::string& deviceModel();
    static void setDeviceModel(std::string model);

    // The start-of-run size, model and no requested resolution (tests).
    static void reset();
};

}  // namespace engine
