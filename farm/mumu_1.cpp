/*
 * Moves the creature from grid point to neighbouring grid point at a speed that decays and is
 * pushed up again at random. Each update walks first, then adjusts the speed that the next walk
 * will use, then sets the sprite order and the label. NowPos is the last point reached and
 * NextTrans the one aimed at; walking, facing and drawing order all read them. Without grid points
 * the creature stays where it is.
 */
#include "farm/mumu_1.h"

#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "farm/MumuBugFix.h"
#include "farm/ReservoirLabel.h"
#include "farm/ToolInfo.h"
#include "farm/ToolPanel.h"
#include "state/HubContext.h"
#include "ui/MoveTowards.h"

namespace {

constexpr int kColumns = 4;

// The number after the three-letter prefix of a grid point's name ("pos13" → 13).
int pointNumber(const engine::GameObject* point) {
    // Short names give 0, as does text without leading digits after the prefix; drawingOrder skips
    // numbers below 1.
    if (!point || point->name().size() <= 3) return 0;
    return std::atoi(point->name().c_str() + 3);
}

}  // namespace

int mumu_1::stepTarget(int index, int step) {
    const int next = index + step;
    if (next < 0 || next >= kColumns * kColumns) return -1;
    if (index % kColumns == 0 && step < 0) return -1;
    // The last column has no right neighbour: from index 7 a step of 1 would give 8, the first
    // point of the next row.
    if (index % kColumns == kColumns - 1 && step == 1) return -1;
    return next;
}

int mumu_1::orderAt(int n) {
    const int row = (n - 1) / kColumns;
    const int column = (n - 1) % kColumns;
    // Point 1 gives 71, point 4 (row 0, column 3) gives 41 and point 13 (row 3, column 0) gives
    // 101, so orders run from 41 to 101.
    return 71 + 10 * (row - column);
}

engine::Transform* mumu_1::walker() const {
    engine::SpriteRenderer* sprite = spriteRenderer.get();
    return sprite ? sprite->transform() : transform();
}

int mumu_1::indexOf(const engine::GameObject* point) const {
    for (std::size_t i = 0; i < Pos.size(); ++i)
        if (Pos[i].get() == point) return static_cast<int>(i);
    return -1;
}

void mumu_1::start() {
    // Points set in the scene win over the children of the grid. Either way the list must run row
    // by row, because stepTarget calculates neighbours from the index alone.
    if (Pos.empty()) {
        if (engine::Transform* grid = transform()->find("MovePos"))
            for (engine::Transform* point : grid->children()) Pos.emplace_back(point->gameObject());
    }
    if (Pos.empty()) return;
    const int index = HubContext::random().range(0, static_cast<int>(Pos.size()));
    NowPos = Pos[static_cast<std::size_t>(index)];
    // Gives drawingOrder a point to work with before the first step is chosen.
    NextTrans = NowPos;
    if (engine::GameObject* point = NowPos.get()) walker()->setPosition(point->transform()->position());
    drawingOrder();
}

void mumu_1::update() {
    walk();
    rest();
    drawingOrder();
    label();
}

void mumu_1::walk() {
    if (!posMove || Pos.empty()) return;
    engine::Transform* self = walker();
    if (Next_Pos != engine::Vector3{}) {
        // The speed is the distance for one frame and is not multiplied by the frame time.
        self->setPosition(ui::moveTowards(self->position(), Next_Pos, speed));
        engine::GameObject* now = NowPos.get();
        engine::GameObject* next = NextTrans.get();
        if (engine::SpriteRenderer* sprite = spriteRenderer.get(); sprite && now && next) {
            const float nextX = next->transform()->position().x;
            const float nowX = now->transform()->position().x;
            if (nextX > nowX)
                sprite->flipX = false;
            else if (nextX < nowX)
                sprite->flipX = true;
        }
        // Arrival clears the target, and the next step is drawn on a later frame. NowPos changes
        // only here, so indexOf keeps naming the last point reached during a step.
        if (engine::Vector3::distance(self->position(), Next_Pos) < 0.04f) {
            NowPos = NextTrans;
            Next_Pos = {};
        }
        return;
    }
    static constexpr int kSteps[] = {-1, 1, -kColumns, kColumns};
    const int step = kSteps[HubContext::random().range(0, 4)];
    const int next = stepTarget(indexOf(NowPos.get()), step);
    // A refused step is not redrawn at once; the creature waits for the next frame's draw. The
    // size check also covers grids with fewer than 16 points.
    if (next < 0 || next >= static_cast<int>(Pos.size())) return;
    engine::GameObject* point = Pos[static_cast<std::size_t>(next)].get();
    if (!point) return;
    NextTrans = point;
    Next_Pos = point->transform()->position();
}

void mumu_1::rest() {
    const float clock = HubContext::clock();
    engine::Random& random = HubContext::random();
    // Speed falls by 0.1 per second, so a push of 0.05 lasts about half a second.
    if (speed > 0) speed -= 0.1f * static_cast<float>(engine::Time::deltaTime());
    if (speed <= 0) {
        // A new phase is drawn only at a standstill after the old one has run out: either 1 to 5
        // seconds of wandering or 3 to 8 seconds of rest. Wandering gets its first push on a later
        // frame, through the branch below.
        if (clock > RestTime) {
            if (random.range(0, 2) == 0) {
                isResting = false;
                RestTime = clock + random.range(1.0f, 5.0f);
            } else {
                isResting = true;
                const float length = random.range(3.0f, 8.0f);
                RestTime = clock + length;
                if (length > 6)
                    if (engine::Animator* a = animator.get()) a->setTrigger("Muck");
            }
        } else if (!isResting) {
            speed += random.range(0.03f, 0.08f);
        }
    }
    if (speed < 0) speed = 0;
    if (engine::Animator* a = animator.get()) a->setBool("Move", speed > 0);
}

void mumu_1::drawingOrder() {
    engine::GameObject* next = NextTrans.get();
    engine::SpriteRenderer* sprite = spriteRenderer.get();
    if (!next || !sprite) return;
    // Between points the sprite keeps its earlier order and takes the new one only within 0.7 of
    // the next point.
    if (engine::Vector3::distance(walker()->position(), next->transform()->position()) >= 0.7f) return;
    const int n = pointNumber(next);
    if (n < 1) return;
    sprite->sortingOrder = orderAt(n);
    if (MumuBugFix* fix = GetMumuBugFix.get()) fix->setOrders(sprite->sortingOrder);
}

void mumu_1::label() {
    Member_Farm_Tool* tool = ToolInfo::mumu();
    engine::Text* text = LastMuck.get();
    if (tool && text) text->text = farm::reservoirText(tool->mft_muck);
}

void mumu_1::ShowInfoUI() { farm::openToolPanel(ToolInfo::mumu(), GetCamera.get()); }

void mumu_1::MuckEffectPlay() {
    if (engine::ParticleSystem* p = MuckEffect.get()) p->play();
}

void mumu_1::bind(engine::TypeBuilder<mumu_1>& type) {
    type.field("Pos", &mumu_1::Pos)
        .field("speed", &mumu_1::speed)
        .field("posMove", &mumu_1::posMove)
        .field("spriteRenderer", &mumu_1::spriteRenderer)
        .field("animator", &mumu_1::animator)
        .field("MuckEffect", &mumu_1::MuckEffect)
        .field("LastMuck", &mumu_1::LastMuck)
        .field("GetCamera", &mumu_1::GetCamera)
        .method("ShowInfoUI", &mumu_1::ShowInfoUI)
        .method("MuckEffectPlay", &mumu_1::MuckEffectPlay);
}
