/*
 * Sets up a whole creature stage in a constructor, so that a test body starts with the stage
 * already running. Control runs from stored data and player, through an optional scene, camera,
 * canvas and sounds, to build(), which wires the stage's fields and plays the first frame. Tests
 * then act on the stage or its touch areas, let time pass with frames(), and read the outcome from
 * the creature's record, the heart text, the upload count or the sound log. Objects are found by
 * name and place in the tree, so renaming or moving one here breaks those lookups. Tests that need
 * the message box or the mask call sceneParts() first.
 */
#pragma once
// A creature stage built object by object under the names the stage's parts look each other up
// by (panel root, controller "find_nubu_manager", creature "find_nubu_boss" with its heart
// anchors, "heart_club" with its text, fill, animator and particles, two touch areas two levels
// below the root), over a logged-in player with a living creature; both clocks manual.
#include <gtest/gtest.h>

#include <string>

#include "app/Registrations.h"
#include "creature/NuruStage_manager.h"
#include "creature/TouchAddInti.h"
#include "creature/TouchAddintiCry.h"
#include "creature/find_nubu_check.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Member_Mascot.h"
#include "state/FloatText.h"
#include "state/HubContext.h"
#include "state/Unlinked.h"
#include "state/earth_sql.h"
#include "tests/support/CleanWorld.h"
#include "tests/support/FarmPlayer.h"
#include "tests/support/KeyedDatabase.h"
#include "tests/support/ManualEngine.h"
#include "tests/support/TempFolder.h"
#include "ui/ui_message_manager.h"

namespace creaturetest {

// Counts the creature uploads.
struct CreatureUploads : Unlinked {
    int mascotUploads = 0;
    // Takes the place of the base's upload: nothing is kept but the count, and the list passed in
    // is left as it was.
    void WriteMemberMascot(std::vector<Member_Mascot>&) override { ++mascotUploads; }
};

class StageTest : public testsupport::CleanWorld {
protected:
    static constexpr double kFrame = 1.0 / 60;

    // `scene`: a scene of the game loaded first (the stage is built into it).
    explicit StageTest(const char* scene = nullptr) {
        // The database and the link come before the player enters, so that whatever entering
        // stores or sends meets the test's own.
        testsupport::installKeyedDatabase(temp.path() / "data");
        HubContext::setLink(&link);
        Member_Mascot m;
        m.mm_hp = Decimal::fromInt(100);
        // The same 50 that build() gives the stage as `intimae`, so record and stage start in
        // agreement.
        m.mm_intimate = Decimal::fromInt(50);
        testsupport::FarmPlayer().creature(m).enter();
        app::registerAllComponents(eng.registry());
        if (scene) {
            EXPECT_TRUE(eng.scenes().loadNow(scene)) << scene;
        }
        // Borrowed from the engine's audio system, which keeps the log that stops() counts.
        audio = engine::AudioSystem::of(eng).headless();

        engine::GameObject* camera = engine::GameObject::create("Main Camera");
        camera->setTag("MainCamera");
        camera->addComponent<engine::Camera>();
        auto* music = camera->addComponent<engine::AudioSource>();
        // Nothing plays by itself, here and for the four sources below, so the sounds a test sees
        // started were started by the code it runs.
        music->playOnAwake = false;
        music->setClip(engine::Resources::load<engine::AudioClip>("sound/bgm_farm"));
        canvas = engine::GameObject::createRect("main_canvas");
        canvas->addComponent<engine::Canvas>();
        // Each source sits on an object named like its clip, and that object name is what stops()
        // expects.
        for (const char* name : {"audio_nubu_music", "audio_nubu_wash", "audio_open", "audio_close"}) {
            auto* source = engine::GameObject::create(name)->addComponent<engine::AudioSource>();
            source->playOnAwake = false;
            source->setClip(engine::Resources::load<engine::AudioClip>(std::string("sound/") + name));
        }
        build();
    }
    ~StageTest() override {
        // The objects go while the engine, the link and the other members still live, so
        // components being removed can still use them. Only then is the link let go, before it is
        // destroyed as a member.
        for (engine::GameObject* root : eng.rootObjects()) eng.destroyImmediate(root);
        HubContext::setLink(nullptr);
    }

    void build() {
        // Carries the "(Clone)" ending of an instantiated prefab, because that is the name under
        // which an opened stage is looked up.
        root = engine::GameObject::createRect("find_nubuV2(Clone)", canvas->transform());
        root->addComponent<find_nubu_check>();
        engine::GameObject* manager = engine::GameObject::createRect("find_nubu_manager", root->transform());
        stage = manager->addComponent<NuruStage_manager>();
        boss = engine::GameObject::create("find_nubu_boss", root->transform());
        boss->transform()->setLocalPosition({0, 123, 0});
        // The anchors below are children and take on this scale: bone_1 at 0.3 lies 96 units above
        // the creature's centre, heartpos 80 to the right and 128 above.
        boss->transform()->setLocalScale({320, 320, 1});
        auto* sprite = boss->addComponent<engine::SpriteRenderer>();
        engine::GameObject::create("bone_1", boss->transform())->transform()->setLocalPosition({0, 0.3f, 0});
        engine::GameObject::create("heartpos", boss->transform())->transform()->setLocalPosition({0.25f, 0.4f, 0});
        club = engine::GameObject::createRect("heart_club", root->transform());
        auto* text = engine::GameObject::createRect("heart_text", club->transform())->addComponent<engine::Text>();
        text->transform()->setLocalScale({0.1f, 0.1f, 1});
        auto* fill =
            engine::GameObject::createRect("find_nubu_intimate_img", club->transform())->addComponent<engine::Image>();
        fill->fillAmount = 0.5f;
        auto* animator = engine::GameObject::createRect("heart", club->transform())->addComponent<engine::Animator>();
        engine::GameObject* parti = engine::GameObject::createRect("heart_parti", club->transform());
        parti->addComponent<engine::ParticleSystem>();
        auto* effect = engine::GameObject::createRect("heart_text_effect", club->transform())
                           ->addComponent<engine::ParticleSystem>();
        // Kept from starting by itself, so a playing effect means that the stage started it.
        effect->playOnAwake = false;
        heartAdd = engine::GameObject::createRect("heartAdd", club->transform())->addComponent<engine::Image>();
        engine::GameObject* touches = engine::GameObject::createRect("touch_club", root->transform());
        body = engine::GameObject::createRect("touch_body", touches->transform())->addComponent<TouchAddInti>();
        face = engine::GameObject::createRect("touch_face", touches->transform())->addComponent<TouchAddintiCry>();

        // The references a scene file would carry are filled in by hand, all before the step at
        // the end, since the components start in that step.
        stage->intimae = 50;
        stage->heart_text = text;
        stage->img = fill;
        stage->heart_ani = animator;
        stage->heart_parti = parti;
        stage->heart_text_effect = effect;
        stage->ui_hart_club = club;
        stage->find_nubu_boss = sprite;
        stage->NuruObj = boss;
        stage->music_nubu = "obj/nubu_music";
        eng.step(1, kFrame);
    }

    // The farm scene's message box, mask canvas and the canvas the music panel goes under.
    void sceneParts() {
        // A void function, as ASSERT_TRUE requires: a prefab that fails to load records the
        // failure and leaves this function early, but the calling test runs on.
        for (const char* name : {"ui/ui_message_manager", "ui/block_massk_can"}) {
            auto prefab = engine::Resources::load<engine::Prefab>(name);
            ASSERT_TRUE(prefab) << name;
            engine::GameObject* g = engine::instantiate(*prefab);
            ASSERT_TRUE(g) << name;
            // substr(3) cuts off "ui/", so "ui/block_massk_can" becomes "block_massk_can". The
            // bare name replaces the one given on instantiation, and message() and maskOrder()
            // search for it.
            g->setName(std::string(name).substr(3));
        }
        engine::GameObject::createRect("canvas_500")->addComponent<engine::Canvas>();
        eng.step(1, kFrame);
    }
    // The text of the scene's message box (set empty by a test before it acts).
    static engine::Text* message() {
        // Null until sceneParts() has run, so a test that skips that call must not use the result
        // unchecked.
        engine::GameObject* g = engine::GameObject::find("ui_message_manager");
        auto* box = g ? g->getComponent<ui_message_manager>() : nullptr;
        return box ? box->message_text.get() : nullptr;
    }
    // Stops sent to the sound source of that object.
    int stops(const std::string& source) const {
        // Counts from the start of the log, so a test interested in one action compares the count
        // before and after it.
        int n = 0;
        for (const auto& e : audio->entries())
            if (e.kind == engine::HeadlessAudio::Kind::Stop && e.source == source) ++n;
        return n;
    }
    static int maskOrder() {
        // -1 stands for a missing mask; where the mask exists it must carry a Canvas.
        engine::GameObject* g = engine::GameObject::find("block_massk_can");
        return g ? g->getComponent<engine::Canvas>()->sortingOrder : -1;
    }

    void frames(double seconds) {
        // Rounds to the nearest whole frame: 0.5 seconds are 30 frames, 0.01 seconds one, and less
        // than half a frame none. Each frame is a step of its own, so components update at the
        // usual rate.
        const int n = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < n; ++i) eng.step(1, kFrame);
    }
    // A reference into the shared list, not a copy: writing to it changes the player's creature,
    // and it must not be held across a change of the list.
    Member_Mascot& creature() { return earth_sql::pubMemberMascot.front(); }
    // The intimacy in the player's record, which may differ from the number the stage keeps in
    // `intimae`.
    float stored() { return FloatText::toFloat(creature().mm_intimate); }
    std::string heartText() const { return stage->heart_text->text; }
    // The hearts now rising from the creature's anchor.
    int hearts(const char* anchor) const {
        // Searched below the creature. -1 means there is no such anchor, which keeps a misspelt
        // name apart from 0, an anchor without hearts.
        engine::Transform* at = boss->transform()->find(anchor);
        return at ? at->childCount() : -1;
    }

    // Declared before the engine and so destroyed after it: the folder with the database outlasts
    // everything the engine runs.
    TempFolder temp;
    // Built before the constructor's body, which already needs it to create objects. The fixed
    // seed and start time make each run repeat the last.
    engine::Engine eng{testsupport::manualOptions(7, engine::DateTime::fromParts(2024, 6, 3, 10, 0, 0))};
    engine::HeadlessAudio* audio = nullptr;
    // Destroyed before the engine, since members go in reverse order; hence the destructor lets go
    // of it by hand.
    CreatureUploads link;
    // This pointer and those below are borrowed: the engine owns the objects, and they dangle once
    // a test destroys the stage.
    engine::GameObject* canvas = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* boss = nullptr;
    engine::GameObject* club = nullptr;
    engine::Image* heartAdd = nullptr;
    NuruStage_manager* stage = nullptr;
    TouchAddInti* body = nullptr;
    TouchAddintiCry* face = nullptr;
};

}  // namespace creaturetest
