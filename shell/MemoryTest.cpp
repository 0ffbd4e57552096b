#include "shell/MemoryTest.h"

#if NURUFARM_DEVELOPER
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/draw/Material.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Input.h"

void MemoryTest::start() {
    if (engine::Resources* resources = engine::Resources::current())
        engine::Log::info("memory: ", resources->loadedCount<engine::Material>(), " materials, ",
                          resources->loadedCount<engine::Sprite>(), " pictures loaded");
    Release();
}

void MemoryTest::update() {
    if (engine::Input::getKeyDown(engine::KeyCode::Q)) Back();
    if (engine::Input::getKeyDown(engine::KeyCode::W)) Release();
}

void MemoryTest::Back() { engine::SceneManager::loadScene(kFarmScene); }

void MemoryTest::Release() {
    if (engine::Resources* resources = engine::Resources::current()) resources->unloadUnused();
}

void MemoryTest::bind(engine::TypeBuilder<MemoryTest>& type) {
    type.method("Back", &MemoryTest::Back).method("Release", &MemoryTest::Release);
}

#endif
