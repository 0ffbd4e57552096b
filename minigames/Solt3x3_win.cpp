// Solt3x3's win presentation: the winning lines and cell marks, the bean burst, the payout label
// that pops and flies to the farm's bean counter, the pay-table highlight, the effect and jingle
// by number of lines, the light chase and the fireworks.
#include "engine/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "minigames/Solt3x3.h"
#include "model/SlotPayTable.h"

namespace {

// Seconds of presentation per winning line. NextMove() and EffectStop() both use it, so the label
// leaves at nearly the moment the effect stops.
constexpr float kPerLine = 0.8f;
constexpr const char* kSmallJingle = "背景音樂中獎1-2線";
constexpr const char* kBigJingle = "背景音樂中獎3-8線AllGoodInTheWood";

}  // namespace

void Solt3x3::LineIns(engine::Vector3 from, engine::Vector3 to) {
    engine::GameObject* father = TextFather.get();
    if (!father || !m_line) return;
    engine::GameObject* line = engine::instantiate(*m_line, father->transform());
    if (!line) return;
    // The copy sits at the grid's own position, and the ends are doubled about zero, so they are
    // expected relative to the grid's centre.
    line->transform()->setPosition(father->transform()->position());
    line->setActive(true);
    // The line reaches past the outer cells: the coordinate in which the ends differ is doubled.
    if (from.x == to.x) {
        // Doubling x as well would move a side column outwards. Ends (1, 1) and (1, -1) become (1,
        // 2) and (1, -2), still in their column.
        from = {from.x, from.y * 2, 0};
        to = {to.x, to.y * 2, 0};
    } else if (from.y == to.y) {
        from = {from.x * 2, from.y, 0};
        to = {to.x * 2, to.y, 0};
    } else {
        // A diagonal differs in both coordinates, so both grow and the slope stays the same.
        from = from * 2;
        to = to * 2;
    }
    if (auto* renderer = line->getComponent<engine::LineRenderer>()) renderer->positions = {from, to};
    lines.push_back(line);
}

// Called with the three cells of one line. A cell shared by two lines gets a single effect,
// remembered in Effects, but one red panel for each line.
void Solt3x3::InsEffect(int a, int b, int c) {
    for (int cell : {a, b, c}) {
        // A negative cell turns into a huge index here, so the size test below rejects it too.
        const auto i = static_cast<std::size_t>(cell);
        if (i >= GetAllText.size() || !GetAllText[i]) continue;
        const engine::Vector3 at = GetAllText[i]->transform()->position();
        if (!Effects[i] && BingoEffect) {
            if (engine::GameObject* effect = engine::instantiate(*BingoEffect, transform())) {
                effect->transform()->setPosition(at);
                effect->setActive(true);
                Effects[i] = effect;
            }
        }
        if (RedPanal && PanalFather) {
            if (engine::GameObject* red = engine::instantiate(*RedPanal, PanalFather->transform())) {
                red->transform()->setPosition(at);
                red->setActive(true);
            }
        }
    }
}

void Solt3x3::InsCoinJump() {
    engine::GameObject* burst = CoinJump.get();
    if (!burst) return;
    engine::GameObject* copy = engine::instantiate(*burst, burst->transform()->parent());
    if (!copy) return;
    copy->setActive(true);
    if (auto* particles = copy->getComponent<engine::ParticleSystem>()) particles->play();
    // Each burst is its own copy and removes itself after 10 s, so the template stays reusable.
    engine::destroy(copy, 10);
}

void Solt3x3::LightEffectPosSet(int count) {
    engine::RectTransform* light = TextLight.get();
    if (!light) return;
    int row = count;
    // Seven lines cannot occur alone, since they already force nine equal symbols and so the
    // eighth line. Row 7 is therefore free for the full grid, and cell 0 speaks for all nine cells
    // when row 8 is chosen for symbol 2.
    if (count >= SlotPayTable::kLines) row = cellCode(0) == 2 ? 8 : 7;
    light->gameObject()->setActive(true);
    // Rows are 35 units apart: one line gives y 125, three lines give 55, row 8 gives -120.
    light->setAnchoredPosition({0, 160.0f - 35.0f * static_cast<float>(row)});
}

// First stage of the win: prepares the label, waits a second, starts effect, jingle and lights,
// then pops the label. The end of the pop starts NextMove(), which finishes the presentation.
engine::Routine Solt3x3::InsBounsTextEffect(int count) {
    engine::Text* tmpl = InsBounsText.get();
    engine::GameObject* made = tmpl ? engine::instantiate(*tmpl->gameObject(), tmpl->transform()->parent()) : nullptr;
    // Set before the first wait, so the whole presentation counts as running, including the second
    // before the label shows.
    OnBingoAni = true;
    engine::Ref<engine::Text> label = made ? made->getComponent<engine::Text>() : nullptr;
    if (engine::Text* t = label.get()) {
        if (engine::Text* shown = GetBonus.get()) {
            // The payout text is copied before the wait, so a later change of GetBonus does not
            // reach the flying label.
            t->text = shown->text;
            t->transform()->setPosition(shown->transform()->position());
        }
    }
    LightEffectPosSet(count);

    co_await engine::waitSeconds(1);
    // The label is fetched from its Ref again after each wait, because it may have been destroyed
    // in the meantime.
    if (engine::Text* t = label.get()) t->gameObject()->setActive(true);
    const int entry = count == 1 ? 0 : count == 2 ? 1 : count == 3 ? 2 : count < 8 ? 3 : 4;
    if (static_cast<std::size_t>(entry) < TextEffect.size() && TextEffect[static_cast<std::size_t>(entry)]) {
        if (engine::GameObject* effect =
                engine::instantiate(*TextEffect[static_cast<std::size_t>(entry)], transform())) {
            effect->setActive(true);
            if (auto* particles = effect->getComponent<engine::ParticleSystem>()) particles->play();
            startRoutine(EffectStop(effect, count));
        }
    }
    play(count <= 2 ? kSmallJingle : kBigJingle);
    volume(0.2f);
    if (count >= 6) startRoutine(RotaLight());
    if (count >= SlotPayTable::kLines) startRoutine(FireWorkPlay());

    engine::Text* t = label.get();
    engine::TweenSystem* tweens = engine::TweenSystem::current();
    if (!t || !tweens) {
        // Without a label or tweens NextMove() never starts, so the flag has to be cleared here or
        // RotaLight() would run on.
        OnBingoAni = false;
        co_return;
    }
    engine::Transform* moved = t->transform();
    const engine::Vector3 local = moved->localPosition();
    tweens->moveLocal(*moved, {0, local.y, local.z}, 0.075f);
    // Both tweens last 0.075 s; only the scale carries the callback, so NextMove() starts once.
    tweens->scale(*moved, {2.5f, 2.5f, 2.5f}, 0.075f)->onComplete([this, label, count] {
        startRoutine(NextMove(label, count));
    });
}

engine::Routine Solt3x3::NextMove(engine::Ref<engine::Text> label, int count) {
    // Three lines hold the label for 2.4 s, eight for 6.4 s.
    co_await engine::waitSeconds(kPerLine * static_cast<float>(count));
    engine::Text* t = label.get();
    engine::TweenSystem* tweens = engine::TweenSystem::current();
    // Cleared before the label is checked, so a lost label cannot keep the light chase going.
    OnBingoAni = false;
    play("獎飛出");
    if (!t || !tweens) co_return;
    // Without a target the label shrinks where it stands, and TextBig() still runs to destroy it.
    const engine::Vector3 goal = MovePos ? MovePos->transform()->position() : t->transform()->position();
    tweens->move(*t->transform(), goal, 0.12f)->onComplete([this, label] { TextBig(label); });
    tweens->scale(*t->transform(), {1, 1, 1}, 0.12f);
}

void Solt3x3::TextBig(engine::Ref<engine::Text> label) {
    if (engine::GameObject* counter = MovePos.get()) {
        if (engine::Transform* parent = counter->transform()->parent()) {
            const engine::Vector3 s = parent->localScale();
            // Adds to the current scale, so (1, 1, 1) becomes (2, 2, 1).
            parent->setLocalScale({s.x + 1, s.y + 1, s.z});
        }
    }
    if (engine::Text* t = label.get()) engine::destroy(t->gameObject());
}

engine::Routine Solt3x3::EffectStop(engine::Ref<engine::GameObject> effect, int count) {
    co_await engine::waitSeconds(kPerLine * static_cast<float>(count));
    if (engine::GameObject* e = effect.get()) {
        if (auto* particles = e->getComponent<engine::ParticleSystem>()) particles->stop();
        // The object outlives the stop by 5 s, which leaves time for particles already in the air.
        engine::destroy(e, 5);
    }
}

engine::Routine Solt3x3::RotaLight() {
    engine::Transform* bulbs = transform()->find("BackGroundLight");
    // An empty list must end here: front() needs a bulb, and the loop below would spin without
    // ever waiting.
    if (!bulbs || bulbs->childCount() == 0) co_return;
    std::vector<engine::Ref<engine::Graphic>> lights;
    for (engine::Transform* bulb : bulbs->children())
        lights.push_back(bulb->gameObject()->getComponent<engine::Graphic>());
    // The first bulb's colour stands for all of them, both during the chase and when it ends.
    const engine::Color resting = lights.front() ? lights.front()->color : engine::Color{};
    const auto n = lights.size();
    do {
        for (std::size_t i = 0; i < n; ++i) {
            // The second light runs six bulbs from the first. With 12 bulbs, i = 2 pairs with 8
            // and i = 8 with 2; with 10, i = 4 has no partner, and n matches no bulb.
            const std::size_t second = i + 6 < n ? i + 6 : i >= 6 ? i - 6 : n;
            for (std::size_t k = 0; k < n; ++k)
                if (engine::Graphic* g = lights[k].get())
                    g->color = k == i ? BackGroundLight : k == second ? BackGroundLight2 : resting;
            co_await engine::waitSeconds(RotaSpeed);
        }
    } while (OnBingoAni);
    // The flag is read only after a full round, so the chase can outlast it by up to n * RotaSpeed
    // seconds.
    for (engine::Ref<engine::Graphic>& g : lights)
        if (g) g->color = resting;
}

engine::Routine Solt3x3::FireWorkPlay() {
    if (engine::ParticleSystem* fire = FireEffect.get()) fire->play();
    co_await engine::waitSeconds(10);
    // Fetched again, since the particle system may be gone after 10 s.
    if (engine::ParticleSystem* fire = FireEffect.get()) fire->stop();
}
