/*
 * Wraps the repaint callback in painting_, so its drawing reaches target_ just before the pixels
 * are read.
 */
#include "app/OnDemandPainter.h"

namespace app {

void OnDemandPainter::paint() {
    // With no repaint set, target_ is read as it stands.
    if (!repaint_) return;
    painting_ = true;
    repaint_();
    painting_ = false;
}

std::vector<std::uint8_t> OnDemandPainter::readPixels() {
    paint();
    return target_.readPixels();
}

bool OnDemandPainter::savePng(const std::string& file) {
    paint();
    return target_.savePng(file);
}

}  // namespace app
