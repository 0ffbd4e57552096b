#pragma once
// EngineService<S>: a frame system that components reach through the engine they live in.
// The first `S::of(engine)` adds it to the engine; it stays until the engine goes.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/FrameSystem.h"

namespace engine {

template <class S> class EngineService : public FrameSystem {
public:
    static S& of(Engine& engine) {
        if (S* s = find(engine)) return *s;
        return static_cast<S&>(engine.addSystem(std::make_unique<S>(engine)));
    }
    // The service of the current engine; nullptr when there is no engine.
    static S* current() { return Engine::current() ? &of(*Engine::current()) : nullptr; }
    static S* find(const Engine& engine) {
        for (auto& [e, s] : table())
            if (e == &engine) return static_cast<S*>(s);
        return nullptr;
    }

    Engine& engine() const { return engine_; }

protected:
    explicit EngineService(Engine& engine) : engine_(engine) { table().emplace_back(&engine, this); }
    ~EngineService() override {
        std::erase_if(table(), [this](const auto& entry) { return entry.second == this; });
    }

private:
    static std::vector<std::pair<const Engine*, EngineService*>>& table() {
        static std::vector<std::pair<const Engine*, EngineService*>> services;
        return services;
    }
    Engine& engine_;
};

}  // namespace engine
