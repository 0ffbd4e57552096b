/*
 * Turns the moment of start into a deadline and enables two images once it has passed.
 */
#include "shell/SaveTip.h"

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

// Replaces any bound value: started at 12.5 s, time becomes 13.5.
void SaveTip::start() { time = static_cast<float>(engine::Time::time()) + kDelaySeconds; }

void SaveTip::update() {
    // TooLong blocks the reveal but does not hide images already enabled.
    if (TooLong || engine::Time::time() < time) return;
    for (engine::Image* image : {img1.get(), img2.get()})
        if (image && !image->enabled()) image->setEnabled(true);
}

void SaveTip::bind(engine::TypeBuilder<SaveTip>& type) {
    type.field("time", &SaveTip::time)
        .field("particleSystem", &SaveTip::particleSystem)
        .field("img1", &SaveTip::img1)
        .field("img2", &SaveTip::img2)
        .field("TooLong", &SaveTip::TooLong);
}
