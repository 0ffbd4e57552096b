/*
 * Builds the world each toolkit test starts in and offers helpers to add sounds, count plays and
 * turn on drawing. The constructor installs the services, resets the static screen values,
 * registers the components, creates the scene and steps once, so a test body meets objects that
 * have already started. After that, time moves only when a test steps the engine. Tests share the
 * scene through the protected pointers, and drawing stays off until enableDrawing is called.
 */
#pragma once
// A headless world for the toolkit: manual clocks, the game's own resources, every component
// registered, the recording sound backend, and a scene with the screen mask on its canvas,
// the window sounds and a main canvas.
#include "app/LinkLayers.h"
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/InterfaceComponents.h"
#include "engine/MotionComponents.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/backend/SdlPainter.h"
#include "engine/core/CoreComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/draw/DrawSystem.h"
#include "engine/draw/Font.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/services/Services.h"
#include "state/earth_sql.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/ManualEngine.h"
#include "ui/UiComponents.h"
#include "ui/block_massk_can.h"
#include "ui/massk_con.h"
#include "ui/save_last_ui.h"

namespace uitest {

// The start time is fixed, so results do not depend on the machine's clock. NURUFARM_SOURCE_DIR
// must be a string literal from the build, because it is joined to "/assets" at compile time.
inline engine::EngineOptions manualOptions() {
    return testsupport::manualOptions(7, engine::DateTime::fromParts(2024, 3, 1, 8, 0, 0),
                                      NURUFARM_SOURCE_DIR "/assets");
}

// The order of the data members matters: they are destroyed in reverse, so the engine goes before
// the font, the painter and the temporary folder.
class ToolkitFixture : public testsupport::CleanWorld {
protected:
    ToolkitFixture() {
        platform::Settings settings;
        // Both service folders lie in the temporary folder, so stored settings never reach a real
        // profile. The engine's own resources still come from the source tree, through
        // manualOptions().
        settings.set("data_dir", (temp.path() / "data").string());
        settings.set("asset_dir", (temp.path() / "assets").string());
        platform::Services::install(std::make_unique<platform::Services>(settings));
        // These are statics and outlive a test. They are set back to the reference screen because
        // the fitting tests change them.
        earth_sql::Aspectratio = 1.77f;
        earth_sql::AutoSize = 1;
        // Registration comes before any test loads a prefab, since a prefab's components are
        // created through the registry.
        engine::registerCoreComponents(eng.registry());
        engine::registerInterfaceComponents(eng.registry());
        engine::registerMotionComponents(eng.registry());
        ui::registerUiComponents(eng.registry());
        app::linkLayers();
        audio = engine::AudioSystem::of(eng).headless();

        maskCanvas = engine::GameObject::createRect("block_massk_can");
        maskCanvas->addComponent<engine::Canvas>()->sortingOrder = 129;
        maskCanvasComponent = maskCanvas->addComponent<block_massk_can>();
        engine::GameObject* maskObject = engine::GameObject::createRect("block_massk", maskCanvas->transform());
        mask = maskObject->addComponent<engine::Image>();
        maskObject->addComponent<massk_con>();
        // The window sounds are looked up by object name, so these names must stay as they are.
        sound("audio_open");
        sound("audio_close");
        mainCanvas = engine::GameObject::createRect("main_canvas");
        mainCanvas->addComponent<engine::Canvas>();
        // Lets the scene's components start before the test body runs.
        eng.step();
    }
    // Creates a silent source with the clip "sound/" + name. plays(name) then counts it under the
    // same short name.
    engine::AudioSource* sound(const std::string& name) {
        engine::GameObject* g = engine::GameObject::create(name);
        auto* source = g->addComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->setClip(engine::AudioClip::named("sound/" + name));
        return source;
    }
    // Gives 0 when there is no headless backend, instead of dereferencing null.
    int plays(const std::string& name) const { return audio ? audio->plays(name) : 0; }
    // Reads through maskCanvas, so it must not be called once a test has destroyed that canvas, as
    // ScreenshotTest does.
    int canvasOrder() const { return maskCanvas->getComponent<engine::Canvas>()->sortingOrder; }

    // Draws every frame into an off-screen picture of width × height pixels.
    void enableDrawing(int width, int height) {
        // The screen and the picture get the same size, so layout and pixels agree. Call this at
        // most once per test: the draw system keeps a reference to *painter, and a second call
        // would replace the painter under it.
        engine::Screen::setSize(width, height);
        painter = engine::SdlPainter::offscreen(width, height);
        font = engine::Font::open(engine::Font::defaultPath);
        engine::Text::setDefaultFont(font);
        eng.addSystem(std::make_unique<engine::DrawSystem>(*painter, font));
    }

    TempFolder temp;
    // Declared before the engine, whose draw system holds textures of it.
    std::unique_ptr<engine::SdlPainter> painter;
    std::shared_ptr<engine::Font> font;
    engine::Engine eng{manualOptions()};
    engine::HeadlessAudio* audio = nullptr;
    // Non-owning pointers into the scene. Destroying maskCanvas also ends the use of
    // maskCanvasComponent and mask, which belong to it and its child.
    engine::GameObject* maskCanvas = nullptr;
    block_massk_can* maskCanvasComponent = nullptr;
    engine::Image* mask = nullptr;
    engine::GameObject* mainCanvas = nullptr;
};

}  // namespace uitest

namespace uitest {

using testsupport::CapturedLog;

}  // namespace uitest
