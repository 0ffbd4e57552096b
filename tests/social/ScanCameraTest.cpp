// The stamp event panel headless: the decoded texts, the save file across a restart, the
// server's answers to the participation check and write, the flying pieces, the cover rule, the
// reset of test accounts, the participation record and the join time's text. The server link
// is not connected, so each request it is asked for comes back at once as its failure report.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/ui/Canvas.h"
#include "net/QelPhoton_Manager.h"
#include "social/PintoMove.h"
#include "social/SocialStatics.h"
#include "state/HubContext.h"
#include "tests/shell/ShellFixture.h"
#include "tests/social/StampFixture.h"

namespace {

using namespace socialtest;
using E = Enum_QelEvent;
using S = Enum_EventStatus;

// Feeds decoded texts and server answers straight into a ScanCamera panel and checks the save
// file, the picture slots, the sounds and the requests that follow. The save file is written
// before the panel opens, since the panel takes its starting state from it. Scans go in through
// qrScanFinished and answers through the link's callback, each followed by frames in which
// animations and timers move on. The same callback fills the requests list, so tests clear it
// before they count.
class ScanCameraTest : public shelltest::ShellFixture {
protected:
    ScanCameraTest() {
        link = engine::GameObject::create("PhotonManager")->addComponent<QelPhoton_Manager>();
        // Records whatever event passes through the callback: the failure reports of the panel's
        // own requests, and also the events posted by answer(). Count an event the test has not
        // posted itself.
        link->QelEventCallBack.add([this](E e, S, const std::string&) { requests.push_back(e); });
        auto* source = engine::GameObject::create("audio_open")->addComponent<engine::AudioSource>();
        // Keeps the source from starting by itself, so the counted plays come from the panel.
        source->playOnAwake = false;
        HubContext::member().mbr_id = "1001";
    }
    ScanCamera* open(const std::string& name = kEvent) {
        ScanCamera* panel = openPanel(name);
        // The first frame lets the panel start and the reports of its opening requests arrive.
        eng.step();
        return panel;
    }
    void close(ScanCamera* panel) {
        eng.destroyImmediate(panel->gameObject());
        eng.step();
    }
    int sent(E e) const { return static_cast<int>(std::count(requests.begin(), requests.end(), e)); }
    int played(const std::string& clip) { return engine::AudioSystem::of(eng).headless()->plays(clip, "audio_open"); }
    // Answers the way the server link reports them.
    void answer(E e, const std::string& text) {
        link->QelEventCallBack.post(e, S::Success, text);
        // The frame lets the posted answer be handled before the test looks at the panel.
        eng.step();
    }
    std::vector<PintoMove*> flying() const {
        std::vector<PintoMove*> out;
        // Searches from the scene's roots, so a piece is found wherever it hangs. Inactive ones
        // are left out.
        for (engine::GameObject* root : eng.rootObjects())
            for (PintoMove* p : root->getComponentsInChildren<PintoMove>())
                if (p->gameObject()->activeInHierarchy()) out.push_back(p);
        return out;
    }
    int repeatNotices(ScanCamera* panel) const {
        int n = 0;
        engine::Transform* canvas = panel->transform()->find("Canvas (1)");
        for (int i = 0; i < canvas->childCount(); ++i) {
            engine::GameObject* g = canvas->child(i)->gameObject();
            auto* t = g->getComponentInChildren<engine::Text>();
            // The condition adds 0 or 1, and t is tested before it is read because a child may
            // have no text.
            n += g->activeSelf() && t && t->text == ScanCamera::kRepeatNotice;
        }
        return n;
    }

    QelPhoton_Manager* link = nullptr;
    std::vector<E> requests;
};

TEST_F(ScanCameraTest, ATableOfDecodedTexts) {
    struct Case {
        const char* what;
        std::string codesBefore;
        std::string statusBefore;
        std::string text;
        std::string codesAfter;
        int pieces;  // flying pieces made
        int notices;
        int writes;
    };
    const std::string eight = pieces(1, 8), nine = pieces(1, 9);
    // Stored codes each end with a comma. A repeat still makes a flying piece but adds no code.
    // The final code counts only with all nine pieces stored and the status not yet uploaded, so
    // eight pieces write nothing. The text with /Img at its end would be a valid object path below
    // slot 1, which is why a code has to be a slot's exact name.
    const std::vector<Case> cases = {
        {"a new piece", "", ScanCamera::kNotUploaded, piece(3), piece(3) + ",", 1, 0, 0},
        {"a new piece after others", piece(7) + ",", ScanCamera::kNotUploaded, piece(2),
         piece(7) + "," + piece(2) + ",", 1, 0, 0},
        {"a repeat", piece(3) + ",", ScanCamera::kNotUploaded, piece(3), piece(3) + ",", 1, 1, 0},
        {"the final code with eight", eight, ScanCamera::kNotUploaded, std::string(kEvent) + "-end", eight, 0, 0, 0},
        {"the final code with nine", nine, ScanCamera::kNotUploaded, std::string(kEvent) + "-end", nine, 0, 0, 1},
        {"the final code once registered", nine, ScanCamera::kUploaded, std::string(kEvent) + "-end", nine, 0, 0, 0},
        {"a piece once registered", "", ScanCamera::kUploaded, piece(1), "", 0, 0, 0},
        {"a foreign event's piece", "", ScanCamera::kNotUploaded, "QRStamp_02-1", "", 0, 0, 0},
        {"a foreign event's final code", nine, ScanCamera::kNotUploaded, "QRStamp_02-end", nine, 0, 0, 0},
        {"a piece number beyond the slots", "", ScanCamera::kNotUploaded, piece(10), "", 0, 0, 0},
        {"a path below a slot", "", ScanCamera::kNotUploaded, piece(1) + "/Img", "", 0, 0, 0},
        {"garbage", "", ScanCamera::kNotUploaded, "https://example.invalid/努嚕", "", 0, 0, 0},
        {"an empty text", "", ScanCamera::kNotUploaded, "", "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().save(codesKey(), c.codesBefore);
        store().save(statusKey(), c.statusBefore);
        ScanCamera* panel = open();
        // Drops the participation check sent on opening, so that only what the scan causes is
        // counted.
        requests.clear();
        engine::AudioSystem::of(eng).headless()->clear();
        panel->qrScanFinished(c.text);
        eng.step();
        EXPECT_EQ(storedCodes(), c.codesAfter);
        EXPECT_EQ(static_cast<int>(flying().size()), c.pieces);
        EXPECT_EQ(repeatNotices(panel), c.notices);
        // The repeat sound is the clip named "button"; no clip called "repeat" is played.
        EXPECT_EQ(played("repeat"), 0);
        EXPECT_EQ(played("button"), c.notices) << "the repeat sound";
        EXPECT_EQ(played("audio_get"), c.pieces) << "the accept sound";
        EXPECT_EQ(sent(E::SysWorkEventWrite), c.writes);
        // The stamp and the saving sign belong to the accepted final code, so they are expected
        // exactly where a write is.
        EXPECT_EQ(shown(panel, "PassImg"), c.writes == 1);
        EXPECT_EQ(shown(panel, "Saving"), c.writes == 1);
        EXPECT_EQ(played("exe_get"), c.writes) << "the finish sound";
        close(panel);
    }
}

TEST_F(ScanCameraTest, TheFinalCodeStampsThePicture) {
    store().save(codesKey(), pieces(1, 9));
    store().save(statusKey(), ScanCamera::kNotUploaded);
    ScanCamera* panel = open();
    EXPECT_EQ(picturesShown(panel), 9);
    EXPECT_EQ(textOf(panel, "Text"), ScanCamera::kCompleteText);
    EXPECT_EQ(textOf(panel, "But"), "說明");
    panel->qrScanFinished(std::string(kEvent) + "-end");
    // Read before any frame has passed: the stamp starts at scale 8 and has shrunk to 3 within the
    // 41 frames that follow.
    EXPECT_FLOAT_EQ(part(panel, "PassImg")->transform()->localScale().x, 8);
    eng.step();
    EXPECT_FALSE(shown(panel, "Text"));
    EXPECT_FALSE(shown(panel, "But"));
    eng.step(40);
    EXPECT_FLOAT_EQ(part(panel, "PassImg")->transform()->localScale().x, 3);
    EXPECT_TRUE(shown(panel, "Mask"));
    EXPECT_TRUE(shown(panel, "Mask2")) << "covered while saving";
    EXPECT_FALSE(shown(panel, "ScanFrameImage"));
    // The write has been asked for but not answered with ok, so a restart at this point would
    // still find the event unregistered.
    EXPECT_EQ(storedStatus(), ScanCamera::kNotUploaded) << "until the server says ok";
}

TEST_F(ScanCameraTest, ANewPieceLandsInItsSlotARepeatVanishes) {
    ScanCamera* panel = open();
    panel->qrScanFinished(piece(4));
    eng.step();
    ASSERT_EQ(flying().size(), 1u);
    EXPECT_TRUE(shown(panel, "Mask")) << "the cover while a piece flies";
    auto* slotCanvas = part(panel, "Pinto/" + piece(4))->getComponent<engine::Canvas>();
    // The slot is raised while its piece is on the way and returns to 1000 later, as the end of
    // this test checks.
    EXPECT_EQ(slotCanvas->sortingOrder, 2001);
    EXPECT_FALSE(pictureShown(panel, 4));
    // 120 frames are needed for the two seconds; the other ten are spare.
    eng.step(90 + 40);  // 1.5 s before it flies, 0.5 s of flight
    EXPECT_TRUE(pictureShown(panel, 4));
    EXPECT_TRUE(flying().empty());
    EXPECT_FALSE(shown(panel, "Mask"));
    EXPECT_EQ(played("use"), 1) << "the landing sound";

    panel->qrScanFinished(piece(4));
    eng.step();
    ASSERT_EQ(flying().size(), 1u);
    // Die marks a piece that will vanish instead of landing.
    EXPECT_TRUE(flying().front()->Die);
    // The first piece has already played the landing sound, so the record is emptied before the
    // repeat is followed.
    engine::AudioSystem::of(eng).headless()->clear();
    eng.step(100);
    EXPECT_TRUE(flying().empty());
    EXPECT_EQ(played("use"), 0) << "a repeat never lands";
    // Together with the frames above this makes 281 since the second scan, just past the 270 that
    // 4.5 seconds take.
    eng.step(180);
    EXPECT_EQ(slotCanvas->sortingOrder, 1000) << "back 4.5 s after the scan";
}

TEST_F(ScanCameraTest, TheDecoderStartsAgainThreeSecondsAfterAScan) {
    platform::QrCamera& camera = platform::Services::current().camera;
    ScanCamera* panel = open();
    panel->Play();
    EXPECT_TRUE(camera.running());
    camera.stop();
    panel->qrScanFinished(piece(1));
    // Three seconds are 180 frames: at 170 the decoder must still be off, and at 190 it must be
    // on.
    eng.step(170);
    EXPECT_FALSE(camera.running());
    eng.step(20);
    EXPECT_TRUE(camera.running());
    EXPECT_FALSE(camera.busy());

    // Once registered, a scan starts nothing again.
    store().save(statusKey(), ScanCamera::kUploaded);
    camera.stop();
    // The status was changed in the file while the panel stayed open, so the scan has to follow
    // the stored status and not one remembered from opening.
    panel->qrScanFinished(piece(2));
    eng.step(200);
    EXPECT_FALSE(camera.running());
}

TEST_F(ScanCameraTest, TheSaveFileAcrossARestart) {
    EXPECT_FALSE(store().fileExists(kEvent));
    ScanCamera* panel = open();
    EXPECT_TRUE(store().fileExists(kEvent)) << "made on the first start";
    EXPECT_EQ(storedCodes(), "");
    EXPECT_EQ(storedStatus(), ScanCamera::kNotUploaded);
    // One entry for each of the nine slots, in slot order.
    EXPECT_EQ(ScanCamera::AllCode.size(), 9u);
    EXPECT_EQ(ScanCamera::AllCode.front(), piece(1));
    EXPECT_EQ(sent(E::SysWorkEventRepteat), 1) << "the participation check on open";
    panel->qrScanFinished(piece(5));
    // The second code comes before the first piece has landed; both are kept, in the order of
    // scanning.
    panel->qrScanFinished(piece(2));
    eng.step(200);
    close(panel);

    // The app starts again: the statics are new, the file stays.
    social::resetStatics();
    // Adds a code of no slot and an empty entry. On loading, the empty entry is dropped, while
    // Other-1 stays in SaveCode but shows no picture, so three codes give two pictures.
    store().save(codesKey(), storedCodes() + "Other-1,,");
    panel = open();
    EXPECT_EQ(ScanCamera::SaveCode, (std::vector<std::string>{piece(5), piece(2), "Other-1"}));
    EXPECT_EQ(picturesShown(panel), 2);
    EXPECT_TRUE(pictureShown(panel, 5));
    EXPECT_TRUE(pictureShown(panel, 2));
    EXPECT_FALSE(panel->IsFinish);
}

TEST_F(ScanCameraTest, TheParticipationAnswers) {
    store().save(codesKey(), pieces(1, 3));
    store().save(statusKey(), ScanCamera::kNotUploaded);
    ScanCamera* panel = open();
    // Filled in by hand because no connected server supplies the join time that the panel shows.
    ScanCamera::GetEvent.add_time = DateTime(2021, 3, 9, 21, 5, 0);

    // Not joined yet, and a failure: nothing changes.
    answer(E::SysWorkEventRepteat, "pass");
    answer(E::SysWorkEventWrite, "未知的回傳值");
    EXPECT_EQ(storedStatus(), ScanCamera::kNotUploaded);
    EXPECT_FALSE(shown(panel, "Joined"));
    EXPECT_EQ(picturesShown(panel), 3);

    // Joined already (on this device or another): all nine, the stamp and the join time.
    answer(E::SysWorkEventRepteat, "repeat");
    EXPECT_EQ(storedStatus(), ScanCamera::kUploaded);
    // The answer completes the file from three codes to nine, since the server's word outranks
    // what was scanned on this device.
    EXPECT_EQ(storedCodes(), pieces(1, 9));
    EXPECT_EQ(ScanCamera::SaveCode.size(), 3u) << "the list in memory keeps its count";
    EXPECT_EQ(picturesShown(panel), 9);
    EXPECT_TRUE(shown(panel, "PassImg"));
    EXPECT_FLOAT_EQ(part(panel, "PassImg")->transform()->localScale().x, 3);
    EXPECT_FALSE(shown(panel, "Text"));
    EXPECT_TRUE(shown(panel, "Joined"));
    EXPECT_EQ(textOf(panel, "JoinTime"), "2021.03.09 下午09:05");
    EXPECT_TRUE(shown(panel, "Mask2"));
    EXPECT_FALSE(shown(panel, "ScanFrameImage"));
    requests.clear();
    panel->qrScanFinished(piece(4));
    EXPECT_TRUE(flying().empty()) << "scans are ignored once registered";
    close(panel);

    // The write's "ok" registers and asks for the join time.
    store().save(statusKey(), ScanCamera::kNotUploaded);
    panel = open();
    requests.clear();
    answer(E::SysWorkEventWrite, "ok");
    EXPECT_EQ(storedStatus(), ScanCamera::kUploaded);
    // answer() posted the write event, so the one participation check counted here was asked for
    // by the panel.
    EXPECT_EQ(sent(E::SysWorkEventRepteat), 1);
}

TEST_F(ScanCameraTest, OnlyATestAccountResets) {
    store().save(codesKey(), pieces(1, 9));
    store().save(statusKey(), ScanCamera::kUploaded);
    ScanCamera* panel = open();
    EXPECT_FALSE(shown(panel, "ResetObj"));
    // Called directly, so the refusal is shown to lie in the method and not just in the hidden
    // button.
    panel->ResetCode();
    EXPECT_EQ(storedCodes(), pieces(1, 9)) << "a player's reset does nothing";
    close(panel);

    // Type 2 makes this a test account. It is set before opening, so the panel starts with it.
    HubContext::member().mbr_type = 2;
    panel = open();
    // Brings the panel into the registered state first, so the reset has a stamp, a join time and
    // nine pictures to take away.
    answer(E::SysWorkEventRepteat, "repeat");
    EXPECT_TRUE(shown(panel, "ResetObj"));
    requests.clear();
    panel->ResetCode();
    eng.step();
    EXPECT_TRUE(ScanCamera::SaveCode.empty());
    EXPECT_EQ(storedCodes(), "");
    EXPECT_EQ(storedStatus(), ScanCamera::kNotUploaded);
    EXPECT_EQ(picturesShown(panel), 0);
    EXPECT_FALSE(shown(panel, "PassImg"));
    EXPECT_FALSE(shown(panel, "Joined"));
    EXPECT_TRUE(shown(panel, "Text"));
    EXPECT_TRUE(shown(panel, "ScanFrameImage"));
    EXPECT_TRUE(requests.empty()) << "nothing goes to the server";
}

TEST_F(ScanCameraTest, TheParticipationRecord) {
    platform::DeviceFacts& device = platform::Services::current().device;
    // The loopback entry has no hardware address, so the record must pass over it and take the one
    // of wlan0.
    device.setNetworkInterfaces({{"lo", ""}, {"wlan0", "0A1B2C3D4E5F"}});
    ScanCamera* panel = open();
    Sys_Work_Event record = panel->participation();
    EXPECT_EQ(record.mbr_id, "1001");
    EXPECT_EQ(record.mbr_imei, "0A1B2C3D4E5F");
    EXPECT_EQ(record.smm_work_code, kEvent);
    // The record's own ID is left at its default value.
    EXPECT_EQ(record.gu_id, Sys_Work_Event().gu_id);
    // On an iPhone the record carries no hardware address, even though the interface list still
    // holds one.
    device.setPlatformKind(platform::PlatformKind::IPhone);
    EXPECT_EQ(panel->participation().mbr_imei, "");
}

TEST_F(ScanCameraTest, AnObjectNameThatIsNoCodeNamesNothing) {
    const auto files = [] {
        std::vector<std::filesystem::path> out;
        const std::filesystem::path root = store().folder().root();
        std::error_code error;
        // Lists from the parent of the save folder, because a name starting with ../ would put its
        // file beside that folder and not in it. With the error code a missing folder gives an
        // empty list instead of an exception.
        for (const auto& f : std::filesystem::recursive_directory_iterator(root.parent_path(), error))
            out.push_back(f.path());
        return out;
    };
    const auto before = files();
    // Each name breaks the form of an event code in its own way: a path step, a space, nothing at
    // all, and the brackets of a copied object's name.
    for (const char* name : {"../QRStamp_01", "QRStamp 01", "", "QRStamp_01(Clone)"}) {
        SCOPED_TRACE(name);
        requests.clear();
        ScanCamera* panel = open(name);
        // The scanned text fits the object's name, so it is the name itself that must stop the
        // scan.
        panel->qrScanFinished(std::string(name) + "-1");
        eng.step();
        EXPECT_EQ(files(), before);
        EXPECT_TRUE(requests.empty());
        EXPECT_TRUE(ScanCamera::AllCode.empty());
        close(panel);
    }
}

// Needs no fixture, since joinTimeText is static and works on the given time alone.
TEST(ScanCameraTime, TheJoinTimeText) {
    // The clock has twelve hours with 上午 or 下午 in front: 21:05 becomes 09:05, and both half past
    // midnight and noon show 12 as the hour, never 00.
    EXPECT_EQ(ScanCamera::joinTimeText(DateTime(2021, 3, 9, 21, 5, 0)), "2021.03.09 下午09:05");
    EXPECT_EQ(ScanCamera::joinTimeText(DateTime(2021, 12, 31, 0, 30, 0)), "2021.12.31 上午12:30");
    EXPECT_EQ(ScanCamera::joinTimeText(DateTime(2022, 1, 1, 12, 0, 0)), "2022.01.01 下午12:00");
}

}  // namespace
