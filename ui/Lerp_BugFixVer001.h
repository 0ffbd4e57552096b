#pragma once
// Lerp_BugFixVer001: the watchdog of the screen mask. Every 5 s of the engine clock while the
// mask is on it drops destroyed windows from the stack (the depth clamped to what is left)
// and, when no window is open and nothing tagged "Loading" exists, empties the stack and
// switches the mask off at its idle order.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

class Lerp_BugFixVer001 : public engine::Component {
public:
    engine::Ref<engine::Image> block_Massk;
    engine::Ref<engine::Canvas> block_massk_can;

    void CheckLerpObj();

protected:
    void start() override;

private:
    engine::Routine CheckBug();
};
