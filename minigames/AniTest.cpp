/*
 * Runs a reel as a small state machine driven by Play, Stop, TargetObj and shake. ButPlay resets
 * that state, and each frame RotaIng either moves the tiles or, once the target has reached the
 * centre, hands over to SetCurrenPos. The machine sets Code and Stop from outside; the reel
 * answers by raising the machine's AniCount in report. Play stays true at rest: the target at the
 * centre and the shake flag are what keep the tiles still until the next ButPlay.
 */
#include "minigames/AniTest.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "minigames/CodeSave.h"
#include "minigames/Solt3x3.h"
#include "minigames/Solt3x3SoundSave.h"

namespace {

constexpr float kNear = 0.1f;

float length(engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Never overshoots: within one step of the goal it returns the goal itself, so arrival tests
// against kNear succeed at any speed. With a step of 40 towards y -200, a tile at 100 goes to 60
// and one at -190 lands on -200.
engine::Vector3 stepToward(engine::Vector3 from, engine::Vector3 to, float most) {
    const engine::Vector3 d = to - from;
    const float len = length(d);
    if (len <= most || len == 0) return to;
    return from + d * (most / len);
}

// Skips tiles already marked for destruction, which can still be among the children. The result is
// a copy in sibling order, so callers may add or destroy tiles while walking it.
std::vector<engine::GameObject*> liveTiles(engine::Transform* club) {
    std::vector<engine::GameObject*> tiles;
    for (engine::Transform* t : club->children())
        if (!t->gameObject()->isBeingDestroyed()) tiles.push_back(t->gameObject());
    return tiles;
}

}  // namespace

void AniTest::start() {
    if (transform()->childCount() > 0) Club = transform()->child(0)->gameObject();
}

void AniTest::ButPlay() {
    // The old target must go, or moveTiles would hold that tile at the centre during the new spin.
    // Clearing shake lets SetCurrenPos run once more.
    TargetObj.reset();
    GetTarget = false;
    Play = true;
    Stop = false;
    NowSpeed = Maxspeed;
    Code = 0;
    shake = false;
}

void AniTest::update() {
    if (Play) RotaIng();
}

void AniTest::RotaIng() {
    engine::GameObject* club = Club.get();
    if (!club) return;
    if (Stop) {
        // ReSpeed is a loss per second, while NowSpeed is a distance per frame. With the defaults,
        // 40 falls to the floor of 10 in one second.
        NowSpeed = std::max(NowSpeed - ReSpeed * static_cast<float>(engine::Time::deltaTime()), kMinStopSpeed);
        if (!TargetObj) {
            for (engine::GameObject* tile : liveTiles(club->transform())) {
                const auto* code = tile->getComponent<CodeSave>();
                // There is no break, so the last match in sibling order wins. If none is above the
                // centre, the reel keeps turning and looks again next frame.
                if (code && code->Code == Code && tile->transform()->localPosition().y > 0) TargetObj = tile;
            }
            GetTarget = static_cast<bool>(TargetObj);
        }
        if (engine::GameObject* target = TargetObj.get()) {
            if (length(target->transform()->localPosition()) < kNear) {
                SetCurrenPos();
                return;
            }
        }
    }
    moveTiles();
}

void AniTest::moveTiles() {
    engine::Transform* club = Club->transform();
    // Collected first and recycled after the loop, so every tile has moved before the top of the
    // column is measured.
    std::vector<engine::GameObject*> arrived;
    for (engine::GameObject* tile : liveTiles(club)) {
        engine::Transform* t = tile->transform();
        const bool target = tile == TargetObj.get();
        t->setLocalPosition(stepToward(t->localPosition(), target ? engine::Vector3{} : AddMove, NowSpeed));
        if (!target && length(t->localPosition() - AddMove) < kNear) arrived.push_back(tile);
    }
    // A tile at the exit goes to the top, a gap above the tile last in the column once it moved,
    // so the column stays evenly spaced at any speed.
    Solt3x3SoundSave* sound = getComponentInParent<Solt3x3SoundSave>();
    for (engine::GameObject* tile : arrived) {
        // Measured afresh for each arrival, because the copy just added is now the last tile. If
        // the last tile stands at y 160, the copy goes to 260.
        const engine::Vector3 top =
            liveTiles(club).back()->transform()->localPosition() + engine::Vector3{0, kTileGap, 0};
        if (engine::GameObject* fresh = engine::instantiate(*tile, club)) {
            fresh->transform()->setLocalPosition(top);
            fresh->setActive(true);
        }
        engine::destroy(tile);
        if (sound) sound->PlayEffect("開始轉");
    }
}

void AniTest::SetCurrenPos() {
    // RotaIng calls this every frame while the target rests at the centre; the flag keeps the
    // snap, the sound and the report to once a spin.
    if (shake) return;
    shake = true;
    engine::GameObject* target = TargetObj.get();
    engine::Transform* club = Club->transform();
    target->transform()->setLocalPosition({});
    target->transform()->setSiblingIndex(2);
    int i = 0;
    for (engine::GameObject* tile : liveTiles(club)) {
        // The index counts the target too, leaving its slot free. With the default AddMove the
        // slots are y -200, -100, 0, 100 and so on, and index 2 falls on the centre.
        if (tile != target)
            tile->transform()->setLocalPosition(AddMove + engine::Vector3{0, kTileGap * static_cast<float>(i), 0});
        ++i;
    }
    if (auto* shaking = getComponentInChildren<engine::Animation>()) shaking->play();
    if (Solt3x3SoundSave* sound = getComponentInParent<Solt3x3SoundSave>()) sound->PlayEffect("轉盤停");
    startRoutine(report());
}

engine::Routine AniTest::report() {
    co_await engine::waitSeconds(WaitShakeTime);
    if (Solt3x3* machine = getComponentInParent<Solt3x3>()) ++machine->AniCount;
}

void AniTest::bind(engine::TypeBuilder<AniTest>& type) {
    type.field("Play", &AniTest::Play)
        .field("Stop", &AniTest::Stop)
        .field("Code", &AniTest::Code)
        .field("Maxspeed", &AniTest::Maxspeed)
        .field("ReSpeed", &AniTest::ReSpeed)
        .field("AddMove", &AniTest::AddMove)
        .field("WaitShakeTime", &AniTest::WaitShakeTime)
        .method("ButPlay", &AniTest::ButPlay);
}
