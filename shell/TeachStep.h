#pragma once
// TeachStep: what every step object of the newcomer tutorial shares. A step object shows its
// hints, waits for its condition and then asks the farm-scene hub for the next message and goes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}  // namespace engine

class TeachStep : public engine::Component {
public:
    // A blocking cover, the hint objects (hands, arrows, bubbles), the hint images, an object
    // whose presence keeps step 0's hints back, and a flag of the step's own.
    engine::Ref<engine::GameObject> Mask;
    std::vector<engine::Ref<engine::GameObject>> TeachUI;
    std::vector<engine::Ref<engine::Image>> IMG;
    engine::Ref<engine::GameObject> NubuUI;
    bool OK = false;

    // The object of the creature stage's controller (either stage version).
    static constexpr const char* kStageController = "find_nubu_manager";

protected:
    // Every hint off, every hint image hidden.
    void hideHints();
    void hint(std::size_t index, bool shown);
    void image(std::size_t index, bool shown);
    void mask(bool shown);
    // The next message of the hub, then this step object goes.
    void next();
    // Hints 0 and 1 off, 2 and 3 on, image 0 off, image 1 on.
    void hintSwap();
    // The camera flies to the field and the seed bar opens.
    void seedBar();
    // The creature stage slides in.
    void openStage();
    // When the creature stage is open, its controller ends its scene and the stage slides out.
    static void closeStage();
    // Calls a method of the creature stage's controller by name; false when the stage is not open.
    static bool stageCall(const char* method);
};
