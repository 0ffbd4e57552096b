/*
 * Logs resource counts at start, then unloads what is unused; afterwards it polls two keys each
 * frame that call the same methods bound by name for the scene's controls. The code is compiled
 * when NURUFARM_DEVELOPER is nonzero.
 */
#include "shell/MemoryTest.h"

#if NURUFARM_DEVELOPER
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/draw/Material.h"
#include "engine/draw/Sprite.h"
#include "engine/input/DevelopmentKeys.h"

void MemoryTest::start() {
    if (engine::Resources* resources = engine::Resources::current())
        engine::Log::info("memory: ", resources->loadedCount<engine::Material>(), " materials, ",
                          resources->loadedCount<engine::Sprite>(), " pictures loaded");
    // Comes after the log line, so the counts still include resources that nothing holds.
    Release();
}

void MemoryTest::update() {
    if (engine::DevelopmentKeys::down(engine::KeyCode::Q)) Back();
    if (engine::DevelopmentKeys::down(engine::KeyCode::W)) Release();
}

void MemoryTest::Back() { engine::SceneManager::loadScene(kFarmScene); }

void MemoryTest::Release() {
    if (engine::Resources* resources = engine::Resources::current()) resources->unloadUnused();
}

void MemoryTest::bind(engine::TypeBuilder<MemoryTest>& type) {
    type.method("Back", &MemoryTest::Back).method("Release", &MemoryTest::Release);
}

#endif
