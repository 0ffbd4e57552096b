// The temple of the map "cwh_2" from its scene file, drawn off screen with its rendered
// pictures: the censer's icons by the camera's distance, the camera's flight to the censer, the
// incense dropped on "CenserTrigger" through the 3D ray (and beside it), the smoke, the hint
// before all sticks burn, the divination blocks falling onto the floor, the donation panel. The
// pictures of the temple are written to the temporary folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "economy/AddXinXinICon.h"
#include "economy/Censer.h"
#include "economy/UI_GiveGodMoney.h"
#include "engine/core/SceneManager.h"
#include "engine/draw/Camera.h"
#include "engine/input/DevelopmentKeys.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "farm/FarmCamera.h"
#include "model/Member_DataInfo.h"
#include "platform/services/Services.h"
#include "tests/farm/PictureFixture.h"

namespace {

int eventsNamed(const std::string& name) {
    int n = 0;
    for (const auto& e : platform::Services::current().analytics.events()) n += e.name == name;
    return n;
}

class TempleSceneTest : public picturetest::PictureTest {
protected:
    TempleSceneTest() {
        useRenderedPictures(NURUFARM_PICTURES_DIR);
        engine.addSystem(std::make_unique<engine::InputSystem>());
        link.member.mbr_id = "A1001";
        link.member.mbr_farm_coin = 120;
    }
    void load() {
        ASSERT_TRUE(engine.scenes().loadNow("cwh_2"))
            << (engine.scenes().lastError() ? engine.scenes().lastError()->describe() : std::string());
        if (engine::GameObject* photon = engine::GameObject::find("PhotonManager")) engine.destroyImmediate(photon);
        engine.step(120);
        censer = engine::GameObject::find("censer")->getComponent<Censer>();
        icon = engine::GameObject::find("xin_icon")->getComponent<AddXinXinICon>();
        ASSERT_TRUE(censer && icon);
    }
    // The screen point of a world object through the main camera.
    static engine::Vector2 onScreen(const char* name) {
        const engine::Vector3 p =
            engine::Camera::main()->worldToScreenPoint(engine::GameObject::find(name)->transform()->position());
        return {p.x, p.y};
    }
    // The pointer (the mouse on a desktop) at a screen point from the next frame on.
    void pointAt(engine::Vector2 at) {
        engine::Input::setMouse(at, false, false, false);
        engine.step(1);
    }
    // Presses the incense icon and lets go at a screen point.
    void dropAt(engine::Vector2 at) {
        pointAt(at);
        icon->StopMoveCamera();
        engine.step(2);
        icon->GoMoveCamera();
        engine.step(20);
    }
    static int lit() {
        int n = 0;
        for (const auto& s : AddXinXinICon::AllXinXin) n += s && s->activeSelf();
        return n;
    }
    void save(const char* name) { painter->savePng((std::filesystem::temp_directory_path() / name).string()); }

    Censer* censer = nullptr;
    AddXinXinICon* icon = nullptr;
};

TEST_F(TempleSceneTest, TheCameraFliesToTheCenserWhoseIconsGrowInAndIncenseDropsOnItsTrigger) {
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    load();
    ASSERT_EQ(AddXinXinICon::AllXinXin.size(), 3u);
    EXPECT_EQ(lit(), 0) << "a new player's sticks were never lit";
    engine::GameObject* ask = censer->ControSize.at(0).get();
    EXPECT_NEAR(ask->transform()->localScale().x, 0, 1e-3) << "far from the censer the icons are gone";
    EXPECT_FALSE(censer->Smoke->isPlaying());
    save("nurufarm-temple-far.png");

    censer->ClickCenser();
    engine.step(30);
    const engine::Vector3 half = engine::Camera::main()->transform()->position();
    engine.step(60);
    const engine::Vector3 at = censer->transform()->position() + censer->MovePos;
    const engine::Vector3 camera = engine::Camera::main()->transform()->position();
    EXPECT_LT(engine::Vector3::distance(camera, at), 0.3f) << "flown in a second";
    EXPECT_GT(engine::Vector3::distance(half, at), 1) << "not at once";
    EXPECT_NEAR(ask->transform()->localScale().x, censer->SizeSave[0].x, 1e-3) << "near, the icons grew in";

    // Let go beside the censer: the incense is discarded.
    dropAt({20, 20});
    EXPECT_EQ(lit(), 0);
    EXPECT_FALSE(icon->ColonXin) << "the dragged copy is gone";
    EXPECT_TRUE(FarmCamera::MoveEnable);
    EXPECT_EQ(eventsNamed("點擊插香"), 0);

    // Pressed, the copy floats on the touch ray and the camera holds still.
    pointAt(onScreen("CenserTrigger"));
    icon->StopMoveCamera();
    EXPECT_FALSE(FarmCamera::MoveEnable);
    ASSERT_TRUE(icon->ColonXin);
    EXPECT_TRUE(icon->ColonXin->activeInHierarchy()) << "a copy of the hidden template, shown";
    const engine::Ray ray = engine::Camera::main()->screenPointToRay(onScreen("CenserTrigger"));
    EXPECT_LT(engine::Vector3::distance(icon->ColonXin->transform()->position(),
                                        ray.origin + ray.direction * icon->ScaleOfXinxin),
              1e-3);
    icon->GoMoveCamera();
    EXPECT_EQ(lit(), 1);
    engine.step(30);
    EXPECT_TRUE(censer->Smoke->isPlaying()) << "a burning stick smokes";

    // Before all three burn, asking the god shows the hint instead; a second tap does nothing.
    engine::GameObject* tip = censer->Tip.get();
    censer->ClickAskGod();
    engine.step(15);
    EXPECT_NEAR(tip->transform()->localScale().x, 1.5f, 1e-3);
    engine.step(60 * 4);
    censer->ClickAskGod();
    engine.step(90);
    EXPECT_NEAR(tip->transform()->localScale().x, 0, 1e-3) << "gone five seconds after the first tap";
    EXPECT_FALSE(censer->NowBanana1);

    dropAt(onScreen("CenserTrigger"));
    dropAt(onScreen("CenserTrigger"));
    EXPECT_EQ(lit(), 3);
    EXPECT_EQ(eventsNamed("點擊插香"), 3);
    save("nurufarm-temple-sticks.png");
}

// Key A flies the camera to the censer and key Q hides the sticks in a developer build only.
TEST_F(TempleSceneTest, TheCenserAndStickKeysActOnlyThroughTheDevelopmentGate) {
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "developer build" : "release build");
        load();
        ASSERT_FALSE(HasFatalFailure());
        engine::DevelopmentKeys::setOpen(open);
        engine::Transform* view = engine::Camera::main()->transform();
        // A developer build's Q also leaves the farm for the developer scene; that tool stays out.
        if (engine::GameObject* tools = engine::GameObject::find("SomeTest(Clone)")) engine.destroyImmediate(tools);
        const engine::Vector3 camera = view->position();
        censer->ClickCenser();
        engine.step(90);
        dropAt(onScreen("CenserTrigger"));
        const int burning = lit();
        ASSERT_GE(burning, 1);
        view->setPosition(camera);
        for (engine::KeyCode key : {engine::KeyCode::A, engine::KeyCode::Q}) {
            engine::Input::setKey(key, true);
            engine.step(1);
            engine::Input::setKey(key, false);
        }
        engine.step(90);
        const engine::Vector3 at = censer->transform()->position() + censer->MovePos;
        EXPECT_EQ(engine::Vector3::distance(view->position(), at) < 0.3f, open);
        if (!open) {
            EXPECT_EQ(view->position(), camera);
        }
        EXPECT_EQ(lit(), open ? 0 : burning);
    }
}

TEST_F(TempleSceneTest, WithAllSticksBurningTheBlocksAreThrownAndFallOntoTheFloor) {
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    load();
    censer->ClickCenser();
    engine.step(90);
    for (int i = 0; i < 3; ++i) icon->AddXinXinInXinLu();
    engine.step(10);

    censer->ClickAskGod();
    ASSERT_TRUE(censer->NowBanana1 && censer->NowBanana2);
    EXPECT_EQ(eventsNamed("點擊擲筊"), 1);
    const engine::GameObject* first = censer->NowBanana1.get();
    for (const auto& [thrown, tpl] : {std::pair{censer->NowBanana1.get(), censer->banana1.get()},
                                      std::pair{censer->NowBanana2.get(), censer->banana2.get()}}) {
        EXPECT_TRUE(thrown->activeSelf());
        EXPECT_FALSE(tpl->activeSelf()) << "the template stays";
        EXPECT_EQ(thrown->transform()->position(), tpl->transform()->position());
        float turn = thrown->transform()->eulerAngles().z - tpl->transform()->eulerAngles().z;
        turn = std::remainder(turn, 360.0f);
        EXPECT_LE(std::abs(turn), 10.0f + 1e-3f);
    }
    const float startY = first->transform()->position().y;
    engine.step(120);
    const float floorY = engine::GameObject::find("temple/floor")->transform()->position().y;
    const float restY = censer->NowBanana1->transform()->position().y;
    EXPECT_LT(restY, startY - 1) << "fell";
    EXPECT_GT(restY, floorY) << "and lies on the floor";
    save("nurufarm-temple-blocks.png");

    // A second throw replaces the pair.
    censer->ClickAskGod();
    engine.step(1);
    EXPECT_NE(censer->NowBanana1.get(), first);
    int pairs = 0;
    for (engine::Transform* t : engine::GameObject::find("temple")->transform()->children())
        pairs += t->gameObject()->name() == "banana1(Clone)";
    EXPECT_EQ(pairs, 1);
    EXPECT_EQ(eventsNamed("點擊擲筊"), 2);
}

TEST_F(TempleSceneTest, TheDonationPanelOpensUnderTheCanvasAndShowsTheBeans) {
    ASSERT_TRUE(std::filesystem::is_directory(NURUFARM_PICTURES_DIR)) << "the pictures are not rendered";
    load();
    censer->ClickCenser();
    engine.step(90);
    censer->InsUI_GiveGodMoney();
    engine.step(60);
    engine::GameObject* panel = engine::GameObject::find("main_canvas/UI_GiveGodMoney(Clone)");
    ASSERT_TRUE(panel);
    EXPECT_NEAR(panel->transform()->localPosition().x, 0, 1) << "slid in";
    auto* give = panel->getComponent<UI_GiveGodMoney>();
    ASSERT_TRUE(give);
    EXPECT_EQ(give->FarmCoinText->getComponent<engine::Text>()->text, "還有 120 豆幣");
    give->coin_count->setText("35");
    give->GiveToYoulaGod();
    engine.step(20);
    EXPECT_EQ(link.member.mbr_farm_coin, 85);
    ASSERT_EQ(link.purchases.size(), 1u);
    EXPECT_EQ(link.purchases[0].mp_cost, 35);
    save("nurufarm-temple-donation.png");
}

}  // namespace
