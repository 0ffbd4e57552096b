#include "platform/WebTransfers.h"

#include "engine/Engine.h"

#include <algorithm>

namespace platform {
namespace {

// The system added to the current engine; cleared when that engine destroys it.
WebTransfers* installed = nullptr;
engine::Engine* installedOn = nullptr;

}  // namespace

WebTransfers::~WebTransfers() {
    if (installed == this) {
        installed = nullptr;
        installedOn = nullptr;
    }
}

void WebTransfers::track(const WebGetPtr& get) {
    engine::Engine* current = engine::Engine::current();
    if (!current || get->isDone()) return;
    if (!installed || installedOn != current) {
        installed = static_cast<WebTransfers*>(&current->addSystem(std::make_unique<WebTransfers>()));
        installedOn = current;
    }
    installed->pending_.push_back(get);
}

void WebTransfers::beforeUpdate() {
    // Completion callbacks may start further GETs, so the list is taken before polling.
    auto polling = std::move(pending_);
    pending_.clear();
    for (auto& weak : polling) {
        auto get = weak.lock();
        if (get && !get->poll()) pending_.push_back(get);
    }
}

}  // namespace platform
