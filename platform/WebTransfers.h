#pragma once

#include "engine/core/FrameSystem.h"
#include "platform/WebGet.h"

#include <memory>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

// The per-frame system that advances the awaited GETs of one engine. It holds them weakly: a
// GET nobody waits for any more is destroyed by its owner, which cancels the transfer.
class WebTransfers : public engine::FrameSystem {
public:
    ~WebTransfers() override;

    // Advances the GET every frame of the current engine (added to it on first use). Without a
    // current engine nothing is done.
    static void track(const WebGetPtr& get);

    void beforeUpdate() override;
    size_t pending() const { return pending_.size(); }

private:
    std::vector<std::weak_ptr<WebGet>> pending_;
};

}  // namespace platform
